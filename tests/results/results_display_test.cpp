// The results screen's face: the earnings breakdown worked out from a show, its texts, the venue
// heat bar's motion, and the labels of the screen itself.
#include <gtest/gtest.h>

#include <string>

#include "results/HeatBarMotion.h"
#include "results/ResultsEarnings.h"
#include "results_fixture.h"

namespace tuvex::test {
namespace {

// A show rated 20 carries the multiplier 1; 16 carries 0.87.
Show Earned(int32_t tickets, int32_t sponsors, int32_t earnings, int32_t merch = 0, bool p4v = false,
            float rating = 20) {
  // The remaining fields keep their defaults; the breakdown is tested from these six alone,
  // without a scene or a player.
  Show show;
  show.ticketCost = tickets;
  show.sponsorCost = sponsors;
  show.showEarnings = earnings;
  show.merchEarnings = merch;
  show.isP4V = p4v;
  show.showRating = rating;
  return show;
}

TEST(ResultsEarningsTest, TheBreakdownExplainsTheEarningsAndNamesTheRest) {
  struct Case {
    const char* name;
    Show show;
    // gross is tickets, sponsors and commissioner cash together; rated is gross times the rating's
    // multiplier; base is rated, doubled for a pay-per-view; target is a tenth of base. What the
    // earnings hold beyond base and merch is the bonus: 5800 - 5000 - 500 leaves 300.
    int32_t commish, gross, rated, base, target, bonus;
    std::string merch;
  };
  const Case cases[] = {
      // Earnings exactly explained: no bonus, the row shows the target to reach.
      {"explained", Earned(4000, 1000, 5500, 500), 0, 5000, 5000, 5000, 500, 0, "$ 500"},
      // A pay-per-view doubles the rated figure; a tenth of 10000 stays 1000 in single precision.
      {"pay-per-view", Earned(4000, 1000, 10000, 0, true), 0, 5000, 5000, 10000, 1000, 0, "$ 0"},
      {"bonus earned", Earned(4000, 1000, 5800, 500), 0, 5000, 5000, 5000, 500, 300, "$ 500"},
      // No merch sold: a bonus under the target stands in the merch row instead.
      {"small bonus as merch", Earned(4000, 1000, 5200), 0, 5000, 5000, 5000, 500, 0, "$ 200"},
      {"large bonus, no merch", Earned(4000, 1000, 5900), 0, 5000, 5000, 5000, 500, 0, "No Data"},
      {"commissioner cash", Earned(4000, 1000, 5250), 250, 5250, 5250, 5250, 525, 0, "$ 0"},
      // 0.87 of 5000, and the earnings it explains.
      {"multiplier", Earned(4000, 1000, 4350, 0, false, 16), 0, 5000, 4350, 4350, 435, 0, "$ 0"},
      {"losing show", Earned(4000, 1000, -300, 0, false, 16), 0, 5000, 4350, 4350, 435, -4650, "$ 0"},
  };
  // With no merch sold, a positive rest leaves the bonus at 0. A rest of 200 is under the target
  // of 500 and moves to the merch text, while 900 is over it and gives "No Data". A negative rest
  // stays in the bonus: -300 - 4350 is -4650.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ResultsEarnings e = ResultsEarnings::Of(c.show, c.commish);
    EXPECT_EQ(e.commissionerBonus, c.commish);
    EXPECT_EQ(e.gross, c.gross);
    EXPECT_EQ(e.rated, c.rated);
    EXPECT_EQ(e.base, c.base);
    EXPECT_EQ(e.target, c.target);
    EXPECT_EQ(e.bonus, c.bonus);
    EXPECT_EQ(e.merchText, c.merch);
  }
}

TEST(ResultsEarningsTest, TextsReadAsTheScreenWritesThem) {
  // The two amounts are added before the sign is looked at, so -300 with 500 reads as a plain 200.
  // A negative sum gets the colour tag, with its minus before the dollar sign; zero counts as not
  // negative.
  EXPECT_EQ(ResultsEarnings::TotalText(-300, 0), "<color=#FF606C>-$ 300</color>");
  EXPECT_EQ(ResultsEarnings::TotalText(-300, 500), "$ 200");
  EXPECT_EQ(ResultsEarnings::TotalText(0, 0), "$ 0");
  // At most two decimals are written and trailing zeros are dropped, so 2.0 reads "2".
  EXPECT_EQ(ResultsEarnings::MultiplierText(0.87f), "x 0.87 multiplier");
  EXPECT_EQ(ResultsEarnings::MultiplierText(2.0f), "x 2 multiplier");
  EXPECT_EQ(ResultsEarnings::MultiplierText(1.25f), "x 1.25 multiplier");
  EXPECT_EQ(ResultsEarnings::DrawText(120), "Wrestler Draw Power Total: <color=#EB6BEB>120</color>");
  struct Case {
    float modifier;
    const char* prefix;
  };
  // The lower edge belongs to its band: 0.75 is still green while 0.74 is yellow, and 0.25 is
  // still red while 0.2 falls through to white. The edges are exact in binary floating point, so
  // no rounding blurs them.
  const Case cases[] = {{1.2f, "Attendance: <color=#FF00FF>"},  {1.0f, "Attendance: <color=#FF00FF>"},
                        {0.75f, "Attendance: <color=#00FF00>"}, {0.74f, "Attendance: <color=#FFFF00>"},
                        {0.5f, "Attendance: <color=#FFFF00>"},  {0.25f, "Attendance: <color=#FF0000>"},
                        {0.2f, "Attendance: <color=#FFFFFF>"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.modifier);
    Attendance attendance;
    attendance.aModifier = c.modifier;
    attendance.aString = "8,000";
    EXPECT_EQ(ResultsEarnings::AttendanceText(attendance), std::string(c.prefix) + "8,000</color>");
  }
}

// At most one side of a bar is filled. Neutral is not empty: it shows a sliver of 0.166 on the hot
// side, so a change from Neutral to a cold heat has something to drain first.
TEST(HeatBarMotionTest, FillsStartFromTheHeatBeforeTheShow) {
  using H = VenueBaseCard::Heat;
  const std::pair<H, HeatBarMotion::Fills> table[] = {
      {H::Coldest, {0, 1}}, {H::Cold, {0, 0.5f}}, {H::Neutral, {0.166f, 0}}, {H::Hot, {0.5f, 0}}, {H::Hottest, {1, 0}}};
  for (const auto& [heat, fills] : table) {
    SCOPED_TRACE(static_cast<int>(heat));
    EXPECT_FLOAT_EQ(HeatBarMotion::FillsOf(heat).hot, fills.hot);
    EXPECT_FLOAT_EQ(HeatBarMotion::FillsOf(heat).cold, fills.cold);
  }
}

TEST(HeatBarMotionTest, ABarDrainsTheWrongSideBeforeFillingTheOther) {
  // Hot to Coldest: the hot half drains over a second, then the cold side fills over two.
  const HeatBarMotion::Plan cooling = HeatBarMotion::PlanOf(-2, 0.5f, 0);
  // PlanOf takes the new heat from -2 to 2, then the hot and cold fills the bar starts with.
  // Motion runs at two seconds for a full bar: draining 0.5 takes 1 s and growing from 0 to 1
  // takes 2 s. The growth is delayed by the length of the drain, so the two sides do not move at
  // once.
  EXPECT_FALSE(cooling.growsHot);
  EXPECT_FLOAT_EQ(cooling.drain.to, 0);
  EXPECT_DOUBLE_EQ(cooling.drain.duration, 1.0);
  EXPECT_TRUE(cooling.drain.linear);
  EXPECT_FLOAT_EQ(cooling.grow.to, 1);
  EXPECT_DOUBLE_EQ(cooling.grow.duration, 2.0);
  EXPECT_DOUBLE_EQ(cooling.grow.delay, 1.0);
  EXPECT_FALSE(cooling.grow.linear);
  EXPECT_FLOAT_EQ(cooling.coldShine, -180);
  EXPECT_FLOAT_EQ(cooling.hotShine, -180);

  // A region staying neutral keeps its sliver, tweened over a little more than the minimum.
  const HeatBarMotion::Plan neutral = HeatBarMotion::PlanOf(0, 0.166f, 0);
  // The fill does not change here, yet the tween has a length: twice 0.166 gives 0.332 s. The cold
  // side is empty, so there is no drain and no delay.
  EXPECT_TRUE(neutral.growsHot);
  EXPECT_FLOAT_EQ(neutral.grow.to, 0.166f);
  EXPECT_NEAR(neutral.grow.duration, 0.332, 1e-6);
  EXPECT_DOUBLE_EQ(neutral.grow.delay, 0);
  EXPECT_FLOAT_EQ(neutral.hotShine, -180);
  EXPECT_DOUBLE_EQ(neutral.drain.duration, 0);

  // Cold to Hottest: the cold half drains first, then the hot side fills to the top over two.
  const HeatBarMotion::Plan warming = HeatBarMotion::PlanOf(2, 0, 0.5f);
  // This mirrors the cooling bar, with the cold side as the one to drain. Only the shine differs:
  // a growing hot side has angle 0.
  EXPECT_FLOAT_EQ(warming.grow.to, 1);
  EXPECT_DOUBLE_EQ(warming.grow.duration, 2.0);
  EXPECT_DOUBLE_EQ(warming.grow.delay, 1.0);
  EXPECT_DOUBLE_EQ(warming.drain.duration, 1.0);
  EXPECT_FLOAT_EQ(warming.hotShine, 0);
  // Hottest to Hot only shrinks the hot fill: its shine runs backwards.
  const HeatBarMotion::Plan easing = HeatBarMotion::PlanOf(1, 1, 0);
  // Start and end lie on the same side, so nothing drains and the half bar lost takes 0.5 times 2
  // s.
  EXPECT_FLOAT_EQ(easing.grow.to, 0.5f);
  EXPECT_DOUBLE_EQ(easing.grow.duration, 1.0);
  EXPECT_FLOAT_EQ(easing.hotShine, -180);
}

// A label that is not wired up gives a text no test expects, so the check fails with a readable
// message instead of reading through a null pointer.
std::string TextOf(const platform::Ref<platform::UILabel>& label) {
  return label.Get() ? label.Get()->Text() : std::string("<no label>");
}

TEST_F(ResultsTest, AReopenedShowWritesItsBreakdownAndStars) {
  auto show = PlayedShow(0, 0, -300, 0);
  // The fixture hands back the very show it put in the player's list, so figures changed here are
  // what the commit reads.
  show->ticketCost = 4000;
  show->sponsorCost = 1000;
  show->isP4V = true;
  Commit(false);
  UIResult* screen = Screen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(TextOf(screen->totalEarnings), "<color=#FF606C>-$ 300</color>");
  // 4000 + 1000 at multiplier 1 gives 5000, and the pay-per-view doubles it to 10000. The total is
  // the show's stored earnings and is not worked out from these rows, hence a loss beside positive
  // subtotals.
  EXPECT_EQ(TextOf(screen->subtotal2), "$ 5000");
  EXPECT_EQ(TextOf(screen->subtotal3), "$ 10000");
  EXPECT_EQ(TextOf(screen->ticketResult), "$ 4000");
  EXPECT_EQ(TextOf(screen->multRating), "x 1 multiplier");
  for (auto& row : screen->p4vObjects) EXPECT_TRUE(row.Get()->ActiveSelf());
  EXPECT_FLOAT_EQ(screen->ratingsValue.Get()->FillAmount(), show->GetStarRating());
  EXPECT_FALSE(screen->dudValue.Get()->ActiveSelf());
  EXPECT_FALSE(screen->heatPanel.Get()->ActiveSelf());
}

// The bonus row has two states. At 10000 the base of 2 x 5000 explains all the earnings, so the
// row shows the target, a tenth of base, in gray and unticked. A bonus above zero replaces the
// target and gets the tick.
TEST_F(ResultsTest, AnUnearnedBonusShowsTheTargetInGray) {
  auto show = PlayedShow(0, 0, 10000, 0);
  show->ticketCost = 4000;
  show->sponsorCost = 1000;
  show->isP4V = true;
  Commit(false);
  UIResult* screen = Screen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(TextOf(screen->bonusEarnings), "$ 1000");
  EXPECT_EQ(screen->bonusEarnings.Get()->GetColor(), screen->gray);
  EXPECT_FALSE(screen->bonusTicked.Get()->ActiveSelf());
  EXPECT_TRUE(screen->bonusUnticked.Get()->ActiveSelf());
  for (auto& caption : screen->bonusCaptions) EXPECT_EQ(caption.Get()->GetColor(), screen->gray);

  // 10600 - 10000 - 300 merch leaves a bonus of 300. It is below the target of 1000 but stays in
  // the bonus row, because merch was sold and has its own figure.
  show->showEarnings = 10600;
  show->merchEarnings = 300;
  // The screen pointer is kept across this second opening, so the test relies on the same
  // component being filled again.
  Commit(false);
  EXPECT_EQ(TextOf(screen->bonusEarnings), "$ 300");
  EXPECT_TRUE(screen->bonusTicked.Get()->ActiveSelf());
  EXPECT_EQ(TextOf(screen->merchResult), "$ 300");
}

}  // namespace
}  // namespace tuvex::test

namespace tuvex::test {
namespace {

TEST_F(ResultsTest, AJustPlayedShowAnimatesTheHeatBarFromTheOldHeatToTheNew) {
  player->SetIsVenueHeat(true);
  // Four recent shows in Asia and one in Europe: Asia cools, every other region warms.
  const auto venueIn = [](VenueBaseCard::Region region) {
    // The first venue found in the region will do. Zero stands for none and is ruled out by the
    // assertions below.
    for (const auto& [id, card] : DataLoader::Instance().venues)
      if (card && card->region == region) return id;
    return 0;
  };
  const int32_t asia = venueIn(VenueBaseCard::Region::Asia), europe = venueIn(VenueBaseCard::Region::Europe);
  ASSERT_NE(asia, 0);
  ASSERT_NE(europe, 0);
  // Places 0 to 4 fall in weeks 0, 1, 2, 3 and 0. These shows are only put into the list; the
  // single commit below is for the sixth.
  for (int32_t at : {0, 1, 2, 3, 4}) PlayedShow(at % 4, at)->venueCard = at == 4 ? europe : asia;
  // The old heat is copied before the sixth show joins the list, since the heat read after the
  // commit includes that show.
  const auto before = player->VenueHeat();
  PlayedShow(1, 5)->venueCard = asia;
  Commit(true);
  UIResult* screen = Screen();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->heatPanel.Get()->ActiveSelf());
  // The heat panel makes the header 150 taller than the 520 it has without one.
  EXPECT_FLOAT_EQ(screen->infoPanel.Get()->PreferredHeight(), 670);
  const auto after = player->VenueHeat();
  // Bar i belongs to the region with value i + 1, so the region with value 0 has no bar. A region
  // absent from the map counts as Neutral.
  const auto heatOf = [](const auto& map, int bar) {
    const auto it = map.find(static_cast<VenueBaseCard::Region>(bar + 1));
    return it == map.end() ? VenueBaseCard::Heat::Neutral : it->second;
  };
  const auto fillsAre = [&](const auto& map, const char* when) {
    for (int i = 0; i < static_cast<int>(screen->heatHot.size()); ++i) {
      SCOPED_TRACE(std::string(when) + " bar " + std::to_string(i));
      const HeatBarMotion::Fills fills = HeatBarMotion::FillsOf(heatOf(map, i));
      EXPECT_NEAR(screen->heatHot[i].Get()->FillAmount(), fills.hot, 1e-3);
      EXPECT_NEAR(screen->heatCold[i].Get()->FillAmount(), fills.cold, 1e-3);
    }
  };
  ASSERT_EQ(screen->heatHot.size(), 6u);
  // The two marks follow the new heat from the start and do not wait for the bars. A neutral
  // region shows neither.
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(screen->book[i].Get()->ActiveSelf(), heatOf(after, i) > VenueBaseCard::Heat::Neutral);
    EXPECT_EQ(screen->avoid[i].Get()->ActiveSelf(), heatOf(after, i) < VenueBaseCard::Heat::Neutral);
  }
  fillsAre(before, "at the start");
  // Half a second is still inside the 0.75 s wait, so the bars must not have moved.
  engine->Advance(0.5);
  fillsAre(before, "before the first picture");
  // 0.75 s of waiting and at most 3 s of draining and filling.
  engine->Advance(3.4);
  // By now 3.9 s have passed, beyond the longest course of 0.75 s waiting, 1 s draining and 2 s
  // filling.
  fillsAre(after, "once drawn");
  // The picture starts over at 4.75 s.
  engine->Advance(0.9);
  // With equal maps the check below could not tell a restarted picture from a finished one.
  ASSERT_NE(before, after) << "the show left every region as it was";
  {
    bool moved = false;
    // At 4.8 s the replay is only 0.05 s old. One bar away from its final fill is enough, as a
    // region whose heat did not change may stand still.
    for (int i = 0; i < 6; ++i) {
      const HeatBarMotion::Fills fills = HeatBarMotion::FillsOf(heatOf(after, i));
      moved = moved || std::abs(screen->heatHot[i].Get()->FillAmount() - fills.hot) > 1e-3 ||
              std::abs(screen->heatCold[i].Get()->FillAmount() - fills.cold) > 1e-3;
    }
    EXPECT_TRUE(moved) << "the second picture did not start";
  }
}

TEST_F(ResultsTest, WithoutVenueHeatTheHeaderStaysShort) {
  player->SetIsVenueHeat(false);
  PlayedShow(0, 0);
  Commit(true);
  UIResult* screen = Screen();
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->heatPanel.Get()->ActiveSelf());
  EXPECT_FLOAT_EQ(screen->infoPanel.Get()->PreferredHeight(), 520);
}

}  // namespace
}  // namespace tuvex::test

namespace tuvex::test {
namespace {

TEST_F(ResultsTest, ARerollRewritesTheFiguresButLeavesTheMerchRowAndTheBonusMarks) {
  auto show = PlayedShow(0, 0, 5200, 0);
  show->ticketCost = 4000;
  show->sponsorCost = 1000;
  Commit(false);
  UIResult* screen = Screen();
  ASSERT_NE(screen, nullptr);
  // 5200 - 5000 leaves 200, under the target of 500 and without merch sold, so the merch row shows
  // it.
  ASSERT_EQ(TextOf(screen->merchResult), "$ 200");
  ASSERT_TRUE(screen->bonusUnticked.Get()->ActiveSelf());

  // The rerolled segment lifted the show to the 0.87 band and its earnings with it.
  show->showRating = 16;
  show->showEarnings = 4350 + 900;
  screen->UpdateResultsOutputReroll();
  // Rated is now 0.87 x 5000 = 4350, and subtotal3 gets the doubled 8700 for this weekly show too.
  // The bonus text is 5250 - 4350 = 900, written as it is even though no merch was sold.
  EXPECT_EQ(TextOf(screen->multRating), "x 0.87 multiplier");
  EXPECT_EQ(TextOf(screen->subtotal2), "$ 4350");
  EXPECT_EQ(TextOf(screen->subtotal3), "$ 8700");
  EXPECT_EQ(TextOf(screen->totalEarnings), "$ 5250");
  EXPECT_EQ(TextOf(screen->bonusEarnings), "$ 900");
  EXPECT_FLOAT_EQ(screen->ratingsValue.Get()->FillAmount(), show->GetStarRating());
  // These three still show the state of the first filling: the old 200 in the merch row, the empty
  // tick and the gray colour, although the bonus figure is now 900.
  EXPECT_EQ(TextOf(screen->merchResult), "$ 200");
  EXPECT_TRUE(screen->bonusUnticked.Get()->ActiveSelf());
  EXPECT_EQ(screen->bonusEarnings.Get()->GetColor(), screen->gray);

  // Without a show the call returns with the labels untouched, so the text of the reroll above is
  // still there.
  screen->showData = nullptr;
  screen->UpdateResultsOutputReroll();
  EXPECT_EQ(TextOf(screen->multRating), "x 0.87 multiplier") << "nothing changes without a show";
}

}  // namespace
}  // namespace tuvex::test
