/*
 * Plays a segment's quick result as a short chain of timed steps. Setup fills the slots with
 * figures or headshots and ends in Animate, which brings them in and books the next step by name.
 * From there the chain runs through Standout, Finisher and then Winner or DDQ to SkipSegment, with
 * some kinds and endings leaving steps out. The steps share segmentType, finisherType and
 * winnerIndex, and segmentType has to be set before Setup because the layout depends on it. Slot
 * order carries meaning: in two-sided kinds the first side fills the first slots.
 */
#include "playback/player/QuickSim.h"

#include <algorithm>
#include <cctype>

#include "data/cards/WrestlerBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/show/Segment.h"
#include "platform/anim/Tweens.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/OperationTable.h"
#include "platform/engine/Transform.h"
#include "platform/render/RigRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIImage.h"
#include "playback/player/ShowPlayer.h"
#include "playback/ring/AnimSoundController.h"
#include "playback/ring/WAniationManager.h"
#include "playback/ring/WCharPrefab.h"
#include "shell/SoundController.h"

namespace tuvex {
namespace {

using platform::Transform;
using platform::Vector3;

AnimSoundController* Sounds() { return AnimSoundController::instance; }

const WrestlerBaseCard* Wrestler(int id) { return DataLoader::Instance().FindWrestler(id); }

// Reads digits from `at`; -1 when there are none.
int Number(std::string_view text, std::size_t& at) {
  if (at >= text.size() || !std::isdigit(static_cast<unsigned char>(text[at]))) return -1;
  int value = 0;
  // Reading stops once the value reaches 10000, which keeps it far from overflow. Digits left over
  // stay at `at`, and GetHeight then rejects the text.
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) && value < 10000)
    value = value * 10 + (text[at++] - '0');
  return value;
}

}  // namespace

// Both sets hold values of characterNumber, not wrestler ids. Setup tests front first, so a number
// in both would count as front.
QuickSim::QuickSim()
    : front{3, 11, 30, 32, 37, 38, 45, 49, 60, 68, 71, 72, 108, 111, 127, 131},
      back{2, 6, 7, 8, 19, 20, 21, 26, 31, 41, 50, 55, 57, 58, 61, 62, 84, 87, 95, 96, 113, 117, 119, 123, 130, 9991} {}

void QuickSim::Awake() {
  // CallLater is given these same names as strings throughout the class, so renaming a step means
  // changing both places.
  platform::OperationTable::Register<QuickSim>("Standout", &QuickSim::Standout);
  platform::OperationTable::Register<QuickSim>("Finisher", &QuickSim::Finisher);
  platform::OperationTable::Register<QuickSim>("Winner", &QuickSim::Winner);
  platform::OperationTable::Register<QuickSim>("DDQ", &QuickSim::DDQ);
  platform::OperationTable::Register<QuickSim>("SkipSegment", &QuickSim::SkipSegment);
}

// Turns feet and inches into feet * 100 + inches, a number meant for ordering and not a length:
// 5'11" gives 511 and 6'2" gives 602, so the taller one compares greater. Spaces and double quotes
// are dropped first, 6' alone gives 600, and text in another form gives 0, which sorts as the
// shortest.
int QuickSim::GetHeight(std::string_view height) {
  std::string text;
  for (char c : height)
    if (c != ' ' && c != '"') text += c;
  std::size_t at = 0;
  const int feet = Number(text, at);
  if (feet < 0 || at >= text.size() || text[at] != '\'') return 0;
  ++at;
  if (at == text.size()) return feet * 100;
  const int inches = Number(text, at);
  if (inches < 0 || at != text.size()) return 0;
  return feet * 100 + inches;
}

int QuickSim::GetHeight(int id) const {
  const WrestlerBaseCard* w = Wrestler(id);
  return w ? GetHeight(w->characterHeight) : 0;
}

// Gives null for an index outside the slots as well as for a missing image; Finisher leans on this
// when it has found no slot.
Transform* QuickSim::SlotTransform(int i) const {
  if (i < 0 || i >= Slots()) return nullptr;
  platform::UIImage* image = wrestlers[static_cast<std::size_t>(i)].Get();
  return image ? Transform::Of(image->GetGameObject()) : nullptr;
}

// Looks only at the slot's first child, so the figure has to be that child for weapons, greying
// and depth to reach it.
WCharPrefab* QuickSim::Figure(int i) const {
  Transform* slot = SlotTransform(i);
  if (!slot || slot->GetGameObject()->ChildCount() == 0) return nullptr;
  return slot->GetGameObject()->GetChild(0)->GetComponent<WCharPrefab>();
}

bool QuickSim::IsPaired() const {
  return segmentType == Kind::MATCH || segmentType == Kind::TAG_MATCH || segmentType == Kind::TAG3_MATCH ||
         segmentType == Kind::SKIT;
}

// Endings that return false skip Standout, and Animate goes straight to Finisher for them in the
// match kinds other than battle royals.
bool QuickSim::IsPinEnding() const {
  switch (finisherType) {
    case FinisherType::TLD:
    case FinisherType::CO:
    case FinisherType::DCO:
    case FinisherType::DQ:
    case FinisherType::DDQ: return false;
    default: return true;
  }
}

// Takes the ids in slot order. The steps build on each other: slots are spread first, figures are
// made and ordered in depth next, and Animate comes last.
void QuickSim::Setup(int winner, const std::vector<int>& ids, std::vector<XWeapon> _xWeapons, FinisherType _finisherType) {
  xWeapons = std::move(_xWeapons);
  finisherType = _finisherType;
  winnerID = winner;
  filled_ = std::min(static_cast<int>(ids.size()), Slots());
  if (filled_ < static_cast<int>(ids.size()))
    platform::Log("QuickSim.Setup: the view has {} slots for {} wrestlers; the rest are left out", Slots(), ids.size());
  // A view made for more than are booked shows only the filled slots; the speakers of a mic spot
  // spread over the whole stage whatever their number.
  for (int i = filled_; i < Slots(); ++i)
    if (platform::UIImage* image = wrestlers[static_cast<std::size_t>(i)].Get()) image->GetGameObject()->SetActive(false);
  if (segmentType == Kind::MIC_SPOT && filled_ > 0 && filled_ < Slots()) {
    const float first = SlotTransform(0) ? SlotTransform(0)->LocalPosition().x : 0;
    const float last = SlotTransform(Slots() - 1) ? SlotTransform(Slots() - 1)->LocalPosition().x : 0;
    // The span adds half a gap at each end. Four slots from -300 to 300 give 600 * 4 / 3 = 800, so
    // two speakers stand at -200 and 200, and a single one at 0. The outer condition means at
    // least two slots here, so the divisor is never zero.
    const float span = (last - first) * static_cast<float>(Slots()) / static_cast<float>(Slots() - 1);
    for (int i = 0; i < filled_; ++i)
      if (Transform* slot = SlotTransform(i)) {
        const Vector3 p = slot->LocalPosition();
        const float x = (first + last) / 2 - span / 2 + (static_cast<float>(i) + 0.5f) * span / static_cast<float>(filled_);
        slot->SetLocalPosition({x, p.y, p.z});
      }
  }
  // Collected for every filled slot beforehand, since each figure's depth is found by comparing it
  // with all the others.
  std::vector<int> heights;
  for (int k = 0; k < filled_; ++k) heights.push_back(GetHeight(ids[static_cast<std::size_t>(k)]));
  std::vector<int> fronts, backs;
  for (int i = 0; i < filled_; ++i) {
    const int id = ids[static_cast<std::size_t>(i)];
    // Noted before the checks below, so a winner whose slot stays empty still decides which side
    // has won.
    if (id == winnerID) winnerIndex = i;
    platform::UIImage* image = wrestlers[static_cast<std::size_t>(i)].Get();
    const WrestlerBaseCard* w = Wrestler(id);
    if (!image) continue;
    if (!w) {
      platform::Log("QuickSim.Setup: wrestler {} has no card; slot {} stays empty", id, i);
      continue;
    }
    if (IsRoyal()) {
      image->SetSprite(w->HeadshotImage());
      continue;
    }
    // Counts the strictly shorter wrestlers, so taller ones get a greater z and equal heights
    // share one: 511, 602, 602 and 610 give 0, 1, 1 and 3.
    const int depth = static_cast<int>(std::count_if(heights.begin(), heights.end(), [&](int h) { return h < heights[static_cast<std::size_t>(i)]; }));
    if (front.count(w->characterNumber)) fronts.push_back(i);
    else if (back.count(w->characterNumber)) backs.push_back(i);
    platform::GameObject* figure = platform::Instantiate("Chars1/" + std::to_string(w->WrestlerID()), image->GetGameObject());
    WCharPrefab* body = figure ? figure->GetComponent<WCharPrefab>() : nullptr;
    if (!body) {
      platform::Log("QuickSim.Setup: no figure for wrestler {}; slot {} stays empty", id, i);
      continue;
    }
    body->Idle();
    body->SetEnabled(false);
    Transform* at = Transform::Of(figure);
    at->SetLocalPosition({0, 0, static_cast<float>(depth)});
    if (platform::RigRenderer* rig = body->spriteRenderer.Get()) rig->SetSortingOrder(FIGURE_ORDER);
    const float scale = platform::RectTransform::Of(image->GetGameObject())->SizeDelta().y * FIGURE_SCALE;
    at->SetLocalScale({scale, scale, scale});
    // The slot is raised and not the figure, because `place` below resets the figure's own x and y
    // to 0 and would undo the lift.
    if (w->characterNumber == 32 || w->characterNumber == 68 || w->characterNumber == 131) {
      Transform* slot = Transform::Of(image->GetGameObject());
      const Vector3 p = slot->LocalPosition();
      slot->SetLocalPosition({p.x, p.y + RAISED, 0});
    }
  }
  // Front and back figures are ordered among themselves by height as well.
  const auto place = [&](const std::vector<int>& slots, float base) {
    // Replaces the depth given above with a rank inside the group: front figures count up from -10
    // and back figures from 10, on either side of the ordinary ones, which count up from 0.
    for (int i : slots) {
      const int m = static_cast<int>(std::count_if(slots.begin(), slots.end(), [&](int j) {
        return heights[static_cast<std::size_t>(j)] < heights[static_cast<std::size_t>(i)];
      }));
      if (WCharPrefab* body = Figure(i)) Transform::Of(body->GetGameObject())->SetLocalPosition({0, 0, base + static_cast<float>(m)});
    }
  };
  place(fronts, -10);
  place(backs, 10);
  // Has to follow all the placing, as the slides take each slot's present position as the place to
  // land.
  Animate();
}

// Moves the slot away by `from` at once and tweens it back to where it stood. A second call before
// it lands would take the shifted place as its goal.
void QuickSim::Slide(int i, float from, double duration, double delay) {
  Transform* slot = SlotTransform(i);
  if (!slot) return;
  const Vector3 p = slot->LocalPosition();
  slot->SetLocalPosition({p.x + from, p.y, p.z});
  platform::Tweens::MoveLocalX(slot, p.x, duration).SetEase(platform::Ease::LINEAR).SetDelay(delay);
}

void QuickSim::SlideBySide(double duration, double stagger) {
  for (int i = 0; i < Slots(); ++i) {
    Transform* slot = SlotTransform(i);
    if (!slot) continue;
    // A slot left of centre comes in from the left, and one at 0 or beyond from the right. With
    // four slots, a stagger of 0.25 and a duration of 0.5, the last lands at 1.25, ahead of the
    // step booked for 2.
    Slide(i, slot->LocalPosition().x < 0 ? -SLIDE : SLIDE, duration, i * stagger);
  }
}

// `second` is the slot where side B begins. If a side has several weapons listed, A holds the last
// of them and B the first.
void QuickSim::HandWeapons(int second) {
  const XWeapon* a = nullptr;
  const XWeapon* b = nullptr;
  for (const XWeapon& w : xWeapons) {
    if (w.side == "A") a = &w;
    if (w.side == "B" && !b) b = &w;
  }
  if (a) AddWeapon(0, *a);
  if (b) AddWeapon(second, *b);
}

void QuickSim::Animate() {
  const int n = Slots();
  AnimSoundController* sounds = Sounds();
  const char* next = IsPinEnding() ? "Standout" : "Finisher";
  switch (segmentType) {
    case Kind::MIC_SPOT: {
      Segment* segment = ShowPlayer::instance ? ShowPlayer::instance->GetSegment() : nullptr;
      const BaseCard* card = segment && !segment->cards.empty() ? segment->cards[0].get() : nullptr;
      const int id = card ? card->id : 0;
      // These two cards fade their slots in from transparent where they stand, instead of sliding
      // them.
      if (id == 552 || id == 553) {
        for (int i = 0; i < n; ++i) {
          platform::UIImage* image = wrestlers[static_cast<std::size_t>(i)].Get();
          if (!image) continue;
          image->SetColor({0, 0, 0, 0});
          platform::Tweens::ColorTo(image, {1, 1, 1, 1}, 0.5).SetEase(platform::Ease::LINEAR).SetDelay(i * 0.25);
        }
      } else {
        SlideBySide(0.5, 0.25);
      }
      if (card && card->icon >= 1 && (id == 782 || id == 783)) {
        const std::string key = std::string("sound2.0/") + (id == 782 ? "528" : "410");
        if (SoundController* sound = SoundController::Instance()) sound->PlaySound(platform::AudioClip::Load(key));
      }
      CallLater("Standout", 2);
      return;
    }
    case Kind::SKIT: {
      if (platform::GameObject* versus = GetGameObject()->FindChild("versus")) {
        Transform* at = Transform::Of(versus);
        const Vector3 p = at->LocalPosition();
        at->SetLocalPosition({p.x - SLIDE, p.y, p.z});
        platform::Tweens::MoveLocalX(at, p.x, 0.2).SetEase(platform::Ease::LINEAR).SetDelay(0.4);
      }
      // The first half waits 0.4 and comes in together with the versus sign, just as the second
      // half, which started at 0, has landed. All are in place at 0.6, before Standout at 1.
      for (int i = 0; i < n / 2; ++i) Slide(i, -SLIDE, 0.2, 0.4);
      for (int i = n / 2; i < n; ++i) Slide(i, SLIDE, 0.4, 0);
      CallLater("Standout", 1);
      return;
    }
    case Kind::MATCH3:
    case Kind::MATCH4:
      if (sounds) sounds->PlayBell();
      SlideBySide(0.5, 0.25);
      CallLater(next, 2);
      return;
    case Kind::BATTLE_ROYAL_10:
    case Kind::BATTLE_ROYAL_20: {
      if (sounds) sounds->PlayBell();
      const bool twenty = segmentType == Kind::BATTLE_ROYAL_20;
      for (int i = 0; i < n; ++i) {
        // Twenty slots are treated as two rows of ten, so 0 to 4 and 10 to 14 come from the left
        // and the others from the right. The last one starts at 1.9 and lands at 2.15, within the
        // 3 allowed.
        const bool left = twenty ? (i % 10) < 5 : i < n / 2;
        Slide(i, left ? -ROYAL_SLIDE : ROYAL_SLIDE, 0.25, i * 0.1);
      }
      CallLater("Standout", twenty ? 3 : 2);
      return;
    }
    case Kind::TAG2_MATCH:
      if (sounds) sounds->PlayBell();
      // This kind splits at slot 2 and not at the half; with three slots n / 2 would be 1 and part
      // the first pair. WinningSlots and Finisher use the same split.
      for (int i = 0; i < n; ++i) Slide(i, i < 2 ? -SLIDE : SLIDE, 0.5, 0);
      HandWeapons(2);
      CallLater(next, 1);
      return;
    default:
      if (sounds) sounds->PlayBell();
      for (int i = 0; i < n; ++i) Slide(i, i < n / 2 ? -SLIDE : SLIDE, 0.5, 0);
      HandWeapons(n / 2);
      CallLater(next, 1);
      return;
  }
}

// Takes one part out of the weapon's object and hangs it on the figure's weapon node. A weapon
// without parts or a slot without a figure is logged and passed over.
void QuickSim::AddWeapon(int i, const XWeapon& weapon) {
  Transform* prop = weapon.obj.Get();
  WCharPrefab* figure = Figure(i);
  const int k = prop ? prop->GetGameObject()->ChildCount() : 0;
  if (k == 0) {
    platform::Log("QuickSim.AddWeapon: the weapon {} has no parts; slot {} holds none", weapon.move, i);
    return;
  }
  if (!figure || !figure->weapon.Get()) {
    platform::Log("QuickSim.AddWeapon: slot {} has no figure to hold the weapon {}", i, weapon.move);
    return;
  }
  // Finisher passes a list's size to the same call, so the upper bound is left out of the draw:
  // five parts give a bound of 3 and a pick from 0 to 2. A lone part is taken without a draw.
  const int bound = std::min(k - 1, 3);
  const int part = bound <= 0 ? 0 : platform::RandomInt(0, bound);
  platform::GameObject* piece = prop->GetGameObject()->GetChild(part);
  Transform* at = Transform::Of(piece);
  piece->SetParent(figure->weapon->GetGameObject(), false);
  if (auto* sprite = piece->GetComponent<platform::SpriteRenderer>()) sprite->SetSortingOrder(WEAPON_ORDER);
  at->SetLocalPosition({0, 0, 0});
  at->SetLocalRotation({});
  at->SetLocalScale({0.75f, 0.75f, 0.75f});
  // Read only after the local reset, so x and z come from the hand while the world height is set
  // to the same value for every figure.
  const Vector3 p = at->Position();
  at->SetPosition({p.x, WEAPON_Y, p.z});
}

// Lists the slots that Standout pulses and Winner keeps in colour. Sides are told apart by
// winnerIndex being 0 or not, so a win for the first side has to be given by the wrestler in slot
// 0. With six slots, 0 gives slots 0 to 2, and any other index gives 3 to 5.
std::vector<int> QuickSim::WinningSlots() const {
  const int n = Slots();
  std::vector<int> slots;
  if (IsMultiWay() || IsRoyal()) return {winnerIndex};
  if (segmentType == Kind::TAG2_MATCH) {
    if (winnerIndex != 0)
      for (int i = 2; i < n; ++i) slots.push_back(i);
    else
      slots = {0, 1};
    return slots;
  }
  const int from = winnerIndex == 0 ? 0 : n / 2;
  const int to = winnerIndex == 0 ? n / 2 : n;
  for (int i = from; i < to; ++i) slots.push_back(i);
  return slots;
}

void QuickSim::Pulse(int i) {
  Transform* slot = SlotTransform(i);
  if (!slot) return;
  // Two yoyo loops of 0.25 grow the slot by a tenth and bring it back in 0.5, the same time
  // Standout waits before Finisher.
  platform::Tweens::Scale(slot, slot->LocalScale().x * 1.1f, 0.25).SetLoops(2, platform::LoopType::YOYO);
}

void QuickSim::Grey(int i) {
  WCharPrefab* figure = Figure(i);
  if (platform::RigRenderer* rig = figure ? figure->spriteRenderer.Get() : nullptr) rig->SetMaterial(grayscale);
}

void QuickSim::Standout() {
  AnimSoundController* sounds = Sounds();
  // A mic spot has no winner to show, so its chain ends here and goes on to SkipSegment without
  // Finisher or Winner.
  if (segmentType == Kind::MIC_SPOT) {
    for (int i = 0; i < Slots(); ++i) Pulse(i);
    if (sounds) sounds->PlayFMixed();
    CallLater("SkipSegment", 1);
    if (sounds) sounds->PlayFastBoo();
    return;
  }
  for (int i : WinningSlots()) Pulse(i);
  if (sounds) sounds->PlayHit();
  CallLater("Finisher", 0.5);
  if (sounds) sounds->PlayFastBoo();
}

// Picks the slot the finishing effect lands on, which belongs to a loser. Skits and battle royals
// have no such effect and pass to Winner at once.
void QuickSim::Finisher() {
  int slot = -1;
  switch (segmentType) {
    case Kind::SKIT:
    case Kind::BATTLE_ROYAL_10:
    case Kind::BATTLE_ROYAL_20:
    case Kind::MIC_SPOT: Winner(); return;
    case Kind::TAG2_MATCH: slot = winnerIndex != 0 ? 0 : 2; break;
    case Kind::MATCH3:
    case Kind::MATCH4: {
      const int ways = segmentType == Kind::MATCH3 ? 3 : 4;
      std::vector<int> losers;
      for (int i = 0; i < std::min(ways, Slots()); ++i)
        if (i != winnerIndex) losers.push_back(i);
      // One of the losers is drawn at random, as several remain. With no loser the slot stays -1
      // and the effect is played at the origin.
      if (!losers.empty()) slot = losers[static_cast<std::size_t>(platform::RandomInt(0, static_cast<int32_t>(losers.size())))];
      break;
    }
    default: slot = winnerIndex != 0 ? 0 : Slots() / 2; break;
  }
  Transform* at = SlotTransform(slot);
  PlayFinisher(at ? at->Position() : Vector3{});
}

// Chooses the effect by finisherType and then books the result. The flash effects use only the x
// of the position, while the manager's effects receive all of it.
void QuickSim::PlayFinisher(Vector3 position) {
  WAniationManager* manager = WAniationManager::Instance();
  const auto flash = [&](const char* key, float scale) {
    platform::GameObject* effect = platform::Instantiate(key, GetGameObject());
    if (!effect) return;
    Transform* at = Transform::Of(effect);
    at->SetPosition({position.x, 0, 0});
    at->SetLocalScale({scale, scale, scale});
    if (AnimSoundController* sounds = Sounds()) sounds->PlayFinisher();
  };
  switch (finisherType) {
    case FinisherType::NONE:
      if (manager) manager->PlayQuickFinisher(winnerID, position);
      break;
    case FinisherType::X835: flash("VFX/835_end", 450); break;
    case FinisherType::X836: flash("VFX/836_end", 450); break;
    case FinisherType::X837: flash("VFX/837_end", 300); break;
    case FinisherType::STOLEN: {
      Segment* segment = ShowPlayer::instance ? ShowPlayer::instance->GetSegment() : nullptr;
      int id = 0;
      if (segment) {
        // The side without the winner counts as the losing one, and its first wrestler's id is
        // played in place of the winner's.
        const bool winnerFirst = std::any_of(segment->team1.begin(), segment->team1.end(),
                                             [&](const auto& w) { return w && w->id == winnerID; });
        const auto& losers = winnerFirst ? segment->team2 : segment->team1;
        if (!losers.empty() && losers[0]) id = losers[0]->id;
      }
      if (manager) manager->PlayQuickFinisher(id, position);
      break;
    }
    default:
      if (manager) manager->PlayQuickTimeLimit(finisherType, position);
      break;
  }
  // CO and DQ are not pin endings either, but they do have a winner and so go on to Winner.
  const bool noWinner = finisherType == FinisherType::TLD || finisherType == FinisherType::DCO ||
                        finisherType == FinisherType::DDQ;
  CallLater(noWinner ? "DDQ" : "Winner", 1);
}

void QuickSim::Winner() {
  const int n = Slots();
  // The number is a slot in a multi-way match but a side, 0 or 1, in the other kinds. One without
  // a badge is ignored.
  const auto badge = [&](int b) {
    if (b >= 0 && b < static_cast<int>(winners.size()) && winners[static_cast<std::size_t>(b)].Get())
      winners[static_cast<std::size_t>(b)]->GetGameObject()->SetActive(true);
  };
  if (IsRoyal()) {
    for (int i = 0; i < n; ++i) {
      platform::UIImage* image = wrestlers[static_cast<std::size_t>(i)].Get();
      if (!image) continue;
      if (i == winnerIndex) {
        platform::GameObject* object = image->GetGameObject();
        // A battle royal slot shows a headshot and no figure, so the winner's mark is the slot's
        // first child, and the losers are greyed through the image instead of through Grey.
        if (object->ChildCount() > 0)
          if (auto* mark = object->GetChild(0)->GetComponent<platform::UIImage>()) {
            mark->SetSprite(winner);
            object->GetChild(0)->SetActive(true);
          }
      } else {
        image->SetGray(true);
      }
    }
  } else if (IsMultiWay()) {
    badge(winnerIndex);
    for (int i = 0; i < n; ++i)
      if (i != winnerIndex) Grey(i);
  } else if (segmentType == Kind::SKIT) {
    // A skit's result is fixed: badge 1 is shown and the second half greyed, whatever winnerIndex
    // says.
    badge(1);
    for (int i = n / 2; i < n; ++i) Grey(i);
  } else {
    badge(winnerIndex != 0 ? 1 : 0);
    const std::vector<int> won = WinningSlots();
    for (int i = 0; i < n; ++i)
      if (std::find(won.begin(), won.end(), i) == won.end()) Grey(i);
  }
  if (AnimSoundController* sounds = Sounds()) {
    if (segmentType == Kind::SKIT) sounds->PlayFBoo();
    else sounds->PlayFCheer();
  }
  CallLater("SkipSegment", 1);
}

// Ends a segment that nobody won: every figure is greyed and no badge is shown.
void QuickSim::DDQ() {
  for (int i = 0; i < Slots(); ++i) Grey(i);
  CallLater("SkipSegment", 1);
  if (AnimSoundController* sounds = Sounds()) sounds->PlayFBoo();
}

void QuickSim::SkipSegment() {
  // The last step hands control back to the player; without one the view simply stays as it is.
  if (ShowPlayer* player = ShowPlayer::instance) player->SkipSegment();
}

}  // namespace tuvex
