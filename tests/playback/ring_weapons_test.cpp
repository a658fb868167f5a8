// Weapons and explosions in the ring: the attacker's walk to a weapon at ringside and back with
// it in his hand, the part a set gives, the weaponless fallbacks, and the explosive finishes'
// charge and bursts.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/cards/WrestlerBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/TimelinePlayer.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/RigRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "playback/player/ShowPlayer.h"
#include "playback/ring/WAniationManager.h"
#include "playback/ring/WAnimationItem.h"
#include "playback/ring/WCharPrefab.h"
#include "playback/ring_fixture.h"
#include "support/scripted_random.h"

namespace tuvex::test {
namespace {

using platform::GameObject;
using platform::Transform;
using platform::Vector3;

Transform* Of(const platform::Component* c) { return Transform::Of(c->GetGameObject()); }

// Each test prepares a match with Match, lays out a weapon set with Set and calls the manager's
// UseWeapon or an explosion itself, in place of the running match. Until and RunUntil then move
// the clock to the moments to be checked. The show around the ring is kept from stepping in, so
// one test can go through many matches.
class RingWeaponsTest : public RingTest {
 protected:
  void SetUp() override {
    RingTest::SetUp();
    platform::SeedRandom(122);
    ASSERT_NE(Watch(Booked({Type::MATCH})), nullptr);
    // The matches of one test can together outlast the show player's time limit, and its watchdog
    // would then end the segment in the middle of a check.
    ShowPlayer::instance->CancelCall(ShowPlayer::WATCHDOG_CALL);
    for (const auto& [id, card] : DataLoader::Instance().wrestlers)
      if (card && cards.size() < 2) cards.push_back(card.get());
    ASSERT_EQ(cards.size(), 2u);
    // Without listeners, a match that reaches its end does not move the show on.
    Manager()->OnSegmentDone.RemoveAll();
  }
  void TearDown() override {
    // Puts the shared generator back before the ring is torn down, so that no scripted draws reach
    // the next test.
    platform::SetRandomSource(nullptr);
    RingTest::TearDown();
  }
  // A match whose first move waits for the test, with the given weapons.
  WAnimationItem* Match(std::vector<XWeapon> weapons) {
    Manager()->Clear();
    Frames(1);
    Manager()->PlayMatchSequence(*cards[0], *cards[1], "Punch,A\nAxhandle,B\nPin,A", false, false, {},
                                 FinisherType::NONE);
    // Otherwise the first move would start by itself shortly after the bell, and a test could not
    // tell whether UseWeapon had started it.
    Manager()->StopRoutine("BellDelay");
    // Set after the script has been read, so the records are not scheduled into its lines and stay
    // as given. weaponIndex then points at the first of them.
    Manager()->weapons = std::move(weapons);
    Manager()->weaponIndex = 0;
    return Manager()->CurrentAnimation();
  }
  // A weapon set of n parts lying at ringside, the first at `at`, the others a step behind it.
  Transform* Set(int n, Vector3 at) {
    GameObject* set = platform::CreateObject("Weapons", nullptr);
    set->AddComponent<Transform>();
    for (int i = 0; i < n; ++i) {
      GameObject* part = platform::CreateObject("Part" + std::to_string(i), set);
      part->AddComponent<Transform>()->SetPosition(at + Vector3{0, 2.f * static_cast<float>(i), 0});
      // An order other than the one a weapon gets in the hand, so that the change can be seen.
      part->AddComponent<platform::SpriteRenderer>()->SetSortingOrder(7);
    }
    sets.emplace_back(set);
    return Transform::Of(set);
  }
  // Returns the time of the first frame on which the condition holds, or -1 if the limit passes
  // first. Callers check for a result above 0.
  double RunUntil(const std::function<bool()>& condition, double limit) {
    const double end = Now() + limit;
    while (Now() < end) {
      if (condition()) return Now();
      Frames(1);
    }
    return -1;
  }
  std::vector<const WrestlerBaseCard*> cards;
  std::vector<platform::Ref<GameObject>> sets;
};

// The fetch runs on a fixed clock: at the weapon by 1.15 s, in hand by 1.25 s, on the way back
// from 1.5 s, and the move starts at 2.5 s. Both sides of the ring must keep the same times.
TEST_F(RingWeaponsTest, TheAttackerFetchesTheWeaponAndTheMovePlaysWithItInHand) {
  const struct {
    const char* where;
    float dx;
    bool mirroredOut;
  } cases[] = {{"to his right", 200, false}, {"to his left", -200, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    WAnimationItem* item = Match({});
    ASSERT_NE(item, nullptr);
    WCharPrefab* attacker = item->wChar1.Get();
    WCharPrefab* victim = item->wChar2.Get();
    ASSERT_TRUE(attacker && victim && attacker->weapon.Get());
    Transform* set = Set(1, item->DefaultChar1() + Vector3{c.dx, 0, 0});
    GameObject* part = set->GetGameObject()->GetChild(0);
    // Given only now, because the set's place depends on where the prepared item puts the
    // attacker.
    Manager()->weapons = {{"WeaponPunch", "A", set, 0}};
    // Only the sign matters later: a product below 0 means that he is mirrored against his first
    // facing, whichever way that was. With 1 saved and -1 now, the product is -1.
    const float saved = Of(attacker)->LocalScale().x;
    const double from = Now();
    Manager()->UseWeapon();
    EXPECT_EQ(Manager()->weaponIndex, 1);
    Frames(2);
    EXPECT_EQ(Of(attacker)->LocalScale().x * saved < 0, c.mirroredOut) << "the facing on the way out";
    Until(from + 1.15);
    // At 1.15 s he already stands at the weapon, but it still belongs to its set. The pair of
    // checks encloses the pick-up from both sides.
    EXPECT_NE(Transform::Of(part)->ParentTransform(), attacker->weapon.Get());
    EXPECT_NEAR((Of(attacker)->Position() - (item->DefaultChar1() + Vector3{c.dx, 0, 0})).Length(), 0, 0.01);
    Until(from + 1.25);
    ASSERT_EQ(Transform::Of(part)->ParentTransform(), attacker->weapon.Get()) << "in hand at 1.2 s";
    // A local position of zero puts the part exactly at the hand, so it follows the arm through
    // the move.
    EXPECT_EQ(Transform::Of(part)->LocalPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(part->GetComponent<platform::SpriteRenderer>()->SortingOrder(), 2);
    Until(from + 1.45);
    // His place while he is still at the weapon. The check at 1.6 s measures from here to show
    // that he has set off.
    const Vector3 bent = Of(attacker)->Position();
    EXPECT_FALSE(item->playableDirector->IsPlaying());
    Until(from + 1.6);
    EXPECT_GT((Of(attacker)->Position() - bent).Length(), 0.5) << "walking back at 1.5 s";
    EXPECT_LT(Of(attacker)->LocalScale().x * saved, 0) << "mirrored on the way back";
    const double plays = RunUntil([&] { return item->playableDirector->IsPlaying(); }, 2);
    ASSERT_GT(plays, 0);
    // A frame and a half at 60 frames a second, since the start can only be seen on the first
    // frame after it.
    EXPECT_NEAR(plays - from, 2.5, 1.5 / 60);
    EXPECT_GT(Of(attacker)->LocalScale().x * saved, 0) << "his facing is back as the move starts";
    EXPECT_EQ(victim->spriteRenderer->SortingOrder(), 0);
    EXPECT_EQ(Transform::Of(part)->ParentTransform(), attacker->weapon.Get()) << "the weapon stays in his hand";
  }
}

TEST_F(RingWeaponsTest, ASetGivesOneOfItsFirstThreePartsAndASmallSetItsFirst) {
  // The bound is one less than the number of parts, but at least 1 and at most 3. A set of three
  // therefore draws from 0 and 1 and never gives its last part, and a set of two always gives its
  // first.
  const struct {
    int parts;
    int bound;
  } cases[] = {{5, 3}, {4, 3}, {3, 2}, {2, 1}, {1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.parts);
    WAnimationItem* item = Match({});
    Transform* set = Set(c.parts, item->DefaultChar1() + Vector3{100, 0, 0});
    Manager()->weapons = {{"WeaponPunch", "A", set, 0}};
    auto scripted = std::make_shared<ScriptedRandom>();
    scripted->fallback = 0;
    platform::SetRandomSource(scripted);
    Manager()->UseWeapon();
    platform::SetRandomSource(nullptr);
    ASSERT_FALSE(scripted->intCalls.empty());
    // The choice of the part has to be the first whole number drawn in UseWeapon; a draw added
    // before it would fail here.
    EXPECT_EQ(scripted->intCalls.front(), std::make_pair(0, c.bound));
  }
  // Drawn from the shared generator, a set of five gives each of its first three and no other.
  std::set<std::string> given;
  // With even draws, the chance that thirty rounds miss one of the three parts is about 1 in
  // 60,000, and the fixed seed makes the outcome repeat.
  for (int i = 0; i < 30; ++i) {
    WAnimationItem* item = Match({});
    // Only 20 away instead of 200, so the weapon is in hand within the half second below.
    Transform* set = Set(5, item->DefaultChar1() + Vector3{20, 0, 0});
    Manager()->weapons = {{"WeaponPunch", "A", set, 0}};
    Manager()->UseWeapon();
    Until(Now() + 0.5);
    Transform* hand = item->wChar1->weapon.Get();
    // Exactly one child: the part alone changes hands, without its set or the other parts.
    ASSERT_EQ(hand->GetGameObject()->ChildCount(), 1);
    given.insert(hand->GetGameObject()->GetChild(0)->Name());
  }
  EXPECT_EQ(given, (std::set<std::string>{"Part0", "Part1", "Part2"}));
}

TEST_F(RingWeaponsTest, AWeaponMoveWithoutItsSetPlaysWeaponlessAndTheNextSetIsStillNext) {
  const struct {
    const char* why;
    int parts;  // -1: no record at all
  } cases[] = {{"no record", -1}, {"an empty set", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    std::vector<XWeapon> weapons;
    WAnimationItem* item = Match({});
    if (c.parts >= 0) Manager()->weapons = {{"WeaponPunch", "A", Set(c.parts, {0, 0, 0}), 0}};
    platform::ClearLogRing();
    Manager()->UseWeapon();
    EXPECT_TRUE(item->playableDirector->IsPlaying()) << "the move plays at once";
    // The index moves on even though nothing was fetched. If it stayed, the next weapon move would
    // be given this move's record.
    EXPECT_EQ(Manager()->weaponIndex, 1);
    EXPECT_TRUE(LogContains("the move plays weaponless"));
  }
}

TEST_F(RingWeaponsTest, TheBurstsGoOffAboveTheVictimAndTheChargeFliesAtHimAndBack) {
  const struct {
    const char* effect;
    void (WAniationManager::*call)();
  } bursts[] = {{"835_end", &WAniationManager::Explosion2}, {"836_end", &WAniationManager::Explosion3}};
  for (const auto& b : bursts) {
    SCOPED_TRACE(b.effect);
    WAnimationItem* item = Match({});
    (Manager()->*b.call)();
    GameObject* holder = Manager()->animationHolder->GetGameObject();
    GameObject* burst = nullptr;
    // Matched by the beginning of the name, since an instantiated object carries an addition such
    // as "(Clone)".
    for (int i = 0; i < holder->ChildCount(); ++i)
      if (holder->GetChild(i)->Name().starts_with(b.effect)) burst = holder->GetChild(i);
    ASSERT_NE(burst, nullptr);
    EXPECT_NE(burst->GetComponent<platform::ParticleSystem>(), nullptr);
    // The burst belongs 80 above the victim's position, while the charge below aims at 60.
    EXPECT_NEAR((Transform::Of(burst)->Position() - (Of(item->wChar2.Get())->Position() + Vector3{0, 80, 0})).Length(), 0,
                1e-3);
  }
  WAnimationItem* item = Match({});
  // Explosion1 makes no charge of its own but throws the one in the attacker's hand, so the test
  // has to put it there first.
  GameObject* charge = platform::Instantiate("VFX/837", item->wChar1->weapon->GetGameObject());
  ASSERT_NE(charge, nullptr);
  EXPECT_NE(charge->GetComponent<platform::ParticleSystem>(), nullptr);
  const Vector3 target = Of(item->wChar2.Get())->Position() + Vector3{0, 60, 0};
  const double from = Now();
  Manager()->Explosion1();
  Until(from + 0.2);
  EXPECT_NEAR((Transform::Of(charge)->Position() - target).Length(), 0, 0.5) << "at the victim at 0.2 s";
  // One frame more than 0.4 s, so that the step which ends the flight has surely run.
  Until(from + 0.4 + 1.0 / 60);
  EXPECT_NEAR(Transform::Of(charge)->LocalPosition().Length(), 0, 1e-3) << "back in the hand within 0.4 s";
  // It is still a child of the hand after the flight, so the zero local position above really
  // means that it is back in his grip.
  EXPECT_EQ(Transform::Of(charge)->ParentTransform(), item->wChar1->weapon.Get());
  // Nothing in hand: nothing goes off, and the log says so.
  platform::DestroyImmediate(charge);
  platform::ClearLogRing();
  Manager()->Explosion1();
  EXPECT_TRUE(LogContains("no charge in hand"));
}

}  // namespace
}  // namespace tuvex::test
