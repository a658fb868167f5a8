/*
 * Keeps one pair of a battle royal going from move to move. When the pair's move stops, the
 * juggler strikes again, trades a wrestler with a waiting pair, throws one out or takes a new one
 * in. The next move is a new object with its own Juggler, and the old object is destroyed with
 * this one. All jugglers share the manager's two lists: Moves holds the fighting pairs, Idles the
 * waiting ones. One fighting pair with nobody waiting leads to Final, which hands the last two to
 * an ordinary match.
 */
#include "playback/ring/Juggler.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "data/cards/WrestlerBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "platform/anim/TimelinePlayer.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Ease.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/render/RigRenderer.h"
#include "platform/render/SortingGroup.h"
#include "playback/player/ShowPlayer.h"
#include "playback/ring/RingFigure.h"
#include "playback/ring/WAniationManager.h"
#include "playback/ring/WCharPrefab.h"

namespace tuvex {
namespace {

using platform::Transform;
using platform::Tweens;
using platform::Vector3;
using Items = std::vector<platform::Ref<WAnimationItem>>;

// Where a walking wrestler ends in his new anchor.
constexpr Vector3 WALK_END{0, -5, 0};
// A walking wrestler's draw order is this less his height on the screen.
constexpr int WALK_ORDER = 343;

// Null in gives null out, so the result of a search can be passed on unchecked.
Transform* Of(const platform::Component* component) {
  return component ? Transform::Of(component->GetGameObject()) : nullptr;
}

WCharPrefab* FigureUnder(const Transform* anchor) {
  return anchor ? anchor->GetGameObject()->GetComponentInChildren<WCharPrefab>(true) : nullptr;
}

int IdOf(const WCharPrefab* figure) {
  if (!figure) return 0;
  const std::string& name = figure->GetGameObject()->Name();
  int id = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
  // The whole name must be a number: "812" gives 812, while "812b", an empty name or a number too
  // large for an int gives 0, which stands for no wrestler.
  return error == std::errc{} && end == name.data() + name.size() ? id : 0;
}

// The next move is built from templates, not from the figures now in the ring, because those are
// destroyed with the old move.
const platform::GameObject* TemplateOf(const WCharPrefab* figure) {
  return figure ? RingFigure::Template(IdOf(figure)) : nullptr;
}

// A figure lower on the screen gets a higher order and is drawn in front: at y -40.5 the height
// rounds up to -40 and the order is 383. It has to be set again as he walks.
void WalkOrder(WCharPrefab* figure) {
  Transform* at = Of(figure);
  if (at && figure->spriteRenderer.Get())
    figure->spriteRenderer->SetSortingOrder(WALK_ORDER - static_cast<int>(std::ceil(at->Position().y)));
}

// Moves a wrestler to the end of his new anchor over distance / WALK_SPEED, bobbing.
platform::Tween Walk(WCharPrefab* figure, float distance) {
  // The step starts here, but nothing in this function stops it; the tween is returned so that the
  // caller can say what happens on the way and on arrival.
  figure->Step(0);
  return Tweens::MoveLocal(Of(figure), WALK_END, distance / Juggler::WALK_SPEED).SetEase(platform::Ease::LINEAR);
}

void Remove(Items& list, const WAnimationItem* item) {
  list.erase(std::remove_if(list.begin(), list.end(), [item](const auto& entry) { return entry.Get() == item; }),
             list.end());
}

}  // namespace

// The first entry is also CopyJuggler's fallback when another move cannot be made, so it should
// stay a move that exists.
const std::vector<std::string>& Juggler::BATTLEROYAL() {
  static const std::vector<std::string> moves{"Punch",         "Axhandle",      "Headbutt",      "Heavy Punch",
                                              "Heavy Axhandle", "Big Headbutt",  "Knee to Back",  "Dropkick Head",
                                              "Dropkick Body", "Dropkick Legs", "Body Slam"};
  return moves;
}

// The rules are tried in order and the first match wins; the draws come in as arguments, so equal
// input gives an equal choice. A centre pair with no winner, two fighting pairs and low draws
// falls through to THROW_OUT; with the winner on the left the same pair strikes.
Juggler::Choice Juggler::Decide(const Situation& at, float first, float second) {
  if (first > RULE_DRAW && at.idles >= 1 && at.moves >= 3) return Choice::TRADE;
  if (second > RULE_DRAW && at.moves > 2) return Choice::STRIKE;
  // The centre pair keeps fighting while it holds the winner or others still fight.
  if (at.x == 0 && at.moves >= 2 && (at.winner != Direction::NONE || at.moves >= 3)) return Choice::STRIKE;
  // The winner stands on the right, where the throw-outs go: he is never thrown.
  if (at.winner == Direction::RIGHT) return at.idles > 0 ? Choice::TRADE : Choice::STRIKE;
  return Choice::THROW_OUT;
}

std::string Juggler::ThrowOut(float x) {
  if (x > 0) return "Body Slam Out 2";
  if (x < 0) return "Body Slam Out 1";
  return "Toss Out";
}

Direction Juggler::Facing(const std::string& animation, float x, float draw) {
  // The names are compared whole, so "Body Slam" takes its side from the pair's place but "Body
  // Slam Out 1" does not.
  const bool sided = animation == "Heavy Axhandle" || animation == "Headbutt" || animation == "Body Slam";
  if (sided && x != 0) return x < 0 ? Direction::LEFT : Direction::RIGHT;
  if (draw > 0.5f) return Direction::LEFT;
  // A low draw turns ordinary moves to the right but leaves throw-outs on the left, so these face
  // left whatever the draw.
  return animation.find(" Out") != std::string::npos ? Direction::LEFT : Direction::RIGHT;
}

// Facing left with a positive scale, or right with a negative one, keeps the first wrestler in the
// first slot; the other two cases exchange the slots.
bool Juggler::FirstToChar1(Direction facing, float scale) { return (facing == Direction::LEFT) == (scale > 0); }

void Juggler::Start() {
  wai = GetComponent<WAnimationItem>();
  WAnimationItem* item = wai.Get();
  if (!item) {
    platform::Log("Juggler: no move item on {}; the pair stands still", GetGameObject()->Name());
    return;
  }
  platform::Ref<Juggler> self(this);
  // The handler holds a Ref instead of the bare pointer, so an event that arrives after this
  // juggler has gone does nothing.
  itemToken_ = item->OnWAnimationEvent.Add([self](WAnimationItem::AnimationEvent e) {
    if (Juggler* juggler = self.Get()) juggler->OnWAnimationSequenceEvent(e);
  });
  itemSubscribed_ = true;
  // The set-up has entered the first pairs already: each pair stands in the list once.
  if (WAniationManager* manager = WAniationManager::Instance()) {
    Items& moves = manager->Moves();
    if (std::none_of(moves.begin(), moves.end(), [item](const auto& entry) { return entry.Get() == item; }))
      moves.emplace_back(item);
  }
  // The random wait of up to a second keeps pairs that start in the same frame from moving in
  // step.
  StartRoutine(StartUp(this, platform::RandomRange(0, 1)));
}

platform::Routine Juggler::StartUp(Juggler* self, double wait) {
  co_await platform::WaitForSeconds(wait);
  // The item is looked up after the wait, since the pair may have gone in the meantime.
  if (WAnimationItem* item = self->wai.Get()) item->PlayAnim();
}

// waiting_ with an empty waitingOn_ means that the awaited player was destroyed: the other ways
// out of a wait clear both. The flag is reset before striking so that this branch runs once.
void Juggler::Update() {
  if (!waiting_ || waitingOn_.Get()) return;
  // The waiting pair went before its move ended: nothing will tell this pair to go on.
  waiting_ = false;
  platform::Log("Juggler {}: the pair it waited for is gone; it strikes again", GetGameObject()->Name());
  StrikeAgain();
}

void Juggler::OnDestroy() {
  StopWaiting();
  Unsubscribe();
}

void Juggler::Unsubscribe() {
  // Both the STOP event and OnDestroy come here; the flag makes the second call do nothing.
  if (!itemSubscribed_) return;
  itemSubscribed_ = false;
  if (WAnimationItem* item = wai.Get()) item->OnWAnimationEvent.Remove(itemToken_);
}

void Juggler::StopWaiting() {
  // Without a wait in progress the Ref is empty and there is no subscription to take back, so this
  // may be called at any time.
  if (platform::TimelinePlayer* player = waitingOn_.Get()) player->Stopped.Remove(waitToken_);
  waitingOn_ = nullptr;
  waiting_ = false;
}

// Decide and CopyJuggler go by the lengths of the lists, so dead entries must be out before they
// are counted. A waiting pair without figures has nobody to give and goes too; a fighting pair
// goes only when its item is gone.
void Juggler::CleanLists() {
  WAniationManager* manager = WAniationManager::Instance();
  if (!manager) return;
  Items& idles = manager->Idles();
  idles.erase(std::remove_if(idles.begin(), idles.end(),
                             [](const auto& entry) {
                               const WAnimationItem* item = entry.Get();
                               return !item || (!FigureUnder(item->char1.Get()) && !FigureUnder(item->char2.Get()));
                             }),
              idles.end());
  Items& moves = manager->Moves();
  moves.erase(std::remove_if(moves.begin(), moves.end(), [](const auto& entry) { return !entry.Get(); }), moves.end());
}

void Juggler::OnWAnimationSequenceEvent(WAnimationItem::AnimationEvent animationEvent) {
  if (animationEvent != WAnimationItem::AnimationEvent::STOP) return;
  // One STOP is enough: what follows may take several seconds of walking, and a further event must
  // not start a second decision.
  Unsubscribe();
  WAniationManager* manager = WAniationManager::Instance();
  WAnimationItem* item = wai.Get();
  if (!manager || !item) return;
  CleanLists();
  if (item->sequenceType != WAnimationItem::SequenceType::DROP_OUT) {
    // The two draws are taken in separate statements, because the order in which function
    // arguments are evaluated is not fixed and equal seeds should give equal fights.
    const float first = platform::RandomFraction();
    const float second = platform::RandomFraction();
    AfterStrike(first, second);
    return;
  }
  // The wrestler on the right went over the ropes: he is out of the royal.
  if (WCharPrefab* out = FigureUnder(item->char2.Get())) platform::DestroyImmediate(out->GetGameObject());
  // The throw may have carried the anchor away; it has to be back in place before a newcomer walks
  // to his spot in it.
  if (Transform* anchor = item->char2.Get()) anchor->SetPosition(item->DefaultChar2());
  Items& idles = manager->Idles();
  if (!idles.empty()) {
    // Unlike in a trade, the chosen pair stays in Idles, as it may have a second wrestler to give.
    // CleanLists drops it once both are gone.
    swap = idles[static_cast<std::size_t>(platform::RandomInt(0, static_cast<int32_t>(idles.size())))];
    Exchange(true);
    return;
  }
  // Nobody waits to come in: the survivor waits alone to be taken in elsewhere.
  idles.emplace_back(item);
  // The pair changes lists. Left in Moves, it would keep the count above one and the final could
  // not begin.
  Remove(manager->Moves(), item);
}

void Juggler::AfterStrike(float first, float second) {
  WAniationManager* manager = WAniationManager::Instance();
  WAnimationItem* item = wai.Get();
  if (!manager || !item) return;
  CleanLists();
  Items& idles = manager->Idles();
  const Situation at{Of(item)->LocalPosition().x, item->winner, static_cast<int>(idles.size()),
                     static_cast<int>(manager->Moves().size())};
  Choice choice = Decide(at, first, second);
  if (choice == Choice::TRADE && idles.empty()) choice = Choice::STRIKE;
  switch (choice) {
    case Choice::TRADE: {
      const auto k = static_cast<std::size_t>(platform::RandomInt(0, static_cast<int32_t>(idles.size())));
      swap = idles[k];
      // The pair is taken off the list for the length of the trade, so that no other juggler picks
      // it; SwapNow puts it back.
      idles.erase(idles.begin() + static_cast<std::ptrdiff_t>(k));
      Exchange(false);
      return;
    }
    case Choice::STRIKE: return StrikeAgain();
    case Choice::THROW_OUT: return CopyJuggler(ThrowOut(at.x));
  }
}

void Juggler::Exchange(bool drop) {
  WAnimationItem* other = swap.Get();
  platform::TimelinePlayer* player = other ? other->playableDirector.Get() : nullptr;
  // A wrestler is not taken out of a move still playing: the exchange then waits for the other
  // pair's timeline to stop. Otherwise it happens at once.
  if (!player || !player->IsPlaying()) {
    if (drop) DropSwap();
    else SwapNow();
    return;
  }
  // Only one token is kept, so an older wait has to be ended before a new one is stored over it.
  StopWaiting();
  platform::Ref<Juggler> self(this);
  platform::Ref<platform::TimelinePlayer> waited(player);
  waitToken_ = player->Stopped.Add([self, waited, drop] {
    Juggler* juggler = self.Get();
    if (!juggler) return;
    if (drop) juggler->DropSwapLater(waited.Get());
    else juggler->SwapLater(waited.Get());
  });
  waitingOn_ = player;
  waiting_ = true;
}

void Juggler::SwapLater(platform::TimelinePlayer* obj) {
  // The subscription serves a single stop. The waiting state is cleared before the swap, or Update
  // could take the finished wait for a lost one and strike a second time.
  if (obj) obj->Stopped.Remove(waitToken_);
  waitingOn_ = nullptr;
  waiting_ = false;
  SwapNow();
}

void Juggler::DropSwapLater(platform::TimelinePlayer* obj) {
  if (obj) obj->Stopped.Remove(waitToken_);
  waitingOn_ = nullptr;
  waiting_ = false;
  DropSwap();
}

WCharPrefab* Juggler::ChooseIncoming() {
  WAnimationItem* other = swap.Get();
  if (!other) return nullptr;
  WCharPrefab* one = FigureUnder(other->char1.Get());
  WCharPrefab* two = FigureUnder(other->char2.Get());
  // With both present a coin decides; with one present he is taken whatever the draw; with neither
  // the result is null and the callers strike again.
  const bool first = (platform::RandomFraction() > 0.5f && one) || !two;
  return first ? one : two;
}

// Gives null when the winner already stands in this pair. When he is found waiting, swap is
// pointed at his pair as well, so that the pair refreshed after the walk is the one he left.
WCharPrefab* Juggler::WinnerWaiting() {
  WAniationManager* manager = WAniationManager::Instance();
  WAnimationItem* item = wai.Get();
  if (!manager || !item) return nullptr;
  const auto isWinner = [manager](const WCharPrefab* figure) {
    return figure && figure->GetGameObject()->Name() == manager->Winner();
  };
  if (isWinner(FigureUnder(item->char1.Get())) || isWinner(FigureUnder(item->char2.Get()))) return nullptr;
  for (const auto& entry : manager->Idles()) {
    WAnimationItem* idle = entry.Get();
    if (!idle) continue;
    for (Transform* anchor : {idle->char1.Get(), idle->char2.Get()})
      if (WCharPrefab* figure = FigureUnder(anchor); isWinner(figure)) {
        swap = idle;
        return figure;
      }
  }
  return nullptr;
}

void Juggler::DropSwap() {
  WAniationManager* manager = WAniationManager::Instance();
  WAnimationItem* item = wai.Get();
  if (!manager || !item) return;
  // The waiting pairs leave the royal once the final pair forms: a winner still among them comes in.
  const bool forming = manager->Moves().size() == 1 && Of(item)->LocalPosition().x == 0;
  WCharPrefab* incoming = forming ? WinnerWaiting() : nullptr;
  if (incoming) platform::Log("Juggler {}: the final pair forms around the waiting winner", GetGameObject()->Name());
  if (!incoming) incoming = ChooseIncoming();
  if (!incoming) {
    platform::Log("Juggler {}: the waiting pair has nobody to give; it strikes again", GetGameObject()->Name());
    return StrikeAgain();
  }
  char1ToSwap = incoming;
  if (forming) {
    // The final pair forms at the centre: the pairs still waiting are no longer offered.
    manager->Idles().clear();
    if (Transform* one = item->char1.Get()) {
      // Turning the sign of the x scale mirrors the first anchor without changing its size.
      const Vector3 s = one->LocalScale();
      one->SetLocalScale({-s.x, s.y, s.z});
      Tweens::MoveLocal(one, {-3, 0.75f, 0}, 0.5).SetEase(platform::Ease::LINEAR);
    }
    if (Transform* two = item->char2.Get()) two->SetLocalPosition(two->LocalPosition() + Vector3{0, 0.75f, 0});
  }
  Transform* at = Of(incoming);
  // A tween still moving him would pull against the new walk.
  Tweens::KillByTarget(at);
  incoming->GetGameObject()->SetParent(item->char2->GetGameObject(), true);
  // Measured after he has changed parents, from where he then stands to the second slot's usual
  // place, so that every walk has the same speed whatever its length.
  const float distance = (at->Position() - item->DefaultChar2()).Length();
  platform::Ref<Juggler> self(this);
  platform::Ref<WCharPrefab> walker(incoming);
  Walk(incoming, distance)
      .OnUpdate([walker] {
        if (WCharPrefab* figure = walker.Get()) WalkOrder(figure);
      })
      .OnComplete([self] {
        Juggler* juggler = self.Get();
        if (!juggler) return;
        if (WAnimationItem* mine = juggler->wai.Get()) mine->UpdateWChars();
        if (WAnimationItem* given = juggler->swap.Get()) given->UpdateWChars();
        // This comes last, because the strike normally destroys this pair and the juggler with it.
        juggler->StrikeAgain();
      });
}

void Juggler::SwapNow() {
  WAniationManager* manager = WAniationManager::Instance();
  WAnimationItem* item = wai.Get();
  WCharPrefab* incoming = ChooseIncoming();
  WCharPrefab* outgoing = platform::RandomFraction() > 0.5f ? FigureUnder(item ? item->char1.Get() : nullptr)
                                                              : FigureUnder(item ? item->char2.Get() : nullptr);
  if (!manager || !item) return;
  if (!incoming || !outgoing) {
    platform::Log("Juggler {}: a trade without both wrestlers; it strikes again", GetGameObject()->Name());
    // AfterStrike took the pair off the list, so a trade that fails has to return it or its
    // wrestlers would never be offered again.
    if (swap.Get()) manager->Idles().emplace_back(swap);
    return StrikeAgain();
  }
  char1ToSwap = incoming;
  char2ToSwap = outgoing;
  Transform* in = Of(incoming);
  Transform* out = Of(outgoing);
  // Both parents are read before either figure is moved; after the first SetParent the newcomer's
  // parent would already be the other anchor.
  Transform* inAnchor = in->ParentTransform();
  Transform* outAnchor = out->ParentTransform();
  Tweens::KillByTarget(in);
  Tweens::KillByTarget(out);
  incoming->GetGameObject()->SetParent(outAnchor->GetGameObject(), true);
  outgoing->GetGameObject()->SetParent(inAnchor->GetGameObject(), true);
  // Both walk the same distance in the same time, so the newcomer's arrival can stand for both.
  const float distance = (in->Position() - out->Position()).Length();
  platform::Ref<Juggler> self(this);
  platform::Ref<WCharPrefab> comer(incoming);
  platform::Ref<WCharPrefab> leaver(outgoing);
  Walk(incoming, distance)
      .OnUpdate([comer, leaver] {
        for (WCharPrefab* figure : {comer.Get(), leaver.Get()})
          if (figure) WalkOrder(figure);
      })
      .OnComplete([self] {
        Juggler* juggler = self.Get();
        if (!juggler) return;
        if (WAnimationItem* mine = juggler->wai.Get()) mine->UpdateWChars();
        if (WAnimationItem* given = juggler->swap.Get()) {
          given->UpdateWChars();
          // The pair is offered again before the strike. With one fighting pair left, CopyJuggler
          // would otherwise find Idles empty and start the final while this pair still waits.
          if (WAniationManager* m = WAniationManager::Instance()) m->Idles().emplace_back(given);
        }
        juggler->StrikeAgain();
      });
  // The leaver remains in the waiting pair, so his step has to be stopped; the newcomer goes
  // straight on into the next move.
  Walk(outgoing, distance).OnComplete([leaver] {
    if (WCharPrefab* figure = leaver.Get()) figure->StopStep();
  });
}

void Juggler::StrikeAgain() {
  const auto& moves = BATTLEROYAL();
  CopyJuggler(moves[static_cast<std::size_t>(platform::RandomInt(0, static_cast<int32_t>(moves.size())))]);
}

void Juggler::CopyJuggler(const std::string& animation) {
  WAniationManager* manager = WAniationManager::Instance();
  WAnimationItem* item = wai.Get();
  if (!manager || !item) return;
  CleanLists();
  // The end is tested here because every strike and throw-out passes through, whichever path led
  // to it.
  if (manager->Moves().size() == 1 && manager->Idles().empty()) return Final();
  const WCharPrefab* one = FigureUnder(item->char1.Get());
  const WCharPrefab* two = FigureUnder(item->char2.Get());
  const platform::GameObject* t1 = TemplateOf(one);
  const platform::GameObject* t2 = TemplateOf(two);
  Transform* self = Of(item);
  platform::GameObject* copy = platform::Instantiate("Animations/" + animation, self->ParentTransform()->GetGameObject());
  WAnimationItem* next = copy ? copy->GetComponent<WAnimationItem>() : nullptr;
  if (!next) {
    platform::Log("Juggler: no move \"{}\" to play; the pair punches instead", animation);
    if (copy) platform::DestroyImmediate(copy);
    // Should the fallback itself be lacking, the match ends; calling again with the same name
    // would never return.
    if (animation == BATTLEROYAL().front()) return manager->EndMatch();
    return CopyJuggler(BATTLEROYAL().front());
  }
  // The new move takes over the pair's place, which later decides its throw-out and its facing
  // through the sign of x.
  Transform::Of(copy)->SetLocalPosition(self->LocalPosition());
  const Direction facing = Facing(animation, self->LocalPosition().x, platform::RandomFraction());
  const bool straight = FirstToChar1(facing, item->HorizontalScale());
  next->Init(straight ? t1 : t2, straight ? t2 : t1, facing, Direction::NONE);
  // With the group off, each figure's own sorting order counts, which WalkOrder relies on to place
  // walkers among the other pairs.
  if (platform::SortingGroup* group = next->sortingGroup.Get()) group->SetEnabled(false);
  // The new juggler's Start subscribes to the new item and sets its move going.
  copy->AddComponent<Juggler>();
  // The next move takes this pair's place in the list at once: until its juggler starts, the pair
  // would be missing from it, and a pair deciding in that frame could take itself for the last one.
  for (auto& entry : manager->Moves())
    if (entry.Get() == item) entry = next;
  // Nothing of this item or juggler is touched after this: it goes at once with its wrestlers.
  platform::DestroyImmediate(item->GetGameObject());
}

void Juggler::Final() {
  WAniationManager* manager = WAniationManager::Instance();
  WAnimationItem* item = wai.Get();
  if (!manager || !item) return;
  for (auto& rope : manager->regularRopes)
    if (platform::GameObject* set = rope.Get()) Transform::Of(set)->SetLocalScale({1, 1, 1});
  for (auto& rope : manager->brRopes)
    if (platform::GameObject* set = rope.Get()) set->SetActive(false);
  // From here CameraFollow follows single moves again instead of the ring's middle.
  manager->SetIsBR(false);
  ShowPlayer* player = ShowPlayer::instance;
  rdr = player ? (item->winner == Direction::LEFT ? player->bra : player->brb) : std::string();
  WCharPrefab* first = FigureUnder(item->char1.Get());
  WCharPrefab* second = FigureUnder(item->char2.Get());
  // The first slot holds the winner when the winning side equals the side the move comes from:
  // LEFT and LEFT picks the first figure, LEFT and RIGHT the second.
  const bool firstWins = item->winner == item->direction;
  WCharPrefab* won = firstWins ? first : second;
  WCharPrefab* lost = firstWins ? second : first;
  winner = IdOf(won);
  loser = IdOf(lost);
  auto& catalogue = DataLoader::Instance();
  // A figure without a numeric name has id 0 and ends here unless a card bears that id. Past this
  // check both figures exist, so the walk below uses them unchecked.
  if (!won || !lost || !catalogue.FindWrestler(winner) || !catalogue.FindWrestler(loser) || rdr.empty()) {
    platform::Log("Juggler: the final has no card for {} or {} (or no script); the battle royal ends", winner, loser);
    return manager->EndMatch();
  }
  // A pair already in the middle needs no walk; one from the side walks there first.
  if (Of(item)->LocalPosition().x == 0) return StartFinal();
  platform::Ref<Juggler> self(this);
  platform::Ref<WCharPrefab> one(first);
  platform::Ref<WCharPrefab> two(second);
  first->Step(0);
  second->Step(0);
  const Vector3 a = manager->a.Get() ? manager->a->Position() : Vector3{0, 0, 0};
  const Vector3 b = manager->b.Get() ? manager->b->Position() : Vector3{0, 0, 0};
  Tweens::Move(Of(first), a, Of(first)->Position().Length() / WALK_SPEED)
      .SetEase(platform::Ease::LINEAR)
      .OnComplete([one] {
        if (WCharPrefab* figure = one.Get()) figure->StopStep();
      });
  Tweens::Move(Of(second), b, Of(second)->Position().Length() / WALK_SPEED)
      .SetEase(platform::Ease::LINEAR)
      .OnComplete([self, two] {
        if (WCharPrefab* figure = two.Get()) figure->StopStep();
        // Only the second wrestler's arrival starts the match, so that it starts once.
        if (Juggler* juggler = self.Get()) juggler->StartFinal();
      });
}

void Juggler::StartFinal() {
  WAniationManager* manager = WAniationManager::Instance();
  // The cards are looked up again by id, since the walk may have taken several frames; if one is
  // gone the match is ended, so the show is not left waiting.
  const WrestlerBaseCard* won = DataLoader::Instance().FindWrestler(winner);
  const WrestlerBaseCard* lost = DataLoader::Instance().FindWrestler(loser);
  if (!manager) return;
  if (!won || !lost) {
    platform::Log("Juggler: the final lost the card of {} or {}; the battle royal ends", winner, loser);
    return manager->EndMatch();
  }
  platform::Log("Juggler: the final, {} against {}", winner, loser);
  // The match clears the ring of every pair, this one too (at the end of the frame).
  manager->PlayMatchSequence(*won, *lost, rdr, false, false, {}, FinisherType::NONE);
}

}  // namespace tuvex
