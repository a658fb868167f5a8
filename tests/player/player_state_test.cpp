// The player state's fields and rules: fresh-install values, currencies, influence, the brand
// redirection of the brand choices, the date texts, the show accessors and the cash label.
#include <limits>

#include "data/seams/GameControllerSeam.h"
#include "data/session/BookingSession.h"
#include "data/session/GameEvents.h"
#include "platform/format/Culture.h"
#include "platform/format/DisplayCulture.h"
#include "player/player_support.h"

namespace {

using namespace tuvex;
using test::PlayerTest;
using TitleMatchType = Segment::TitleMatchType;

class PlayerStateTest : public PlayerTest {};

TEST_F(PlayerStateTest, FreshInstallReadsTheDefaults) {
  PlayerController player;
  player.Start();
  // The store was emptied in SetUp, so these are the answers for missing keys. Choices not yet
  // made read as -1, while influence and the start year have defaults of their own, 2 and 1980.
  EXPECT_EQ(player.Federation(), -1);
  EXPECT_EQ(player.Commissioner(), -1);
  EXPECT_EQ(player.ColorScheme(), -1);
  EXPECT_EQ(player.GameMode(), GameMode::PROGRAMM);
  EXPECT_EQ(player.Power(), 2);
  EXPECT_EQ(player.StartYear(), 1980);
  EXPECT_EQ(player.Year(), 0);
  EXPECT_EQ(player.Month(), 0);
  EXPECT_EQ(player.ChampOneType(), TitleMatchType::NONE);
  EXPECT_EQ(player.ChampTwoType(), TitleMatchType::NONE);
  EXPECT_EQ(player.Cash(), 0);
  EXPECT_EQ(player.Tokens(), 0);
  EXPECT_EQ(player.Gimmicks(), 0);
  EXPECT_EQ(player.VisualCash(), 0);
  EXPECT_EQ(player.SecondFedKey(), "");
  // Start registered both notification channels.
  const auto channels = platform::Notifications::Channels();
  ASSERT_EQ(channels.size(), 2u);
  EXPECT_EQ(channels[0].id, "game_channel0");
  EXPECT_EQ(channels[1].id, "reminder_channel1");
}

TEST_F(PlayerStateTest, TheDataLayerAsksTheRegisteredPlayer) {
  {
    PlayerController player;
    player.SetYear(3);
    // Constructing the player is enough to register it; Start has not been called here. The inner
    // block ends its life before the last check.
    EXPECT_EQ(&IPlayerController::Instance(), &player);
    EXPECT_EQ(IPlayerController::Instance().Year(), 3);
  }
  // Gone with its owner: the fresh-install answers come back, never a dangling player.
  EXPECT_EQ(IPlayerController::Instance().Year(), 0);
}

TEST_F(PlayerStateTest, CurrenciesAreStoredEncipheredAndNeverNegative) {
  PlayerController player;
  player.SetCash(-500);
  EXPECT_EQ(player.Cash(), 0);
  // The clamped value is what gets written: the store holds an enciphered zero, not the -500 that
  // was passed in.
  EXPECT_EQ(Helper::TryDecrypt(Store().GetString("CryptoCash")), "0");

  player.SetCash(2500);
  EXPECT_EQ(player.Cash(), 2500);
  // Comparing with a second encryption works only because the same text under the same key
  // enciphers to the same result.
  EXPECT_EQ(Store().GetString("CryptoCash"), Helper::Encrypt("2500"));
  EXPECT_FALSE(Store().HasKey("Cash"));

  player.SetTokens(12);
  player.SetGimmicks(7);
  EXPECT_EQ(Helper::TryDecrypt(Store().GetString("CryptoTokens")), "12");
  EXPECT_EQ(Helper::TryDecrypt(Store().GetString("CryptoGimmicks")), "7");
  // 12 - 20 would be -8, and the balance stops at 0 instead.
  player.AddTokens(-20);
  EXPECT_EQ(player.Tokens(), 0);
}

TEST_F(PlayerStateTest, CurrencyArithmeticSaturatesAtTheLimit) {
  constexpr int32_t max = std::numeric_limits<int32_t>::max();
  PlayerController player;
  player.SetCash(max - 10);
  // The plain 32-bit sum would overflow by 990, so the addition has to be done wider and then cut
  // to the limit.
  player.AddCash(1000);
  EXPECT_EQ(player.Cash(), max);
  // Widened before the multiplication; in 32 bits the product would overflow before the setter
  // ever saw it.
  player.SetGimmicks(int64_t{max} * 3);
  EXPECT_EQ(player.Gimmicks(), max);
  // From the full balance this lands on -5000, so the lower limit applies to a 64-bit amount too.
  player.AddCash(-int64_t{max} - 5000);
  EXPECT_EQ(player.Cash(), 0);
}

TEST_F(PlayerStateTest, UnreadableCurrencyTextsReadAsZero) {
  // Four ways to be unreadable: text that is no cipher text, a number with trailing letters, a
  // negative amount, and one too large for 32 bits. The last three decipher well and fail only as
  // numbers.
  for (const std::string& text : std::vector<std::string>{"not base64 %%", Helper::Encrypt("12abc"),
                                                          Helper::Encrypt("-40"), Helper::Encrypt("99999999999")}) {
    Store().SetString("CryptoCash", text);
    PlayerController player;
    player.Start();
    EXPECT_EQ(player.Cash(), 0) << text;
  }
}

TEST_F(PlayerStateTest, ACurrencyWriteThatCannotEncipherLeavesTheBalance) {
  // Member pointers let the same steps run against all three currencies, each with its own store
  // key.
  struct Case {
    const char* key;
    void (PlayerController::*set)(int64_t);
    void (PlayerController::*add)(int64_t);
    int32_t (PlayerController::*read)() const;
  };
  const Case cases[] = {
      {"CryptoCash", &PlayerController::SetCash, &PlayerController::AddCash, &PlayerController::Cash},
      {"CryptoTokens", &PlayerController::SetTokens, &PlayerController::AddTokens, &PlayerController::Tokens},
      {"CryptoGimmicks", &PlayerController::SetGimmicks, &PlayerController::AddGimmicks, &PlayerController::Gimmicks},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    test::UseFreshCipher();
    // Copied before the key is broken, since the same key must come back for the stored text to be
    // readable again.
    const std::string goodKey = *platform::Settings::Get("cipher.key");
    Store().DeleteAll();
    platform::SetLogRingSize(500);
    // The ring is emptied for each currency, so the count at the end covers this round's messages
    // alone.
    platform::ClearLogRing();
    {
      PlayerController player;
      player.Start();
      (player.*c.set)(5000);
      // Kept as cipher text, so the later comparison shows that nothing at all was rewritten.
      const std::string stored = Store().GetString(c.key);

      // The key setting breaks: the changes are refused whole, in the store and in memory.
      platform::Settings::Override("cipher.key", "short");
      // The override changes the setting; the reload makes the helper pick it up. Both are needed
      // again when the key is put back.
      Helper::ReloadCipherSettings();
      (player.*c.add)(100);
      (player.*c.add)(-300);
      // Had both changes gone through, the balance would be 5000 + 100 - 300 = 4800.
      EXPECT_EQ(Store().GetString(c.key), stored);
      platform::Settings::Override("cipher.key", goodKey);
      Helper::ReloadCipherSettings();
      // This player was not started again, so 5000 here shows that the balance in memory was left
      // alone as well.
      EXPECT_EQ((player.*c.read)(), 5000);
    }
    // Once the key is mended, the balance is all there.
    PlayerController again;
    again.Start();
    EXPECT_EQ((again.*c.read)(), 5000);
    std::size_t told = 0;
    for (const std::string& line : platform::RecentLogLines())
      if (line.find("currency changes are not stored") != std::string::npos) ++told;
    // Two changes were refused, but the message is logged once, not once per change.
    EXPECT_EQ(told, 1u);
  }
}

TEST_F(PlayerStateTest, PowerIsClampedToZeroToTen) {
  PlayerController player;
  // One value above the range, one below and one inside it. The store, under the key Influence,
  // must hold the clamped value, not the written one.
  for (const auto& [written, stored] : {std::pair{12, 10}, {-1, 0}, {7, 7}}) {
    player.SetPower(written);
    EXPECT_EQ(player.Power(), stored);
    EXPECT_EQ(Store().GetInt("Influence"), stored);
  }
}

TEST_F(PlayerStateTest, SecondBrandChoicesRedirectToItsRecordWithoutSaving) {
  PlayerController player;
  // With no second brand record present, the choices go to the main brand and straight into the
  // store.
  player.SetCommissioner(2);
  player.SetChampOneType(TitleMatchType::HARDCORE);
  EXPECT_EQ(Store().GetInt("Commissioner"), 2);
  EXPECT_EQ(Store().GetInt("ChampOneType"), static_cast<int32_t>(TitleMatchType::HARDCORE));

  player.SFed() = PlayerController::SecondFed{};
  player.SFed()->init = true;
  player.SetIsSecondActive(true);
  // An active brand that is also the one being played: from here the same setters write into the
  // record.
  player.SetIsSecondFed(true);
  player.SetCommissioner(5);
  player.SetColorScheme(3);
  player.SetChampOneType(TitleMatchType::POWER);
  EXPECT_EQ(player.SFed()->commissioner, 5);
  EXPECT_EQ(player.SFed()->color, 3);
  EXPECT_EQ(player.ChampOneType(), TitleMatchType::POWER);
  // The main brand's saved choice is still 2, and no colour key appeared, because the redirected
  // setters write only to the record in memory.
  EXPECT_EQ(Store().GetInt("Commissioner"), 2);
  EXPECT_FALSE(Store().HasKey("ColorScheme"));
  // These two name their brand outright, so they answer the same whichever brand is being played.
  EXPECT_EQ(player.GetFirstChampOne(), TitleMatchType::HARDCORE);
  EXPECT_EQ(player.GetSecondChampOne(), TitleMatchType::POWER);

  // While it is being set up (active, not yet init) it redirects too.
  player.SetIsSecondFed(false);
  player.SFed()->init = false;
  EXPECT_EQ(player.Commissioner(), 5);
  // Fully set up but not being played, so the main brand's commissioner 2 answers again.
  player.SFed()->init = true;
  EXPECT_EQ(player.Commissioner(), 2);
}

TEST_F(PlayerStateTest, DateTexts) {
  PlayerController player;
  player.Start();
  player.Init();
  EXPECT_EQ(player.YearString(), "Year 1");
  player.SetYear(std::numeric_limits<int32_t>::max());
  // Years count from zero and the label adds one. At the largest 32-bit year that sum must be
  // formed in a wider type, or it would wrap to a negative number.
  EXPECT_EQ(player.YearString(), "Year 2147483648");
  player.SetYear(0);
  EXPECT_EQ(player.MonthString(), "JANUARY");
  EXPECT_EQ(player.YearCurrent(), 1980);
  player.SetMonth(11);
  EXPECT_EQ(player.MonthString(), "DECEMBER");
  player.SetWeek(2);
  EXPECT_EQ(player.GetCurrentShowType(), 2);
  // Out of the calendar: logged defaults, never a crash.
  player.SetMonth(40);
  EXPECT_EQ(player.MonthString(), "");
  EXPECT_EQ(player.GetCurrentShowType(), -1);
  EXPECT_FALSE(player.GetWeek(0));
}

TEST_F(PlayerStateTest, AverageStarRatingRows) {
  PlayerController player;
  // With no shows there is nothing to divide by, and the answer is a plain zero.
  EXPECT_EQ(player.AverageStarRating(), 0.0f);
  // The rows sit in pairs on both sides of a step: 36.0 gives 1.0 but 35.9 only 0.9, 12.0 gives
  // 0.4 and 11.9 gives 0.3, 2.0 gives 0.1 and 1.9 nothing.
  for (const auto& [mean, expected] : {std::pair{36.0f, 1.0f},
                                       {35.9f, 0.9f},
                                       {12.0f, 0.4f},
                                       {11.9f, 0.3f},
                                       {5.9f, 0.2f},
                                       {2.0f, 0.1f},
                                       {1.9f, 0.0f}}) {
    player.MyShows().clear();
    // Two shows one point either side of the mean, such as 35 and 37 for 36, so reading only the
    // first or last show would miss the expected value.
    for (float rating : {mean - 1, mean + 1}) {
      auto show = std::make_shared<Show>();
      show->showRating = rating;
      player.MyShows().push_back(show);
    }
    EXPECT_FLOAT_EQ(player.AverageStarRating(), expected) << mean;
  }
}

TEST_F(PlayerStateTest, CurrentShowFollowsTheBookedWeek) {
  PlayerController player;
  player.SetYear(1);
  player.SetMonth(2);
  // March of the second year is month index 1 * 12 + 2 = 14, as Week numbers its house show.
  for (int32_t id : {13, 14, 15}) {
    auto house = std::make_shared<Show>();
    house->id = id;
    player.HouseShows().push_back(house);
  }
  for (int i = 0; i < 3; ++i) player.MyShows().push_back(std::make_shared<Show>());

  BookingSession::Instance().week = Week(Week::HOUSE_SHOW, 0);
  ASSERT_TRUE(player.CurrentShow());
  EXPECT_EQ(player.CurrentShow()->id, 14);
  // For a normal week the second number is the index into the show list, so 2 is the last of three
  // shows and 9 below is past the end.
  BookingSession::Instance().week = Week(1, 2);
  EXPECT_EQ(player.CurrentShow(), player.MyShows()[2]);
  BookingSession::Instance().week = Week(1, 9);
  EXPECT_EQ(player.CurrentShow(), nullptr);
  // With no week booked there is no current show, and the answer is null.
  BookingSession::Instance().week.reset();
  EXPECT_EQ(player.CurrentShow(), nullptr);
}

TEST_F(PlayerStateTest, CashAmountLabel) {
  // From 1000 up the amount is divided by 1000 and gets a k, with trailing zeros dropped: 1500 is
  // 1.5k, 2000 is 2k, and 999 stays whole.
  EXPECT_EQ(PlayerController::CashAmountText(1500), "+$ 1.5k");
  EXPECT_EQ(PlayerController::CashAmountText(999), "+$ 999");
  EXPECT_EQ(PlayerController::CashAmountText(0), "+$ 0");
  EXPECT_EQ(PlayerController::CashAmountText(2000), "+$ 2k");
  EXPECT_EQ(PlayerController::CashAmountText(-250), "<color=#FF606C>-$250</color>");
  EXPECT_EQ(PlayerController::CashAmountText(-1000), "<color=#FF606C>-$1k</color>");
  // The smallest 32-bit number has no positive counterpart in 32 bits, so its size must be taken
  // in a wider type before the sign is written in front.
  EXPECT_EQ(PlayerController::CashAmountText(std::numeric_limits<int32_t>::min()),
            "<color=#FF606C>-$2147483.648k</color>");
  // The device's decimal separator, and that alone: the pinned culture does not move it.
  platform::DisplayCulture::Set(*platform::Culture::Find("de-DE"));
  EXPECT_EQ(PlayerController::CashAmountText(1500), "+$ 1,5k");
  EXPECT_EQ(PlayerController::CashAmountText(-2250), "<color=#FF606C>-$2,25k</color>");
  EXPECT_EQ(PlayerController::CashAmountText(999), "+$ 999");
  // The display culture goes back first, so the next check changes the pinned culture alone. Both
  // outlive the test and must be restored.
  platform::DisplayCulture::Set(platform::Culture::EnUs());
  ASSERT_TRUE(platform::Culture::SetCurrent("de-DE"));
  EXPECT_EQ(PlayerController::CashAmountText(1500), "+$ 1.5k");
  platform::Culture::SetCurrent(platform::Culture::EnUs());
}

TEST_F(PlayerStateTest, CashChangeWithoutACounterOrEngineShowsTheAmountAtOnce) {
  int refreshes = 0;
  const auto refreshToken = GameEvents::Instance().currencyChanged.Add([&] { ++refreshes; });
  PlayerController player;
  player.SetCashTarget(platform::Vector3{1, 2, 3});
  player.SetCash(700);
  EXPECT_EQ(player.VisualCash(), 700);
  // The target belongs to one change: it is cleared even when no count runs, or the next change
  // would find a stale one.
  EXPECT_FALSE(player.CashTarget());
  EXPECT_EQ(refreshes, 1);

  // A counter on screen but no engine to run the count: still shown at once.
  GameControllerSeam::getActiveCashPosition.Register([] { return platform::Vector3{10, 20, 0}; });
  player.SetCashTarget(platform::Vector3{1, 2, 3});
  player.SetCash(2200);
  EXPECT_EQ(player.VisualCash(), 2200);
  EXPECT_FALSE(player.CashTarget());
  EXPECT_EQ(refreshes, 2);
  // The listener refers to a local counter, so it has to go before the test returns.
  GameEvents::Instance().currencyChanged.Remove(refreshToken);
  GameControllerSeam::getActiveCashPosition.Unregister();
}

}  // namespace
