// The screen manager's effects and start-up: the animated removal of pop-ups and its cut at a
// tap, the sponsor cameras, the enlarged shop card's way back, the hand-over to the show
// animation and back, the tablet board and the safe area.
#include <gtest/gtest.h>

#include <memory>

#include "data/seams/GameControllerSeam.h"
#include "data/seams/UIControllerSeam.h"
#include "data/session/ScreenState.h"
#include "data/session/ShowHandOver.h"
#include "data/show/Show.h"
#include "platform/anim/Tweens.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/widgets/UIFactory.h"
#include "shell/ShowHandOverScene.h"
#include "shell/shell_fixture.h"

namespace tuvex::test {
namespace {

using ST = ScreenType;

// The fixture for pop-up effects builds small containers, reads the state of their buttons and
// sends a tap. The tests then move time on in two ways: Frames runs a number of frames, while
// Advance lets seconds pass, so that a timer can be checked just before and just after it is due.
class EffectsTest : public ShellTest {
 protected:
  // A container with two buttons under the current screen, as pop-ups that fly coins have.
  platform::RectTransform* Container(const std::string& name) {
    // The container hangs directly in the safe area and stays active, so a test can hand it to
    // Remove without opening a screen first. Two buttons are made so that a check covers more than
    // the one the coins fly to.
    platform::RectTransform* rt = platform::RectTransform::Create(name, controller->safeAreaTransform->GetGameObject());
    rt->Stretch();
    for (const char* button : {"Yes", "No"})
      platform::UIFactory::Button(rt->GetGameObject(), button, button, {200, 120});
    return rt;
  }
  static std::vector<platform::UIButton*> Buttons(platform::RectTransform* rt) {
    // Inactive children are asked for as well. The tests look at the buttons after the container
    // was hidden, when a search of active objects alone would find none.
    return rt->GetGameObject()->GetComponentsInChildren<platform::UIButton>(true);
  }
  // Compares each button with the wanted state and stops at the first that differs. A container
  // without buttons gives true for either state, so the answer means something only for a
  // container that has some.
  static bool AllInteractable(platform::RectTransform* rt, bool want) {
    for (platform::UIButton* b : Buttons(rt))
      if (b->Interactable() != want) return false;
    return true;
  }
  // A ring scene that cannot be found counts as not loaded, so the tests may ask before any show
  // has started.
  bool RingLoaded() const {
    const platform::Scene* ring = engine->Scenes().GetScene(MainScene::RING);
    return ring && ring->IsLoaded();
  }
  // Press and release are queued together and handled within one frame, so the tap costs a test
  // almost no time.
  void TapAnywhere() {
    platform::Input::QueuePointer({platform::PointerSample::Kind::DOWN, {5, 5}, {}});
    platform::Input::QueuePointer({platform::PointerSample::Kind::UP, {5, 5}, {}});
    Frames(1);
  }
};

// The two steps bracket the one-second timer: at 0.9 s the container still shows, at 1.1 s it is
// gone. The buttons go off at once, which keeps a second press out while the coins fly, and come
// back on with the hiding so that the same container can be shown again.
TEST_F(EffectsTest, ARemovalHidesTheContainerAfterASecondWithItsButtonsOff) {
  platform::RectTransform* box = Container("Box");
  controller->Remove(box);
  EXPECT_EQ(controller->popup.Get(), box);
  EXPECT_TRUE(AllInteractable(box, false));
  ASSERT_TRUE(player->CashTarget().has_value()) << "the coins fly to the first button";
  engine->Advance(0.9);
  EXPECT_TRUE(box->GetGameObject()->ActiveSelf());
  engine->Advance(0.2);
  EXPECT_FALSE(box->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(AllInteractable(box, true));
  EXPECT_EQ(controller->popup.Get(), nullptr);
}

// Just a few frames pass here, far less than the second a removal takes, so the hiding can come
// from the tap alone. The end state must match that of a removal that ran its full time: hidden,
// buttons on again, popup cleared.
TEST_F(EffectsTest, ATapEndsTheRemovalAtOnce) {
  platform::RectTransform* box = Container("Box");
  controller->Remove(box);
  Frames(2);
  TapAnywhere();
  EXPECT_FALSE(box->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(AllInteractable(box, true));
  EXPECT_EQ(controller->popup.Get(), nullptr);
}

TEST_F(EffectsTest, ASecondRemovalKeepsItsOwnSecond) {
  platform::RectTransform* first = Container("First");
  platform::RectTransform* second = Container("Second");
  controller->Remove(first);
  engine->Advance(0.6);
  controller->Remove(second);
  EXPECT_EQ(controller->popup.Get(), second);
  engine->Advance(0.5);
  // This holds whether the first container went down when the second removal began or at its own
  // end at 1.0 s; the test leaves that open.
  EXPECT_FALSE(first->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(second->GetGameObject()->ActiveSelf()) << "the first timer leaves the second pop-up alone";
  EXPECT_TRUE(AllInteractable(second, false));
  EXPECT_EQ(controller->popup.Get(), second);
  engine->Advance(0.6);
  EXPECT_FALSE(second->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(AllInteractable(second, true));
}

// No frame runs between Remove and the checks, so Open and NoEnoughCash must each finish a running
// removal within the call itself, buttons included.
TEST_F(EffectsTest, OpeningAScreenAndAMissingCurrencyEndRemovals) {
  platform::RectTransform* box = Container("Box");
  controller->Remove(box);
  controller->Open(ST::Main);
  EXPECT_FALSE(box->GetGameObject()->ActiveSelf());
  platform::RectTransform* again = Container("Again");
  controller->Remove(again);
  controller->NoEnoughCash();
  EXPECT_FALSE(again->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(AllInteractable(again, true));
}

// Both settings start with the cameras on. With foilPlasma on they are still enabled after two
// frames; with it off they are enabled right after the call and disabled one frame later.
// DisableSponsor works at once, with no frame in between.
TEST_F(EffectsTest, SponsorCamerasStayOnlyWithAnimatedEffects) {
  controller->EnableSponsor();
  Frames(2);
  EXPECT_TRUE(controller->dollar->IsEnabled());
  EXPECT_TRUE(controller->confetti->IsEnabled());
  EXPECT_TRUE(controller->smoke->IsEnabled());
  controller->DisableSponsor();
  EXPECT_FALSE(controller->dollar->IsEnabled());

  fakes->foilPlasma = false;
  controller->EnableSponsor();
  // This check has to stand before the next frame, since it shows that the cameras are really
  // switched on and then off again, not merely left off.
  EXPECT_TRUE(controller->smoke->IsEnabled()) << "on for this frame";
  Frames(1);
  EXPECT_FALSE(controller->dollar->IsEnabled());
  EXPECT_FALSE(controller->confetti->IsEnabled());
  EXPECT_FALSE(controller->smoke->IsEnabled());
}

// Sets up by hand what an enlarged card looks like (moved, scaled up, drawn on a raised canvas,
// glitter grown, fade showing) and expects ShopScaleBack to undo each part. The start values all
// differ from the end values, so a step that is left out shows.
TEST_F(EffectsTest, TheEnlargedShopCardGoesBackToItsPlace) {
  platform::RectTransform* slot =
      platform::RectTransform::Create("Slot", controller->safeAreaTransform->GetGameObject());
  slot->SetAnchoredPosition({-200, 300});
  platform::RectTransform* card = platform::RectTransform::Create("Card", slot->GetGameObject());
  card->SetSizeDelta({300, 420});
  // The card's offset is the opposite of its slot's (-200 + 200 and 300 - 300), which puts it away
  // from the slot while it remains the slot's child.
  card->SetAnchoredPosition({200, -300});
  card->SetLocalScale({1.6f, 1.6f, 1});
  auto* raised = card->GetGameObject()->AddComponent<platform::Canvas>();
  raised->SetOverrideSorting(true);
  for (auto& glitter : controller->shopGlitter) platform::Transform::Of(glitter.Get())->SetLocalScale({2, 2, 2});
  controller->ShopTransform = card->GetGameObject();
  controller->shopFade->GetGameObject()->SetActive(true);
  // With flip set, the way back also has to turn the card, exactly once and for this very object.
  fakes->flip = true;
  Frames(1);

  controller->ShopScaleBack();
  EXPECT_EQ(controller->ShopTransform.Get(), nullptr) << "cleared at once, while the card still moves";
  EXPECT_FALSE(controller->shopFade->GetGameObject()->ActiveSelf());
  ASSERT_EQ(fakes->turnedBack.size(), 1u);
  EXPECT_EQ(fakes->turnedBack[0], card->GetGameObject());
  engine->Advance(0.6);
  // World positions are compared, as the card and the slot have different parents and their
  // anchored positions would not be comparable.
  EXPECT_NEAR(platform::Vector3::Distance(card->Position(), slot->Position()), 0, 0.01f);
  // The resting scale of a card in its slot is 0.9, not 1.
  EXPECT_NEAR(card->LocalScale().x, 0.9f, 0.001f);
  for (auto& glitter : controller->shopGlitter)
    EXPECT_EQ(platform::Transform::Of(glitter.Get())->LocalScale(), platform::Vector3(1, 1, 1));
  EXPECT_FALSE(raised->OverrideSorting());

  // Asked again with no card enlarged, it only says so.
  platform::ClearLogRing();
  // ShopTransform is empty by now, so this call takes the path without a card. The log was cleared
  // just before, so the line found must come from this call.
  controller->ShopScaleBack();
  EXPECT_TRUE(LogContains("no shop card is enlarged"));
}

// Follows one show through: the fade darkens first, the hand-over happens between 0.3 s and 0.6 s,
// and the ring scene loads in the frames after that. On the way back the controller's state
// changes within EndAnimationDemo, while the scene's unloading and the fade need further frames.
TEST_F(EffectsTest, TheShowTakesOverTheDisplayAndGivesItBackToTheResults) {
  controller->Open(ST::ShowSetup);
  fakes->tutorial = true;
  ShowHandOverScene::Instance()->OpenAnimationDemo();
  // A full second is longer than the fade takes, so a false answer means that no hand-over is
  // pending, not that it is still to come.
  engine->Advance(1);
  EXPECT_FALSE(controller->IsShow()) << "the tutorial starts the show itself";
  fakes->tutorial = false;

  ShowHandOverScene::Instance()->OpenAnimationDemo();
  EXPECT_TRUE(ShowHandOverScene::Instance()->animFade->GetGameObject()->ActiveSelf());
  engine->Advance(0.3);
  EXPECT_FALSE(controller->IsShow());
  EXPECT_GT(ShowHandOverScene::Instance()->animFade->GetColor().a, 0.f);
  engine->Advance(0.3);
  EXPECT_TRUE(controller->IsShow());
  EXPECT_EQ(controller->orientation, platform::Orientation::LANDSCAPE_LEFT);
  EXPECT_EQ(platform::Application::GetSleepTimeout(), platform::SleepTimeout::NEVER);
  // The controller's orientation is the one it wants; the display's own is checked after frames
  // have run, together with the loaded scene.
  Frames(2);
  EXPECT_TRUE(RingLoaded());
  EXPECT_EQ(platform::Display::GetOrientation(), platform::Orientation::LANDSCAPE_LEFT);

  // Tweens of the show: the kept ids live on, every other one ends with the ring scene.
  const auto tween = [](int id) {
    // Getter and setter share ownership of the value, so it lives as long as the tween that uses
    // it, well after this lambda has returned.
    auto value = std::make_shared<float>(0);
    return platform::Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, 1, 10).SetId(id);
  };
  // Each of these tweens would run for 10 seconds, far longer than the frames until the checks, so
  // one that is inactive there was ended and did not finish by itself. Ids 14 and 942 must
  // survive, 500 must not.
  platform::Tween kept = tween(14);
  platform::Tween heat = tween(942);
  platform::Tween gone = tween(500);
  ShowHandOverScene::Instance()->EndAnimationDemo();
  EXPECT_FALSE(controller->IsShow());
  EXPECT_EQ(controller->orientation, platform::Orientation::PORTRAIT);
  EXPECT_EQ(platform::Application::GetSleepTimeout(), platform::SleepTimeout::SYSTEM);
  EXPECT_EQ(Current(), ST::ShowResults);
  EXPECT_EQ(fakes->results, std::vector<bool>{true});
  EXPECT_EQ(fakes->musicStarts, 1);
  Frames(3);
  EXPECT_FALSE(RingLoaded());
  EXPECT_TRUE(kept.IsActive());
  EXPECT_TRUE(heat.IsActive());
  EXPECT_FALSE(gone.IsActive());
  engine->Advance(0.6);
  EXPECT_FALSE(ShowHandOverScene::Instance()->animFade->GetGameObject()->ActiveSelf())
      << "the fade back (777) survived and finished";
  EXPECT_EQ(platform::Display::GetOrientation(), platform::Orientation::PORTRAIT);
}

// The ring plays the show the board left in the session's hand-over, from the start of the
// hand-over to the display's return; the tutorial's own start takes it the same way.
TEST_F(EffectsTest, TheRingPlaysTheShowTheBoardHandedOver) {
  auto booked = std::make_shared<Show>();
  ShowHandOver::Instance().show = booked;
  fakes->tutorial = true;
  ShowHandOverScene::Instance()->OpenAnimationDemo();
  // OpenAnimationDemo leaves the show alone during the tutorial; AnimateOpenDemo, called directly,
  // is what takes it.
  EXPECT_EQ(ShowHandOverScene::Instance()->CurrentShow(), nullptr) << "the tutorial starts the show itself";
  ShowHandOverScene::Instance()->AnimateOpenDemo();
  EXPECT_EQ(ShowHandOverScene::Instance()->CurrentShow(), booked);
  ShowHandOverScene::Instance()->EndAnimationDemo();
  fakes->tutorial = false;

  // The earlier end dropped the ring's hold on the show but left the one in the session, so a
  // second start finds the same show again.
  ShowHandOverScene::Instance()->OpenAnimationDemo();
  engine->Advance(0.6);
  ASSERT_TRUE(controller->IsShow());
  EXPECT_EQ(ShowHandOverScene::Instance()->CurrentShow(), booked);
  ShowHandOverScene::Instance()->EndAnimationDemo();
  EXPECT_EQ(ShowHandOverScene::Instance()->CurrentShow(), nullptr);
  // The hand-over is shared by the whole process. Emptying it prepares the case below and keeps
  // the show out of later tests.
  ShowHandOver::Instance().show.reset();

  platform::ClearLogRing();
  ShowHandOverScene::Instance()->OpenAnimationDemo();
  EXPECT_EQ(ShowHandOverScene::Instance()->CurrentShow(), nullptr);
  EXPECT_TRUE(LogContains("no show was handed over"));
  ShowHandOverScene::Instance()->EndAnimationDemo();
}

// The end comes at 0.2 s, in the middle of the fade. Another second then passes, beyond the moment
// of the hand-over, so a callback left over from the fade would show up as a started show or a
// loaded ring.
TEST_F(EffectsTest, AShowEndedDuringTheFadeNeverReachesTheRing) {
  ShowHandOverScene::Instance()->OpenAnimationDemo();
  engine->Advance(0.2);
  ShowHandOverScene::Instance()->EndAnimationDemo();
  engine->Advance(1);
  EXPECT_FALSE(controller->IsShow());
  EXPECT_EQ(controller->orientation, platform::Orientation::PORTRAIT);
  EXPECT_FALSE(RingLoaded());
}

TEST_F(EffectsTest, TheCashAnimationDrawsWithTheScreenManagersCoinsAndArea) {
  // The player state runs the animation; the shell lends it the coins and the place for them.
  EXPECT_EQ(ScreenState::Instance().cashImage.Get(), controller->cashImage.Get());
  EXPECT_EQ(ScreenState::Instance().decashImage.Get(), controller->decashImage.Get());
  EXPECT_EQ(ScreenState::Instance().cashArea.Get(), controller->cashArea.Get());
  EXPECT_FALSE(controller->cashImage->ActiveSelf()) << "only copies of the coins show";
  player->SetCash(1000);
  // The coins' place is asked for through a seam that outlives this test, hence the Unregister in
  // the last line.
  GameControllerSeam::getActiveCashPosition.Register([] { return platform::Vector3(300, 1800, 0); });
  controller->Open(ST::MainCalendar);
  // A gain of 2,500 on the known 1,000 sends out 20 coins, which exist as soon as the call
  // returns.
  player->SetCash(3500);
  platform::GameObject* area = controller->cashArea->GetGameObject();
  const auto coins = [area] {
    int n = 0;
    for (int i = 0; i < static_cast<int>(area->ChildCount()); ++i)
      n += area->GetChild(i)->Name().starts_with("CashCoin") ? 1 : 0;
    return n;
  };
  EXPECT_EQ(coins(), 20);
  engine->Advance(1.5);
  EXPECT_EQ(player->VisualCash(), 3500);
  EXPECT_EQ(coins(), 0) << "every coin arrived and went";
  // The bar's once-a-second check shows where the count ended (the live count reaches it
  // through the game root's currency refresh).
  engine->Advance(1);
  EXPECT_EQ(HUDController::Instance()->cash->Text(), "$ 3,500");
  // A tap cuts the flight short: the coins' pictures go dark at once.
  player->SetCash(5000);
  Frames(2);
  TapAnywhere();
  // After a tap the coin objects may still be there, so their pictures are checked and not their
  // number.
  for (platform::UIImage* coin : area->GetComponentsInChildren<platform::UIImage>(true))
    EXPECT_FALSE(coin->IsEnabled());
  GameControllerSeam::getActiveCashPosition.Unregister();
}

// Start-up on screens of several shapes.
TEST_F(ShellTest, TheTabletBoardAppliesAboveTheRatioOnly) {
  // The last two shapes enclose the limit: 690 / 1000 = 0.69 is still a phone, 691 / 1000 = 0.691
  // already gets the board. A tablet held sideways, 2048 x 1536, gets it too.
  const struct {
    int w, h;
    bool board;
  } cases[] = {{1536, 2048, true}, {2048, 1536, true}, {1080, 1920, false}, {690, 1000, false}, {691, 1000, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(UIController::IsTabletLayout(c.w, c.h), c.board) << c.w << "x" << c.h;
    // The layout is settled at start-up, so each shape needs a start of its own, and the canvas is
    // looked up after it.
    StartEngine(c.w, c.h);
    platform::Canvas* canvas = platform::Canvas::Of(controller->safeAreaTransform->GetGameObject())->RootCanvas();
    EXPECT_EQ(canvas->GetRenderMode() == platform::Canvas::RenderMode::WORLD_SPACE, c.board) << c.w << "x" << c.h;
    if (c.board) {
      EXPECT_EQ(canvas->GetRectTransform()->SizeDelta(),
                platform::Vector2(UIController::TABLET_WIDTH, UIController::TABLET_HEIGHT));
      EXPECT_FLOAT_EQ(canvas->GetRectTransform()->LocalScale().x, UIController::TABLET_SCALE);
    }
    EXPECT_EQ(Current(), ST::Loading);
  }
}

// A phone with a notch and a home bar: the platform's safe rectangle leaves 60 pixels below and 80 above.
class SafeAreaTest : public ShellTest {
 protected:
  // Set before the scene is built, so the container is already placed by this rectangle at
  // start-up. It spans 60 to 60 + 1780 = 1840 of 1920 pixels, which leaves the 80 above.
  void BeforeScene(MainScene&) override { platform::Screen::SetSafeArea({0, 60, 1080, 1780}); }
};

// The rectangle becomes anchors as shares of the screen's height: 60 / 1920 = 0.03125 and 1840 /
// 1920, about 0.958. They are right before any frame has run; the resulting height is read after
// one.
TEST_F(SafeAreaTest, TheSafeAreaContainerFollowsThePlatformsSafeRectangle) {
  const platform::RectTransform* safe = controller->safeAreaTransform.Get();
  EXPECT_EQ(safe->AnchorMin(), platform::Vector2(0, 60 / 1920.0f));
  EXPECT_EQ(safe->AnchorMax(), platform::Vector2(1, 1840 / 1920.0f));
  Frames(1);
  EXPECT_NEAR(safe->GetRect().height, 1780, 0.5f);
}

}  // namespace
}  // namespace tuvex::test
