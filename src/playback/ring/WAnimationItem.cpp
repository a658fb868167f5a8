/*
 * Runs one wrestling move for two figures that hang under the anchors char1 and char2. Init
 * mirrors and places the move, puts in the figures and sorts them; PlayAnim later looks the
 * figures up again and starts the timeline, whose end comes back through OnStopped as a STOP
 * event. Markers call the methods listed in RegisterOperations by name for sound, camera, ropes
 * and drawing order. Drag, Kickout and Pickup are tweened transitions timed by the manager's
 * transitionSpeed. The manager, the sounds and the camera are looked up at each use, and an effect
 * whose target is absent is skipped.
 */
#include "playback/ring/WAnimationItem.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/anim/TimelinePlayer.h"
#include "platform/anim/Tweens.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/OperationTable.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/RigRenderer.h"
#include "platform/render/SortingGroup.h"
#include "playback/ring/AnimSoundController.h"
#include "playback/ring/WAniationManager.h"
#include "playback/ring/WCharPrefab.h"

namespace tuvex {
namespace {

using platform::Transform;
using platform::Vector3;
using platform::Tweens;

constexpr std::string_view CLONE = "(Clone)";

// Searches again after each removal, so a copy of a copy such as "Bulldog(Clone)(Clone)" still
// gives "Bulldog". Sort and SetWinner compare whole names and would miss a match otherwise.
std::string WithoutClone(std::string name) {
  for (std::size_t at = name.find(CLONE); at != std::string::npos; at = name.find(CLONE))
    name.erase(at, CLONE.size());
  return name;
}

// Base time of the transitions in seconds. It is read at each call, so a changed speed reaches the
// tweens that callbacks start later.
double T() {
  const WAniationManager* manager = WAniationManager::Instance();
  return manager ? manager->transitionSpeed : 0.5;
}

bool IsBR() {
  const WAniationManager* manager = WAniationManager::Instance();
  return manager && manager->IsBR();
}

AnimSoundController* Sounds() { return AnimSoundController::instance; }

Transform* CameraTransform() {
  platform::Camera* camera = platform::Camera::MainCamera();
  return camera ? Transform::Of(camera->GetGameObject()) : nullptr;
}

// The animators that hold an anchor let go of it, so a tween can move it.
void ReleaseAnimators(Transform* a, Transform* b) {
  for (Transform* anchor : {a, b})
    if (anchor)
      if (auto* animator = anchor->GetGameObject()->GetComponent<platform::Animator>()) animator->SetEnabled(false);
}

platform::Animator* AnimatorOf(const WCharPrefab* character) {
  return character ? character->GetGameObject()->GetComponent<platform::Animator>() : nullptr;
}

void SetOrder(WCharPrefab* character, int order) {
  if (!character) return;
  if (platform::RigRenderer* body = character->spriteRenderer.Get()) body->SetSortingOrder(order);
}

}  // namespace

// Written out by hand to leave out OnWAnimationEvent, stoppedToken_ and subscribed_: a copy starts
// without the original's listeners and without its subscription to the player. A new field has to
// be added to this list, or copies will not carry it over.
WAnimationItem::WAnimationItem(const WAnimationItem& other)
    : Component(other),
      sequenceType(other.sequenceType),
      direction(other.direction),
      winner(other.winner),
      isKickout(other.isKickout),
      isSmall(other.isSmall),
      isPin(other.isPin),
      isJump(other.isJump),
      startFromFloor(other.startFromFloor),
      isHeavyMove(other.isHeavyMove),
      playableDirector(other.playableDirector),
      char1(other.char1),
      char2(other.char2),
      char1Temp(other.char1Temp),
      char2Temp(other.char2Temp),
      wChar1(other.wChar1),
      wChar2(other.wChar2),
      sortingGroup(other.sortingGroup),
      char1Animation(other.char1Animation),
      defaultChar1_(other.defaultChar1_),
      defaultChar2_(other.defaultChar2_) {}

// Moves that draw the second man in front. Sort compares whole names, so renaming a move's object
// without changing its entry here puts the first man in front.
const std::vector<std::string>& WAnimationItem::Char2InFront() {
  static const std::vector<std::string> moves{
      "Powerbomb Pin", "Flying Axhandle", "Vertical Suplex",   "Enzuiguiri",     "Knee to Back",
      "Shoulderbreaker", "DDT Back",      "Back Suplex",       "Powerbomb Up",   "Bulldog",
      "Pin Upper",     "Sidewalk Slam",   "Piledriver",        "Body Slam",      "Gut Powerbomb Pin",
      "Brainbuster",   "Sidewalk Slam Pin", "Axhandle",        "Powerbomb",      "Belly to Belly Suplex"};
  return moves;
}

// The sign tells whether the move is mirrored. SwapTagTeam compares the value with exactly 1.
float WAnimationItem::HorizontalScale() const {
  const Transform* transform = Transform::Of(GetGameObject());
  return transform ? transform->LocalScale().x : 1.f;
}

std::string WAnimationItem::TitleText() const { return GetGameObject()->Name(); }

WCharPrefab* WAnimationItem::Char(int index) const { return index == 1 ? wChar1.Get() : wChar2.Get(); }

// Stores the winner as a side: the first man counts as the move's direction and the second as the
// opposite. With direction RIGHT a win by the second gives LEFT, and a name matching neither man
// gives NONE. Without a manager, or with another direction, the old value stays.
void WAnimationItem::SetWinner(const std::string& first, const std::string& second) {
  const WAniationManager* manager = WAniationManager::Instance();
  if (!manager) return;
  const std::string& w = manager->Winner();
  if (direction == Direction::RIGHT) {
    winner = first == w ? Direction::RIGHT : second == w ? Direction::LEFT : Direction::NONE;
  } else if (direction == Direction::LEFT) {
    winner = first == w ? Direction::LEFT : second == w ? Direction::RIGHT : Direction::NONE;
  }
}

// The item is scaled and moved before the figures go in, because their scale and the default
// positions are taken from world coordinates. Sorting comes last, as it needs both figures.
void WAnimationItem::Init(const platform::GameObject* charPrefab1, const platform::GameObject* charPrefab2,
                          Direction facing, Direction outring) {
  for (platform::Ref<platform::GameObject>* temp : {&char1Temp, &char2Temp})
    if (platform::GameObject* placeholder = temp->Get()) platform::DestroyImmediate(placeholder);
  direction = facing;
  Transform* self = Transform::Of(GetGameObject());
  // Without an outring side RIGHT mirrors the move and LEFT does not; with one it is the other way
  // round.
  if (direction == Direction::RIGHT) self->SetLocalScale({outring == Direction::NONE ? -1.f : 1.f, 1, 1});
  if (direction == Direction::LEFT) self->SetLocalScale({outring == Direction::NONE ? 1.f : -1.f, 1, 1});
  const std::string name1 = charPrefab1 ? WithoutClone(charPrefab1->Name()) : std::string();
  const std::string name2 = charPrefab2 ? WithoutClone(charPrefab2->Name()) : std::string();
  if (IsBR()) SetWinner(name1, name2);
  // A ring attack placed on the left is moved across to the right: x = -6 becomes 6, and y and z
  // are cleared.
  if (direction == Direction::RIGHT && !IsBR() && self->LocalPosition().x < 0 &&
      sequenceType == SequenceType::ATTACK_RING)
    self->SetLocalPosition({-self->LocalPosition().x, 0, 0});
  if (outring != Direction::NONE) {
    self->SetLocalPosition({outring == Direction::RIGHT ? 24.f : -24.f, -1.5f, 0});
  } else if (GetGameObject()->Name().find("Body Drop Out") != std::string::npos) {
    self->SetLocalPosition({direction == Direction::RIGHT ? 6.f : -6.f, 0, 0});
  }
  // The character member is a reference, so assigning it in the loop fills wChar1 or wChar2
  // itself. The artwork direction that calls for a negative x scale is opposite for the two men.
  struct Slot {
    const platform::GameObject* prefab;
    Transform* anchor;
    platform::Ref<WCharPrefab>& character;
    const std::string& name;
    Direction mirrorWhen;
  } slots[] = {{charPrefab1, char1.Get(), wChar1, name1, Direction::LEFT},
               {charPrefab2, char2.Get(), wChar2, name2, Direction::RIGHT}};
  for (Slot& slot : slots) {
    if (!slot.prefab || !slot.anchor) continue;
    platform::GameObject* copy = platform::Instantiate(slot.prefab, slot.anchor->GetGameObject(), false);
    if (!copy) continue;
    copy->SetName(slot.name);
    copy->SetActive(true);
    WCharPrefab* character = copy->GetComponent<WCharPrefab>();
    slot.character = character;
    Transform* at = Transform::Of(copy);
    // The scale depends on the height in the world, which is right only once the copy hangs from
    // its anchor. With s = 0.5 a mirrored figure gets (-0.5, 0.5, 1).
    const float s = WCharPrefab::WCharScale(at->Position().y);
    at->SetLocalScale({character && character->direction == slot.mirrorWhen ? -s : s, s, 1});
  }
  if (Transform* a = char1.Get()) defaultChar1_ = a->Position();
  if (Transform* b = char2.Get()) defaultChar2_ = b->Position();
  // A move that starts from the floor leaves the second man without the idle; the first gets it
  // either way.
  if (!startFromFloor)
    if (WCharPrefab* second = wChar2.Get()) second->Idle();
  if (WCharPrefab* first = wChar1.Get()) first->Idle();
  Sort();
}

// Looks under the anchors again, since a tag can have put another man there after Init. In BR the
// winning side is then worked out for the pair found.
void WAnimationItem::UpdateWChars() {
  wChar1 = char1.Get() ? char1->GetGameObject()->GetComponentInChildren<WCharPrefab>(true) : nullptr;
  wChar2 = char2.Get() ? char2->GetGameObject()->GetComponentInChildren<WCharPrefab>(true) : nullptr;
  if (IsBR() && wChar1.Get() && wChar2.Get())
    SetWinner(wChar1->GetGameObject()->Name(), wChar2->GetGameObject()->Name());
}

// The figures are refreshed before the graph is rebuilt, so the rebuild happens with the men who
// stand there now. PLAY is raised even without a player, but then no stop is subscribed to.
void WAnimationItem::PlayAnim() {
  UpdateWChars();
  if (WCharPrefab* first = wChar1.Get()) first->AdjustDepth();
  if (WCharPrefab* second = wChar2.Get()) second->AdjustDepth();
  platform::TimelinePlayer* player = playableDirector.Get();
  if (player) {
    player->RebuildGraph();
    player->SetSpeed(SPEED);
    player->Play();
    // The handler holds a Ref so that a stop reported after the item is gone is ignored.
    platform::Ref<WAnimationItem> self(this);
    stoppedToken_ = player->Stopped.Add([self] {
      if (WAnimationItem* item = self.Get()) item->OnStopped();
    });
    subscribed_ = true;
  }
  if (OnWAnimationEvent.Count() > 0) OnWAnimationEvent.Invoke(AnimationEvent::PLAY);
}

// Unsubscribes before raising STOP: a listener may call PlayAnim at once, and the new subscription
// must not be the one removed here.
void WAnimationItem::OnStopped() {
  if (subscribed_) {
    if (platform::TimelinePlayer* player = playableDirector.Get()) player->Stopped.Remove(stoppedToken_);
    subscribed_ = false;
  }
  if (OnWAnimationEvent.Count() > 0) OnWAnimationEvent.Invoke(AnimationEvent::STOP);
}

void WAnimationItem::Idle(int index) {
  if (WCharPrefab* c = Char(index)) c->Idle();
}
void WAnimationItem::StopIdle(int index) {
  if (WCharPrefab* c = Char(index)) c->StopIdle();
}
void WAnimationItem::Step(int index, float delay) {
  if (WCharPrefab* c = Char(index)) c->Step(delay);
}
void WAnimationItem::StopStep(int index) {
  if (WCharPrefab* c = Char(index)) c->StopStep();
}

// Clips come in pairs, with and without "re" in front. For the first man an x scale of 0 or more
// takes the prefixed one, so "halfbend" becomes "rehalfbend". The chosen name is kept for
// PlayReverse1.
void WAnimationItem::PlayBones1(const std::string& anim) {
  platform::Animator* animator = AnimatorOf(wChar1.Get());
  if (!animator) return;
  const float x = Transform::Of(wChar1->GetGameObject())->LocalScale().x;
  char1Animation = x >= 0 ? "re" + anim : anim;
  animator->CrossFade(char1Animation, 0.1f);
}

// The test is the reverse of the one in PlayBones1: here an x scale of 0 or less takes the "re"
// clip.
void WAnimationItem::PlayBones2(const std::string& anim) {
  platform::Animator* animator = AnimatorOf(wChar2.Get());
  if (!animator) return;
  const float x = Transform::Of(wChar2->GetGameObject())->LocalScale().x;
  animator->CrossFade(x <= 0 ? "re" + anim : anim, 0.1f);
}

// Appends "reverse" to the name PlayBones1 stored last, as in "rehalfbendreverse". Kickout
// therefore calls it before its own PlayBones1 replaces that name.
void WAnimationItem::PlayReverse1() {
  platform::GameObject* anchor = char1.Get() ? char1->GetGameObject() : nullptr;
  platform::GameObject* first = anchor && anchor->ChildCount() > 0 ? anchor->GetChild(0) : nullptr;
  if (auto* animator = first ? first->GetComponent<platform::Animator>() : nullptr)
    animator->CrossFade(char1Animation + "reverse", 0.1f);
}

void WAnimationItem::FlipBoth() {
  for (Transform* anchor : {char1.Get(), char2.Get()})
    if (anchor) anchor->SetLocalScale({1, 1, 1});
}

// Brings the first man to 2 units left of the second. With T() = 0.5 both tweens wait 0.25; the
// drop in y ends at 0.5, where he bends, and the sideways move at 0.75, where the second anchor's
// scale is reset.
void WAnimationItem::Drag() {
  Transform* a = char1.Get();
  Transform* b = char2.Get();
  if (!a || !b) return;
  ReleaseAnimators(a, b);
  platform::Ref<WAnimationItem> self(this);
  Tweens::MoveLocalX(a, b->LocalPosition().x - 2, T()).SetDelay(0.5 * T()).SetEase(platform::Ease::LINEAR).OnComplete([self] {
    if (WAnimationItem* item = self.Get(); item && item->char2.Get()) item->char2->SetLocalScale({1, 1, 1});
  });
  Tweens::MoveLocalY(a, -2, 0.5 * T()).SetDelay(0.5 * T()).SetEase(platform::Ease::LINEAR).OnComplete([self] {
    WAnimationItem* item = self.Get();
    if (!item) return;
    item->PlayBones1("halfbend");
    if (item->char1.Get()) item->char1->SetLocalScale({1, 1, 1});
  });
  SetOrder(wChar1.Get(), 1);
  SetOrder(wChar2.Get(), 0);
}

// With T() = 0.5 the z move ends at 0.25, where the bends are reversed and the second man comes to
// the front. The first man rotates from 0.25 to 0.5 and lands at 0.5; only then does the second
// rotate, for another 0.25.
void WAnimationItem::Kickout() {
  Transform* a = char1.Get();
  Transform* b = char2.Get();
  if (!a || !b) return;
  ReleaseAnimators(a, b);
  PlayReverse1();
  PlayBones1("halfallbend");
  PlayBones2("halfallbend");
  a->SetLocalScale({1, 1, 1});
  platform::Ref<WAnimationItem> self(this);
  Tweens::JumpLocal(a, a->LocalPosition() + Vector3{0, 3, 0}, 2, 1, T()).OnComplete([self] {
    WAnimationItem* item = self.Get();
    if (!item || !item->char2.Get()) return;
    Tweens::Rotate(item->char2.Get(), {0, 0, 0}, 0.5 * T());
    item->char2->SetLocalScale({1, 1, 1});
  });
  Tweens::RotateLocal(a, Vector3{0, 0, 0}, 0.5 * T()).SetDelay(0.5 * T());
  Tweens::MoveZ(a, 0, 0.5 * T()).OnComplete([self] {
    WAnimationItem* item = self.Get();
    if (!item) return;
    item->PlayBones1("halfallbendreverse");
    item->PlayBones2("halfallbendreverse");
    SetOrder(item->wChar1.Get(), 0);
    SetOrder(item->wChar2.Get(), 1);
  });
}

void WAnimationItem::Pickup() {
  Transform* a = char1.Get();
  Transform* b = char2.Get();
  if (!a || !b) return;
  ReleaseAnimators(a, b);
  if (WCharPrefab* first = wChar1.Get()) first->Step(0);
  platform::Ref<WAnimationItem> self(this);
  const float bx = b->LocalPosition().x;
  // He stops 2 units away on the side he comes from: with the second man at 1, a start at 5 ends
  // at 3 and a start at -4 ends at -1.
  const float to = a->LocalPosition().x > bx ? bx + 2 : bx - 2;
  // Reads both anchors without a test, so a callback has to check them before calling it.
  auto leftOfVictim = [](WAnimationItem* item) {
    return item->char1->LocalPosition().x < item->char2->LocalPosition().x;
  };
  Tweens::MoveLocalX(a, to, T()).SetDelay(0.5 * T()).OnComplete([self, leftOfVictim] {
    WAnimationItem* item = self.Get();
    if (!item || !item->char1.Get() || !item->char2.Get()) return;
    item->PlayBones1("halfbendreverse");
    item->PlayBones2("halfbend");
    if (leftOfVictim(item)) item->char2->SetLocalScale({1, 1, 1});
  });
  Tweens::MoveLocalY(a, -2, 0.5 * T()).SetDelay(0.5 * T()).OnComplete([self, leftOfVictim] {
    WAnimationItem* item = self.Get();
    if (!item || !item->char1.Get() || !item->char2.Get()) return;
    item->PlayBones1("halfbend");
    if (leftOfVictim(item)) item->char1->SetLocalScale({1, 1, 1});
    // Nested so that the second man moves only after the first has bent down: with T() = 0.5 the
    // first is down at 0.5 and the second is done at 1.0.
    Tweens::MoveLocalY(item->char2.Get(), -2, 0.5 * T()).SetDelay(0.5 * T()).OnComplete([self] {
      if (WAnimationItem* again = self.Get()) again->PlayBones2("halfbendreverse");
    });
    Tweens::Rotate(item->char2.Get(), {0, 0, 0}, 0.5 * T()).SetDelay(0.5 * T());
  });
  SetOrder(wChar1.Get(), 1);
  SetOrder(wChar2.Get(), 0);
}

// In BR the order falls as y + z grows, so a pair lower down is drawn over one higher up. With y +
// z = 10.2, c is 11 and the two men get 390 and 389. Elsewhere 1 and 0 only order the pair between
// themselves.
void WAnimationItem::SetOrders(bool char1InFront) {
  const Transform* self = Transform::Of(GetGameObject());
  const Vector3 at = self->Position();
  const int c = static_cast<int>(std::ceil(at.y + at.z));
  const int front = IsBR() ? 401 - c : 1;
  const int back = IsBR() ? 400 - c : 0;
  SetOrder(wChar1.Get(), char1InFront ? front : back);
  SetOrder(wChar2.Get(), char1InFront ? back : front);
}

void WAnimationItem::Sort() {
  const std::string key = WithoutClone(GetGameObject()->Name());
  const auto& listed = Char2InFront();
  SetOrders(std::find(listed.begin(), listed.end(), key) == listed.end());
}

void WAnimationItem::SortChars(bool char1ToFront) { SetOrders(char1ToFront); }

void WAnimationItem::SortRing(bool enabled) {
  if (WAniationManager* manager = WAniationManager::Instance()) manager->SwitchRingSorting(enabled);
}

void WAnimationItem::SortRopes(int value) {
  if (platform::SortingGroup* group = sortingGroup.Get()) group->SetSortingOrder(value);
}

// The landing sound follows the sequence type: mat for BACK_TO_RING and ATTACK_RING, floor for the
// rest. DROP_OUT adds a grunt picked by the second man's object name.
void WAnimationItem::Shake(bool isBoo, bool stopIdles) {
  if (Transform* camera = CameraTransform()) Tweens::ShakeLocal(camera, 0.4, {3, 3, 3}, 10, 90, true);
  if (AnimSoundController* sounds = Sounds()) {
    if (sequenceType == SequenceType::BACK_TO_RING || sequenceType == SequenceType::ATTACK_RING) sounds->PlayMat();
    else sounds->PlayFloor();
    if (sequenceType == SequenceType::DROP_OUT && wChar2.Get()) sounds->PlayGrunt(wChar2->GetGameObject()->Name());
    if (isBoo) sounds->PlayFastBoo();
  }
  if (!stopIdles) return;
  if (WCharPrefab* first = wChar1.Get()) first->StopIdle();
  if (WCharPrefab* second = wChar2.Get()) second->StopIdle();
}

// The form without an argument boos for a heavy move and ends both idles; the one with a flag boos
// as told and leaves the idles running.
void WAnimationItem::ShakeCamera() { Shake(isHeavyMove, true); }
void WAnimationItem::ShakeCamera(bool isBoo) { Shake(isBoo, false); }

void WAnimationItem::MoveCameraOut(bool center) {
  Transform* camera = CameraTransform();
  if (!camera) return;
  Tweens::MoveX(camera, center ? 0.f : direction == Direction::RIGHT ? 180.f : -180.f, T());
}

void WAnimationItem::PlayRopes() {
  if (WAniationManager* manager = WAniationManager::Instance()) manager->PlayRopes(direction);
  if (AnimSoundController* sounds = Sounds()) sounds->PlayRopes();
}

// Only LEFT turns into RIGHT; any other direction, NONE included, plays the left ropes.
void WAnimationItem::PlayRopesOposite() {
  if (WAniationManager* manager = WAniationManager::Instance())
    manager->PlayRopes(direction == Direction::LEFT ? Direction::RIGHT : Direction::LEFT);
  if (AnimSoundController* sounds = Sounds()) sounds->PlayRopes();
}

void WAnimationItem::DropTable() {
  WAniationManager* manager = WAniationManager::Instance();
  if (platform::Animator* table = manager ? manager->table.Get() : nullptr) table->Play("break");
}

void WAnimationItem::PlayHit() {
  if (AnimSoundController* sounds = Sounds()) sounds->PlayHit();
}
void WAnimationItem::PlayHit(int index) {
  if (AnimSoundController* sounds = Sounds()) sounds->PlayHit(index);
}

// Does nothing unless this is the last move. The sound and the manager's finisher still play when
// there is no banner or no second anchor to place it on.
void WAnimationItem::PlayFinisher() {
  WAniationManager* manager = WAniationManager::Instance();
  if (!manager || !manager->IsCurrentLast()) return;
  if (AnimSoundController* sounds = Sounds()) sounds->PlayFinisher();
  manager->PlayFinisher();
  platform::Animator* banner = manager->finisher.Get();
  Transform* at = banner ? Transform::Of(banner->GetGameObject()) : nullptr;
  if (!at || !char2.Get()) return;
  // The banner goes to the second anchor in world space first; only then can its local y be read
  // and raised to BANNER_FLOOR if it lies lower.
  at->SetPosition(char2->Position());
  const Vector3 local = at->LocalPosition();
  at->SetLocalPosition({local.x, std::max(local.y, BANNER_FLOOR), 0});
}

// The strings are the names markers call by, so renaming a method must leave its string as it is.
void WAnimationItem::RegisterOperations() {
  using platform::OperationArg;
  using platform::OperationTable;
  using Item = WAnimationItem;
  // An operation of no argument and one of an argument share a name: the marker's argument decides.
  OperationTable::Register<Item>("ShakeCamera", [](Item& item, const OperationArg& arg) {
    if (std::holds_alternative<std::monostate>(arg)) item.ShakeCamera();
    else item.ShakeCamera(OperationTable::AsNumber(arg) != 0);
  });
  OperationTable::Register<Item>("PlayHit", [](Item& item, const OperationArg& arg) {
    // The marker's number loses its fraction here: 2.7 plays hit 2.
    if (std::holds_alternative<std::monostate>(arg)) item.PlayHit();
    else item.PlayHit(static_cast<int>(OperationTable::AsNumber(arg)));
  });
  OperationTable::Register<Item>("MoveCameraOut", &Item::MoveCameraOut);
  OperationTable::Register<Item>("PlayRopes", static_cast<void (Item::*)()>(&Item::PlayRopes));
  OperationTable::Register<Item>("PlayRopesOposite", &Item::PlayRopesOposite);
  OperationTable::Register<Item>("DropTable", &Item::DropTable);
  OperationTable::Register<Item>("PlayFinisher", &Item::PlayFinisher);
  OperationTable::Register<Item>("StopIdle", &Item::StopIdle);
  OperationTable::Register<Item>("StopStep", &Item::StopStep);
  OperationTable::Register<Item>("SortChars", &Item::SortChars);
  OperationTable::Register<Item>("SortRing", &Item::SortRing);
  OperationTable::Register<Item>("SortRopes", &Item::SortRopes);
  OperationTable::Register<Item>("FlipBoth", &Item::FlipBoth);
}

}  // namespace tuvex
