// The chain of a match in WAniationManager: each move's end hands over to the next one (walks,
// drags, pick-ups, slides), the staged moments before a move (disqualifications, the referee
// bump, run-ins, weapons, tags), the pin count and the winner rising, and the segment's end.
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "data/cards/WrestlerBaseCard.h"
#include "data/seams/IPlayerController.h"
#include "data/show/Segment.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Ease.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/RigRenderer.h"
#include "platform/render/SortingGroup.h"
#include "playback/player/ShowPlayer.h"
#include "playback/ring/AnimSoundController.h"
#include "playback/ring/RingFigure.h"
#include "playback/ring/WAniationManager.h"
#include "playback/ring/WAnimationItem.h"
#include "playback/ring/WCharPrefab.h"

namespace tuvex {
namespace {

using platform::Ease;
using platform::GameObject;
using platform::Transform;
using platform::Tweens;
using platform::Vector3;
using Seq = WAnimationItem::SequenceType;

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// A null component gives a null transform, so a caller can test one pointer instead of two. Where
// the result is dereferenced at once, as in the tag hand-overs, the component has been checked
// beforehand.
Transform* Of(const platform::Component* component) {
  return component ? Transform::Of(component->GetGameObject()) : nullptr;
}

// A null component reads as an empty name. The tag code uses that to tell an empty place in tags
// from a real partner.
std::string NameOf(const platform::Component* component) {
  return component ? component->GetGameObject()->Name() : std::string();
}

// A figure's object is named by its wrestler id; anything else reads as no id.
int IdOf(const WCharPrefab* figure) {
  const std::string name = NameOf(figure);
  int id = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
  // The whole name has to be digits: "12" gives 12, while "12a" stops early and gives 0. An empty
  // name is a parse error and gives 0 too. PlayRunIn treats 0 as no wrestler.
  if (error != std::errc{} || end != name.data() + name.size()) return 0;
  return id;
}

// The first figure under a slot: the one a move was prepared with.
WCharPrefab* FirstFigure(Transform* slot) {
  // Looks at child 0 and no further, so a second figure under the same slot is ignored until the
  // first one is destroyed. The tag rebuild in PlayNextAnimation depends on this.
  if (!slot || slot->GetGameObject()->ChildCount() == 0) return nullptr;
  return slot->GetGameObject()->GetChild(0)->GetComponent<WCharPrefab>();
}

void SetOrder(WCharPrefab* figure, int order) {
  if (figure && figure->spriteRenderer.Get()) figure->spriteRenderer->SetSortingOrder(order);
}

int OrderOf(const WCharPrefab* figure) {
  return figure && figure->spriteRenderer.Get() ? figure->spriteRenderer->SortingOrder() : 0;
}

// Faces a figure by its art's facing; a figure in the victim's slot looks the other way.
void Face(WCharPrefab* figure, bool victimSlot) {
  Transform* at = Of(figure);
  if (!at) return;
  // The size comes from the figure's world height, so call this once the figure stands in its
  // slot. The local scale is overwritten, not multiplied, and a negative x does the mirroring.
  const float s = WCharPrefab::WCharScale(at->Position().y);
  const bool flip = victimSlot ? figure->direction == Direction::RIGHT : figure->direction == Direction::LEFT;
  at->SetLocalScale({flip ? -s : s, s, 1});
}

void Reparent(const platform::Component* child, Transform* parent) {
  if (child && parent) child->GetGameObject()->SetParent(parent->GetGameObject(), true);
}

// The transform's own axes in world space, so an offset built from them turns along with the move.
Vector3 Up(Transform* at) { return at->TransformDirection({0, 1, 0}); }
Vector3 Right(Transform* at) { return at->TransformDirection({1, 0, 0}); }

}  // namespace

// Keeps at most one handler registered by dropping the former one first. Unsubscribe works on
// currentAnimation_, so the old move must already be unsubscribed when currentAnimation_ is
// pointed at a new one; the STOP handler sees to that.
void WAniationManager::Subscribe(WAnimationItem* item) {
  Unsubscribe();
  if (!item) return;
  currentToken_ = item->OnWAnimationEvent.Add(
      [this](WAnimationItem::AnimationEvent e) { CurrentAnimation_OnWAnimationSequenceEvent(e); });
  currentSubscribed_ = true;
}

// The token belongs to the move in currentAnimation_. If that move is gone there is nothing to
// remove it from, but the flag is still cleared so that a later call does not use the old token on
// another move.
void WAniationManager::Unsubscribe() {
  if (currentSubscribed_)
    if (WAnimationItem* current = currentAnimation_.Get()) current->OnWAnimationEvent.Remove(currentToken_);
  currentSubscribed_ = false;
}

// Uses a tween as a timer: the current move's z goes to 0 over the given seconds, and its
// completion runs the callback. Without a current move the callback runs inside this call, so
// callers must have finished their own set-up before they wait.
void WAniationManager::Wait(float seconds, std::function<void()> then) {
  Transform* at = Of(currentAnimation_.Get());
  if (!at) {
    platform::Log("WAniationManager.Wait: the current move is gone; the chain goes on at once");
    then();
    return;
  }
  Tweens::MoveZ(at, 0, seconds).SetEase(Ease::LINEAR).OnComplete(std::move(then));
}

void WAniationManager::SegmentDone() { OnSegmentDone.Invoke(); }

void WAniationManager::EndMatch() {
  // A match ends once: a second end (a late timer, a chain run twice) would end the next segment.
  if (segmentDone_) {
    platform::Log("WAniationManager.EndMatch: the match already ended; a second end is dropped");
    return;
  }
  // Set before the event goes out, so a listener that gets back into EndMatch during the call is
  // already turned away.
  segmentDone_ = true;
  SegmentDone();
}

// Events other than STOP are ignored. The handler is removed before the hand-over because
// OnPlayAnimationEnd can reach PlayNextAnimation in the same call, which subscribes to the next
// move; unsubscribing afterwards would take that new subscription away.
void WAniationManager::CurrentAnimation_OnWAnimationSequenceEvent(WAnimationItem::AnimationEvent animationEvent) {
  if (animationEvent != WAnimationItem::AnimationEvent::STOP) return;
  Unsubscribe();
  OnPlayAnimationEnd();
}

void WAniationManager::PlayCurrent() {
  if (WAnimationItem* current = currentAnimation_.Get()) current->PlayAnim();
}

// ---- the next move ----

void WAniationManager::PlayNextAnimation() {
  // Hides the finished move along with whatever still hangs under it. A figure that has to stay
  // visible across the cut must be moved to animationHolder beforehand, as the "Climb In CO"
  // hand-over does.
  if (WAnimationItem* old = currentAnimation_.Get()) old->GetGameObject()->SetActive(false);
  if (sequenceItems.empty()) return;
  WAnimationItem* next = sequenceItems.front().Get();
  if (!next) {
    platform::Log("WAniationManager.PlayNextAnimation: the next move is gone; it is skipped");
    // The lost entry is erased before the end logic runs again, because OnPlayAnimationEnd reads a
    // null front as an empty queue and would end the match with moves still waiting.
    sequenceItems.erase(sequenceItems.begin());
    OnPlayAnimationEnd();
    return;
  }
  // In tag matches char1Name and char2Name change as partners come in, while the queued moves
  // still hold the figures they were prepared with. Both slots are therefore refilled from the
  // current names just before the move starts.
  if (tagMode_ != TagType::None) {
    const float x = next->HorizontalScale();
    const bool out = next->sequenceType >= Seq::ATTACK_OUT;
    // Decides whether char1Name goes into the first slot. Scale 1 with an inside move gives yes,
    // scale 1 with an outside move gives no, and scale -1 turns both answers round. "Outside"
    // means ATTACK_OUT or a later enumerator, so the order of SequenceType matters here.
    const bool sideA = (x == 1 && !out) || (x == -1 && out);
    Transform* slots[2] = {next->char1.Get(), next->char2.Get()};
    // The old figures are noted before new ones join the same slots; afterwards the first child
    // alone would not tell which is which. They also have to live until their sorting order has
    // been copied.
    WCharPrefab* old[2] = {FirstFigure(slots[0]), FirstFigure(slots[1])};
    const std::string names[2] = {sideA ? char1Name : char2Name, sideA ? char2Name : char1Name};
    WCharPrefab* made[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
      if (!slots[i]) continue;
      int id = 0;
      std::from_chars(names[i].data(), names[i].data() + names[i].size(), id);
      GameObject* figure = platform::Instantiate(RingFigure::Template(id), slots[i]->GetGameObject());
      if (!figure) continue;
      // The name must be the plain id, since IdOf and NameOf identify a figure by it, for example
      // when the finisher is looked up.
      figure->SetName(std::to_string(id));
      made[i] = figure->GetComponent<WCharPrefab>();
      SetOrder(made[i], OrderOf(old[i]));
    }
    // Destroyed immediately rather than later, so that FirstFigure finds the new figure as child 0
    // when the two Face calls below ask for it.
    for (WCharPrefab* figure : old)
      if (figure) platform::DestroyImmediate(figure->GetGameObject());
    if (made[0]) next->wChar1 = made[0];
    if (made[1]) next->wChar2 = made[1];
    Face(FirstFigure(slots[0]), false);
    Face(FirstFigure(slots[1]), true);
  }
  // The move becomes current and leaves the queue before it is activated and played. Code that
  // runs from here on then sees it as currentAnimation_ and finds the move after it at the front.
  currentAnimation_ = next;
  sequenceItems.erase(sequenceItems.begin());
  next->GetGameObject()->SetActive(true);
  Subscribe(next);

  const std::string name = next->GetGameObject()->Name();
  WCharPrefab* w1 = next->wChar1.Get();
  WCharPrefab* w2 = next->wChar2.Get();
  Transform* official = Of(referee.Get());
  // Travel time for the run into the referee: distance over 200, so 100 units take half a second.
  // The drop that follows takes the same time. It stays 0 without a referee, and the branches that
  // use it check for one first.
  const float d = official ? (next->DefaultChar1() - official->Position()).Length() / 200 : 0;
  platform::Ref<WAnimationItem> item = next;
  if ((name == "DQ" || name == "DDQ") && (!w1 || !w2 || !official)) {
    platform::Log("WAniationManager.PlayNextAnimation: a disqualification without its pair or referee ends at once");
    PlayTimeLimit(name == "DQ" ? FinisherType::DQ : FinisherType::DDQ);
    return;
  }
  // The second wrestler runs into the referee and drops, and then PlayTimeLimit takes over; the
  // move itself is not played. The callbacks hold Refs instead of raw pointers because a figure
  // may be destroyed while a tween is running.
  if (name == "DQ") {
    const int order = OrderOf(w1);
    SetOrder(w1, 10);
    platform::Ref<WCharPrefab> first = w1, second = w2;
    Tweens::Move(Of(w2), official->Position(), d).SetEase(Ease::IN_QUAD).OnComplete([this, first, second, order, d] {
      if (Referee* r = referee.Get()) r->Shake();
      if (!second.Get()) return PlayTimeLimit(FinisherType::DQ);
      Tweens::MoveLocal(Of(second.Get()), {0, -5, 0}, d).SetEase(Ease::LINEAR).OnComplete([this, first, order] {
        SetOrder(first.Get(), order);
        PlayTimeLimit(FinisherType::DQ);
      });
    });
    return;
  }
  // Both wrestlers run at the referee together, but the ending hangs on the first one's tweens
  // alone. The second one's callbacks just move him, so PlayTimeLimit is called once.
  if (name == "DDQ") {
    platform::Ref<WCharPrefab> first = w1, second = w2;
    Tweens::Move(Of(w1), official->Position(), d).SetEase(Ease::IN_QUAD).OnComplete([this, first, d] {
      if (Referee* r = referee.Get()) r->Shake();
      if (!first.Get()) return PlayTimeLimit(FinisherType::DDQ);
      Tweens::MoveLocal(Of(first.Get()), {0, -5, 0}, d).SetEase(Ease::LINEAR).OnComplete([this] {
        PlayTimeLimit(FinisherType::DDQ);
      });
    });
    Tweens::Move(Of(w2), official->Position(), d).SetEase(Ease::IN_QUAD).OnComplete([second, d] {
      if (second.Get()) Tweens::MoveLocal(Of(second.Get()), {0, -5, 0}, d).SetEase(Ease::LINEAR);
    });
    return;
  }
  if (Contains(name, "814")) {
    if (!w1 || !w2 || !official) {
      platform::Log("WAniationManager.PlayNextAnimation: a referee bump without its pair or referee plays plain");
      return PlayCurrent();
    }
    // The second wrestler is drawn at order 10 during the bump. His former order is kept here and
    // put back just before the move plays.
    const int order = OrderOf(w2);
    SetOrder(w2, 10);
    platform::Ref<WCharPrefab> first = w1, second = w2;
    Tweens::Move(Of(w1), official->Position(), d).SetEase(Ease::IN_QUAD).OnComplete([this, first, second, order, item, d] {
      if (Referee* r = referee.Get()) r->Bump();
      // Shared by both ways out of the bump: after the drop, or at once if the first wrestler has
      // gone. The move starts only if it is still the current one, so a late tween cannot start a
      // move the chain has left behind.
      auto play = [this, second, order, item] {
        SetOrder(second.Get(), order);
        if (item.Get() && item.Get() == currentAnimation_.Get()) PlayCurrent();
      };
      if (!first.Get()) return play();
      Tweens::MoveLocal(Of(first.Get()), {0, -5, 0}, d).SetEase(Ease::LINEAR).OnComplete(play);
    });
    return;
  }
  if (Contains(name, "808") || Contains(name, "809")) {
    // A true result means the run-in is under way and will start the move itself once the walk is
    // done. On false nobody comes, and the move has to be started here or the chain would stand
    // still.
    if (!PlayRunIn(Contains(name, "808"))) PlayCurrent();
    return;
  }
  if (Contains(name, "WeaponPunch")) return UseWeapon();
  if (Contains(name, "X835")) {
    CallLater("Explosion2", 0.7);
    return PlayCurrent();
  }
  if (Contains(name, "X836")) {
    CallLater("Explosion3", 0.7);
    return PlayCurrent();
  }
  if (Contains(name, "X837")) {
    if (w1 && w1->weapon.Get()) {
      if (GameObject* effect = platform::Instantiate("VFX/837", w1->weapon->GetGameObject()))
        Transform::Of(effect)->SetLocalPosition({0, 0, 0});
    }
    Explosion1();
    return PlayCurrent();
  }
  if (tagMode_ == TagType::None) return PlayCurrent();
  if (isCustom) {
    if (!PlayCustomTag(name)) PlayCurrent();
    return;
  }
  // An index past the end of tags gives an empty name, the same as an empty place, so both count
  // as a missing partner below.
  const auto partner = [this](int i) { return i < static_cast<int>(tags.size()) ? NameOf(tags[static_cast<std::size_t>(i)].Get()) : std::string(); };
  if (name == "A" || name == "B") {
    const int base = name == "A" ? 0 : 1;
    // Side A uses the even places in tags and side B the odd ones. A Triple match picks between
    // two partners at even odds: "A" gives 0 or 2, "B" gives 1 or 3. Otherwise it is 0 or 1.
    const int i = tagMode_ == TagType::Triple && platform::RandomFraction() > 0.5f ? base + 2 : base;
    // Read before SwapTagTeam, so it is the incoming partner's name whatever the swap does to
    // tags. Stored as the side's name, it makes the next PlayNextAnimation build his figure.
    const std::string partnerName = partner(i);
    SwapTagTeam(i, true);
    // A missing partner tags nobody in: the man in the ring stays in the cast.
    if (!partnerName.empty()) (name == "A" ? char1Name : char2Name) = partnerName;
    return;
  }
  PlayCurrent();
}

// Picks a random wrestler who is not in either team, walks him to the performer's spot while the
// performer steps aside, and then gives him the first slot. With sameAlignment the pool is the
// player's wrestlers of like alignment, otherwise the performer's faction. Returns false when
// nobody can come, and the caller then plays the move plain.
bool WAniationManager::PlayRunIn(bool sameAlignment) {
  WAnimationItem* current = currentAnimation_.Get();
  WCharPrefab* w1 = current ? current->wChar1.Get() : nullptr;
  const int id = IdOf(w1);
  const std::shared_ptr<WrestlerBaseCard> performer = id ? IPlayerController::Instance().GetWrestlerCard(id) : nullptr;
  if (!performer) {
    platform::Log("WAniationManager.PlayRunIn: the performer is none of the player's wrestlers; no run-in");
    return false;
  }
  std::vector<std::shared_ptr<WrestlerBaseCard>> pool = sameAlignment
                                                           ? IPlayerController::Instance().GetWrestlers()
                                                           : IPlayerController::Instance().GetFactionWrestlers(performer->faction);
  std::vector<std::shared_ptr<WrestlerBaseCard>> candidates;
  const Segment* segment = ShowPlayer::instance ? ShowPlayer::instance->GetSegment() : nullptr;
  for (const auto& card : pool) {
    if (!card) continue;
    if (sameAlignment && !card->IsEqualAligment(performer->currentCharacterAllignment)) continue;
    bool inMatch = false;
    if (segment)
      for (const auto* team : {&segment->team1, &segment->team2})
        for (const auto& member : *team)
          if (member && member->characterNumber == card->characterNumber) inMatch = true;
    if (!inMatch) candidates.push_back(card);
  }
  if (candidates.empty()) return false;
  // The index has to stay below the size: three candidates allow 0 to 2. This relies on RandomInt
  // leaving out its upper bound and on the empty list having returned above.
  const auto& chosen = candidates[static_cast<std::size_t>(platform::RandomInt(0, static_cast<int32_t>(candidates.size())))];
  Transform* holder = animationHolder.Get();
  GameObject* figure = platform::Instantiate(RingFigure::Template(chosen->WrestlerID()), holder ? holder->GetGameObject() : nullptr);
  WCharPrefab* runIn = figure ? figure->GetComponent<WCharPrefab>() : nullptr;
  if (!runIn) {
    platform::Log("WAniationManager.PlayRunIn: the run-in wrestler's figure could not be made; no run-in");
    if (figure) platform::DestroyImmediate(figure);
    return false;
  }
  figure->SetName(std::to_string(chosen->WrestlerID()));
  // wChar holds the arriving figure during the walk. Once he has taken the slot it changes to the
  // performer who stepped aside, and that is the one OnPlayAnimationEnd brings back.
  wChar = runIn;
  SetOrder(runIn, 300);
  Face(runIn, false);
  platform::Ref<WCharPrefab> aside = w1;
  platform::Ref<WCharPrefab> comer = runIn;
  platform::Ref<WAnimationItem> item = current;
  // The performer steps to nine tenths of his default x, for instance from 50 to 45, in the same
  // second in which the newcomer arrives. This tween's completion does the exchange, so it happens
  // once.
  Tweens::MoveX(Of(w1), 0.9f * current->DefaultChar1().x, 1).OnComplete([this, aside, comer, item] {
    WAnimationItem* at = item.Get();
    if (!at || !aside.Get() || !comer.Get()) return;
    // The performer leaves the slot before the newcomer enters, so the newcomer becomes its first
    // figure. UpdateWChars has to follow both changes, since the move's wChar1 must be the
    // newcomer when the walk-off starts.
    Reparent(aside.Get(), animationHolder.Get());
    Reparent(comer.Get(), at->char1.Get());
    wChar = aside;
    at->UpdateWChars();
    if (at == currentAnimation_.Get()) PlayCurrent();
  });
  Tweens::Move(Of(runIn), Of(w1)->Position(), 1);
  return true;
}

// The fixed tag script's hand-overs by their item numbers; false for an ordinary move.
bool WAniationManager::PlayCustomTag(const std::string& name) {
  WAnimationItem* current = currentAnimation_.Get();
  const bool straight = current->HorizontalScale() == 1;
  WCharPrefab* bChar = straight ? current->wChar2.Get() : current->wChar1.Get();
  const auto tag = [this](std::size_t i) { return i < tags.size() ? tags[i].Get() : nullptr; };
  // The same hand-over as for "A" and "B": the name is taken before the swap, and a missing
  // partner leaves the side's name as it was. The returns below yield true after it, which tells
  // the caller not to start the move itself.
  const auto swap = [this, tag](int i, std::string& side) {
    const std::string partnerName = NameOf(tag(static_cast<std::size_t>(i)));
    SwapTagTeam(i, true);
    if (!partnerName.empty()) side = partnerName;
  };
  // The far partner for side B: place 3 in a Triple match, place 1 otherwise.
  const int far = tagMode_ == TagType::Triple ? 3 : 1;
  if (name == "Heavy Axhandle(Clone)4") return swap(1, char2Name), true;
  if (name == "Power Slam(Clone)9") return swap(0, char1Name), true;
  if (name == "Sidewalk Slam(Clone)13" || name == "Headbutt(Clone)24") return swap(far, char2Name), true;
  const bool isSwap = name == "Punch(Clone)17" || name == "Punch(Clone)18" || name == "Punch(Clone)21";
  if (name != "Punch(Clone)16" && !isSwap) return false;
  // A Double match knows just the hand-over at "Punch(Clone)21". The other punches return false
  // here and play as ordinary moves.
  if (tagMode_ == TagType::Double && name != "Punch(Clone)21") return false;
  // Moves 16 and 17 bring the partner from place 2, moves 18 and 21 the one from place 0.
  const std::size_t comerIndex = name == "Punch(Clone)17" || name == "Punch(Clone)16" ? 2 : 0;
  WCharPrefab* comer = tag(comerIndex);
  if (!bChar || !comer) {
    platform::Log("WAniationManager.PlayCustomTag: a tag hand-over without its partners plays plain");
    return false;
  }
  Transform* bSlot = straight ? current->char2.Get() : current->char1.Get();
  // Here the partner merely walks up while the move plays: down to y -12, then to 95 percent of
  // the slot's position. Nobody changes places, and the return comes before char1Name is touched.
  if (name == "Punch(Clone)16") {
    SetOrder(comer, 51);
    comer->Step(0);
    platform::Ref<WCharPrefab> c = comer;
    const Vector3 target = bSlot ? bSlot->Position() * 0.95f : Of(comer)->Position();
    Tweens::MoveY(Of(comer), -12, 0.25).SetEase(Ease::LINEAR).OnComplete([c, target] {
      if (!c.Get()) return;
      Tweens::Move(Of(c.Get()), target, 1).SetEase(Ease::LINEAR).OnComplete([c] {
        if (c.Get()) c->StopStep();
      });
    });
    PlayCurrent();
    return true;
  }
  const std::string comerName = NameOf(comer);
  platform::Ref<WCharPrefab> b = bChar, c = comer;
  platform::Ref<WAnimationItem> item = current;
  Transform* bAt = Of(bChar);
  // Taken before the outgoing wrestler starts walking, because the newcomer has to end up exactly
  // where he stood.
  const Vector3 bStart = bAt->Position();
  Vector3 bTarget;
  // Where the outgoing wrestler goes: for 17 a tenth further out from the origin and 15 units up
  // his own axis, for 18 a little beyond the newcomer's place, for 21 a little short of it.
  if (name == "Punch(Clone)17") bTarget = bStart * 1.1f + Up(bAt) * 15.0f;
  else if (name == "Punch(Clone)18") bTarget = Of(comer)->Position() * 1.1f;
  else bTarget = Of(comer)->Position() * 0.95f;
  bChar->Step(0);
  Tweens::Move(bAt, bTarget, 0.5).SetEase(Ease::LINEAR).OnComplete([b] {
    if (b.Get()) b->StopStep();
  });
  comer->Step(0);
  Tweens::Move(Of(comer), bStart, 0.5).SetEase(Ease::LINEAR).OnComplete([this, b, c, item, name, comerIndex] {
    if (!b.Get() || !c.Get()) return;
    // The newcomer takes over the slot and the sorting order while the outgoing wrestler still has
    // them. If the latter were moved to animationHolder first, the newcomer would follow him there
    // instead of entering the move.
    Reparent(c.Get(), Of(b.Get())->ParentTransform());
    SetOrder(c.Get(), OrderOf(b.Get()));
    // The outgoing wrestler takes the newcomer's place in tags, so a later hand-over that uses
    // this index finds him waiting there.
    if (comerIndex < tags.size()) tags[comerIndex] = b;
    Reparent(b.Get(), animationHolder.Get());
    if (name == "Punch(Clone)17") {
      SetOrder(b.Get(), 50);
      b->StopStep();
      // The partner in place 0 closes up as well. He is not part of this exchange, which uses
      // place 2, and his target is nine tenths of the position where the outgoing wrestler has
      // just arrived.
      if (WCharPrefab* zero = tags.empty() ? nullptr : tags[0].Get()) {
        platform::Ref<WCharPrefab> z = zero;
        SetOrder(zero, 51);
        zero->Step(0);
        const Vector3 target = Of(b.Get())->Position() * 0.9f;
        Tweens::MoveY(Of(zero), -12, 0.25).SetEase(Ease::LINEAR).OnComplete([z, target] {
          if (z.Get()) Tweens::Move(Of(z.Get()), target, 1.25).SetEase(Ease::LINEAR).OnComplete([z] {
              if (z.Get()) z->StopStep();
            });
        });
      }
    } else {
      SetOrder(b.Get(), 51);
      if (name == "Punch(Clone)18") {
        b->StopStep();
      } else {
        // These are local coordinates under animationHolder, so the tweens must come after the
        // reparenting above. He goes along to x -9 first and then to y -2.6.
        Tweens::MoveLocalX(Of(b.Get()), -9, 0.75).SetEase(Ease::LINEAR).OnComplete([b] {
          if (b.Get()) Tweens::MoveLocalY(Of(b.Get()), -2.6f, 0.2).SetEase(Ease::LINEAR).OnComplete([b] {
              if (b.Get()) b->StopStep();
            });
        });
      }
    }
    if (WAnimationItem* at = item.Get()) {
      // The move has to pick up its figures again after the exchange, before it plays; otherwise
      // it would still refer to the wrestler who left.
      at->UpdateWChars();
      if (at == currentAnimation_.Get()) PlayCurrent();
    }
  });
  // Move 18 also shifts the partner in place 2, independently of the exchange with place 0. After
  // a one-second delay he takes 1.2 seconds to reach his spot, and then gets order 54.
  if (name == "Punch(Clone)18") {
    if (WCharPrefab* two = tags.size() > 2 ? tags[2].Get() : nullptr) {
      platform::Ref<WCharPrefab> t = two;
      two->Step(1);
      Tweens::MoveLocalX(Of(two), -12, 1).SetDelay(1).SetEase(Ease::LINEAR).OnComplete([t] {
        if (t.Get()) Tweens::MoveLocalY(Of(t.Get()), -2.6f, 0.2).SetEase(Ease::LINEAR).OnComplete([t] {
            if (!t.Get()) return;
            t->StopStep();
            SetOrder(t.Get(), 54);
          });
      });
    }
  }
  // Set at once, although the exchange itself ends half a second later. The next PlayNextAnimation
  // builds its figures from this name.
  char1Name = comerName;
  return true;
}

// ---- the end of a move ----

void WAniationManager::OnPlayAnimationEnd() {
  // Decides how the finished move hands over. The numbered steps are tried in order and the first
  // that fits returns, so their order matters. Steps 1 and 3 come back here once their walk or
  // count is done, and must first change whatever selected them.
  WAnimationItem* current = currentAnimation_.Get();
  if (!current) {
    platform::Log("WAniationManager.OnPlayAnimationEnd: no current move; the match ends");
    if (AnimSoundController* sounds = AnimSoundController::instance) sounds->PlayCheer();
    EndMatch();
    return;
  }
  WAnimationItem* next = sequenceItems.empty() ? nullptr : sequenceItems.front().Get();
  // A factor on durations, not a speed: 0.5 makes the transitions take half as long.
  const float ts = transitionSpeed;

  // 0: the last pin becomes the finisher of the wrestler who makes it.
  if (sequenceItems.size() == 1 && next && next->isPin &&
      (finisherType == FinisherType::NONE || finisherType == FinisherType::STOLEN)) {
    // Normally the wrestler in the first slot owns the finisher. When it is STOLEN, the one in the
    // second slot supplies it.
    WCharPrefab* owner = finisherType == FinisherType::STOLEN ? next->wChar2.Get() : next->wChar1.Get();
    const std::string move = GetFinisher(IdOf(owner));
    GameObject* object = platform::Instantiate("Animations/" + move, animationHolder.Get() ? animationHolder->GetGameObject() : nullptr);
    WAnimationItem* finisherItem = object ? object->GetComponent<WAnimationItem>() : nullptr;
    if (!finisherItem || !next->wChar1.Get() || !next->wChar2.Get()) {
      platform::Log("WAniationManager.OnPlayAnimationEnd: the finisher \"" + move + "\" has no move to play; the pin stays");
      if (object) platform::DestroyImmediate(object);
    } else {
      // The finisher takes the figures and direction from the pin, so this must come before the
      // pin is destroyed. It then stays inactive until PlayNextAnimation switches it on.
      finisherItem->Init(next->wChar1->GetGameObject(), next->wChar2->GetGameObject(), next->direction, Direction::NONE);
      object->SetActive(false);
      platform::Destroy(next->GetGameObject());
      sequenceItems.front() = finisherItem;
      // The steps below read next, so it has to follow the replacement at the front of the queue
      // instead of pointing at the pin.
      next = finisherItem;
    }
  }

  // 1: a run-in walks off and the wrestler he stood in for comes back.
  const std::string name = current->GetGameObject()->Name();
  if ((Contains(name, "808") || Contains(name, "809")) && wChar.Get() && current->wChar1.Get()) {
    platform::Ref<WCharPrefab> comer = current->wChar1;
    platform::Ref<WCharPrefab> back = wChar;
    platform::Ref<WAnimationItem> item = current;
    const Vector3 ringAt = ring.Get() ? Of(ring.Get())->Position() : Vector3{0, 0, 0};
    // Both walks take a second: the wrestler who stood aside returns to the run-in's spot, while
    // the run-in heads for the ring's position, or the origin if there is no ring.
    Tweens::Move(Of(back.Get()), Of(comer.Get())->Position(), 1);
    Tweens::Move(Of(comer.Get()), ringAt, 1).OnComplete([this, back, item] {
      WAnimationItem* at = item.Get();
      if (!at) return;
      Reparent(back.Get(), at->char1.Get());
      // Step 1 is chosen by the object's name, so the name must change before the end logic runs
      // again. With 808 or 809 still in it, the walk-off would start over.
      at->GetGameObject()->SetName("");
      OnPlayAnimationEnd();
    });
    return;
  }

  // 2: an ending without a pin.
  if (Contains(name, "Time Limit") || Contains(name, "Climb In CO")) return PlayTimeLimit(finisherType);

  // 3: the pin and its count.
  if (current->isPin) {
    // These finisher ids go without the count. A pin that holds rings the end bell instead and
    // waits 2.3 seconds rather than 4.3. A kick-out is counted even with these ids.
    const bool noCount = finisherID == 15 || finisherID == 20 || finisherID == 21;
    if (!current->isKickout && noCount) {
      StartRoutine("EndBell", EndBell(this));
    } else {
      if (Referee* r = referee.Get()) r->Countdown();
      if (platform::Animator* counter = pinCounter.Get()) {
        Transform* at = Of(current);
        Transform* parent = Of(counter)->ParentTransform();
        // Puts the counter 15 units up and 15 to the right of the move, along the move's own axes,
        // and converts that world point to screen coordinates for the counter's parent.
        if (parent && at)
          if (platform::Camera* camera = platform::Camera::MainCamera())
            parent->SetPosition(camera->WorldToScreen(at->Position() + Up(at) * 15.0f + Right(at) * 15.0f));
        counter->Play(current->isKickout ? "pin2" : "pin3", 0, 0);
      }
    }
    // PinEnd comes back to OnPlayAnimationEnd with this same move. Without clearing isPin it would
    // be counted again, and with isHeavyMove left set it would then go through the heavy
    // hand-overs of step 5.
    current->isPin = false;
    current->isHeavyMove = false;
    platform::Ref<WAnimationItem> item = current;
    Wait(current->isKickout || noCount ? 2.3f : 4.3f, [this, item] { PinEnd(item); });
    return;
  }

  // 4: nothing left: the crowd cheers and the segment is over.
  if (!next) {
    if (AnimSoundController* sounds = AnimSoundController::instance) sounds->PlayCheer();
    EndMatch();
    return;
  }

  Transform* c1 = current->char1.Get();
  Transform* c2 = current->char2.Get();
  Transform* n1 = next->char1.Get();
  Transform* n2 = next->char2.Get();
  Transform* self = Of(current);
  Transform* nextAt = Of(next);
  if (!c1 || !c2 || !n1 || !n2) {
    platform::Log("WAniationManager.OnPlayAnimationEnd: a move without its two slots hands over at once");
    return PlayNextAnimation();
  }
  // Tells which slot of the next move each wrestler walks to: straight across, or crossed over, so
  // that the first slot goes to the next move's second one.
  const bool reverse = IsReverse();

  // 5: the hand-overs after a heavy move.
  if (current->isHeavyMove) {
    if (next->startFromFloor && next->isJump) {
      // The opponent is dragged to where the next move needs him. With ts at 1 and a long way to
      // go, the drag slides from 1.5 to 2.5 seconds, the turn runs from 2.5 to 3, and the attacker
      // walks from 3 to 3.5, when the next move starts.
      current->Drag();
      const float z = c2->EulerAngles().z;
      const Vector3 e = n2->EulerAngles();
      if (z < 180) {
        // Splits the turn in two with a stop 90 degrees from the goal, which fixes the way round.
        // From 90 to 270 the stop is 360, the same angle as 0, so both legs are quarter turns. The
        // two legs last as long as the single turn below.
        const Vector3 half{e.x, e.y, z < e.z ? e.z + 90 : e.z - 90};
        Tweens::Rotate(c2, half, 0.25 * ts).SetDelay(2.5 * ts).SetEase(Ease::LINEAR).OnComplete([c2r = current->char2, e, ts] {
          if (c2r.Get()) Tweens::Rotate(c2r.Get(), e, 0.25 * ts).SetEase(Ease::LINEAR);
        });
      } else {
        Tweens::Rotate(c2, e, 0.5 * ts).SetDelay(2.5 * ts).SetEase(Ease::LINEAR);
      }
      current->Step(1, 0);
      const float nx = nextAt->LocalScale().x;
      // Works out where this move must stand so that its second slot lies on the next move's
      // second slot. With the next move at x 10, its slot at 4 and this one's at 3, the result is
      // 11; mirrored it is 10 - 4 + 3 = 9. This assumes both moves share a parent and have scales
      // of 1 or -1.
      Vector3 p = nextAt->LocalPosition();
      Vector3 n2l = n2->LocalPosition();
      if (nx < 0) n2l.x = -n2l.x;
      p.x += n2l.x;
      p.y += n2l.y;
      p.x += nx > 0 ? -c2->LocalPosition().x : c2->LocalPosition().x;
      p.y -= c2->LocalPosition().y;
      p.z = nextAt->LocalPosition().z + n2->LocalPosition().z;
      // A distance of more than one unit gets the full time, a shorter one half of it.
      const double over = (self->LocalPosition() - p).Length() > 1 ? ts : 0.5 * ts;
      platform::Ref<WAnimationItem> item = current, nextRef = next;
      Tweens::MoveLocal(self, p, over).SetDelay(1.5 * ts).SetEase(Ease::LINEAR).OnComplete([this, item, nextRef, ts] {
        WAnimationItem* at = item.Get();
        WAnimationItem* n = nextRef.Get();
        if (!at || !n || !at->char1.Get() || !n->char1.Get()) return PlayNextAnimation();
        at->PlayBones1("halfbendreverse");
        Tweens::Move(at->char1.Get(), n->char1->Position(), 0.5 * ts).SetDelay(0.5 * ts).SetEase(Ease::LINEAR).OnComplete(
            [this] { PlayNextAnimation(); });
      });
      return;
    }
    if (next->startFromFloor) {
      // The opponent stays on the floor, and the next move is brought to him instead. The attacker
      // is drawn above him while he walks round.
      SetOrder(FirstFigure(c1), 1);
      SetOrder(FirstFigure(c2), 0);
      // The slots are posed by hand from here on, so the animators that could drive them are
      // switched off first.
      if (auto* animator = c1->GetGameObject()->GetComponent<platform::Animator>()) animator->SetEnabled(false);
      if (auto* animator = n2->GetGameObject()->GetComponent<platform::Animator>()) animator->SetEnabled(false);
      current->Step(1, 0);
      const Vector3 cl = self->LocalPosition();
      const Vector3 c2l = c2->LocalPosition();
      const Vector3 n2l = n2->LocalPosition();
      // Places the next move so that its second slot falls on the opponent. With this move at x 10
      // and slots at 3 and 5, it goes to 8, and 8 + 5 equals 10 + 3. Mirrored it goes to 12, and
      // 12 - 5 equals 10 - 3.
      if (nextAt->LocalScale().x > 0)
        nextAt->SetLocalPosition({cl.x + c2l.x - n2l.x, cl.y + c2l.y - n2l.y, cl.z + c2l.z});
      else
        nextAt->SetLocalPosition({cl.x + (n2l.x - c2l.x), cl.y - (n2l.y - c2l.y), nextAt->LocalPosition().z});
      // The opponent's rotation and scale are copied as well, so he does not jump when one move
      // replaces the other.
      n2->SetLocalRotation(c2->LocalRotation());
      n2->SetLocalScale(c2->LocalScale());
      // The target is read after the next move has been placed; read earlier, it would send the
      // attacker to the slot's old position.
      Tweens::Move(c1, n1->Position(), ts).SetEase(Ease::LINEAR).OnComplete([this] { PlayNextAnimation(); });
      return;
    }
    if (Contains(NameOf(next), "Climb In CO")) {
      current->isHeavyMove = false;
      Tweens::Move(c1, reverse ? n2->Position() : n1->Position(), ts).SetDelay(2 * ts).SetEase(Ease::LINEAR);
      current->Step(1, 2 * ts);
      // The opponent stays behind while the attacker leaves. Moved to animationHolder, he remains
      // visible when PlayNextAnimation hides this move.
      SetOrder(FirstFigure(c2), 100);
      Reparent(c2, animationHolder.Get());
      Wait(3 * ts, [this] { PlayNextAnimation(); });
      return;
    }
    // The usual hand-over: the pick-up gets 2 * ts, the walk another ts, and the single Wait of 3
    // * ts covers both. Changing a delay or duration means changing the Wait too, or the next move
    // cuts in early or late.
    current->Pickup();
    current->isHeavyMove = false;
    Tweens::Move(c1, (reverse ? n2 : n1)->Position(), ts).SetDelay(2 * ts).SetEase(Ease::LINEAR);
    Tweens::Move(c2, (reverse ? n1 : n2)->Position(), ts).SetDelay(2 * ts).SetEase(Ease::LINEAR);
    current->Step(1, 2 * ts);
    current->Step(2, 2 * ts);
    Wait(3 * ts, [this] { PlayNextAnimation(); });
    return;
  }

  // 6: back into the ring.
  if (current->sequenceType == Seq::BACK_TO_RING) {
    // The directions decide here instead of IsReverse: if they are equal the wrestlers keep their
    // slots, otherwise they cross over.
    const bool same = current->direction == next->direction;
    Tweens::RotateLocal(c1, Vector3{0, 0, 0}, 0.25 * ts).SetEase(Ease::LINEAR);
    Tweens::Move(c1, (same ? n1 : n2)->Position(), ts).SetEase(Ease::LINEAR);
    Tweens::Move(c2, (same ? n2 : n1)->Position(), ts).SetEase(Ease::LINEAR);
    current->Step(1, 0);
    current->Step(2, 0);
    Wait(ts, [this] { PlayNextAnimation(); });
    return;
  }

  // 7: moves that set themselves up.
  if (current->sequenceType == Seq::DROP_OUT || current->sequenceType == Seq::ATTACK_FROM_RING ||
      current->sequenceType == Seq::ATTACK_FROM_CORNER)
    return PlayNextAnimation();

  // 8: a slide to where the next move stands.
  if (nextAt->Position().x == self->Position().x) return PlayNextAnimation();
  // Reached when the two moves differ in x; a difference in y or z alone is not walked. The slide
  // moves the whole object, so both wrestlers travel with it and keep their distance.
  current->Step(1, 0);
  current->Step(2, 0);
  Tweens::MoveLocal(self, nextAt->LocalPosition(), ts).SetEase(Ease::LINEAR).OnComplete([this] { PlayNextAnimation(); });
}

// Runs when the count's wait is over. The chain may have moved on by then, so the item is compared
// with the current move before anything is touched. A kick-out walks on to the next move, a pin
// with moves left goes on as usual, and the last pin lets the winner rise first.
void WAniationManager::PinEnd(platform::Ref<WAnimationItem> item) {
  WAnimationItem* current = item.Get();
  if (!current || current != currentAnimation_.Get()) {
    platform::Log("WAniationManager.PinEnd: the pinned move is gone; the count ends nothing");
    return;
  }
  const float ts = transitionSpeed;
  WAnimationItem* next = sequenceItems.empty() ? nullptr : sequenceItems.front().Get();
  if (current->isKickout && next && current->char1.Get() && current->char2.Get() && next->char1.Get() &&
      next->char2.Get()) {
    const bool reverse = IsReverse();
    // The wrestlers get ts to come apart and another ts to walk, which makes up the 2 * ts of the
    // Wait below.
    current->Kickout();
    Tweens::Move(current->char1.Get(), (reverse ? next->char2 : next->char1)->Position(), ts).SetDelay(ts).SetEase(Ease::LINEAR);
    Tweens::Move(current->char2.Get(), (reverse ? next->char1 : next->char2)->Position(), ts).SetDelay(ts).SetEase(Ease::LINEAR);
    current->Step(1, ts);
    current->Step(2, ts);
    if (AnimSoundController* sounds = AnimSoundController::instance)
      if (current->wChar2.Get()) sounds->PlayGrunt(NameOf(current->wChar2.Get()));
    Wait(2 * ts, [this] { PlayNextAnimation(); });
  } else if (current->isKickout) {
    // A kick-out with nothing after it cannot hand over: the match ends where it stands.
    platform::Log("WAniationManager.PinEnd: a kick-out is the match's last move; the match ends");
    current->Kickout();
    // isPin was cleared when the count began, so this call passes the pin step and, with no next
    // move, reaches the cheer and the end.
    OnPlayAnimationEnd();
  } else if (next) {
    OnPlayAnimationEnd();
  } else if (current->char1.Get() && current->char2.Get()) {
    // The winner gets up beside the loser, 5 units to the left and 4 up: a loser at (10, 0) puts
    // him at (5, 4). His turn keeps the y angle and levels the other two. The end logic waits for
    // that turn, so the cheer comes when he stands.
    current->PlayReverse1();
    Transform* c1 = current->char1.Get();
    const Vector3 c2l = current->char2->LocalPosition();
    Tweens::MoveLocal(c1, {c2l.x - 5, c2l.y + 4, c2l.z}, ts).SetEase(Ease::LINEAR);
    Tweens::Rotate(c1, Vector3{0, c1->EulerAngles().y, 0}, ts).SetEase(Ease::LINEAR).OnComplete([this, item] {
      if (WAnimationItem* at = item.Get()) at->Idle(1);
      OnPlayAnimationEnd();
    });
  } else {
    OnPlayAnimationEnd();
  }
  // Runs after whichever branch was taken and does not wait for its tweens, so the count and the
  // banner are already cleared while the wrestlers are still moving.
  if (Referee* r = referee.Get()) {
    r->Clear();
    r->DoMove();
  }
  if (platform::Animator* counter = pinCounter.Get()) counter->Play("idle", 0, 0);
  if (platform::Animator* banner = finisher.Get()) banner->Play("idle", 0, 0);
}

}  // namespace tuvex
