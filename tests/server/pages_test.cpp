// Every page of the game server over a real loopback connection: what each upload stores, what
// each reading page gives back, the account's device, and the operator-fed pages.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/util/Helper.h"
#include "platform/net/Http.h"
#include "server/BundlePublisher.h"
#include "server/PageTable.h"
#include "server/ServerStore.h"
#include "support/http_test_server.h"
#include "support/server_fixture.h"

namespace {

using namespace tuvex::test;
using tuvex::Helper;
using tuvex::server::Page;
using tuvex::server::PageAction;
using tuvex::server::PageTable;
using tuvex::server::RecordKind;
using tuvex::server::Site;

using PagesTest = ServerFixture;

// Sends uploads and reads over HTTP to the server run by the fixture and compares the replies with
// the forms that went in, or with rows put straight into the store. A form is an ordered list of
// name and value pairs: PageForm cuts a partial upload out of a full one, and RecordFields turns a
// JSON record back into such a list, so one equality check covers names, values and order. Steps
// within a test depend on each other, because a full upload creates the account and a restore or
// update from another device changes who may upload next.
tuvex::server::PromoCode Listed(const char* code, int slot) {
  tuvex::server::PromoCode promo;
  promo.code = code;
  promo.slot = slot;
  return promo;
}

// The first match wins. An absent name gives a marker instead of an empty string, because an empty
// value is legitimate; PageForm and the merge test read the marker as "not changed".
std::string Value(const Fields& fields, const std::string& name) {
  for (const auto& [key, value] : fields) {
    if (key == name) return value;
  }
  return "<missing>";
}

// The fields of a page, taken from the full upload with some replaced: a partial upload of the
// same account carrying the same values as the full one, apart from those.
Fields PageForm(std::string_view page, const Fields& full, const Fields& changes) {
  Fields form;
  // The page's own list decides which fields go out and in what order. A change to a field the
  // page does not list is dropped, and a listed field found in neither source is sent as the
  // marker text. The page must be in the table, since the result of Find is dereferenced at once.
  for (const auto& spec : PageTable::Find(Site::TUVEX, page)->fields) {
    const std::string name(spec.name);
    const std::string changed = Value(changes, name);
    form.emplace_back(name, changed != "<missing>" ? changed : Value(full, name));
  }
  return form;
}

// A reply of "null" gives an empty list, which then fails the comparison with a form instead of
// throwing. The list follows the iteration order of the record, so a page that returned the right
// values in another order would fail too.
Fields RecordFields(const platform::Json::Value& record) {
  Fields fields;
  if (!record.is_object()) return fields;
  for (const auto& [name, value] : record.items()) fields.emplace_back(name, platform::Json::Text(value));
  return fields;
}

TEST_F(PagesTest, ClockAndVersionAreTheServers) {
  EXPECT_EQ(Get("/Tuvex/time_get.php").body, std::to_string(TEST_TIME));
  EXPECT_EQ(Get("/Tuvex/gameversion.php").body, "1.4.2");
  // The version changes in the store while the server is running, so the next request has to read
  // it afresh.
  ASSERT_EQ(store->SetGameVersion("1.5"), tuvex::server::StoreStatus::OK);
  EXPECT_EQ(Get("/Tuvex/gameversion.php").body, "1.5");
}

TEST_F(PagesTest, CheckNamesTheDeviceCardsAndTimeOfTheSave) {
  EXPECT_EQ(Post("player_check.php", {{"PlayerID", PLAYER}}).body, "null");
  // An empty account id is answered like an unknown one here, while the full upload refuses it as
  // a bad form.
  EXPECT_EQ(Post("player_check.php", {{"PlayerID", ""}}).body, "null");
  EXPECT_EQ(Post("player_get.php", {{"PlayerID", PLAYER}, {"LastDevice", DEVICE_A}}).body, "null");
  ASSERT_EQ(SaveFull(DEVICE_A, 120).body, "ok");
  const Reply check = Post("player_check.php", {{"PlayerID", PLAYER}});
  EXPECT_EQ(check.status, 200);
  // The reply is three parts with single blanks between them: the device that holds the account,
  // the card count as uploaded, and the server's time at the save.
  EXPECT_EQ(check.body, std::string(DEVICE_A) + " 120 " + std::to_string(TEST_TIME));
  EXPECT_EQ(Post("player_check.php", {{"PlayerID", "someone else"}}).body, "null");
}

TEST_F(PagesTest, FullUploadComesBackFieldForFieldAsSent) {
  const Fields sent = FullUpload(PLAYER, DEVICE_A, 40, 1234);
  ASSERT_EQ(Post("player_save_latest.php", sent).body, "ok");
  const Reply reply = Post("player_get.php", {{"PlayerID", PLAYER}, {"LastDevice", DEVICE_A}});
  ASSERT_EQ(reply.status, 200);
  // Equality of the two lists means that no field was lost, added, reordered or re-enciphered
  // between upload and restore.
  EXPECT_EQ(RecordFields(Record(reply)), sent);
  EXPECT_EQ(Helper::Decrypt(Value(RecordFields(Record(reply)), "Cash")), "1234");
}

// The game's own client sends the form; a ciphertext with "+", "/" and "=" must come back as it
// went, or the restore deciphers garbage.
TEST_F(PagesTest, EncipheredValuesSurviveTheGameClientAndTheRestore) {
  int cash = 0;
  std::string cipher;
  // Looks for the first amount whose ciphertext holds both characters that form encoding can
  // damage. If none turns up, cash stays 0 and the assertion after the loop stops the test, so it
  // cannot pass on a harmless value.
  for (int value = 1; value < 100000; ++value) {
    cipher = Helper::Encrypt(value);
    if (cipher.find('+') != std::string::npos && cipher.find('/') != std::string::npos) {
      cash = value;
      break;
    }
  }
  ASSERT_NE(cash, 0);
  ASSERT_NE(cipher.find('='), std::string::npos);
  const auto upload = platform::Http::PostForm(fmt::format("http://127.0.0.1:{}/Tuvex/player_save_latest.php", port),
                                               FullUpload(PLAYER, DEVICE_A, 10, cash));
  // The game's client works in the background, so the test pumps until the request reports that it
  // is done before it looks at the body.
  ASSERT_TRUE(PumpUntil([&] { return upload->IsDone(); }));
  EXPECT_EQ(upload->Body(), "ok");
  const auto restore = platform::Http::PostForm(fmt::format("http://127.0.0.1:{}/Tuvex/player_get.php", port),
                                                {{"PlayerID", PLAYER}, {"LastDevice", DEVICE_A}});
  ASSERT_TRUE(PumpUntil([&] { return restore->IsDone(); }));
  const auto record = platform::Json::Parse(restore->Body());
  ASSERT_TRUE(record && record->is_array());
  // The ciphertext is compared before it is deciphered: a "+" that came back as a blank shows up
  // here as a plain text difference.
  EXPECT_EQ(platform::Json::Text((*record)[0], "Cash"), cipher);
  EXPECT_EQ(Helper::Decrypt(platform::Json::Text((*record)[0], "Cash")), std::to_string(cash));
  platform::Http::Shutdown();
}

TEST_F(PagesTest, FormBodiesDecodeByTheUrlEncodingRules) {
  Fields sent = FullUpload(PLAYER, DEVICE_A, 5, 10);
  std::string body = platform::Http::EncodeForm(sent);
  const std::string name = "DeviceName=" + std::string("Test+Phone+9");
  // Confirms that the encoder wrote the blanks as "+"; the replacement below needs this exact text
  // to be present.
  ASSERT_NE(body.find(name), std::string::npos);
  // Four rules in one value: "+" becomes a blank, "%2B" a real plus, "%zz" stays as it is because
  // it is not hexadecimal, and "%2f" shows that lower-case digits count. The result is "Test
  // Phone+9%zz/".
  body.replace(body.find(name), name.size(), "DeviceName=Test+Phone%2B9%zz%2f");
  ASSERT_EQ(PostRaw("/Tuvex/player_save_latest.php", body).body, "ok");
  const auto record = Record(Post("player_get.php", {{"PlayerID", PLAYER}, {"LastDevice", DEVICE_A}}));
  EXPECT_EQ(platform::Json::Text(record, "DeviceName"), "Test Phone+9%zz/");
}

TEST_F(PagesTest, UpdateHandsTheAccountToTheNewDeviceAndTheOldOneIsSentAway) {
  // An update cannot create an account; with no earlier save there is nothing to hand over.
  EXPECT_EQ(Post("player_update.php", {{"PlayerID", PLAYER}, {"LastDevice", DEVICE_B}}).body, "null");
  ASSERT_EQ(SaveFull(DEVICE_A, 120, 500).body, "ok");
  EXPECT_EQ(Post("player_update.php", {{"PlayerID", PLAYER}, {"LastDevice", DEVICE_B}}).body, "ok");
  // Only the device part of the check has changed. The card count is still the 120 of the first
  // device's save, as the update carries no game data.
  EXPECT_EQ(Post("player_check.php", {{"PlayerID", PLAYER}}).body,
            std::string(DEVICE_B) + " 120 " + std::to_string(TEST_TIME));

  // The old device's uploads no longer overwrite what the new one plays on.
  const Fields full = FullUpload(PLAYER, DEVICE_A, 150, 999);
  EXPECT_EQ(Post("player_save_latest.php", full).body, "disconnect");
  EXPECT_EQ(Post("player_shop.php", PageForm("player_shop.php", full, {})).body, "disconnect");
  EXPECT_EQ(Post("player_save_second.php",
                 PageForm("player_save_second.php", full, {{"Wait", "1"}, {"Fed", Helper::Encrypt("")}}))
                .body,
            "disconnect");
  // Read as the new device, because a read that names the old one would hand the account back to
  // it. Cash must still be 500, not the 999 of the refused uploads.
  const auto record = Record(Post("player_get.php", {{"PlayerID", PLAYER}, {"LastDevice", DEVICE_B}}));
  EXPECT_EQ(Helper::Decrypt(platform::Json::Text(record, "Cash")), "500");
  // The refused second-brand upload must not have left a record of its own either.
  EXPECT_EQ(Post("player_second_get.php", {{"PlayerID", PLAYER}}).body, "null");

  EXPECT_EQ(SaveFull(DEVICE_B, 121, 700).body, "ok");
  EXPECT_EQ(Post("player_check.php", {{"PlayerID", PLAYER}}).body,
            std::string(DEVICE_B) + " 121 " + std::to_string(TEST_TIME));
}

TEST_F(PagesTest, RestoreOntoAnotherDeviceTakesTheAccount) {
  ASSERT_EQ(SaveFull(DEVICE_A).body, "ok");
  const Reply restore = Post("player_get.php", {{"PlayerID", PLAYER}, {"LastDevice", DEVICE_B}});
  // The restore answers with the record as it stood before the takeover, so it still names the old
  // device; the check that follows already names the new one.
  EXPECT_EQ(platform::Json::Text(Record(restore), "LastDevice"), DEVICE_A);
  // The device id fills the first 32 characters of the check's reply, ahead of the card count and
  // the time.
  EXPECT_EQ(Post("player_check.php", {{"PlayerID", PLAYER}}).body.substr(0, 32), DEVICE_B);
  // No update was sent in between: the restore alone is enough to shut the old device out.
  EXPECT_EQ(SaveFull(DEVICE_A).body, "disconnect");
  EXPECT_EQ(SaveFull(DEVICE_B).body, "ok");
}

// One partial upload: the page it goes to and the values that differ from the full upload. The
// same changes build both the form and the expected record.
struct PartialCase {
  const char* page;
  Fields changes;
};

TEST_F(PagesTest, PartialUploadsMergeIntoTheFullRecordFieldByField) {
  const PartialCase cases[] = {
      {"player_save_first.php", {{"Cash", Helper::Encrypt(1)}, {"CardsCount", "121"}}},
      {"player_manager.php", {{"Stats", Helper::Encrypt("7 61 55 70 2 0 4 2 3 1 1 True")}, {"Year", "2"}}},
      {"player_shop.php", {{"Cash", Helper::Encrypt(2)}, {"ShopTimer", Helper::Encrypt(5)}, {"CardsCount", "130"}}},
      {"player_teams.php", {{"Teams", Helper::Encrypt("team")}, {"House", "0"}}},
      {"player_feds.php", {{"Power", "99"}, {"Fed2DraftCards", Helper::Encrypt("1000004")}}},
  };
  int n = 0;
  for (const PartialCase& c : cases) {
    // A fresh account per case, "player-1" to "player-5", keeps one page's changes from showing up
    // in the next case.
    const std::string player = "player-" + std::to_string(++n);
    const Fields full = FullUpload(player, DEVICE_A, 120, 20000);
    ASSERT_EQ(Post("player_save_latest.php", full).body, "ok") << c.page;
    ASSERT_EQ(Post(c.page, PageForm(c.page, full, c.changes)).body, "ok") << c.page;

    // The expected record is the full upload with the changes laid over it, so a field the partial
    // page does not carry must keep its first value. A change naming a field that the page does
    // not list would be left out of the form but still expected here, and the comparison would
    // fail.
    Fields expected = full;
    for (auto& [name, value] : expected) {
      if (const std::string changed = Value(c.changes, name); changed != "<missing>") value = changed;
    }
    const auto record = Record(Post("player_get.php", {{"PlayerID", player}, {"LastDevice", DEVICE_A}}));
    EXPECT_EQ(RecordFields(record), expected) << c.page;
    // The check has to follow the merge: it reports 121 after player_save_first.php and 130 after
    // player_shop.php, and stays at 120 for the pages whose case leaves the count alone.
    const std::string cards = Value(expected, "CardsCount");
    EXPECT_EQ(Post("player_check.php", {{"PlayerID", player}}).body,
              std::string(DEVICE_A) + " " + cards + " " + std::to_string(TEST_TIME))
        << c.page;
  }
}

TEST_F(PagesTest, SecondBrandUploadsFeedTheirOwnRecordOnly) {
  const Fields full = FullUpload(PLAYER, DEVICE_A, 120, 20000);
  ASSERT_EQ(Post("player_save_latest.php", full).body, "ok");
  // A full upload of the main record does not bring a second-brand record into being.
  EXPECT_EQ(Post("player_second_get.php", {{"PlayerID", PLAYER}}).body, "null");

  const std::string sfed = Helper::Encrypt("second brand record");
  // "Fed" exists in both records with different contents: the main one holds "2", and here it is
  // replaced by a ciphertext. The last check of this test relies on that difference.
  Fields second = PageForm("player_save_second.php", full, {{"Fed", sfed}, {"Wait", "0"}});
  ASSERT_EQ(Post("player_save_second.php", second).body, "ok");
  EXPECT_EQ(RecordFields(Record(Post("player_second_get.php", {{"PlayerID", PLAYER}}))), second);

  // The upload of both brands sends the same form without "SupportID".
  std::erase_if(second, [](const auto& field) { return field.first == "SupportID"; });
  // "SupportID" is therefore optional on this page, unlike the fields whose absence makes a form
  // bad.
  ASSERT_EQ(Post("player_save_second.php", second).body, "ok");

  const std::string drafted = Helper::Encrypt("second brand after its draft");
  ASSERT_EQ(
      Post("player_save_second_wrestlers.php", {{"PlayerID", PLAYER}, {"Fed", drafted}, {"LastDevice", DEVICE_A}}).body,
      "ok");
  const Fields record = RecordFields(Record(Post("player_second_get.php", {{"PlayerID", PLAYER}})));
  // The short upload replaces "Fed" and nothing else; "Calendar" and "Wait" still come from the
  // longer uploads before it.
  EXPECT_EQ(Value(record, "Fed"), drafted);
  EXPECT_EQ(Value(record, "Calendar"), Value(full, "Calendar"));
  EXPECT_EQ(Value(record, "Wait"), "0");

  const auto main = Record(Post("player_get.php", {{"PlayerID", PLAYER}, {"LastDevice", DEVICE_A}}));
  // The main record keeps its own "Fed" after three second-brand uploads.
  EXPECT_EQ(platform::Json::Text(main, "Fed"), "2");
}

// An upload page, the page that reads it back, and the form's fields. The names must stand in the
// order in which the reader returns them, since the whole list is compared.
struct SmallRecordCase {
  const char* upload;
  const char* reader;
  std::vector<std::string> names;
};

TEST_F(PagesTest, SmallUploadsComeBackFromTheirReadingPages) {
  const SmallRecordCase cases[] = {
      {"player_save_secondpurchase.php", "player_secondpurchase_get.php", {"PlayerID", "Purchase"}},
      {"player_seven.php",
       "player_seven_get.php",
       {"PlayerID", "SupportID", "SevenTimer", "SevenIDs", "AdsTimer", "AdsIDs"}},
      {"player_finisher.php", "player_finisher_get.php", {"PlayerID", "SupportID", "Finishers"}},
      {"player_save_nooboffer.php", "player_nooboffer_get.php", {"PlayerID", "CData"}},
  };
  for (const SmallRecordCase& c : cases) {
    EXPECT_EQ(Post(c.reader, {{"PlayerID", PLAYER}}).body, "null") << c.reader;
    // The first round creates the record and the second overwrites it. The round number is part of
    // each enciphered value, "Purchase1" and then "Purchase2", so a stale value cannot pass for a
    // new one.
    for (int round = 1; round <= 2; ++round) {
      Fields form;
      for (const std::string& name : c.names) {
        if (name == "PlayerID")
          form.emplace_back(name, PLAYER);
        else if (name == "SupportID")
          form.emplace_back(name, SupportId(PLAYER));
        else
          form.emplace_back(name, Helper::Encrypt(name + std::to_string(round)));
      }
      ASSERT_EQ(Post(c.upload, form).body, "ok") << c.upload;
      EXPECT_EQ(RecordFields(Record(Post(c.reader, {{"PlayerID", PLAYER}}))), form) << c.reader << round;
    }
  }
  // None of them makes an account that the check would report.
  EXPECT_EQ(Post("player_check.php", {{"PlayerID", PLAYER}}).body, "null");
}

TEST_F(PagesTest, TokenEventsAreKept) {
  const Fields report = {{"SupportID", SupportId(PLAYER)},
                         {"Event", "TradeToken"},
                         {"Earning", "0"},
                         {"Tokens", "4"},
                         {"Cash", "25000"},
                         {"Cards", "120"},
                         {"Device", "Test Phone 9"}};
  ASSERT_EQ(Post("token_event.php", report).body, "ok");
  // The event is looked up in the store directly, by the support id from the form. Its numbers
  // were sent as text and come back as integers.
  const auto events = store->TokenEvents(SupportId(PLAYER));
  ASSERT_TRUE(events.Ok());
  ASSERT_EQ(events.value.size(), 1u);
  EXPECT_EQ(events.value[0].event, "TradeToken");
  EXPECT_EQ(events.value[0].tokens, 4);
  EXPECT_EQ(events.value[0].cash, 25000);
  EXPECT_EQ(events.value[0].cards, 120);
  EXPECT_EQ(events.value[0].device, "Test Phone 9");
  // The form carries no time, so this one comes from the server's clock.
  EXPECT_EQ(events.value[0].time, TEST_TIME);
}

TEST_F(PagesTest, InboxIsAJsonArrayOfMessagesInIdOrder) {
  // An empty inbox is an empty array, not the "null" that the account pages give for a missing
  // record.
  EXPECT_EQ(Get("/Tuvex/inbox_new.php").body, "[]");
  // The leading 0 is a placeholder for the id, which the store assigns and returns.
  tuvex::server::InboxMessage welcome{0, "Welcome", "1/1/2026", "Hello|supportID", 15000, 1, 0, "13,24"};
  const auto first = store->AddInboxMessage(welcome, TEST_TIME);
  const auto second = store->AddInboxMessage({0, "Later", "1/2/2026", "Again", 0, 0, 2, ""}, TEST_TIME);
  ASSERT_TRUE(first.Ok() && second.Ok());
  EXPECT_EQ(first.value, TEST_TIME);
  // Ids start from the creation time. Two messages added in the same second would collide, so the
  // second takes the next number, and the order of ids remains the order of adding.
  EXPECT_EQ(second.value, TEST_TIME + 1);

  const Reply reply = Get("/Tuvex/inbox_new.php");
  const auto inbox = platform::Json::Parse(reply.body);
  ASSERT_TRUE(inbox && inbox->is_array());
  ASSERT_EQ(inbox->size(), 2u);
  const auto& m = (*inbox)[0];
  // Numbers in the inbox are real JSON numbers, whereas redeem.php sends its amounts as strings.
  EXPECT_TRUE(m["Created"].is_number_integer());
  EXPECT_EQ(m["Created"].get<int64_t>(), TEST_TIME);
  EXPECT_EQ(m["Header"], "Welcome");
  EXPECT_EQ(m["Date"], "1/1/2026");
  EXPECT_EQ(m["Message"], "Hello|supportID");
  EXPECT_EQ(m["Cash"].get<int64_t>(), 15000);
  EXPECT_EQ(m["Token"].get<int64_t>(), 1);
  EXPECT_EQ(m["Gimmick"].get<int64_t>(), 0);
  EXPECT_EQ(m["Cards"], "13,24");
  EXPECT_EQ((*inbox)[1]["Header"], "Later");
}

// A slot without a code must never match a typed code, not even an empty one, which the game
// upper-cases before it compares.
TEST_F(PagesTest, CheatListIsTheListedSlotsEnciphered) {
  // With no listed code at all the page still sends one entry. Its lower-case letters can never
  // equal an upper-cased entry.
  EXPECT_EQ(Helper::Decrypt(Get("/Tuvex/cheat_get.php").body), "unlisted");
  ASSERT_EQ(store->AddPromoCode(Listed("FIRSTCODE", 1)), tuvex::server::StoreStatus::OK);
  ASSERT_EQ(store->AddPromoCode(Listed("THIRDCODE", 3)), tuvex::server::StoreStatus::OK);
  // Slot 0 keeps a code off the list, so "SERVERONLY" must be missing from the reply below.
  ASSERT_EQ(store->AddPromoCode(Listed("SERVERONLY", 0)), tuvex::server::StoreStatus::OK);
  EXPECT_EQ(store->AddPromoCode(Listed("OTHER", 3)), tuvex::server::StoreStatus::TAKEN);
  const Reply reply = Get("/Tuvex/cheat_get.php");
  EXPECT_EQ(reply.status, 200);
  // The list runs up to the highest slot in use. Slot 2 has no code and is filled in, so
  // "THIRDCODE" stays in third place.
  EXPECT_EQ(Helper::Decrypt(reply.body), "FIRSTCODE,unlisted,THIRDCODE");
}

TEST_F(PagesTest, RedeemAnswersACodesEntryAndCountsItsUses) {
  tuvex::server::PromoCode code = Listed("SPRING", 0);
  code.cash = 50000;
  code.token = 2;
  code.gimmick = 1;
  code.cards = "507,843";
  code.maxUses = 2;
  ASSERT_EQ(store->AddPromoCode(code), tuvex::server::StoreStatus::OK);
  ASSERT_EQ(store->AddPromoCode(Listed("LISTED", 2)), tuvex::server::StoreStatus::OK);
  EXPECT_EQ(Post("redeem.php", {{"email", "NOPE"}}).body, "null");
  // A code that has a slot is answered like an unknown one here; it belongs to the cheat list, not
  // to this page.
  EXPECT_EQ(Post("redeem.php", {{"email", "LISTED"}}).body, "null");

  // Compared as exact text, which fixes the field order and the quotes around the numbers.
  const std::string expectFresh = R"([{"Redeemed":"0","Token":"2","Cash":"50000","Gimmick":"1","Cards":"507,843"}])";
  EXPECT_EQ(Post("redeem.php", {{"email", "SPRING"}}).body, expectFresh);
  // Case does not matter, and this counts as the second of the two allowed uses. The third request
  // below then reports the code as redeemed.
  EXPECT_EQ(Post("redeem.php", {{"email", "spring"}}).body, expectFresh);
  const auto used = Record(Post("redeem.php", {{"email", "SPRING"}}));
  EXPECT_EQ(platform::Json::Text(used, "Redeemed"), "1");
}

TEST_F(PagesTest, SiblingPagesServeWhatWasSeeded) {
  EXPECT_EQ(PostRaw("/Pellor/player_check.php", "PlayerID=" + std::string(PLAYER)).body, "null");
  EXPECT_EQ(PostRaw("/Pellor/player_get_tuvex.php", "PlayerID=" + std::string(PLAYER)).body, "null");
  EXPECT_EQ(PostRaw("/Quenby/player_80_cards.php", "PlayerID=" + std::string(PLAYER)).body, "null");

  const Fields pellor = {{"Cards", Helper::Encrypt("1,2,3")}, {"Teams", "null"}, {"Cash", Helper::Encrypt(900)}};
  ASSERT_EQ(store->PutSiblingRecord(tuvex::server::SiblingRecord::PELLOR_SAVE, PLAYER, pellor, TEST_TIME),
            tuvex::server::StoreStatus::OK);
  ASSERT_EQ(
      store->PutSiblingRecord(tuvex::server::SiblingRecord::QUENBY_CARDS, PLAYER, {{"Cards", "5,80,81"}}, TEST_TIME),
      tuvex::server::StoreStatus::OK);
  // This site's check answers a bare "1" for a seeded account, not the device, count and time of
  // the main site.
  EXPECT_EQ(PostRaw("/Pellor/player_check.php", "PlayerID=" + std::string(PLAYER)).body, "1");
  EXPECT_EQ(RecordFields(Record(PostRaw("/Pellor/player_get_tuvex.php", "PlayerID=" + std::string(PLAYER)))), pellor);
  // The cards were seeded in the clear and are enciphered on the way out, while the other site's
  // record is returned exactly as seeded.
  EXPECT_EQ(Helper::Decrypt(PostRaw("/Quenby/player_80_cards.php", "PlayerID=" + std::string(PLAYER)).body), "5,80,81");

  const Fields promo = {
      {"PlayerID", PLAYER}, {"SupportID", SupportId(PLAYER)}, {"Promo", Helper::Encrypt("1,0,0,0,3,0,0,0,0,0,0")}};
  EXPECT_EQ(PostRaw("/Quenby/player_promo.php", platform::Http::EncodeForm(promo)).body, "ok");
  const auto kept = store->ReadSiblingRecord(tuvex::server::SiblingRecord::QUENBY_PROMO, PLAYER);
  ASSERT_TRUE(kept.Ok());
  // The upload is filed under its "PlayerID" and kept whole, with that field included.
  EXPECT_EQ(kept.value, promo);
}

TEST_F(PagesTest, ContentStoreServesOnlyItsFiles) {
  EXPECT_EQ(Get("/Tuvex54/iOS/data.manifest").status, 404);
  const auto source = dir / "catalogue";
  std::filesystem::create_directories(source);
  std::ofstream(source / "teams.xml") << "<teams/>";
  ASSERT_TRUE(tuvex::server::BundlePublisher::Publish(source, *content).ok);
  std::ofstream(dir / "content" / "promo.jpg", std::ios::binary) << "\xFF\xD8\xFF\xE0 picture";
  // Lies in a served folder but is not one of the files the store gives out, so a request for it
  // must fail.
  std::ofstream(dir / "content" / "iOS" / "secret.txt") << "not served";

  for (const char* folder : {"iOS", "Android"}) {
    EXPECT_EQ(Get(fmt::format("/Tuvex54/{}/data.manifest", folder)).body, "1");
    const Reply bundle = Get(fmt::format("/Tuvex54/{}/data", folder));
    EXPECT_EQ(bundle.status, 200);
    // "PK" is how a ZIP archive begins.
    EXPECT_EQ(bundle.body.substr(0, 2), "PK");
  }
  EXPECT_EQ(Get("/Tuvex54/promo.jpg").body, "\xFF\xD8\xFF\xE0 picture");
  // Some of these name files that do exist: the check is on the form of the path, so neither a
  // plain nor a percent-encoded ".." may lead to one.
  for (const char* path : {"/Tuvex54/iOS/secret.txt", "/Tuvex54/iOS/../promo.jpg", "/Tuvex54/Windows/data",
                           "/Tuvex54/data", "/Tuvex54/iOS/data.manifest.new", "/Tuvex54/%2e%2e/server.sqlite"}) {
    EXPECT_EQ(Get(path).status, 404) << path;
  }
}

// Every page of the table answers its main path with a success, so none is left unrouted.
TEST_F(PagesTest, EveryPageIsRouted) {
  for (const Page& page : PageTable::All()) {
    const std::string path = fmt::format("/{}/{}", PageTable::SiteName(page.site), page.name);
    if (page.method == tuvex::server::Method::GET) {
      EXPECT_EQ(Get(path).status, 200) << path;
      EXPECT_EQ(PostRaw(path, "").status, 405) << path;
      continue;
    }
    Fields form;
    for (const auto& spec : page.fields) {
      using tuvex::server::FieldKind;
      // A ciphertext suits the kinds not named in the switch; the others need a value in their own
      // format, or the form would be refused with 400 before the page is reached.
      std::string value = Helper::Encrypt("x");
      switch (spec.kind) {
        case FieldKind::PLAYER_ID:
        case FieldKind::UPLOADER_ID: value = PLAYER; break;
        case FieldKind::SUPPORT_ID: value = SupportId(PLAYER); break;
        case FieldKind::DEVICE_ID: value = DEVICE_A; break;
        case FieldKind::LABEL:
        case FieldKind::CODE: value = "x"; break;
        case FieldKind::INTEGER: value = "1"; break;
        default: break;
      }
      form.emplace_back(std::string(spec.name), value);
    }
    // Only the status is compared. A "null" body is also a success, so pages that find no record
    // pass as well.
    EXPECT_EQ(PostRaw(path, platform::Http::EncodeForm(form)).status, 200) << path;
    EXPECT_EQ(Get(path).status, 405) << path;
  }
}

}  // namespace
