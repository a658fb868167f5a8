// The cloud restore's record readers (online/StartupSteps): each decodes and
// checks its record's fields into a staged copy of the store and a player state of its own, and
// only a record that decoded whole is written, in one transaction (online/CloudRestore).
#include <array>
#include <string>
#include <string_view>

#include "data/catalogue/DataLoader.h"
#include "data/session/TutorialState.h"
#include "online/CloudRecord.h"
#include "online/CloudRestore.h"
#include "online/CloudSaveTable.h"
#include "online/GameController.h"
#include "online/ServerForm.h"
#include "online/ServerRequest.h"
#include "online/StartupSteps.h"
#include "platform/core/AsciiText.h"
#include "platform/core/Log.h"
#include "platform/system/KeyValueStore.h"
#include "player/CloudSaveTexts.h"
#include "player/CloudShowList.h"
#include "player/PlayerController.h"
#include "player/ShowListText.h"
#include "player/StoredRecord.h"

namespace tuvex {

using Player = PlayerController;

namespace {

constexpr int32_t RESTORED_START_YEAR = 1980;

platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }

bool IsNothing(std::string_view text) { return text.empty() || text == "null"; }

using Reader = bool (*)(CloudRestore&, const CloudRecord&);

// The step that parses an answer into a record and runs its reader; an answer that holds
// nothing (as `nothing` judges it) runs `empty` instead, or changes nothing.
CloudRestore::Step RecordStep(std::string_view page, std::string text, bool (*nothing)(std::string_view), Reader reader,
                              Reader empty = nullptr) {
  return [page, text = std::move(text), nothing, reader, empty](CloudRestore& restore) {
    if (nothing(text)) return empty == nullptr || empty(restore, *CloudRecord::Parse(page, "[{}]"));
    const auto record = CloudRecord::Parse(page, text);
    return record && reader(restore, *record);
  };
}

bool RestoreRecord(std::string_view page, std::string_view text, bool (*nothing)(std::string_view), Reader reader,
                   Reader empty = nullptr) {
  if (nothing(text) && empty == nullptr) return true;
  return CloudRestore::Run(page, {RecordStep(page, std::string(text), nothing, reader, empty)});
}

bool IsNull(std::string_view text) { return text == "null"; }

// A field of the shared table, restored by its own reader.
bool RestoreField(const CloudRecord& r, std::string_view field, Player& player) {
  const CloudSaveTable::Field* entry = CloudSaveTable::Find(field);
  return entry && CloudSaveTable::Restore(r, *entry, player);
}

// A show list field in its cloud form, stored under key in the local form.
bool StoreShows(const CloudRecord& r, std::string_view field, std::string_view key, CloudShowList::Kind kind) {
  const auto shows = CloudShowList::Read(r.Text(field), kind);
  if (!shows) return r.Fail(field, "is not a show list");
  Store().SetString(key, ShowListText::Encode(*shows));
  return true;
}

// The second brand's awards, under its own key.
bool StoreSecondAwards(const CloudRecord& r, const std::string& key) {
  const auto text = r.DecipheredRecord<Player::AwardsRecord>("Awards");
  if (!text) return false;
  Store().SetString(key, *text);
  return true;
}

bool StoreCalendar(const CloudRecord& r, std::string_view key) {
  const auto years = CloudSaveTexts::ReadCalendar(r.Text("Calendar"));
  if (!years) return r.Fail("Calendar", "is not a calendar");
  Calendar calendar(RESTORED_START_YEAR);
  calendar.years = *years;
  StoredRecord::Save(key, calendar);
  return true;
}

bool ReadTitleType(const CloudRecord& r, std::string_view field, Segment::TitleMatchType& type) {
  const auto number = r.Number(field);
  if (!number) return false;
  if (!Player::IsOptionalBelt(*number)) return r.Fail(field, "is no belt");
  type = static_cast<Segment::TitleMatchType>(*number);
  return true;
}

bool ReadMainSave(CloudRestore& restore, const CloudRecord& r) {
  Player& player = restore.Player();
  // 1-2: the promotion's game mode and its house (its other choices are in the table, 7).
  if (!Store().HasKey("ColorScheme")) player.SetColorScheme(0);
  const auto mode = r.Number("Mode");
  if (!mode) return false;
  if (*mode != static_cast<int32_t>(GameMode::CLASSIC) && *mode != static_cast<int32_t>(GameMode::PROGRAMM)) {
    return r.Fail("Mode", "is no game mode");
  }
  player.SetGameMode(static_cast<GameMode>(*mode));
  Store().SetBool("HousePurchased", r.Text("House") == "1");

  // 3-4: the collection, then the progress of its wrestlers and venues.
  if (!CloudRestore::RestoreCards(player, r)) return false;
  const auto stats = r.Decipher("Stats");
  if (!stats) return false;
  if (!player.SetStatsString(*stats)) return r.Fail("Stats", "is not a progress list");
  player.SaveMyCards();

  // 5-6: shows and calendar.
  if (!StoreShows(r, "Shows", "MyVantorShows", CloudShowList::Kind::MAIN)) return false;
  if (!IsNothing(r.Text("HouseShow")) && !StoreShows(r, "HouseShow", "HouseShows", CloudShowList::Kind::HOUSE)) {
    return false;
  }
  if (!StoreCalendar(r, "MyVantorCalendar")) return false;

  // 7: every field that is one stored key's value, one list of stored flags or one number of the
  // player state (the power, federation and commissioner, the draft flag, the date, the
  // currencies; the stored texts, each checked as the record its key holds; the streak; the
  // bought extras; the shop's timer).
  if (!CloudSaveTable::RestoreAll(r, CloudSaveTable::Record::MAIN, player)) return false;
  if (!CloudRestore::StoreAchievements(r)) return false;

  // 8: the calendar's first year.
  player.SetStartYear(RESTORED_START_YEAR);

  // 9: the optional belts, then the champions under them.
  auto one = Segment::TitleMatchType::NONE;
  auto two = Segment::TitleMatchType::NONE;
  if (!ReadTitleType(r, "ChampOne", one) || !ReadTitleType(r, "ChampTwo", two)) return false;
  player.SetChampOneType(one);
  player.SetChampTwoType(two);
  const auto champions = r.Decipher("Champions");
  if (!champions || !CloudSaveTexts::ReadChampions(*champions, "", one, two)) return false;

  // 10: the shops.
  const auto storeIds = r.Decipher("StoreIDs");
  const auto storePurchases = r.Decipher("StorePurchases");
  if (!storeIds || !storePurchases ||
      !CloudSaveTexts::ReadSlots(CloudSaveTexts::CARD_SHOP, *storeIds, *storePurchases)) {
    return false;
  }
  if (!r.Text("XFactorTimer").empty()) {
    const auto ids = r.Decipher("XFactorIDs");
    const auto purchases = r.Decipher("XFactorPurchases");
    if (!ids || !purchases || !CloudSaveTexts::ReadSlots(CloudSaveTexts::XFACTOR_SHOP, *ids, *purchases) ||
        !RestoreField(r, "XFactorTimer", player)) {
      return false;
    }
  }

  // 11: the inbox's read flags.
  const auto inboxes = r.Decipher("Inboxes");
  const auto inboxIds = r.Decipher("InboxesID");
  if (!inboxes || !inboxIds || !CloudSaveTexts::ReadInboxes(*inboxes, *inboxIds)) return false;

  // 12: a saved game of this account, past the tutorial.
  Store().SetBool("AccountManagment", true);
  Store().SetBool("IsGameStarted", true);
  Store().SetBool("IsTutorialComplete", true);
  Store().SetString("LastAccount", GameController::AccountName());
  // The copy the account held is this device's now: its uploads may go again.
  Store().DeleteKey(GameController::RESTORE_PENDING);
  restore.AfterCommit(&TutorialState::SwitchOff);
  return true;
}

bool NoSecondPurchase(CloudRestore&, const CloudRecord&) {
  Store().SetBool("SecondFedPurchased", false);
  return true;
}

bool ReadSecondPurchase(CloudRestore&, const CloudRecord& r) {
  const auto purchase = r.DecipheredNumber("Purchase");
  if (!purchase) return false;
  Store().SetBool("SecondFedPurchased", *purchase == 1);
  return true;
}

bool ReadSecondSave(CloudRestore&, const CloudRecord& r) {
  const auto fed = r.DecipheredRecord<Player::SecondFed>("Fed");
  if (!fed) return false;
  Store().SetString("SFed", *fed);
  Store().SetBool("IsWaitOne", r.Text("Wait") == "1");
  if (fed->empty()) return true;
  const std::string prefix(Player::SECOND);
  if (!StoreShows(r, "Shows", prefix + "MyVantorShows", CloudShowList::Kind::SECOND) ||
      !StoreSecondAwards(r, prefix + "MyAwards") || !StoreCalendar(r, prefix + "MyVantorCalendar")) {
    return false;
  }
  const auto record = StoredRecord::Load<Player::SecondFed>("SFed");
  const auto champions = r.Decipher("Champions");
  return record && champions && CloudSaveTexts::ReadChampions(*champions, prefix, record->champOne, record->champTwo);
}

bool ReadSevenSave(CloudRestore& restore, const CloudRecord& r) {
  const auto ads = r.Decipher("AdsIDs");
  return ads && CloudSaveTexts::ReadAdsIDs(*ads) &&
         CloudSaveTable::RestoreAll(r, CloudSaveTable::Record::SEVEN, restore.Player());
}

bool ReadFinisherSave(CloudRestore&, const CloudRecord& r) {
  const auto text = r.Decipher("Finishers");
  if (!text) return false;
  if (!CloudSaveTexts::StoreFinishers(*text)) return r.Fail("Finishers", "is not a finisher list");
  return true;
}

bool ReadPromoFlags(CloudRestore&, const CloudRecord& r) {
  if (r.Text("CData").empty()) return true;
  const auto text = r.Decipher("CData");
  if (!text) return false;
  // The list reaches as far as it goes, at most the five slots; entries past them are not read.
  const auto& keys = CloudSaveTexts::PromoFlagKeys();
  const auto entries = platform::AsciiText::Split(*text, ',');
  for (std::size_t i = 0; i < entries.size() && i < keys.size(); ++i) Store().SetBool(keys[i], entries[i] == "1");
  return true;
}

// The six records of a restore, in their order, and what each accepts as an answer.
struct RestorePage {
  std::string_view page;
  // The first must be usable; the others only have to have succeeded.
  bool usable;
  bool (*nothing)(std::string_view);
  Reader reader;
  Reader empty;
};

constexpr std::array<RestorePage, 6> RESTORE_PAGES{{
    {"player_get.php", true, &IsNull, &ReadMainSave, nullptr},
    {"player_secondpurchase_get.php", false, &IsNothing, &ReadSecondPurchase, &NoSecondPurchase},
    {"player_second_get.php", false, &IsNothing, &ReadSecondSave, nullptr},
    {"player_seven_get.php", false, &IsNothing, &ReadSevenSave, nullptr},
    {"player_finisher_get.php", false, &IsNothing, &ReadFinisherSave, nullptr},
    {"player_nooboffer_get.php", false, &IsNothing, &ReadPromoFlags, nullptr},
}};

}  // namespace

platform::Routine StartupSteps::GetLoad() {
  bool first = true;
  for (const RestorePage& page : RESTORE_PAGES) {
    ServerForm form;
    form.PlayerID();
    if (first) form.LastDevice();
    const bool usable = page.usable;
    std::string answer;
    co_await ServerRequest::PostUntilAccepted(
        ServerSite::TUVEX, std::string(page.page), form.GetFields(),
        [usable](const ServerRequest& request) { return usable ? request.IsUsable() : request.Succeeded(); }, &answer,
        RESTORE_ANSWER_CAP);
    // Each record is its own all-or-nothing write: a broken one keeps only its own keys as they
    // were, and the records after it still come back.
    const bool restored = RestoreRecord(page.page, answer, page.nothing, page.reader, page.empty);
    if (first && !restored) {
      // The first request gave the account to this device: an upload now would put the stale
      // local save over the server's newer copy.
      Store().SetBool(GameController::RESTORE_PENDING, true);
      platform::LogWarning("the server's copy was not restored: this device uploads nothing until it is");
    }
    first = false;
  }
}

bool StartupSteps::ParseSave(std::string_view text) {
  return RestoreRecord("player_get.php", text, &IsNull, &ReadMainSave);
}

bool StartupSteps::ParseSecondPurchaseSave(std::string_view text) {
  return RestoreRecord("player_secondpurchase_get.php", text, &IsNothing, &ReadSecondPurchase, &NoSecondPurchase);
}

bool StartupSteps::ParseSecondSave(std::string_view text) {
  return RestoreRecord("player_second_get.php", text, &IsNothing, &ReadSecondSave);
}

bool StartupSteps::ParseSevenSave(std::string_view text) {
  return RestoreRecord("player_seven_get.php", text, &IsNothing, &ReadSevenSave);
}

bool StartupSteps::ParseFinisherSave(std::string_view text) {
  return RestoreRecord("player_finisher_get.php", text, &IsNothing, &ReadFinisherSave);
}

bool StartupSteps::ParsePromoFlags(std::string_view text) {
  return RestoreRecord("player_nooboffer_get.php", text, &IsNothing, &ReadPromoFlags);
}

}  // namespace tuvex
