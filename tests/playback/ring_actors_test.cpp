// The wrestlers in the ring: the figures, the move items made from their timelines (set-up,
// draw order, bone poses, the finisher's banner, PLAY and STOP), the figures' bobs, blood and
// depth, and the moves' content itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/cards/WrestlerBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "platform/anim/Animator.h"
#include "platform/anim/TimelinePlayer.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/OperationTable.h"
#include "platform/engine/Transform.h"
#include "platform/render/RigRenderer.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "playback/ring/PlayNumber.h"
#include "playback/ring/RingFigure.h"
#include "playback/ring/RingLook.h"
#include "playback/ring/WAniationManager.h"
#include "playback/ring/WAnimationItem.h"
#include "playback/ring/WCharPrefab.h"
#include "playback/ring_fixture.h"
#include "shell/kit/CharacterLook.h"

namespace tuvex::test {
namespace {

using platform::Transform;
using platform::Vector3;
using Seq = WAnimationItem::SequenceType;

class RingActorsTest : public RingTest {
 protected:
  void SetUp() override {
    RingTest::SetUp();
    platform::SeedRandom(131);
    ASSERT_NE(Watch(Booked({Type::MATCH})), nullptr);
    ASSERT_NE(Manager(), nullptr);
    // The tests need two different wrestlers: ids[0] becomes the first figure, the attacker, and
    // ids[1] the second, the victim. Empty entries are passed over, and the check below stops a
    // test before it would index a missing one.
    for (const auto& [id, card] : DataLoader::Instance().wrestlers) {
      if (card && ids.size() < 2) ids.push_back(id);
    }
    ASSERT_EQ(ids.size(), 2u);
  }
  void TearDown() override {
    // Several tests turn the battle royal on. It is turned off while the manager still exists; the
    // manager is null if the set-up failed early.
    if (Manager()) Manager()->SetIsBR(false);
    RingTest::TearDown();
  }
  // A move's item in the ring, its local x set before Init as a match script places it.
  WAnimationItem* Item(const std::string& move, Direction facing = Direction::LEFT, Direction outring = Direction::NONE,
                       float x = 0) {
    platform::GameObject* object =
        platform::Instantiate("Animations/" + move, Manager()->animationHolder->GetGameObject());
    // A move without a timeline gives a null item, which callers check before use.
    if (!object) return nullptr;
    // Init reads this x to work out the final place, mirroring it for some moves, so setting it
    // afterwards would skip that.
    Transform::Of(object)->SetLocalPosition({x, 0, 0});
    auto* item = object->GetComponent<WAnimationItem>();
    item->Init(RingFigure::Template(ids[0]), RingFigure::Template(ids[1]), facing, outring);
    return item;
  }
  static int Order(const platform::Ref<WCharPrefab>& c) { return c->spriteRenderer->SortingOrder(); }
  static float ScaleX(const platform::Component* c) { return Transform::Of(c->GetGameObject())->LocalScale().x; }
  // Null if the figure has no skin, so a test can fail on its own check before touching the bone.
  static platform::Transform* Bone(const WCharPrefab* c, int i) { return c->skin.Get() ? c->skin->Bone(i) : nullptr; }
  std::vector<int32_t> ids;
};

// Between its bounds the scale fits 0.43 - 0.002 y: -40 gives 0.51 and -30 gives 0.49. It stops
// growing at -50, where it is 0.53, and stops shrinking at -18.75, where it is 0.4675. A lower y
// is nearer to the viewer and so larger.
TEST(WCharScaleTest, DepthScalesByTheWorldYWithinItsBounds) {
  const struct {
    float y, scale;
  } cases[] = {{-40, 0.51f}, {-60, 0.53f}, {-50, 0.53f}, {0, 0.4675f}, {-18.75f, 0.4675f}, {-30, 0.49f}};
  for (const auto& c : cases) EXPECT_NEAR(WCharPrefab::WCharScale(c.y), c.scale, 1e-5f) << c.y;
}

// The scale is the height in inches over 72, so 6'6" is 78 / 72, about 1.083. 9'9" can be read as
// a height but is out of range, and gets 1 just as an empty text does.
TEST(RingFigureHeightTest, HeightTextsScaleTheFigureAndUnreadableOnesStandAsSixFeet) {
  const struct {
    const char* text;
    float scale;
  } cases[] = {{"6'0\"", 1}, {"6'6\"", 78.f / 72}, {"5'0\"", 60.f / 72}, {"", 1}, {"tall", 1}, {"9'9\"", 1}};
  for (const auto& c : cases) EXPECT_NEAR(RingFigure::HeightScale(c.text), c.scale, 1e-5f) << c.text;
}

// The full name decides, clone suffix and letter case included: "Body slam" and "Body
// Slam(Clone)5" both fall back to the first figure in front. In a battle royal the same rule swaps
// 397 and 398, high orders that let several pairs share the ring.
TEST_F(RingActorsTest, SortDrawsChar2InFrontOnlyForTheListedMovesByTheirExactNames) {
  const struct {
    const char* move;
    const char* name;
    bool battleRoyal;
    int first, second;
  } cases[] = {{"Body Slam", "Body Slam(Clone)", false, 0, 1},
               {"Body Slam", "Body slam", false, 1, 0},
               {"Punch", "Punch(Clone)", true, 398, 397},
               {"Body Slam", "Body Slam(Clone)", true, 397, 398},
               {"Body Slam", "Body Slam(Clone)5", true, 398, 397}};
  for (const auto& c : cases) {
    Manager()->SetIsBR(c.battleRoyal);
    WAnimationItem* item = Item(c.move);
    ASSERT_NE(item, nullptr) << c.move;
    // The name is replaced after the item is made, so the moves stay the same and only the text
    // that Sort compares differs.
    item->GetGameObject()->SetName(c.name);
    // All cases sort from the same spot, so a change of order can come only from the name or the
    // battle royal flag.
    Transform::Of(item->GetGameObject())->SetPosition({3, 2.4f, 0});
    item->Sort();
    EXPECT_EQ(Order(item->wChar1), c.first) << c.name << (c.battleRoyal ? " in a battle royal" : "");
    EXPECT_EQ(Order(item->wChar2), c.second) << c.name << (c.battleRoyal ? " in a battle royal" : "");
    // Removed at once rather than at the end of a frame, so no earlier pair is left in the ring
    // for the next case.
    platform::DestroyImmediate(item->GetGameObject());
  }
}

// Inside the ring, facing right mirrors the item and turns x from -5 to 5. Outside, the side
// decides both the mirroring and the place, 24 units out and 1.5 down, whatever x was. Toss Out
// keeps its x of -5, and Body Drop Out ignores x and stands 6 units to the side its facing gives.
TEST_F(RingActorsTest, InitMirrorsAndPlacesTheItemByItsFacingAndTheSideOutside) {
  const struct {
    const char* move;
    Direction facing, outring;
    float x;
    float scaleX;
    Vector3 at;
  } cases[] = {{"Punch", Direction::RIGHT, Direction::NONE, 0, -1, {0, 0, 0}},
               {"Punch", Direction::LEFT, Direction::NONE, 0, 1, {0, 0, 0}},
               {"Punch", Direction::LEFT, Direction::LEFT, 0, -1, {-24, -1.5f, 0}},
               {"Punch", Direction::RIGHT, Direction::RIGHT, -5, 1, {24, -1.5f, 0}},
               {"Punch", Direction::RIGHT, Direction::NONE, -5, -1, {5, 0, 0}},
               {"Toss Out", Direction::RIGHT, Direction::NONE, -5, -1, {-5, 0, 0}},
               {"Body Drop Out", Direction::LEFT, Direction::NONE, 3, 1, {-6, 0, 0}},
               {"Body Drop Out", Direction::RIGHT, Direction::NONE, 3, -1, {6, 0, 0}}};
  for (const auto& c : cases) {
    WAnimationItem* item = Item(c.move, c.facing, c.outring, c.x);
    ASSERT_NE(item, nullptr);
    const Transform* at = Transform::Of(item->GetGameObject());
    EXPECT_FLOAT_EQ(at->LocalScale().x, c.scaleX) << c.move << " " << static_cast<int>(c.facing);
    EXPECT_EQ(at->LocalPosition(), c.at) << c.move << " " << static_cast<int>(c.facing) << " x " << c.x;
    // The direction keeps the facing asked for, even where the side outside has mirrored the item
    // the other way.
    EXPECT_EQ(item->direction, c.facing);
    // The figures are named by their wrestlers, the placeholders gone, the copies scaled by depth.
    ASSERT_NE(item->wChar1.Get(), nullptr);
    ASSERT_NE(item->wChar2.Get(), nullptr);
    EXPECT_EQ(item->wChar1->GetGameObject()->Name(), std::to_string(ids[0]));
    EXPECT_EQ(item->wChar2->GetGameObject()->Name(), std::to_string(ids[1]));
    EXPECT_EQ(item->char1Temp.Get(), nullptr);
    // The depth scale comes from the figure's own world height, not the item's, so it must be read
    // after Init has placed everything.
    const float s = WCharPrefab::WCharScale(Transform::Of(item->wChar1->GetGameObject())->Position().y);
    EXPECT_FLOAT_EQ(ScaleX(item->wChar1.Get()), s) << "a figure drawn facing right keeps its facing in char1";
    EXPECT_FLOAT_EQ(ScaleX(item->wChar2.Get()), -s) << "and turns round in char2";
    // The item remembers where its first figure starts, and at this point nothing has moved it
    // yet.
    EXPECT_EQ(item->DefaultChar1(), item->char1->Position());
    platform::DestroyImmediate(item->GetGameObject());
  }
}

// The first figure stands on the side the item faces and the second on the other, so the winner's
// side follows from which figure bears his id. Facing right, ids[1] gives LEFT; facing left, the
// same id gives RIGHT. A name that fits neither figure gives NONE.
TEST_F(RingActorsTest, InABattleRoyalInitNamesTheSideOfTheWinner) {
  Manager()->SetIsBR(true);
  const struct {
    Direction facing;
    std::string winner;
    Direction side;
  } cases[] = {{Direction::RIGHT, std::to_string(ids[1]), Direction::LEFT},
               {Direction::RIGHT, std::to_string(ids[0]), Direction::RIGHT},
               {Direction::LEFT, std::to_string(ids[1]), Direction::RIGHT},
               {Direction::LEFT, std::to_string(ids[0]), Direction::LEFT},
               {Direction::RIGHT, "nobody", Direction::NONE}};
  for (const auto& c : cases) {
    // Set before the item is made, since Init is what compares the winner with the two figures.
    Manager()->SetWinner(c.winner);
    WAnimationItem* item = Item("Punch", c.facing);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->winner, c.side) << "winner " << c.winner;
    platform::DestroyImmediate(item->GetGameObject());
  }
}

// The victim of a stomp is already lying down, and an idle bob would lift him off his pose. Punch,
// where both stand, shows that the second figure does bob otherwise.
TEST_F(RingActorsTest, AMoveFromTheFloorBobsOnlyTheAttacker) {
  WAnimationItem* stomp = Item("Stomp");
  ASSERT_NE(stomp, nullptr);
  EXPECT_TRUE(stomp->startFromFloor);
  EXPECT_TRUE(stomp->wChar1->idle.IsActive());
  EXPECT_FALSE(stomp->wChar2->idle.IsActive());
  WAnimationItem* punch = Item("Punch");
  EXPECT_TRUE(punch->wChar1->idle.IsActive());
  EXPECT_TRUE(punch->wChar2->idle.IsActive());
}

// For the attacker a scale of zero or more picks the pose with the "re" prefix, and a negative one
// picks the plain pose. The sign of the scale carries the facing, so the pose has to match it.
TEST_F(RingActorsTest, PlayBonesPrefixesTheMirroredNameByTheFiguresScale) {
  WAnimationItem* item = Item("Punch");
  ASSERT_NE(item, nullptr);
  platform::Animator* animator = item->wChar1->GetGameObject()->GetComponent<platform::Animator>();
  const struct {
    float scaleX;
    const char* stored;
  } cases[] = {{0.5f, "rehalfbend"}, {-0.5f, "halfbend"}, {0, "rehalfbend"}};
  for (const auto& c : cases) {
    Transform::Of(item->wChar1->GetGameObject())->SetLocalScale({c.scaleX, 0.5f, 1});
    item->wChar1->SetEnabled(false);  // no depth pass in between
    item->PlayBones1("halfbend");
    EXPECT_EQ(item->char1Animation, c.stored);
    // One frame in, the animator may still be blending, so either the state or a transition will
    // do. After ten more the blend has to be over and the state reached.
    Frames(1);
    EXPECT_TRUE(animator->IsName(c.stored) || animator->IsInTransition()) << c.stored;
    Frames(10);
    EXPECT_EQ(animator->CurrentStateName(), c.stored);
  }
  // The reverse is built from the name stored by the last PlayBones1, "rehalfbend" from the zero
  // case, with "reverse" added. It therefore depends on that call having come first.
  item->PlayReverse1();
  Frames(10);
  EXPECT_EQ(animator->CurrentStateName(), "rehalfbendreverse");
  // The victim's rule is the other way round, and leaves char1Animation alone.
  Transform::Of(item->wChar2->GetGameObject())->SetLocalScale({-0.5f, 0.5f, 1});
  item->wChar2->SetEnabled(false);
  // The scale of -0.5 that gave the attacker the plain pose gives the victim the prefixed one.
  item->PlayBones2("halfbend");
  Frames(10);
  EXPECT_EQ(item->wChar2->GetGameObject()->GetComponent<platform::Animator>()->CurrentStateName(), "rehalfbend");
  // The stored name must stay the attacker's, or a later PlayReverse1 would undo the victim's pose
  // instead.
  EXPECT_EQ(item->char1Animation, "rehalfbend");
}

// The banner goes to the second figure's place, but its local y is held at BANNER_FLOOR or above.
// Raising its parent to 1000 puts the figure far below that limit and brings the clamp into play.
TEST_F(RingActorsTest, TheFinisherShowsOnlyOnTheLastMoveAndItsBannerStaysAboveTheFloor) {
  platform::GameObject* stand = platform::CreateObject("BannerStand", Manager()->GetGameObject());
  stand->AddComponent<Transform>()->SetPosition({0, 1000, 0});
  platform::GameObject* banner = platform::CreateObject("Banner", stand);
  // An unlikely position, so any placing of the banner at all would show in the first check.
  banner->AddComponent<Transform>()->SetLocalPosition({7, 7, 7});
  Manager()->finisher = banner->AddComponent<platform::Animator>();
  WAnimationItem* item = Item("Brainbuster");
  WAnimationItem* next = Item("Punch");
  // One item still queued means that the move being played is not the last of its sequence.
  Manager()->sequenceItems.emplace_back(next);
  item->PlayFinisher();
  EXPECT_EQ(Transform::Of(banner)->LocalPosition(), (Vector3{7, 7, 7})) << "not the last: nothing at all";
  Manager()->sequenceItems.clear();
  item->PlayFinisher();
  const Vector3 at = Transform::Of(banner)->LocalPosition();
  EXPECT_FLOAT_EQ(at.y, WAnimationItem::BANNER_FLOOR);
  EXPECT_FLOAT_EQ(at.x, item->char2->Position().x);
  EXPECT_FLOAT_EQ(at.z, 0);
  // Far above the floor the banner stands where char2 is.
  Transform::Of(stand)->SetPosition({0, 0, 0});
  item->PlayFinisher();
  EXPECT_FLOAT_EQ(Transform::Of(banner)->LocalPosition().y, item->char2->Position().y);
}

// Two plays of one item show that the events do not pile up. If a stop left its subscription
// behind, the second play would be heard as one PLAY and two STOPs.
TEST_F(RingActorsTest, AnItemRaisesPlayAtOnceAndStopWhenItsTimelineEndsOnEveryPlay) {
  WAnimationItem* item = Item("Punch");
  ASSERT_NE(item, nullptr);
  std::vector<std::pair<WAnimationItem::AnimationEvent, double>> heard;
  item->OnWAnimationEvent.Add([&](WAnimationItem::AnimationEvent e) { heard.emplace_back(e, Now()); });
  // The timeline runs at SPEED, so the time that passes in the ring is its duration divided by
  // that.
  const double length = item->playableDirector->Duration() / WAnimationItem::SPEED;
  for (int play = 0; play < 2; ++play) {
    heard.clear();
    const double start = Now();
    item->PlayAnim();
    // PLAY is raised inside PlayAnim, before any frame has run.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, WAnimationItem::AnimationEvent::PLAY);
    Until(start + length + 0.2);
    ASSERT_EQ(heard.size(), 2u) << "one STOP a play";
    EXPECT_EQ(heard[1].first, WAnimationItem::AnimationEvent::STOP);
    // The end is noticed only on a frame, so the STOP may come up to one thirtieth of a second
    // away from the exact length.
    EXPECT_NEAR(heard[1].second - start, length, 1.0 / 30 + 1e-6);
    EXPECT_EQ(item->playableDirector->Stopped.Count(), 0u) << "each stop drops its subscription";
  }
}

// The listener destroys the item while the item is still raising its event, so nothing after the
// STOP may rely on the item being there.
TEST_F(RingActorsTest, AnItemDestroyedInItsOwnStopIsSafe) {
  WAnimationItem* item = Item("Headbutt");
  // The Ref turns null once the object is gone, which a plain pointer would not show; the last
  // check relies on this.
  platform::Ref<platform::GameObject> object(item->GetGameObject());
  int stops = 0;
  item->OnWAnimationEvent.Add([&](WAnimationItem::AnimationEvent e) {
    if (e != WAnimationItem::AnimationEvent::STOP) return;
    ++stops;
    platform::Destroy(object.Get());
  });
  item->PlayAnim();
  engine->Advance(3);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(object.Get(), nullptr);
}

// The drip's x fits the feet in the height, held to at most 5: 4'11" gives 4, while 6'2" and 7'0"
// both give 5. A text that is no height gives 0.
TEST_F(RingActorsTest, ABleedingWrestlerDripsFromHisHipsAsHighAsHisHeightSays) {
  const struct {
    const char* height;
    float x;
  } cases[] = {{"6'2\"", 5}, {"4'11\"", 4}, {"", 0}, {"7'0\"", 5}, {"tall", 0}};
  for (const auto& c : cases) {
    // The height is written into the loader's own card, which the blood looks up by the wrestler's
    // id. It has to be there before the figure is switched on again.
    const_cast<WrestlerBaseCard*>(DataLoader::Instance().FindWrestler(ids[1]))->characterHeight = c.height;
    WAnimationItem* item = Item("Idle");
    ASSERT_NE(item, nullptr);
    // The blood is made when a figure becomes active. Switching the item off, setting the flag and
    // switching it on again repeats that moment with the flag set.
    item->GetGameObject()->SetActive(false);
    item->wChar2->isBlood = true;
    item->GetGameObject()->SetActive(true);
    platform::Transform* hips = Bone(item->wChar2.Get(), RingFigure::HIPS);
    ASSERT_NE(hips, nullptr);
    platform::GameObject* drip = hips->GetGameObject()->FindChild("812(Clone)");
    ASSERT_NE(drip, nullptr) << c.height;
    EXPECT_EQ(Transform::Of(drip)->LocalPosition(), (Vector3{c.x, 0, -1})) << c.height;
    // The drip shares its figure's order, so it is drawn at the same depth and not over the other
    // wrestler.
    EXPECT_EQ(drip->GetComponent<platform::SortingGroup>()->SortingOrder(), Order(item->wChar2));
    // Only the second figure was flagged, so the first must have no drip.
    EXPECT_EQ(Bone(item->wChar1.Get(), RingFigure::HIPS)->GetGameObject()->FindChild("812(Clone)"), nullptr);
    platform::DestroyImmediate(item->GetGameObject());
  }
}

// An unknown id still gives a usable figure in the plain colour, so a match with a missing card
// can go on. Asking it to bleed is logged and does nothing, as there is no card to read a height
// from.
TEST_F(RingActorsTest, AFigureOfNoWrestlerStandsGreyAndNeverBleeds) {
  platform::GameObject* stranger = RingFigure::Template(987654);
  ASSERT_NE(stranger, nullptr);
  EXPECT_TRUE(LogContains("987654 is no wrestler id"));
  auto* rig = stranger->GetComponent<platform::RigRenderer>();
  ASSERT_NE(rig, nullptr);
  auto parts = stranger->GetComponentsInChildren<platform::SpriteRenderer>(true);
  ASSERT_FALSE(parts.empty());
  EXPECT_EQ(parts.front()->GetColor(), RingLook::FIGURE_PLAIN);
  platform::GameObject* object =
      platform::Instantiate("Animations/Idle", Manager()->animationHolder->GetGameObject());
  auto* item = object->GetComponent<WAnimationItem>();
  item->Init(stranger, RingFigure::Template(ids[0]), Direction::LEFT, Direction::NONE);
  // The same off and on as for a real wrestler, so the missing blood comes from the id and not
  // from a start that never ran.
  object->SetActive(false);
  item->wChar1->isBlood = true;
  object->SetActive(true);
  EXPECT_EQ(Bone(item->wChar1.Get(), RingFigure::HIPS)->GetGameObject()->FindChild("812(Clone)"), nullptr);
  EXPECT_TRUE(LogContains("987654: no wrestler of that id, no blood"));
}

TEST_F(RingActorsTest, FiguresWearTheirPortraitsColours) {
  for (int32_t id : ids) {
    const WrestlerBaseCard* card = DataLoader::Instance().FindWrestler(id);
    const CharacterLook look = CharacterLook::OfCard(*card);
    platform::GameObject* figure = RingFigure::Template(id);
    std::vector<platform::Color> colours;
    // Inactive parts are included, so a colour counts even if the part wearing it is not shown at
    // the moment.
    for (auto* part : figure->GetComponentsInChildren<platform::SpriteRenderer>(true)) colours.push_back(part->GetColor());
    for (const platform::Color& wanted : {look.skin, look.attireA, look.attireB})
      EXPECT_NE(std::find(colours.begin(), colours.end(), wanted), colours.end()) << id;
    // Templates are drawn facing right. Init relies on this when it keeps the first figure's
    // facing and turns the second one round.
    EXPECT_EQ(figure->GetComponent<WCharPrefab>()->direction, Direction::RIGHT);
    EXPECT_NE(figure->GetComponent<WCharPrefab>()->weapon.Get(), nullptr);
  }
}

// The figure is behind the ropes at a local y of -3.5 and in front again at -3. The pass acts on
// the crossing, remembered in wasOnRopes, and does not write the order on each frame.
TEST_F(RingActorsTest, InABattleRoyalAFigureDropsBehindTheRopesAndComesBackInFront) {
  WAnimationItem* item = Item("Punch");
  ASSERT_NE(item, nullptr);
  const int before = Order(item->wChar1);
  item->char1->SetLocalPosition({-6, -3.5f, 0});
  Frames(1);
  EXPECT_EQ(Order(item->wChar1), before) << "outside a battle royal the depth pass keeps the order";
  Manager()->SetIsBR(true);
  Frames(1);
  EXPECT_EQ(Order(item->wChar1), WCharPrefab::BEHIND_ROPES);
  EXPECT_TRUE(item->wChar1->wasOnRopes);
  item->char1->SetLocalPosition({-6, -3, 0});
  Frames(1);
  EXPECT_EQ(Order(item->wChar1), WCharPrefab::BEFORE_ROPES);
  // An order the pass would never choose by itself. If it survives a frame, the return in front
  // was handled once and not repeated.
  item->wChar1->spriteRenderer->SetSortingOrder(7);
  Frames(1);
  EXPECT_EQ(Order(item->wChar1), 7) << "back in front, the pass leaves the order alone";
  // The facing survives the depth pass.
  EXPECT_LT(ScaleX(item->wChar2.Get()), 0);
}

// The hips rise while the chest sinks, in two tweens, step1 and step2. StopStep ends the walk in
// name at once but lets the running cycle finish, so the figure does not jump back to its pose.
TEST_F(RingActorsTest, AWalkStartsAfterItsDelayAndStopStepLetsItsCycleEndAndStartsTheIdle) {
  WAnimationItem* item = Item("Punch");
  WCharPrefab* walker = item->wChar1.Get();
  platform::Transform* hips = Bone(walker, RingFigure::HIPS);
  platform::Transform* chest = Bone(walker, RingFigure::CHEST);
  // The idle bob has to go first, as it would move the figure during the delay and spoil the check
  // that nothing moves yet.
  walker->idle.Kill();
  hips->SetLocalPosition({0, 30, 0});
  const float chestAt = chest->LocalPosition().y;
  walker->Step(0.5f);
  EXPECT_TRUE(walker->IsMoving());
  // 0.45 seconds is just short of the delay of 0.5, and the next 0.2 brings the total to 0.65,
  // well into the first step.
  engine->Advance(0.45);
  EXPECT_FLOAT_EQ(hips->LocalPosition().y, 30) << "waiting out the delay";
  engine->Advance(0.2);
  EXPECT_GT(hips->LocalPosition().y, 30);
  EXPECT_LT(chest->LocalPosition().y, chestAt);
  // IsMoving turns false and the idle starts in the same call, while step1 is still running; 1.2
  // seconds later both tweens are done.
  walker->StopStep();
  EXPECT_FALSE(walker->IsMoving());
  EXPECT_TRUE(walker->idle.IsActive());
  EXPECT_TRUE(walker->step1.IsActive()) << "the walk ends its cycle first";
  engine->Advance(1.2);
  EXPECT_FALSE(walker->step1.IsActive());
  EXPECT_FALSE(walker->step2.IsActive());
}

// Every move a match or the ring names has its timeline, with the flags its kind asks for, and
// plays to its end.
TEST_F(RingActorsTest, EveryMoveLoadsWithItsFlagsAndEnds) {
  // The names come from the random categories, the finishers and a list of special moves the match
  // scripts ask for by name.
  std::vector<std::string> names;
  for (const auto& [category, members] : Manager()->randomMoves) names.insert(names.end(), members.begin(), members.end());
  for (const std::string& move : Manager()->finisherMoves)
    if (!move.empty()) names.push_back(move);
  for (const char* special :
       {"Idle", "Pin", "Pin Upper", "Pin Lower", "Powerbomb Pin", "Gut Powerbomb Pin", "Sidewalk Slam Pin",
        "Powerbomb Up", "Kickout", "Time Limit", "Climb Out", "Climb In CO", "Body Slam In",
        "Flying Axhandle Outside", "X835", "X836", "X837", "DQ", "DDQ", "Table", "Botch", "WeaponPunch", "814",
        "Body Slam Out 1", "Body Slam Out 2"})
    names.push_back(special);
  // Sorting comes first because unique drops only neighbours that are equal. A finisher that is
  // also in a category would otherwise be checked twice.
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  // An unknown category counts as not holding the move, so it gives false instead of reading
  // through a null pointer.
  auto in = [&](const char* category, const std::string& name) {
    const auto* members = Manager()->RandomMoves(category);
    return members && std::find(members->begin(), members->end(), name) != members->end();
  };
  std::vector<WAnimationItem*> items;
  for (const std::string& name : names) {
    WAnimationItem* item = Item(name);
    ASSERT_NE(item, nullptr) << name;
    const double duration = item->playableDirector->Duration();
    EXPECT_GE(duration, 1) << name;
    EXPECT_LE(duration, 3) << name;
    // A plain attack in the ring unless a later line says otherwise, and the last match wins. The
    // space in " In" matters: it finds "Climb In CO" and "Body Slam In" but not letters inside a
    // word.
    Seq type = Seq::ATTACK_RING;
    if (in("Toss", name) || name.starts_with("Body Slam Out")) type = Seq::DROP_OUT;
    if (in("Jump", name) || name == "Flying Axhandle Outside") type = Seq::ATTACK_FROM_RING;
    if (name == "Climb Out") type = Seq::ATTACK_FROM_CORNER;
    if (name.find(" In") != std::string::npos) type = Seq::BACK_TO_RING;
    EXPECT_EQ(item->sequenceType, type) << name;
    EXPECT_EQ(item->isHeavyMove, in("Heavy move", name)) << name;
    // The kick-out is a pin whose count stops at two.
    const bool pin = name.find("Pin") != std::string::npos || name == "Kickout";
    EXPECT_EQ(item->isPin, pin) << name;
    EXPECT_EQ(item->startFromFloor, in("Victim Down", name) || name == "Pin" || name == "Pin Upper" || name == "Pin Lower")
        << name;
    if (in("Victim Down", name)) {
      EXPECT_EQ(item->isJump, name.starts_with("Flying") || name.find("Splash") != std::string::npos) << name;
    }
    // Every marker calls an operation of the item; the moments the kind asks for are there.
    std::vector<std::string> ops;
    // A marker names its operation as text, so a misspelt one would otherwise show only when the
    // move is played. It may belong to the item or to the PlayNumber beside it.
    for (const auto& marker : item->playableDirector->GetTimeline()->Markers()) {
      ops.push_back(marker.operation);
      EXPECT_TRUE(platform::OperationTable::Has(*item, marker.operation) ||
                  platform::OperationTable::Has(*item->GetGameObject()->GetComponent<PlayNumber>(), marker.operation))
          << name << " " << marker.operation;
    }
    auto has = [&](const char* op) { return std::find(ops.begin(), ops.end(), op) != ops.end(); };
    if (in("Strikes", name)) {
      EXPECT_TRUE(has("PlayHit")) << name;
    }
    if (in("Running Attack", name)) {
      EXPECT_TRUE(has("PlayRopes")) << name;
    }
    if (in("Grapple", name) || in("Toss", name) || in("Heavy move", name)) {
      EXPECT_TRUE(has("ShakeCamera")) << name;
    }
    const auto& finishers = Manager()->finisherMoves;
    // Compared both ways: each finisher must call the banner, and no other move may. The table is
    // held to the same rule.
    EXPECT_EQ(has("PlayFinisher"), std::find(finishers.begin(), finishers.end(), name) != finishers.end()) << name;
    EXPECT_EQ(has("DropTable"), name == "Table") << name;
    item->PlayAnim();
    // The items are kept and all play together, so one wait covers every move and not one wait
    // each.
    items.push_back(item);
  }
  // No timeline may be longer than 3 seconds, so at SPEED this outlasts the longest one, with a
  // tenth of a second to spare.
  engine->Advance(3 / WAnimationItem::SPEED + 0.1);
  for (WAnimationItem* item : items) EXPECT_FALSE(item->playableDirector->IsPlaying()) << item->TitleText();
}

// A missing move gives null both times, but a match that keeps asking for it must not fill the
// log, so the message may stand there only once.
TEST_F(RingActorsTest, AMoveWithNoTimelineHasNoItemAndIsSaidOnce) {
  auto* holder = Manager()->animationHolder->GetGameObject();
  EXPECT_EQ(platform::Instantiate("Animations/Moonwalk Of Doom", holder), nullptr);
  EXPECT_EQ(platform::Instantiate("Animations/Moonwalk Of Doom", holder), nullptr);
  const auto lines = platform::RecentLogLines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("no template named Animations/Moonwalk Of Doom") != std::string::npos; }),
            1);
}

// Runs without a ring, on the files in the source tree. Four moves stand for the folder, two of
// them with a space in their names.
TEST(MoveContentTest, TheMoveFilesHoldNoCarriageReturns) {
  const std::string folder = std::string(TUVEX_SOURCE_DIR) + "/content/Animations/";
  for (const char* name : {"Punch.json", "Body Slam.json", "Idle.json", "Toss Out.json"}) {
    // Opened as binary, because text mode on Windows would turn each carriage return and line feed
    // into a plain line feed and hide what is looked for.
    std::ifstream file(folder + name, std::ios::binary);
    ASSERT_TRUE(file) << name;
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str().find('\r'), std::string::npos) << name;
  }
}

}  // namespace
}  // namespace tuvex::test
