/*
 * Runs the statistics panel: it opens one of four record views, steps through years, and works out
 * the counts, dates and title lineages their rows need. Opening a view hides the menu, shows that
 * view's objects, points the back button at closing the view, then populates it. Closing undoes
 * this. Both win/loss views and the awards view share one zero-based selected year, so a year
 * picked in one carries over to the others. The show and result filters live in members and are
 * mirrored to the key-value store, while the combined choice is read from the store each time.
 */
#include "roster/UIStats.h"

#include <algorithm>

#include "data/catalogue/DataLoader.h"
#include "data/session/CardHandOver.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/system/KeyValueStore.h"
#include "player/PlayerController.h"
#include "shell/UIController.h"

namespace tuvex {
namespace {

platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }

// Ignores null, so callers can hand over unresolved scene references without testing each one.
void SetShown(platform::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

PlayerController* UIStats::Player() { return UIController::Player(); }

// ---- rules ----

int32_t UIStats::YearCount() const {
  // LAST_YEAR itself is excluded: a start in 1980 gives 20 years, indexed 0 to 19.
  const int32_t count = LAST_YEAR - startYear;
  if (count < 1) {
    // The static flag limits the message to once per run, since every year step comes through
    // here.
    static bool logged = false;
    if (!logged) {
      logged = true;
      platform::Log("UIStats: the save starts in " + std::to_string(startYear) +
                    ", which leaves no year before 2000; the records show one year");
    }
    // At least one year must remain, because StepYear wraps within this count. With a count of 1
    // it stays on year 0 in both directions.
    return 1;
  }
  return count;
}

// Wraps at both ends of the zero-based range: with 20 years, stepping forward from 19 gives 0 and
// stepping back from 0 gives 19.
int32_t UIStats::StepYear(int32_t year, bool add) const {
  const int32_t count = YearCount();
  if (add) return year + 1 >= count ? 0 : year + 1;
  return year - 1 < 0 ? count - 1 : year - 1;
}

// Types without a case here, such as WORLD or TAG, give an empty label.
std::string UIStats::GetShortTitle(TitleMatchType type) {
  switch (type) {
    case TitleMatchType::CRUISERWEIGHT: return "CW";
    case TitleMatchType::TAGLADIES: return "L. TAG";
    case TitleMatchType::HARDCORE: return "HC";
    case TitleMatchType::UNISEX: return "UNISEX";
    case TitleMatchType::TECHNICAL: return "TECH";
    case TitleMatchType::POWER: return "P. C.";
    case TitleMatchType::TAGTV: return "TV TAG";
    case TitleMatchType::TAGTVLADIES: return "L. TV TAG";
    case TitleMatchType::TAGTRIOS: return "TRIOS";
    case TitleMatchType::TAGLADIESTRIOS: return "L. TRIOS";
    default: return "";
  }
}

std::string UIStats::AllTypeText(int32_t type) {
  static constexpr const char* TEXTS[] = {"ALL SHOWS", "WEEK 1-3", "P4V", "HOUSE"};
  // The clamp keeps the index inside the table, so 7 reads "HOUSE" and -1 reads "ALL SHOWS".
  return TEXTS[std::clamp(type, 0, 3)];
}

std::string UIStats::AllWLText(int32_t state) {
  static constexpr const char* TEXTS[] = {"ALL W/L", "PIN/SUBMIT", "DQ/CO"};
  return TEXTS[std::clamp(state, 0, 2)];
}

// The calendar has 48 weeks a year and 4 weeks a month. Week 53 gives {2, 1, 2}, which DateText
// writes as "Week 2, Feb, Year 2". Year and week come back one-based, but the month stays
// zero-based because it indexes the months array. The clamp matters for a negative week, whose
// remainder would otherwise give a negative month.
std::array<int32_t, 3> UIStats::WeekToDate(int32_t week) {
  return {week / 48 + 1, std::clamp((week % 48) / 4, 0, 11), week % 4 + 1};
}

std::string UIStats::DateText(int32_t week) const {
  const auto [year, month, day] = WeekToDate(week);
  return "Week " + std::to_string(day) + ", " + months[static_cast<std::size_t>(month)] + ", Year " +
         std::to_string(year);
}

// Returns a number, despite its name: the pair's wins or losses in one zero-based year, summed
// over weekly shows and house shows. Overwrites intIds with the pair on each call, which is why it
// can't be const. Without a player the result is 0.
int32_t UIStats::GetWinLossString(int32_t year, bool win, int32_t wrestlerA, int32_t wrestlerB) {
  intIds = {wrestlerA, wrestlerB};
  const PlayerController* player = Player();
  if (!player) return 0;
  int32_t count = 0;
  const ShowList& shows = player->MyShows();
  // Weekly shows are found by position, 48 per year, so year 1 covers entries 48 to 95. The size
  // check stops the loop early when the list doesn't reach the end of that year.
  for (int32_t i = 48 * year; i <= 48 * year + 47 && i < static_cast<int32_t>(shows.size()); ++i) {
    const auto& show = shows[static_cast<std::size_t>(i)];
    if (!show || !show->showFinished) continue;
    count += win ? show->IsTagWinner(intIds) : show->IsTagLoser(intIds);
  }
  // House shows are matched by id instead of position, 12 per year, so year 1 takes ids 12 to 23.
  // The whole list is scanned, so its order doesn't matter.
  for (const auto& house : player->HouseShows()) {
    if (!house || !house->showFinished || house->id < 12 * year || house->id > 12 * year + 11) continue;
    count += win ? house->IsTagWinner(intIds) : house->IsTagLoser(intIds);
  }
  return count;
}

int32_t UIStats::WrestlerCount(const WrestlerBaseCard& wrestler, bool win) const {
  const bool combine = Store().GetBool(COMBINED, false);
  // The filter members are cast straight to enums, so they must already be in range: 0 to 3 for
  // the type, 0 to 2 for the state. OpenWLRecords clamps them on loading and the switch methods
  // wrap them.
  return wrestler.GetWinLossData(selectedYear, win, combine, static_cast<WrestlerBaseCard::WLState>(allWLState),
                                 static_cast<WrestlerBaseCard::WLType>(allWLType));
}

// Uses the first card of each side, with id 0 standing in for an empty side. The show and result
// filters play no part in team counts.
int32_t UIStats::TeamCount(const FlavorBaseCard& team, bool win) {
  const auto& a = team.CardsA();
  const auto& b = team.CardsB();
  return GetWinLossString(selectedYear, win, a.empty() ? 0 : a.front(), b.empty() ? 0 : b.front());
}

// Card id 0 means an empty slot, and the slots are tested in order: no A gives an empty name, no B
// gives A alone, a filled C joins three names with " & ", and exactly two holders go through the
// tag team name lookup. An id the catalogue can't resolve contributes an empty string.
std::string UIStats::HolderName(const Championship& record) {
  const DataLoader& catalogue = DataLoader::Instance();
  auto name = [&](int32_t id) {
    const auto card = id != 0 ? catalogue.GetCard(id) : nullptr;
    return card ? card->Name() : std::string();
  };
  if (record.cardA == 0) return "";
  if (record.cardB == 0) return name(record.cardA);
  if (record.cardC != 0) return name(record.cardA) + " & " + name(record.cardB) + " & " + name(record.cardC);
  return PlayerController::GetTagTeamName(record.cardA, record.cardB);
}

// Serves the two configurable belts, whose type decides which history is read. Tag and trio types
// use their own getters and 40-unit rows; the rest keep the default of 30. The belt and the
// defences flag are set even when there is no player.
UIStats::TitleChoice UIStats::CustomTitle(TitleMatchType type) const {
  const PlayerController* player = Player();
  TitleChoice choice;
  choice.defences = true;
  choice.belt = type;
  if (!player) return choice;
  switch (type) {
    case TitleMatchType::TAGLADIES:
    case TitleMatchType::POWER:
    case TitleMatchType::TAGTV:
    case TitleMatchType::TAGTVLADIES:
      choice.records = player->GetTagChampionships(type);
      choice.rowHeight = 40;
      break;
    case TitleMatchType::TAGTRIOS:
    case TitleMatchType::TAGLADIESTRIOS:
      choice.records = player->GetTrioChampionships(type);
      choice.rowHeight = 40;
      break;
    default: choice.records = player->GetChampionships(type); break;
  }
  return choice;
}

// Matches the selector's name without regard to case. An unknown name, or no player, gives the
// default choice: no records, no defences and no belt.
UIStats::TitleChoice UIStats::ChooseTitle(const std::string& selectorName) const {
  std::string name = selectorName;
  // The parameter is unsigned char because toupper is undefined for negative values, which a plain
  // char can hold.
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  const PlayerController* player = Player();
  TitleChoice choice;
  if (!player) return choice;
  auto single = [&](TitleMatchType belt) {
    choice.records = player->GetChampionships(belt);
    choice.defences = true;
    choice.belt = belt;
  };
  // Tournaments and battle royals leave defences false and belt empty, which sets them apart from
  // title lineages.
  auto winners = [&](std::vector<Championship> records, int32_t rowHeight = 30) {
    choice.records = std::move(records);
    choice.rowHeight = rowHeight;
  };
  if (name == "WORLD")
    single(TitleMatchType::WORLD);
  else if (name == "TV")
    single(TitleMatchType::CONTINENTAL);
  else if (name == "LADIES")
    single(TitleMatchType::LADIES);
  else if (name == "TAG") {
    // Filled in by hand because the helper for single titles reads GetChampionships and keeps the
    // 30-unit row height.
    choice.records = player->GetTagChampionships(TitleMatchType::TAG);
    choice.defences = true;
    choice.rowHeight = 40;
    choice.belt = TitleMatchType::TAG;
  } else if (name == "CW")
    choice = CustomTitle(player->ChampOneType());
  else if (name == "LADIESTAG")
    choice = CustomTitle(player->ChampTwoType());
  else if (name == "TOQ")
    winners(player->GetTournament(CardFilter::WRESTLERS_LADIES));
  else if (name == "CUP")
    winners(player->GetTournament(CardFilter::WRESTLERS_CRUISERWEIGHT));
  else if (name == "DD")
    winners(player->GetTournament(CardFilter::WRESTLERS_HARDCORE));
  else if (name == "GC")
    winners(player->GetTournament(CardFilter::WRESTLERS_SOFTCORE));
  else if (name == "MM")
    winners(player->GetTournament(CardFilter::ALL));
  else if (name == "BR")
    winners(player->GetBattleRoyal(CardFilter::ALL));
  else if (name == "LN")
    winners(player->GetBattleRoyal(CardFilter::WRESTLERS_LADIES));
  else if (name == "TTI")
    winners(player->GetTTI(), 40);
  else if (name == "CT")
    winners(player->GetCT(), 40);
  return choice;
}

// ---- lifecycle ----

void UIStats::Awake() {
  if (platform::UIRecyclingList* list = scroller.Get()) list->SetDelegate(this);
  // Starts on the player's current year; later changes come from the year buttons, and OnEnable
  // leaves the selection alone.
  if (const PlayerController* player = Player()) selectedYear = player->Year();
  platform::Ref<UIStats> self(this);
  if (platform::UIButton* back = statsBackButton.Get())
    ownBack_ = back->onClick.Add([] {
      if (UIController* screens = UIController::Instance()) screens->OpenParent();
    });
}

// Brings the panel back to its menu each time it is enabled, whatever was showing when it was last
// disabled.
void UIStats::OnEnable() {
  PlayerController* player = Player();
  if (player) {
    startYear = player->StartYear();
    if (player->Year() != 0) {
      player->CheckMomentAchievements(AchievementMoment::STATS_OPENED);
      player->SaveMyAchievements();
    }
    const int32_t fed = player->IsSecondFed() ? player->SecondFederation() : player->Federation();
    for (auto& logo : feds)
      if (UIFedImage* image = logo.Get()) image->Init(fed);
  }
  for (int32_t menu = 0; menu <= 2; ++menu) ShowParts(PartsOf(menu), false);
  ShowParts({WLTop.Get()}, false);
  ShowMenu(true);
  // A view left open still has the back button bound to closing it, so it is closed here to
  // restore the button's normal action.
  if (panelOpen_) CloseCurrentStatsMenu();
  // A one-shot request from another screen: the reference clears the shared flag itself, so the
  // next enable shows the menu again. This has to come after the close above, which would
  // otherwise shut the view it opens.
  if (bool& tagTeams = CardHandOver::Instance().statsTagTeams; tagTeams) {
    tagTeams = false;
    OpenWLTRecords();
  }
}

void UIStats::OnDisable() {
  wrestlers.clear();
  tagteams.clear();
}

// ---- panels ----

void UIStats::ShowMenu(bool shown) {
  for (auto* button : {WLRecordButton.Get(), WLTRecordButton.Get(), TitlesButton.Get(), AwardsButton.Get()})
    SetShown(button, shown);
}

void UIStats::ShowParts(const std::vector<platform::GameObject*>& parts, bool shown) {
  for (platform::GameObject* part : parts) SetShown(part, shown);
}

// Menu 0 serves both win/loss views, 1 the titles, and any other number the awards.
std::vector<platform::GameObject*> UIStats::PartsOf(int32_t menu) const {
  switch (menu) {
    case 0: return {WLTop.Get(), WLHeads.Get(), WLYear.Get(), WLRecords.Get()};
    case 1: return {TitlesHeads.Get(), TitlesRecords.Get(), TitlesBottomsU.Get(), TitlesBottomsB.Get()};
    default: return {AwardHeads.Get(), AwardRecords.Get()};
  }
}

void UIStats::OpenPanel(int32_t menu, const std::vector<platform::GameObject*>& parts) {
  ShowMenu(false);
  ShowParts(parts, true);
  currentStatMenu = menu;
  platform::UIButton* back = statsBackButton.Get();
  // Swaps the handlers only when no view is open yet. Repeating the swap would add a second close
  // handler and lose the token of the first.
  if (back && !panelOpen_) {
    back->onClick.Remove(ownBack_);
    platform::Ref<UIStats> self(this);
    closeBack_ = back->onClick.Add([self] {
      if (UIStats* s = self.Get()) s->CloseCurrentStatsMenu();
    });
  }
  panelOpen_ = true;
}

// The back button's own handler calls this, so the event must tolerate having that handler removed
// while it runs. The new token goes into ownBack_ for the next OpenPanel to remove.
void UIStats::CloseCurrentStatsMenu() {
  ShowParts(PartsOf(currentStatMenu), false);
  platform::UIButton* back = statsBackButton.Get();
  if (back && panelOpen_) {
    back->onClick.Remove(closeBack_);
    ownBack_ = back->onClick.Add([] {
      if (UIController* screens = UIController::Instance()) screens->OpenParent();
    });
  }
  panelOpen_ = false;
  ShowMenu(true);
}

void UIStats::WriteFilterTexts() {
  if (platform::UILabel* label = allType.Get()) label->SetText(AllTypeText(allWLType));
  if (platform::UILabel* label = allWL.Get()) label->SetText(AllWLText(allWLState));
}

void UIStats::OpenWLRecords() {
  isSingle = true;
  // Stored values are clamped before use because they index the label tables and are cast to enums
  // in WrestlerCount.
  allWLType = std::clamp(Store().GetInt(ALL_WL_TYPE, 0), 0, 3);
  allWLState = std::clamp(Store().GetInt(ALL_WL_STATE, 0), 0, 2);
  WriteFilterTexts();
  if (platform::UIImage* mark = checkmark.Get()) mark->GetGameObject()->SetActive(Store().GetBool(COMBINED, false));
  OpenPanel(0, PartsOf(0));
  PopulateWLRecordsPanel(selectedYear);
}

void UIStats::OpenWLTRecords() {
  isSingle = false;
  // Leaves WLTop hidden, unlike the wrestlers' view. Closing still works through PartsOf(0), as
  // hiding an object that is already hidden does no harm.
  OpenPanel(0, {WLHeads.Get(), WLYear.Get(), WLRecords.Get()});
  PopulateWLTRecordsPanel(selectedYear);
}

void UIStats::OpenTitlesRecords() {
  OpenPanel(1, PartsOf(1));
  // The lineage view starts on the World selector; SwitchTitlesRecords picks another.
  PopulateTitlesRecordsPanel(World.Get());
  if (const PlayerController* player = Player()) {
    if (platform::UILabel* one = belt1.Get()) one->SetText(GetShortTitle(player->ChampOneType()));
    if (platform::UILabel* two = belt2.Get()) two->SetText(GetShortTitle(player->ChampTwoType()));
  }
}

void UIStats::OpenAwards() {
  OpenPanel(2, PartsOf(2));
  PopulateAwardsPanel(selectedYear);
}

void UIStats::SwitchAllShow() {
  // Cycles through the four show kinds, going from 3 back to 0.
  allWLType = (allWLType + 1) % 4;
  WriteFilterTexts();
  PopulateWLRecordsPanel(selectedYear);
  Store().SetInt(ALL_WL_TYPE, allWLType);
}

void UIStats::SwitchAllWL() {
  allWLState = (allWLState + 1) % 3;
  WriteFilterTexts();
  PopulateWLRecordsPanel(selectedYear);
  Store().SetInt(ALL_WL_STATE, allWLState);
}

void UIStats::SwitchCheckmark() {
  const bool combined = !Store().GetBool(COMBINED, false);
  // The store must be written before repopulating, because WrestlerCount reads this choice from
  // there and not from a member.
  Store().SetBool(COMBINED, combined);
  if (platform::UIImage* mark = checkmark.Get()) mark->GetGameObject()->SetActive(combined);
  PopulateWLRecordsPanel(selectedYear);
}

void UIStats::ChangeYearWL(bool add) {
  selectedYear = StepYear(selectedYear, add);
  PopulateRecordsPanel(selectedYear);
}

void UIStats::ChangeYearAward(bool add) {
  selectedYear = StepYear(selectedYear, add);
  PopulateAwardsPanel(selectedYear);
}

void UIStats::SwitchTitlesRecords(platform::GameObject* selector) { PopulateTitlesRecordsPanel(selector); }

// The order is set before the rows are rebuilt and, unlike the filters, is not written to the
// store here.
void UIStats::SortBy(StatOrder order) {
  statOrder = order;
  PopulateRecordsPanel(selectedYear);
}

}  // namespace tuvex
