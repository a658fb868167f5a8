// The animated cash display on a running engine, frame by frame: the twenty coins, the floating
// amount's life, the count of VisualCash with its sound, and what is left out while the screen
// manager's pieces are missing.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "data/seams/GameControllerSeam.h"
#include "data/seams/SoundControllerSeam.h"
#include "data/session/GameEvents.h"
#include "data/session/ScreenState.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIRuntime.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "player/player_support.h"

namespace {

using namespace tuvex;
using platform::GameObject;
using platform::Vector3;

// The two points differ in x, 900 against 300, so one coordinate is enough to tell which end a
// coin or label started from.
constexpr Vector3 COUNTER{900, 1800, 0};
constexpr Vector3 TARGET{300, 600, 0};

// Fixture with a running engine, a small canvas and a player whose sounds and refreshes are
// recorded. The coin images and the cash area exist but aren't handed to ScreenState until a test
// calls RegisterPieces(), so the case without them can be tested too.
class CashDisplayTest : public test::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    platform::SetLogRingSize(2000);
    // Lets a test count log lines knowing that none are left from an earlier one.
    platform::ClearLogRing();
    engine = std::make_unique<platform::Engine>(platform::EngineOptions{});
    platform::Screen::SetSize(1080, 1920);
    GameObject* canvas = platform::CreateObject("Canvas");
    canvas->AddComponent<platform::RectTransform>();
    canvas->AddComponent<platform::Canvas>();
    area = platform::RectTransform::Create("CashArea", canvas)->GetGameObject();
    coin = Image("Coin", canvas);
    decoin = Image("Decoin", canvas);
    platform::UIRuntime::Get().UpdateCanvases();

    GameControllerSeam::getActiveCashPosition.Register([] { return COUNTER; });
    refreshToken = GameEvents::Instance().currencyChanged.Add([this] { ++refreshes; });
    SoundControllerSeam::playCashLoop.Register([this] { sounds.emplace_back("play"); });
    SoundControllerSeam::stopCashLoop.Register([this] { sounds.emplace_back("stop"); });
    player = std::make_unique<PlayerController>();
  }

  void TearDown() override {
    // The player goes first, while the engine, the area and the sound hooks it may still use are
    // there. ScreenState and the hooks outlive the fixture, so the pointers into the scene and the
    // callbacks that capture it must be cleared before the test ends.
    player.reset();
    UnregisterPieces();
    GameControllerSeam::getActiveCashPosition.Unregister();
    GameEvents::Instance().currencyChanged.Remove(refreshToken);
    SoundControllerSeam::playCashLoop.Unregister();
    SoundControllerSeam::stopCashLoop.Unregister();
    engine.reset();
    platform::ClearLogRing();
    PlayerTest::TearDown();
  }

  static GameObject* Image(const std::string& name, GameObject* parent) {
    auto* rect = platform::RectTransform::Create(name, parent);
    rect->GetGameObject()->AddComponent<platform::UIImage>();
    // The images are templates and stay hidden, so the display has to switch its clones on.
    rect->GetGameObject()->SetActive(false);
    return rect->GetGameObject();
  }

  void RegisterPieces() {
    ScreenState::Instance().cashImage = coin;
    ScreenState::Instance().decashImage = decoin;
    ScreenState::Instance().cashArea = platform::RectTransform::Of(area);
  }

  static void UnregisterPieces() {
    ScreenState::Instance().cashImage = nullptr;
    ScreenState::Instance().decashImage = nullptr;
    ScreenState::Instance().cashArea = nullptr;
  }

  // The cash amount set while no counter is shown, so that it appears at once.
  void StartWith(int32_t cash) {
    // A zero position stands for no counter on screen, and the display then skips the animation.
    // The real position is put back afterwards so that the next change is animated.
    GameControllerSeam::getActiveCashPosition.Register([] { return Vector3::Zero(); });
    player->SetCash(cash);
    GameControllerSeam::getActiveCashPosition.Register([] { return COUNTER; });
    ASSERT_EQ(player->VisualCash(), cash);
  }

  // Runs frames (1/30 s each) until `seconds` have passed since the change.
  void RunUntil(double seconds) {
    // Rounded, because a product such as 1.1 * 30 needn't come out as a whole number and cutting
    // it off could lose a frame. 0.05 s is 1.5 frames and becomes 2.
    const auto target = static_cast<int64_t>(std::lround(seconds * 30));
    engine->RunFrames(target - frames);
    frames = target;
  }

  int Children(const std::string& name) const {
    int count = 0;
    for (int i = 0; i < area->ChildCount(); ++i)
      if (area->GetChild(i)->Name() == name) ++count;
    return count;
  }

  GameObject* Child(const std::string& name) const {
    for (int i = 0; i < area->ChildCount(); ++i)
      if (area->GetChild(i)->Name() == name) return area->GetChild(i);
    return nullptr;
  }

  static bool LogContains(const std::string& text) {
    for (const std::string& line : platform::RecentLogLines())
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  std::unique_ptr<platform::Engine> engine;
  std::unique_ptr<PlayerController> player;
  // These objects belong to the engine's scene and are gone once the engine is reset.
  GameObject* area = nullptr;
  GameObject* coin = nullptr;
  GameObject* decoin = nullptr;
  int refreshes = 0;
  platform::EventToken refreshToken = 0;
  std::vector<std::string> sounds;
  int64_t frames = 0;
};

// Follows one gain from start to end: coins at once, the label at 0.1 s, the count and its sound
// while coins arrive, all coins gone by 1.1 s and the label by 1.7 s.
TEST_F(CashDisplayTest, AGainSendsTwentyCoinsToTheCounterShowsTheAmountAndCountsUp) {
  RegisterPieces();
  player->SetCashTarget(TARGET);
  player->SetCash(1500);
  EXPECT_EQ(player->Cash(), 1500);
  EXPECT_EQ(player->VisualCash(), 0);
  ASSERT_EQ(Children("Coin(Clone)"), 20);
  EXPECT_EQ(Children("Decoin(Clone)"), 0);
  // Gains start where the change happened, grown from nothing.
  const GameObject* first = Child("Coin(Clone)");
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->ActiveSelf());
  EXPECT_FLOAT_EQ(platform::Transform::Of(first)->Position().x, TARGET.x);
  EXPECT_FLOAT_EQ(platform::Transform::Of(first)->LocalScale().x, 0.0f);

  RunUntil(0.05);
  EXPECT_EQ(Child("CashAmount"), nullptr);
  // The target has to last until the label appears, since that takes its place from it.
  EXPECT_TRUE(player->CashTarget());
  // The floating amount comes at 0.1 s, where the change happened, and the target is used up.
  RunUntil(0.1);
  GameObject* label = Child("CashAmount");
  ASSERT_TRUE(label);
  EXPECT_EQ(label->GetComponent<platform::UILabel>()->Text(), "+$ 1.5k");
  EXPECT_FLOAT_EQ(platform::Transform::Of(label)->Position().x, TARGET.x);
  EXPECT_FALSE(player->CashTarget());
  // Kept to measure the climb of the label, which is about 100 units by 1.4 s.
  const float startY = platform::Transform::Of(label)->LocalPosition().y;
  RunUntil(0.2);
  EXPECT_EQ(player->VisualCash(), 0);
  EXPECT_TRUE(sounds.empty());

  RunUntil(0.6);
  EXPECT_GT(Children("Coin(Clone)"), 0);
  // Coins are removed as they arrive, and the shown amount is somewhere between 0 and 1500 at this
  // point.
  EXPECT_LT(Children("Coin(Clone)"), 20);
  EXPECT_GT(player->VisualCash(), 0);
  EXPECT_LT(player->VisualCash(), 1500);
  EXPECT_EQ(sounds, (std::vector<std::string>{"play"}));

  RunUntil(1.1);
  EXPECT_EQ(Children("Coin(Clone)"), 0);
  EXPECT_EQ(player->VisualCash(), 1500);
  EXPECT_EQ(sounds, (std::vector<std::string>{"play", "stop"}));
  EXPECT_GT(refreshes, 10);

  RunUntil(1.4);
  label = Child("CashAmount");
  ASSERT_TRUE(label);
  EXPECT_LT(label->GetComponent<platform::UILabel>()->Alpha(), 0.5f);
  EXPECT_NEAR(platform::Transform::Of(label)->LocalPosition().y - startY, 100.0f, 1.0f);
  RunUntil(1.7);
  EXPECT_EQ(Child("CashAmount"), nullptr);
  EXPECT_EQ(area->ChildCount(), 0);
}

TEST_F(CashDisplayTest, ASpendSendsCoinsFromTheCounterAndShowsTheLossInRedOnTheScenesLabel) {
  // Done before the pieces are registered and with no counter shown, so the starting 5000 leaves
  // no coins to disturb the counts below.
  StartWith(5000);
  RegisterPieces();
  // The template sits beside the area and not in it, so the child count at the end covers the
  // clones alone. The clone's name shows that this label was used in place of the built-in
  // "CashAmount".
  auto* templateLabel = platform::UIFactory::Label(area->Parent(), "Amount", "", 40);
  templateLabel->GetGameObject()->SetActive(false);
  player->SetToAdd(templateLabel);
  player->SetCash(4750);
  ASSERT_EQ(Children("Decoin(Clone)"), 20);
  EXPECT_EQ(Children("Coin(Clone)"), 0);
  EXPECT_FLOAT_EQ(platform::Transform::Of(Child("Decoin(Clone)"))->Position().x, COUNTER.x);
  RunUntil(0.2);
  GameObject* label = Child("Amount(Clone)");
  ASSERT_TRUE(label);
  EXPECT_TRUE(label->ActiveSelf());
  EXPECT_EQ(label->GetComponent<platform::UILabel>()->Text(), "<color=#FF606C>-$250</color>");
  RunUntil(1.7);
  EXPECT_EQ(area->ChildCount(), 0);
  EXPECT_EQ(player->VisualCash(), 4750);
}

// Missing pieces must hold back the coins and the label but not the count, the sound or the
// clearing of the target.
TEST_F(CashDisplayTest, WithoutTheScreenManagersPiecesOnlyTheCountRuns) {
  player->SetCashTarget(TARGET);
  player->SetCash(300);
  player->SetCash(800);
  EXPECT_EQ(area->ChildCount(), 0);
  EXPECT_TRUE(player->CashTarget());
  RunUntil(0.2);
  EXPECT_FALSE(player->CashTarget());
  RunUntil(1.7);
  EXPECT_EQ(area->ChildCount(), 0);
  EXPECT_EQ(player->VisualCash(), 800);
  EXPECT_EQ(sounds.front(), "play");
  EXPECT_EQ(sounds.back(), "stop");
  std::size_t told = 0;
  for (const std::string& line : platform::RecentLogLines())
    if (line.find("coin images and cash area are not there") != std::string::npos) ++told;
  // Two changes were made without the pieces, yet the message appears once.
  EXPECT_EQ(told, 1u);
}

TEST_F(CashDisplayTest, ASecondChangeDuringTheAnimationEndsOnTheLatestAmount) {
  RegisterPieces();
  player->SetCash(1000);
  RunUntil(0.5);
  // Down from 1000 to 400 is a loss, so the second batch uses the other coin although the first
  // animation is still under way.
  player->SetCash(400);
  EXPECT_EQ(Children("Decoin(Clone)"), 20);
  // Restarts the helper's time, so that 1.7 s is measured from the second change.
  frames = 0;
  RunUntil(1.7);
  EXPECT_EQ(area->ChildCount(), 0);
  EXPECT_EQ(player->VisualCash(), 400);
}

TEST_F(CashDisplayTest, NoCounterOnScreenMeansNoCoinsAndTheAmountAtOnce) {
  RegisterPieces();
  GameControllerSeam::getActiveCashPosition.Register([] { return Vector3::Zero(); });
  player->SetCashTarget(TARGET);
  player->SetCash(1200);
  EXPECT_EQ(player->VisualCash(), 1200);
  // The target is used up at once even though no label is shown, so it can't place the label of a
  // later change.
  EXPECT_FALSE(player->CashTarget());
  EXPECT_EQ(area->ChildCount(), 0);
  RunUntil(1.0);
  EXPECT_EQ(area->ChildCount(), 0);
  EXPECT_TRUE(sounds.empty());
}

TEST_F(CashDisplayTest, ThePlayerStateGoingMidwayStopsTheAnimationAndItsSound) {
  RegisterPieces();
  player->SetCash(2000);
  RunUntil(0.4);
  ASSERT_EQ(sounds, (std::vector<std::string>{"play"}));
  // Destroyed at 0.4 s, with the sound loop playing. The frames after it must run without the
  // player, start no new loop and leave the old one stopped.
  player.reset();
  RunUntil(2.0);
  EXPECT_EQ(sounds, (std::vector<std::string>{"play", "stop"}));
}

}  // namespace
