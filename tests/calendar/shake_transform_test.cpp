// The bonus reveal: the numbers it shows at rest and after their pulses, the gold fill, the back's
// fade and the shake's end, and that a reveal waits for the panel's next showing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calendar/ShakeTransformS.h"
#include "calendar_fixture.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIFactory.h"

namespace tuvex::test {
namespace {

using platform::GameObject;

// Drives a reveal panel through time and reads back what it displays. SetUp builds a hidden panel
// with a back, a gold layer, a sparkle and four number labels. A test picks labels with UseLabels,
// hands over a card with Begin, starts the reveal with Show and lets time pass with Frames. The
// order matters: Begin writes the starting numbers into the labels chosen before it, and the
// reveal starts at the showing that follows.
class ShakeTransformTest : public CalendarTest {
 protected:
  void SetUp() override {
    CalendarTest::SetUp();
    // A fixed seed gives the same random sequence on each run, so a failure can be repeated.
    platform::SeedRandom(53);
    GameObject* host = controller->GetGameObject();
    GameObject* panel = platform::UIFactory::Rect("Reveal", host, {400, 300})->GetGameObject();
    // Hidden while its parts are attached, so that the first showing comes from a test, after the
    // fields are set.
    panel->SetActive(false);
    // A rest position away from the origin lets the shake test tell a return to rest from a reset
    // to zero.
    platform::Transform::Of(panel)->SetLocalPosition({10, 20, 0});
    reveal = panel->AddComponent<ShakeTransformS>();
    reveal->back = platform::UIFactory::Panel(panel, "Back", platform::Color::White(), {400, 300});
    reveal->gold = platform::UIFactory::Panel(panel, "Gold", platform::Color::White(), {400, 300});
    GameObject* sparkle = platform::UIFactory::Rect("Sparkle", panel, {10, 10})->GetGameObject();
    // Starts off, so finding it active later proves that the reveal switched it on.
    sparkle->SetActive(false);
    reveal->sparkl = sparkle;
    reveal->stats = platform::UIFactory::Rect("Stats", panel, {400, 100});
    for (int i = 0; i < 4; ++i)
      labels.push_back(
          platform::UIFactory::Label(reveal->stats->GetGameObject(), "Stat" + std::to_string(i), "", 40));
  }

  // Makes the first count labels the ones the reveal writes to. The index is not checked, so count
  // must not exceed the four labels made in SetUp.
  void UseLabels(std::size_t count) {
    reveal->texts.clear();
    for (std::size_t i = 0; i < count; ++i) reveal->texts.emplace_back(labels[i]);
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> out;
    for (const auto& t : reveal->texts) out.push_back(t.Get()->Text());
    return out;
  }
  GameObject* Panel() const { return reveal->GetGameObject(); }
  // Hides the panel first so that a panel already on display still goes through a new showing,
  // which is what starts a pending reveal.
  void Show() {
    Panel()->SetActive(false);
    Panel()->SetActive(true);
  }
  // Converts seconds to frames at 30 a second, rounded up plus one spare frame so that a wait does
  // not end early: 0.5 s gives 15 + 1 = 16.
  int FramesFor(double seconds) const { return static_cast<int>(std::ceil(seconds * 30)) + 1; }

  static FlavorBaseCard Tag(int32_t skill, int32_t mic, int32_t pop, int32_t push) {
    FlavorBaseCard card;
    card.cardType = CardType::TAG_TEAM;
    card.bonuses.Skill = skill;
    card.bonuses.Mic = mic;
    card.bonuses.Pop = pop;
    card.bonuses.Push = push;
    return card;
  }
  // Sets the match bonus alone, so tests pair this card with a single label, where Tag needs four.
  static FlavorBaseCard Feud(float match) {
    FlavorBaseCard card;
    card.cardType = CardType::BLOOD_FEUD;
    card.bonuses.Match = match;
    return card;
  }

  ShakeTransformS* reveal = nullptr;
  std::vector<platform::UILabel*> labels;
};

TEST_F(ShakeTransformTest, NumbersRiseOneStepAtTheTopOfTheirPulses) {
  struct Case {
    FlavorBaseCard card;
    std::size_t count;
    std::vector<std::string> before, after;
  };
  // Tag team numbers rise by 1 and appear in the order skill, mic, pop, push. A feud's number
  // rises by 0.5 and drops a zero fraction: 1.5 + 0.5 reads "+2".
  const std::vector<Case> cases = {
      {Tag(2, 0, 1, 3), 4, {"+2", "+0", "+1", "+3"}, {"+3", "+1", "+2", "+4"}},
      {Feud(1.5f), 1, {"+1.5"}, {"+2"}},
      {Feud(2), 1, {"+2"}, {"+2.5"}},
  };
  for (const Case& c : cases) {
    UseLabels(c.count);
    Panel()->SetActive(false);
    reveal->Begin(c.card);
    EXPECT_EQ(Shown(), c.before);
    Show();
    // Before the first pulse reaches its top nothing has risen yet.
    Frames(FramesFor(2.5));
    EXPECT_EQ(Shown(), c.before);
    // The last pulse is over by 2.5 + 0.3 x (count - 1) + 0.8 s.
    Frames(FramesFor(0.3 * static_cast<double>(c.count - 1) + 0.8));
    EXPECT_EQ(Shown(), c.after);
  }
}

TEST_F(ShakeTransformTest, GoldFillsWithSparklesWhileTheBackFadesAndThePanelShakesBackToRest) {
  UseLabels(4);
  const platform::Vector3 rest = platform::Transform::Of(Panel())->LocalPosition();
  reveal->Begin(Tag(1, 1, 1, 1));
  // SetUp creates the numbers after the back, gold and sparkle, so index 0 shows that Begin moved
  // them behind the rest.
  EXPECT_EQ(reveal->stats->GetGameObject()->GetSiblingIndex(), 0);
  Show();
  EXPECT_TRUE(reveal->IsRevealing());
  Frames(FramesFor(0.5));
  EXPECT_FLOAT_EQ(reveal->gold->FillAmount(), 0);
  EXPECT_FALSE(reveal->sparkl->ActiveSelf());
  const platform::Vector3 shaken = platform::Transform::Of(Panel())->LocalPosition();
  const platform::Vector3 off = shaken - rest;
  EXPECT_GT(std::abs(off.x) + std::abs(off.y) + std::abs(off.z), 0);
  // The small margin absorbs float rounding when the offset's length comes close to the shake's
  // limit.
  EXPECT_LE(std::sqrt(off.x * off.x + off.y * off.y + off.z * off.z), reveal->_distance + 1e-4f);
  // Half way through the fill: sparkles on, the back part faded, the numbers still behind.
  Frames(FramesFor(1.5));
  // 16 + 46 frames have passed, about 2.07 s, so the tolerance has to cover the extra frames that
  // FramesFor adds.
  EXPECT_NEAR(reveal->gold->FillAmount(), 0.5f, 0.05f);
  EXPECT_TRUE(reveal->sparkl->ActiveSelf());
  EXPECT_NEAR(reveal->back->GetColor().a, 1 - 1.0f / 3, 0.05f);
  EXPECT_EQ(reveal->stats->GetGameObject()->GetSiblingIndex(), 0);
  Frames(FramesFor(2));
  EXPECT_FLOAT_EQ(reveal->gold->FillAmount(), 1);
  EXPECT_FALSE(reveal->sparkl->ActiveSelf());
  // The last sibling is drawn on top, so the numbers now stand in front of the gold.
  EXPECT_EQ(reveal->stats->GetGameObject()->GetSiblingIndex(), Panel()->ChildCount() - 1);
  EXPECT_FALSE(reveal->IsRevealing());
  // Compared exactly: the shake has to put the stored position back, as ending close to it would
  // let the panel drift over repeated reveals.
  EXPECT_EQ(platform::Transform::Of(Panel())->LocalPosition().x, rest.x);
  EXPECT_EQ(platform::Transform::Of(Panel())->LocalPosition().y, rest.y);
  Frames(FramesFor(1.5));
  EXPECT_FLOAT_EQ(reveal->DissolveProgress(), 0);
  EXPECT_NEAR(reveal->back->GetColor().a, 0, 1e-4f);

  // Revert must undo the fill, the fade and the sibling order together, or the next reveal would
  // start from the finished look.
  reveal->Revert();
  EXPECT_FLOAT_EQ(reveal->gold->FillAmount(), 0);
  EXPECT_FLOAT_EQ(reveal->back->GetColor().a, 1);
  EXPECT_EQ(reveal->stats->GetGameObject()->GetSiblingIndex(), 0);
}

TEST_F(ShakeTransformTest, BeginOnAShownPanelWaitsForItsNextShowing) {
  UseLabels(1);
  Panel()->SetActive(true);
  // Lets the current showing pass before Begin, so that the card arrives on a panel that is
  // already up.
  Frames(1);
  reveal->Begin(Feud(1.5f));
  EXPECT_TRUE(reveal->isBegin);
  EXPECT_EQ(Shown(), std::vector<std::string>{"+1.5"});
  // Longer than the whole number sequence for one label, so an unchanged "+1.5" means that nothing
  // started, not that it is still running.
  Frames(FramesFor(4.5));
  EXPECT_FALSE(reveal->IsRevealing());
  EXPECT_EQ(Shown(), std::vector<std::string>{"+1.5"});
  EXPECT_FLOAT_EQ(reveal->gold->FillAmount(), 0);
  Show();
  // The showing uses up the pending flag at once, before any frame runs; this is why the second
  // Show below starts nothing.
  EXPECT_FALSE(reveal->isBegin);
  EXPECT_TRUE(reveal->IsRevealing());
  Frames(FramesFor(4.5));
  EXPECT_EQ(Shown(), std::vector<std::string>{"+2"});
  // Shown once more without a new Begin: no second reveal.
  Show();
  EXPECT_FALSE(reveal->IsRevealing());
}

}  // namespace
}  // namespace tuvex::test
