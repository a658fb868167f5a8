// The calendar screen in the game's main scene: paging, the login count, the TV ratings and
// bonus, the house show's unlock, the second brand's unlock and what each showing places.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "calendar/fed_logos.h"
#include "calendar_fixture.h"
#include "data/cards/FedComItem.h"
#include "data/catalogue/DataLoader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/system/KeyValueStore.h"
#include "platform/ui/RectTransform.h"
#include "player/PlayerController.h"
#include "shell/TextSizeScaler.h"
#include "shell/screens/RateUs.h"
#include "shell/widgets/UIFedImage.h"

namespace tuvex::test {
namespace {

// The same store the calendar reads and writes, so a test can set up a saved state before a
// showing and check afterwards what was saved.
platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }

// Noon keeps the date the same under time zone shifts of less than twelve hours. JANUARY_2 is
// exactly 86400 seconds later.
constexpr int64_t JANUARY_1 = 1798804800;    // 1 January 2027, noon UTC
constexpr int64_t JANUARY_2 = 1798891200;    // 2 January 2027
constexpr int64_t DECEMBER_31 = 1798718400;  // 31 December 2026

class CalendarScreenTest : public CalendarTest {
 protected:
  // The confirmation dialog the calendar placed last under its root.
  TextSizeScaler* Dialog() const {
    // Passing true includes inactive objects in the search. The result is null when no dialog was
    // placed, so tests assert on it before reading its text or buttons.
    const auto dialogs = Calendar()->GetGameObject()->GetComponentsInChildren<TextSizeScaler>(true);
    return dialogs.empty() ? nullptr : dialogs.back();
  }
  // Makes the month's house show playable: week 1 finished, week 2 not.
  void HouseMonth(int32_t month) {
    // month * 4 covers the shows of all earlier months, and two more put the career between the
    // second and third weekly show, the only place where the house show can be played. Month 2
    // needs 10 finished shows.
    player->SetMonth(month);
    SetProgramme(month, 1);
    AddFinishedShows(month * 4 + 2);
  }
};

TEST_F(CalendarScreenTest, PagingWrapsTheCalendarAndStoresTheMonth) {
  // The start year sets how many years there are to page through. From 1980 there are 20, which
  // makes index 19 the last year and its December the end of the calendar.
  player->SetStartYear(1980);
  player->SetYear(19);
  player->SetMonth(11);
  OpenCalendar();
  EXPECT_EQ(Calendar()->year.Get()->Text(), "Year 20");
  // The tap goes through the button's path in the scene, so the wiring is tested along with the
  // paging. The screen counts years from 1 while the store keeps the index: "Year 1" is stored as
  // 0.
  ASSERT_EQ(Run("tap Canvas/SafeArea/MainCalendar/Next\n"), 0) << output.str();
  EXPECT_EQ(Calendar()->year.Get()->Text(), "Year 1");
  EXPECT_EQ(Calendar()->month.Get()->Text(), "JANUARY");
  EXPECT_EQ(Store().GetInt("Month", -1), 0);
  EXPECT_EQ(Store().GetInt("Year", -1), 0);
  ASSERT_EQ(Run("tap Canvas/SafeArea/MainCalendar/Previous\n"), 0) << output.str();
  EXPECT_EQ(Calendar()->year.Get()->Text(), "Year 20");
  EXPECT_EQ(Calendar()->month.Get()->Text(), "DECEMBER");
  EXPECT_EQ(Store().GetInt("Month", -1), 11);
  EXPECT_EQ(Store().GetInt("Year", -1), 19);
}

// The playable week follows the career's progress, not the month on display. With no show finished
// it is week 1 of the first month, so paging forward must leave all four cells off.
TEST_F(CalendarScreenTest, APagedAwayMonthHasNoPlayableCellAndPagingBackRestoresIt) {
  OpenCalendar();
  ASSERT_TRUE(Cell(0)->ButtonOn()) << "the first week of a fresh career opens the pay-per-view choice";
  Calendar()->MonthForward();
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(Cell(i)->ButtonOn()) << "cell " << i << " of the month after";
  Calendar()->MonthBackward();
  EXPECT_TRUE(Cell(0)->ButtonOn());
}

// Streak holds the day of the year last counted, and StreakDays the total. 2 January is day 2,
// later than a stored 1, so the total goes from 10 to 11. On 1 January a stored 365 is replaced by
// 1, but the total stays at 10 because day 1 is not later than 365. A server time of 0 changes
// neither.
TEST_F(CalendarScreenTest, TheLoginDayCountsOnlyALaterDayOfTheServersYear) {
  const struct {
    const char* what;
    int64_t server;
    int32_t streak, days;
    int32_t wantStreak, wantDays;
  } cases[] = {
      {"1 January after 31 December", JANUARY_1, 365, 10, 1, 10},
      {"the same day again", JANUARY_1, 1, 10, 1, 10},
      {"the next day", JANUARY_2, 1, 10, 2, 11},
      {"no server time yet", 0, 200, 7, 200, 7},
  };
  for (const auto& c : cases) {
    Store().SetInt("Streak", c.streak);
    Store().SetInt("StreakDays", c.days);
    DataLoader::Instance().SetServerTime(c.server);
    // Leaving for the main screen first makes the next OpenCalendar a new showing, which reads the
    // values stored just above. The other tests that loop over cases do the same.
    controller->Open(ScreenType::Main);
    OpenCalendar();
    EXPECT_EQ(Store().GetInt("Streak", -1), c.wantStreak) << c.what;
    EXPECT_EQ(Store().GetInt("StreakDays", -1), c.wantDays) << c.what;
  }
  (void)DECEMBER_31;
}

// The exact rating is random, so each row checks only the range. In the second row, 2000 and 1000
// make a cost of 3000, and a show rating of 16 is 0.5 stars; away from the home venue that means
// 10.1 to 15.
TEST_F(CalendarScreenTest, APlayedShowDrawsTheRatingFromItsBand) {
  const struct {
    const char* what;
    int32_t venueCost, matchesCost, venue;
    float rating;
    float low, high;
  } cases[] = {
      {"3000 at 1.0 star", 1500, 1500, 300, 36, 15.1f, 20},
      {"3000 at 0.5 star, not the home venue", 2000, 1000, 300, 16, 10.1f, 15},
      {"1500 at 0.9 star", 1000, 500, 300, 32, 5.1f, 10},
      {"3001 at no star", 3001, 0, 300, 0, 15.1f, 20},
  };
  for (const auto& c : cases) {
    // Earlier cases' shows must go, so that the show added below is the only one the rating can
    // come from.
    player->MyShows().clear();
    auto show = Finished();
    show->venueCost = c.venueCost;
    show->matchesCost = c.matchesCost;
    show->venueCard = c.venue;
    show->showRating = c.rating;
    player->MyShows().push_back(show);
    // With the key removed, the true expected below can only have been written by this showing.
    Store().DeleteKey("CanRedeemTVRating");
    // This flag asks the refresh for a new rating. The refresh clears it, so every case has to set
    // it again.
    CalendarSession::Instance().isTVReward = true;
    controller->Open(ScreenType::Main);
    OpenCalendar();
    // The default of 0 lies below all the bands, so a rating that was never stored fails the lower
    // check.
    const float drawn = Store().GetFloat("TVPlace", 0);
    EXPECT_GE(drawn, c.low) << c.what;
    EXPECT_LE(drawn, c.high) << c.what;
    EXPECT_TRUE(Store().GetBool("CanRedeemTVRating", false)) << c.what;
    EXPECT_NE(Store().GetFloat("FloatFed4", 0), 0) << c.what;
    EXPECT_FALSE(CalendarSession::Instance().isTVReward) << "cleared by the refresh: " << c.what;
  }
}

// The two shows lead to different bands, which shows the one that was used. The weekly show costs
// 3001 and gives at least 15.1. The pay-per-view has no cost or stars and was held at the starting
// venue, where the bands for weak shows end at 15.
TEST_F(CalendarScreenTest, AfterThePayPerViewTheWeeklyShowBeforeItDecides) {
  auto weekly = Finished();
  weekly->venueCost = 3001;
  auto p4v = Finished();
  p4v->currentWeek = 3;
  p4v->showRating = 0;
  p4v->venueCard = UICalendar::STARTING_VENUE;
  player->MyShows() = {Finished(), Finished(), weekly, p4v};
  CalendarSession::Instance().isTVReward = true;
  OpenCalendar();
  EXPECT_GE(Store().GetFloat("TVPlace", 0), 15.1f);
}

TEST_F(CalendarScreenTest, TheTableRanksTheBrandAndShowsNAWithoutRivalRatings) {
  Store().SetFloat("TVPlace", 16.5f);
  // FloatFed keys count from 1 while federations count from 0, so FloatFed1 belongs to federation
  // 0, the player's own. Its row takes TVPlace instead, which is why 17.25 is higher than 16.50
  // and yet appears nowhere.
  Store().SetFloat("FloatFed1", 17.25f);
  Store().SetFloat("FloatFed2", 12);
  Store().SetFloat("FloatFed3", 7);
  Store().SetFloat("FloatFed4", 3);
  Store().SetInt("ColorScheme", 1);
  OpenCalendar();
  const auto& rows = Calendar()->Rows();
  EXPECT_EQ(rows[0].federation, 0);
  EXPECT_EQ(rows[0].scheme, 1);
  EXPECT_EQ(rows[0].value, "16.50");
  EXPECT_EQ(rows[1].value, "12.00");
  EXPECT_EQ(rows[1].federation, 1);
  EXPECT_EQ(rows[1].scheme, 0) << "the rivals wear the schemes the brand does not";
  EXPECT_EQ(rows[2].value, "7.00");
  EXPECT_EQ(rows[3].value, "3.00");
  EXPECT_EQ(rows[3].federation, 3);
  EXPECT_FALSE(Calendar()->norating.Get()->ActiveSelf());

  // One missing rival rating is enough to turn the whole table to N/A, the brand's own row
  // included, although TVPlace is still stored.
  Store().DeleteKey("FloatFed4");
  controller->Open(ScreenType::Main);
  OpenCalendar();
  for (const auto& row : Calendar()->Rows()) EXPECT_EQ(row.value, "N/A");
  EXPECT_TRUE(Calendar()->norating.Get()->ActiveSelf());
}

// The world rectangle of an object: lower-left and upper-right corners.
std::pair<platform::Vector3, platform::Vector3> Bounds(platform::GameObject* object) {
  const auto corners = platform::RectTransform::Of(object)->WorldCorners();
  return {corners[0], corners[2]};
}

// Here the brand is federation 1, so FloatFed2 is the value its TVPlace replaces. The ranking is
// then 17.25, 12.5, 7 and 3, which puts the brand in row 1 and makes rows and federations worth
// comparing one by one.
TEST_F(CalendarScreenTest, EveryRatingsRowAndTheNewsButtonShowAFederationsLogo) {
  const FederationLogos table;
  Store().SetFloat("TVPlace", 12.5f);
  Store().SetFloat("FloatFed1", 17.25f);
  Store().SetFloat("FloatFed2", 12);
  Store().SetFloat("FloatFed3", 7);
  Store().SetFloat("FloatFed4", 3);
  // The scheme is set both in the store and on the player, so the ratings row and the news button
  // must show 2 whichever of the two they read.
  Store().SetInt("ColorScheme", 2);
  player->SetColorScheme(2);
  player->SetFederation(1);
  OpenCalendar();
  platform::GameObject* root = Calendar()->GetGameObject();
  const auto& rows = Calendar()->Rows();
  for (int row = 0; row < 4; ++row) {
    platform::GameObject* object = root->FindChild("Ratings/Fed" + std::to_string(row));
    ASSERT_NE(object, nullptr) << row;
    const UIFedImage* logo = object->GetComponent<UIFedImage>();
    ASSERT_NE(logo, nullptr) << "row " << row << " draws a federation logo";
    const auto& entry = rows[static_cast<std::size_t>(row)];
    EXPECT_TRUE(object->ActiveSelf()) << row;
    EXPECT_EQ(logo->Fed(), entry.federation) << row;
    EXPECT_EQ(logo->Colr(), entry.scheme) << row;
    const auto colours = UIFedImage::LayerColors(entry.federation, entry.scheme, true);
    const std::array<const platform::Ref<platform::UIImage>*, 3> layers{&logo->spriteA, &logo->spriteB, &logo->spriteC};
    for (std::size_t k = 0; k < layers.size(); ++k) {
      ASSERT_NE(layers[k]->Get(), nullptr);
      // A logo may leave some of its three layers off, and the colour of a layer that is off is
      // not seen, so only the active ones are compared.
      if (layers[k]->Get()->GetGameObject()->ActiveSelf()) {
        EXPECT_EQ(layers[k]->Get()->GetColor(), colours[k]) << row;
      }
    }
  }
  EXPECT_EQ(rows[1].federation, 1) << "the brand is second at 12.50";

  platform::GameObject* news = root->FindChild("News/NewsFed");
  ASSERT_NE(news, nullptr);
  const UIFedImage* newsLogo = news->GetComponent<UIFedImage>();
  ASSERT_NE(newsLogo, nullptr);
  EXPECT_TRUE(news->ActiveSelf());
  EXPECT_EQ(newsLogo->Fed(), 1);
  EXPECT_EQ(newsLogo->Colr(), 2) << "the managed brand's scheme";
  // The logo and the caption share the button without covering each other.
  const auto [logoMin, logoMax] = Bounds(news);
  const auto [textMin, textMax] = Bounds(root->FindChild("News/Label"));
  // Two rectangles are apart when one ends before the other begins on at least one axis; edges
  // that touch still count as apart.
  EXPECT_TRUE(logoMax.x <= textMin.x || textMax.x <= logoMin.x || logoMax.y <= textMin.y || textMax.y <= logoMin.y)
      << "logo x " << logoMin.x << ".." << logoMax.x << ", caption x " << textMin.x << ".." << textMax.x;
  // Without a minimum width, a logo shrunk to almost nothing would pass the overlap check.
  EXPECT_GE(logoMax.x - logoMin.x, 40) << "the logo is big enough to tell apart";

  // A federation the tables do not list: its logos are off, and the log says why.
  player->SetFederation(7);
  controller->Open(ScreenType::Main);
  OpenCalendar();
  EXPECT_FALSE(news->ActiveSelf());
  int off = 0;
  // Counts the rows whose logo is off. The three rivals are still listed federations and keep
  // theirs.
  for (int row = 0; row < 4; ++row) off += root->FindChild("Ratings/Fed" + std::to_string(row))->ActiveSelf() ? 0 : 1;
  EXPECT_EQ(off, 1) << "only the brand's own row names the unknown federation";
  EXPECT_TRUE(LogContains("federation 7"));
}

TEST_F(CalendarScreenTest, TheBonusPaysOnceByTheBrandsRating) {
  const struct {
    float rating;
    int32_t paid;
  } cases[] = {{15.0f, 200}, {15.01f, 300}, {10.0f, 100}};
  for (const auto& c : cases) {
    Store().SetFloat("TVPlace", c.rating);
    // A rating for the last rival is stored along with the brand's own, and the flag below marks
    // the bonus as unclaimed; each case must renew the flag because the claim clears it.
    Store().SetFloat("FloatFed4", 3);
    Store().SetBool("CanRedeemTVRating", true);
    controller->Open(ScreenType::Main);
    OpenCalendar();
    ASSERT_TRUE(Calendar()->claimReward.Get()->Interactable());
    // Cash carries over from case to case, so the payment is measured as a difference.
    const int32_t before = player->Cash();
    ASSERT_EQ(Run("tap Canvas/SafeArea/MainCalendar/Ratings/Claim\n"), 0) << output.str();
    EXPECT_EQ(player->Cash() - before, c.paid) << c.rating;
    EXPECT_FALSE(Store().GetBool("CanRedeemTVRating", true));
    EXPECT_FALSE(Calendar()->claimReward.Get()->Interactable());
    EXPECT_EQ(Calendar()->claimImage.Get()->GetColor(), (platform::Color{0.5f, 0.5f, 0.5f, 1}));
    // A second claim that gets through finds nothing to pay.
    Calendar()->ClaimTVBonus();
    EXPECT_EQ(player->Cash() - before, c.paid) << c.rating;
  }
}

// Months before index 2 hold 8 shows, so 9, 10 and 11 finished shows mean one, two and three in
// this month. Only 10 offers the unlock, and even then the house cell stays off until it has been
// bought.
TEST_F(CalendarScreenTest, TheHouseShowIsPlayableBetweenTheSecondAndThirdWeeklyShow) {
  const struct {
    int finished;
    bool playable;
  } cases[] = {{9, false}, {10, true}, {11, false}};
  player->SetMonth(2);
  SetProgramme(2, 1);
  for (const auto& c : cases) {
    player->MyShows().clear();
    AddFinishedShows(c.finished);
    controller->Open(ScreenType::Main);
    OpenCalendar();
    EXPECT_EQ(Calendar()->IsHousePlayable(), c.playable) << c.finished << " shows finished";
    EXPECT_EQ(Calendar()->unlockHouse.Get()->ActiveSelf(), c.playable) << c.finished;
    EXPECT_FALSE(House()->ButtonOn()) << "locked behind the unlock control";
  }
}

TEST_F(CalendarScreenTest, TheHouseUnlockWithTheDiscountAsksFourThousandAndPaysOnce) {
  HouseMonth(2);
  // This stored flag is what lowers the price from 5000 to 4000. It is set before the calendar
  // opens, so the cell and the dialog both show $ 4k.
  Store().SetBool("UsedInternalCheatMARBLEFEN", true);
  // The finished week would bring the federation overview over the calendar first.
  Store().SetBool("FedOverview", false);
  player->SetCash(10000);
  OpenCalendar();
  EXPECT_EQ(House()->selectType.Get()->Text(), "$ 4k");
  ASSERT_EQ(Run("tap Canvas/SafeArea/MainCalendar/House/Unlock\n"), 0) << output.str();
  TextSizeScaler* dialog = Dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->message.Get()->Text(),
            "Are you sure you want to unlock this House Show for\n<color=#FF606C>$ 4k</color>?\n\nThis applies to only "
            "MARCH Year 1.");
  // Both confirmations arrive with no frame between them. The cash would cover two payments, so
  // 10000 must end at 6000 and not at 2000.
  dialog->yes.Get()->onClick.Invoke();
  dialog->yes.Get()->onClick.Invoke();
  EXPECT_EQ(player->Cash(), 6000) << "a dialog confirmed twice pays once";
  EXPECT_TRUE(Store().GetBool("HousePurchased", false));
  EXPECT_TRUE(House()->ButtonOn());
  EXPECT_FALSE(Calendar()->unlockHouse.Get()->ActiveSelf());
}

TEST_F(CalendarScreenTest, TooLittleCashForTheHouseShowChangesNothing) {
  HouseMonth(2);
  Store().SetBool("UsedInternalCheatMARBLEFEN", true);
  player->SetCash(3999);
  OpenCalendar();
  // Called without the dialog, so the purchase itself must compare cash and price. 3999 is one
  // short of the discounted 4000, and the refusal leaves cash, stored flag and unlock control as
  // they were.
  Calendar()->PurchaseHouse();
  EXPECT_EQ(player->Cash(), 3999);
  EXPECT_FALSE(Store().GetBool("HousePurchased", false));
  EXPECT_EQ(PopUpText(), "You don't have enough <color=#60FFA9>Game Cash</color> for this!");
  EXPECT_TRUE(Calendar()->unlockHouse.Get()->ActiveSelf());
  Store().SetBool("UsedInternalCheatMARBLEFEN", false);
  // Enough for the discounted price but one short of the full one, so a refusal here proves that
  // the price is worked out anew at the purchase.
  player->SetCash(4999);
  Calendar()->PurchaseHouse();
  EXPECT_EQ(player->Cash(), 4999) << "without the discount the price is 5000";
}

TEST_F(CalendarScreenTest, TheSecondBrandNeedsFiftyWrestlersAndFourCoinsPaidOnce) {
  OpenCalendar();
  // The wrestler count is checked at this step, before the purchase popup opens. Its refusal goes
  // through the message seam that the fixture records, while the lack of coins below is told in a
  // popup.
  Calendar()->TryToPurchaseFed();
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(), "<color=#FFD700>50 Wrestlers</color> required to use this feature!");
  EXPECT_FALSE(Calendar()->purchasesecondpopup.Get()->ActiveSelf());

  player->SetGimmicks(3);
  Calendar()->PurchaseFed();
  EXPECT_EQ(player->Gimmicks(), 3);
  EXPECT_EQ(PopUpText(), "You don't have enough Gimmick Coins for this!");
  EXPECT_FALSE(Store().GetBool("SecondFedPurchased", false));

  // Enough coins for two purchases: a single charge leaves 4, a double one would leave 0.
  player->SetGimmicks(8);
  Calendar()->PurchaseConfirmFed();
  TextSizeScaler* dialog = Dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->message.Get()->Text(), "Are you sure you want to unlock second fed?");
  dialog->yes.Get()->onClick.Invoke();
  // Stands for a second confirmation. The brand is already owned, so nothing more may be taken.
  Calendar()->PurchaseFed();
  EXPECT_EQ(player->Gimmicks(), 4) << "a dialog confirmed twice pays once";
  EXPECT_TRUE(Store().GetBool("SecondFedPurchased", false));
  EXPECT_FALSE(Calendar()->purchaseFed.Get()->ActiveSelf());
  EXPECT_TRUE(Calendar()->takeFed.Get()->ActiveSelf());
  EXPECT_TRUE(Calendar()->secondpopup.Get()->ActiveSelf());
}

// The static flag marks the offer as made for this run, even when the setting is off and nothing
// is shown. Setting it back to false plays the part of a new run.
TEST_F(CalendarScreenTest, TheOverviewIsOfferedOncePerRunWithTheSettingOn) {
  player->MyShows().push_back(Finished());
  Store().SetBool("FedOverview", false);
  OpenCalendar();
  EXPECT_EQ(Calendar()->GetGameObject()->FindChild("Reminder"), nullptr) << "the setting is off";
  EXPECT_TRUE(UICalendar::isReminder);
  UICalendar::isReminder = false;
  Store().SetBool("FedOverview", true);
  controller->Open(ScreenType::Main);
  OpenCalendar();
  platform::GameObject* overview = Calendar()->GetGameObject()->FindChild("Reminder");
  ASSERT_NE(overview, nullptr) << "the overview lies over the calendar";
  EXPECT_TRUE(UICalendar::isReminder);
  // Removed at once, so that an object found under this name after the next showing could only be
  // a new one.
  platform::DestroyImmediate(overview);
  controller->Open(ScreenType::Main);
  OpenCalendar();
  EXPECT_EQ(Calendar()->GetGameObject()->FindChild("Reminder"), nullptr) << "once per run";
}

// RateUs holds the count and Feedback records that the prompt was shown. At 7 nothing happens; at
// 8 the prompt appears and the flag keeps the next showing from adding another.
TEST_F(CalendarScreenTest, TheRateUsPromptComesOnceAfterTheEighthShow) {
  Store().SetInt("RateUs", 7);
  OpenCalendar();
  EXPECT_FALSE(Store().GetBool("Feedback", false));
  Store().SetInt("RateUs", 8);
  controller->Open(ScreenType::Main);
  OpenCalendar();
  EXPECT_TRUE(Store().GetBool("Feedback", false));
  controller->Open(ScreenType::Main);
  OpenCalendar();
  std::size_t prompts = 0;
  // The prompt need not lie under the calendar, so every root of the scene is searched, inactive
  // objects included.
  for (platform::GameObject* root : engine->Scenes().GetScene(0)->Roots())
    prompts += root->GetComponentsInChildren<RateUs>(true).size();
  EXPECT_EQ(prompts, 1u);
}

// Four finished shows put the career in month 1. A switch from month 1 stays there, from 2 it goes
// back to 1, and from 3 only to 2: a single step, not a jump to the career's month.
TEST_F(CalendarScreenTest, ABrandSwitchStepsBackOneMonthAtMost) {
  AddFinishedShows(4);
  const struct { int32_t month, want; } cases[] = {{1, 1}, {2, 1}, {3, 2}};
  OpenCalendar();
  for (const auto& c : cases) {
    player->SetMonth(c.month);
    Calendar()->SwitchFed();
    EXPECT_EQ(player->Month(), c.want) << "from month " << c.month;
  }
}

// The request to show the second brand is used up by the first showing, even if the brand is not
// owned. It must therefore be set again after the purchase flag for the popup to appear.
TEST_F(CalendarScreenTest, ANewCareerPlusShowsTheSecondBrandOnceWhenOwned) {
  UICalendar::isSecondFed = true;
  OpenCalendar();
  EXPECT_FALSE(Calendar()->secondpopup.Get()->ActiveSelf()) << "the second brand is not owned";
  EXPECT_FALSE(UICalendar::isSecondFed);
  Store().SetBool("SecondFedPurchased", true);
  UICalendar::isSecondFed = true;
  controller->Open(ScreenType::Main);
  OpenCalendar();
  EXPECT_TRUE(Calendar()->secondpopup.Get()->ActiveSelf());
  EXPECT_TRUE(Calendar()->takeFed.Get()->ActiveSelf());
  EXPECT_FALSE(Calendar()->purchaseFed.Get()->ActiveSelf());
}

TEST_F(CalendarScreenTest, ABrandAShowAheadWaitsBehindTheOther) {
  // A reference to the shared catalogue, not a copy. The entries are cleared at the end so that
  // later tests do not find these four federations.
  auto& feds = DataLoader::Instance().federations;
  feds.assign(4, FedComItem{});
  const char* acronyms[] = {"NWX", "PCW", "GLF", "TRW"};
  for (int i = 0; i < 4; ++i) feds[static_cast<std::size_t>(i)].Acronym = acronyms[i];
  player->SetSecondFederation(2);
  player->SetIsSecondActive(true);
  // Assigned first because the two counters below are set through it. 1 against 0 puts the active
  // brand one show ahead, so its second week must wait for federation 2, whose acronym GLF the
  // label names.
  player->SFed() = PlayerController::SecondFed{};
  player->SFed()->synced1 = 1;
  player->SFed()->synced2 = 0;
  SetProgramme(0, 1);
  Store().SetBool("IsAngle", true);
  AddFinishedShows(1);
  OpenCalendar();
  EXPECT_EQ(Label(1), "PREVIEW!\n\nFINISH GLF\nWEEK 1 SHOW\nTO PROCEED!");
  EXPECT_TRUE(Calendar()->switchFed.Get()->ActiveSelf());
  EXPECT_TRUE(Calendar()->roster.Get()->Interactable());
  Cell(1)->weekButton.Get()->onClick.Invoke();
  EXPECT_EQ(Opened(), ScreenType::ShowPreview) << "the waiting week only looks ahead";
  feds.clear();
}

}  // namespace
}  // namespace tuvex::test
