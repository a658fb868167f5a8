// The match script of WAniationManager: a match's text read into its queue of prepared moves.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/cards/WrestlerBaseCard.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingGroup.h"
#include "playback/ring/AnimSoundController.h"
#include "playback/ring/RingFigure.h"
#include "playback/ring/WAniationManager.h"
#include "playback/ring/WAnimationItem.h"
#include "playback/ring/WCharPrefab.h"

namespace tuvex {
namespace {

using Seq = WAnimationItem::SequenceType;

// Turns script lines of a move and a side into animation objects that wait, inactive, for their
// turn. PlayMatchSequence leads: it clears the last match, has Read split the text and draw the
// random moves, adds the ending's lines before the last one, mirrors the sides, spreads the
// weapons and then builds the items in one loop. That loop carries the place outside the ring, the
// last direction and the blood from line to line, and weapons may add lines ahead of it, so the
// order matters. The first item leaves the queue and BellDelay starts it.
struct Line {
  std::string move;
  std::string side;
};

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// Whatever is not exactly "A" turns into "A": "B", an empty side, and "A" with a carriage return
// behind it as well.
std::string Other(const std::string& side) { return side == "A" ? "B" : "A"; }

// A uniform member of a category, or the name itself when no category holds it.
std::string Draw(const WAniationManager& manager, const std::string& name) {
  const std::vector<std::string>* members = manager.RandomMoves(name);
  if (!members || members->empty()) return name;
  return (*members)[static_cast<std::size_t>(platform::RandomInt(0, static_cast<int32_t>(members->size())))];
}

// Lines end at line feeds alone; a carriage return stays in the line's last field.
std::vector<Line> Read(const WAniationManager& manager, std::string_view text, bool* carriageReturn) {
  std::vector<Line> lines;
  if (text.empty()) return lines;
  std::size_t start = 0;
  while (true) {
    // A text that ends in a line feed gives one more, empty line after it.
    const std::size_t end = text.find('\n', start);
    const std::string_view row = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    Line line;
    const std::size_t comma = row.find(',');
    line.move = std::string(row.substr(0, comma));
    if (comma != std::string_view::npos) {
      // Fields after the second comma are dropped: "Chop,A,3" gives the move "Chop" and the side
      // "A".
      const std::size_t next = row.find(',', comma + 1);
      line.side = std::string(row.substr(comma + 1, next == std::string_view::npos ? next : next - comma - 1));
    }
    if (!row.empty() && row.back() == '\r') *carriageReturn = true;
    // Drawn once, here, so the later steps see the real move's name when they look for " Out" and
    // " In".
    line.move = Draw(manager, line.move);
    lines.push_back(std::move(line));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

// Takes out every stretch from a line that leaves the ring to the line that comes back; true
// when the script ends outside.
bool CutOutsideStretches(std::vector<Line>& lines) {
  // "Toss Out", "Chop", "Body Slam In", "Pin" leaves "Pin": the lines that leave and come back go
  // too. The test looks for the letters anywhere after a blank, so "Flying Axhandle Outside" also
  // counts as leaving.
  bool outside = false;
  std::vector<Line> kept;
  for (Line& line : lines) {
    if (!outside && Contains(line.move, " Out")) {
      outside = true;
      continue;
    }
    if (outside) {
      if (Contains(line.move, " In")) outside = false;
      continue;
    }
    kept.push_back(std::move(line));
  }
  lines = std::move(kept);
  return outside;
}

// The last line stays last, because the cast is chosen from its side: "Chop", "Pin" with two lines
// added becomes "Chop", the two, "Pin".
void BeforeLast(std::vector<Line>& lines, std::vector<Line> added) {
  // An empty script has no last line to stand before.
  if (lines.empty()) return;
  lines.insert(lines.end() - 1, added.begin(), added.end());
}

}  // namespace

// Besides resetting what a match leaves behind it rings the bell, so it belongs to the start of a
// match. The handler is removed while the move still exists, and just when currentSubscribed_ says
// that the token is in use.
void WAniationManager::ClearCurrentAnimation() {
  tagMode_ = TagType::None;
  weaponIndex = 0;
  bloodDirection_ = Direction::NONE;
  if (AnimSoundController* sounds = AnimSoundController::instance) sounds->PlayBell();
  SwitchRingSorting(false);
  if (platform::Camera* camera = platform::Camera::MainCamera())
    platform::Tweens::MoveX(platform::Transform::Of(camera->GetGameObject()), 0, 0);
  if (WAnimationItem* current = currentAnimation_.Get()) {
    if (currentSubscribed_) current->OnWAnimationEvent.Remove(currentToken_);
    platform::Destroy(current->GetGameObject());
  }
  currentSubscribed_ = false;
  currentAnimation_ = nullptr;
  segmentDone_ = false;
}

platform::Routine WAniationManager::BellDelay(WAniationManager* self) {
  co_await platform::WaitForSeconds(0.5);
  // The current move is asked for again after the wait, as it may have been cleared meanwhile.
  if (WAnimationItem* current = self->CurrentAnimation()) current->PlayAnim();
  if (Referee* official = self->referee.Get()) official->DoMove();
}

// Builds the whole match up front. weapons and finisherType are kept as members and change on the
// way: weapons are erased once worked in, unless they have an object, and a disqualification found
// in the script sets finisherType to NONE.
void WAniationManager::PlayMatchSequence(const WrestlerBaseCard& wchar1, const WrestlerBaseCard& wchar2,
                                         std::string_view rdr, bool isCage, bool isReverse,
                                         std::vector<XWeapon> _weapons, FinisherType _finisherType) {
  // 1-3: a new match in a clean ring.
  finisherType = _finisherType;
  weapons = std::move(_weapons);
  ClearCurrentAnimation();
  sequenceItems.clear();
  for (auto& rope : regularRopes)
    if (platform::GameObject* set = rope.Get()) platform::Transform::Of(set)->SetLocalScale({1, 1, 1});
  for (auto& rope : brRopes)
    if (platform::GameObject* set = rope.Get()) set->SetActive(false);
  platform::GameObject* holder = animationHolder.Get() ? animationHolder->GetGameObject() : nullptr;
  if (holder)
    for (int i = holder->ChildCount() - 1; i >= 0; --i) platform::Destroy(holder->GetChild(i));

  // 4: the lines, every category drawn.
  bool carriageReturn = false;
  std::vector<Line> lines = Read(*this, rdr, &carriageReturn);
  if (carriageReturn)
    platform::Log("WAniationManager.PlayMatchSequence: a script line ends in a carriage return; it stays in the side");

  // 5: the ending's lines.
  auto strike = [this](const char* side) { return Line{Draw(*this, "Strikes"), side}; };
  // Becomes true when the cutting left the script outside the ring. The loop reads it in cage
  // matches alone, where lines are then skipped up to and including the next one with " In".
  bool cage = false;
  switch (finisherType) {
    case FinisherType::X835:
    case FinisherType::X836:
    case FinisherType::X837:
    case FinisherType::DQ:
    case FinisherType::DDQ: {
      // Indexed by the enum's value, so X835 to X837 must stay 1 to 3, DQ 8 and DDQ 9.
      static constexpr const char* NAMES[] = {"", "X835", "X836", "X837", "", "", "", "", "DQ", "DDQ"};
      if (!lines.empty()) BeforeLast(lines, {{NAMES[static_cast<int>(finisherType)], lines.back().side}});
      break;
    }
    case FinisherType::TLD:
      BeforeLast(lines, {strike("A"), strike("B"), strike("A"), strike("B"), {"Time Limit", "A"}});
      break;
    case FinisherType::CO:
      // The script's own trips outside are cut first, so the trip added below is the one that
      // remains.
      cage = CutOutsideStretches(lines);
      BeforeLast(lines, {{"Toss Out", "A"},
                         {"Climb Out", "A"},
                         strike("A"),
                         strike("B"),
                         {Draw(*this, "Heavy move Out"), "A"},
                         {"Climb In CO", "A"}});
      break;
    case FinisherType::DCO:
      cage = CutOutsideStretches(lines);
      BeforeLast(lines, {{"Toss Out", "A"}, {"Climb Out", "A"}, strike("A"), strike("B"), strike("A"), strike("B"),
                         {"Time Limit", "A"}});
      break;
    default: break;
  }

  // 6: mirrored, the sides swap and an open side becomes A.
  if (isReverse)
    for (Line& line : lines) line.side = Other(line.side);

  // 7: when each weapon falls due.
  const int n = static_cast<int>(weapons.size());
  // The lines are split into n + 1 shares and weapon i draws from share i: 20 lines and 3 weapons
  // give shares of 5, so the weapons fall due at 0-4, 5-9 and 10-14 and the last share stays free.
  // With fewer lines than shares c is 0 and the weapons are due from the start.
  const int c = static_cast<int>(std::trunc(static_cast<double>(lines.size()) / static_cast<double>(n + 1)));
  for (int i = 0; i < n; ++i) {
    XWeapon& w = weapons[static_cast<std::size_t>(i)];
    w.count = c == 0 ? 0 : platform::RandomInt(i * c, (i + 1) * c);
    if (isReverse) w.side = Other(w.side);
  }

  // 8: the cast; wchar1 performs the last line whatever the mirroring.
  const bool firstIsA = !lines.empty() && lines.back().side == "A";
  char1Name = std::to_string((firstIsA ? wchar1 : wchar2).WrestlerID());
  char2Name = std::to_string((firstIsA ? wchar2 : wchar1).WrestlerID());
  const platform::GameObject* performerA = RingFigure::Template(std::stoi(char1Name));
  const platform::GameObject* performerB = RingFigure::Template(std::stoi(char2Name));

  // 9: the items.
  Direction outring = Direction::NONE;
  Direction previous = Direction::LEFT;
  platform::Vector3 last{0, 0, 0};
  int counter = 0;
  // Weapons can add lines inside the loop, so the size is read again on each pass.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Copies, not references, because an insert further down may move the strings.
    const std::string move = lines[i].move;
    const std::string side = lines[i].side;
    const bool isLast = i + 1 == lines.size();
    // Weapons are worked in where the turn passes to the other side, which the last line cannot
    // do.
    const bool nextDiffers = !isLast && lines[i + 1].side != side;
    // A tag makes no item of its own; an item made from the line after it gets the tag's side as
    // its name.
    if (move == "Tag") continue;
    if (isCage) {
      if (Contains(move, " Out")) {
        cage = true;
        continue;
      }
      if (cage) {
        if (Contains(move, " In")) cage = false;
        continue;
      }
    }
    std::string resource = move;
    std::string runIn;
    // Weapons 808 and 809 are held back for the floor: while the fight is outside, one takes the
    // place of a move by its own side.
    if (weaponIndex < static_cast<int>(weapons.size()) && outring != Direction::NONE && nextDiffers) {
      const XWeapon& pending = weapons[static_cast<std::size_t>(weaponIndex)];
      if (side == pending.side && (pending.move == "808" || pending.move == "809")) {
        // A run-in on the floor plays a heavy move under the weapon's number, when this move is one
        // of the ring's own.
        platform::GameObject* probe = platform::Instantiate("Animations/" + move, holder);
        // The type can be read just from a built object, so a trial one is made and destroyed at
        // once, before it can stay among the holder's children.
        const bool ringMove = probe && probe->GetComponent<WAnimationItem>() &&
                              probe->GetComponent<WAnimationItem>()->sequenceType == Seq::ATTACK_RING;
        if (probe) platform::DestroyImmediate(probe);
        if (ringMove) {
          resource = Draw(*this, "Heavy move Out");
          // Copied before the erase, after which the reference pending no longer holds this
          // weapon.
          runIn = pending.move;
          weapons.erase(weapons.begin() + weaponIndex);
        }
      }
    }
    platform::GameObject* object = platform::Instantiate("Animations/" + resource, holder);
    WAnimationItem* item = object ? object->GetComponent<WAnimationItem>() : nullptr;
    // A move without an animation item is skipped and takes no number.
    if (!item) {
      if (object) platform::DestroyImmediate(object);
      continue;
    }
    if (!runIn.empty()) object->SetName(runIn + "(Clone)");
    platform::Transform* at = platform::Transform::Of(object);
    // A small move goes on where the last item stood; the others keep their own place and pass it
    // on.
    if (item->isSmall) at->SetPosition(last);
    last = at->Position();
    if (move == "Kickout") item->isKickout = true;
    if (outring != Direction::NONE && item->sequenceType == Seq::ATTACK_RING) item->sequenceType = Seq::ATTACK_OUT;
    std::string performer = side;
    // An open side is drawn by chance in the ring; outside, the choice follows the last item's
    // direction, B for RIGHT and A otherwise. A side with a carriage return behind it counts as
    // open too.
    if (performer != "A" && performer != "B") {
      if (outring == Direction::NONE) performer = platform::RandomFraction() > 0.5f ? "B" : "A";
      else performer = previous == Direction::RIGHT ? "B" : "A";
    }
    if (performer == "A") item->Init(performerA, performerB, Direction::LEFT, outring);
    else item->Init(performerB, performerA, Direction::RIGHT, outring);
    // Updated after Init, so the move that leaves the ring is itself still set up as inside, and
    // the one that comes back as outside.
    if (item->sequenceType == Seq::BACK_TO_RING) outring = Direction::NONE;
    if (item->sequenceType == Seq::ATTACK_FROM_RING || item->sequenceType == Seq::ATTACK_FROM_CORNER)
      outring = item->direction;
    previous = item->direction;
    // bloodDirection_ is set at the end of a pass, so the blood shows from the next item on, until
    // another blood weapon changes it.
    const Direction blood = bloodDirection_;
    if ((blood == Direction::ALL || blood == Direction::LEFT) && item->wChar1.Get()) item->wChar1->isBlood = true;
    if ((blood == Direction::ALL || blood == Direction::RIGHT) && item->wChar2.Get()) item->wChar2->isBlood = true;
    object->SetActive(false);
    sequenceItems.emplace_back(item);
    ++counter;
    if (i > 0 && lines[i - 1].move == "Tag") object->SetName(lines[i - 1].side);
    else object->SetName(object->Name() + std::to_string(counter));
    // The first heavy move by B inside the ring in the second half, from index 6 of 12 lines on,
    // becomes the disqualification. Setting NONE keeps later ones from being renamed too.
    if ((finisherType == FinisherType::DQ || finisherType == FinisherType::DDQ) && outring == Direction::NONE &&
        i >= lines.size() / 2 && item->isHeavyMove && side == "B") {
      object->SetName(finisherType == FinisherType::DQ ? "DQ" : "DDQ");
      finisherType = FinisherType::NONE;
      continue;
    }
    if (weaponIndex >= static_cast<int>(weapons.size()) || outring != Direction::NONE) continue;
    // A copy, since drop erases the weapon it was taken from.
    XWeapon w = weapons[static_cast<std::size_t>(weaponIndex)];
    // A weapon that falls due in the middle of one side's run waits for the line that ends it.
    if (static_cast<int>(i) < w.count || !nextDiffers) continue;
    auto drop = [this] { weapons.erase(weapons.begin() + weaponIndex); };
    if (w.move == "812") {
      // Needs the same side on the line before; otherwise the weapon stays pending and is tried
      // again at a later change of side.
      if (i > 0 && lines[i - 1].side == w.side) {
        bloodDirection_ = w.side == "A" ? Direction::RIGHT : Direction::LEFT;
        drop();
      }
    } else if (w.move == "813") {
      bloodDirection_ = Direction::ALL;
      drop();
    } else if (w.move == "814" && side == w.side) {
      object->SetName("814");
      drop();
    } else if (w.move == "810") {
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                   {{"Toss Out", w.side}, {"Flying Axhandle Outside", w.side}, {"Body Slam In", w.side}});
      drop();
      // Taking off 3 keeps the script's own numbering: after item 5 the three added items are
      // numbered 3, 4 and 5, and the next script item is 6 again.
      counter -= 3;
    } else if (w.move != "808" && w.move != "809") {
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1, Line{w.move, w.side});
      --counter;
      // A weapon with an object stays in the list and the index moves past it; one without is
      // finished once its line is in. 808 and 809 take none of these branches, so they stay
      // pending and the weapons behind them wait as well.
      if (!w.obj.Get()) drop();
      else ++weaponIndex;
    }
  }

  // 10: the first move after the bell.
  weaponIndex = 0;
  if (sequenceItems.empty()) {
    platform::Log("WAniationManager.PlayMatchSequence: the script made no move; the segment ends");
    // Without a move there would be no event to end the segment, so the end is queued here.
    CallLater("SegmentDone", 0);
    return;
  }
  WAnimationItem* first = sequenceItems.front().Get();
  // The opening move leaves the queue as it becomes the current one, so it is not played twice.
  sequenceItems.erase(sequenceItems.begin());
  currentAnimation_ = first;
  first->GetGameObject()->SetActive(true);
  // The token is kept so that ClearCurrentAnimation can take this handler off again.
  currentToken_ = first->OnWAnimationEvent.Add([this](WAnimationItem::AnimationEvent e) {
    CurrentAnimation_OnWAnimationSequenceEvent(e);
  });
  currentSubscribed_ = true;
  StartRoutine("BellDelay", BellDelay(this));
}

}  // namespace tuvex
