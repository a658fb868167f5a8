// The player state's keys in the key-value store: Start, Init and its fixed load order, the
// loaders and savers, and the small operations on awards, stables and shows.
#include <algorithm>

#include "data/catalogue/DataLoader.h"
#include "data/seams/UIMerchTableSeam.h"
#include "data/util/Helper.h"
#include "platform/core/Log.h"
#include "platform/system/KeyValueStore.h"
#include "platform/system/Notifications.h"
#include "player/PlayerController.h"
#include "player/SavedCardList.h"
#include "player/ShowListText.h"
#include "player/StoredRecord.h"

namespace tuvex {

namespace {

// Moves the player's state between memory and the key-value store. Start reads the single values,
// which the collections loaded by Init rely on: a new calendar needs the start year, and the
// second brand needs the federation. Collections stored under BrandKey belong to the brand being
// played and are read again by LoadBrandCollections on a switch; the rest are shared by both
// brands. A loader that finds no record falls back to an empty or starting value, and some loaders
// also bring older layouts up to date and save them.
platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }

// A missing list and an unreadable one both come back as nullopt, but only the unreadable one is
// logged. The callers turn either into an empty list.
std::optional<ShowList> LoadShows(std::string_view key) {
  const std::string text = Store().GetString(key);
  if (text.empty()) return std::nullopt;
  auto shows = ShowListText::Decode(text);
  if (!shows) platform::Log("the saved show list {} is unreadable: an empty list is used", key);
  return shows;
}

// An enum read from a stored integer; a value outside the enum reads as the fallback, since later
// rules index tables and build key names by it.
template <class E>
E ReadEnumKey(std::string_view key, E fallback, int32_t last) {
  const int32_t value = Store().GetInt(key, static_cast<int32_t>(fallback));
  // Only the two ends are checked, so this suits an enum whose values fill the whole range from 0
  // to last.
  if (value < 0 || value > last) {
    platform::Log("the saved value {} is out of range: its default is used", key);
    return fallback;
  }
  return static_cast<E>(value);
}

// A slot identifier (TAG2 ...) is no belt: taken as one, its holder key would be another
// slot's ("CHAMPIONTAGTRIOS2"), so it reads as none like any value outside the enum.
Segment::TitleMatchType ReadOptionalBelt(std::string_view key) {
  constexpr auto none = Segment::TitleMatchType::NONE;
  const int32_t value = Store().GetInt(key, static_cast<int32_t>(none));
  if (PlayerController::IsOptionalBelt(value)) return static_cast<Segment::TitleMatchType>(value);
  platform::Log("the saved value {} is no belt: none is used", key);
  return none;
}

// The calendar holds the years from 1900 on; a start year outside 1900 to 2000 reads as the
// nearer bound.
int32_t ReadStartYear() {
  const int32_t stored = Store().GetInt("StartYear", 1980);
  const int32_t year = tuvex::Calendar::ClampStartYear(stored);
  if (year != stored) platform::Log("the saved value StartYear {} is outside the calendar: {} is used", stored, year);
  return year;
}

}  // namespace

// ---- start-up ----

void PlayerController::Start() {
  ReadSavedValues();
  platform::Notifications::RegisterChannel(ChannelId, "Default Game Channel", "Generic notifications");
  platform::Notifications::RegisterChannel(ReminderChannelId, "Reminder Channel", "Reminder notifications");
  platform::Notifications::Initialize();
}

void PlayerController::ReadSavedValues() {
  // Without a stored choice this is -1, which RivalFederation and RivalPosition reject as no valid
  // player federation.
  federation = Store().GetInt("Federation", -1);
  commissioner = Store().GetInt("Commissioner", -1);
  colorScheme = Store().GetInt("ColorScheme", -1);
  // PROGRAMM serves both as the default and as the highest value accepted.
  gameMode = ReadEnumKey("GameMode", tuvex::GameMode::PROGRAMM, static_cast<int32_t>(tuvex::GameMode::PROGRAMM));

  // Saves from before the cipher kept plain integers; they move to the enciphered keys once.
  const auto loadCurrency = [this](std::string& field, std::string_view cryptoKey, std::string_view legacyKey,
                                   void (PlayerController::*setter)(int64_t)) {
    // The enciphered text wins whenever it exists, and the old key is then not looked at.
    // Otherwise the setter gets the old integer: with CryptoCash empty and Cash at 500, SetCash
    // receives 500, and Cash is deleted only if crypto_cash is filled afterwards.
    field = Store().GetString(cryptoKey);
    if (!field.empty()) return;
    (this->*setter)(Store().GetInt(legacyKey, 0));
    // Without a usable cipher nothing was enciphered; the old amount stays for the next run.
    if (!field.empty()) Store().DeleteKey(legacyKey);
  };
  loadCurrency(crypto_cash, "CryptoCash", "Cash", &PlayerController::SetCash);
  loadCurrency(crypto_tokens, "CryptoTokens", "Tokens", &PlayerController::SetTokens);
  loadCurrency(crypto_gimmicks, "CryptoGimmicks", "Gimmicks", &PlayerController::SetGimmicks);
  // Must follow the currency loading above, since Cash() would otherwise be read before
  // crypto_cash has its stored value.
  visualCash = Cash();

  influence = Store().GetInt("Influence", 2);
  startYear = ReadStartYear();
  isNewDraft = Store().GetBool("IsNewDraft", false);
  year = Store().GetInt("Year", 0);
  month = Store().GetInt("Month", 0);
  champOneType = ReadOptionalBelt("ChampOneType");
  champTwoType = ReadOptionalBelt("ChampTwoType");

  myOwnedCards.clear();
  debutBonus = StoredRecord::Load<IntSetRecord>("DebutBonus").value_or(IntSetRecord{}).value;
}

// The order carries dependencies. LoadMyAutofill may build its list from myShows, so the shows
// come first. LoadSecondFed moves a rival's draft and saves all rosters and drafts, so running it
// before LoadFedsCards would overwrite the stored ones with whatever is in memory.
void PlayerController::Init() {
  LoadMyCalendar();
  LoadMyFavoriteCards();
  LoadMyCards();
  LoadFedsCards();
  LoadMyShows();
  LoadMyAutofill();
  LoadMyAwards();
  LoadMyStables();
  LoadMyAchievements();
  CheckShopCards();
  CheckMerchUnlocks();
  LoadMySkins();
  LoadMyHardcore();
  LoadMyFinishers();
  LoadSecondFed();
  ShuffleVenues();
  CreateBaseNotifications();
}

// The collections that differ between the brands; LoadMyShows brings the house shows along. The
// champions are also held per brand, but SwitchFed loads them separately.
void PlayerController::LoadBrandCollections() {
  LoadMyCalendar();
  LoadMyShows();
  LoadMyAwards();
}

// ---- loaders ----

void PlayerController::LoadMyCalendar() {
  if (auto stored = StoredRecord::Load<tuvex::Calendar>(BrandKey("MyVantorCalendar"))) {
    calendar = std::move(*stored);
    return;
  }
  calendar = tuvex::Calendar(startYear);
}

void PlayerController::LoadMyShows() {
  // Places count from 0, so the shows at 3, 7, 11 and so on get the flag. The loop only sets it; a
  // flag already on another show is left alone.
  myShows = LoadShows(BrandKey("MyVantorShows")).value_or(ShowList{});
  // The pay-per-view flag follows the show's place in the month, whatever the text says.
  for (std::size_t i = 0; i < myShows.size(); ++i)
    if (myShows[i] && i % 4 == 3) myShows[i]->isP4V = true;

  houseShows = LoadShows(BrandKey("HouseShows")).value_or(ShowList{});
  if (!isSecondFed) return;
  // House shows finished beyond the last weekly show were left over from a brand switch.
  const int32_t n = static_cast<int32_t>(myShows.size());
  // Gives the house show id that the weekly shows have reached, one for every four shows. With 53
  // shows, 5 / 4 is 1 and one full year adds 12, which makes 13: a finished house show 13 stays
  // and 14 goes.
  const int32_t following = (n % 48) / 4 + (n / 48) * 12;
  const auto stale = [following](const std::shared_ptr<Show>& show) {
    return show && show->showFinished && show->id > following;
  };
  // Empty entries and unfinished house shows are kept whatever their id. The list is written back
  // only when something was removed.
  const auto removed = std::erase_if(houseShows, stale);
  if (removed > 0) SaveHouseShows();
}

void PlayerController::LoadMyAwards() {
  awards = StoredRecord::Load<AwardsRecord>(BrandKey("MyAwards")).value_or(AwardsRecord{}).value;
}

void PlayerController::LoadMyFavoriteCards() {
  favoriteCards = StoredRecord::Load<IntSetRecord>("FavoriteCards").value_or(IntSetRecord{}).value;
  favorite2Cards = StoredRecord::Load<IntSetRecord>("Favorite2Cards").value_or(IntSetRecord{}).value;
  // Resets the sort option once, for a player without favourites. The flag set below is stored on
  // the first load whether or not the reset happened, so later loads leave the player's choice
  // alone.
  if (favoriteCards.empty() && favorite2Cards.empty() && !Store().GetBool("FavoriteSortOptionAdjust", false))
    Store().SetInt("FavoriteSortOption", 0);
  Store().SetBool("FavoriteSortOptionAdjust", true);
}

void PlayerController::ReadStoredCards() {
  auto stored = StoredRecord::Load<SavedCardList>("MyVantorCards");
  myCards = stored ? std::move(stored->cards) : std::vector<std::shared_ptr<BaseCard>>{};
}

// Reads the list and then lets UpdateMyCards work on it. InitMyCards is the lighter way: it skips
// that step and refills the ownership set by itself.
void PlayerController::LoadMyCards() {
  ReadStoredCards();
  UpdateMyCards();
}

void PlayerController::InitMyCards() {
  ReadStoredCards();
  // The ownership set follows the list even without the catalogue rebuild.
  myOwnedCards.clear();
  for (const auto& card : myCards)
    if (card) myOwnedCards.insert(card->id);
}

void PlayerController::LoadMyAutofill() {
  // A stored list is used as it is. Without one, the list is built from the loaded shows, one
  // entry per show: 1 where the show has autofill set, 0 where it has not or the entry is empty.
  if (auto stored = StoredRecord::Load<IntListRecord>("MyAutofill")) {
    myAutofill = std::move(stored->value);
    return;
  }
  myAutofill.clear();
  myAutofill.reserve(myShows.size());
  for (const auto& show : myShows) myAutofill.push_back(show && show->autofill ? 1 : 0);
}

void PlayerController::LoadMyStables() {
  auto stored = StoredRecord::Load<StablesRecord>("MyTeams");
  if (!stored) {
    // A new player gets the full number of stables, with the first two unlocked.
    stables.assign(STABLE_COUNT, Stable{});
    stables[0].unlocked = true;
    stables[1].unlocked = true;
    return;
  }
  stables = std::move(stored->value);
  // Older saves had fewer stables; the newest slots go in before the last stored one.
  if (stables.size() == 4) {
    // The steps run on from each other, 4 to 5 to 6 to 9, so a save of any of these sizes reaches
    // nine in one load. Their order must stay, because each step tests for the size the one before
    // it leaves.
    stables.push_back(Stable{});
    SaveMyStables();
  }
  if (stables.size() == 5) {
    stables.insert(stables.begin() + 4, Stable{});
    SaveMyStables();
  }
  if (stables.size() == 6) {
    // Three stables go in at indexes 5, 6 and 7, which moves the last one from index 5 to 8.
    // Stables A B C D E thus end as A B C D, four new ones, then E.
    for (int i = 5; i <= 7; ++i) stables.insert(stables.begin() + i, Stable{});
    SaveMyStables();
  }
}

void PlayerController::LoadMySkins() {
  mySkins = StoredRecord::Load<IntSetRecord>("MySkins").value_or(IntSetRecord{}).value;
}

void PlayerController::LoadMyHardcore() {
  hardcoreSwitch = StoredRecord::Load<IntSetRecord>("MyHardcore").value_or(IntSetRecord{}).value;
}

void PlayerController::LoadMyFinishers() {
  myFinishers = StoredRecord::Load<FinishersRecord>("MyFinishers").value_or(FinishersRecord{}).value;
  // New catalogue wrestlers, and finishers that follow a chosen gimmick, start at 0.
  for (const auto& [id, wrestler] : DataLoader::Instance().wrestlers) {
    if (!wrestler) continue;
    const std::string number = std::to_string(wrestler->characterNumber);
    // The key is the finisher's name followed by the character number, such as Slam12, so two
    // wrestlers with the same finisher progress separately. try_emplace leaves an existing entry
    // alone, so saved progress survives, and it does nothing the second time when both names are
    // equal.
    myFinishers.try_emplace(wrestler->characterFinisher + number);
    myFinishers.try_emplace(wrestler->WrestlerFinisher() + number);
  }
}

// ---- savers ----

void PlayerController::SaveMyCalendar() { StoredRecord::Save(BrandKey("MyVantorCalendar"), calendar); }

void PlayerController::SaveMyFinishers() { StoredRecord::Save("MyFinishers", FinishersRecord{myFinishers}); }

void PlayerController::SaveMyFavoriteCards() {
  StoredRecord::Save("FavoriteCards", IntSetRecord{favoriteCards});
  StoredRecord::Save("Favorite2Cards", IntSetRecord{favorite2Cards});
}

void PlayerController::SaveMyCards() {
  StoredRecord::Save("MyVantorCards", SavedCardList{myCards});
  // The count is stored beside the list and has to be written with it, or the two disagree. It is
  // the length of myCards, empty entries included.
  Store().SetInt("MyCardsCount", static_cast<int32_t>(myCards.size()));
}

void PlayerController::SaveHouseShows() { Store().SetString(BrandKey("HouseShows"), ShowListText::Encode(houseShows)); }

// The list in memory and the brand key must belong to the same brand. Saving between a change of
// brand and the reload would write one brand's shows over the other's.
void PlayerController::SaveMyShows() { Store().SetString(BrandKey("MyVantorShows"), ShowListText::Encode(myShows)); }

void PlayerController::SaveMyAutofill() { StoredRecord::Save("MyAutofill", IntListRecord{myAutofill}); }

void PlayerController::SaveMyAwards() { StoredRecord::Save(BrandKey("MyAwards"), AwardsRecord{awards}); }

void PlayerController::SaveMyStables() { StoredRecord::Save("MyTeams", StablesRecord{stables}); }

void PlayerController::SaveDebutBonus() { StoredRecord::Save("DebutBonus", IntSetRecord{debutBonus}); }

void PlayerController::SaveMyHardcore() { StoredRecord::Save("MyHardcore", IntSetRecord{hardcoreSwitch}); }

void PlayerController::SaveMySkins() { StoredRecord::Save("MySkins", IntSetRecord{mySkins}); }

// ---- awards, stables, shows ----

void PlayerController::SetAwards(const std::vector<int32_t>& winners) {
  // Awards are kept by game year, so a second call in the same year replaces the earlier winners.
  // AwardExists asks for the same year.
  awards[year] = winners;
  SaveMyAwards();
}

bool PlayerController::AwardExists() const { return awards.count(year) != 0; }

// Clears the name, colours, background, members and their show counts of each stable. What the
// player has unlocked, both the stable and its extra places, is kept, and so is the number of
// stables.
void PlayerController::ResetMyStables() {
  for (Stable& stable : stables) {
    stable.name.clear();
    stable.SetNColor({1, 1, 1});
    stable.SetBColor({80.0f / 255.0f, 173.0f / 255.0f, 234.0f / 255.0f});
    stable.background = -1;
    stable.members.fill(0);
    stable.msShows.fill(0);
  }
  SaveMyStables();
}

// Returns a position in myShows, not a show's id: the last finished show, or the one before it
// when that show is in week 3. With nine shows, the last unfinished and the one at 7 in week 3,
// the result is 6. A single unfinished show gives -1, like an empty list.
int32_t PlayerController::GetLatestShowID() const {
  if (myShows.empty()) return -1;
  const int32_t last = static_cast<int32_t>(myShows.size()) - 1;
  const bool lastFinished = myShows.back() && myShows.back()->showFinished;
  const int32_t i = lastFinished ? last : last - 1;
  // The test for i >= 0 has to come first, since i is -1 when the only show is unfinished.
  if (i >= 0 && myShows[static_cast<std::size_t>(i)] && myShows[static_cast<std::size_t>(i)]->currentWeek == 3)
    return i - 1;
  return i;
}

// Takes a wrestler out of the show being booked, which is the last one as long as it is
// unfinished. Finished shows are left as they were, so the history stays intact.
void PlayerController::ClearShow(int32_t characterNumber) {
  if (myShows.empty()) return;
  const std::shared_ptr<Show>& show = myShows.back();
  if (!show || show->showFinished || show->segments.empty()) return;
  const auto& catalogue = DataLoader::Instance().wrestlers;
  for (Segment& segment : show->segments) {
    for (auto& card : segment.cards) {
      if (!card || card->cardType != CardType::WRESTLER) continue;
      // The card's id is turned into a character number through the catalogue, so each card
      // version of the wrestler is found. A card the catalogue doesn't know stays in place.
      const auto* known = catalogue.Find(card->id);
      if (!known || !*known || (*known)->characterNumber != characterNumber) continue;
      UIMerchTableSeam::clearID.Call(characterNumber);
      // The place is emptied, not erased, so the other cards of the segment keep their positions.
      // The segment is then marked as pending because it lacks a participant.
      card = nullptr;
      segment.isPendingSetup = true;
    }
  }
}

}  // namespace tuvex
