// The endings of WAniationManager: the finisher and its banner, the pin that follows it, the
// banners of the endings without a pin, the bells, and the ring's clean-ups between segments.
#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "data/cards/WrestlerBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/show/Segment.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Tweens.h"
#include "platform/core/AsciiText.h"
#include "platform/core/Log.h"
#include "platform/render/RigRenderer.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "playback/player/ShowPlayer.h"
#include "playback/ring/AnimSoundController.h"
#include "playback/ring/RingFigure.h"
#include "playback/ring/RingBanner.h"
#include "playback/ring/WAniationManager.h"
#include "playback/ring/WAnimationItem.h"
#include "playback/ring/WCharPrefab.h"
#include "shell/kit/Look.h"

namespace tuvex {
namespace {

using platform::Transform;
using platform::Vector3;

// Shows how a match ends, live or in a quick view. GetFinisher chooses a move and keeps its number
// in finisherID, which DressBanner turns into the banner's picture and PlayPin into the kind of
// pin, so it has to run before both. PlayFinisher reads the current move's pair, dresses the
// banner and queues PlayPin, which swaps that move for a pin. The endings by time, count or
// disqualification dress the same banner with fixed texts, and in a live match EndSegment then
// calls EndMatch. Clear undoes what a match, mic spot or skit has left on the shared stage.
constexpr const char* EMOJI = "<sprite name=emoji>";
// The look of a wrestler of no faction and an ordinary type.
constexpr int PLAIN_FONT = 24;
constexpr int ENDING_FONT = 19;
constexpr int ENDING_LABEL = 20;

// The figure's object name is the wrestler's id in digits, and the whole name has to parse: "12"
// is looked up, while "12(Clone)" or an empty name gives null.
const WrestlerBaseCard* WrestlerOf(const WCharPrefab* figure) {
  if (!figure) return nullptr;
  const std::string name = figure->GetGameObject()->Name();
  int id = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
  if (error != std::errc{} || end != name.data() + name.size()) return nullptr;
  return DataLoader::Instance().FindWrestler(id);
}

Transform* BannerOf(const platform::Animator* banner) {
  return banner ? Transform::Of(banner->GetGameObject()) : nullptr;
}

}  // namespace

// A bad number still yields a valid reference: with 30 entries, look 40 or -1 logs and gives entry
// 24; with 10 entries there is no entry 24 either, so the static default set is returned.
const WAniationManager::FactionFonts& WAniationManager::Font(int k) {
  static const FactionFonts none{};
  if (k >= 0 && k < static_cast<int>(fonts.size())) return fonts[static_cast<std::size_t>(k)];
  platform::Log("WAniationManager.Font: no colours for look " + std::to_string(k) + "; the plain look is used");
  if (PLAIN_FONT < static_cast<int>(fonts.size())) return fonts[PLAIN_FONT];
  return none;
}

// Returns the move's name and, as a second result, sets finisherID. The returns ahead of that
// assignment leave finisherID unchanged.
std::string WAniationManager::GetFinisher(int id) {
  int n = 0;
  const Segment* segment = ShowPlayer::instance ? ShowPlayer::instance->GetSegment() : nullptr;
  if (segment && !segment->cards.empty() && segment->cards.front() && segment->cards.front()->id == 227) {
    constexpr int FALLS[] = {15, 20, 21};
    // The draw is used directly as an index, so it relies on RandomInt leaving out its upper
    // bound. PlayPin picks its lower or upper pin by these three numbers.
    n = FALLS[platform::RandomInt(0, 3)];
  } else {
    const WrestlerBaseCard* wrestler = DataLoader::Instance().FindWrestler(id);
    const std::string name = wrestler ? wrestler->WrestlerFinisher() : std::string();
    if (name.empty()) {
      platform::Log("WAniationManager.GetFinisher: wrestler " + std::to_string(id) + " has no finisher; Brainbuster");
      return "Brainbuster";
    }
    bool found = false;
    for (std::string_view line : platform::AsciiText::Split(finishers, '\n')) {
      // The name may stand anywhere in a line and the first line that holds it wins, so the order
      // of the list matters when one name is part of another: "Lariat" also matches "Running
      // Lariat, 7".
      if (line.find(name) == std::string_view::npos) continue;
      const std::size_t comma = line.find(',');
      // The number follows the first comma. from_chars takes no leading blanks, hence the
      // stripping, and stops at the first character that is no digit, so "Lariat, 12 x" still
      // gives 12. Without a comma the view is empty and from_chars reports an error.
      std::string_view number = comma == std::string_view::npos ? std::string_view() : line.substr(comma + 1);
      while (!number.empty() && number.front() == ' ') number.remove_prefix(1);
      const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), n);
      (void)end;
      if (error != std::errc{}) {
        platform::Log("WAniationManager.GetFinisher: the finisher line \"" + std::string(line) + "\" has no number");
        return "Brainbuster";
      }
      found = true;
      break;
    }
    if (!found) return "Brainbuster";
  }
  finisherID = n;
  // Finisher numbers count from 1 and the list from 0: number 15 reads entry 14, and 0 or a number
  // past the end falls back to the default name. finisherID has already taken the number by then.
  if (n < 1 || n > static_cast<int>(finisherMoves.size()) || finisherMoves[static_cast<std::size_t>(n - 1)].empty()) {
    platform::Log("WAniationManager.GetFinisher: finisher number " + std::to_string(n) + " has no move; Brainbuster");
    return "Brainbuster";
  }
  return finisherMoves[static_cast<std::size_t>(n - 1)];
}

// The picture comes from finisherID but the text from the owner's card, so GetFinisher must have
// run for this same finisher. Without an owner the plain colours are used, the label keeps its
// font and the text is the sprite tag alone.
void WAniationManager::DressBanner(const WrestlerBaseCard* owner, float scale) {
  const Look* look = Look::Instance();
  const int k = owner && look ? look->GetFactionFontID(owner->faction, owner->WrestlerType()) : PLAIN_FONT;
  const FactionFonts& colours = Font(k);
  // The layers take the colours in reverse, layer1 the third and layer3 the first; DressTimeLimit
  // keeps the same order.
  if (layer1.Get()) layer1->SetColor(colours.color3);
  if (layer2.Get()) layer2->SetColor(colours.color2);
  if (layer3.Get()) layer3->SetColor(colours.color1);
  if (label.Get() && look && owner) look->GetFactionFont(owner->faction, owner->WrestlerType(), label.Get());
  if (finMove.Get()) finMove->SetSprite("Battle/" + std::to_string(finisherID));
  if (label.Get()) label->SetText((owner ? owner->WrestlerFinisher() : std::string()) + EMOJI);
  if (platform::Animator* banner = finisher.Get()) {
    banner->Play("boom", 0, 0);
    BannerOf(banner)->SetLocalScale({scale, scale, scale});
  }
}

void WAniationManager::PlayFinisher() {
  WAnimationItem* current = currentAnimation_.Get();
  if (!current) {
    platform::Log("WAniationManager.PlayFinisher: no current move; no banner");
    return;
  }
  // In a stolen finisher it is the second of the pair whose name and colours the banner shows.
  const WCharPrefab* owner = finisherType == FinisherType::STOLEN ? current->wChar2.Get() : current->wChar1.Get();
  const WrestlerBaseCard* wrestler = WrestlerOf(owner);
  if (!wrestler) platform::Log("WAniationManager.PlayFinisher: the finisher's owner has no card; a plain banner");
  DressBanner(wrestler, 0.4f);
  CallLater("PlayPin", 0.2);
  // From here the move's events no longer drive the manager, but currentAnimation_ is kept,
  // because PlayPin takes the pair and the position from it 0.2 seconds later.
  Unsubscribe();
}

void WAniationManager::PlayQuickFinisher(int id, Vector3 position) {
  // Called for finisherID alone; the returned name is not needed, since DressBanner takes the text
  // from the card.
  GetFinisher(id);
  if (AnimSoundController* sounds = AnimSoundController::instance) sounds->PlayFinisher();
  DressBanner(DataLoader::Instance().FindWrestler(id), 0.25f);
  RingBanner::SetOrder(finisher.Get(), RingBanner::QUICK_ORDER);
  if (Transform* at = BannerOf(finisher.Get())) {
    at->SetPosition(position);
    // The world position serves to find the local x; y and z are then fixed, so the banner keeps
    // just the horizontal place it was given.
    at->SetLocalPosition({at->LocalPosition().x, -500, 0});
  }
}

// What the pin needs from the finisher is read first, since ClearFinisher destroys that move and
// clears currentAnimation_. The pin then becomes the current move, and the manager listens to it
// in turn.
void WAniationManager::PlayPin() {
  WAnimationItem* current = currentAnimation_.Get();
  if (!current || !current->wChar1.Get() || !current->wChar2.Get()) {
    platform::Log("WAniationManager.PlayPin: no finisher move with its pair in the ring; no pin");
    return;
  }
  // A move begun on the floor puts the pin at 0.8 of the second wrestler's x, so 100 becomes 80,
  // nearer the centre; other moves hand on their own x.
  const float x = current->startFromFloor ? 0.8f * Transform::Of(current->wChar2->GetGameObject())->Position().x
                                          : Transform::Of(current->GetGameObject())->Position().x;
  const std::string id1 = current->wChar1->GetGameObject()->Name();
  const std::string id2 = current->wChar2->GetGameObject()->Name();
  ClearFinisher();
  const auto figure = [](const std::string& id) {
    int n = 0;
    // Unlike WrestlerOf, this accepts a name that merely begins with digits, and a name without
    // them leaves n at 0.
    std::from_chars(id.data(), id.data() + id.size(), n);
    return RingFigure::Template(n);
  };
  const platform::GameObject* first = figure(id1);
  const platform::GameObject* second = figure(id2);
  const char* resource = finisherID == 15 ? "Animations/Pin Lower"
                         : finisherID == 20 || finisherID == 21 ? "Animations/Pin Upper"
                                                                : "Animations/Pin";
  platform::GameObject* object =
      platform::Instantiate(resource, animationHolder.Get() ? animationHolder->GetGameObject() : nullptr);
  WAnimationItem* pin = object ? object->GetComponent<WAnimationItem>() : nullptr;
  if (!pin || !first || !second) {
    platform::Log("WAniationManager.PlayPin: the pin could not be made; the match ends");
    if (object) platform::DestroyImmediate(object);
    currentAnimation_ = nullptr;
    // With no pin there is no event to wait for, so the end of the animation is reported by hand;
    // otherwise nothing here would carry the match on.
    OnPlayAnimationEnd();
    return;
  }
  currentAnimation_ = pin;
  Transform* at = Transform::Of(object);
  const Vector3 was = at->Position();
  at->SetPosition({x, was.y, was.z});
  // Subscribed before it plays, so that an event raised right at the start is not missed.
  Subscribe(pin);
  pin->Init(first, second, Direction::LEFT, Direction::NONE);
  pin->PlayAnim();
}

// Stops the routines, a waiting EndSegment or BellDelay among them, and takes the handler off
// before the move is destroyed and forgotten. Calls queued with CallLater are cancelled
// separately, in Clear.
void WAniationManager::ClearFinisher() {
  StopAllRoutines();
  if (WAnimationItem* current = currentAnimation_.Get()) {
    Unsubscribe();
    platform::Destroy(current->GetGameObject());
  }
  currentAnimation_ = nullptr;
}

// Returns false for an ending without a banner of its own; the colours and the font have been
// changed by then, while picture and text stay. Both callers go on and play the banner either way.
bool WAniationManager::DressTimeLimit(FinisherType ft) {
  const FactionFonts& colours = Font(ENDING_FONT);
  if (layer1.Get()) layer1->SetColor(colours.color3);
  if (layer2.Get()) layer2->SetColor(colours.color2);
  if (layer3.Get()) layer3->SetColor(colours.color1);
  // The layers and the label use different look numbers, 19 and 20.
  if (const Look* look = Look::Instance(); look && label.Get()) look->GetFactionFont(ENDING_LABEL, label.Get());
  const char* picture = nullptr;
  const char* text = nullptr;
  switch (ft) {
    case FinisherType::TLD: picture = "Cards/589", text = "Time Limit Draw"; break;
    case FinisherType::CO: picture = "Cards/590", text = "Countout"; break;
    case FinisherType::DCO: picture = "Cards/590", text = "Double Countout"; break;
    case FinisherType::DQ: picture = "Cards/591", text = "Disqualification"; break;
    case FinisherType::DDQ: picture = "Cards/591", text = "Double Disqualification"; break;
    default: break;
  }
  if (!picture) {
    // The banner says what it said last: an ending with no banner of its own has nothing to add.
    platform::Log("WAniationManager.PlayTimeLimit: ending " + std::to_string(static_cast<int>(ft)) +
                  " has no banner; the last one shows");
    return false;
  }
  if (finMove.Get()) finMove->SetSprite(picture);
  if (label.Get()) label->SetText(std::string(text) + EMOJI);
  return true;
}

// Cuts the current move off from the manager, so EndSegment is what brings the match to its end
// three seconds later. Stopping the routines within that time would cancel the ending.
void WAniationManager::PlayTimeLimit(FinisherType ft) {
  DressTimeLimit(ft);
  if (platform::Animator* banner = finisher.Get()) {
    banner->Play("boom", 0, 0);
    BannerOf(banner)->SetLocalScale({0.4f, 0.4f, 0.4f});
  }
  Unsubscribe();
  if (AnimSoundController* sounds = AnimSoundController::instance) sounds->PlayEndBell();
  if (Referee* r = referee.Get()) r->DQ();
  StartRoutine("EndSegment", EndSegment(this));
}

// The quick view's version is smaller, sorted in its own order and placed by the caller, and it
// does without the Unsubscribe and EndSegment of PlayTimeLimit.
void WAniationManager::PlayQuickTimeLimit(FinisherType ft, Vector3 position) {
  DressTimeLimit(ft);
  if (platform::Animator* banner = finisher.Get()) {
    banner->Play("boom", 0, 0);
    RingBanner::SetOrder(banner, RingBanner::QUICK_ORDER);
    Transform* at = BannerOf(banner);
    at->SetLocalScale({0.25f, 0.25f, 0.25f});
    // An ending that concerns both sides is centred: with position.x at 300, a double countout
    // lands at x 0 and a plain countout at 300.
    const bool bothSides = ft == FinisherType::TLD || ft == FinisherType::DCO || ft == FinisherType::DDQ;
    at->SetPosition({bothSides ? 0 : position.x, position.y, position.z});
    at->SetLocalPosition({at->LocalPosition().x, -500, 0});
  }
  if (AnimSoundController* sounds = AnimSoundController::instance) sounds->PlayEndBell();
  if (Referee* r = referee.Get()) r->DQ();
}

// The referee signals at once and the bell follows a second later; self is not touched after the
// wait.
platform::Routine WAniationManager::EndBell(WAniationManager* self) {
  if (Referee* r = self->referee.Get()) r->DQ();
  co_await platform::WaitForSeconds(1);
  if (AnimSoundController* sounds = AnimSoundController::instance) sounds->PlayEndBell();
}

// Uses self after the wait, so the manager has to live as long as this routine runs.
platform::Routine WAniationManager::EndSegment(WAniationManager* self) {
  co_await platform::WaitForSeconds(3);
  self->EndMatch();
}

void WAniationManager::Clear() {
  // Routines, tweens and calls go first; one still running could move or fade things again after
  // they are reset below.
  StopAllRoutines();
  // The segment fade and the tutorial's pulses belong to others and run on through a clean-up.
  platform::Tweens::KillAllExcept({666, 13, 14, 15, 16});
  // A pending pin or explosion of the last match would fall on the next segment's first move.
  CancelAllCalls();
  if (platform::Animator* counter = pinCounter.Get()) counter->Play("idle", 0, 0);
  if (platform::Animator* banner = finisher.Get()) {
    banner->Play("idle", 0, 0);
    // A quick view's banner stood elsewhere; a match's stands where it was built.
    BannerOf(banner)->SetLocalPosition({0, RingBanner::MATCH_Y, 0});
    RingBanner::SetOrder(banner, RingBanner::BANNER_ORDER);
  }
  if (Referee* r = referee.Get()) r->Clear();
  // StageIn squeezes the ring and the rails to no height, and a stage cut short would leave them
  // so.
  if (platform::SortingGroup* group = ring.Get()) Transform::Of(group->GetGameObject())->SetLocalScale({1, 1, 1});
  for (const auto& rail : rails)
    if (rail.Get()) Transform::Of(rail.Get())->SetLocalScale({1, 1, 1});
  // The speakers hang under the backdrop, not under the animation holder, so the sweep of the
  // holder below would miss them.
  for (const auto& speaker : speakers)
    if (speaker.Get()) platform::Destroy(speaker->GetGameObject());
  speakers.clear();
  speakerCards_.clear();
  for (platform::SpriteRenderer* off : {sophite.Get(), merch.Get(), crowde.Get()})
    if (off) off->SetEnabled(false);
  // StageIn fades the curtains out, so their full colour is put back.
  for (platform::SpriteRenderer* curtainPiece : {curtain1.Get(), curtain.Get()})
    if (curtainPiece) curtainPiece->SetColor({1, 1, 1, 1});
  // A stage cut short is put away as the arena was built, until the next mic spot or skit.
  for (platform::SpriteRenderer* piece : {curtain1.Get(), curtain.Get(), background.Get(), sophite.Get(), crowde.Get(), merch.Get()})
    if (piece) piece->GetGameObject()->SetActive(false);
  if (platform::Camera* camera = platform::Camera::MainCamera()) {
    // The place and size that CompleteMicSkit also brings the camera back to: x 0, y 51, size 110.
    Transform::Of(camera->GetGameObject())->SetPosition({0, 51, -190});
    camera->SetOrthographicSize(110);
  }
  if (background.Get()) background->SetColor({0, 0, 0, 0});
  // The same two children that CrowdSprites hands out to be faded for a stage.
  if (platform::GameObject* people = crowd.Get())
    for (int i = 0; i < std::min(2, people->ChildCount()); ++i)
      if (auto* sprite = people->GetChild(i)->GetComponent<platform::SpriteRenderer>()) sprite->SetColor(crowdColor);
  Unsubscribe();
  currentAnimation_ = nullptr;
  if (Transform* holder = animationHolder.Get()) {
    platform::GameObject* object = holder->GetGameObject();
    // Counting down keeps the remaining indices right even if a child leaves the list as soon as
    // it is destroyed.
    for (int i = object->ChildCount() - 1; i >= 0; --i) platform::Destroy(object->GetChild(i));
  }
  // The queued items were children of the holder, so their list goes with them.
  sequenceItems.clear();
  wChar = nullptr;
  tags.clear();
  ClearBattleRoyal();
}

}  // namespace tuvex
