// The cash ladder and the promo codes end to end, the game executable against its own
// tuvex-server: a stored career entered by CONTINUE opens FREE from the currency bar, watches the
// stand-in ad to its close (+$ 2.5k), then opens the code screen through ten taps on the
// federation menu's logo and redeems the built-in match code, a code the operator made with
// `promo add` (once; the second time the server says it was used) and a code the server lists in
// its first slot (the game pays its $ 50k). A restart keeps the cash, the
// ladder, the perk and the slot; the server holds the ladder's state and the slot's flag. The ladder and the code screen are
// checked against references in tests/e2e/screens/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/util/Helper.h"
#include "support/pixels.h"
#include "support/played_month.h"
#include "support/server_db.h"
#include "support/stored_career.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

const fs::path SCREENS_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";
constexpr const char* LADDER = "Canvas/SafeArea/Rewards/";
constexpr const char* CODES = "Canvas/SafeArea/Cheat/";
constexpr const char* POPUP = "Canvas/SafeArea/PopUp/Box/";
constexpr int32_t CASH = 100000;

class FreeCashAndCodesTest : public PlayedMonthFixture {
 protected:
  FreeCashAndCodesTest() : PlayedMonthFixture("G:5959", "59") {}
  fs::path Store() const { return home.Path() / "game/store.sqlite"; }

  // Types a code on the code screen and redeems it; the pop-up must say `message`.
  static std::string Code(const std::string& code, const std::string& message) {
    return "type " + std::string(CODES) + "Code " + code + "\ntap " + CODES + "Redeem\nframes 2\nwait-until net-idle 20\n"
           "frames 2\nassert-text-contains " + POPUP + "Message " + message + "\n";
  }
};

TEST_F(FreeCashAndCodesTest, TheLadderPaysAnAdAndCodesAreRedeemedOnceAndKept) {
  ASSERT_FALSE(RunGame(NewCareer(), "new").empty());
  ChangeStoredCareer(Store(), [](PlayerController& player) { player.SetCash(CASH); });
  ASSERT_TRUE(server.Operator({"promo", "add", "SPRINGFIVE", "--cash", "5000", "--cards", "507"}));
  // A code listed in the first server slot: the game itself pays the slot's gift.
  ASSERT_TRUE(server.Operator({"promo", "add", "WINTERGIFT", "--slot", "1"}));

  const std::string ladder = LADDER;
  std::string script = Continue(false) +
                       "tap Canvas/SafeArea/HUD/Rewards\nframes 2\nassert-active " + ladder + "Box\nadvance 1\n"
                       "assert-text " + ladder + "Box/Step1/Amount $ 2.5k\n"
                       "assert-text " + ladder + "Box/Step8/Amount $ 3.75k\n"
                       "assert-text " + ladder + "Box/Watch/Label Watch Ad for <color=#60FFA9>$ 2.5k</color>\n"
                       "screenshot " + Shot("free_cash_ladder") + "\n"
                       "tap " + ladder + "Box/Watch\nframes 3\nassert-active RewardedAd\n"
                       "advance 5.5\ntap RewardedAd/Panel/Close\nframes 3\nadvance 1\n"
                       "assert-player Cash " + std::to_string(CASH + 2500) + "\n"
                       "assert-active " + ladder + "Box/Step1/Check\n"
                       "assert-text " + ladder + "Box/Watch/Label Watch Ad for <color=#60FFA9>$ 1.25k</color>\n"
                       "screenshot " + Shot("free_cash_ladder_one") + "\n"
                       "tap " + ladder + "Close\nframes 2\n"
                       "tap " + std::string(CALENDAR) + "Fed\nframes 2\nassert-screen Fed\n";
  for (int tap = 0; tap < 10; ++tap) script += "tap Canvas/SafeArea/Fed/Logo\n";
  script += "tap Canvas/SafeArea/Fed/Code\nframes 2\nassert-screen Cheat\nadvance 1\n" +
            Code("pebbleholster", "10% off all Match costs when using on Show. Does not expire.") +
            "tap " + POPUP + "OK\nframes 2\n" + Code("SpringFive", "You have successfully redeemed your code!") +
            "tap " + POPUP + "OK\nframes 2\nadvance 1\n"
            // The gifted card is shown in the collection; back leads to the code screen again.
            "back\nframes 2\nadvance 1\nassert-screen Cheat\n"
            "assert-player Cash " + std::to_string(CASH + 7500) + "\n" +
            Code("springfive", "This code was already redeemed!") + "tap " + POPUP + "OK\nframes 2\n" +
            Code("NCDFTZY2", "Try another one.") + "tap " + POPUP + "OK\nframes 2\n" +
            Code("wintergift", "Enjoy your Game Cash and Cards!") + "tap " + POPUP + "OK\nframes 2\nadvance 1\n"
            "back\nframes 2\nadvance 1\nassert-screen Cheat\n"
            "assert-player Cash " + std::to_string(CASH + 57500) + "\n"
            "assert-store UsedInternalCheatNCDFTZY2 true\n"
            "assert-active " + CODES + "Perk2/Used\nassert-active " + CODES + "Gift1/Used\nadvance 1\n"
            "screenshot " + Shot("promo_codes") + "\nwait-until net-idle 20\n";
  const std::string output = RunGame(script, "play");
  ASSERT_FALSE(output.empty());

  // A restart keeps the cash, the ladder's step and the perk.
  const std::string again = Continue(false) + "assert-player Cash " + std::to_string(CASH + 57500) + "\n"
                            "assert-store UsedInternalCheatPEBBLEHOLSTER true\n"
                            "tap Canvas/SafeArea/HUD/Rewards\nframes 2\nassert-active " + ladder + "Box/Step1/Check\n"
                            "assert-inactive " + ladder + "Box/Step2/Check\n";
  ASSERT_FALSE(RunGame(again, "restart").empty());
  bool card = false;
  ChangeStoredCareer(Store(), [&card](PlayerController& player) {
    for (const auto& owned : player.MyCards())
      if (owned && owned->id == 507) card = true;
  });
  EXPECT_TRUE(card) << "the code's card joined the collection";
  // The server holds the ladder as the last shop upload sent it.
  const std::string ads = Helper::Decrypt(LastStoredField(home.Path() / "server.sqlite", "AdsIDs"));
  EXPECT_EQ(ads.substr(0, 2), "1,") << ads;
  // ... and the used slot's flag.
  const std::string flags = Helper::Decrypt(LastStoredField(home.Path() / "server.sqlite", "CData"));
  EXPECT_EQ(flags.substr(0, 2), "1,") << flags;

  const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
  for (const char* name : {"free_cash_ladder", "free_cash_ladder_one", "promo_codes"})
    ExpectLikeReference(Shot(name), SCREENS_DIR / ("ref_" + std::string(name) + ".png"), update,
                        "TUVEX_UPDATE_SCREEN_REFS");
}

}  // namespace
}  // namespace tuvex::test
