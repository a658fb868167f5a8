/*
 * Fills a mic spot's panel: title, speaker slots and stars first, then the pass or fail line of
 * the spot's card with the speakers' names worked in. ShowSlots goes by position in the segment's
 * first team, while Names collects only the speakers that have a card, so the line can name fewer
 * people than the team holds. NamedLine is pure text work and needs no segment.
 */
#include "results/UIMicSpotResultDisplay.h"

#include "data/cards/TalkBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutElement.h"

namespace tuvex {
namespace {

constexpr std::string_view PLACE = "(WRESTLER)";
constexpr std::size_t SHORT_SPOT = 3;

// The search resumes at the place of the cut, so repeats that follow directly are caught too. The
// text to erase must not be empty, or the loop would never advance.
void EraseAll(std::string& text, std::string_view what) {
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) text.erase(at, what.size());
}

}  // namespace

std::string UIMicSpotResultDisplay::NamedLine(std::string line, const std::vector<std::string>& names,
                                              bool celebrity) {
  // Marks the end of the name put in last, where a name without a place of its own is attached.
  // With "(WRESTLER) talks" and the names A, B, C it moves from 1 to 4 to 10, giving "A, B and C
  // talks".
  std::size_t after = 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string& name = names[i];
    if (const std::size_t at = line.find(PLACE); at != std::string::npos) {
      line.replace(at, PLACE.size(), name);
      after = at + name.size();
      continue;
    }
    const std::string joined = (i + 1 == names.size() ? " and " : ", ") + name;
    line.insert(after, joined);
    after += joined.size();
  }
  // With one name, "(WRESTLER), (WRESTLER) and (WRESTLER)" becomes that name alone, since each
  // unused place goes together with its separator.
  if (celebrity) {
    EraseAll(line, ", (WRESTLER)");
    EraseAll(line, " and (WRESTLER)");
  }
  return line;
}

void UIMicSpotResultDisplay::UpdateResultData() {
  const Segment* s = GetSegment();
  if (!s) return;
  // Up to three speakers get the shorter panel; with more, the template's own height is kept.
  if (s->team1IDs.size() <= SHORT_SPOT)
    if (auto* layout = GetGameObject()->GetComponent<platform::LayoutElement>())
      layout->SetPreferredHeight(SHORT_HEIGHT);
  const DataLoader& data = DataLoader::Instance();
  const auto printed = data.GetCard(At(s->cardIDs, 0));
  if (printed) Write(segmentTitle, printed->Name());
  ShowSlots(*s);
  ShowStars(segmentRating.Get(), dudRating.Get(), s->GetStarRating());
  // The card object held by the segment takes precedence, and the catalogue card found by id
  // stands in when there is none.
  std::shared_ptr<BaseCard> held = s->cards.empty() ? nullptr : s->cards[0];
  const auto card = std::dynamic_pointer_cast<TalkBaseCard>(held ? held : printed);
  if (!card) {
    LogOnce("the segment has no mic spot or skit card; no result line");
    return Write(segmentText, "");
  }
  // Both the passed flag and the minimum rating are needed, so a passed spot rated 5 still reads
  // its fail line.
  const bool passed = s->segmentPassed && s->segmentRating >= PASS_RATING;
  Write(segmentText, NamedLine(passed ? card->result.Pass : card->result.Fail, Names(*s), card->IsCelebrity()));
}

void UIMicSpotResultDisplay::ShowSlots(const Segment& s) {
  if (s.team1IDs.size() > wrestlerHeadshots.size())
    LogOnce("the template has fewer slots than speakers; the rest are not shown");
  for (std::size_t i = 0; i < wrestlerHeadshots.size(); ++i) {
    platform::UIImage* head = wrestlerHeadshots[i].Get();
    if (!head) continue;
    const int32_t id = At(s.team1IDs, i);
    const bool shown = i < s.team1IDs.size() && id != 0;
    // Switches the picture's parent, so whatever else hangs under that slot is hidden or shown
    // with it.
    if (platform::GameObject* slot = head->GetGameObject()->Parent()) slot->SetActive(shown);
    if (!shown) continue;
    head->SetSprite(PictureOf(id));
    const int32_t gain = At(s.teamSkillChange, i);
    // A gain below 1 writes an empty text, which also clears what an earlier fill left in the
    // label.
    if (platform::UILabel* label = At(wrestlerSkills, i).Get())
      label->SetText(gain >= 1 ? "+" + std::to_string(gain) + " MIC!" : "");
  }
}

std::vector<std::string> UIMicSpotResultDisplay::Names(const Segment& s) const {
  std::vector<std::string> names;
  const DataLoader& data = DataLoader::Instance();
  for (const int32_t id : s.team1IDs) {
    const auto card = id == 0 ? nullptr : data.GetCard(id);
    if (!card) {
      LogOnce("a speaker of the spot is empty or no catalogue card; left out of the line");
      continue;
    }
    names.push_back(card->Name());
  }
  return names;
}

}  // namespace tuvex
