// The content loader's card counts for the collection screen's filters, and the show icons.
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "data/catalogue/DataLoader.h"
#include "data/seams/IPlayerController.h"
#include "platform/assets/Resources.h"
#include "platform/codecs/XmlObjectReader.h"
#include "platform/core/Log.h"

namespace tuvex {
namespace {

using Align = WrestlerBaseCard::Align;
using Status = WrestlerBaseCard::Status;
using WrestlerTest = std::function<bool(const WrestlerBaseCard&)>;

// The belts a collection can hold, whatever the catalogue: the champions filter counts them.
constexpr int32_t CHAMPION_SLOTS = 8;

// The show types the game authors a picture for per brand, and the most a file may name.
constexpr std::size_t SHOW_ICONS = 24;
// Bounds the show type before a picture list is grown to fit it, so one bad number in the file
// cannot ask for a huge list. The highest show type accepted is 63.
constexpr int32_t MAX_SHOW_ICONS = 64;

// IsGood and IsBad both leave Tweener out and share no alignment, so the good, tweener and bad
// filters never count the same wrestler twice.
bool IsGood(Align align) { return align == Align::Pure_Good || align == Align::Heroic || align == Align::Honorable; }
bool IsBad(Align align) { return align == Align::Dirty || align == Align::Despicable || align == Align::Pure_Evil; }

WrestlerTest PrintedStatus(Status status) {
  return [status](const WrestlerBaseCard& w) { return w.characterStatus == status; };
}

// The returned test keeps the view and not a copy of the text, so the string passed in must
// outlive the test. The calls below pass literals, which do.
WrestlerTest Style(std::string_view style) {
  return [style](const WrestlerBaseCard& w) { return w.WrestlerType() == style; };
}

// The condition of a wrestler filter that the gender argument narrows; none for other filters.
WrestlerTest GenderFilteredTest(CardFilter type) {
  switch (type) {
    // Accepts everyone instead of giving no test, so this filter still goes through the gender
    // check in CardTypeCount. The plain WRESTLERS filter has no test here and ignores gender.
    case CardFilter::WRESTLERS_ALL: return [](const WrestlerBaseCard&) { return true; };
    case CardFilter::WRESTLERS_GOOD: return [](const WrestlerBaseCard& w) { return IsGood(w.characterAllignment); };
    case CardFilter::WRESTLERS_TWEENER:
      return [](const WrestlerBaseCard& w) { return w.characterAllignment == Align::Tweener; };
    case CardFilter::WRESTLERS_BAD: return [](const WrestlerBaseCard& w) { return IsBad(w.characterAllignment); };
    case CardFilter::WRESTLERS_CRUISERWEIGHT:
      // A wrestler exactly at the limit still counts as a cruiserweight.
      return [](const WrestlerBaseCard& w) { return w.characterWeight <= WrestlerBaseCard::CRUISERWEIGHT_LIMIT; };
    case CardFilter::WRESTLERS_MAIN_EVENT: return PrintedStatus(Status::Main_Eventer);
    case CardFilter::WRESTLERS_UPPER_MIDCARD: return PrintedStatus(Status::Upper_Midcard);
    case CardFilter::WRESTLERS_MIDCARDER: return PrintedStatus(Status::Midcard);
    case CardFilter::WRESTLERS_OPENER: return PrintedStatus(Status::Opener);
    case CardFilter::WRESTLERS_JOBBER: return PrintedStatus(Status::Jobber);
    case CardFilter::WRESTLERS_LEGENDARY: return PrintedStatus(Status::Legendary);
    case CardFilter::WRESTLERS_TECHNICIAN: return Style("Technician");
    case CardFilter::WRESTLERS_SPECIMEN: return Style("Specimen");
    case CardFilter::WRESTLERS_LONER: return Style("Loner");
    case CardFilter::WRESTLERS_STRONG_STYLE: return Style("Strong Style");
    case CardFilter::WRESTLERS_ATHLETE: return Style("Athlete");
    case CardFilter::WRESTLERS_SHOWMAN: return Style("Showman");
    case CardFilter::WRESTLERS_BIGMOUTH: return Style("Bigmouth");
    case CardFilter::WRESTLERS_FLYER: return Style("Flyer");
    case CardFilter::WRESTLERS_PATRIOT: return Style("Patriot");
    case CardFilter::WRESTLERS_GHOULIE: return Style("Ghoulie");
    case CardFilter::WRESTLERS_HARDCORE: return [](const WrestlerBaseCard& w) { return w.Hardcore(); };
    // An empty function reads as false, which sends CardTypeCount on to its own switch. The men
    // and ladies filters end up here too, because they are the gender split themselves.
    default: return nullptr;
  }
}

// The flavour kind a flavour filter counts; none for other filters.
std::optional<CardType> FlavorKind(CardFilter type) {
  switch (type) {
    case CardFilter::EVENTS: return CardType::EVENT;
    case CardFilter::TAG_TEAMS: return CardType::TAG_TEAM;
    case CardFilter::SPONSORS: return CardType::SPONSOR;
    case CardFilter::MERCH: return CardType::MERCH;
    case CardFilter::FACTION_FEUDS: return CardType::FACTION_FEUD;
    // Counts blood feuds alone; faction feuds have their own filter above and are not added in.
    case CardFilter::FEUDS: return CardType::BLOOD_FEUD;
    default: return std::nullopt;
  }
}

// Works on the values of a card map and ignores the keys. Each mapped pointer is dereferenced
// unchecked, so the map must hold no null entries.
template <class Map, class Test>
int32_t CountIf(const Map& map, Test test) {
  return static_cast<int32_t>(
      std::count_if(map.begin(), map.end(), [&](const auto& entry) { return test(*entry.second); }));
}

}  // namespace

int32_t DataLoader::CardsCount() const {
  return static_cast<int32_t>(flavors.size() + matches.size() + micSpots.size() + skits.size() + venues.size() +
                              wrestlers.size() + xfactors.size());
}

int32_t DataLoader::CardTypeCount(CardFilter type, CardFilter gender) const {
  // The three stages run in order: flavour kinds, then wrestler tests, then the switch. Only the
  // middle stage looks at the gender argument.
  if (const auto kind = FlavorKind(type))
    return CountIf(flavors, [&](const FlavorBaseCard& card) { return card.cardType == *kind; });
  if (const auto test = GenderFilteredTest(type)) {
    return CountIf(wrestlers, [&](const WrestlerBaseCard& w) {
      // A true w.gender means a man. A gender argument other than men or ladies excludes nobody,
      // so the test alone decides.
      if (gender == CardFilter::WRESTLERS_MEN && !w.gender) return false;
      if (gender == CardFilter::WRESTLERS_LADIES && w.gender) return false;
      return test(w);
    });
  }
  const IPlayerController& player = IPlayerController::Instance();
  switch (type) {
    case CardFilter::WRESTLERS: return static_cast<int32_t>(wrestlers.size());
    case CardFilter::MIC_SPOTS: return static_cast<int32_t>(micSpots.size());
    case CardFilter::SKITS: return static_cast<int32_t>(skits.size());
    case CardFilter::MATCHES: return static_cast<int32_t>(matches.size());
    case CardFilter::VENUES: return static_cast<int32_t>(venues.size());
    case CardFilter::XFACTOR: return static_cast<int32_t>(xfactors.size());
    case CardFilter::WRESTLERS_LADIES: return CountIf(wrestlers, [](const WrestlerBaseCard& w) { return !w.gender; });
    case CardFilter::WRESTLERS_MEN: return CountIf(wrestlers, [](const WrestlerBaseCard& w) { return w.gender; });
    // The two favourites counts are the sizes of the player's own lists, so they can change
    // without the catalogue being reloaded.
    case CardFilter::WRESTLERS_FAVORITES_1: return static_cast<int32_t>(player.FavoriteCards().size());
    case CardFilter::WRESTLERS_FAVORITES_2: return static_cast<int32_t>(player.Favorite2Cards().size());
    case CardFilter::WRESTLERS_CHAMP: return CHAMPION_SLOTS;
    // A filter that no stage knows gets the total of all seven card maps, not zero.
    default: return CardsCount();
  }
}

bool DataLoader::LoadShowIcons() {
  auto resource = platform::Resources::LoadText("shows/showicons");
  if (!resource) {
    platform::LogWarning("Show icons: \"shows/showicons\" is missing; the icons held before are kept");
    return false;
  }
  return LoadShowIcons(resource->text);
}

// Fills local lists first and hands them to the members only at the end, so a failed read leaves
// the icons already held untouched.
bool DataLoader::LoadShowIcons(std::string_view text) {
  platform::XmlObjectReader reader("shows/showicons.xml");
  std::array<std::vector<std::string>, 2> lists;
  reader.ReadItems(text, "data-set", "icon", [&](platform::XmlRecord& record) {
    // Both start values lie outside the accepted ranges, so an item whose numbers are never filled
    // in is skipped instead of landing on brand 0, show type 0.
    int32_t brand = -1;
    int32_t showType = -1;
    std::string picture;
    record.Read("brand", brand);
    record.Read("showType", showType);
    record.Read("picture", picture);
    if (brand < 0 || brand > 1 || showType < 0 || showType >= MAX_SHOW_ICONS || picture.empty()) {
      platform::LogWarning("shows/showicons.xml: {} names brand {} show type {} or no picture; skipped", record.Label(),
                           brand, showType);
      // Leaves only the callback for this item; it does not mark the read as failed.
      return;
    }
    auto& list = lists[static_cast<std::size_t>(brand)];
    // Items may come in any order. Show type 5 arriving first grows the list to six entries, with
    // 0 to 4 empty until their own items fill them. A repeated show type overwrites the earlier
    // picture.
    if (list.size() <= static_cast<std::size_t>(showType)) list.resize(static_cast<std::size_t>(showType) + 1);
    list[static_cast<std::size_t>(showType)] = std::move(picture);
  });
  if (reader.Failed()) return false;
  for (std::size_t brand = 0; brand < lists.size(); ++brand) {
    // Empty strings are the places no item filled. A file naming show types 0 to 23 except 7 gives
    // 24 entries with one gap. That is only logged: incomplete lists are still taken over below.
    const auto gaps = std::count(lists[brand].begin(), lists[brand].end(), std::string());
    if (lists[brand].size() != SHOW_ICONS || gaps > 0)
      platform::LogWarning("shows/showicons.xml: brand {} has {} show types ({} without a picture), {} expected", brand,
                           lists[brand].size(), gaps, SHOW_ICONS);
  }
  // Brand 0 is the first federation's list and brand 1 the second's, matching the choice ShowIcon
  // makes through IsSecondFed.
  showsIcon = std::move(lists[0]);
  secondShowIcon = std::move(lists[1]);
  return true;
}

// An index outside the list is logged and gives an empty string. A gap inside the list also gives
// an empty string, but without a log line, so callers must cope with an empty name.
std::string DataLoader::ShowIcon(int32_t index) const {
  const auto& icons = IPlayerController::Instance().IsSecondFed() ? secondShowIcon : showsIcon;
  if (index < 0 || static_cast<std::size_t>(index) >= icons.size()) {
    platform::LogWarning("No show icon for show type {}", index);
    return {};
  }
  return icons[static_cast<std::size_t>(index)];
}

}  // namespace tuvex
