// The results screen's display: the header, the earnings breakdown, the star bar, the segment
// panels and the venue heat bar's animation.
#include <string>

#include "data/catalogue/DataLoader.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Wait.h"
#include "platform/widgets/UIShine.h"
#include "results/HeatBarMotion.h"
#include "results/UIResult.h"
#include "results/UIResultDisplay.h"
#include "results/UISegmentReroll.h"
#include "shell/UIController.h"
#include "shell/kit/CardArt.h"
#include "shell/kit/Look.h"

namespace tuvex {
namespace {

constexpr platform::Color WHITE{1, 1, 1, 1};
constexpr platform::Color GREEN{0, 1, 0, 1};
constexpr platform::Color RED{1, 0, 0, 1};
constexpr double FIRST_PICTURE = 0.75;
constexpr double EVERY_PICTURE = 4;

void Write(const platform::Ref<platform::UILabel>& label, const std::string& text) {
  if (platform::UILabel* l = label.Get()) l->SetText(text);
}

void SetShown(const platform::Ref<platform::GameObject>& object, bool on) {
  if (platform::GameObject* o = object.Get()) o->SetActive(on);
}

VenueBaseCard::Heat HeatOf(const std::map<VenueBaseCard::Region, VenueBaseCard::Heat>& heat, int bar) {
  // Bars count from 0 and regions from 1, so bar 2 looks up region 3. A region missing from the
  // map counts as Neutral.
  const auto it = heat.find(static_cast<VenueBaseCard::Region>(bar + 1));
  return it == heat.end() ? VenueBaseCard::Heat::Neutral : it->second;
}

void TurnShine(platform::UIImage* image, float degrees) {
  if (!image) return;
  if (auto* shine = image->GetGameObject()->GetComponent<platform::UIShine>()) shine->SetAngle(degrees);
}

}  // namespace

void UIResult::WipeResultsOutput() {
  // The objects have to go before the list is cleared, because the list is what records which
  // objects the last display created.
  for (auto& object : results)
    if (platform::GameObject* o = object.Get()) platform::Destroy(o);
  results.clear();
}

void UIResult::UpdateResultsOutput() {
  if (!showData) return;
  const Show& show = *showData;
  if (platform::LayoutElement* info = infoPanel.Get()) info->SetPreferredHeight(infoPanelHeight);
  if (platform::UIImage* venue = venueName.Get()) {
    if (auto card = DataLoader::Instance().GetCard(show.venueCard))
      venue->SetSprite(CardArt::Picture(CardArt::TileImage(*card), *card));
    else
      platform::Log("UIResult: the show's venue {} is no catalogue card; no venue picture", show.venueCard);
  }
  Write(totaldrawResult, ResultsEarnings::DrawText(show.totalDraw));
  Write(attendanceResult, ResultsEarnings::AttendanceText(show.showAttendance));
  const ResultsEarnings earnings = ResultsEarnings::Of(show, ResultsEarnings::CommissionerBonus(false));
  Write(merchResult, earnings.merchText);
  Write(xfactorResult, ResultsEarnings::Money(show.xfactorEarnings));
  if (platform::UILabel* xfactor = xfactorResult.Get())
    if (platform::GameObject* row = xfactor->GetGameObject()->Parent()) row->SetActive(show.xfactorEarnings > 0);
  if (platform::UILabel* tag = ticketTag.Get()) tag->SetColor(show.Duplicate ? RED : WHITE);
  Write(ticketResult, ResultsEarnings::Money(show.ticketCost));
  Write(venueResult, ResultsEarnings::Money(show.venueCost));
  Write(sponsorResult, ResultsEarnings::Money(show.sponsorCost));
  Write(matchesResult, ResultsEarnings::Money(show.matchesCost));
  Write(commishResult, ResultsEarnings::Money(earnings.commissionerBonus));
  WriteFigures(earnings);
  WriteBonusRow(earnings);
  for (auto& row : p4vObjects) SetShown(row, show.isP4V);
  if (platform::GameObject* anchor = resultAnchor.Get()) {
    // The loop runs over the show's own segments by reference: the panel's name comes from the
    // segment's address minus the start of the list, which a copy would break. A segment that gets
    // no panel leaves a gap, so the names may run Segment0, Segment2.
    for (Segment& segment : showData->segments)
      if (UIResultDisplay* panel = ResultsTypeDisplay::Place(resultsTypeDisplays, segment, anchor)) {
        // Named by the segment's place in the show, so that each panel has a path of its own.
        panel->GetGameObject()->SetName("Segment" + std::to_string(&segment - showData->segments.data()));
        UISegmentReroll::Attach(panel);
        // WipeResultsOutput destroys just what is listed here. Nothing in this method removes
        // earlier panels, so a display that replaces another needs the wipe first.
        results.emplace_back(panel->GetGameObject());
      }
  }
}

void UIResult::UpdateResultsOutputReroll() {
  if (!showData) return;
  // Only the figures are written again. The header, the costs, the segment panels and the bonus
  // row's ticks and colours stay as the last full display left them.
  ResultsEarnings earnings = ResultsEarnings::Of(*showData, ResultsEarnings::CommissionerBonus(true));
  // The bonus is replaced on this local breakdown before WriteFigures formats it; the show itself
  // is not touched.
  earnings.bonus = earnings.unexplained;
  WriteFigures(earnings);
}

// The rows a reroll changes: the multiplier, the subtotals, the total, the bonus and the stars.
void UIResult::WriteFigures(const ResultsEarnings& earnings) {
  // Dereferenced without a check, because UpdateResultsOutput and UpdateResultsOutputReroll return
  // early on an empty showData. A further caller has to do the same.
  const Show& show = *showData;
  Write(multRating, ResultsEarnings::MultiplierText(earnings.multiplier));
  Write(subtotal1, ResultsEarnings::Money(earnings.gross));
  Write(subtotal2, ResultsEarnings::Money(earnings.rated));
  // Widened before doubling: a rated value of 1,500,000,000 gives 3,000,000,000, which a signed
  // 32-bit product could not hold.
  Write(subtotal3, ResultsEarnings::Money(int64_t{earnings.rated} * 2));
  Write(totalEarnings, ResultsEarnings::TotalText(show.showEarnings, show.xfactorEarnings));
  Write(bonusEarnings, earnings.BonusText());
  const float stars = show.GetStarRating();
  if (platform::UIImage* bar = ratingsValue.Get()) bar->SetFillAmount(stars);
  SetShown(dudValue, stars == 0);
}

void UIResult::WriteBonusRow(const ResultsEarnings& earnings) {
  const bool earned = earnings.BonusEarned();
  if (platform::UILabel* amount = bonusEarnings.Get()) amount->SetColor(earned ? GREEN : gray);
  for (auto& caption : bonusCaptions)
    if (platform::UILabel* c = caption.Get()) c->SetColor(earned ? WHITE : gray);
  SetShown(bonusTicked, earned);
  SetShown(bonusUnticked, !earned);
}

void UIResult::ShowHeatBar(const std::map<VenueBaseCard::Region, VenueBaseCard::Heat>& current) {
  if (platform::UIGradient* g = gradient.Get()) {
    const Look* look = Look::Instance();
    if (look) g->SetColors(look->CurrentScheme(1), look->CurrentScheme(0));
  }
  // The hot fills set the number of bars. The marker lists may be shorter, so each is checked
  // against its own size.
  const int bars = static_cast<int>(heatHot.size());
  for (int i = 0; i < bars; ++i) {
    const VenueBaseCard::Heat heat = HeatOf(current, i);
    // The markers rely on the order of the Heat values: below Neutral shows avoid, above it shows
    // book, and Neutral itself shows neither. They tell the new heat at once, while the fills
    // still start from the old one.
    if (static_cast<std::size_t>(i) < avoid.size()) SetShown(avoid[i], heat < VenueBaseCard::Heat::Neutral);
    if (static_cast<std::size_t>(i) < book.size()) SetShown(book[i], heat > VenueBaseCard::Heat::Neutral);
    SetHeatFills(i, HeatOf(previousHeat_, i));
  }
  StartRoutine("AnimateHeats", AnimateHeats(this, previousHeat_, current));
}

// Puts one bar at rest on a heat. The index must be below the size of heatHot, which is not
// checked here; both callers loop up to that size.
void UIResult::SetHeatFills(int i, VenueBaseCard::Heat heat) {
  // Running tweens are stopped before the fills are set, otherwise they would go on writing their
  // own values over them.
  platform::Tweens::KillById(HeatBarMotion::GROW_ID + i);
  platform::Tweens::KillById(HeatBarMotion::DRAIN_ID + i);
  const HeatBarMotion::Fills fills = HeatBarMotion::FillsOf(heat);
  if (platform::UIImage* hot = heatHot[static_cast<std::size_t>(i)].Get()) hot->SetFillAmount(fills.hot);
  if (static_cast<std::size_t>(i) >= heatCold.size()) return;
  if (platform::UIImage* cold = heatCold[static_cast<std::size_t>(i)].Get()) cold->SetFillAmount(fills.cold);
}

// Both maps are taken by value, since the coroutine lives on after the call that started it and
// references could dangle after the first wait. The screen is held as a plain pointer, so it has
// to exist for as long as the routine runs.
platform::Routine UIResult::AnimateHeats(UIResult* self, std::map<VenueBaseCard::Region, VenueBaseCard::Heat> prevHeat,
                                         std::map<VenueBaseCard::Region, VenueBaseCard::Heat> currentHeat) {
  // The bars rest on the previous heat for this long before the first change, so that the starting
  // state can be seen.
  co_await platform::WaitForSeconds(FIRST_PICTURE);
  // The loop has no end of its own and runs until the routine is stopped, as GiveYearUnlocks does
  // after a played show. Rounds begin about 0.75, 4.75 and 8.75 seconds after the start.
  while (true) {
    const int bars = static_cast<int>(self->heatHot.size());
    for (int i = 0; i < bars; ++i) {
      // Each round goes back to the previous heat first, so the same change is played again
      // instead of standing still at its end.
      self->SetHeatFills(i, HeatOf(prevHeat, i));
      // These are the same fills SetHeatFills has just written, worked out again because the plan
      // needs the starting amounts as numbers.
      const HeatBarMotion::Fills start = HeatBarMotion::FillsOf(HeatOf(prevHeat, i));
      self->AnimateHeat(i, HeatBarMotion::LevelOf(HeatOf(currentHeat, i)), start.hot, start.cold);
    }
    co_await platform::WaitForSeconds(EVERY_PICTURE);
  }
}

void UIResult::AnimateHeat(int i, int heatLevel, float hot, float cold) {
  const auto at = static_cast<std::size_t>(i);
  platform::UIImage* hotImage = at < heatHot.size() ? heatHot[at].Get() : nullptr;
  platform::UIImage* coldImage = at < heatCold.size() ? heatCold[at].Get() : nullptr;
  if (!hotImage || !coldImage) {
    platform::Log("UIResult: heat bar {} has no hot or cold fill; not animated", i);
    return;
  }
  // The plan decides which of the two fills grows and which drains, with target, duration and
  // delay for each move, so this method only has to apply it.
  const HeatBarMotion::Plan plan = HeatBarMotion::PlanOf(heatLevel, hot, cold);
  TurnShine(hotImage, plan.hotShine);
  TurnShine(coldImage, plan.coldShine);
  platform::UIImage* growing = plan.growsHot ? hotImage : coldImage;
  platform::UIImage* draining = plan.growsHot ? coldImage : hotImage;
  platform::Tween grow = platform::Tweens::FillAmount(growing, plan.grow.to, plan.grow.duration);
  // The ids must be the ones SetHeatFills stops, one pair per bar. With other ids a tween of an
  // earlier round could run on against the reset bar.
  grow.SetId(HeatBarMotion::GROW_ID + i).SetDelay(plan.grow.delay);
  // Only a plan that asks for it gets a linear growth; otherwise the tween keeps its default ease.
  // The drain below is linear in either case.
  if (plan.grow.linear) grow.SetEase(platform::Ease::LINEAR);
  platform::Tweens::FillAmount(draining, plan.drain.to, plan.drain.duration)
      .SetId(HeatBarMotion::DRAIN_ID + i)
      .SetEase(platform::Ease::LINEAR);
}

}  // namespace tuvex
