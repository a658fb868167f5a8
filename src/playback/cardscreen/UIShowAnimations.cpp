// The card playback screen's card animations: a match counts its wrestlers' values up in
// passes, a tag match takes turns between the two teams with partners tagging in and out, a mic
// spot or skit gives each participant his own sound and the crowd's reaction. The results are
// decided before the show is watched; these only show them.
#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Wait.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "playback/cardscreen/UIShow.h"
#include "shell/SoundController.h"

namespace tuvex {
namespace {

// Runs the card animations as coroutines that pace themselves by waiting on sounds and on value
// steps. Singles-style matches and some skits loop over the wrestlers until a pass moves nothing,
// tag matches spend a budget of exchanges per team, and talking segments walk the participants
// once. They share the screen's segment, targetValues, currentValues and terminateNested, so the
// segment must be set up before one starts. A skip is noticed only between steps through
// terminateNested, so a sound or step being waited for here is still waited out.
constexpr float MATCH_VOLUME = 0.7f;
constexpr float TALK_VOLUME = 0.35f;
// The partner coming in moves at once, while the one going out holds his place for this delay
// before he moves.
constexpr double SWAP_DELAY = 0.5;
constexpr double SWAP_MOVE = 0.25;

void FadeMusic(float volume) {
  if (SoundController* sound = SoundController::Instance()) sound->TweenVolume(volume);
}

}  // namespace

// Gives the seconds the callers wait. Without a sound controller the clip's own length is used, so
// the animation keeps its pace in silence; a null clip then gives no wait.
double UIShow::Sound(const Clip& clip) {
  if (SoundController* sound = SoundController::Instance()) return sound->PlaySound(clip);
  return clip ? clip->Length() : 0;
}

platform::Routine UIShow::PlayMatch() {
  FadeMusic(MATCH_VOLUME);
  co_await platform::WaitForSeconds(Sound(match));
  if (platform::UIButton* next = nextsegment.Get()) next->SetInteractable(true);
  co_await Passes();
}

// Counts in rounds, one step per wrestler still below his target, so low targets finish early
// while the others go on. With targets 2 and 4, and steps of one point, the first wrestler is
// passed over after two rounds. The skip flag is read only at the end of a round.
platform::Routine UIShow::Passes() {
  if (!segment || !targetValues) co_return;
  while (true) {
    ++pushSpeed;
    bool moved = false;
    for (std::size_t i = 0; i < currentValues.size() && i < targetValues->size(); ++i) {
      if (currentValues[i] < (*targetValues)[i]) {
        // A step that could not count (a hidden slot, a waiting entrant) is no progress: a pass of
        // only such steps would repeat for ever.
        const int before = moves_;
        const platform::RoutineHandle step = platform::StartRoutine(this, UpdateValues(static_cast<int>(i)));
        co_await step;
        moved = moved || moves_ != before;
      }
      pushValue = PushValue();
    }
    if (!moved || terminateNested) co_return;
  }
}

// Compares winners and team1 index by index up to the shorter list, so the order of members
// matters: the first null entry or differing id gives the win to team 2.
platform::Routine UIShow::PlayTagMatch() {
  // Which side won is settled as the animation is made, not when it first runs: a skip before
  // then still shows the right team's badges and finisher.
  isWinnerTeam1 = true;
  if (segment)
    for (std::size_t k = 0; k < segment->team1.size() && k < segment->winners.size(); ++k) {
      const auto& w = segment->winners[k];
      const auto& member = segment->team1[k];
      if (!w || !member || w->id != member->id) {
        isWinnerTeam1 = false;
        break;
      }
    }
  return TagTurns();
}

platform::Routine UIShow::TagTurns() {
  if (!segment || !targetValues) co_return;
  FadeMusic(MATCH_VOLUME);
  co_await platform::WaitForSeconds(Sound(match));
  if (platform::UIButton* next = nextsegment.Get()) next->SetInteractable(true);
  const Type type = segment->segmentType;
  // A reference, so the raises below write into the segment's own ratings and not into a copy.
  std::vector<int32_t>& t = *targetValues;
  const std::size_t needed = type == Type::TAG3_MATCH ? 6 : type == Type::TAG2_MATCH ? 3 : 4;
  if (t.size() < needed || currentValues.size() < needed) {
    Warn("UIShow: a tag match with " + std::to_string(t.size()) + " ratings for " + std::to_string(needed) +
         " wrestlers; nothing is counted");
    co_return;
  }
  // Positions number the wrestlers across both teams: team 1 starts at 0, and team 2 at 3 in a
  // three-man tag and at 2 otherwise. The arrays in tagmatch turn a position into its display
  // slot.
  teams[0] = 0;
  bings[0] = platform::RandomInt(2, 5);
  bings[1] = platform::RandomInt(2, 5);
  if (type == Type::TAG3_MATCH) {
    teams[1] = 3;
    tagmatch = tagmatch3Array;
    totalbings[0] = (t[0] + t[1] + t[2]) / 3;
    totalbings[1] = (t[3] + t[4] + t[5]) / 3;
  } else if (type == Type::TAG2_MATCH) {
    teams[1] = 2;
    tagmatch = tagmatch2Array;
    totalbings[0] = (t[0] + t[1]) / 2;
    // Team 2 has a single wrestler here, and halving his rating keeps his budget in the range of
    // an averaged pair: 20 gives 10.
    totalbings[1] = t[2] / 2;
  } else {
    teams[1] = 2;
    tagmatch = tagmatchArray;
    totalbings[0] = (t[0] + t[1]) / 2;
    totalbings[1] = (t[2] + t[3]) / 2;
  }
  for (int k = 0; k < 2; ++k) {
    // Bounds the length of the match whatever the ratings. Ratings 12 and 9 give 10 exchanges, 3
    // and 2 are lifted from 2 to 4, and 50 and 44 are cut from 47 to 15.
    totalbings[k] = std::clamp(totalbings[k], 4, 15);
    // The opening wrestler's rating must be at least the exchanges he was drawn. This comes after
    // the totals, so the raise does not lengthen the match.
    t[static_cast<std::size_t>(teams[k])] = std::max(t[static_cast<std::size_t>(teams[k])], bings[k]);
  }
  const bool elimination = segment->isEliminationMatch;
  // Only the four-man and six-man tags can end on the elimination count; a TAG2_MATCH leaves the
  // loop by its budget, by a skip or when a team has nobody left.
  const auto ended = [&] {
    return (type == Type::TAG_MATCH && toEliminate >= 2) || (type == Type::TAG3_MATCH && toEliminate >= 3);
  };
  const auto slotOf = [this](int position) {
    return position >= 0 && position < static_cast<int>(tagmatch.size()) ? tagmatch[static_cast<std::size_t>(position)]
                                                                          : -1;
  };
  while (true) {
    ++pushSpeed;
    turn = 0;
    bool goOn = true;
    while (turn < 2) {
      if (terminateNested) co_return;
      const int i = turn;
      const int slot = slotOf(teams[i]);
      if (bings[i] == 0) {
        const auto card = GetWrestlerCard(teams[i]);
        const int status = card ? static_cast<int>(card->currentCharacterStatus) : 0;
        // A wrestler due to tag out may stay for four more exchanges, with odds that grow with his
        // status: status 4 needs a draw above 0.8, and status 0 needs one above 1.
        if (platform::RandomFraction() > 1.0f - 0.05f * static_cast<float>(status)) bings[i] = 4;
      }
      // A change is due when his exchanges are spent or his card is gone. TagPartner may hand back
      // the same position; then no cards are swapped, but he still draws new exchanges.
      if (bings[i] == 0 || !IsVisible(slot)) {
        teams[i] = TagPartner(i);
        pushValue = 0;
        const int now = slotOf(teams[i]);
        if (now != slot && slot >= 0 && now >= 0) {
          platform::RectTransform* out = platform::RectTransform::Of(cardAnims[static_cast<std::size_t>(slot)]->GetGameObject());
          platform::RectTransform* in = platform::RectTransform::Of(cardAnims[static_cast<std::size_t>(now)]->GetGameObject());
          // Both places are read before either tween starts, since each card's goal is the other's
          // starting place.
          const float outX = out->LocalPosition().x;
          const float inX = in->LocalPosition().x;
          platform::Tweens::MoveLocalX(out, inX, SWAP_MOVE).SetDelay(SWAP_DELAY);
          // The tween can outlive the screen, so the callback holds a Ref and looks it up again.
          // The clap is left out when the card that went out is hidden.
          platform::Ref<UIShow> self(this);
          platform::Tweens::MoveLocalX(in, outX, SWAP_MOVE).OnComplete([self, slot] {
            UIShow* screen = self.Get();
            if (!screen || !screen->IsVisible(slot)) return;
            if (SoundController* sound = SoundController::Instance()) sound->PlayClap();
          });
          co_await platform::WaitForSeconds(SWAP_DELAY);
        }
        const auto p = static_cast<std::size_t>(teams[i]);
        bings[i] = platform::RandomInt(2, 5);
        t[p] = std::max(t[p], bings[i]);
        // A wrestler who has counted before resumes from half his rating, for example 6 of 12; one
        // still at zero starts from zero.
        if (currentValues[p] > 0) currentValues[p] = t[p] / 2;
      }
      const auto p = static_cast<std::size_t>(teams[i]);
      // Near the end of a team's budget in an elimination match, the active wrestler is put
      // straight at his full rating. Both counters fall together, so once this holds it goes on
      // holding for his stay.
      if (elimination && bings[i] >= totalbings[i]) currentValues[p] = t[p];
      if (!IsVisible(slotOf(teams[i]))) ++toEliminate;
      const platform::RoutineHandle step = platform::StartRoutine(this, UpdateValues(teams[i]));
      co_await step;
      --bings[i];
      --totalbings[i];
      pushValue = PushValue();
      if (ended()) co_return;
      // Each turn overwrites this, so the value from team 2's turn decides whether another round
      // starts. An elimination match ignores the budget.
      goOn = elimination || totalbings[i] > 0;
      // The turn passes only if the active card is still showing. Otherwise the same team goes
      // again, and the check at the top of the loop brings in a partner.
      if (IsVisible(slotOf(teams[i]))) {
        ++turn;
        continue;
      }
      // A team with nobody left to tag in would take its turn for ever.
      const int from = type == Type::TAG3_MATCH ? 3 * i : 2 * i;
      const int count = type == Type::TAG3_MATCH ? 3 : (type == Type::TAG2_MATCH && i == 1) ? 1 : 2;
      bool anyone = false;
      for (int q = from; q < from + count; ++q) anyone = anyone || IsVisible(slotOf(q));
      if (!anyone) {
        Warn("UIShow: team " + std::to_string(i + 1) + " of a tag match has nobody to tag in; the match ends");
        co_return;
      }
    }
    if (!goOn) co_return;
  }
}

// Returns the position unchanged when no change is possible. In a six-man tag a partner who has
// not counted yet is preferred, so the members come in as first, second, third before the choice
// turns random; visibility then overrides either choice.
int UIShow::TagPartner(int t) {
  const int p = teams[t];
  const Type type = segment ? segment->segmentType : Type::TAG_MATCH;
  const auto visible = [this](int position) {
    return position >= 0 && position < static_cast<int>(tagmatch.size()) &&
           IsVisible(tagmatch[static_cast<std::size_t>(position)]);
  };
  if (type == Type::TAG_MATCH) {
    // Partners sit in pairs, 0 with 1 and 2 with 3.
    const int partner = (p == 1 || p == 3) ? p - 1 : p + 1;
    return visible(partner) ? partner : p;
  }
  if (type == Type::TAG2_MATCH) {
    if (t == 1) return p;
    return p == 0 ? 1 : 0;
  }
  const int first = 3 * t, second = first + 1, third = first + 2;
  const auto cv = [this](int position) {
    return position < static_cast<int>(currentValues.size()) ? currentValues[static_cast<std::size_t>(position)] : 0;
  };
  if (p == first) {
    int to = cv(second) == 0 ? second : (platform::RandomInt(1, 3) == 1 ? second : third);
    if (!visible(second) && !visible(third))
      to = first;
    else if (!visible(second))
      to = third;
    else if (!visible(third))
      to = second;
    return to;
  }
  if (p == second) {
    int to = cv(third) == 0 ? third : (platform::RandomInt(0, 2) == 0 ? first : third);
    if (!visible(first) && !visible(third))
      to = second;
    else if (!visible(first))
      to = third;
    else if (!visible(third))
      to = first;
    return to;
  }
  int to = platform::RandomInt(0, 2) == 0 ? first : second;
  if (!visible(first) && !visible(second))
    to = third;
  else if (!visible(first))
    to = second;
  else if (!visible(second))
    to = first;
  return to;
}

platform::Routine UIShow::PlayMicSpot() {
  FadeMusic(TALK_VOLUME);
  co_await platform::WaitForSeconds(Sound(micspot));
  if (platform::UIButton* next = nextsegment.Get()) next->SetInteractable(true);
  co_await Reactions(true, false);
}

// The skit's own sound is started but not waited for, so the next button works at once. The card's
// id picks the course; a skit without a card has id 0 and takes the last branch, with the music
// faded out and the quick reaction clips.
platform::Routine UIShow::PlaySkit() {
  if (!segment) co_return;
  const std::shared_ptr<BaseCard> own = segment->cards.empty() ? nullptr : segment->cards[0];
  if (own) PlayClip(platform::AudioClip::Load(own->Sound()));
  if (platform::UIButton* next = nextsegment.Get()) next->SetInteractable(true);
  const int32_t id = own ? own->id : 0;
  if (id == 290) {
    FadeMusic(TALK_VOLUME);
    co_await Reactions(true, false);
  } else if (id >= 292 && id <= 296) {
    FadeMusic(MATCH_VOLUME);
    co_await Passes();
  } else {
    FadeMusic(0);
    co_await Reactions(false, true);
  }
}

// Takes the participants in order, passing over hidden slots and missing cards. The highlights run
// alongside the sounds, and a participant with his own sound is highlighted a second time when the
// reaction follows it.
platform::Routine UIShow::Reactions(bool ownSound, bool quick) {
  if (!segment) co_return;
  const std::vector<int>& slots = segment->segmentType == Type::SKIT ? skitArray : micspotArray;
  for (std::size_t i = 0; i < currentValues.size() && i < slots.size(); ++i) {
    if (terminateNested) co_return;
    const int slot = slots[i];
    if (!IsVisible(slot)) continue;
    const std::shared_ptr<WrestlerBaseCard> card = GetWrestlerCard(static_cast<int>(i));
    if (!card) continue;
    platform::StartRoutine(this, HighlightDisplay(slot));
    if (ownSound) {
      co_await platform::WaitForSeconds(Sound(platform::AudioClip::Load(card->Sound())));
      platform::StartRoutine(this, HighlightDisplay(slot));
    }
    UpdateDisplay(ReactionLine(*card, static_cast<int>(i)), DisplayText::Slow, slot);
    co_await platform::WaitForSeconds(Sound(ReactionClip(*card, quick)));
  }
}

// Shows the rating with the crowd's answer, so a tweener rated 7 gives "+7 MIXED!". A position
// without a rating shows +0, and alignments not named here are booed.
std::string UIShow::ReactionLine(const WrestlerBaseCard& card, int position) const {
  using A = WrestlerBaseCard::Align;
  const A align = card.currentCharacterAllignment;
  const int32_t value = targetValues && position >= 0 && position < static_cast<int>(targetValues->size())
                            ? (*targetValues)[static_cast<std::size_t>(position)]
                            : 0;
  std::string line = "+" + std::to_string(value);
  if (align == A::Pure_Good || align == A::Heroic || align == A::Honorable) return line + " <color=#549cfd>Cheer!</color>";
  if (align == A::Tweener) return line + " MIXED!";
  return line + " <color=#f93d3e>Boo!</color>";
}

// Groups the alignments exactly as ReactionLine does; change both together, or the text and the
// sound will disagree.
const UIShow::Clip& UIShow::ReactionClip(const WrestlerBaseCard& card, bool quick) const {
  using A = WrestlerBaseCard::Align;
  const A align = card.currentCharacterAllignment;
  if (align == A::Pure_Good || align == A::Heroic || align == A::Honorable) return quick ? fastGood : good;
  if (align == A::Tweener) return quick ? fastMixed : mixed;
  return quick ? fastBad : bad;
}

}  // namespace tuvex
