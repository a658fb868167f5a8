/*
 * Reads a flavour card's record and answers what booking and the card views ask of it. The two
 * sides are stored as comma-separated text in unlockRequirements; CardsA and CardsB parse them on
 * demand into a cache, and the membership, gender and team tests work on those lists. The
 * catalogue supplies a member's printed facts such as gender, while the player controller supplies
 * owned cards, the second brand's roster and the optional belts. Names, pictures and income are
 * therefore worked out at each call and not stored.
 */
#include "data/cards/FlavorBaseCard.h"

#include <algorithm>

#include "data/catalogue/DataLoader.h"
#include "data/seams/IPlayerController.h"
#include "data/session/BookingSession.h"
#include "data/session/ScreenState.h"
#include "platform/codecs/XmlObjectReader.h"
#include "platform/core/Log.h"
#include "platform/format/NumberParser.h"

namespace tuvex {
namespace {

using Ids = std::vector<int32_t>;
using Team = FlavorBaseCard::Team;

// An empty list is contained in anything.
bool SideInTeam(const Ids& side, const Team& team) {
  return std::all_of(side.begin(), side.end(), [&](int32_t id) { return team.count(id) != 0; });
}

// The opposite direction to SideInTeam: nobody in the team may be missing from the side. An empty
// team fits any side.
bool TeamInSide(const Team& team, const Ids& side) {
  return std::all_of(team.begin(), team.end(),
                     [&](int32_t id) { return std::find(side.begin(), side.end(), id) != side.end(); });
}

bool AnyInTeam(const Ids& side, const Team& team) {
  return std::any_of(side.begin(), side.end(), [&](int32_t id) { return team.count(id) != 0; });
}

bool Contains(const Ids& side, int32_t id) { return std::find(side.begin(), side.end(), id) != side.end(); }

// Side A, then side B.
Ids Members(const FlavorBaseCard& card) {
  // A copy, so callers may loop over it freely. An id named on both sides appears twice.
  Ids all = card.CardsA();
  all.insert(all.end(), card.CardsB().begin(), card.CardsB().end());
  return all;
}

// Logs each miss. HeadshotImage and the two brand tests call FindWrestler directly instead, so an
// id that is no wrestler passes there without a warning.
const WrestlerBaseCard* CatalogueWrestler(const FlavorBaseCard& card, int32_t id) {
  const WrestlerBaseCard* wrestler = DataLoader::Instance().FindWrestler(id);
  if (wrestler == nullptr)
    platform::LogWarning("Flavour card {} names {}, which is not a catalogue wrestler", card.id, id);
  return wrestler;
}

// Gender of every member, or of at least one; members the catalogue lacks count as neither.
bool EveryMemberIs(const FlavorBaseCard& card, bool male) {
  // A card with no members passes for either gender, so IsFemaleFlavor and IsMaleFlavor are both
  // true for it; SomeMemberIs gives false in that case.
  for (int32_t id : Members(card)) {
    const WrestlerBaseCard* wrestler = CatalogueWrestler(card, id);
    if (wrestler == nullptr || wrestler->gender != male) return false;
  }
  return true;
}

bool SomeMemberIs(const FlavorBaseCard& card, bool male) {
  for (int32_t id : Members(card)) {
    const WrestlerBaseCard* wrestler = CatalogueWrestler(card, id);
    if (wrestler != nullptr && wrestler->gender == male) return true;
  }
  return false;
}

// The first two members of a side of two or more differ in gender.
bool IsMixedSide(const FlavorBaseCard& card, const Ids& side) {
  // A side of one or none has no pair to compare and must not fail the couples filter; the check
  // also guards side[1] below.
  if (side.size() < 2) return true;
  const WrestlerBaseCard* first = CatalogueWrestler(card, side[0]);
  const WrestlerBaseCard* second = CatalogueWrestler(card, side[1]);
  return first != nullptr && second != nullptr && first->gender != second->gender;
}

// The belt picture index of each stipulation card; -1 and -2 stand for the brand's first and
// second optional belt.
int32_t StipulationBeltIndex(int32_t cardId) {
  // The enum's numeric value doubles as the position in the federation's belt list, so reordering
  // TitleMatchType would change the pictures shown. Cards 620 and 623 depend on the player's
  // current choice of optional belts.
  switch (cardId) {
    case 618: return static_cast<int32_t>(Segment::TitleMatchType::WORLD);
    case 619: return static_cast<int32_t>(Segment::TitleMatchType::CONTINENTAL);
    case 620: return static_cast<int32_t>(IPlayerController::Instance().ChampOneType());
    case 621: return static_cast<int32_t>(Segment::TitleMatchType::TAG);
    case 622: return static_cast<int32_t>(Segment::TitleMatchType::LADIES);
    case 623: return static_cast<int32_t>(IPlayerController::Instance().ChampTwoType());
    default: return -1;
  }
}

}  // namespace

void FlavorBaseCard::ReadFields(platform::XmlRecord& record) {
  ReadCommonFields(record, *this);
  record.Read("CardClass", cardClass);
  record.Read("Requirements", requirements);
  // Nested elements are read by callbacks straight into this card's members. CardA and CardB are
  // kept as raw text here and parsed only when a side is first asked for.
  record.ReadRecord("Bonuses", [this](platform::XmlRecord& r) { ReadBonuses(r, bonuses); });
  record.ReadRecord("WrestlerBonuses", [this](platform::XmlRecord& r) { ReadBonuses(r, wrestlerBonuses); });
  record.ReadRecord("UnlockRequirements", [this](platform::XmlRecord& r) {
    r.Read("CardA", unlockRequirements.CardA);
    r.Read("CardB", unlockRequirements.CardB);
    r.Read("MaxOut", unlockRequirements.MaxOut);
  });
  record.ReadEnum("Alignment", characterAlignment, WrestlerBaseCard::ALIGN_NAMES);
  record.ReadEnum("Status", characterStatus, WrestlerBaseCard::STATUS_NAMES);
  record.Read("Type", characterType);
  record.Read("ManagerFocus", managerFocus);
  record.Read("RegVersion", regVersion);
  record.Read("BlockManager", blockManager);
  record.ReadList("MerchCash", merchCash);
  record.Read("Finisher", finisher);
  record.Read("VictoryLine", victoryLine);
}

const std::vector<int32_t>& FlavorBaseCard::Parse(ParsedSide& cache, const std::string& text) const {
  // The text itself is the cache key, so code that writes a side needs no reset call. The returned
  // reference points into the cache: after the text changes, the next call refills the same
  // vector, so don't hold the result or its iterators across such a write.
  if (cache.parsed && cache.text == text) return cache.ids;
  cache.text = text;
  cache.ids.clear();
  cache.parsed = true;
  if (text.empty()) return cache.ids;
  std::string_view rest = text;
  for (;;) {
    const std::size_t comma = rest.find(',');
    const std::string_view piece = rest.substr(0, comma);
    // A bad piece costs only itself: "12,x,15" gives 12 and 15 with one warning for "x". This is
    // more lenient than a faction's feud list, where one bad part fails the load.
    if (const auto value = platform::NumberParser::TryParseInt(piece)) {
      cache.ids.push_back(*value);
    } else {
      platform::LogWarning("Flavour card {}: side entry \"{}\" is not a card id, skipped", id, piece);
    }
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return cache.ids;
}

const std::vector<int32_t>& FlavorBaseCard::CardsA() const { return Parse(arrayA, unlockRequirements.CardA); }
const std::vector<int32_t>& FlavorBaseCard::CardsB() const { return Parse(arrayB, unlockRequirements.CardB); }

std::string_view FlavorBaseCard::ShortTitle(Segment::TitleMatchType type) {
  using T = Segment::TitleMatchType;
  switch (type) {
    case T::CRUISERWEIGHT: return "Cruiser";
    case T::TAGLADIES: return "L. Tag";
    case T::HARDCORE: return "Hardcore";
    case T::UNISEX: return "Unisex";
    case T::TECHNICAL: return "Tech";
    case T::POWER: return "P. C.";
    case T::TAGTV: return "TV Tag";
    case T::TAGTVLADIES: return "L. TV Tag";
    case T::TAGTRIOS: return "Trios";
    case T::TAGLADIESTRIOS: return "L. Trios";
    default: return "";
  }
}

std::string FlavorBaseCard::Name() const {
  // Only the first member of each side is named. The printed name is the fallback when a side is
  // empty or either wrestler is not in the catalogue.
  if (cardType == CardType::TAG_TEAM && name.find('&') != std::string::npos) {
    if (CardsA().empty() || CardsB().empty()) return name;
    const WrestlerBaseCard* first = CatalogueWrestler(*this, CardsA().front());
    const WrestlerBaseCard* second = CatalogueWrestler(*this, CardsB().front());
    if (first == nullptr || second == nullptr) return name;
    return first->Name() + " & " + second->Name();
  }
  // Built at each call because the belt behind these two cards is the player's setting. With
  // CRUISERWEIGHT chosen for the first optional belt, card 620 reads "#1 Contender Stipulation -
  // Cruiser Title".
  if (id == 620 || id == 623) {
    const auto type =
        id == 620 ? IPlayerController::Instance().ChampOneType() : IPlayerController::Instance().ChampTwoType();
    return "#1 Contender Stipulation - " + std::string(ShortTitle(type)) + " Title";
  }
  return name;
}

std::string FlavorBaseCard::StipulationBelt() const {
  IPlayerController& player = IPlayerController::Instance();
  // The belts come from the brand being booked, so the same card can show a different picture once
  // the player switches brand.
  const int32_t federation = player.IsSecondFed() ? player.SecondFederation() : player.Federation();
  const std::vector<std::string> belts = ScreenState::Instance().FedBelts(federation);
  const int32_t index = StipulationBeltIndex(id);
  // Covers both the negative indexes of StipulationBeltIndex and a belt list too short for the
  // index. The result is then an empty key, meaning no picture; an empty list gives it without a
  // warning.
  if (index < 0 || static_cast<std::size_t>(index) >= belts.size()) {
    if (!belts.empty()) platform::LogWarning("Card {}: federation {} has no belt picture {}", id, federation, index);
    return {};
  }
  return belts[static_cast<std::size_t>(index)];
}

std::string FlavorBaseCard::FrontImage() const {
  if (IsStipulationSponsor()) return StipulationBelt();
  return BaseCard::FrontImage();
}

std::string FlavorBaseCard::HeadshotImage() const {
  switch (cardType) {
    case CardType::EVENT: {
      // A manager who is also a wrestler shows the wrestler's face.
      const WrestlerBaseCard* wrestler = DataLoader::Instance().FindWrestler(id);
      // Relies on a manager's event card having the same id as the wrestler's card. Other events
      // find no wrestler and keep their own picture.
      return wrestler ? wrestler->HeadshotImage() : BaseCard::HeadshotImage();
    }
    case CardType::TAG_TEAM: return "Tag Icon";
    case CardType::FACTION_FEUD:
    case CardType::BLOOD_FEUD: return "feud_vs 1";
    default: return IsStipulationSponsor() ? StipulationBelt() : BaseCard::HeadshotImage();
  }
}

int32_t FlavorBaseCard::MerchCash() const {
  const auto wrestler = IPlayerController::Instance().GetWrestlerCard(unlockRequirements.MaxOut);
  if (!wrestler) return 0;
  // The versions are looked up by character number, not card id, and the list holds the card ids
  // of that character's versions.
  const std::vector<int32_t>* versions = DataLoader::Instance().gimmicks.Find(wrestler->characterNumber);
  int32_t index = 0;
  // Status values 0 and 1 both give step 0, and value 3 gives step 2. Without the max, value 0
  // would give -1, which turns into a huge number in the size check below.
  if (versions == nullptr || versions->size() <= 1) {
    // A single-version wrestler sells by standing; a jobber sells no more than an opener.
    index = std::max(0, static_cast<int32_t>(wrestler->currentCharacterStatus) - 1);
  } else {
    // Each owned version with mic, pop and skill all at their maximum moves the income up one
    // step; versions the player doesn't own are passed over. With three versions and two of them
    // maxed, the step is 2, the third entry of merchCash. All three maxed asks for step 3, so the
    // list needs one entry more than there are versions.
    for (int32_t versionId : *versions) {
      const auto version = IPlayerController::Instance().GetWrestlerCard(versionId);
      if (version && version->CurrentMic() >= version->stats.MicMax && version->CurrentPop() >= version->stats.PopMax &&
          version->CurrentSkill() >= version->stats.SkillMax)
        ++index;
    }
  }
  // The list comes from the card file and may be shorter than the step reached, so this check must
  // stay ahead of the indexing.
  if (static_cast<std::size_t>(index) >= merchCash.size()) {
    platform::LogWarning("Merch card {} has {} income steps, step {} asked: earns nothing", id, merchCash.size(),
                         index);
    return 0;
  }
  return merchCash[static_cast<std::size_t>(index)];
}

bool FlavorBaseCard::IsWrestlerInFirstFed() const {
  if (BookingSession::Instance().IsCrossover()) return false;
  // Only the second brand's roster is consulted: the first brand is whoever is not on it. A team
  // split between the brands is therefore true for both this test and IsWrestlerInSecondFed.
  const std::set<int32_t> roster = IPlayerController::Instance().SFedWrestlers();
  for (int32_t member : Members(*this)) {
    const WrestlerBaseCard* wrestler = DataLoader::Instance().FindWrestler(member);
    // The roster holds character numbers, so the member's card id has to be turned into its
    // character number first; comparing card ids would give wrong matches.
    if (wrestler != nullptr && roster.count(wrestler->characterNumber) == 0) return true;
  }
  return false;
}

bool FlavorBaseCard::IsWrestlerInSecondFed() const {
  if (BookingSession::Instance().IsCrossover()) return false;
  const std::set<int32_t> roster = IPlayerController::Instance().SFedWrestlers();
  for (int32_t member : Members(*this)) {
    const WrestlerBaseCard* wrestler = DataLoader::Instance().FindWrestler(member);
    if (wrestler != nullptr && roster.count(wrestler->characterNumber) != 0) return true;
  }
  return false;
}

bool FlavorBaseCard::IsWrestlersFitFilter(CardFilter filter) const {
  using F = CardFilter;
  using Status = WrestlerBaseCard::Status;
  // Settles the filters that need no look at each member. The ones that break go on to the loop
  // below, and a filter not named here rejects the card.
  switch (filter) {
    case F::ALL:
    case F::WRESTLERS_ALL:
    case F::WRESTLERS_LADIES:
    case F::WRESTLERS_MIXED: return true;
    case F::WRESTLERS_COUPLE: return IsMixedSide(*this, CardsA()) && IsMixedSide(*this, CardsB());
    case F::WRESTLERS_CRUISERWEIGHT:
    case F::WRESTLERS_MIDCARDER:
    case F::WRESTLERS_OPENER:
    case F::WRESTLERS_HARDCORE:
    case F::WRESTLERS_SOFTCORE: break;
    default: return false;
  }
  for (int32_t member : Members(*this)) {
    // Asks for the player's card and not the catalogue's, since status can change during play. A
    // member that gives no wrestler card fails the filter, while a card with no members passes it.
    const auto wrestler = std::dynamic_pointer_cast<WrestlerBaseCard>(IPlayerController::Instance().GetCard(member));
    if (!wrestler) return false;
    bool fits = false;
    switch (filter) {
      case F::WRESTLERS_CRUISERWEIGHT: fits = wrestler->characterWeight <= WrestlerBaseCard::CRUISERWEIGHT_LIMIT; break;
      case F::WRESTLERS_MIDCARDER: fits = wrestler->currentCharacterStatus == Status::Midcard; break;
      case F::WRESTLERS_OPENER:
        // Jobbers count as openers here, whereas the midcard filter accepts that one status only.
        fits = wrestler->currentCharacterStatus == Status::Opener || wrestler->currentCharacterStatus == Status::Jobber;
        break;
      case F::WRESTLERS_HARDCORE: fits = wrestler->Hardcore(); break;
      case F::WRESTLERS_SOFTCORE: fits = !wrestler->Hardcore(); break;
      default: break;
    }
    if (!fits) return false;
  }
  return true;
}

bool FlavorBaseCard::IsChampTeam() const {
  const IPlayerController& player = IPlayerController::Instance();
  const Ids members = Members(*this);
  return std::any_of(members.begin(), members.end(), [&](int32_t member) { return player.IsChampChar(member); });
}

bool FlavorBaseCard::IsInFlavor(int32_t wrestlerId) const {
  return Contains(CardsA(), wrestlerId) || Contains(CardsB(), wrestlerId);
}

int32_t FlavorBaseCard::SecondTagTeamID(int32_t wrestlerId) const {
  // Side B is the answer when the wrestler is on side A or side A is empty; otherwise it is side
  // A. With sides {5} and {8}, 5 gives 8 and 8 gives 5. A wrestler on neither side also gets side
  // A's first member, so check IsInFlavor first where that matters.
  const Ids& partners = (CardsA().empty() || Contains(CardsA(), wrestlerId)) ? CardsB() : CardsA();
  if (partners.empty()) {
    platform::LogWarning("Flavour card {}: no partner for {}, the other side is empty", id, wrestlerId);
    return 0;
  }
  return partners.front();
}

bool FlavorBaseCard::IsFemaleFlavor() const { return EveryMemberIs(*this, false); }
bool FlavorBaseCard::IsMaleFlavor() const { return EveryMemberIs(*this, true); }
bool FlavorBaseCard::IsFemaleInFlavor() const { return SomeMemberIs(*this, false); }
bool FlavorBaseCard::IsMaleInFlavor() const { return SomeMemberIs(*this, true); }

bool FlavorBaseCard::IsMetRequirements(const Team& team1, const Team& team2) const {
  const Ids& a = CardsA();
  const Ids& b = CardsB();
  if (team1.size() < a.size() || team2.size() < b.size()) return false;
  // The sides must lie within the teams, so a team may hold extra wrestlers, but no member of the
  // card may be absent.
  return (SideInTeam(a, team1) && SideInTeam(b, team2)) || (SideInTeam(a, team2) && SideInTeam(b, team1));
}

bool FlavorBaseCard::IsSetRequirements(const Team& team1, const Team& team2) const {
  const Ids& a = CardsA();
  const Ids& b = CardsB();
  if (a.size() < team1.size() || b.size() < team2.size()) return false;
  return IsFeudInTeamRequirements(team1, team2);
}

bool FlavorBaseCard::IsFeudInTeamRequirements(const Team& team1, const Team& team2) const {
  const Ids& a = CardsA();
  const Ids& b = CardsB();
  // The reverse of IsMetRequirements: the teams must lie within the sides, so members may be
  // absent but outsiders may not take part. With sides {1,2} and {3,4}, the teams {1} and {3} pass
  // here yet fail IsMetRequirements. An empty team passes against either side.
  return (TeamInSide(team1, a) && TeamInSide(team2, b)) || (TeamInSide(team2, a) && TeamInSide(team1, b));
}

bool FlavorBaseCard::IsContainManagerRequirements(const Team& team1, const Team& team2) const {
  const Ids members = Members(*this);
  // The order of the arguments matters: a member has to be in team1 and absent from team2, so
  // swapping the teams can change the answer.
  return std::any_of(members.begin(), members.end(),
                     [&](int32_t member) { return team1.count(member) != 0 && team2.count(member) == 0; });
}

bool FlavorBaseCard::IsContainRequirements(const Team& team1) const {
  return AnyInTeam(CardsA(), team1) || AnyInTeam(CardsB(), team1);
}

bool FlavorBaseCard::IsFeudInRequirements(const Team& team1) const {
  // The whole team must fit within a single side; IsTeamInRequirements also accepts a team drawn
  // from both.
  return TeamInSide(team1, CardsA()) || TeamInSide(team1, CardsB());
}

bool FlavorBaseCard::IsTeamInRequirements(const Team& team1) const {
  return std::all_of(team1.begin(), team1.end(), [&](int32_t member) { return IsInFlavor(member); });
}

bool FlavorBaseCard::IsMetRequirementsMS(const Team& team1) const {
  // Both sides are looked for in the same team, since there is no opposing team here. Extra
  // participants are allowed, and a card with no members passes.
  return SideInTeam(CardsA(), team1) && SideInTeam(CardsB(), team1);
}

// One shared wrestler is enough, and both tests can be true for the same team when it holds
// members of each side.
bool FlavorBaseCard::IsReverseA(const Team& team1) const { return AnyInTeam(CardsA(), team1); }
bool FlavorBaseCard::IsReverseB(const Team& team1) const { return AnyInTeam(CardsB(), team1); }

void FlavorBaseCard::CopyPrintedFrom(const FlavorBaseCard& printed) {
  // The base part leaves icon to each kind, so it is taken here; rarity is not copied, and CardC
  // keeps booking's choice. The parsed sides need no copying either, because Parse notices that
  // the text has changed. A new printed field must be added both here and in ReadFields, or cards
  // filled by this copy will lack it.
  BaseCard::CopyPrintedFrom(printed);
  icon = printed.icon;
  cardClass = printed.cardClass;
  requirements = printed.requirements;
  bonuses = printed.bonuses;
  wrestlerBonuses = printed.wrestlerBonuses;
  unlockRequirements = printed.unlockRequirements;
  characterAlignment = printed.characterAlignment;
  characterStatus = printed.characterStatus;
  characterType = printed.characterType;
  managerFocus = printed.managerFocus;
  regVersion = printed.regVersion;
  blockManager = printed.blockManager;
  merchCash = printed.merchCash;
  finisher = printed.finisher;
  victoryLine = printed.victoryLine;
}

}  // namespace tuvex
