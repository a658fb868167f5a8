/*
 * Plays a simulated show on the card stage, one segment after another. Play stores the show and
 * opens the screen; OnEnable then resets everything and starts the PlaySegmentAnimations routine.
 * From there two loops work together: Update fills the stage, slides it in and moves on once it
 * has left, while the routine animates the segment, shows its ending and asks the stage to close.
 * They meet through processed_, played_ and the stage animator's state. The two skips,
 * ChangeSegment and ChangeResult, cut into this pair, and ChangeScreen ends it by opening the
 * results.
 */
#include "playback/cardscreen/UIShow.h"

#include <algorithm>
#include <cmath>

#include "data/cards/FlavorBaseCard.h"
#include "data/cards/VenueBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/seams/IPlayerController.h"
#include "data/seams/UIResultSeam.h"
#include "data/session/BookingSession.h"
#include "data/show/Show.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Tweens.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIGradient.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIOutline.h"
#include "shell/SoundController.h"
#include "shell/kit/CardArt.h"
#include "shell/UIController.h"

namespace tuvex {
namespace {

using platform::Vector2;

// Guards a driven card animation's frame: it dies with the routine that drives it, however that
// routine ends.
struct DrivenFrame {
  platform::Routine::Handle handle;
  ~DrivenFrame() {
    if (handle) handle.destroy();
  }
};

// Alignments listed neither here nor in IsBad are neutral: a single neutral winner is enough for
// WinnersSound to pick the mixed clip.
bool IsGood(WrestlerBaseCard::Align align) {
  using A = WrestlerBaseCard::Align;
  return align == A::Pure_Good || align == A::Heroic || align == A::Honorable;
}

bool IsBad(WrestlerBaseCard::Align align) {
  using A = WrestlerBaseCard::Align;
  return align == A::Dirty || align == A::Despicable || align == A::Pure_Evil;
}

// Puts each word on its own line, so that a long finisher name fits the narrow central text.
std::string Breaks(std::string text) {
  std::replace(text.begin(), text.end(), ' ', '\n');
  return text;
}

}  // namespace

void UIShow::Play(std::shared_ptr<Show> played) {
  UIController* screens = UIController::Instance();
  if (!played || !played->showFinished) {
    platform::LogWarning("UIShow.Play: {}; nothing is played", played ? "the show was never simulated" : "no show");
    if (screens) screens->OpenPrevious();
    return;
  }
  Panel* panel = screens ? screens->GetScreen(ScreenType::Show) : nullptr;
  UIShow* screen = panel ? panel->GetGameObject()->GetComponent<UIShow>() : nullptr;
  if (!screen) {
    platform::LogWarning("UIShow.Play: the card playback screen is not built; nothing is played");
    return;
  }
  // Stored before the screen opens, because OnEnable turns back at once when it finds no finished
  // show.
  screen->show = std::move(played);
  screens->Open(ScreenType::Show);
}

void UIShow::OnEnable() {
  Panel::OnEnable();
  commits_ = 0;
  ended_ = false;
  processed_ = 0;
  played_ = 0;
  plays_ = 0;
  // With no segment set, the routine started below waits until Update has prepared the first one
  // of this show.
  segment = nullptr;
  if (!show || !show->showFinished) {
    platform::LogWarning("UIShow: opened {}; back to the previous screen",
                         show ? "with a show never simulated" : "without a show");
    // Keeps Update and the skips from working on a show that cannot be played.
    ended_ = true;
    if (UIController* screens = UIController::Instance()) screens->OpenPrevious();
    return;
  }
  if (SoundController* sound = SoundController::Instance()) sound->PlayBattle();
  FitCanvas();
  // Needs the width FitCanvas has just set. The side widths here and the push in Update are scaled
  // by this factor, so they keep their proportion on wide screens.
  if (platform::RectTransform* c = cardCanvas.Get()) aspect = c->SizeDelta().x / CANVAS_WIDTH;
  if (platform::RectTransform* r = rightSide.Get()) r->SetSizeDelta({320 * aspect, 0});
  if (platform::RectTransform* l = leftSide.Get()) l->SetSizeDelta({320 * aspect, 0});
  valuesSet = false;
  showingSegment = false;
  toEliminate = 0;
  toSurvive = 1;
  segmentNum = 0;
  if (platform::UIButton* next = nextsegment.Get()) next->SetInteractable(false);
  ResetSegment();
  if (aspect > 1) {
    if (platform::RectTransform* r = skiptoResult.Get()) r->SetAnchoredPosition({0, 0});
    if (platform::RectTransform* s = skiptoSegment.Get()) s->SetAnchoredPosition({0, 0});
  }
  ApplyColors();
  // Started last, since the routine reads the counters and flags cleared above.
  platform::StartRoutine(this, "PlaySegmentAnimations", PlaySegmentAnimations(false));
}

void UIShow::FitCanvas() {
  platform::RectTransform* c = cardCanvas.Get();
  platform::RectTransform* parent = c ? c->ParentRect() : nullptr;
  if (!parent) return;
  const Vector2 size = parent->Size();
  // A parent without height would give a scale of zero, by which the width is divided below.
  if (size.y <= 0) return;
  // Matched on height: the card layer is always CANVAS_HEIGHT units tall.
  const float scale = size.y / CANVAS_HEIGHT;
  // The width is then divided by this same scale, so the layer still covers its parent: a parent
  // 1080 wide and twice CANVAS_HEIGHT tall gives scale 2 and a layer 540 units wide.
  c->SetLocalScale({scale, scale, 1});
  // Kept to a hundredth of a unit, so that a phone's 9:16 gives exactly 640.
  c->SetSizeDelta({std::round(size.x / scale * 100) / 100, CANVAS_HEIGHT});
}

void UIShow::ApplyColors() {
  platform::UIImage* mat = floor.Get() ? floor.Get()->GetGameObject()->GetComponent<platform::UIImage>() : nullptr;
  const auto paint = [](const platform::Ref<platform::UIImage>& image, platform::Color color) {
    if (platform::UIImage* i = image.Get()) i->SetColor(color);
  };
  const auto showFlag = [this](bool on) {
    if (platform::UIImage* f = flag.Get()) f->GetGameObject()->SetActive(on);
  };
  // An ordinary show takes the default ropes and mat and no banner. They are set explicitly
  // because the screen may still wear the colours of the last pay-per-view.
  if (!show->isP4V) {
    paint(rope3, defailtRope);
    paint(rope2, defailtRope);
    paint(rope1, defailtRope);
    if (mat) mat->SetColor(defaultMat);
    showFlag(false);
    return;
  }
  const auto& week = BookingSession::Instance().week;
  const int32_t type = week ? week->ShowTypeID() : -1;
  // The table holds twelve entries for each show type, so Month() 3 with type 2 reads entry 27.
  // Type -1 stands for no booked week and falls to the default look below.
  const int64_t index = static_cast<int64_t>(IPlayerController::Instance().Month()) + 12 * static_cast<int64_t>(type);
  if (type < 0 || index < 0 || index >= static_cast<int64_t>(colors.size())) {
    platform::LogWarning("UIShow: no pay-per-view colours at {} (show type {}); the default look and no banner",
                         index, type);
    paint(rope3, defailtRope);
    paint(rope2, defailtRope);
    paint(rope1, defailtRope);
    if (mat) mat->SetColor(defaultMat);
    showFlag(false);
    return;
  }
  const CustomColors& set = colors[static_cast<std::size_t>(index)];
  paint(rope1, set.rope1);
  paint(rope2, set.rope2);
  paint(rope3, set.rope3);
  paint(flag, set.flag);
  if (mat) mat->SetColor(set.mat);
  // The player's own venue carries the seats it has grown to; the catalogue's only its printed size.
  std::shared_ptr<VenueBaseCard> venue = IPlayerController::Instance().GetVenueCard(show->venueCard);
  if (!venue)
    if (const auto* printed = DataLoader::Instance().venues.Find(show->venueCard)) venue = *printed;
  // The banner needs at least 10,000 seats; a venue found neither with the player nor in the
  // catalogue hides it.
  showFlag(venue && venue->currentCapacity > 9999);
  if (platform::UIImage* logo = p4vflag.Get()) {
    const std::string icon = DataLoader::Instance().ShowIcon(type);
    // Without an icon the sprite is cleared, so the logo of an earlier show does not stay on the
    // banner.
    logo->SetSprite(icon.empty() ? std::shared_ptr<const platform::Sprite>() : platform::Sprite::Load(icon));
    if (icon.empty()) platform::LogWarning("UIShow: show type {} has no icon; the banner shows none", type);
  }
}

// Returns the stage to its hidden start, both when the screen opens and between two segments. It
// must run before ProcessSegment fills the stage, since it hides the cards, empties the text and
// destroys the match decorations.
void UIShow::ResetSegment() {
  toEliminate = 0;
  // The cards stay invisible until Update finds the stage either fully in or already out again.
  if (platform::CanvasGroup* group = cardGroup.Get()) group->SetAlpha(0);
  if (platform::GameObject* light = spotlight.Get()) light->SetActive(false);
  // Left set by a skip to the result, this would make Drive drop the next segment's animation
  // before its first step.
  terminateNested = false;
  isTagFinisher = false;
  if (platform::RectTransform* r = rightSide.Get()) r->SetAnchoredPosition({0, 0});
  if (platform::RectTransform* l = leftSide.Get()) l->SetAnchoredPosition({0, 0});
  if (cardImages.size() > 12 && cardImages[12].Get())
    platform::RectTransform::Of(cardImages[12].Get()->GetGameObject())->SetLocalRotation(platform::Quaternion::Identity());
  for (auto& ref : cardAnims) {
    platform::Animator* anim = ref.Get();
    if (!anim) continue;
    // The last ending's slides and a highlight's swell stop here, or they carry into this layout.
    platform::Tweens::KillByTarget(platform::RectTransform::Of(anim->GetGameObject()));
    platform::RectTransform::Of(anim->GetGameObject())->SetLocalScale({1, 1, 1});
    anim->ResetTrigger(highlightString);
    anim->SetBool("Visible", false);
    anim->Play("Hide");
  }
  // The last segment's ending push must not drag this one's cards aside before its count.
  pushValue = 0;
  // The sides a bonus coloured last segment are not this one's.
  rims_.assign(cardHighlights.size(), platform::Color(0, 0, 0, 0));
  for (auto& ref : cardHighlights)
    if (platform::UIOutline* rim = ref.Get()) rim->SetEffectColor(platform::Color(0, 0, 0, 0));
  if (platform::UIGradient* g = gradient.Get()) g->SetEnabled(false);
  for (auto& prefab : matchPrefabs)
    if (platform::GameObject* object = prefab.Get()) platform::Destroy(object);
  matchPrefabs.clear();
  for (auto* r : {&rope3, &rope2, &rope1})
    if (platform::UIImage* image = r->Get()) image->SetEnabled(true);
  if (platform::UILabel* values = cardValues.Get()) values->SetText("");
  // Slots 17, 18 and 19 in turn: left, right and centre.
  const Vector2 places[] = {{-140, 0}, {140, 0}, {0, 0}};
  for (int i = 0; i < 3; ++i) {
    const std::size_t slot = static_cast<std::size_t>(17 + i);
    if (slot < cardAnims.size() && cardAnims[slot].Get())
      platform::RectTransform::Of(cardAnims[slot].Get()->GetGameObject())->SetAnchoredPosition(places[i]);
  }
  if (platform::Animator* anim = segmentAnim.Get()) {
    anim->SetBool("Open", false);
    anim->SetBool("Closing", false);
    // Back to the start state below the view. If the animator still read OffscreenUp, SegmentDone
    // would hold and Update would step past the next segment without playing it.
    anim->Play("OffscreenDown");
  }
}

// Open and done are read from the animator's current state and not from the flags ShowSegment and
// CloseSegment set, so they turn true when the slide has arrived, not when it is asked for.
bool UIShow::SegmentOpen() const {
  const platform::Animator* anim = segmentAnim.Get();
  return anim && anim->CurrentStateName(0) == "Shown";
}

bool UIShow::SegmentDone() const {
  const platform::Animator* anim = segmentAnim.Get();
  return anim && anim->CurrentStateName(0) == "OffscreenUp";
}

void UIShow::ShowSegment() {
  if (platform::Animator* anim = segmentAnim.Get()) anim->SetBool("Open", true);
}

void UIShow::CloseSegment() {
  if (platform::Animator* anim = segmentAnim.Get()) anim->SetBool("Closing", true);
}

// Advances the show by at most one step a frame: skip an entry, fill and show the stage, or move
// on once the stage has gone. What is left of the frame eases the two sides towards pushValue.
void UIShow::Update() {
  if (ended_ || !show) return;
  if (SegmentOpen() || SegmentDone())
    if (platform::CanvasGroup* group = cardGroup.Get()) group->SetAlpha(1);
  // After the last segment the update keeps running while the panel stays up: nothing to read.
  if (segmentNum >= static_cast<int>(show->segments.size())) {
    EndOfShow();
    return;
  }
  Segment& s = show->segments[static_cast<std::size_t>(segmentNum)];
  // Entries of this type are passed over without being shown, one per frame.
  if (s.segmentType == Type::MATCH4) {
    ++segmentNum;
    if (segmentNum >= static_cast<int>(show->segments.size())) EndOfShow();
    return;
  } else if (!showingSegment) {
    // Filled before it is told to open, so that the stage does not slide in with old contents.
    ProcessSegment(s);
    ShowSegment();
    showingSegment = true;
  } else if (SegmentDone()) {
    ++segmentNum;
    if (segmentNum < static_cast<int>(show->segments.size())) {
      ResetSegment();
      showingSegment = false;
    } else {
      EndOfShow();
      return;
    }
  }
  if (!segment) return;
  const Type type = segment->segmentType;
  if (Segment::IsMicOrSkit(type) || Segment::IsBattleRoyal(type)) return;
  platform::RectTransform* l = leftSide.Get();
  platform::RectTransform* r = rightSide.Get();
  if (!l || !r) return;
  const Vector2 p = l->AnchoredPosition();
  const Vector2 g{pushValue * aspect, 0};
  // Covers a share of the remaining distance: a quarter per frame at 60 frames a second. The clamp
  // makes a frame longer than a fifteenth of a second land on the target instead of overshooting
  // it.
  const float t = std::clamp(static_cast<float>(platform::DeltaTime()) * 15.0f, 0.0f, 1.0f);
  const Vector2 next{p.x + (g.x - p.x) * t, p.y + (g.y - p.y) * t};
  r->SetAnchoredPosition(next);
  l->SetAnchoredPosition(next);
}

void UIShow::EndOfShow() {
  if (ended_) return;
  ChangeScreen();
}

// Fills the stage for one segment within a single frame. Raising processed_ is what releases the
// waiting routine. segment points into the show's own list, so that list must not be resized
// during playback.
void UIShow::ProcessSegment(Segment& data) {
  segment = &data;
  ++processed_;
  const Type type = data.segmentType;
  switch (type) {
    case Type::TAG_MATCH:
    case Type::TAG3_MATCH: ProcessTagMatch(); break;
    case Type::MIC_SPOT: ProcessMicSpot(); break;
    case Type::SKIT: ProcessSkit(); break;
    case Type::BATTLE_ROYAL_10:
    case Type::BATTLE_ROYAL_20: ProcessBR(); break;
    case Type::TAG2_MATCH: ProcessTag2Match(); break;
    case Type::MATCH:
    case Type::MATCH3: ProcessMatch(); break;
    case Type::MATCH4: break;
  }
  platform::RectTransform* mat = floor.Get();
  platform::RectTransform* holder = rope.Get();
  const float height = mat && mat->ParentRect() ? mat->ParentRect()->Size().y : 0;
  // Sets the two backdrops together, the segment card's picture and the mat. The rope height is
  // applied on screens wider than the base layout only.
  const auto stage = [&](bool cardImage, const BaseCard* picture, bool matShown, float matHeight, float ropeHeight) {
    if (platform::UIImage* image = segmentCardImage.Get()) {
      image->SetEnabled(cardImage);
      if (cardImage && picture) image->SetSprite(CardArt::Picture(CardPicture(*picture), *picture));
    }
    if (!mat) return;
    mat->GetGameObject()->SetActive(matShown);
    if (!matShown) return;
    mat->SetSizeDelta({0, matHeight});
    if (holder && aspect > 1) holder->SetSizeDelta({0, ropeHeight});
  };
  // Heights are fractions of the mat's parent: with a parent 900 tall, a match gets a mat of 240
  // and a battle royal one of 450.
  if (Segment::IsMatchKind(type) && !Segment::IsBattleRoyal(type) && type != Type::MATCH4) {
    stage(false, nullptr, true, height / 3.75f, 200);
    ProccessCustomMatch();
  } else if (Segment::IsMicOrSkit(type)) {
    const BaseCard* own = data.cards.empty() ? nullptr : data.cards[0].get();
    const int32_t id = own ? own->id : 0;
    // Most mic spots and skits show their card's picture without a mat. Card 548 shows both, while
    // 549 and 592 to 599 show the mat alone.
    if (id == 548)
      stage(true, own, true, height / 2.75f, 150);
    else if (id == 549 || (id >= 592 && id <= 599))
      stage(false, nullptr, true, height / 3.75f, 200);
    else
      stage(true, own, false, 0, 0);
  } else if (Segment::IsBattleRoyal(type)) {
    stage(false, nullptr, true, height * 0.5f, 150);
    ProccessCustomMatch();
  }
  for (auto& ref : cardImages) {
    platform::UIImage* image = ref.Get();
    if (!image) continue;
    // A fade still running from the last segment would overwrite the white set next.
    platform::Tweens::KillByTarget(image);
    image->SetColor(platform::Color::White());
  }
  if (targetValues)
    for (int32_t& value : *targetValues) value = std::max(value, 1);
  // Runs after the segment's own setup has handed out the pictures, so that slots left without one
  // are switched off.
  for (auto& ref : cardImages)
    if (platform::UIImage* image = ref.Get()) image->SetEnabled(image->GetSprite() != nullptr);
  if (platform::RectTransform* r = rightSide.Get()) r->SetAnchoredPosition({0, 0});
  if (platform::RectTransform* l = leftSide.Get()) l->SetAnchoredPosition({0, 0});
  valuesSet = true;
}

// Steps a nested routine by hand, so that it can be cut short without ending the outer one. Each
// wait the nested routine asks for is moved out of its promise and awaited here; terminateNested
// is looked at between waits, so a skip takes effect once the current wait is over. Errors are
// passed on to the outer routine.
platform::Routine UIShow::Drive(platform::Routine nested) {
  DrivenFrame frame{nested.Release()};
  auto& handle = frame.handle;
  while (!terminateNested && handle && !handle.done()) {
    // Cleared before each step, so that a wait found afterwards is known to be new; a step that
    // leaves none ends the loop.
    handle.promise().hasPending = false;
    handle.resume();
    if (handle.promise().error) std::rethrow_exception(handle.promise().error);
    if (handle.done() || !handle.promise().hasPending) break;
    co_await std::move(handle.promise().pending);
  }
}

// Runs for the whole show, one turn of the loop per segment. After a skip it starts with a short
// pause for the closing stage; otherwise it first waits for the opening slide.
platform::Routine UIShow::PlaySegmentAnimations(bool isSkip) {
  if (isSkip) {
    co_await platform::WaitForSeconds(0.5);
  } else {
    while (!segment) co_await platform::WaitForSeconds(0.025);
    ShowSegment();
    while (!SegmentOpen() && !SegmentDone()) co_await platform::NextFrame();
  }
  while (true) {
    // A close slower than its wait must not replay the segment: wait for the next one.
    while (!ended_ && processed_ == played_) co_await platform::NextFrame();
    if (!segment || ended_) co_return;
    // Marked as played before the animation starts, so a routine restarted by ChangeSegment waits
    // for the next segment instead of repeating this one.
    played_ = processed_;
    ++plays_;
    isProcessed = true;
    for (int i = 0; i < BADGES && i < static_cast<int>(winnerImages.size()); ++i)
      if (platform::UIImage* badge = winnerImages[static_cast<std::size_t>(i)].Get()) badge->SetEnabled(false);
    for (auto* corner : {&topLeft, &topRight})
      if (platform::UIImage* image = corner->Get()) {
        image->SetSprite(std::shared_ptr<const platform::Sprite>());
        image->SetEnabled(false);
      }
    if (platform::UIImage* stars = ratingsImage.Get()) stars->SetFillAmount(0);
    ShowSegmentCards();
    if (platform::GameObject* result = resultOutput.Get()) result->SetActive(false);
    while (!valuesSet) co_await platform::NextFrame();
    pushValue = 0;
    pushSpeed = 20;
    const Type type = segment->segmentType;
    platform::Routine nested;
    if (Segment::IsTagKind(type))
      nested = PlayTagMatch();
    else if (type == Type::MIC_SPOT)
      nested = PlayMicSpot();
    else if (type == Type::SKIT)
      nested = PlaySkit();
    else
      nested = PlayMatch();
    // Returns when the animation is finished or ChangeResult has cut it short; either way the
    // ending below still runs in full.
    co_await Drive(std::move(nested));
    segment->isEliminated = true;
    if (platform::UIButton* next = nextsegment.Get()) next->SetInteractable(false);
    // The ending.
    if (segment->winners.empty() && !segment->IsDisQualify()) {
      co_await platform::WaitForSeconds(0.5);
    } else if (segment->IsDisQualify()) {
      PlayClip(lose);
      const bool three = type == Type::MATCH3;
      // Code 1 reads as a time limit draw, 3 as a disqualification and the rest as a count out.
      // ChangeResult may have just written the 1 itself.
      std::string text;
      if (segment->DisQualify == 1)
        text = "<size=25>Time Limit Draw!</size>";
      else if (segment->DisQualify == 3)
        text = three ? "<size=25>Triple\nDisqualification!</size>" : "<size=25>Double\nDisqualification!</size>";
      else
        text = three ? "<size=25>Triple Count out!</size>" : "<size=25>Double Count out!</size>";
      UpdateDisplay(text, DisplayText::Slow, 0);
      isProcessed = false;
      pushValue = PushValue();
      co_await platform::WaitForSeconds(1);
    } else {
      PlayClip(finisher);
      const std::string name = FinisherName();
      if (!name.empty()) UpdateDisplay("<size=25>" + Breaks(name) + "</size>!", DisplayText::Win, 0);
      isProcessed = false;
      // Only the target is set here; Update slides the cards there during the wait.
      pushValue = PushValue();
      co_await platform::WaitForSeconds(1.5);
    }
    for (std::size_t i = 0; i < segment->segmentBonuses.size(); ++i) {
      // Each bonus is awaited before the next starts, so they appear in order. They belong to this
      // screen, so stopping its routines stops them too.
      const platform::RoutineHandle bonus = platform::StartRoutine(this, UpdateBonuses(static_cast<int>(i)));
      co_await bonus;
    }
    if (Segment::IsMicOrSkit(type) && !segment->segmentPassed) {
      PlayClip(step);
      UpdateDisplay("<size=25>Fail Penalty:</size>\n-4", DisplayText::Slow, 0);
      co_await platform::WaitForSeconds(1);
    }
    if (!segment->winners.empty()) {
      // Written for whoever compares the screen with the results the show commits.
      std::string ids;
      for (const auto& winner : segment->winners) ids += (ids.empty() ? "" : ",") + std::to_string(winner ? winner->id : -1);
      platform::Log("UIShow: segment {} won by {}", segmentNum, ids);
      PlayClip(WinnersSound());
      if (Segment::IsTagKind(type) && !segment->IsDisQualify()) co_await platform::WaitForSeconds(0.25);
      ShowBadges();
    }
    co_await platform::WaitForSeconds(0.95);
    PlayClip(transit);
    // The rating is used directly as the bar's fill, so 0.6 covers three fifths of it. Zero or
    // less brings up the dud sign.
    const float stars = segment->GetStarRating();
    if (platform::UIImage* bar = ratingsImage.Get()) bar->SetFillAmount(stars);
    if (platform::GameObject* dud = dudRating.Get()) dud->SetActive(stars <= 0);
    if (platform::UILabel* text = resultText.Get())
      text->SetText(segment->segmentPassed || !Segment::IsMicOrSkit(type) ? "SEGMENT OVER" : "SEGMENT FAILED");
    if (platform::GameObject* result = resultOutput.Get()) result->SetActive(true);
    co_await platform::WaitForSeconds(1.5);
    // The stage leaves while the loop returns to its top; Update notices the exit and prepares the
    // next segment.
    CloseSegment();
    co_await platform::WaitForSeconds(0.5);
  }
}

// Both flags start true and missing winners are skipped, so a list without a single known winner
// gives the good clip.
const UIShow::Clip& UIShow::WinnersSound() const {
  if (!segment) return good;
  bool allGood = true;
  bool allBad = true;
  for (const auto& winner : segment->winners) {
    if (!winner) continue;
    allGood = allGood && IsGood(winner->currentCharacterAllignment);
    allBad = allBad && IsBad(winner->currentCharacterAllignment);
  }
  if (allGood) return good;
  return allBad ? bad : mixed;
}

// Needs at least one winner, because the match branch reads the first entry directly; the routine
// checks this before calling.
void UIShow::ShowBadges() {
  const auto enable = [this](int badge) {
    if (badge >= 0 && badge < static_cast<int>(winnerImages.size()))
      if (platform::UIImage* image = winnerImages[static_cast<std::size_t>(badge)].Get()) image->SetEnabled(true);
  };
  const Type type = segment->segmentType;
  if (type == Type::MATCH || type == Type::MATCH3) {
    if (segment->IsDisQualify()) return;
    // A missing winner counts as -1 and an empty slot as -2, so the two cannot be taken for a
    // match.
    const int32_t first = segment->winners[0] ? segment->winners[0]->id : -1;
    const auto idAt = [this](int slot) { return CardAt(slot) ? CardAt(slot)->id : -2; };
    enable(first == idAt(2) ? 1 : first == idAt(4) ? 4 : 6);
  } else if (Segment::IsTagKind(type)) {
    if (segment->IsDisQualify()) return;
    // Team one owns badges 0 to 2 and team two 3 to 5. Only the first one with a visible size is
    // lit; the limit on the squared scale amounts to a length of 0.00001.
    const int from = isWinnerTeam1 ? 0 : 3;
    for (int b = from; b < from + 3 && b < static_cast<int>(winnerImages.size()); ++b) {
      platform::UIImage* image = winnerImages[static_cast<std::size_t>(b)].Get();
      if (!image) continue;
      const platform::Vector3 scale = platform::RectTransform::Of(image->GetGameObject())->LossyScale();
      if (scale.x * scale.x + scale.y * scale.y + scale.z * scale.z >= 1e-10f) {
        enable(b);
        break;
      }
    }
  } else if (Segment::IsBattleRoyal(type)) {
    for (int b = 0; b < BADGES; ++b) enable(b);
  }
}

// Picks the move named in the ending. A tag team card with its own finisher comes first, if at
// least two winners are left; otherwise it is the move of the winning side's member now in the
// middle. An empty result makes the caller show no name.
std::string UIShow::FinisherName() {
  if (!segment || segment->winners.empty()) return "";
  const Type type = segment->segmentType;
  if (!Segment::IsTagKind(type)) return segment->winners[0] ? segment->winners[0]->characterFinisher : "";
  const bool one = isWinnerTeam1;
  const std::shared_ptr<BaseCard> team = CardAt(one ? 5 : 9);
  if (segment->winners.size() >= 2 && team && team->cardType == CardType::TAG_TEAM) {
    if (const auto* tag = dynamic_cast<const FlavorBaseCard*>(team.get()); tag && !tag->finisher.empty()) {
      isTagFinisher = true;
      return tag->finisher;
    }
  }
  const auto& side = one ? segment->team1 : segment->team2;
  // Pairs of badge and team member, in the order they are tried. The numbering differs: for team
  // one, badge 2 belongs to member 1 and badge 1 to member 2.
  const int order[3][2] = {{one ? 0 : 3, 0}, {one ? 2 : 5, 1}, {one ? 1 : 4, 2}};
  for (const auto& [badge, member] : order) {
    if (badge >= static_cast<int>(winnerImages.size()) || member >= static_cast<int>(side.size())) continue;
    const platform::UIImage* image = winnerImages[static_cast<std::size_t>(badge)].Get();
    if (!image || !side[static_cast<std::size_t>(member)]) continue;
    if (std::fabs(CentreX(image->GetGameObject())) < 30) return side[static_cast<std::size_t>(member)]->characterFinisher;
  }
  return "";
}

// Gives an object's horizontal distance from the canvas centre in canvas units. World distance is
// divided by the canvas scale, so 50 world units at scale 2 count as 25, inside the 30 that
// FinisherName allows.
float UIShow::CentreX(const platform::GameObject* object) const {
  const platform::RectTransform* c = cardCanvas.Get();
  const platform::RectTransform* rt = object ? platform::RectTransform::Of(object) : nullptr;
  if (!c || !rt) return 0;
  const auto centreOf = [](const platform::RectTransform* r) {
    const auto corners = r->WorldCorners();
    return (corners[0].x + corners[2].x) * 0.5f;
  };
  const float scale = c->LossyScale().x;
  return scale != 0 ? (centreOf(rt) - centreOf(c)) / scale : 0;
}

// Skips the rest of the segment. All routines stop, including a bonus in progress, and a fresh one
// waits while the stage closes; Update then moves on as after a normal ending.
void UIShow::ChangeSegment() {
  platform::StopAllRoutines(this);
  if (ended_ || !show) return;
  platform::StartRoutine(this, "PlaySegmentAnimations", PlaySegmentAnimations(true));
  CloseSegment();
}

// Jumps to the segment's ending: the nested animation is told to stop and the cards are put where
// it would have left them. The outer routine keeps running and plays the ending itself.
void UIShow::ChangeResult() {
  terminateNested = true;
  if (platform::UIButton* next = nextsegment.Get()) next->SetInteractable(false);
  if (!segment || ended_) return;
  // Slides still running would pull the cards away from the places set below.
  for (auto& ref : cardAnims)
    if (platform::Animator* anim = ref.Get()) platform::Tweens::KillByTarget(platform::RectTransform::Of(anim->GetGameObject()));
  const Type type = segment->segmentType;
  if (Segment::IsBattleRoyal(type)) {
    const std::shared_ptr<WrestlerBaseCard> winner = segment->winners.empty() ? nullptr : segment->winners[0];
    const std::string key = winner ? CardPicture(*winner) : "";
    bool passed = false;
    for (std::size_t k = 0; k < brArray.size(); ++k) {
      const int n = brArray[k];
      if (n < 0 || n >= static_cast<int>(cardImages.size())) continue;
      platform::UIImage* image = cardImages[static_cast<std::size_t>(n)].Get();
      const auto& sprite = image ? image->GetSprite() : nullptr;
      // The winner is recognised by the name of the picture a slot shows, so sprite names have to
      // equal the CardPicture key.
      if (!key.empty() && sprite && sprite->Name() == key) {
        passed = true;
        continue;
      }
      // If no earlier slot showed the winner, the last slot takes the winner's picture, so the
      // ring does not end up empty.
      if (k + 1 == brArray.size() && !passed && winner) {
        SetVisible(n, true);
        SetPicture(n, key, *winner);
        continue;
      }
      SetVisible(n, false);
    }
    return;
  }
  if (!segment->isEliminationMatch) return;
  // The skip's own survivors; the results commit draws its own for a segment not played here.
  while (static_cast<int>(segment->winners.size()) > toSurvive) {
    const int drop = platform::RandomInt(0, static_cast<int32_t>(segment->winners.size()));
    segment->winners.erase(segment->winners.begin() + drop);
  }
  if (segment->winners.empty() || (segment->winners.size() == 1 && segment->winners[0] &&
                                   segment->winners[0]->IsLocal() && segment->DisQualify == 0))
    segment->DisQualify = 1;
  const std::vector<int>& list = type == Type::TAG3_MATCH ? tagmatch3Array : tagmatchArray;
  const bool one = TeamOneWon();
  for (std::size_t i = 0; i < list.size(); ++i) {
    const int n = list[i];
    // Slots up to 4 are team one's and from 6 on team two's. The losing side disappears whole; on
    // the winning side only those missing from the winners do. The position in the list, not the
    // slot, finds the wrestler.
    if ((n <= 4 && !one) || (n >= 6 && one)) {
      SetVisible(n, false);
      continue;
    }
    const auto wrestler = GetWrestlerCard(static_cast<int>(i));
    if (segment->winners.empty() || !wrestler) continue;
    const bool won = std::any_of(segment->winners.begin(), segment->winners.end(),
                                 [&](const auto& w) { return w && w->id == wrestler->id; });
    if (won) continue;
    SetVisible(n, false);
    if (n < static_cast<int>(cardAnims.size()) && cardAnims[static_cast<std::size_t>(n)].Get()) {
      platform::RectTransform* rt = platform::RectTransform::Of(cardAnims[static_cast<std::size_t>(n)].Get()->GetGameObject());
      const platform::Vector3 at = rt->LocalPosition();
      rt->SetLocalPosition({at.x + 800, at.y, at.z});
    }
  }
}

// Ends the playback once per opening. It does nothing if the results are already on screen.
void UIShow::ChangeScreen() {
  UIController* screens = UIController::Instance();
  Panel* results = screens ? screens->GetScreen(ScreenType::ShowResults) : nullptr;
  if (ended_ || (results && results->GetGameObject()->ActiveInHierarchy())) return;
  // Set before the results open, so that an Update or a skip arriving meanwhile cannot commit a
  // second time.
  ended_ = true;
  platform::StopAllRoutines(this);
  ++commits_;
  if (screens) screens->Open(ScreenType::ShowResults);
  UIResultSeam::setResultsData.Call(true);
  if (SoundController* sound = SoundController::Instance()) sound->PlayMusic();
}

void UIShow::PlayClip(const Clip& clip) {
  if (!clip) return;
  if (SoundController* sound = SoundController::Instance()) sound->PlaySound(clip);
}

// Logs each distinct text once. The list is not cleared in OnEnable, so reopening the screen does
// not repeat a warning.
void UIShow::Warn(const std::string& what) {
  if (std::find(warned_.begin(), warned_.end(), what) != warned_.end()) return;
  warned_.push_back(what);
  platform::LogWarning("{}", what);
}

}  // namespace tuvex
