// The cloud restore's record readers: a save uploaded by one player state comes back into an
// empty store as that save; a record whose field breaks its form (in any position) changes
// nothing at all; the smaller records, the promo-code flags, the second brand and the download
// of all six records with its retry.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/catalogue/DataLoader.h"
#include "data/util/Helper.h"
#include "data/util/StringZipExtensions.h"
#include "online/CloudSaveForm.h"
#include "online/GameController.h"
#include "online/StartupSteps.h"
#include "online/online_support.h"
#include "platform/codecs/Json.h"
#include "player/CloudSaveTexts.h"
#include "player/PlayerController.h"
#include "player/StoredRecord.h"

namespace tuvex::test {
namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// A record answer: a JSON array whose first element holds the fields.
std::string Record(const Fields& fields) {
  // Each value is written as a JSON string, numbers included. A name given twice keeps its last
  // value.
  platform::Json::Value object = platform::Json::Value::object();
  for (const auto& [name, value] : fields) object[name] = value;
  platform::Json::Value array = platform::Json::Value::array();
  array.push_back(object);
  return platform::Json::Write(array);
}

// Returns the first match. A missing field and an empty one both give an empty string.
std::string FieldOf(const Fields& fields, const std::string& name) {
  for (const auto& field : fields)
    if (field.first == name) return field.second;
  return {};
}

class Host : public platform::Component {};

// Works on its own copy, so the caller's fields stay whole. The value is replaced in place,
// keeping the order, and an unknown name changes nothing.
Fields With(Fields fields, const std::string& name, const std::string& value) {
  for (auto& field : fields)
    if (field.first == name) field.second = value;
  return fields;
}

// PlayedSave and LocalSave write to the same store. A test calls PlayedSave first, keeps the
// returned fields, then calls LocalSave to clear the store, so whatever is found after a restore
// came from the record or from LocalSave.
class CloudRestoreTest : public OnlineTest {
 protected:
  // A short game in a player state of its own, saved to the store, and its full upload's form.
  Fields PlayedSave() {
    PlayerController p;
    for (int32_t id : {1, 2, 3, 276}) p.AddCard(DataLoader::Instance().GetCard(id));
    auto* braek = dynamic_cast<WrestlerBaseCard*>(p.GetCard(2).get());
    // The cast must succeed, so card 2 has to be a wrestler in the catalogue. The two changes made
    // here are looked for again after the restore.
    braek->currentStats.SkillBase = 31;
    braek->currentCharacterAllignment = WrestlerBaseCard::Align::Bad;
    p.SetCash(41250);
    p.SetTokens(17);
    p.SetGimmicks(4);
    p.SetPower(6);
    p.SetFederation(2);
    p.SetYear(3);
    p.SetMonth(7);
    p.SetChampOneType(Segment::TitleMatchType::TAGTRIOS);
    p.SaveMyCards();
    p.MyFinishers()["Lantern Dive2"] = {40, 2};
    // Build is handed only the player and a field set, so these values reach the upload by way of
    // the store.
    Store().SetBool("AddSegment11", true);
    Store().SetBool("AddMerchTable2", true);
    Store().SetInt("Streak", 200);
    Store().SetInt("StreakDays", 12);
    Store().SetBool("Claimed5", true);
    // Keys StoreIDs0 to StoreIDs8 hold 100 to 108. Only the first and last purchase bytes are set,
    // so a shifted or shortened list would show.
    for (int i = 0; i < 9; ++i) Store().SetInt("StoreIDs" + std::to_string(i), 100 + i);
    Store().SetBytes("StorePurchases", {1, 0, 0, 0, 0, 0, 0, 0, 1});
    Store().SetInt("ShopTimer", 1700000100);
    // Two messages are known but only 12 is marked, so the restore has to tell them apart.
    DataLoader::Instance().inbox = {Inbox{.id = 11}, Inbox{.id = 12}};
    Store().SetBool("Inbox12", true);
    Fields fields;
    // value() throws when no form could be built, which fails the test here and not later on
    // missing fields.
    const ServerForm form = CloudSaveForm::Build(p, CloudSaveForm::FULL_FIELDS).value();
    for (const auto& [name, value] : form.GetFields()) fields.emplace_back(name, value);
    return fields;
  }

  // The keys of a local save that a restore must replace or keep.
  void LocalSave() {
    // Removes everything PlayedSave left behind. Without this a check could find the played values
    // in the store although the reader had restored none of them.
    Store().DeleteAll();
    Store().SetString("LastAccount", "someone-else");
    Store().SetBool("AccountManagment", true);
    Store().SetInt("MyCardsCount", 1);
    Store().SetString("CryptoCash", Helper::Encrypt(999));
    Store().SetBool("Inbox12", false);
    // Differs from the uploaded year 3, so reading the year shows which of the two saves is in the
    // store.
    Store().SetInt("Year", 9);
    Store().Save();
  }
};

TEST_F(CloudRestoreTest, AnUploadedSaveComesBackAsTheSave) {
  const Fields save = PlayedSave();
  // Taken from the upload itself, to be compared with the card text of the restored player below.
  const std::string cards = Helper::Decrypt(FieldOf(save, "Cards"));
  LocalSave();
  ASSERT_TRUE(StartupSteps::Instance().ParseSave(Record(save)));

  // Read back as the ordinary load reads it.
  PlayerController back;
  back.Start();
  back.LoadMyCards();
  EXPECT_EQ(back.Cash(), 41250);
  EXPECT_EQ(back.Tokens(), 17);
  EXPECT_EQ(back.Gimmicks(), 4);
  EXPECT_EQ(back.Power(), 6);
  EXPECT_EQ(back.Federation(), 2);
  EXPECT_EQ(back.Year(), 3);
  EXPECT_EQ(back.Month(), 7);
  EXPECT_EQ(back.StartYear(), 1980);
  EXPECT_EQ(back.GetFirstChampOne(), Segment::TitleMatchType::TAGTRIOS);
  // Only the beginning is compared, because the ordinary load adds starter cards behind the
  // restored ones.
  EXPECT_EQ(back.GetCardsString().substr(0, cards.size()), cards);
  const auto* braek = dynamic_cast<const WrestlerBaseCard*>(back.GetCard(2).get());
  ASSERT_NE(braek, nullptr);
  EXPECT_EQ(braek->currentStats.SkillBase, 31);
  EXPECT_EQ(braek->currentCharacterAllignment, WrestlerBaseCard::Align::Bad);
  // The four uploaded cards are the least there can be; the starter cards come on top.
  EXPECT_GE(Store().GetInt("MyCardsCount"), 4);
  EXPECT_TRUE(Store().GetBool("AddSegment11"));
  EXPECT_TRUE(Store().GetBool("AddMerchTable2"));
  // PlayedSave did not set this one, so a reader that switched on the whole group of flags would
  // fail here.
  EXPECT_FALSE(Store().GetBool("AddMerchTable1"));
  EXPECT_EQ(Store().GetInt("Streak"), 200);
  EXPECT_EQ(Store().GetInt("StreakDays"), 12);
  EXPECT_TRUE(Store().GetBool("Claimed5"));
  EXPECT_EQ(Store().GetInt("StoreIDs8"), 108);
  EXPECT_EQ(Store().GetBytes("StorePurchases"), (std::vector<uint8_t>{1, 0, 0, 0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(Store().GetInt("ShopTimer"), 1700000100);
  // The local save had this as false, so true can only have come from the record.
  EXPECT_TRUE(Store().GetBool("Inbox12"));
  EXPECT_FALSE(Store().GetBool("Inbox11"));
  // A saved game of this account, past the tutorial.
  EXPECT_EQ(Store().GetString("LastAccount"), std::string(ACCOUNT));
  EXPECT_TRUE(Store().GetBool("AccountManagment"));
  EXPECT_TRUE(Store().GetBool("IsGameStarted"));
  EXPECT_TRUE(Store().GetBool("IsTutorialComplete"));
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(Store().GetInt("ColorScheme", -1), 0);
  // Uploading the restored save sends what was uploaded (the identity fields aside).
  const ServerForm form = CloudSaveForm::Build(back, CloudSaveForm::FULL_FIELDS).value();
  const auto& again = form.GetFields();
  ASSERT_EQ(again.size(), save.size());
  // The two forms are compared by position, so both must list their fields in the same order. Any
  // name containing "ID" or "Device" is passed over, and a new field named that way would not be
  // compared.
  for (std::size_t i = 0; i < save.size(); ++i) {
    if (save[i].first == "Cards" || save[i].first == "Stats" || save[i].first == "CardsCount") {
      continue;  // the ordinary load adds the starter cards
    } else if (save[i].first.find("ID") == std::string::npos && save[i].first.find("Device") == std::string::npos &&
               save[i].first != "Inboxes") {
      // Enciphered fields are compared by their deciphered text. A field that does not decipher is
      // compared as it stands.
      EXPECT_EQ(Helper::TryDecrypt(again[i].second).value_or(again[i].second),
                Helper::TryDecrypt(save[i].second).value_or(save[i].second))
          << save[i].first;
    }
  }
}

// Every field the reader reads, broken in turn: the local save stays byte for byte as it was,
// and the log names the field.
TEST_F(CloudRestoreTest, ABrokenFieldInAnyPositionLeavesTheLocalSaveAsItWas) {
  const Fields save = PlayedSave();
  // The reader ignores these fields, so breaking them would not make it refuse the record.
  const std::vector<std::string> unread = {"PlayerID",   "SupportID",  "DeviceName", "DeviceOS",
                                           "CardsCount", "LastDevice", "House"};
  int broken = 0;
  for (const auto& [name, value] : save) {
    if (std::find(unread.begin(), unread.end(), name) != unread.end()) continue;
    // Three kinds of damage: text that is no ciphertext, a sound ciphertext of a list with a
    // letter in it, and the real value cut in half.
    for (const std::string& bad :
         {std::string("#corrupt#"), Helper::Encrypt("1,x,3"), value.substr(0, value.size() / 2)}) {
      // Half of an empty value is the same empty value, so there is nothing broken to try.
      if (bad == value) continue;
      // The local save and the log are set up anew for each attempt, so one accepted earlier
      // cannot affect this comparison or supply the field's name.
      LocalSave();
      const auto before = Store().Dump();
      platform::ClearLogRing();
      const bool restored = StartupSteps::Instance().ParseSave(Record(With(save, name, bad)));
      // A cut enciphered value can still be a whole ciphertext of something the field accepts.
      if (restored) {
        EXPECT_NE(bad, "#corrupt#") << name << " accepted garbage";
        continue;
      }
      ++broken;
      // The whole store is compared, so fields read before the broken one must not have been
      // written either. The reader has to check everything before its first write.
      EXPECT_EQ(Store().Dump(), before) << name << " broken as " << bad.substr(0, 12) << " changed the local save";
      EXPECT_TRUE(LogContains("field " + name) || LogContains(name)) << name << " is not named in the log";
    }
  }
  // At least 80 refusals are required. Without this floor the loop would also pass if nearly every
  // damaged value were accepted.
  EXPECT_GE(broken, 2 * 40) << "most broken fields are refused";

  // The answer cut short anywhere is no record at all.
  const std::string whole = Record(save);
  // Spreads the cuts over the whole text: 2300 characters give steps of 100 and cuts at 1, 101, up
  // to 2201. The record needs at least 23 characters for the step to be above zero.
  for (std::size_t cut = 1; cut < whole.size(); cut += whole.size() / 23) {
    LocalSave();
    const auto before = Store().Dump();
    EXPECT_FALSE(StartupSteps::Instance().ParseSave(whole.substr(0, cut))) << cut;
    EXPECT_EQ(Store().Dump(), before) << cut;
  }
}

TEST_F(CloudRestoreTest, AnAnswerWithNothingChangesNothing) {
  LocalSave();
  const auto before = Store().Dump();
  // Returns true because there is nothing to restore, which is not the same as a broken record.
  EXPECT_TRUE(StartupSteps::Instance().ParseSave("null"));
  EXPECT_EQ(Store().Dump(), before);
  // The reader of the second brand's purchase is not in this list, because for it "null" does
  // write: it stores the purchase as false.
  for (const auto parse : {&StartupSteps::ParseSecondSave, &StartupSteps::ParseSevenSave,
                           &StartupSteps::ParseFinisherSave, &StartupSteps::ParsePromoFlags}) {
    for (const char* nothing : {"", "null"}) {
      EXPECT_TRUE((StartupSteps::Instance().*parse)(nothing));
      EXPECT_EQ(Store().Dump(), before);
    }
  }
}

TEST_F(CloudRestoreTest, PromoFlagsSetAndClearAsFarAsTheListReaches) {
  const auto& keys = CloudSaveTexts::PromoFlagKeys();
  // All flags start as set, so a cleared one and one left alone can be told apart.
  for (const std::string& key : keys) Store().SetBool(key, true);
  Store().SetBool(keys[1], true);
  // The list "1,0,1" covers three keys: the second is cleared, and those from the fourth on keep
  // their true.
  ASSERT_TRUE(StartupSteps::Instance().ParsePromoFlags(Record({{"CData", Helper::Encrypt("1,0,1")}})));
  EXPECT_TRUE(Store().GetBool(keys[0]));
  EXPECT_FALSE(Store().GetBool(keys[1]));
  EXPECT_TRUE(Store().GetBool(keys[2]));
  EXPECT_TRUE(Store().HasKey(keys[3]) && Store().GetBool(keys[3])) << "slot four untouched";
  EXPECT_TRUE(Store().GetBool(keys[4])) << "slot five untouched";
  // Cleared first so that the longer list below has something to set: its fourth value is 1.
  Store().SetBool(keys[3], false);
  ASSERT_TRUE(StartupSteps::Instance().ParsePromoFlags(Record({{"CData", Helper::Encrypt("0,0,0,1,1,1,1")}})));
  EXPECT_TRUE(Store().GetBool(keys[3]) && Store().GetBool(keys[4]));
  const auto before = Store().Dump();
  // An empty field is accepted and writes nothing, while one that does not decipher is refused.
  // Both leave the store as it was.
  EXPECT_TRUE(StartupSteps::Instance().ParsePromoFlags(Record({{"CData", ""}})));
  EXPECT_EQ(Store().Dump(), before);
  EXPECT_FALSE(StartupSteps::Instance().ParsePromoFlags(Record({{"CData", "#corrupt#"}})));
  EXPECT_EQ(Store().Dump(), before);
}

TEST_F(CloudRestoreTest, SecondBrandRecords) {
  // A record that deciphers to "": an empty "SFed" and nothing more.
  Store().SetString("SECONDMyAwards", "kept");
  // The shows and awards hold text that could not be read, yet the record is accepted: with an
  // empty second brand they are not looked at. Wait is plain text, not enciphered.
  ASSERT_TRUE(StartupSteps::Instance().ParseSecondSave(
      Record({{"Fed", Helper::Encrypt("")}, {"Wait", "1"}, {"Shows", "#not read#"}, {"Awards", "#not read#"}})));
  // The key is checked on its own, because reading a missing string would also give an empty one.
  EXPECT_TRUE(Store().HasKey("SFed"));
  EXPECT_EQ(Store().GetString("SFed"), "");
  EXPECT_TRUE(Store().GetBool("IsWaitOne"));
  EXPECT_EQ(Store().GetString("SECONDMyAwards"), "kept");
  EXPECT_FALSE(Store().HasKey("SECONDMyVantorShows"));

  // A whole second brand: its record, shows, awards, calendar and holders under "SECOND".
  PlayerController::SecondFed fed;
  fed.init = true;
  fed.champOne = Segment::TitleMatchType::TAG;
  fed.wrestlers = {2, 3};
  const Calendar calendar(1990);
  // Each field has its own form. The brand and the awards are serialised and then enciphered,
  // while the shows and the calendar come from their own writers. The first number in the
  // champions list, 3, ends up under SECONDCHAMPIONWORLD.
  const Fields second = {{"Fed", Helper::Encrypt(Helper::Serialize(fed))},
                         {"Wait", "0"},
                         {"Shows", PlayerController::GetShowsString(ShowList{})},
                         {"Awards", Helper::Encrypt(Helper::Serialize(PlayerController::AwardsRecord{{{1981, {2}}}}))},
                         {"Calendar", CloudSaveTexts::WriteCalendar(calendar)},
                         {"Champions", Helper::Encrypt("3,2")}};
  ASSERT_TRUE(StartupSteps::Instance().ParseSecondSave(Record(second)));
  EXPECT_EQ(StoredRecord::Load<PlayerController::SecondFed>("SFed"), fed);
  EXPECT_FALSE(Store().GetBool("IsWaitOne"));
  EXPECT_TRUE(Store().HasKey("SECONDMyVantorShows"));
  EXPECT_EQ(Store().GetInt("SECONDCHAMPIONWORLD"), 3);
  EXPECT_TRUE(StoredRecord::Load<Calendar>("SECONDMyVantorCalendar").has_value());
  // A second-brand record that is not a second brand's: nothing changes.
  const auto before = Store().Dump();
  // This text deciphers and is a sound serialised record, but of another type. Deciphering alone
  // is therefore not enough for the reader to accept it.
  EXPECT_FALSE(StartupSteps::Instance().ParseSecondSave(
      Record(With(second, "Fed", Helper::Encrypt(Helper::Serialize(PlayerController::IntSetRecord{{1, 2}}))))));
  EXPECT_EQ(Store().Dump(), before);

  // The unlock: 1 is bought, anything else or no record is not.
  ASSERT_TRUE(StartupSteps::Instance().ParseSecondPurchaseSave(Record({{"Purchase", Helper::Encrypt(1)}})));
  EXPECT_TRUE(Store().GetBool("SecondFedPurchased"));
  ASSERT_TRUE(StartupSteps::Instance().ParseSecondPurchaseSave("null"));
  // Asks with a default of true, so false proves that the key was written and not just removed.
  EXPECT_FALSE(Store().GetBool("SecondFedPurchased", true));
}

TEST_F(CloudRestoreTest, SevenDayShopAndFinishers) {
  // The store uses other names than the record: AdsIDs becomes RewardsViewed, SevenIDs becomes
  // PremiumID and SevenTimer becomes PremiumTimer. The three values "1,1,0" are filled up with
  // zeros to eight bytes.
  ASSERT_TRUE(StartupSteps::Instance().ParseSevenSave(Record({{"AdsIDs", Helper::Encrypt("1,1,0")},
                                                              {"AdsTimer", Helper::Encrypt(77)},
                                                              {"SevenIDs", Helper::Encrypt(843)},
                                                              {"SevenTimer", Helper::Encrypt(99)}})));
  EXPECT_EQ(Store().GetBytes("RewardsViewed"), (std::vector<uint8_t>{1, 1, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Store().GetInt("AdsTimer"), 77);
  EXPECT_EQ(Store().GetInt("PremiumID"), 843);
  EXPECT_EQ(Store().GetInt("PremiumTimer"), 99);

  // An entry is a name and two numbers parted by commas, with a full stop at its end. The first
  // number is the level, here 2.
  ASSERT_TRUE(StartupSteps::Instance().ParseFinisherSave(Record({{"Finishers", Helper::Encrypt("Gull Swoop,2,40.")}})));
  const auto finishers = StoredRecord::Load<PlayerController::FinishersRecord>("MyFinishers");
  ASSERT_TRUE(finishers);
  EXPECT_EQ(finishers->value.at("Gull Swoop").level, 2);
  const auto before = Store().Dump();
  // A word in the level's place refuses the record, and the finisher stored just before stays.
  EXPECT_FALSE(
      StartupSteps::Instance().ParseFinisherSave(Record({{"Finishers", Helper::Encrypt("Gull Swoop,two,40.")}})));
  EXPECT_EQ(Store().Dump(), before);
}

// The six records are asked one after another, each again by the growing wait until accepted,
// and each written on its own as it comes.
TEST_F(CloudRestoreTest, GetLoadAsksSixRecordsAndWritesEachOnItsOwn) {
  const Fields save = PlayedSave();
  LocalSave();
  // The first three answers are an error, "null" and an empty body. The main record is asked again
  // after each of them, so four requests are expected.
  Script("player_get.php", std::vector<HttpTestServer::Answer>{{"", 500}, {"null"}, {""}, {Record(save)}});
  // Here "null" after the error is accepted, so the second request is the last. The same answer
  // means "ask again" only for the main record.
  Script("player_secondpurchase_get.php", std::vector<HttpTestServer::Answer>{{"", 503}, {"null"}});
  Script("player_second_get.php", "null");
  Script("player_seven_get.php", Record({{"AdsIDs", Helper::Encrypt("1")},
                                         {"AdsTimer", Helper::Encrypt(5)},
                                         {"SevenIDs", Helper::Encrypt(6)},
                                         {"SevenTimer", Helper::Encrypt(7)}}));
  Script("player_finisher_get.php", "null");
  Script("player_nooboffer_get.php", Record({{"CData", Helper::Encrypt("1")}}));
  auto* host = platform::CreateObject("Loader");
  auto load = host->AddComponent<Host>()->StartRoutine(StartupSteps::Instance().GetLoad());
  // Well beyond the waits of 0, 1 and 2 seconds the script leads to, so the routine must have
  // ended.
  Advance(30);
  ASSERT_FALSE(load.IsRunning());
  // The gaps between four requests. The purchase record below starts again at 0, so each record
  // has a growing wait of its own.
  ExpectGaps(GapsOf("player_get.php"), {0, 1, 2});
  ExpectGaps(GapsOf("player_secondpurchase_get.php"), {0});
  // The main request names both the account and this device; the seven-day request sends only the
  // account.
  const auto first = server.ReceivedAt("player_get.php").front();
  EXPECT_EQ(first.Field("PlayerID"), std::string(ACCOUNT));
  EXPECT_EQ(first.Field("LastDevice"), std::string(THIS_DEVICE));
  EXPECT_EQ(server.ReceivedAt("player_seven_get.php").front().Names(), std::vector<std::string>{"PlayerID"});
  EXPECT_EQ(Store().GetInt("PremiumID"), 6);
  EXPECT_EQ(Store().GetInt("Year"), 3);
  EXPECT_FALSE(Store().GetBool("SecondFedPurchased", true));
  EXPECT_TRUE(Store().GetBool(CloudSaveTexts::PromoFlagKeys()[0]));
  EXPECT_FALSE(GameController::IsRestorePending());
}

// A broken record keeps only its own keys as they were (logged); the main save and every other
// record still come back, each whole.
TEST_F(CloudRestoreTest, ABrokenSideRecordLeavesOnlyItselfAsItWas) {
  const Fields save = PlayedSave();
  const auto& promo = CloudSaveTexts::PromoFlagKeys();
  // A local finisher that the whole record does not contain, so a restored list differs from it.
  PlayerController::FinishersRecord localFinishers;
  localFinishers.value["Local Move4"] = {3, 1};
  // One side record: its address, a sound answer, a damaged one, and the store keys that the sound
  // one writes.
  struct Page {
    std::string page, whole, broken;
    std::vector<std::string> keys;
  };
  const std::vector<Page> pages = {
      {"player_secondpurchase_get.php",
       Record({{"Purchase", Helper::Encrypt(1)}}),
       Record({{"Purchase", "#corrupt#"}}),
       {"SecondFedPurchased"}},
      {"player_second_get.php",
       Record({{"Fed", Helper::Encrypt("")}, {"Wait", "1"}}),
       Record({{"Fed", Helper::Encrypt(Helper::Serialize(PlayerController::IntSetRecord{{1, 2}}))}, {"Wait", "1"}}),
       {"SFed", "IsWaitOne"}},
      {"player_seven_get.php",
       Record({{"AdsIDs", Helper::Encrypt("1")},
               {"AdsTimer", Helper::Encrypt(5)},
               {"SevenIDs", Helper::Encrypt(6)},
               {"SevenTimer", Helper::Encrypt(7)}}),
       Record({{"AdsIDs", Helper::Encrypt("1")},
               {"AdsTimer", Helper::Encrypt(5)},
               {"SevenIDs", "#corrupt#"},
               {"SevenTimer", Helper::Encrypt(7)}}),
       {"RewardsViewed", "AdsTimer", "PremiumID", "PremiumTimer"}},
      {"player_finisher_get.php",
       Record({{"Finishers", Helper::Encrypt("Gull Swoop,2,40.")}}),
       Record({{"Finishers", Helper::Encrypt("Gull Swoop,two,40.")}}),
       {"MyFinishers"}},
      {"player_nooboffer_get.php",
       Record({{"CData", Helper::Encrypt("1,1")}}),
       Record({{"CData", "#corrupt#"}}),
       {promo[0], promo[1]}},
  };
  auto* host = platform::CreateObject("Loader")->AddComponent<Host>();
  // Each round damages one record and serves the other four whole, so each is tried as the broken
  // one beside sound neighbours.
  for (const Page& broken : pages) {
    SCOPED_TRACE(broken.page);
    LocalSave();
    // Each local value must differ from what the whole record writes, such as AdsTimer 1 against 5
    // and PremiumID 2 against 6. An equal value would look like a record that was not restored.
    Store().SetBool("SecondFedPurchased", false);
    Store().SetString("SFed", "local");
    Store().SetBool("IsWaitOne", false);
    Store().SetBytes("RewardsViewed", {0, 0, 1, 0, 0, 0, 0, 0});
    Store().SetInt("AdsTimer", 1);
    Store().SetInt("PremiumID", 2);
    Store().SetInt("PremiumTimer", 3);
    Store().SetString("MyFinishers", Helper::Serialize(localFinishers));
    for (const std::string& key : promo) Store().SetBool(key, false);
    // Taken after the local values are set and before the load starts; this is what both
    // comparisons below are measured against.
    std::map<std::string, std::vector<std::string>> before;
    for (const Page& page : pages)
      for (const std::string& key : page.keys) before[key] = Store().Dump(key);
    Script("player_get.php", Record(save));
    // The broken page is recognised by its address in memory. That works because both loops go
    // over the same vector by reference.
    for (const Page& page : pages) Script(page.page, &page == &broken ? page.broken : page.whole);
    platform::ClearLogRing();
    auto load = host->StartRoutine(StartupSteps::Instance().GetLoad());
    Advance(5);
    // A damaged side record must not keep the load from ending.
    ASSERT_FALSE(load.IsRunning());
    for (const Page& page : pages) {
      for (const std::string& key : page.keys) {
        if (&page == &broken) {
          EXPECT_EQ(Store().Dump(key), before[key]) << key << " of the broken record changed";
        } else {
          EXPECT_NE(Store().Dump(key), before[key]) << key << " of a whole record was not restored";
        }
      }
    }
    EXPECT_EQ(Store().GetInt("Year"), 3) << "the main save is back";
    EXPECT_EQ(Store().GetString("LastAccount"), std::string(ACCOUNT));
    EXPECT_TRUE(LogContains(broken.page + ": not restored"));
    EXPECT_FALSE(GameController::IsRestorePending()) << "a side record holds back no upload";
  }
}

// The first request has given the account to this device: with its main record unrestorable,
// nothing is uploaded until a restore succeeds or the player keeps the device's copy.
TEST_F(CloudRestoreTest, ABrokenMainRecordHoldsBackEveryUploadUntilARestoreOrTheLocalChoice) {
  const Fields save = PlayedSave();
  GameController* root = AddRoot();
  auto* host = platform::CreateObject("Loader")->AddComponent<Host>();
  // Scripts all six pages on each call, but only the main record varies. It returns once the whole
  // load has ended, so the pending state can be read right after it.
  const auto restore = [&](const std::string& main) {
    Script("player_get.php", main);
    Script("player_secondpurchase_get.php", "null");
    Script("player_second_get.php", "null");
    Script("player_seven_get.php", Record({{"AdsIDs", Helper::Encrypt("1")},
                                           {"AdsTimer", Helper::Encrypt(5)},
                                           {"SevenIDs", Helper::Encrypt(6)},
                                           {"SevenTimer", Helper::Encrypt(7)}}));
    Script("player_finisher_get.php", "null");
    Script("player_nooboffer_get.php", "null");
    auto load = host->StartRoutine(StartupSteps::Instance().GetLoad());
    Advance(5);
    ASSERT_FALSE(load.IsRunning());
  };
  // Tries three uploads and tells whether any went out. Requests are counted before and after,
  // since the server keeps those of earlier calls.
  const auto uploadsGo = [&] {
    Script("player_save_latest.php", "OK");
    Script("player_teams.php", "OK");
    Script("player_finisher.php", "OK");
    Script("player_save_nooboffer.php", "OK");
    const int saves = server.Count("player_save_latest.php");
    const int teams = server.Count("player_teams.php");
    bool started = root->Save().IsValid();
    // The call stands left of the "||" so that it is made even when an earlier upload has started.
    // The other way round it would be skipped.
    started = root->SaveTeams().IsValid() || started;
    started = root->SaveFinishers().IsValid() || started;
    Advance(3);
    const bool sent = server.Count("player_save_latest.php") > saves || server.Count("player_teams.php") > teams;
    // What the controller reports and what the server received must agree: a held upload gives no
    // valid handle and sends no request.
    EXPECT_EQ(started, sent);
    return sent;
  };

  LocalSave();
  const std::string localYear = Store().Dump("Year").front();
  // One broken field refuses the main record as a whole, so the year stays local although its own
  // field is sound.
  restore(Record(With(save, "Cash", "#corrupt#")));
  EXPECT_TRUE(GameController::IsRestorePending());
  EXPECT_EQ(Store().Dump("Year").front(), localYear) << "the main save is as it was";
  EXPECT_EQ(Store().GetInt("PremiumID"), 6) << "the other records still come back";
  EXPECT_FALSE(uploadsGo()) << "the stale local save would overwrite the server's copy";
  // Asked a second time because a held attempt must not lift the hold by itself.
  EXPECT_FALSE(uploadsGo()) << "still held";

  // A later restore that succeeds lets them go again.
  restore(Record(save));
  // The success of the main record ends the hold; no call to KeepLocalData was needed.
  EXPECT_FALSE(GameController::IsRestorePending());
  EXPECT_EQ(Store().GetInt("Year"), 3);
  EXPECT_TRUE(uploadsGo());

  // So does keeping the device's copy on the data-collision screen.
  restore(Record(With(save, "Stats", "#corrupt#")));
  EXPECT_TRUE(GameController::IsRestorePending());
  EXPECT_FALSE(uploadsGo());
  // Lifts the hold without any restore: the next upload sends the device's own save.
  StartupSteps::KeepLocalData();
  EXPECT_FALSE(GameController::IsRestorePending());
  EXPECT_TRUE(uploadsGo());
}

}  // namespace
}  // namespace tuvex::test
