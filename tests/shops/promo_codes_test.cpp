// The promo-code screen: the built-in codes and their messages, the server slots matched by the
// codes the server listed (never by their names or by an empty entry), the gifts a slot and a
// server answer hand out through the pop-up, and everything that must count as a code not found.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/catalogue/DataLoader.h"
#include "platform/system/KeyValueStore.h"
#include "platform/system/Settings.h"
#include "shops/ShopScreens.h"
#include "shops/UICheat.h"
#include "shops_fixture.h"

namespace tuvex::test {
namespace {

// These tests drive the real code screen: it is registered before the scene is built, opened
// through the controller, and given codes by TryToRedeem, after which a few frames let the pop-up
// show its message and credit any gift. Results are read from the pop-up, the player's cash and
// the stored used-flags. The server's code list and base address are shared by the whole process,
// so SetUp saves or clears them and TearDown puts them back.
class PromoCodesTest : public ShopsTest {
 protected:
  void BeforeScene(MainScene& s) override { ShopScreens::Register(s.Screens()); }
  void SetUp() override {
    ShopsTest::SetUp();
    savedBase = platform::Settings::GetString("server.base_url");
    DataLoader::Instance().dynamic.clear();
    controller->Open(ScreenType::Cheat);
    Frames(2);
    screen = controller->GetScreen(ScreenType::Cheat)->GetComponent<UICheat>();
    ASSERT_NE(screen, nullptr);
  }
  void TearDown() override {
    platform::Settings::Override("server.base_url", savedBase);
    DataLoader::Instance().dynamic.clear();
    ShopsTest::TearDown();
  }
  // Types and redeems a code; the pop-up's message, closed again.
  std::string Redeem(const std::string& code) {
    screen->TryToRedeem(code);
    Frames(2);
    const std::string shown = PopUp();
    // The gift fields are emptied before the pop-up is okayed, so nothing left in them carries
    // over to the next code. A test that checks a gift's payment therefore calls TryToRedeem
    // itself.
    popUp->giftCash = 0;
    popUp->giftToken = 0;
    popUp->giftGimmick = 0;
    popUp->giftCards.reset();
    // PopUp gives an empty string for a hidden pop-up, so a code that showed nothing must not
    // press its button.
    if (popUp->GetGameObject()->ActiveSelf()) popUp->Okay();
    Frames(2);
    return shown;
  }
  static bool Flag(const std::string& code) {
    return platform::KeyValueStore::Instance().GetBool(UICheat::FLAG_PREFIX + code, false);
  }

  std::string savedBase;
  UICheat* screen = nullptr;
};

TEST_F(PromoCodesTest, TheBuiltInCodesGrantTheirPerkOnceInAnyCase) {
  struct Case {
    std::string typed;
    std::string code;
    std::string message;
  };
  // The order matters: the loop index is also the index into the screen's cheat marks. The second
  // entry shows the clean-up of input, as spaces are trimmed and case is ignored before the flag
  // is stored under the upper-case code.
  const std::vector<Case> cases{
      {"quillbark", "QUILLBARK", "10% off all Training costs Backstage. Does not expire."},
      {"  PebbleHolster ", "PEBBLEHOLSTER", "10% off all Match costs when using on Show. Does not expire."},
      {"WINDLEGRAVEN", "WINDLEGRAVEN", "10% off all healing costs in Shop. Does not expire."}};
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.code);
    EXPECT_FALSE(screen->cheats[i]->ActiveSelf());
    const int32_t cash = player->Cash();
    EXPECT_EQ(Redeem(c.typed), c.message);
    EXPECT_TRUE(Flag(c.code));
    EXPECT_TRUE(screen->cheats[i]->ActiveSelf()) << "the perk is marked used";
    EXPECT_EQ(Redeem(c.typed), UICheat::ALREADY);
    EXPECT_EQ(player->Cash(), cash) << "a perk is no gift";
  }
}

TEST_F(PromoCodesTest, TheMatchPerkLowersTheCatalogueMatchCosts) {
  CatalogueFiles files = ShopsCatalogue();
  files["matches.xml"] = DataSet(MatchCard(226, "Standard Match", "", 0) + MatchCard(229, "Ladder Match", "", 2));
  ASSERT_TRUE(LoadCatalogueFiles(files));
  DataLoader& loader = DataLoader::Instance();
  ASSERT_FALSE(loader.matches.empty());
  const auto& [id, match] = *loader.matches.begin();
  // The cost is copied out first because the perk changes the catalogue's own matches, and the
  // entry is then looked up anew.
  const int32_t before = match->costToPlay;
  Redeem("pebbleholster");
  // The reduced cost is rounded up to a whole number: a cost of 1005 would give 904.5 and so 905.
  const int32_t expected = static_cast<int32_t>(std::ceil(before * 0.9));
  EXPECT_EQ(loader.matches.begin()->second->costToPlay, expected) << id;
}

TEST_F(PromoCodesTest, AListedCodePaysItsSlotOnceAndSlotNamesAreNoCodes) {
  // The position in the list picks the slot: entry 1 belongs to slot BUILT_IN + 1, and the empty
  // entries leave their slots without a code.
  DataLoader::Instance().dynamic = {"", "SPRINGGIFT", "", "", ""};
  const int32_t cash = player->Cash();
  screen->TryToRedeem("springgift");
  Frames(1);
  EXPECT_EQ(PopUp(), UICheat::SLOT_MESSAGE);
  Frames(2);
  EXPECT_EQ(player->Cash(), cash + UICheat::SLOT_CASH) << "the pop-up credits the slot's cash";
  // The flag is kept under the slot's internal name, not under the code the server listed, so a
  // second try at the listed code is first matched to its slot and then found used.
  EXPECT_TRUE(Flag(UICheat::InternalCheats()[UICheat::BUILT_IN + 1]));
  popUp->Okay();
  Frames(2);
  EXPECT_TRUE(screen->cheats[UICheat::BUILT_IN + 1]->ActiveSelf());
  EXPECT_EQ(Redeem("SPRINGGIFT"), UICheat::ALREADY);
  EXPECT_EQ(player->Cash(), cash + UICheat::SLOT_CASH);

  // The slots' own names, an empty entry and blank input never pay a slot.
  for (const std::string typed : {"NCDFTZY2", "nstkota3", "", "   "}) {
    SCOPED_TRACE(typed);
    EXPECT_EQ(Redeem(typed), UICheat::NOT_FOUND);
  }
  EXPECT_FALSE(Flag("NCDFTZY2"));
  EXPECT_EQ(player->Cash(), cash + UICheat::SLOT_CASH);
  EXPECT_EQ(UICheat::InternalCheats()[UICheat::BUILT_IN], "NCDFTZY2");
  EXPECT_EQ(UICheat::InternalCheats()[UICheat::SLOTS - 1], "NSTKOTA3");
}

TEST_F(PromoCodesTest, CodesMatchTheirSlotsAndEmptyListEntriesMatchNothing) {
  DataLoader::Instance().dynamic = {"", "springgift", " ", "", ""};
  // MatchSlot has three outcomes: an index below SLOTS is a match, SLOTS itself, one past the last
  // slot, means refused, and no value means the code is neither known nor refused.
  const std::size_t refused = UICheat::SLOTS;
  // The list holds "springgift" in lower case yet the upper-case code matches it, so list entries
  // are compared without regard to case. The empty code is refused although the list has empty
  // entries.
  const std::vector<std::pair<std::string, std::optional<std::size_t>>> cases{
      {"", refused},          {"SPRINGGIFT", UICheat::BUILT_IN + 1},
      {"QUILLBARK", 0},       {"WINDLEGRAVEN", 2},
      {"NCDFTZY2", refused},  {"NSTKOTA3", refused},
      {"WTPBTUU7", std::nullopt}, {"OTHERCODE", std::nullopt}};
  for (const auto& [code, slot] : cases) EXPECT_EQ(UICheat::MatchSlot(code), slot) << code;
}

TEST_F(PromoCodesTest, AnUnreachableServerAndOverlongInputAreCodesNotFound) {
  // Nothing is expected to answer at this local port, so the request fails without a real server.
  platform::Settings::Override("server.base_url", "http://127.0.0.1:1/Tuvex/");
  const int32_t cash = player->Cash();
  screen->TryToRedeem("SOMECODE");
  EXPECT_TRUE(screen->IsWaiting());
  EXPECT_TRUE(screen->bublikContainer->ActiveSelf()) << "the busy ring turns while the server is asked";
  // A valid built-in code is used here on purpose: its missing flag can only come from the wait,
  // not from a bad code.
  screen->TryToRedeem("QUILLBARK");
  EXPECT_FALSE(Flag("QUILLBARK")) << "taps while waiting are ignored";
  // The frame limit keeps a request that never ends from hanging the test; the assertion after it
  // reports that case.
  for (int i = 0; i < 300 && screen->IsWaiting(); ++i) Frames(1);
  ASSERT_FALSE(screen->IsWaiting());
  Frames(1);
  EXPECT_EQ(PopUp(), UICheat::NOT_FOUND);
  EXPECT_FALSE(screen->bublikContainer->ActiveSelf());
  EXPECT_EQ(player->Cash(), cash);
  popUp->Okay();
  Frames(2);
  // Redeem gives the screen only two frames, so the refusal of an overlong code has to come
  // quickly.
  EXPECT_EQ(Redeem(std::string(33, 'A')), UICheat::NOT_FOUND);
}

TEST_F(PromoCodesTest, TheServersAnswerIsReadUnderTheGamesLimits) {
  struct Case {
    const char* text;
    bool accepted;
    bool redeemed;
    int32_t cash;
    std::vector<int32_t> cards;
  };
  // The fields arrive as strings. One missing, fractional, negative or too large value refuses the
  // whole answer, while an unknown card such as 99999 is dropped and the others kept, leaving 100
  // and 250.
  const std::vector<Case> cases{
      {R"([{"Redeemed":"0","Token":"2","Cash":"5000","Gimmick":"1","Cards":"100,99999,250"}])", true, false, 5000,
       {100, 250}},
      {R"([{"Redeemed":"1","Token":"2","Cash":"5000","Gimmick":"1","Cards":""}])", true, true, 0, {}},
      {R"([{"Redeemed":"0","Token":"0","Cash":"-5","Gimmick":"0","Cards":""}])", false, false, 0, {}},
      {R"([{"Redeemed":"0","Token":"0","Cash":"1000001","Gimmick":"0","Cards":""}])", false, false, 0, {}},
      {R"([{"Redeemed":"0","Token":"1.5","Cash":"0","Gimmick":"0","Cards":""}])", false, false, 0, {}},
      {R"([{"Redeemed":"0","Cash":"10","Gimmick":"0","Cards":""}])", false, false, 0, {}},
      {"null", false, false, 0, {}},
      {"", false, false, 0, {}},
      {"[]", false, false, 0, {}},
      {"not json", false, false, 0, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto gifts = UICheat::ReadRedeem(c.text);
    // This must stop the test on a mismatch, since the lines below read the gifts of an accepted
    // answer.
    ASSERT_EQ(gifts.has_value(), c.accepted);
    if (!gifts) continue;
    EXPECT_EQ(gifts->redeemed, c.redeemed);
    // For an answer already redeemed only the flag is compared; the amounts in its text are left
    // unchecked.
    if (c.redeemed) continue;
    EXPECT_EQ(gifts->cash, c.cash);
    EXPECT_EQ(gifts->cards, c.cards) << "cards the catalogue lacks are dropped";
  }
  // A refused answer shows the code as not found and gives nothing.
  const int32_t cash = player->Cash();
  // The answer is handed straight to the parser, so this part needs no server and no waiting
  // state.
  screen->ParseRedeem(R"([{"Redeemed":"0","Token":"0","Cash":"-5","Gimmick":"0","Cards":""}])");
  Frames(2);
  EXPECT_EQ(PopUp(), UICheat::NOT_FOUND);
  EXPECT_EQ(player->Cash(), cash);
  // The refusal is closed first, so the next message read belongs to the second answer.
  popUp->Okay();
  Frames(2);
  screen->ParseRedeem(R"([{"Redeemed":"0","Token":"0","Cash":"5000","Gimmick":"0","Cards":""}])");
  Frames(2);
  EXPECT_EQ(PopUp(), UICheat::REDEEMED);
  EXPECT_EQ(player->Cash(), cash + 5000);
}

}  // namespace
}  // namespace tuvex::test
