// The inbox screen, the daily streak and its rewards, and the data-collision choice: rows newest
// first with their read look, a message's gifts paid once, the support key and line breaks in
// the text, the day counting across the year's end, the 5-, 15- and 30-day rewards paid once,
// and the screenshots of the three screens against their references.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "data/catalogue/DataLoader.h"
#include "online/GameController.h"
#include "online/StartupSteps.h"
#include "platform/assets/Sprite.h"
#include "platform/format/DateTime.h"
#include "platform/headless/HeadlessRunner.h"
#include "shell/dev/ShellCommands.h"
#include "shell/screens/UIDataCollision.h"
#include "shell/screens/UIMail.h"
#include "shell/screens/UIMails.h"
#include "shell/screens/UIReward.h"
#include "shell/screens/UIStars.h"
#include "shell/shell_fixture.h"
#include "support/pixels.h"
#include "support/temp_dir.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

const fs::path SCREENS_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";

// Midday keeps the time well inside its date, so the streak test can add an hour and still be on
// the same day. The result of FromCivil() is dereferenced unchecked, so pass real dates only.
int64_t Day(int year, int month, int day) {
  return platform::DateTime::FromCivil(year, month, day, 12)->EpochSeconds();
}

class InboxScreensTest : public ShellTest {
 protected:
  // The base set-up runs first because the controller used below comes from it. The messages are
  // stored oldest first, the reverse of the order in which the rows are expected. Only message 102
  // carries gifts: 2500 cash, 3 tokens and the cards 2 and 3.
  void SetUp() override {
    ShellTest::SetUp();
    DataLoader::Instance().inbox = {
        Inbox{101, "Welcome, promoter", "1/2/2024", "Your first week starts now.", 0, 0, 0, ""},
        Inbox{102, "A gift from the office", "1/3/2024", "Thanks for playing!\nYour key: supportID", 2500, 3, 0, "2,3"},
        Inbox{103, "Server maintenance", "1/4/2024", "Back soon.", 0, 0, 0, ""}};
    // The unread count is set by itself and is not worked out from the list or the read flags, so
    // it has to be kept in step with the number of messages above.
    StartupSteps::Instance().SetUnreadCount(3);
    screen = controller->GetScreen(ScreenType::Inbox)->GetComponent<UIMails>();
    // A fatal failure in SetUp() makes the test body be skipped, so the tests can use the screen
    // without checking it again.
    ASSERT_NE(screen, nullptr);
  }
  // Both objects are shared by the whole process, so they are put back to their default state;
  // otherwise messages and counts would leak into the next test.
  void TearDown() override {
    DataLoader::Instance() = DataLoader{};
    StartupSteps::Instance() = StartupSteps{};
    ShellTest::TearDown();
  }
  // Rows come in child order, which is the order on screen. The pointers are good only while the
  // screen keeps its rows: they go when it closes, so call this again after reopening.
  std::vector<UIMail*> Rows() {
    std::vector<UIMail*> rows;
    platform::GameObject* content = screen->content.Get()->GetGameObject();
    for (int i = 0; i < content->ChildCount(); ++i) rows.push_back(content->GetChild(i)->GetComponent<UIMail>());
    return rows;
  }
  // The object's name ends in the number of days, as in Reward15. A missing object gives null,
  // which the caller has to check.
  UIReward* Reward(int days) {
    platform::GameObject* object = engine->FindPath("Canvas/SafeArea/Inbox/Rewards/Reward" + std::to_string(days));
    return object ? object->GetComponent<UIReward>() : nullptr;
  }
  platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }
  UIDataCollision* Collision() {
    return controller->GetScreen(ScreenType::DataCollision)->GetComponent<UIDataCollision>();
  }

  UIMails* screen = nullptr;
};

TEST_F(InboxScreensTest, RowsShowNewestFirstAndGoWhenTheScreenCloses) {
  // The read flag is stored per message under "Inbox" and its id, so it can be set before the row
  // exists.
  Store().SetBool("Inbox101", true);
  controller->Open(ScreenType::Inbox);
  Frames();
  auto rows = Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->header->Text(), "Server maintenance");
  EXPECT_EQ(rows[1]->header->Text(), "A gift from the office");
  EXPECT_EQ(rows[2]->header->Text(), "Welcome, promoter");
  EXPECT_EQ(rows[2]->date->Text(), "1/2/2024");
  // The read look is the row's own teal sprite, so the check compares two members of one row and
  // needs no asset name.
  EXPECT_EQ(rows[2]->button->GetSprite(), rows[2]->teal) << "a read message";
  EXPECT_NE(rows[0]->button->GetSprite(), rows[0]->teal);
  EXPECT_EQ(HUDController::Instance()->unreadCount, 3) << "the bar's badge follows the loader's count";
  controller->Open(ScreenType::MainCalendar);
  Frames();
  EXPECT_TRUE(Rows().empty());
}

TEST_F(InboxScreensTest, ATappedMessagesGiftsArePaidOnce) {
  // A known starting amount makes the payment visible: 1000 plus the gift of 2500 gives the 3500
  // checked below.
  player->SetCash(1000);
  controller->Open(ScreenType::Inbox);
  Frames();
  // The gift is the middle one of three messages, so it has index 1 here and is Mail1 in the
  // tapped path.
  UIMail* gift = Rows()[1];
  // The row is tapped as a player taps it.
  ASSERT_EQ(Run("tap Canvas/SafeArea/Inbox/List/Viewport/Content/Mail1\nframes 2\n"), 0) << output.str();
  // The support key replaces its marker when the text is shown, and the line break in the message
  // is kept.
  EXPECT_EQ(popUp->message->Text(),
            "Thanks for playing!\nYour key: <color=#B6FFFF>" + GameController::SupportKey() + "</color>");
  EXPECT_EQ(player->Cash(), 3500);
  EXPECT_EQ(player->Tokens(), 3);
  EXPECT_TRUE(player->IsOwned(2) && player->IsOwned(3));
  // Opening the message takes one off the loader's count and the bar follows, both going from 3 to
  // 2.
  EXPECT_EQ(DataLoader::Instance().unreadCount, 2);
  EXPECT_EQ(HUDController::Instance()->unreadCount, 2);
  EXPECT_EQ(gift->button->GetSprite(), gift->teal);
  EXPECT_TRUE(Store().GetBool("Inbox102"));
  // The pop-up is closed before the second tap, so finding it active afterwards shows that the tap
  // opened it again.
  popUp->Okay();
  Frames(2);

  ASSERT_EQ(Run("tap Canvas/SafeArea/Inbox/List/Viewport/Content/Mail1\nframes 2\n"), 0) << output.str();
  EXPECT_TRUE(popUp->GetGameObject()->ActiveSelf());
  EXPECT_EQ(player->Cash(), 3500) << "opened again: the text only";
  EXPECT_EQ(player->Tokens(), 3);
  EXPECT_EQ(DataLoader::Instance().unreadCount, 2);
  // A row made afresh shows the message as read.
  controller->Open(ScreenType::MainCalendar);
  // Closing and opening the screen builds new rows, so the teal look can no longer come from the
  // tapped row and must come from the stored flag.
  controller->Open(ScreenType::Inbox);
  Frames();
  EXPECT_EQ(Rows()[1]->button->GetSprite(), Rows()[1]->teal);
}

TEST_F(InboxScreensTest, TheSupportKeyShowsInLightCyan) {
  // Each occurrence of the marker is replaced, not just the first, and text without it comes back
  // unchanged.
  EXPECT_EQ(UIMail::PopUpText("a supportID b supportID", "k"), "a <color=#B6FFFF>k</color> b <color=#B6FFFF>k</color>");
  EXPECT_EQ(UIMail::PopUpText("no key", "k"), "no key");
}

// "Streak" holds the day of the year last seen and "StreakDays" the number of days counted. A day
// counts when its number is higher than the stored one, so a gap adds one day and does not end the
// streak: from 62 to 64 the count goes from 2 to 3. On 1 January the number falls from 366 to 1,
// so that day is stored but not counted, and 2 January counts again.
TEST_F(InboxScreensTest, TheStreakCountsOneDayPerCalendarDay) {
  struct Step {
    const char* name;
    int64_t now;
    int32_t days, streak;
  };
  const Step steps[] = {
      {"first launch", Day(2024, 3, 1), 1, 61},   {"same day again", Day(2024, 3, 1) + 3600, 1, 61},
      {"next day", Day(2024, 3, 2), 2, 62},       {"a day skipped", Day(2024, 3, 4), 3, 64},
      {"31 December", Day(2024, 12, 31), 4, 366}, {"1 January: not counted", Day(2025, 1, 1), 4, 1},
      {"2 January", Day(2025, 1, 2), 5, 2},
  };
  // The steps share one store and depend on their order, as each starts from the values the one
  // before it left.
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    UIStars::CountDay(step.now);
    EXPECT_EQ(Store().GetInt("StreakDays"), step.days);
    EXPECT_EQ(Store().GetInt("Streak"), step.streak);
  }
}

TEST_F(InboxScreensTest, TheStreakDisplayLightsTheCountedDays) {
  // 5 March 2024 is day 65 of the year, one above the stored 64, so showing the display raises the
  // count from 4 to 5.
  DataLoader::Instance().SetServerTime(Day(2024, 3, 5));
  Store().SetInt("Streak", 64);
  Store().SetInt("StreakDays", 4);
  UIStars* display = UIStars::Build(engine->FindPath("Canvas/SafeArea"));
  // Build() also registers the display with the start-up steps, which is how they can find it
  // later.
  EXPECT_EQ(StartupSteps::Instance().stars.Get(), display->GetGameObject());
  display->GetGameObject()->SetActive(true);
  Frames(3);
  EXPECT_EQ(Store().GetInt("StreakDays"), 5);
  // Star indexes start at zero: with five days counted, index 3 is an ordinary lit day, index 4
  // the reward day in its own colour and index 5 still unlit.
  EXPECT_EQ(display->stars[3]->GetColor(), UIStars::LIT);
  EXPECT_EQ(display->stars[4]->GetColor(), display->checkpoint);
  EXPECT_NE(display->stars[5]->GetColor(), UIStars::LIT);
  EXPECT_TRUE(display->claim->ActiveSelf());
  EXPECT_EQ(display->back->SizeDelta(), platform::Vector2(500, 150));
  EXPECT_EQ(display->glow->GetGameObject()->Parent(), display->stars[4]->GetGameObject());
  // The last lit star swings between 0 and -15 degrees.
  float z = display->stars[4]->GetGameObject()->GetComponent<platform::Transform>()->LocalEulerAngles().z;
  // Euler angles can be reported from 0 to 360, so a swing of -15 degrees may read as 345; taking
  // off 360 brings it back to -15 for the range check. The bounds leave a thousandth of a degree
  // for rounding.
  if (z > 180) z -= 360;
  EXPECT_LE(z, 1e-3f);
  EXPECT_GE(z, -15.001f);
  // Only the last lit star swings; the one before it stays upright.
  EXPECT_EQ(display->stars[3]->GetGameObject()->GetComponent<platform::Transform>()->LocalEulerAngles().z, 0.0f);
  // Shown again in the same run: counted once only.
  display->GetGameObject()->SetActive(false);
  display->GetGameObject()->SetActive(true);
  EXPECT_EQ(Store().GetInt("StreakDays"), 5);
}

TEST_F(InboxScreensTest, StreakRewardsPayOnceAndTheThirtiethStartsAgain) {
  player->SetCash(0);
  player->SetTokens(0);
  // Five days reach the first reward only, so its button shows while the 15-day one stays hidden.
  Store().SetInt("StreakDays", 5);
  controller->Open(ScreenType::Inbox);
  Frames();
  UIReward* five = Reward(5);
  UIReward* fifteen = Reward(15);
  UIReward* thirty = Reward(30);
  ASSERT_TRUE(five && fifteen && thirty);
  EXPECT_TRUE(five->claim->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(five->claim->IsInteractable());
  EXPECT_FALSE(fifteen->claim->GetGameObject()->ActiveSelf());
  EXPECT_EQ(five->stars[0]->GetColor(), UIStars::LIT);
  // The size is checked fatally because the next lines index into the list.
  ASSERT_EQ(fifteen->stars.size(), 15u);
  EXPECT_EQ(fifteen->stars[4]->GetColor(), UIStars::LIT);
  EXPECT_NE(fifteen->stars[5]->GetColor(), UIStars::LIT);
  five->Claim();
  Frames(2);
  EXPECT_EQ(popUp->message->Text(), "Here's $ 15k Game Cash!");
  EXPECT_EQ(player->Cash(), 15000);
  popUp->Okay();
  // Refresh() works out the button again from the stored days and claimed flag, so the claim has
  // to be in the store by now and not only in the button's state.
  five->Refresh();
  EXPECT_TRUE(five->claim->GetGameObject()->ActiveSelf()) << "it stays in sight";
  EXPECT_FALSE(five->claim->IsInteractable()) << "but cannot be pressed again";
  EXPECT_TRUE(five->claimed->ActiveSelf());

  // Thirty days with neither earlier reward claimed: both paid with the token, a new streak.
  Store().SetBool("Claimed5", false);
  Store().SetInt("StreakDays", 30);
  // From zero, the claim has to bring 15000 for the 5-day reward and 50000 for the 15-day one,
  // 65000 together, besides the token.
  player->SetCash(0);
  thirty->Refresh();
  ASSERT_TRUE(thirty->claim->IsInteractable());
  thirty->Claim();
  Frames(2);
  EXPECT_EQ(popUp->message->Text(), "Here's 1 Token!");
  EXPECT_EQ(player->Cash(), 65000);
  EXPECT_EQ(player->Tokens(), 1);
  // The new streak starts at 1 and not 0, and all three flags are cleared so that each reward can
  // be earned again.
  EXPECT_EQ(Store().GetInt("StreakDays"), 1);
  for (const char* key : {"Claimed5", "Claimed15", "Claimed30"}) EXPECT_FALSE(Store().GetBool(key)) << key;
  EXPECT_FALSE(thirty->claim->GetGameObject()->ActiveSelf());
  // No Refresh() is called on the 5-day reward here, so claiming the thirtieth day has to update
  // the other rewards as well.
  EXPECT_FALSE(five->claim->GetGameObject()->ActiveSelf());
  popUp->Okay();

  // A streak below a reward's days clears its claimed flag.
  Store().SetBool("Claimed15", true);
  // Three days are below fifteen, so the flag must belong to an earlier streak and would block the
  // reward in this one.
  Store().SetInt("StreakDays", 3);
  fifteen->Refresh();
  EXPECT_FALSE(Store().GetBool("Claimed15"));
}

// Uploads held back for a restore that could not be made go again once the player keeps the
// device's copy, and not before the choice is confirmed.
TEST_F(InboxScreensTest, KeepingTheDevicesCopyLetsHeldUploadsGo) {
  // This is the stored flag behind IsRestorePending(), set directly so that the test needs no
  // failed restore.
  Store().SetBool(GameController::RESTORE_PENDING, true);
  ASSERT_EQ(Run("frames 2\n"
                "open-screen DataCollision\n"
                "advance 1\n"
                "tap Canvas/SafeArea/DataCollision/Local/Choose\n"
                "advance 1\n"
                "tap Canvas/SafeArea/DataCollision/Confirmation/Box/No\n"
                "advance 1\n"),
            0)
      << output.str();
  EXPECT_TRUE(GameController::IsRestorePending()) << "no choice was confirmed";
  // Choose is tapped again because No dropped the earlier choice. Yes must both clear the flag and
  // close the screen, which the script's last line checks.
  ASSERT_EQ(Run("tap Canvas/SafeArea/DataCollision/Local/Choose\n"
                "advance 1\n"
                "tap Canvas/SafeArea/DataCollision/Confirmation/Box/Yes\n"
                "advance 1\n"
                "assert-inactive Canvas/SafeArea/DataCollision\n"),
            0)
      << output.str();
  EXPECT_FALSE(GameController::IsRestorePending());
}

// The account check hands the two sides to the screen, which names each side's cards and save
// date and asks again before it keeps one.
TEST_F(InboxScreensTest, TheDataCollisionNamesBothSides) {
  // This is noon UTC, and the date is shown as month/day/year without leading zeros, as the
  // 3/9/2024 of the other side shows.
  constexpr int64_t NOV_14_2023 = 1699963200;
  DataLoader::Instance().SetServerTime(1710000000);  // 2024-03-09
  // The device's side takes its card count from this key and its date from the server time set
  // above, while the server's side gets both as arguments.
  Store().SetInt("MyCardsCount", 87);
  UIDataCollision* collision = Collision();
  ASSERT_FALSE(collision->GetGameObject()->ActiveSelf());
  // The screen was inactive until here and no frame runs in between, so this call has to show it
  // and fill its labels at once.
  StartupSteps::Instance().ShowDataCollision(120, NOV_14_2023);
  EXPECT_TRUE(collision->GetGameObject()->ActiveSelf());
  EXPECT_EQ(collision->serverData->Text(), "120 Total Cards\n\nLast Saved:\n11/14/2023");
  EXPECT_EQ(collision->localData->Text(), "87 Total Cards\n\nLast Saved:\n3/9/2024");
  EXPECT_EQ(collision->accountData->Text(), "GameCenter");
  EXPECT_EQ(collision->collisionLabel->Text(),
            "You have data saved on your device that is different than the data saved on your GameCenter "
            "account.\n\nPlease choose which data set to proceed with:");
  collision->ChooseServer();
  EXPECT_EQ(collision->confirmData->Text(),
            "120 Total Cards\n\nLast Saved:\n11/14/2023\n\nAre you sure you want to proceed with this data set?");
  // Choosing the other side replaces the text of the question, so the confirmation always names
  // the latest choice. Nothing is confirmed here.
  collision->ChooseLocal();
  EXPECT_EQ(collision->confirmData->Text(),
            "87 Total Cards\n\nLast Saved:\n3/9/2024\n\nAre you sure you want to proceed with this data set?");
}

// The state is fixed before the script runs, since a change in an amount, a read flag or the
// streak would change the pictures. Fifteen days make the Reward15 button claimable for the second
// one.
TEST_F(InboxScreensTest, ScreenshotsMatchTheReferences) {
  TempDir dir;
  const std::string out = dir.Path().string();
  player->SetCash(12500);
  player->SetTokens(40);
  Store().SetBool("Inbox101", true);
  Store().SetInt("StreakDays", 15);
  DataLoader& loader = DataLoader::Instance();
  UIDataCollision* collision = Collision();
  // The labels are filled directly and the screen is opened by the script, without the account
  // check. The question asked after Choose is built from the text in these labels.
  collision->collisionLabel->SetText(
      "You have data saved on your device that is different than the data saved on your GameCenter account.\n\n"
      "Please choose which data set to proceed with:");
  collision->serverData->SetText("120 Total Cards\n\nLast Saved:\n11/14/2023");
  collision->localData->SetText("87 Total Cards\n\nLast Saved:\n3/9/2024");
  collision->accountData->SetText("GameCenter");
  const std::string script =
      "frames 2\n"
      "open-screen Inbox\n"
      "advance 1\n"
      "screenshot " +
      out +
      "/inbox.png\n"
      "tap Canvas/SafeArea/Inbox/Rewards/Reward15/Claim\n"
      "advance 1\n"
      "screenshot " +
      out +
      "/reward.png\n"
      "tap Canvas/SafeArea/PopUp/Box/OK\n"
      "open-screen DataCollision\n"
      "advance 1\n"
      "screenshot " +
      out +
      "/data_collision.png\n"
      "tap Canvas/SafeArea/DataCollision/Server/Choose\n"
      "advance 1\n"
      "screenshot " +
      out +
      "/data_collision_confirm.png\n"
      "tap Canvas/SafeArea/DataCollision/Confirmation/Box/No\n"
      "advance 1\n";
  ASSERT_EQ(Run(script), 0) << output.str();
  // 12500 at the start plus 50000 for the reward.
  EXPECT_EQ(player->Cash(), 62500) << "the 15-day reward was paid";
  // No hides the question but leaves its text, so it can still be read after the script has ended.
  EXPECT_EQ(collision->confirmData->Text(),
            "120 Total Cards\n\nLast Saved:\n11/14/2023\n\nAre you sure you want to proceed with this data set?");
  EXPECT_FALSE(Active("Canvas/SafeArea/DataCollision/Confirmation")) << "No goes back to the choice";
  // Only the presence of the variable matters, not its value.
  const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
  // These names must match the files the script writes; each is compared with the reference of the
  // same name that starts with "ref_".
  for (const char* name : {"inbox", "reward", "data_collision", "data_collision_confirm"})
    ExpectLikeReference(dir.Path() / (std::string(name) + ".png"), SCREENS_DIR / ("ref_" + std::string(name) + ".png"),
                        update, "TUVEX_UPDATE_SCREEN_REFS");
}

}  // namespace
}  // namespace tuvex::test
