// The card playback screen's values: one counted step of a wrestler with its move, hit and
// highlight, the eliminations of an elimination tag match and of a battle royal (which change
// the segment's result as the viewer sees it), the push of the card layer, the bonuses after
// the ending and the central text with its pulse, gradient and the flash of the card hit.
#include <algorithm>
#include <cstdio>

#include "platform/anim/Animator.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Wait.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIGradient.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIOutline.h"
#include "playback/cardscreen/UIShow.h"
#include "shell/kit/Look.h"

namespace tuvex {
namespace {

using Bonus = Segment::BonusType;

// These times are in seconds. A highlight grows for HIGHLIGHT_UP and then rests for HIGHLIGHT_REST
// while it shrinks back, so each counted step holds its routine for 0.6 seconds; an elimination
// adds BLINK and BLINK_OUT, another 0.7.
constexpr double HIGHLIGHT_UP = 0.2;
constexpr double HIGHLIGHT_REST = 0.4;
constexpr double BLINK = 0.45;
constexpr double BLINK_OUT = 0.25;
constexpr double FLASH = 0.25;
constexpr double SLIDE = 0.5;
// Measured in the units WorldX returns, to either side of the layer's centre.
constexpr float FLASH_REACH = 30;

// A bonus value as the results write it: up to seven significant digits, no trailing zeros.
std::string BonusValue(float value) {
  // The longest result of this format, with sign, seven digits, point and exponent, is well under
  // 32 characters. A value of 3.0 is written as 3 and 2.50 as 2.5.
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
  return text;
}

// Compares ids and not pointers, because a restored segment may hold different objects for the
// same wrestler. Empty entries are passed over.
bool HasId(const std::vector<std::shared_ptr<WrestlerBaseCard>>& side, int32_t id) {
  return std::any_of(side.begin(), side.end(), [id](const auto& w) { return w && w->id == id; });
}

}  // namespace

float UIShow::WorldX(const platform::GameObject* object) const {
  // The object's own position (its pivot, the card's centre) against the layer's: one point
  // through the transforms rather than four corners, since every move step asks.
  const platform::RectTransform* c = cardCanvas.Get();
  const platform::RectTransform* rt = object ? platform::RectTransform::Of(object) : nullptr;
  // Without a layer or a transform the answer is 0, which callers read as standing in the middle.
  if (!c || !rt) return 0;
  // Dividing by the layer's scale makes the result independent of the canvas size, and a scale of
  // zero must not reach the division.
  const float scale = c->LossyScale().x;
  return scale != 0 ? (rt->Position().x - c->Position().x) / scale / WORLD_UNIT : 0;
}

bool UIShow::IsVisible(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(cardAnims.size())) return false;
  const platform::Animator* anim = cardAnims[static_cast<std::size_t>(slot)].Get();
  return anim && anim->GetBool("Visible");
}

// Turns a position in the value arrays into the display slot, beside GetWrestlerCard, which gives
// the card: position 1 of a three-a-side tag match is slot 4 but card 3. In a battle royal
// positions from 9 on give -1, since waiting entrants have no slot yet.
int UIShow::ValueSlot(int i) const {
  if (!segment || i < 0) return -1;
  const auto at = [i](const std::vector<int>& list) {
    return i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)] : -1;
  };
  switch (segment->segmentType) {
    case Type::MATCH:
    case Type::MATCH3: return at(match3Array);
    case Type::TAG_MATCH: return at(tagmatchArray);
    case Type::SKIT: return at(skitArray);
    case Type::TAG3_MATCH: return at(tagmatch3Array);
    case Type::TAG2_MATCH: return at(tagmatch2Array);
    case Type::BATTLE_ROYAL_10:
    case Type::BATTLE_ROYAL_20: return at(brArray);
    case Type::MIC_SPOT: return at(micspotArray);
    case Type::MATCH4: return -1;
  }
  return -1;
}

// Counts one wrestler a step nearer his target and returns his display slot, or -1 when nothing
// was done: no slot, a hidden card or no value for the position. UpdateValues uses the slot for
// the highlight and the elimination that follow.
int UIShow::StepValue(int i) {
  const int n = ValueSlot(i);
  if (n < 0 || !IsVisible(n) || !targetValues) return -1;
  if (i >= static_cast<int>(currentValues.size()) || i >= static_cast<int>(targetValues->size())) return -1;
  int32_t& current = currentValues[static_cast<std::size_t>(i)];
  const int32_t target = (*targetValues)[static_cast<std::size_t>(i)];
  const int32_t gap = target - current;
  // Steps are 2 until the remainder is below 2. A target of 5 is reached as 2, 4, 5. The min keeps
  // the value from passing the target, and a value that does not change is not counted as a move.
  const int32_t step = gap < 2 ? 1 : 2;
  const int32_t next = std::min(current + step, target);
  if (next != current) ++moves_;
  current = next;
  // The text gets the gap from before the step, so the move's stage matches the distance this step
  // started from.
  if (const std::shared_ptr<WrestlerBaseCard> card = GetWrestlerCard(i))
    UpdateDisplay(MoveText(*card, step, gap), DisplayText::Pulse, n);
  // An empty list must not reach the draw, which needs at least one clip to choose from.
  if (violent.empty())
    Warn("UIShow: no hit sounds; the moves play silent");
  else
    PlayClip(violent[static_cast<std::size_t>(platform::RandomInt(0, static_cast<int32_t>(violent.size())))]);
  return n;
}

// Plays one full turn of a wrestler: the step, its highlight, and then, if the value is complete,
// what his finish means in this kind of match. Each stage waits for the one before it, so a card
// is not blinked out while it is still glowing.
platform::Routine UIShow::UpdateValues(int i) {
  const int n = StepValue(i);
  if (n < 0) co_return;
  {
    const platform::RoutineHandle glow = platform::StartRoutine(this, HighlightDisplay(n));
    co_await glow;
  }
  // The screen may have been stopped or emptied while the highlight ran, so the members are
  // checked again after the wait.
  if (terminateNested || !segment || !targetValues) co_return;
  const auto p = static_cast<std::size_t>(i);
  const bool complete = currentValues[p] >= (*targetValues)[p];
  const std::shared_ptr<WrestlerBaseCard> card = GetWrestlerCard(i);
  if (Segment::IsBattleRoyal(segment->segmentType)) {
    // In a battle royal a complete value means the wrestler is out, except at matchTarget, which
    // is the winner's position.
    if (!complete || i == segment->matchTarget) co_return;
    const platform::RoutineHandle blink = platform::StartRoutine(this, BlinkDisplay(n));
    co_await blink;
    // Runs after the blink because it shows the same slot again with the next entrant.
    EntrantChange(i, n, card);
    co_return;
  }
  if (!segment->isEliminationMatch || !complete) co_return;
  // Eliminate both decides and records. If it refuses, the wrestler stays on the mat with a
  // complete value, and no blink is played.
  if (!Eliminate(i, n, card)) co_return;
  const platform::RoutineHandle blink = platform::StartRoutine(this, BlinkDisplay(n));
  co_await blink;
  const Type type = segment->segmentType;
  // Once the whole losing side is out, the values still open jump to their targets, so that
  // nothing is left to count.
  if ((type == Type::TAG_MATCH && toEliminate >= 2) || (type == Type::TAG3_MATCH && toEliminate >= 3))
    currentValues = *targetValues;
}

// Returns whether the wrestler leaves. A winner who falls is struck from the segment's winners,
// which changes the result; a loser only adds to toEliminate. The card may be null: the side is
// read from the slot alone.
bool UIShow::Eliminate(int, int n, const std::shared_ptr<WrestlerBaseCard>& card) {
  auto& winners = segment->winners;
  // Team one stands in slots 0, 2 and 4, team two in 6, 8 and 10.
  const bool winningSide = (n <= 4 && isWinnerTeam1) || (n >= 6 && !isWinnerTeam1);
  if (winningSide) {
    // A winner may fall only while more winners are left than are meant to survive. With toSurvive
    // 1 and two winners, the first to finish goes and the second is kept.
    if (toSurvive >= static_cast<int>(winners.size())) return false;
    const bool localWins = std::any_of(winners.begin(), winners.end(), [](const auto& w) { return w && w->IsLocal(); });
    // While a local wrestler is among the winners, partners who are not local cannot be
    // eliminated.
    if (card && !card->IsLocal() && localWins) return false;
    if (card) {
      std::vector<std::shared_ptr<WrestlerBaseCard>> kept;
      for (const auto& w : winners)
        if (!w || w->id != card->id) kept.push_back(w);
      winners = std::move(kept);
    }
    // DisQualify at 1 makes PushValue leave the cards in place after the ending, with no slide for
    // either side.
    if (winners.empty())
      segment->DisQualify = 1;
    else if (winners.size() == 1 && winners[0] && winners[0]->IsLocal() && segment->DisQualify == 0)
      segment->DisQualify = 1;
    return true;
  }
  // The last loser has to wait until the winners are down to toSurvive. If he fell earlier,
  // UpdateValues would close the count with too many survivors. With two a side the wait begins
  // after one elimination, with three a side after two.
  const Type type = segment->segmentType;
  if (((type == Type::TAG_MATCH && toEliminate >= 1) || (type == Type::TAG3_MATCH && toEliminate >= 2)) &&
      static_cast<int>(winners.size()) > toSurvive)
    return false;
  ++toEliminate;
  return true;
}

// Brings the next waiting entrant into a beaten wrestler's place. Value position p belongs to card
// p + 2, so positions 0 to 8 are on the mat and the waiting line starts at position 9 and card 11.
// Afterwards it checks whether just one value is still open and, if so, finishes the winner's.
void UIShow::EntrantChange(int i, int n, const std::shared_ptr<WrestlerBaseCard>& card) {
  std::vector<int32_t>& t = *targetValues;
  auto& cards = segment->cards;
  int found = -1;
  for (int k = 0; k + 9 < static_cast<int>(t.size()); ++k) {
    if (k + 11 >= static_cast<int>(cards.size())) {
      Warn("UIShow: a battle royal with more ratings than entrants; the waiting line ends at its last card");
      break;
    }
    if (terminateNested) break;
    // A rating of 0 marks a waiting place as used up: the swap below clears it, so the beaten
    // wrestler put back there is not called in again.
    if (cards[static_cast<std::size_t>(k + 11)] && t[static_cast<std::size_t>(k + 9)] > 0) {
      found = k;
      break;
    }
  }
  if (found >= 0) {
    const auto from = static_cast<std::size_t>(found + 9);
    const auto p = static_cast<std::size_t>(i);
    // If the entrant is the coming winner, the target follows him to his new position. Otherwise
    // UpdateValues would blink him out when his value is complete.
    if (segment->matchTarget == found + 9) segment->matchTarget = i;
    // The rating must be copied before its old place is cleared. The count for this position then
    // starts again from zero.
    t[p] = t[from];
    t[from] = 0;
    currentValues[p] = 0;
    // Held in its own pointer because both card places are overwritten below. With i = 3 and found
    // = 2, rating 11 moves to 3, card 13 moves to place 5 and the beaten wrestler's card goes to
    // place 13.
    const std::shared_ptr<BaseCard> entrant = cards[static_cast<std::size_t>(found + 11)];
    // BlinkDisplay has hidden the slot, so it is made visible again for the new picture.
    SetVisible(n, true);
    SetPicture(n, CardPicture(*entrant), *entrant);
    if (p + 2 < cards.size()) cards[p + 2] = entrant;
    cards[static_cast<std::size_t>(found + 11)] = card;
    ++moves_;
  }
  // Used-up places hold 0 against 0 and do not count as open. Waiting entrants with a rating do,
  // so the early finish below cannot come while one is still in line.
  int open = 0;
  for (std::size_t q = 0; q < currentValues.size() && q < t.size(); ++q) open += currentValues[q] < t[q] ? 1 : 0;
  const int target = segment->matchTarget;
  if (open != 1) return;
  if (target < 0 || target >= static_cast<int>(t.size()) || target >= static_cast<int>(currentValues.size())) {
    Warn("UIShow: a battle royal's winner stands at position " + std::to_string(target) + ", outside its values");
    return;
  }
  // Jumping to the target counts as a move only if it changes the value.
  if (currentValues[static_cast<std::size_t>(target)] != t[static_cast<std::size_t>(target)]) ++moves_;
  currentValues[static_cast<std::size_t>(target)] = t[static_cast<std::size_t>(target)];
}

// Gives the layer's offset from who is ahead: the first half of the values counts to the right,
// the second half to the left. The draw v strengthens it, times 1 up to 0.6, times 3 up to 0.7 and
// times 6 above. Values 10 and 8 against 5 and 6 give 7, so 21 at v = 0.65, before pushSpeed and
// aspect. The result stays within 90 units, scaled, on either side.
float UIShow::Tug(float v) const {
  const std::size_t half = currentValues.size() / 2;
  int64_t b = 0;
  for (std::size_t q = 0; q < currentValues.size(); ++q) b += q < half ? currentValues[q] : -currentValues[q];
  const int64_t m = (v > 0.6f ? 3 : 1) * (v > 0.7f ? 2 : 1);
  const float tug = aspect * static_cast<float>(b * m * pushSpeed);
  return std::clamp(tug, -90 * aspect, 90 * aspect);
}

// Returns the x the card layer should move to. With isProcessed set it is the swing of the running
// match. Otherwise it is the ending, where it also starts the slides of the single cards, so
// calling it then has an effect beyond its result.
float UIShow::PushValue() {
  const float v = platform::RandomFraction();
  if (isProcessed) {
    // A swing to either edge, regardless of the score, comes in 15 percent of draws each. As
    // larger draws return here, Tug sees only values from 0.15 to 0.85.
    if (v > 0.85f) return -90 * aspect;
    if (v < 0.15f) return 90 * aspect;
    return Tug(v);
  }
  if (!segment) return 0;
  if (segment->DisQualify == 1) return 0;
  if (segment->winners.empty() || !segment->winners[0]) {
    Warn("UIShow: a segment ended without a first winner; the cards stay where they stand");
    return 0;
  }
  const int32_t w = segment->winners[0]->id;
  const Type type = segment->segmentType;
  const bool inTeam1 = HasId(segment->team1, w);
  bool skipThree = false;
  // The losing side's manager slides off: slot 18 to the right when team one wins, slot 17 to the
  // left when it does not. A winner found in neither team is the third man, so both of them leave
  // and his own manager in slot 19 is spared.
  if (inTeam1) {
    SlideX(18, 800 * aspect);
  } else {
    SlideX(17, -800 * aspect);
    if (!HasId(segment->team2, w)) {
      SlideX(18, 800 * aspect);
      skipThree = true;
    }
  }
  if (!skipThree && type == Type::MATCH3 && CardAt(7)) SlideX(19, (inTeam1 ? 800 : -800) * aspect);
  const double delay = isTagFinisher ? 0 : 1;
  // Where wrestlers have left during the match, whoever is still visible is lined up in slot
  // order: the first in the middle, the second 16 units to the left, the rest 16 to the right.
  if (Segment::IsBattleRoyal(type) || segment->isEliminationMatch) {
    int lined = 0;
    for (int n = 0; n < static_cast<int>(cardAnims.size()); ++n) {
      if (!IsVisible(n)) continue;
      platform::RectTransform* rt = platform::RectTransform::Of(cardAnims[static_cast<std::size_t>(n)]->GetGameObject());
      const float world = lined == 0 ? 0.0f : lined == 1 ? -16.0f : 16.0f;
      // The distance to go is measured in layer units and turned back into local ones. A card at
      // 10 that is wanted at -16 moves by -26 times WORLD_UNIT from its present local x.
      const float local = rt->LocalPosition().x + (world - WorldX(rt->GetGameObject())) * WORLD_UNIT;
      platform::Tweens::MoveLocalX(rt, local, SLIDE).SetDelay(delay);
      ++lined;
    }
    return Tug(v);
  }
  if (type == Type::MATCH3) {
    // A missing card gives -1, so an empty place does not stop the comparison.
    const auto idAt = [this](int slot) { return CardAt(slot) ? CardAt(slot)->id : -1; };
    if (w == idAt(2)) {
      SlideX(8, 200 * aspect);
      SlideX(14, 800 * aspect);
      return 200 * aspect;
    }
    if (w == idAt(4)) {
      SlideX(2, -200 * aspect);
      SlideX(14, -200 * aspect);
      return -200 * aspect;
    }
    // Reached when the winner is neither card 2 nor card 4, which leaves the third man in slot 14.
    SlideX(2, -400 * aspect);
    SlideX(8, 200 * aspect);
    SlideX(14, 120 * aspect);
    return 200 * aspect;
  }
  const bool tag = Segment::IsTagKind(type);
  // The winners' own cards are spread out only in tag matches, while a single winner is carried by
  // the layer's move alone. The other side's slots are then all sent the same way, and SlideX
  // passes over those without a card object.
  if (inTeam1) {
    if (tag) {
      SlideX(0, 150, delay);
      SlideX(2, 330 * aspect, delay);
      SlideX(4, -10 * aspect, delay);
    }
    for (int n : {6, 8, 10}) SlideX(n, 200 * aspect);
    SlideX(14, 800 * aspect);
    return 150;
  }
  if (tag) {
    SlideX(6, -150, delay);
    SlideX(8, -330 * aspect, delay);
    SlideX(10, 10 * aspect, delay);
  }
  for (int n : {0, 2, 4, 14}) SlideX(n, -200 * aspect);
  return -150;
}

// Moves the card to a local x, not by a distance. Slots out of range or without a card are
// ignored, so callers can list more slots than a match uses.
void UIShow::SlideX(int slot, float x, double delay) {
  if (slot < 0 || slot >= static_cast<int>(cardAnims.size()) || !cardAnims[static_cast<std::size_t>(slot)].Get()) return;
  platform::RectTransform* rt = platform::RectTransform::Of(cardAnims[static_cast<std::size_t>(slot)]->GetGameObject());
  platform::Tweens::MoveLocalX(rt, x, SLIDE).SetDelay(delay);
}

// Takes -1 as nobody, which is what slotOf in UpdateBonuses returns for an unknown wrestler. The
// colour goes through SideColors, so unlike the glow of a counted step it stays on the rim.
void UIShow::Mark(int slot) {
  if (slot < 0) return;
  SideColors({slot}, Look::CARD_SHOW_HIGHLIGHT);
}

// Besides colouring the rims it remembers each colour in rims_, which HighlightDisplay puts back
// after its own glow. Setting an outline directly instead would lose the colour at the next
// highlight.
void UIShow::SideColors(const std::vector<int>& slots, const platform::Color& color) {
  // Grown on first use, with new entries clear, so that each highlight slot has a remembered
  // colour.
  if (rims_.size() < cardHighlights.size()) rims_.resize(cardHighlights.size(), platform::Color(0, 0, 0, 0));
  for (int slot : slots) {
    if (slot < 0 || slot >= static_cast<int>(cardHighlights.size())) continue;
    rims_[static_cast<std::size_t>(slot)] = color;
    if (platform::UIOutline* rim = cardHighlights[static_cast<std::size_t>(slot)].Get()) rim->SetEffectColor(color);
    if (slot < static_cast<int>(cardAnims.size()))
      if (platform::Animator* anim = cardAnims[static_cast<std::size_t>(slot)].Get()) anim->SetTrigger(highlightString);
  }
}

// Shows one bonus for 1.15 seconds in all. Only the flavor and type bonuses raise a wrestler's
// values; the others colour rims and show their text.
platform::Routine UIShow::UpdateBonuses(int i) {
  if (!segment || i < 0 || i >= static_cast<int>(segment->segmentBonuses.size())) co_return;
  // A copy, because the routine suspends further down and the segment's list may have changed by
  // then.
  const Segment::ResultBonus r = segment->segmentBonuses[static_cast<std::size_t>(i)];
  const std::string x = BonusValue(r.value);
  const Type type = segment->segmentType;
  const bool known = targetValues && r.wrestlerNum >= 0 && r.wrestlerNum < static_cast<int>(targetValues->size()) &&
                     r.wrestlerNum < static_cast<int>(currentValues.size());
  // Raises current and target together, so the gap between them stays as it was and a finished
  // value stays finished. The fraction is dropped: a bonus of 2.5 adds 2, while the text shows
  // +2.5.
  const auto raise = [this, &r, known] {
    if (!known) {
      Warn("UIShow: a bonus for wrestler " + std::to_string(r.wrestlerNum) + ", who has no value; nothing is raised");
      return;
    }
    const auto add = static_cast<int32_t>(r.value);
    currentValues[static_cast<std::size_t>(r.wrestlerNum)] += add;
    (*targetValues)[static_cast<std::size_t>(r.wrestlerNum)] += add;
  };
  const auto slotOf = [&r, known](std::initializer_list<int> slots) {
    return known && r.wrestlerNum >= 0 && r.wrestlerNum < static_cast<int>(slots.size()) ? *(slots.begin() + r.wrestlerNum) : -1;
  };
  std::string text;
  switch (r.type) {
    case Bonus::Flavor:
      // In a tag match the bonus belongs to a side, not to one wrestler: number 0 means the
      // favorites and 1 the underdogs. The first of them is compared with team one's leader to
      // find out which side to mark.
      if (type == Type::TAG_MATCH) {
        const auto& pick = r.wrestlerNum == 0 ? segment->favorites : segment->underdogs;
        if (known && (r.wrestlerNum == 0 || r.wrestlerNum == 1) && !pick.empty() && pick[0]) {
          const bool first = !segment->team1.empty() && segment->team1[0] && segment->team1[0]->id == pick[0]->id;
          Mark(first ? 3 : 9);
        }
      } else {
        Mark(slotOf({5, 1, 9, 3, 7}));
      }
      raise();
      text = "<size=25>Flavor Bonus:</size>\n+" + x;
      break;
    case Bonus::Wrestler:
      Mark(slotOf({4, 0, 8, 2, 6}));
      raise();
      text = "<size=25>Type Bonus:</size>\n+" + x;
      break;
    case Bonus::GoodBadMatch: {
      const std::shared_ptr<BaseCard> two = CardAt(2);
      const bool firstIsTwo =
          !segment->favorites.empty() && segment->favorites[0] && two && segment->favorites[0]->id == two->id;
      // The left side is good when the favorite is good and stands left, or is not good and stands
      // right. A good favorite who is not card 2 therefore makes the left side the bad one.
      const bool leftGood = r.favGood ? firstIsTwo : !firstIsTwo;
      SideColors({0, 2, 4}, leftGood ? Look::CARD_SHOW_GOOD_SIDE : Look::CARD_SHOW_BAD_SIDE);
      SideColors({6, 8, 10}, leftGood ? Look::CARD_SHOW_BAD_SIDE : Look::CARD_SHOW_GOOD_SIDE);
      text = "<size=25><color=#549cfd>Good</color> vs. <color=#f93d3e>Bad</color>:</size>\n+" + x;
      break;
    }
    case Bonus::MatchFlavor:
      Mark(5);
      text = "<size=25>Feud Bonus:</size>\n+" + x;
      break;
    case Bonus::TweenerMatch:
      SideColors({0, 2, 4, 6, 8, 10}, Look::CARD_SHOW_TWEENER_SIDE);
      text = "<size=25>Tweener vs. Tweener:</size>\n+" + x;
      break;
  }
  UpdateDisplay(text, DisplayText::Slow, 0);
  PlayClip(step);
  co_await platform::WaitForSeconds(0.35);
  // Clears the trigger on every slot, so that one the animator has not used yet does not start a
  // late highlight.
  for (auto& ref : cardAnims)
    if (platform::Animator* anim = ref.Get()) anim->ResetTrigger(highlightString);
  co_await platform::WaitForSeconds(0.8);
}

// Sets the central text with its pulse. The slot matters only for a counted step, where it names
// the acting wrestler and one of his possible opponents flashes; other callers can pass any value.
void UIShow::UpdateDisplay(const std::string& text, DisplayText displayText, int slot) {
  if (platform::UILabel* label = cardValues.Get()) label->SetText(text);
  PulseCardValue(displayText);
  if (displayText == DisplayText::Pulse) {
    const std::vector<int> candidates = FlashCandidates(slot);
    if (!candidates.empty())
      ColorCardImage(candidates[static_cast<std::size_t>(platform::RandomInt(0, static_cast<int32_t>(candidates.size())))]);
  }
  if (platform::UIGradient* g = gradient.Get()) g->SetEnabled(text.find("MIXED") != std::string::npos);
}

void UIShow::PulseCardValue(DisplayText displayText) {
  platform::Animator* anim = cardValuesAnim.Get();
  if (!anim) return;
  anim->SetTrigger(displayText == DisplayText::Pulse  ? "PulseFast"
                   : displayText == DisplayText::Slow ? "PulseSlow"
                                                      : "PulseWin");
}

// Lists the slots that can take the hit of the wrestler in slot cn. Special skits name theirs
// outright; otherwise it is the opposing side, narrowed to cards that exist and stand near the
// middle. An empty list means no flash.
std::vector<int> UIShow::FlashCandidates(int cn) const {
  if (!segment) return {};
  const Type type = segment->segmentType;
  if (type == Type::SKIT) {
    const int32_t id = segment->cards.empty() || !segment->cards[0] ? 0 : segment->cards[0]->id;
    if (id == 292 || id == 293) return {12};
    if (id == 294 || id == 295) return {platform::RandomFraction() > 0.5f ? 12 : 6};
    if (id == 296) {
      // Slot 12 is hit in half the cases, and slots 6 and 0 in a quarter each, as the second draw
      // is made only when the first fails.
      if (platform::RandomFraction() > 0.5f) return {12};
      return {platform::RandomFraction() > 0.5f ? 6 : 0};
    }
    return {};
  }
  std::vector<int> list;
  switch (type) {
    case Type::MATCH: list = {2, 8}; break;
    // An acting slot below 6 belongs to team one, so team two's slots are the targets, and the
    // other way round.
    case Type::TAG_MATCH: list = cn < 6 ? std::vector<int>{6, 10} : std::vector<int>{0, 4}; break;
    case Type::MATCH3: list = {2, 8, 14}; break;
    case Type::TAG3_MATCH: list = cn < 6 ? std::vector<int>{6, 10, 8} : std::vector<int>{0, 4, 2}; break;
    case Type::BATTLE_ROYAL_10:
    case Type::BATTLE_ROYAL_20: list = brArray; break;
    case Type::TAG2_MATCH: list = cn <= 5 ? std::vector<int>{6} : std::vector<int>{0, 4}; break;
    default: return {};
  }
  // In these matches beaten cards stay in place but are hidden, so they must not be picked.
  const bool onlyVisible = Segment::IsBattleRoyal(type) ||
                           ((type == Type::TAG_MATCH || type == Type::TAG3_MATCH) && segment->isEliminationMatch);
  std::vector<int> kept;
  for (int n : list) {
    if (n == cn || n < 0 || n >= static_cast<int>(cardImages.size()) || !cardImages[static_cast<std::size_t>(n)].Get())
      continue;
    if (onlyVisible && !IsVisible(n)) continue;
    const float x = WorldX(cardImages[static_cast<std::size_t>(n)]->GetGameObject());
    // Both ends are excluded: a card at 25 can be hit, one at exactly 30 cannot.
    if (x > -FLASH_REACH && x < FLASH_REACH) kept.push_back(n);
  }
  return kept;
}

// Runs to the pulse colour and back, half a second in all. Stopping an earlier flash and starting
// from white keeps quick hits from leaving the picture tinted halfway.
void UIShow::ColorCardImage(int i) {
  if (i < 0 || i >= static_cast<int>(cardImages.size())) return;
  platform::UIImage* image = cardImages[static_cast<std::size_t>(i)].Get();
  if (!image) return;
  platform::Tweens::KillByTarget(image);
  image->SetColor(platform::Color::White());
  // The completion asks the reference again, since the image may be gone by the time the first
  // half ends.
  platform::Ref<platform::UIImage> ref(image);
  platform::Tweens::ColorTo(image, pulseColor, FLASH).OnComplete([ref] {
    if (platform::UIImage* back = ref.Get()) platform::Tweens::ColorTo(back, platform::Color::White(), FLASH);
  });
}

// The glow of one counted step: rim and trigger on, the card up to 1.1 times its size and back.
// UpdateValues waits for it, so its length sets the pace of the count.
platform::Routine UIShow::HighlightDisplay(int cn) {
  if (cn < 0 || cn >= static_cast<int>(cardAnims.size()) || !cardAnims[static_cast<std::size_t>(cn)].Get()) co_return;
  platform::Animator* anim = cardAnims[static_cast<std::size_t>(cn)].Get();
  platform::RectTransform* rt = platform::RectTransform::Of(anim->GetGameObject());
  platform::UIOutline* rim =
      cn < static_cast<int>(cardHighlights.size()) ? cardHighlights[static_cast<std::size_t>(cn)].Get() : nullptr;
  if (rim) rim->SetEffectColor(Look::CARD_SHOW_HIGHLIGHT);
  anim->SetTrigger(highlightString);
  platform::Tweens::Scale(rt, 1.1f, HIGHLIGHT_UP);
  co_await platform::WaitForSeconds(HIGHLIGHT_UP);
  // Fetched again after the wait, because the card may have been destroyed in the meantime.
  anim = cardAnims[static_cast<std::size_t>(cn)].Get();
  if (!anim) co_return;
  anim->ResetTrigger(highlightString);
  platform::Tweens::Scale(rt, 1.0f, HIGHLIGHT_UP);
  co_await platform::WaitForSeconds(HIGHLIGHT_REST);
  // The rim goes back to what it showed between highlights: clear, or a side's colour.
  rim = cn < static_cast<int>(cardHighlights.size()) ? cardHighlights[static_cast<std::size_t>(cn)].Get() : nullptr;
  // Without a remembered colour, before any SideColors call, the rim goes back to clear.
  if (rim)
    rim->SetEffectColor(cn < static_cast<int>(rims_.size()) ? rims_[static_cast<std::size_t>(cn)]
                                                             : platform::Color(0, 0, 0, 0));
}

// Plays the blink, then hides the card and leaves time for it to fade. When the routine ends the
// slot is no longer visible, so StepValue skips it until EntrantChange shows it again.
platform::Routine UIShow::BlinkDisplay(int cn) {
  if (cn < 0 || cn >= static_cast<int>(cardAnims.size()) || !cardAnims[static_cast<std::size_t>(cn)].Get()) co_return;
  cardAnims[static_cast<std::size_t>(cn)]->Play("Blink", 2);
  co_await platform::WaitForSeconds(BLINK);
  SetVisible(cn, false);
  co_await platform::WaitForSeconds(BLINK_OUT);
}

}  // namespace tuvex
