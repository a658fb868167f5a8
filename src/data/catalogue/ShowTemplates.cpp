/*
 * Turns the XML text of five show resources into in-memory templates and answers look-ups by show
 * type and week. Load fetches each text and hands it to the loader for that resource. Each loader
 * fills a local value, checks the reader for failure and only then moves the result into its
 * member, so a failed read cannot leave a half-filled template behind. The members belong to one
 * shared instance, and Find reads only months.
 */
#include "data/catalogue/ShowTemplates.h"

#include <string>

#include "platform/assets/Resources.h"
#include "platform/codecs/XmlObjectReader.h"
#include "platform/core/Log.h"

namespace tuvex {
namespace {

constexpr std::string_view ROOT = "data-set";
// The range check in LoadMonths and the resize of each month both use this number, so a week that
// passes the check has a slot to go into.
constexpr int32_t WEEKS = 4;

// Nothing is returned only for a missing resource; an empty text still goes to its loader. The
// result owns its string, so the loaders can work on a view of it.
std::optional<std::string> ResourceText(std::string_view key) {
  auto resource = platform::Resources::LoadText(key);
  if (!resource) {
    platform::LogWarning("Show templates: \"{}\" is missing; the templates held before are kept", key);
    return std::nullopt;
  }
  return resource->text;
}

// A segment whose fields cannot be read is left out without failing the load. The reader is the
// caller's, who must ask it for failure before using out.
void ReadSegments(platform::XmlObjectReader& reader, std::string_view text, std::vector<SegmentSO>& out) {
  reader.ReadItems(text, ROOT, "segment", [&](platform::XmlRecord& record) {
    SegmentSO seg;
    if (seg.ReadFields(record)) out.push_back(seg);
  });
}

}  // namespace

// Built on the first call and empty until a load succeeds, so an earlier Find returns nullptr.
ShowTemplates& ShowTemplates::Instance() {
  static ShowTemplates templates;
  return templates;
}

bool ShowTemplates::Load() {
  bool ok = true;
  // The loader stands before "&& ok" so that it still runs after an earlier file has failed. The
  // text lives until the end of the if statement, which keeps the view passed to the loader valid.
  if (auto text = ResourceText("shows/months"))
    ok = LoadMonths(*text) && ok;
  else
    ok = false;
  if (auto text = ResourceText("shows/houseshow"))
    ok = LoadHouseShow(*text) && ok;
  else
    ok = false;
  if (auto text = ResourceText("shows/tutorial"))
    ok = LoadTutorial(*text) && ok;
  else
    ok = false;
  if (auto text = ResourceText("shows/otherfeds"))
    ok = LoadOtherFeds(*text) && ok;
  else
    ok = false;
  if (auto text = ResourceText("shows/zev"))
    ok = LoadZev(*text) && ok;
  else
    ok = false;
  return ok;
}

bool ShowTemplates::LoadMonths(std::string_view text) {
  platform::XmlObjectReader reader("shows/months.xml");
  std::vector<MonthSO> loaded;
  reader.ReadItems(text, ROOT, "segment", [&](platform::XmlRecord& record) {
    // The starting -1 is out of range, so a record that sets no show type or week is skipped by
    // the check below.
    int32_t showType = -1;
    int32_t week = -1;
    record.Read("showType", showType);
    record.Read("week", week);
    SegmentSO seg;
    if (!seg.ReadFields(record)) return;
    if (showType < 0 || showType >= MAX_SHOW_TYPES || week < 0 || week >= WEEKS) {
      platform::LogWarning("shows/months.xml: {} names show type {} week {}, outside the templates; skipped",
                           record.Label(), showType, week);
      return;
    }
    // Types may come in any order, so the list grows to the highest one seen. If the first record
    // names type 5, six months are made with four empty shows each, and types 0 to 4 wait for
    // their segments. Resizing a month that already has its four shows changes nothing. The range
    // check above keeps the list at MAX_SHOW_TYPES entries or fewer.
    if (loaded.size() <= static_cast<std::size_t>(showType)) {
      loaded.resize(static_cast<std::size_t>(showType) + 1);
      for (MonthSO& month : loaded) month.shows.resize(WEEKS);
    }
    loaded[static_cast<std::size_t>(showType)].shows[static_cast<std::size_t>(week)].segments.push_back(seg);
  });
  if (reader.Failed()) return false;
  // Gaps are logged but do not fail the load; Find then returns a show without segments for them,
  // not nullptr.
  for (std::size_t type = 0; type < loaded.size(); ++type)
    for (std::size_t week = 0; week < loaded[type].shows.size(); ++week)
      if (loaded[type].shows[week].segments.empty())
        platform::LogWarning("shows/months.xml: show type {} week {} has no segments", type, week);
  months = std::move(loaded);
  return true;
}

bool ShowTemplates::LoadHouseShow(std::string_view text) {
  platform::XmlObjectReader reader("shows/houseshow.xml");
  ShowSO loaded;
  ReadSegments(reader, text, loaded.segments);
  if (reader.Failed()) return false;
  // An empty template is only warned about: it still replaces the one held and counts as loaded.
  if (loaded.segments.empty()) platform::LogWarning("shows/houseshow.xml: the house show has no segments");
  houseShow = std::move(loaded);
  return true;
}

bool ShowTemplates::LoadTutorial(std::string_view text) {
  platform::XmlObjectReader reader("shows/tutorial.xml");
  Show loaded;
  // The text is read twice, first for the show's own fields and then for its segments. Should
  // there be several show items, the values read last stand.
  reader.ReadItems(text, ROOT, "show", [&](platform::XmlRecord& record) {
    record.Read("isP4V", loaded.isP4V);
    record.Read("id", loaded.id);
    record.Read("venueCard", loaded.venueCard);
    record.Read("currentWeek", loaded.currentWeek);
  });
  if (reader.Failed()) return false;
  reader.ReadItems(text, ROOT, "segment", [&](platform::XmlRecord& record) {
    SegmentSO settings;
    if (!settings.ReadFields(record)) return;
    // The number passed is the count of segments kept so far, so a skipped record leaves no gap.
    // The record's id and cardIDs are read afterwards because they go on the built segment, not on
    // its settings.
    Segment seg = settings.NewSegment(static_cast<int32_t>(loaded.segments.size()));
    record.Read("id", seg.id);
    record.ReadList("cardIDs", seg.cardIDs);
    loaded.segments.push_back(std::move(seg));
  });
  if (reader.Failed()) return false;
  if (loaded.segments.empty()) platform::LogWarning("shows/tutorial.xml: the tutorial show has no segments");
  tutorial = std::move(loaded);
  return true;
}

bool ShowTemplates::LoadOtherFeds(std::string_view text) {
  constexpr int32_t SHOWS = 3;
  platform::XmlObjectReader reader("shows/otherfeds.xml");
  // All three shows exist from the start, so after a successful load indexes 0 to 2 are valid even
  // where a show received no segments.
  std::vector<ShowSO> loaded(SHOWS);
  reader.ReadItems(text, ROOT, "segment", [&](platform::XmlRecord& record) {
    int32_t show = -1;
    record.Read("show", show);
    SegmentSO seg;
    if (!seg.ReadFields(record)) return;
    if (show < 0 || show >= SHOWS) {
      platform::LogWarning("shows/otherfeds.xml: {} names show {}, outside the three; skipped", record.Label(), show);
      return;
    }
    loaded[static_cast<std::size_t>(show)].segments.push_back(seg);
  });
  if (reader.Failed()) return false;
  otherFedsMonths = std::move(loaded);
  return true;
}

bool ShowTemplates::LoadZev(std::string_view text) {
  platform::XmlObjectReader reader("shows/zev.xml");
  ShowSO loaded;
  ReadSegments(reader, text, loaded.segments);
  if (reader.Failed()) return false;
  zev = std::move(loaded);
  return true;
}

// The pointer leads into months, so it must not be kept across a successful LoadMonths, which
// replaces the whole list.
const ShowSO* ShowTemplates::Find(int32_t showType, int32_t week) const {
  if (showType < 0 || static_cast<std::size_t>(showType) >= months.size()) {
    platform::LogWarning("Show templates: no show type {} (there are {})", showType, months.size());
    return nullptr;
  }
  const MonthSO& month = months[static_cast<std::size_t>(showType)];
  if (week < 0 || static_cast<std::size_t>(week) >= month.shows.size()) {
    platform::LogWarning("Show templates: show type {} has no template for week {}", showType, week);
    return nullptr;
  }
  return &month.shows[static_cast<std::size_t>(week)];
}

}  // namespace tuvex
