/*
 * Runs the show as a loop: Prepare stages a segment, a report of its end leads to MoveOn, and the
 * transition's black point clears the ring and prepares the next, until RunShowEnd, EndShow and
 * Leave close it. Reports come from the ring's manager, the quick view, the skip button or the
 * watchdog. Three flags keep them apart: reported_ lets one report through per segment, isEnd
 * stops the loop, and leaving_ lets the hand-back happen once. Fade callbacks hold a Ref and check
 * it, since the player may be gone when they run.
 */
#include "playback/player/ShowPlayer.h"

#include <exception>

#include "data/cards/AchievementType.h"
#include "data/seams/IPlayerController.h"
#include "data/show/Show.h"
#include "online/GameController.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/OperationTable.h"
#include "platform/engine/Time.h"
#include "platform/system/KeyValueStore.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "playback/ring/AnimSoundController.h"
#include "playback/ring/WAniationManager.h"
#include "shell/ShowHandOverScene.h"
#include "shell/SoundController.h"

namespace tuvex {

ShowPlayer* ShowPlayer::instance = nullptr;

namespace {

const platform::Color CLEAR_BLACK(0, 0, 0, 0);

// The counter goes up in any case, but is saved only while a GameController exists.
void CountPromo(std::string_view counter) {
  GameController::CountPromo(counter);
  if (GameController* root = GameController::Controller) root->SavePromo();
}

void SayOnce(bool& said, std::string_view line) {
  if (said) return;
  said = true;
  platform::Log(line);
}

}  // namespace

void ShowPlayer::Awake() {
  instance = this;
  // Delayed calls are made by name, so the names are registered here, before Start prepares the
  // first segment and arms the watchdog.
  platform::OperationTable::Register<ShowPlayer>(WATCHDOG_CALL, &ShowPlayer::OnWatchdog);
  platform::OperationTable::Register<ShowPlayer>(SKIP_SEGMENT_CALL, &ShowPlayer::SkipSegment);
}

void ShowPlayer::OnDestroy() {
  // A scene closed another way than through the player still leaves the game at normal speed.
  platform::SetTimeScale(1);
  // If another player has already taken over in its Awake, its entry is left alone.
  if (instance == this) instance = nullptr;
}

void ShowPlayer::Start() {
  if (SoundController* sound = SoundController::Instance()) sound->PlayBattle();
  segmentNum = 0;
  if (WAniationManager* manager = animManger.Get()) {
    platform::Ref<ShowPlayer> self(this);
    manager->OnSegmentDone.Add([self] {
      if (ShowPlayer* player = self.Get()) player->NextSegment();
    });
  }
  xFactor.clear();
  if (platform::UILabel* label = quick.Get()) label->SetText(isQuick() ? "Quick Sim On" : "Quick Sim Off");
  if (!show() || show()->segments.empty()) {
    platform::Log("ShowPlayer: the show handed over has no segments; the ring closes at once");
    // Set before the fade, so no report or skip press can start a segment meanwhile. This path
    // goes to Leave and not EndShow, so an empty show earns no counts or achievements.
    isEnd = true;
    platform::UIImage* black = fader.Get();
    if (!black) return Leave();
    platform::Ref<ShowPlayer> self(this);
    platform::Tweens::Fade(black, 1, FADE).OnComplete([self] {
      if (ShowPlayer* player = self.Get()) player->Leave();
    });
    return;
  }
  Dress();
  Prepare();
}

// Tests and sets in one: the first call for a segment marks it reported and returns false, later
// ones return true until Prepare clears the mark. Callers check isEnd first, so nothing is marked
// after the end.
bool ShowPlayer::Reported(const char* who) {
  if (!reported_) {
    reported_ = true;
    return false;
  }
  platform::Log("ShowPlayer.{}: segment {} already reported its end; this report is ignored", who, segmentNum);
  return true;
}

void ShowPlayer::NextSegment() {
  if (isEnd || Reported("NextSegment")) return;
  MoveOn(false);
}

void ShowPlayer::SkipSegment() {
  if (isEnd || Reported("SkipSegment")) return;
  MoveOn(true);
}

void ShowPlayer::PressSkipSegment() {
  if (isEnd) return;
  // Skips the Reported check so that each press counts, yet sets the mark so that a late report
  // from the skipped segment is dropped.
  reported_ = true;
  MoveOn(true);
}

void ShowPlayer::MoveOn(bool skipped) {
  auto record = std::make_shared<Transition>();
  // The timer belongs to the segment being left; still running, it would cut the next one short.
  CancelCall(WATCHDOG_CALL);
  const int count = static_cast<int>(show() ? show()->segments.size() : 0);
  if (skipped) {
    if (segmentNum >= 0 && segmentNum < count) {
      const auto type = show()->segments[static_cast<std::size_t>(segmentNum)].segmentType;
      // A skipped battle royal no longer counts as watched, so EndShow leaves out "PromoBR".
      if (type == Segment::SegmentType::BATTLE_ROYAL_10 || type == Segment::SegmentType::BATTLE_ROYAL_20) isBR = false;
    }
    isSkiped = true;
  }
  ++segmentNum;
  if (platform::UIImage* black = fader.Get()) black->SetColor(CLEAR_BLACK);
  if (platform::UIImage* black = transition.Get()) black->SetColor(CLEAR_BLACK);
  // With 5 segments, numbers 0 to 4 get a transition and 5 ends the show. A missing show has count
  // 0 and ends as well.
  if (segmentNum < count)
    RunTransition(record);
  else
    RunShowEnd();
}

void ShowPlayer::RunTransition(const std::shared_ptr<Transition>& record) {
  platform::UIImage* black = transition.Get();
  if (!black) {
    platform::LogWarning("ShowPlayer: no transition image; the next segment is prepared at once");
    BlackPoint();
    return;
  }
  // Stops the fade of an earlier press. Two quick presses on segment 2 raise the number to 4, and
  // only the second fade reaches its black point, so segment 3 is never prepared.
  platform::Tweens::KillByTarget(black);
  platform::Ref<ShowPlayer> self(this);
  // Black at 0.5 s, clear again at 1 s; the step action runs once, at the black point.
  platform::Tweens::Fade(black, 1, FADE)
      .SetLoops(2, platform::LoopType::YOYO)
      .SetId(TRANSITION_ID)
      .OnStepComplete([self, record] {
        // The step action is called at the end of both loops; the record, new for each transition,
        // stops the second call.
        if (record->isStep) return;
        record->isStep = true;
        if (ShowPlayer* player = self.Get()) player->BlackPoint();
      });
}

// Swaps the stage while the screen is black. Clearing must come before Prepare, or it would remove
// what the new segment has just placed.
void ShowPlayer::BlackPoint() {
  if (platform::GameObject* special = specialMatch.Get()) platform::Destroy(special);
  specialMatch = nullptr;
  for (auto& object : xFactor)
    if (platform::GameObject* placed = object.Get()) platform::Destroy(placed);
  xFactor.clear();
  if (WAniationManager* manager = animManger.Get()) manager->Clear();
  Prepare();
}

void ShowPlayer::Prepare() {
  reported_ = false;
  try {
    PrepearSegment();
  } catch (const std::exception& error) {
    platform::LogError("ShowPlayer: preparing segment {} failed ({}); the show goes on without it", segmentNum,
                       error.what());
    // A segment that failed halfway may still send a report; marked as reported, it cannot move
    // the show on twice.
    reported_ = true;
    // Without a transition image this comes straight back here through BlackPoint, but the segment
    // number rises each time, so a show whose segments all fail still ends.
    MoveOn(true);
    return;
  }
  CallLater(WATCHDOG_CALL, WATCHDOG);
}

// Counts as a skip, so a show that needed the watchdog earns no "PromoAnimation" or tutorial
// achievements.
void ShowPlayer::OnWatchdog() {
  if (isEnd) return;
  platform::LogError("ShowPlayer: segment {} sent no report {} s after its preparation; the show moves on", segmentNum,
                     WATCHDOG);
  reported_ = true;
  MoveOn(true);
}

void ShowPlayer::RunShowEnd() {
  isEnd = true;
  CancelCall(WATCHDOG_CALL);
  // Has to run before the fades below are started, as it would kill them too.
  platform::Tweens::KillAllExcept({13, 14, 15, 16});
  AnimSoundController* sounds = AnimSoundController::instance;
  if (platform::AudioSource* crowd = sounds ? sounds->crowdSource.Get() : nullptr)
    platform::Tweens::Volume(crowd, 0, CROWD_FADE);
  else
    SayOnce(soundsTold_, "ShowPlayer: the ring has no crowd source; the crowd is not faded");
  platform::UIImage* black = transition.Get();
  if (!black) return EndShow();
  platform::Ref<ShowPlayer> self(this);
  platform::Tweens::Fade(black, 1, FADE).OnComplete([self] {
    if (ShowPlayer* player = self.Get()) player->EndShow();
  });
}

void ShowPlayer::EndShow() {
  // Skip pressed during the closing fade starts a second fade towards Leave; whichever finishes
  // later finds leaving_ set and does nothing.
  if (leaving_) return;
  platform::SetTimeScale(1);
  if (!isSkiped) {
    CountPromo("PromoAnimation");
    IPlayerController& player = IPlayerController::Instance();
    player.CheckProgressAchievement(AchievementType::TutorialWatch1);
    player.CheckProgressAchievement(AchievementType::TutorialWatch2);
    player.SaveMyAchievements();
  }
  // Independent of isSkiped: skipping another segment does not cost the battle royal its count.
  if (isBR) CountPromo("PromoBR");
  Leave();
}

void ShowPlayer::Skip() {
  // Reset ahead of the fade, so that it takes its normal half second even when the viewer was at
  // 4x.
  platform::SetTimeScale(1);
  if (skipping_ || leaving_) return;
  skipping_ = true;
  // Nothing is prepared under the fade: a transition on its way to black dies here.
  isEnd = true;
  platform::Tweens::KillById(TRANSITION_ID);
  CancelCall(WATCHDOG_CALL);
  platform::UIImage* black = fader.Get();
  if (!black) return Leave();
  platform::Ref<ShowPlayer> self(this);
  platform::Tweens::Fade(black, 1, FADE).OnComplete([self] {
    if (ShowPlayer* player = self.Get()) player->Leave();
  });
}

void ShowPlayer::Leave() {
  if (leaving_) return;
  // Set before the hand-over is called, so a call that comes back here during it returns at once.
  leaving_ = true;
  platform::SetTimeScale(1);
  if (ShowHandOverScene* handOver = ShowHandOverScene::Instance())
    handOver->EndAnimationDemo();
  else
    platform::LogWarning("ShowPlayer: no hand-over; the results are not opened");
}

// Steps 1, 2, 4 and back to 1. A scale outside these is kept as it is, and the label shows its
// whole part.
void ShowPlayer::SpeedUp() {
  const double scale = platform::TimeScale();
  double next = scale;
  if (scale == 1)
    next = 2;
  else if (scale == 2)
    next = 4;
  else if (scale == 4)
    next = 1;
  platform::SetTimeScale(next);
  if (platform::UILabel* label = speed.Get()) label->SetText(std::to_string(static_cast<int>(next)) + "x");
}

// The new value goes to the session's hand-over, the label and the key-value store together, so
// that the three agree.
void ShowPlayer::SwithQuickSim() {
  const bool on = !isQuick();
  ShowHandOver::Instance().isQuick = on;
  if (platform::UILabel* label = quick.Get()) label->SetText(on ? "Quick Sim On" : "Quick Sim Off");
  platform::KeyValueStore::Instance().SetBool("QuickSim", on);
}

}  // namespace tuvex
