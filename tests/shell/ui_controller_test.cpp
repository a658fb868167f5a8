// The screen manager's navigation: the current and previous screen, opening by type and by name,
// the overlays, the card-view redirect, the pay-per-view template, the year-end championship
// step, the currency bar per screen and the answers to the lower layers' questions.
#include <gtest/gtest.h>

#include <set>

#include "data/seams/UIControllerSeam.h"
#include "data/seams/UIPopUpSeam.h"
#include "data/session/ScreenState.h"
#include "platform/engine/Input.h"
#include "platform/ui/CanvasGroup.h"
#include "shell/screens/UIPlaceholderPanel.h"
#include "shell/shell_fixture.h"

namespace tuvex::test {
namespace {

using ST = ScreenType;

// Besides the starting state, this pins the set of screens: each type gives one panel or, for the
// three copied ones, none. A new type without a screen, or a further copied one, has to be
// reflected here.
TEST_F(ShellTest, StartsOnTheLoadingScreenWithNoPrevious) {
  EXPECT_EQ(Current(), ST::Loading);
  EXPECT_EQ(controller->previous.Get(), nullptr);
  EXPECT_TRUE(Active("Canvas/SafeArea/Loading"));
  EXPECT_FALSE(Active("Canvas/SafeArea/Main"));
  // Every type but the three copied from templates has exactly one screen.
  int panels = 0;
  for (ST type : ScreenTypes::All()) {
    const bool copied = type == ST::NowYouKnow || type == ST::StatSingle || type == ST::AddP4V;
    EXPECT_EQ(controller->GetScreen(type) != nullptr, !copied) << ScreenTypes::Name(type);
    if (controller->GetScreen(type)) ++panels;
  }
  EXPECT_EQ(panels, ScreenTypes::COUNT - 3);
  // The list's length matches the number found by type, so it holds no second screen for a type
  // and none that cannot be looked up.
  EXPECT_EQ(controller->screens.size(), static_cast<std::size_t>(panels));
}

// The controller keeps a single previous screen, not a history. After Main and MainCalendar, going
// back gives Main with MainCalendar as previous, and going back again returns to MainCalendar;
// Loading is no longer reachable this way.
TEST_F(ShellTest, OpenRemembersOneStepBack) {
  controller->Open(ST::Main);
  EXPECT_EQ(Current(), ST::Main);
  EXPECT_EQ(controller->previous->screenType, ST::Loading);
  EXPECT_FALSE(Active("Canvas/SafeArea/Loading"));
  EXPECT_TRUE(Active("Canvas/SafeArea/Main"));
  // A closed screen is inactive and its group is also transparent and deaf to input, so opening it
  // has to restore the group as well as activate the object.
  const auto* group = controller->GetScreen(ST::Loading)->canvas.Get();
  EXPECT_EQ(group->Alpha(), 0);
  EXPECT_FALSE(group->Interactable());

  controller->Open(ST::MainCalendar);
  controller->OpenPrevious();
  EXPECT_EQ(Current(), ST::Main);
  EXPECT_EQ(controller->previous->screenType, ST::MainCalendar);
  controller->OpenPrevious();
  EXPECT_EQ(Current(), ST::MainCalendar) << "OpenPrevious alternates between two screens";

  // Opening the current screen closes and opens it again: previous is then the same screen.
  controller->Open(ST::MainCalendar);
  EXPECT_EQ(controller->previous.Get(), controller->current.Get());
  EXPECT_TRUE(Active("Canvas/SafeArea/MainCalendar"));
  // Closing sets the alpha to 0, so for a screen that closes and reopens itself the opening half
  // must come last.
  EXPECT_EQ(controller->Current()->canvas->Alpha(), 1);
}

// Names are compared exactly: other case, an added space, an empty text and an unknown name all
// fail. The name must be resolved before anything closes, or a wrong one would leave the player
// without a screen.
TEST_F(ShellTest, OpenByNameTakesTheExactName) {
  controller->Open("ChampAdd");
  EXPECT_EQ(Current(), ST::ChampAdd);
  for (const char* wrong : {"champadd", "CHAMPADD", "Champ Add", "", "Nowhere"}) {
    // Cleared for each name, so that each must write its own line and cannot pass on the one
    // before.
    platform::ClearLogRing();
    controller->Open(std::string_view(wrong));
    EXPECT_EQ(Current(), ST::ChampAdd) << wrong;
    EXPECT_TRUE(Active("Canvas/SafeArea/ChampAdd")) << "the current screen stays open for " << wrong;
    EXPECT_TRUE(LogContains("no screen has that name")) << wrong;
  }
  // The lower layers open screens by name through their seam.
  UIControllerSeam::Open("FedSelect");
  EXPECT_EQ(Current(), ST::FedSelect);
}

// Goes through the screen types from the same start, the calendar with its bar open, so a screen
// without the bar has to close it actively.
TEST_F(ShellTest, TheCurrencyBarShowsOverItsSevenScreensOnly) {
  const std::set<ST> withBar{ST::FedSelect,   ST::CommishSelect, ST::MainCalendar, ST::SchemeSelect,
                             ST::ChampSelect, ST::Modes,         ST::ChampAdd};
  for (ST type : ScreenTypes::All()) {
    // These four never become the current screen, so the check of Current below would not hold for
    // them.
    if (type == ST::NowYouKnow || type == ST::StatSingle || type == ST::PopUp || type == ST::AddP4V) continue;
    // When the last type was CardView, this request is redirected to the screen before it, which
    // is the calendar as well, so the start is the same.
    controller->Open(ST::MainCalendar);
    ASSERT_TRUE(HudOpen());
    controller->Open(type);
    EXPECT_EQ(HudOpen(), withBar.count(type) == 1) << ScreenTypes::Name(type);
    EXPECT_EQ(Current(), type);
  }
  // The same closing from a bar screen other than the calendar, for the two screens around a show.
  controller->Open(ST::ChampAdd);
  controller->Open(ST::Show);
  EXPECT_FALSE(HudOpen());
  controller->Open(ST::ChampAdd);
  controller->Open(ST::ShowResults);
  EXPECT_FALSE(HudOpen());
}

// The bar opens four times, three through screens and once directly, yet a single repeating call
// is added. Without that guard each visit would leave one more check running.
TEST_F(ShellTest, OpeningTheBarAgainStartsNoSecondCheck) {
  const std::size_t before = engine->Calls().Count();
  controller->Open(ST::MainCalendar);
  controller->Open(ST::ChampAdd);
  controller->Open(ST::MainCalendar);
  HUDController::Instance()->Open();
  EXPECT_EQ(engine->Calls().Count(), before + 1) << "one once-a-second check however often the bar opens";
  EXPECT_TRUE(HUDController::Instance()->IsCallPending(HUDController::UPDATE_TIME));
  controller->Open(ST::Main);
  // A frame runs before the check so that the ended call is gone from the pending ones.
  Frames(1);
  EXPECT_FALSE(HUDController::Instance()->IsCallPending(HUDController::UPDATE_TIME));
}

// Opening fills in the amounts, with thousands separated (1234 becomes 1,234). Later changes
// arrive with the once-a-second check, so 1.1 s is enough to see the new tokens.
TEST_F(ShellTest, TheBarKeepsTheAmountsCurrentWhileOpen) {
  player->SetTokens(12);
  player->SetGimmicks(1234);
  controller->Open(ST::MainCalendar);
  Frames(1);
  EXPECT_EQ(HUDController::Instance()->gimmick->Text(), "1,234");
  player->SetTokens(40);
  engine->Advance(1.1);
  EXPECT_EQ(HUDController::Instance()->token->Text(), "40");
}

// The tips are a copy of a template laid over the calendar. Current and previous stay as they
// were, so closing the tips is no step back in the navigation.
TEST_F(ShellTest, TheTipsLieOverTheCurrentScreenAndCloseTheBar) {
  controller->Open(ST::MainCalendar);
  ASSERT_TRUE(HudOpen());
  controller->Open(ST::NowYouKnow);
  Frames(1);
  EXPECT_EQ(Current(), ST::MainCalendar);
  EXPECT_EQ(controller->previous->screenType, ST::Loading);
  EXPECT_FALSE(HudOpen());
  EXPECT_TRUE(Active("Canvas/SafeArea/MainCalendar")) << "collapsed, not deactivated";
  auto* calendar = platform::Transform::Of(controller->GetScreen(ST::MainCalendar)->canvas->GetGameObject());
  // The collapsed screen has no width but remains active, and must get its full scale back when
  // the tips close; otherwise it would be current yet invisible.
  EXPECT_EQ(calendar->LocalScale(), platform::Vector3(0, 1, 0));
  ASSERT_TRUE(Active("Canvas/SafeArea/NowYouKnow(Clone)"));

  // Closing the tips gives the calendar its room and its bar back.
  platform::Input::QueueBack();
  // Two frames give the key time to be handled and the copy time to be destroyed.
  Frames(2);
  EXPECT_EQ(engine->FindPath("Canvas/SafeArea/NowYouKnow(Clone)"), nullptr);
  EXPECT_EQ(calendar->LocalScale(), platform::Vector3(1, 1, 1));
  EXPECT_TRUE(HudOpen());
  EXPECT_EQ(Current(), ST::MainCalendar);
}

// Differs from the tips in the bar, which stays open here. The screen type decides this, although
// both are overlays made from templates.
TEST_F(ShellTest, AWrestlersStatisticsLieOverTheCalendarWithItsBar) {
  controller->Open(ST::MainCalendar);
  controller->Open(ST::StatSingle);
  Frames(1);
  EXPECT_TRUE(HudOpen());
  EXPECT_EQ(Current(), ST::MainCalendar);
  EXPECT_TRUE(Active("Canvas/SafeArea/MainCalendar"));
  EXPECT_TRUE(Active("Canvas/SafeArea/StatSingle(Clone)"));
}

// What counts is the current screen, not the one asked for: from CardView, ShowSetup leads back to
// MainCalendar, and MainCalendar leads back to Shop when Shop was open before. CardView becomes
// the previous screen, as in any other move.
TEST_F(ShellTest, WhileTheCardViewShowsEveryRequestOpensTheScreenBeforeIt) {
  controller->Open(ST::MainCalendar);
  controller->Open(ST::CardView);
  controller->Open(ST::ShowSetup);
  EXPECT_EQ(Current(), ST::MainCalendar);
  EXPECT_EQ(controller->previous->screenType, ST::CardView);
  // The bar follows the screen that opened, not the one asked for.
  EXPECT_TRUE(HudOpen());
  controller->Open(ST::Shop);
  controller->Open(ST::CardView);
  controller->Open(ST::MainCalendar);
  EXPECT_EQ(Current(), ST::Shop);
  // The calendar was asked for, but Shop opened, and Shop has no bar.
  EXPECT_FALSE(HudOpen());
}

// Unlike the tips, this choice deactivates the calendar. Current and previous then both name the
// calendar, so the back key reopens it, bar included, and the copy is destroyed.
TEST_F(ShellTest, ThePayPerViewChoiceReplacesTheScreenWithoutBecomingCurrent) {
  controller->Open(ST::MainCalendar);
  controller->Open(ST::AddP4V);
  Frames(1);
  EXPECT_EQ(Current(), ST::MainCalendar);
  EXPECT_EQ(controller->previous.Get(), controller->current.Get());
  EXPECT_FALSE(Active("Canvas/SafeArea/MainCalendar"));
  EXPECT_FALSE(HudOpen());
  ASSERT_TRUE(Active("Canvas/SafeArea/AddP4V(Clone)"));
  platform::Input::QueueBack();
  Frames(2);
  EXPECT_TRUE(Active("Canvas/SafeArea/MainCalendar"));
  EXPECT_EQ(engine->FindPath("Canvas/SafeArea/AddP4V(Clone)"), nullptr);
  EXPECT_TRUE(HudOpen());
}

// Opening the calendar while champShow is set goes straight on to ChampSelect. The calendar still
// counts as previous, and champShow is cleared, so the step is taken once.
TEST_F(ShellTest, AtTheYearsEndTheCalendarLeadsOnToTheChampionships) {
  platform::KeyValueStore& store = platform::KeyValueStore::Instance();
  for (int v = 0; v < static_cast<int>(Segment::TitleMatchType::NONE); ++v)
    store.SetBool(PlayerController::ChangedChampionKey(static_cast<Segment::TitleMatchType>(v)), true);
  // This key shares the prefix of the titles' flags but belongs to no title. It would vanish if
  // the flags were deleted by prefix and not one by one.
  store.SetBool("CHANGEDCHAMPIONX", true);
  fakes->champShow = true;
  controller->Open(ST::MainCalendar);
  EXPECT_EQ(Current(), ST::ChampSelect);
  EXPECT_EQ(controller->previous->screenType, ST::MainCalendar);
  EXPECT_FALSE(fakes->champShow);
  int left = 0;
  for (const auto& key : store.Keys()) left += key.starts_with("CHANGEDCHAMPION") ? 1 : 0;
  EXPECT_EQ(left, 1) << "the 23 titles' flags go, nothing else";
  EXPECT_TRUE(store.HasKey("CHANGEDCHAMPIONX"));
  EXPECT_TRUE(HudOpen());
  EXPECT_FALSE(Active("Canvas/SafeArea/MainCalendar"));
}

// DestroyCredit opens Main and destroys the credits screen, so its type has no screen from then
// on. A later request for it is logged and must leave Main open.
TEST_F(ShellTest, AScreenTypeWithoutAScreenKeepsTheCurrentOne) {
  controller->Open(ST::Credits);
  auto* credits = dynamic_cast<UIPlaceholderPanel*>(controller->GetScreen(ST::Credits));
  ASSERT_NE(credits, nullptr);
  credits->DestroyCredit();
  Frames(1);
  EXPECT_EQ(Current(), ST::Main);
  EXPECT_EQ(fakes->buttonSounds, 1);
  EXPECT_EQ(controller->GetScreen(ST::Credits), nullptr);
  platform::ClearLogRing();
  controller->Open(ST::Credits);
  EXPECT_EQ(Current(), ST::Main);
  EXPECT_TRUE(Active("Canvas/SafeArea/Main"));
  EXPECT_TRUE(LogContains("UIController.Open(Credits): no screen of that type"));
  // Back from the main menu: the previous screen is gone too, and nothing changes.
  controller->OpenPrevious();
  // The previous screen was the destroyed one, so going back has to notice that it no longer
  // exists.
  EXPECT_EQ(Current(), ST::Main);
}

// Opening the pop-up by type activates it and leaves current screen and bar alone, so whatever
// lies below keeps working state when it closes.
TEST_F(ShellTest, ThePopUpIsShownOverTheCurrentScreenNeverInItsPlace) {
  controller->Open(ST::MainCalendar);
  controller->Open(ST::PopUp);
  EXPECT_EQ(Current(), ST::MainCalendar);
  EXPECT_TRUE(Active("Canvas/SafeArea/MainCalendar"));
  EXPECT_TRUE(Active("Canvas/SafeArea/PopUp"));
  EXPECT_TRUE(HudOpen());
  // Messages from the player state come the same way.
  UIPopUpSeam::ShowMessage("Saved.");
  EXPECT_EQ(popUp->message->Text(), "Saved.");
}

// The checks depend on the order of the Open calls, each of which moves the current screen to
// previous; a call added in between changes the answers after it.
TEST_F(ShellTest, QueriesAnswerFromTheCurrentAndPreviousScreens) {
  controller->Open(ST::MicSpotSetup);
  // Already true while MicSpotSetup itself is current, and still true one screen later, so the
  // name is narrower than the answer.
  EXPECT_TRUE(controller->IsPreviousMic());
  // The screen state carries the same answer for layers that do not know the controller.
  EXPECT_TRUE(ScreenState::Instance().isPreviousMic);
  controller->Open(ST::CheckList);
  EXPECT_TRUE(controller->IsPreviousMic());
  EXPECT_FALSE(controller->IsPreviousCalendar());
  controller->Open(ST::Roster);
  // MainCalendar was never opened in this test; the answer is true with Roster current and
  // CheckList before it.
  EXPECT_TRUE(controller->IsPreviousCalendar());
  EXPECT_FALSE(controller->IsPreviousMic());
  controller->Open(ST::FedResults);
  EXPECT_TRUE(controller->IsPreviousNews());
  EXPECT_TRUE(controller->IsCurrentOtherFed());
  EXPECT_TRUE(ScreenState::Instance().isCurrentOtherFed);
  controller->Open(ST::Backstage);
  EXPECT_TRUE(controller->IsCurrentBackstage());
  controller->Open(ST::Factions);
  EXPECT_TRUE(controller->IsCurrentFactions());
  EXPECT_TRUE(controller->IsPreviousBackstage());
  EXPECT_TRUE(controller->IsCalendarFactionPrevious());
  EXPECT_FALSE(controller->IsCurrentBackstage());
  controller->Open(ST::Shop);
  controller->Open(ST::ShowSetup);
  EXPECT_TRUE(controller->IsPreviousShop());
  controller->Open(ST::ChampSelect);
  EXPECT_TRUE(controller->IsPreviousShowSetup());
  controller->Open(ST::Main);
  EXPECT_TRUE(controller->IsPreviousChampSelect());
  EXPECT_FALSE(controller->IsShow());
}

// One key press is answered by one layer: on Help it goes back to Loading, but with the pop-up up
// it closes the pop-up and Help stays.
TEST_F(ShellTest, TheBackKeyPressesTheTopScreensBackButton) {
  controller->Open(ST::Help);
  platform::Input::QueueBack();
  Frames(1);
  EXPECT_EQ(Current(), ST::Loading);
  // With the pop-up up, the key answers the pop-up first.
  controller->Open(ST::Help);
  popUp->Show("Hello");
  platform::Input::QueueBack();
  Frames(1);
  EXPECT_FALSE(Active("Canvas/SafeArea/PopUp"));
  EXPECT_EQ(Current(), ST::Help);
}

// A screen class registers its own factory; the rest keep the stand-in.
class RegisteredScreenTest : public ShellTest {
 protected:
  // Registration has to come before the scene is built, since that is when the factories are
  // called.
  void BeforeScene(MainScene& s) override {
    s.Screens().Register(ScreenType::Inbox, [](platform::GameObject* parent) -> Panel* {
      platform::RectTransform* rt = platform::RectTransform::Create("Inbox", parent);
      // Inactive from the start, like the other screens that are not open, so it does not show
      // before Open.
      rt->GetGameObject()->SetActive(false);
      auto* panel = rt->GetGameObject()->AddComponent<Panel>();
      // The factory itself must set the type; it is what the screen is looked up by.
      panel->screenType = ScreenType::Inbox;
      return panel;
    });
    // A factory that fails leaves its type without a screen.
    s.Screens().Register(ScreenType::Cheat, [](platform::GameObject*) -> Panel* { return nullptr; });
  }
};

TEST_F(RegisteredScreenTest, BuildsTheRegisteredScreenInsteadOfTheStandIn) {
  Panel* inbox = controller->GetScreen(ScreenType::Inbox);
  ASSERT_NE(inbox, nullptr);
  EXPECT_EQ(dynamic_cast<UIPlaceholderPanel*>(inbox), nullptr);
  EXPECT_NE(dynamic_cast<UIPlaceholderPanel*>(controller->GetScreen(ScreenType::Help)), nullptr);
  controller->Open(ScreenType::Inbox);
  EXPECT_EQ(Current(), ScreenType::Inbox);
  controller->Open(ScreenType::Cheat);
  EXPECT_EQ(Current(), ScreenType::Inbox);
  EXPECT_TRUE(Active("Canvas/SafeArea/Inbox"));
}

}  // namespace
}  // namespace tuvex::test
