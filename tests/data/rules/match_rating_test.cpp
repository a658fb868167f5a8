// The match rules: who is the favourite and by how much, who wins and how, and how the match
// rates with the bonuses that explain it.
#include "data/cards/MatchBaseCard.h"

#include <algorithm>
#include <tuple>

#include "data/cards/FlavorBaseCard.h"
#include "data/cards/XFactorBaseCard.h"
#include "data/rules/RatingRules.h"
#include "data/rules/rating_support.h"

namespace {

using namespace tuvex;
using test::RatingTest;
using BonusType = Segment::BonusType;
using SegmentType = Segment::SegmentType;
using Flavors = std::vector<const FlavorBaseCard*>;
using XFactors = std::vector<const XFactorBaseCard*>;

// The tests fix every random number in advance. Script queues floats and integers for the rules to
// draw, Spent tells whether all were used, and calls logs each draw in order as F or as
// I(low,high), where high itself is never drawn. The ratings and bonuses members are filled by
// RateMatch, which replaces what an earlier call left there.
class MatchRulesTest : public RatingTest {
 protected:
  MatchBaseCard match;
  Segment segment;
  std::vector<int32_t> ratings;
  std::vector<Segment::ResultBonus> bonuses;

  void SetUp() override {
    RatingTest::SetUp();
    // The standard card matters because only it can bring a surprise finish; with another id
    // GetWinner takes no integer draw for one.
    match.id = Segment::STANDARD_MATCH_CARD;
  }

  static std::shared_ptr<FlavorBaseCard> Flavor(int32_t id, CardType kind) {
    auto flavor = std::make_shared<FlavorBaseCard>();
    flavor->id = id;
    flavor->cardType = kind;
    return flavor;
  }

  // Builds a card whose roll has already been settled, so it needs no draw of its own. Rules read
  // the pass values after a pass and the fail values after a failure, and tests fill in both to
  // show that the other set is ignored.
  static XFactorBaseCard Rolled(bool pass, bool backfire, float passStars, float failStars, int32_t passPush = 0,
                                int32_t failPush = 0) {
    XFactorBaseCard card;
    card.isPass = pass;
    card.isBackfire = backfire;
    card.pass.Rating = passStars;
    card.fail.Rating = failStars;
    card.pass.Push = passPush;
    card.fail.Push = failPush;
    return card;
  }

  // Draws for wrestlers who all perform `perf`, draw `draw` for the rating and do not grow.
  static std::vector<int32_t> Performances(std::size_t wrestlers, int32_t draw, int32_t perf = 1) {
    // RateMatch takes three integers per wrestler: performance, rating, growth. Two wrestlers with
    // a rating draw of 0 give {1, 0, 1, 1, 0, 1}. A scripted 0 is handed out although the real
    // range starts higher, which keeps the base rating at 0 and leaves only the bonuses visible.
    std::vector<int32_t> ints;
    for (std::size_t i = 0; i < wrestlers; ++i) ints.insert(ints.end(), {perf, draw, 1});
    return ints;
  }

  // Gives each side a single empty flavour slot, so a test names only the cards that matter to it.
  // The arguments after the teams are the flavour and X-factor of the match itself, then the
  // X-factors of the two sides.
  int32_t Rate(const Team& f, const Team& u, const FlavorBaseCard* flavorCard = nullptr,
               const XFactorBaseCard* xfactorCard = nullptr, const XFactorBaseCard* fXfactor = nullptr,
               const XFactors& uXfactor = {}) {
    return match.RateMatch({f, Flavors{nullptr}, XFactors{fXfactor}}, {u, Flavors{nullptr}, uXfactor}, flavorCard,
                           xfactorCard, ratings, bonuses);
  }
};

// ---- favourite ----

TEST_F(MatchRulesTest, TiedSidesAreSettledByOneDrawAtOneHalf) {
  const Team a{Wrestler(1, 10, 5)};
  const Team b{Wrestler(2, 10, 5)};
  Script({0.4999f}, {});
  // GetMatchFavorite returns a reference to one of the teams passed in, so the tests compare
  // addresses. The teams must therefore outlive the result.
  EXPECT_EQ(&match.GetMatchFavorite(a, nullptr, nullptr, b, nullptr, nullptr), &a);
  Script({0.5f}, {});
  EXPECT_EQ(&match.GetMatchFavorite(a, nullptr, nullptr, b, nullptr, nullptr), &b);
  EXPECT_TRUE(draws->Spent());
}

TEST_F(MatchRulesTest, StrongerSideIsFavouriteWithoutADraw) {
  const Team a{Wrestler(1, 10, 4)};
  const Team b{Wrestler(2, 10, 6)};
  // With nothing scripted and an empty call log, this shows that a clear favourite uses up no
  // random number. An extra draw here would shift all later draws of a seeded match.
  Script({}, {});
  EXPECT_EQ(&match.GetMatchFavorite(a, nullptr, nullptr, b, nullptr, nullptr), &b);
  EXPECT_TRUE(draws->calls.empty());
}

TEST_F(MatchRulesTest, XFactorPushCanTurnTheFavourite) {
  const Team a{Wrestler(1, 10, 5)};
  const Team b{Wrestler(2, 10, 6)};
  Script({}, {});
  // The push of 2 lifts a from 5 to 7, past the 6 of b.
  const XFactorBaseCard passed = Rolled(true, false, 0, 0, 2);
  EXPECT_EQ(&match.GetMatchFavorite(a, nullptr, &passed, b, nullptr, nullptr), &a);
  // A backfire hands the push to the other side; a failure costs the side that played the card.
  const XFactorBaseCard backfired = Rolled(true, true, 0, 0, 2);
  // Here a plays the card and b gains from it, 8 against 5. Had the push stayed with a, its 7
  // would have beaten 6.
  EXPECT_EQ(&match.GetMatchFavorite(b, nullptr, nullptr, a, nullptr, &backfired), &b);
  // The failure takes b from 6 to 3, below the 5 of a. The pass push of 5 must play no part, or b
  // would stand at 11.
  const XFactorBaseCard failed = Rolled(false, false, 0, 0, 5, -3);
  EXPECT_EQ(&match.GetMatchFavorite(b, nullptr, &failed, a, nullptr, nullptr), &a);
  EXPECT_TRUE(draws->calls.empty());
}

TEST_F(MatchRulesTest, ThreeWayTieDrawsAmongAllThreeSides) {
  const Team a{Wrestler(1, 10, 7)};
  const Team b{Wrestler(2, 10, 7)};
  // This side is far behind with a push of 1, yet a tie for the lead opens the draw to all three.
  // Below 0.33 a is chosen, below 0.66 b, and from there on c.
  const Team c{Wrestler(3, 10, 1)};
  for (const auto& [r, expected] :
       std::vector<std::pair<float, const Team*>>{{0.3299f, &a}, {0.33f, &b}, {0.6599f, &b}, {0.66f, &c}, {1.0f, &c}}) {
    Script({r}, {});
    EXPECT_EQ(&match.GetMatchFavorite(a, nullptr, b, nullptr, c, nullptr), expected) << r;
  }
  // The tie between a and b no longer matters once a third side leads alone with 9, so no draw is
  // taken.
  const Team strong{Wrestler(4, 10, 9)};
  Script({}, {});
  EXPECT_EQ(&match.GetMatchFavorite(a, nullptr, b, nullptr, strong, nullptr), &strong);
}

TEST_F(MatchRulesTest, FourWayTieDrawsInQuarters) {
  const Team a{Wrestler(1, 10, 3)};
  const Team b{Wrestler(2, 10, 3)};
  const Team c{Wrestler(3, 10, 3)};
  const Team d{Wrestler(4, 10, 3)};
  for (const auto& [r, expected] :
       std::vector<std::pair<float, const Team*>>{{0.2499f, &a}, {0.25f, &b}, {0.5f, &c}, {0.7499f, &c}, {0.75f, &d}}) {
    Script({r}, {});
    EXPECT_EQ(&match.GetMatchFavorite(a, nullptr, b, nullptr, c, nullptr, d, nullptr), expected) << r;
  }
  // One side at 4 leads three that are level at 3, and again a single leader needs no draw.
  const Team strong{Wrestler(5, 10, 4)};
  Script({}, {});
  EXPECT_EQ(&match.GetMatchFavorite(a, nullptr, b, nullptr, strong, nullptr, d, nullptr), &strong);
}

// ---- push and side bonuses ----

TEST_F(MatchRulesTest, BeltsAddToPushWorldCountingDouble) {
  auto champ = Wrestler(1, 10, 3);
  // The tag entry holds a different object with the same id and an empty slot beside it, so a
  // champion must be recognised by id and null partners skipped. The world belt adds 4 and the tag
  // belt 2, while the ladies belt belongs to wrestler 9 and adds nothing.
  player.champions = {{Segment::TitleMatchType::WORLD, {champ}},
                      {Segment::TitleMatchType::TAG, {nullptr, Wrestler(1, 10, 3)}},
                      {Segment::TitleMatchType::LADIES, {Wrestler(9, 10)}}};
  EXPECT_EQ(match.GetCombinedPush(Team{champ}, nullptr), 3 + 4 + 2);
  EXPECT_EQ(match.GetCombinedPush(Team{Wrestler(2, 10, 3)}, nullptr), 3);
}

TEST_F(MatchRulesTest, SuitedAndHardcoreWrestlersGetTheMatchPush) {
  match.wrestlerType = "Brawler";
  match.bonuses.Push = 3;
  match.hardcore.Push = 5;
  auto suited = Wrestler(1, 10, 1);
  suited->wrestlerType = "Brawler";
  auto hardcore = Wrestler(2, 10, 1);
  hardcore->hardcore = true;
  auto other = Wrestler(3, 10, 1);
  // The style must match in full: "Brawlers" begins with "Brawler" but earns nothing.
  other->wrestlerType = "Brawlers";
  // The style bonus gives 1 + 3 = 4, and the hardcore wrestler below gets 1 + 5 = 6 from the
  // card's separate hardcore values.
  EXPECT_EQ(match.GetCombinedPush(Team{suited}, nullptr), 4);
  EXPECT_EQ(match.GetCombinedPush(Team{hardcore}, nullptr), 6);
  EXPECT_EQ(match.GetCombinedPush(Team{other}, nullptr), 1);
}

TEST_F(MatchRulesTest, SharedCatalogueFactionAddsTwoUnlessATagTeamCardIsPlayed) {
  // Faction 5 appears in both lists, so the pair has 1 + 1 + 2 = 4.
  const Team stable{Wrestler(1, 10, 1, "5"), Wrestler(2, 10, 1, "2,5")};
  // Both carry "0", which means no faction, so having it in common adds nothing.
  const Team unaffiliated{Wrestler(3, 10, 1, "0"), Wrestler(4, 10, 1, "0")};
  EXPECT_EQ(match.GetCombinedPush(stable, nullptr), 4);
  EXPECT_EQ(match.GetCombinedPush(unaffiliated, nullptr), 2);
  const auto team = Flavor(800, CardType::TAG_TEAM);
  // The tag team card takes away the 2 for the shared faction and leaves 1 + 1. A sponsor card,
  // tried next, leaves the bonus alone.
  EXPECT_EQ(match.GetCombinedPush(stable, team.get()), 2);
  const auto sponsor = Flavor(801, CardType::SPONSOR);
  EXPECT_EQ(match.GetCombinedPush(stable, sponsor.get()), 4);
}

TEST_F(MatchRulesTest, DebutAndStableBonuses) {
  player.debuts = {1};
  EXPECT_EQ(match.BonusFaction(Team{Wrestler(1, 10)}, nullptr), 10);
  // Maps an id to the stables it belongs to. Wrestlers 2 and 3 share stable 40, wrestler 4 has no
  // entry, and 700 is the id of a flavour card that acts as manager.
  player.stables = {{2, {40}}, {3, {40, 41}}, {700, {40}}};
  EXPECT_EQ(match.BonusFaction(Team{Wrestler(2, 10), Wrestler(3, 10)}, nullptr), 1);
  EXPECT_EQ(match.BonusFaction(Team{Wrestler(2, 10), Wrestler(4, 10)}, nullptr), 0);
  // A lone wrestler with a manager of his stable counts as a stable.
  const auto manager = Flavor(700, CardType::EVENT);
  EXPECT_EQ(match.BonusFaction(Team{Wrestler(2, 10)}, manager.get()), 1);
  // The same id on a sponsor card must not count, so the card type decides whether a flavour can
  // be a manager.
  const auto sponsor = Flavor(700, CardType::SPONSOR);
  EXPECT_EQ(match.BonusFaction(Team{Wrestler(2, 10)}, sponsor.get()), 0);
}

TEST_F(MatchRulesTest, VenueFocusBonusNeedsABookedWeekAndAnExactFaction) {
  const Team focused{Wrestler(1, 10, 0, "3,7")};
  // "3,77" contains the character 7 but not faction 7. A plain text search would wrongly give this
  // team the bonus.
  const Team near{Wrestler(2, 10, 0, "3,77")};
  EXPECT_EQ(match.BonusVenue(focused), 0) << "no week is being booked";
  BookShowAt(500, "7");
  EXPECT_EQ(match.BonusVenue(focused), 2);
  EXPECT_EQ(match.BonusVenue(near), 0);
  // The booked week and venue stay as they are, so the change of federation alone removes the
  // bonus.
  screens.otherFed = true;
  EXPECT_EQ(match.BonusVenue(focused), 0) << "a rival federation's show";
}

// ---- target ----

TEST_F(MatchRulesTest, TargetDividesTheUnderdogsByTheirNumber) {
  const Team favourite{Wrestler(1, 10, 10)};
  const auto pushed = Flavor(810, CardType::SPONSOR);
  pushed->bonuses.Push = 2;
  segment.segmentType = SegmentType::MATCH;
  EXPECT_EQ(match.GetMatchTarget(favourite, nullptr, nullptr, Team{Wrestler(2, 10, 4)}, Flavors{nullptr},
                                 XFactors{nullptr}, segment),
            6);
  segment.segmentType = SegmentType::MATCH3;
  const Team two{Wrestler(2, 10, 4), Wrestler(3, 10, 3)};
  // The underdogs' 4 + 3 is shared between two, and 10 - 3.5 comes out as 7.
  EXPECT_EQ(match.GetMatchTarget(favourite, nullptr, nullptr, two, Flavors{nullptr, nullptr}, XFactors{}, segment), 7);
  // Each flavour adds its push of 2 before the division: 10 - 11 / 2 is 4.5 and comes out as 5.
  EXPECT_EQ(
      match.GetMatchTarget(favourite, nullptr, nullptr, two, Flavors{pushed.get(), pushed.get()}, XFactors{}, segment),
      5);
  segment.segmentType = SegmentType::MATCH4;
  const Team three{Wrestler(2, 10, 4), Wrestler(3, 10, 3), Wrestler(4, 10, 2)};
  const XFactorBaseCard failed = Rolled(false, false, 0, 0, 0, -3);
  // The penalty lowers the underdogs' total from 9 to 6, so a third of it is 2 and the target is
  // 10 - 2 = 8. Without the failed card it would be 7. Empty X-factor slots are skipped.
  EXPECT_EQ(match.GetMatchTarget(favourite, nullptr, nullptr, three, Flavors{nullptr, nullptr, nullptr},
                                 XFactors{nullptr, &failed, nullptr}, segment),
            8)
      << "the failed card's penalty counts against the underdogs";
}

TEST_F(MatchRulesTest, TwoUnderdogFlavoursLeaveTheCombinedPushWithoutAFlavour) {
  // A tag team card would drop the shared-faction push; with two underdog flavours it is not used.
  const Team stable{Wrestler(2, 10, 1, "5"), Wrestler(3, 10, 1, "5")};
  const auto team = Flavor(800, CardType::TAG_TEAM);
  const Team favourite{Wrestler(1, 10, 20)};
  // A plain match does not divide by head count, so the two underdogs count with their full push.
  // With two flavour slots that is 1 + 1 + 2 and the target is 16. With the tag team card alone
  // the faction bonus goes and the target is 18.
  segment.segmentType = SegmentType::MATCH;
  EXPECT_EQ(
      match.GetMatchTarget(favourite, nullptr, nullptr, stable, Flavors{team.get(), nullptr}, XFactors{}, segment), 16);
  EXPECT_EQ(match.GetMatchTarget(favourite, nullptr, nullptr, stable, Flavors{team.get()}, XFactors{}, segment), 18);
}

// ---- winner ----

TEST_F(MatchRulesTest, TargetOfTwentyWinsEveryDrawBelowOne) {
  const Team f{Wrestler(1, 10)};
  const Team u{Wrestler(2, 10)};
  // The last value is the largest float below 1, so the winning limit must be a full 1 and the
  // draw must lie strictly below it.
  for (const float r : {0.0f, 0.5f, 0.99999994f}) {
    // The first float is the draw for a surprise finish, and 0.1 keeps it from happening. The
    // second decides the winner.
    Script({0.1f, r}, {});
    EXPECT_EQ(match.GetWinner(f, u, 20, segment, false), f) << r;
  }
  Script({0.1f, 1.0f}, {});
  EXPECT_EQ(match.GetWinner(f, u, 20, segment, false), u);
  // A target of -20 never wins, not even on a draw of 0.
  Script({0.1f, 0.0f}, {});
  EXPECT_EQ(match.GetWinner(f, u, -20, segment, false), u);
  // Without a margin the favourite wins below one half.
  Script({0.1f, 0.4999f}, {});
  EXPECT_EQ(match.GetWinner(f, u, 0, segment, false), f);
  Script({0.1f, 0.5f}, {});
  EXPECT_EQ(match.GetWinner(f, u, 0, segment, false), u);
}

TEST_F(MatchRulesTest, StandardMatchDrawsASurpriseFinishFromNinetyFivePercent) {
  const Team f{Wrestler(1, 10)};
  const Team u{Wrestler(2, 10)};
  Script({0.95f, 0.1f}, {2});
  match.GetWinner(f, u, 0, segment, false);
  EXPECT_EQ(segment.DisQualify, 2);
  // The order is part of the rule: first the chance of a surprise finish, then which one from 1 to
  // 5, then the winner.
  EXPECT_EQ(draws->calls, (std::vector<std::string>{"F", "I(1,6)", "F"}));
  // The segment is shared by both halves of the test, so the earlier finish has to be cleared
  // before the second half can show that none was set.
  segment.DisQualify = 0;
  Script({0.9499f, 0.1f}, {});
  match.GetWinner(f, u, 0, segment, false);
  EXPECT_EQ(segment.DisQualify, 0);
  EXPECT_TRUE(draws->Spent());
}

TEST_F(MatchRulesTest, SurpriseFinishExceptions) {
  const Team f{Wrestler(1, 10)};
  const Team u{Wrestler(2, 10)};
  struct Case {
    const char* name;
    void (*prepare)(Segment&, MatchBaseCard&, bool& tutorial);
  };
  // Each row changes a single condition from the standard match, so a failure points at one
  // exception. The lambdas capture nothing, which lets them be stored as plain function pointers.
  const Case cases[] = {
      {"another match card", [](Segment&, MatchBaseCard& m, bool&) { m.id = 227; }},
      {"battle royal of 10", [](Segment& s, MatchBaseCard&, bool&) { s.segmentType = SegmentType::BATTLE_ROYAL_10; }},
      {"battle royal of 20", [](Segment& s, MatchBaseCard&, bool&) { s.segmentType = SegmentType::BATTLE_ROYAL_20; }},
      {"tournament", [](Segment& s, MatchBaseCard&, bool&) { s.isTournamentMatch = true; }},
      {"elimination", [](Segment& s, MatchBaseCard&, bool&) { s.isEliminationMatch = true; }},
      {"programme", [](Segment& s, MatchBaseCard&, bool&) { s.segmentProgram = true; }},
      {"tutorial", [](Segment&, MatchBaseCard&, bool& t) { t = true; }},
  };
  for (const Case& c : cases) {
    Segment seg;
    MatchBaseCard card;
    card.id = Segment::STANDARD_MATCH_CARD;
    // Segment and card are new in every round, but the tutorial flag lives in the fixture and has
    // to be reset by hand.
    screens.tutorial = false;
    c.prepare(seg, card, screens.tutorial);
    // A draw of 1.0 would bring a surprise finish in a standard match. No integer is scripted,
    // since none of these cases may ask for one.
    Script({1.0f, 0.1f}, {});
    card.GetWinner(f, u, 0, seg, false);
    EXPECT_EQ(seg.DisQualify, 0) << c.name;
    EXPECT_EQ(draws->intCalls.size(), 0u) << c.name;
    draws->calls.clear();
  }
}

TEST_F(MatchRulesTest, DrawSponsorsForceTheirFinish) {
  const Team f{Wrestler(1, 10)};
  const Team u{Wrestler(2, 10)};
  for (const auto& [sponsor, finish] : std::vector<std::pair<int32_t, int32_t>>{{589, 1}, {590, 4}, {591, 3}}) {
    Segment seg;
    // GetWinner finds the sponsor among the segment's cards, so the segment must hold it next to
    // the match card.
    seg.cards = {std::make_shared<MatchBaseCard>(match), Flavor(sponsor, CardType::SPONSOR)};
    Script({0.1f, 0.1f}, {});
    match.GetWinner(f, u, 0, seg, false);
    EXPECT_EQ(seg.DisQualify, finish) << sponsor;
    // The sponsor overrides a surprise finish drawn before it.
    Script({0.97f, 0.1f}, {5});
    match.GetWinner(f, u, 0, seg, false);
    EXPECT_EQ(seg.DisQualify, finish) << sponsor;
  }
  Segment seg;
  // 592 is the first id after the three draw sponsors, and its card forces nothing.
  seg.cards = {std::make_shared<MatchBaseCard>(match), Flavor(592, CardType::SPONSOR)};
  Script({0.1f, 0.1f}, {});
  match.GetWinner(f, u, 0, seg, false);
  EXPECT_EQ(seg.DisQualify, 0);
}

TEST_F(MatchRulesTest, LocalUnderdogAlwaysLosesUnlessLocalsAreIgnored) {
  const Team f{Wrestler(1, 10)};
  const Team local{Wrestler(10000, 10)};
  // Only the surprise finish draw is scripted. The local's defeat is settled without a second
  // draw, even though a target of -100 would otherwise hand the underdog the win.
  Script({0.1f}, {});
  EXPECT_EQ(match.GetWinner(f, local, -100, segment, false), f);
  EXPECT_TRUE(draws->Spent());
  // With the last argument true the normal draw is back, and 0.9 is not below one half, so the
  // local wins.
  Script({0.1f, 0.9f}, {});
  EXPECT_EQ(match.GetWinner(f, local, 0, segment, true), local);
  // 9995 is the second id treated as a local.
  const Team otherLocal{Wrestler(9995, 10)};
  Script({0.1f}, {});
  EXPECT_EQ(match.GetWinner(f, otherLocal, -100, segment, false), f);
}

TEST_F(MatchRulesTest, LocalFavouriteLoses) {
  // Neither a push of 50 nor a target of 100 helps a local favourite, and here too no winner draw
  // is taken.
  const Team local{Wrestler(10000, 10, 50)};
  const Team u{Wrestler(2, 10)};
  Script({0.1f}, {});
  EXPECT_EQ(match.GetWinner(local, u, 100, segment, false), u);

  segment.segmentType = SegmentType::MATCH4;
  const auto u0 = Wrestler(2, 10, 5);
  const auto u1 = Wrestler(3, 10, 5);
  const auto u2 = Wrestler(4, 10, 3);
  Script({0.1f}, {});
  EXPECT_EQ(match.GetWinner(local, Team{u0, u1, u2}, 100, segment, false), Team{u2}) << "ties go to the later one";
  // The team shares this wrestler object, so the raised push counts in the next call. With 6
  // against 5 and 3, u0 is now strictly ahead and takes the win.
  u0->stats.Push = 6;
  Script({0.1f}, {});
  EXPECT_EQ(match.GetWinner(local, Team{u0, u1, u2}, 100, segment, false), Team{u0});

  segment.segmentType = SegmentType::MATCH3;
  const auto v0 = Wrestler(5, 10, 4);
  const auto v1 = Wrestler(6, 10, 4);
  Script({0.1f}, {});
  EXPECT_EQ(match.GetWinner(local, Team{v0, v1}, 100, segment, false), Team{v1}) << "a push tie goes to u1";
  v0->stats.Push = 5;
  Script({0.1f}, {});
  EXPECT_EQ(match.GetWinner(local, Team{v0, v1}, 100, segment, false), Team{v0});
}

TEST_F(MatchRulesTest, MultiWayUnderdogWinnerIsDrawnOrTheStronger) {
  segment.segmentType = SegmentType::MATCH3;
  const Team f{Wrestler(1, 10)};
  const auto u0 = Wrestler(2, 10, 6);
  const auto u1 = Wrestler(3, 10, 6);
  const Team u{u0, u1};
  // The third float decides how the winning underdog is picked. Up to and including 0.75 the
  // stronger one wins, with u1 taking a tie.
  Script({0.1f, 0.9f, 0.75f}, {});
  EXPECT_EQ(match.GetWinner(f, u, 0, segment, false), Team{u1});
  // Just above 0.75 an integer draw names the index instead, and 0 gives u0. The logged range
  // I(0,2) covers both underdogs.
  Script({0.1f, 0.9f, 0.7501f}, {0});
  EXPECT_EQ(match.GetWinner(f, u, 0, segment, false), Team{u0});
  EXPECT_EQ(draws->calls.back(), "I(0,2)");
  // Now 7 against 6, so u0 is the stronger and a low third float picks it.
  u0->stats.Push = 7;
  Script({0.1f, 0.9f, 0.2f}, {});
  EXPECT_EQ(match.GetWinner(f, u, 0, segment, false), Team{u0});
}

// ---- rating ----

TEST_F(MatchRulesTest, OneOnOneRatingWithMarkDownAndMirroredAlignments) {
  const Team f{Wrestler(1, 10, 0, "0", Align::Pure_Good)};
  const Team u{Wrestler(2, 10, 0, "0", Align::Pure_Evil)};
  // Favourite: performance 5, rating draw 20 (40, cut to 10 - 1 - 30 / 4 = 2); underdog: draw 2 (4).
  Script({0.1f}, {5, 20, 1, 5, 2, 1});
  // The ratings 2 and 4 average 3, the mirrored alignments add 2, and the swing draw of 0.1 leaves
  // the 5 unchanged.
  EXPECT_EQ(Rate(f, u), 5);
  EXPECT_EQ(ratings, (std::vector<int32_t>{2, 4}));
  ASSERT_EQ(bonuses.size(), 1u);
  EXPECT_EQ(bonuses[0].type, BonusType::GoodBadMatch);
  EXPECT_TRUE(bonuses[0].favGood);
  EXPECT_FLOAT_EQ(bonuses[0].value, 2);
  // Favourites are rated before underdogs, each with performance, rating and growth draws, and the
  // swing float comes last. The rating range starts at 2, which is floor(10 / 4).
  EXPECT_EQ(draws->calls,
            (std::vector<std::string>{"I(1,51)", "I(2,21)", "I(1,51)", "I(1,51)", "I(2,21)", "I(1,51)", "F"}));
}

TEST_F(MatchRulesTest, AlignmentBonusTable) {
  struct Case {
    Align f;
    Align u;
    int32_t rating;
    std::optional<BonusType> type;
    bool favGood;
  };
  // An exact mirror, such as Heroic against Despicable, is worth 2, and so are two tweeners. Any
  // other pairing here of a good with an evil side is worth 1. A tweener against a heel, or two
  // good sides, gives nothing and records no bonus. The favGood flag tells which side was the good
  // one.
  const Case cases[] = {
      {Align::Tweener, Align::Tweener, 2, BonusType::TweenerMatch, false},
      {Align::Heroic, Align::Despicable, 2, BonusType::GoodBadMatch, true},
      {Align::Dirty, Align::Honorable, 2, BonusType::GoodBadMatch, false},
      {Align::Heroic, Align::Dirty, 1, BonusType::GoodBadMatch, true},
      {Align::Pure_Evil, Align::Heroic, 1, BonusType::GoodBadMatch, false},
      {Align::Tweener, Align::Dirty, 0, std::nullopt, false},
      {Align::Heroic, Align::Pure_Good, 0, std::nullopt, false},
  };
  for (const Case& c : cases) {
    // With rating draws of 0 the number returned is the alignment bonus alone.
    Script({0.1f}, Performances(2, 0));
    EXPECT_EQ(Rate(Team{Wrestler(1, 10, 0, "0", c.f)}, Team{Wrestler(2, 10, 0, "0", c.u)}), c.rating);
    if (!c.type) {
      EXPECT_TRUE(bonuses.empty());
      continue;
    }
    ASSERT_EQ(bonuses.size(), 1u);
    EXPECT_EQ(bonuses[0].type, *c.type);
    EXPECT_EQ(bonuses[0].favGood, c.favGood);
  }
  // Two alignments on one side: no mirror, but faces against heels still counts.
  Script({0.1f}, Performances(3, 0));
  EXPECT_EQ(Rate(Team{Wrestler(1, 10, 0, "0", Align::Heroic), Wrestler(3, 10, 0, "0", Align::Pure_Good)},
                 Team{Wrestler(2, 10, 0, "0", Align::Despicable)}),
            1);
}

TEST_F(MatchRulesTest, XFactorCapsAndSwingBands) {
  // Both wrestlers have a skill of 40, so a draw of 10 counts as 20 without being cut, and a draw
  // of 0 leaves only what the cards add.
  const auto rate = [this](const XFactorBaseCard* m, const XFactorBaseCard* f, XFactors u, int32_t draw) {
    Script({0.1f}, Performances(2, draw));
    return Rate(Team{Wrestler(1, 40)}, Team{Wrestler(2, 40)}, nullptr, m, f, u);
  };
  const XFactorBaseCard star = Rolled(true, false, 1, 0);
  const XFactorBaseCard threeStars = Rolled(true, true, 3, 0);
  const XFactorBaseCard failed = Rolled(false, false, 5, -1);
  EXPECT_EQ(rate(&star, &star, {&star}, 0), 16) << "three cards above two stars add exactly 16";
  // A star is worth 8 points, so two cards would bring 16 but are held to 12. The three cards
  // above would bring 24 and are set to 16.
  EXPECT_EQ(rate(&star, &star, {}, 0), 12) << "two cards add at most 12";
  // An empty slot among the underdogs' cards is not counted as a second card.
  EXPECT_EQ(rate(nullptr, nullptr, {&star, nullptr}, 0), 8);
  // One card keeps its full 3 × 8 points.
  EXPECT_EQ(rate(&threeStars, nullptr, {}, 0), 24) << "one card is not capped, backfire or not";
  // Rated 20 each, three failing cards take 24 away: nothing stops the fall at 0.
  EXPECT_EQ(rate(&failed, &failed, {&failed}, 10), 0);
  // A single failure takes 8 from 20. Only the fail rating of -1 counts; the 5 stars for a pass
  // are ignored.
  EXPECT_EQ(rate(&failed, nullptr, {}, 10), 12);
}

TEST_F(MatchRulesTest, UnderdogsTakeTheLastUnderdogFlavoursSkill) {
  const auto first = Flavor(820, CardType::SPONSOR);
  first->bonuses.Skill = 5;
  const auto second = Flavor(821, CardType::SPONSOR);
  second->bonuses.Skill = 2;
  const Team f{Wrestler(1, 12)};
  const Team u{Wrestler(2, 12), Wrestler(3, 12)};
  // The underdogs rate on 12 + 2: their draws start at floor(14 / 4) = 3, and 40 is cut to 7.
  Script({0.1f}, {1, 0, 1, 1, 20, 1, 1, 20, 1});
  match.RateMatch({f, Flavors{nullptr}, XFactors{nullptr}}, {u, Flavors{first.get(), second.get()}, XFactors{}},
                  nullptr, nullptr, ratings, bonuses);
  // Every wrestler takes three draws, so indexes 4 and 7 are the rating draws of the two
  // underdogs. Had the first flavour's 5 counted, the range would start at floor(17 / 4) = 4.
  EXPECT_EQ(draws->calls[4], "I(3,21)");
  EXPECT_EQ(draws->calls[7], "I(3,21)");
  // The doubled draw of 40 is 26 above the skill of 14, and 14 - 1 - floor(26 / 4) gives 7.
  EXPECT_EQ(ratings, (std::vector<int32_t>{0, 7, 7}));
  // Both flavours are recorded with their own value, though only the last one affects the
  // underdogs' skill. A wrestlerNum of 1 marks the underdog side and 0 the favourite's.
  ASSERT_EQ(bonuses.size(), 2u);
  EXPECT_EQ(bonuses[0].cardNumber, 820);
  EXPECT_EQ(bonuses[0].wrestlerNum, 1);
  EXPECT_FLOAT_EQ(bonuses[0].value, 5);
  EXPECT_EQ(bonuses[1].cardNumber, 821);
  EXPECT_FLOAT_EQ(bonuses[1].value, 2);
}

TEST_F(MatchRulesTest, FavouriteFlavourSkillIsRecorded) {
  const auto flavor = Flavor(830, CardType::EVENT);
  flavor->bonuses.Skill = 3;
  Script({0.1f}, Performances(2, 0));
  match.RateMatch({Team{Wrestler(1, 10)}, Flavors{flavor.get()}, XFactors{nullptr}},
                  {Team{Wrestler(2, 10)}, Flavors{nullptr}, XFactors{}}, nullptr, nullptr, ratings, bonuses);
  ASSERT_EQ(bonuses.size(), 1u);
  EXPECT_EQ(bonuses[0].type, BonusType::Flavor);
  EXPECT_EQ(bonuses[0].wrestlerNum, 0);
  EXPECT_EQ(bonuses[0].cardNumber, 830);
  EXPECT_FLOAT_EQ(bonuses[0].value, 3);
  // floor(13 / 4) = 3 starts the range, where a skill of 10 alone would start it at 2.
  EXPECT_EQ(draws->calls[1], "I(3,21)") << "the favourite rates on 10 + 3";
}

TEST_F(MatchRulesTest, MatchBonusFromRivalriesPairsAndTheFlavour) {
  // Sets up five factions in which 4 feuds with 3 and 1 feuds with 2. Feuds have a direction, as
  // the swapped calls below show.
  Factions(5, {{4, 3}, {1, 2}});
  const auto one = [this](std::string fFaction, std::string uFaction) {
    Script({0.1f}, Performances(2, 0));
    return Rate(Team{Wrestler(1, 10, 0, fFaction)}, Team{Wrestler(2, 10, 0, uFaction)});
  };
  EXPECT_EQ(one("3", "4"), 5) << "faction 4 feuds with 3";
  EXPECT_EQ(one("4", "3"), 2) << "a feud counts from the underdog's faction";
  EXPECT_EQ(one("3", "3"), 0);
  EXPECT_EQ(one("0", "4"), 0);
  // Factions are compared across both lists: 4 against 3 is found even though both sides also
  // contain 5.
  EXPECT_EQ(one("3,5", "5,4"), 5);

  // The feud runs here from the favourites' faction 1 to the underdogs' 2. Between single
  // wrestlers that direction is worth only 2, but two complete stables get the full 5.
  Script({0.1f}, Performances(4, 0));
  EXPECT_EQ(Rate(Team{Wrestler(1, 10, 0, "1"), Wrestler(2, 10, 0, "1")},
                 Team{Wrestler(3, 10, 0, "2"), Wrestler(4, 10, 0, "2")}),
            5)
      << "two whole stables in a feud";
  ASSERT_EQ(bonuses.size(), 1u);
  EXPECT_EQ(bonuses[0].type, BonusType::MatchFlavor);
  // A bonus that comes from the wrestlers and not from a played card is recorded with card number
  // 0.
  EXPECT_EQ(bonuses[0].cardNumber, 0);

  // Established tag teams on both sides.
  for (const auto& [id, a, b] :
       std::vector<std::tuple<int32_t, const char*, const char*>>{{840, "1", "2"}, {841, "3", "4"}}) {
    // An established team is a catalogue card of class TagTeam that names its two wrestlers, so
    // both pairs must be added to the loader before the match is rated.
    auto pair = Flavor(id, CardType::TAG_TEAM);
    pair->cardClass = "TagTeam";
    pair->unlockRequirements.CardA = a;
    pair->unlockRequirements.CardB = b;
    DataLoader::Instance().flavors.Add(id, pair);
  }
  Script({0.1f}, Performances(4, 0));
  EXPECT_EQ(Rate(Team{Wrestler(1, 10), Wrestler(2, 10)}, Team{Wrestler(3, 10), Wrestler(4, 10)}), 3);

  // A flavour's match bonus replaces everything above, at eight points a star.
  const auto flavor = Flavor(850, CardType::SPONSOR);
  flavor->bonuses.Match = 1.5f;
  Script({0.1f}, Performances(2, 0));
  // Factions 3 and 4 alone would give 5. The flavour's 1.5 × 8 = 12 takes the place of that bonus
  // and is not added to it, so a single bonus is recorded.
  EXPECT_EQ(Rate(Team{Wrestler(1, 10, 0, "3")}, Team{Wrestler(2, 10, 0, "4")}, flavor.get()), 12);
  ASSERT_EQ(bonuses.size(), 1u);
  EXPECT_EQ(bonuses[0].cardNumber, 850);
  EXPECT_FLOAT_EQ(bonuses[0].value, 12);
}

struct SwingCase {
  float score;
  float r;
  int32_t expected;
};

// GoogleTest finds this function through the argument's type, so it must stay in the same
// namespace as SwingCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const SwingCase& c, std::ostream* os) { *os << "score " << c.score << ", draw " << c.r; }

class SwingTable : public RatingTest, public ::testing::WithParamInterface<SwingCase> {};

TEST_P(SwingTable, MovesTheScoreAsTheBandSays) {
  const SwingCase& c = GetParam();
  Script({c.r}, {});
  EXPECT_EQ(RatingRules::Swing(c.score), c.expected);
  EXPECT_TRUE(draws->Spent());
}

INSTANTIATE_TEST_SUITE_P(Bands, SwingTable,
                         ::testing::Values(SwingCase{36, 0.8501f, 29}, SwingCase{40.5f, 1.0f, 29},
                                           SwingCase{36, 0.85f, 32}, SwingCase{36, 0.6601f, 32},
                                           SwingCase{36, 0.66f, 36}, SwingCase{35.9f, 0.9f, 35},
                                           SwingCase{28, 0.8501f, 20}, SwingCase{31.9f, 0.85f, 24},
                                           SwingCase{31.9f, 0.66f, 31}, SwingCase{32, 0.99f, 32},
                                           SwingCase{27.9f, 0.99f, 27}, SwingCase{4, 0.9501f, 0},
                                           SwingCase{5.9f, 0.95f, 2}, SwingCase{4, 0.7501f, 2}, SwingCase{4, 0.75f, 6},
                                           SwingCase{4, 0.6601f, 6}, SwingCase{4, 0.66f, 12}, SwingCase{4, 0.5001f, 12},
                                           SwingCase{4.5f, 0.5f, 4}, SwingCase{6, 0.99f, 6}, SwingCase{2, 0.8001f, 0},
                                           SwingCase{3.9f, 0.8f, 3}, SwingCase{1.9f, 0.99f, 1}, SwingCase{-3, 0.1f, 0},
                                           SwingCase{12.7f, 0.1f, 12}));

// ---- battle royal ----

TEST_F(MatchRulesTest, BattleRoyalIgnoresTheFlavourAndGrowsSixWrestlers) {
  Team ring;
  // Seven entrants are one more than the six that may grow, so the limit shows in the count of
  // draws.
  for (int32_t i = 1; i <= 7; ++i) ring.push_back(Wrestler(i, 10));
  const auto flavor = Flavor(860, CardType::SPONSOR);
  // These high values would change both the rating and the bonus list if a battle royal took any
  // notice of the flavour.
  flavor->bonuses.Skill = 20;
  flavor->bonuses.Match = 3;
  draws->fallback = 0;
  Script({}, {});
  // Every draw at its lowest: each wrestler rates 2 × floor(10 / 4) = 4.
  EXPECT_EQ(match.RateMatch(ring, flavor.get(), ratings, bonuses), 4);
  EXPECT_TRUE(bonuses.empty());
  EXPECT_EQ(ratings, std::vector<int32_t>(7, 4));
  EXPECT_EQ(draws->intCalls.size(), 6u + 7u * 2u + 6u) << "shuffle, two draws per wrestler, six growth draws";
  EXPECT_EQ(std::count(draws->calls.begin(), draws->calls.end(), "F"), 0) << "no swing";
}

TEST_F(MatchRulesTest, BattleRoyalAddsTheVenueBonusToTheTotal) {
  BookShowAt(501, "9");
  draws->fallback = 0;
  Script({}, {});
  // The bonus of 2 joins the sum before it is divided: (4 + 4 + 2) / 2 = 5. Added after the
  // division it would give 6.
  EXPECT_EQ(match.RateMatch(Team{Wrestler(1, 10, 0, "9"), Wrestler(2, 10)}, nullptr, ratings, bonuses), 5);
}

TEST_F(MatchRulesTest, ShuffleLeavesNoEntryInPlace) {
  std::vector<int32_t> three{0, 1, 2};
  // The last entry is swapped with one strictly before it, then the one before that. With draws of
  // 0, {0, 1, 2} becomes {2, 1, 0} and then {1, 2, 0}.
  Script({}, {0, 0});
  MatchBaseCard::Shuffle(three);
  EXPECT_EQ(three, (std::vector<int32_t>{1, 2, 0}));
  EXPECT_EQ(draws->calls, (std::vector<std::string>{"I(0,2)", "I(0,1)"}));

  // Removes the scripted source, so that the 200 runs use the seeded generator.
  platform::SetRandomSource(nullptr);
  platform::SeedRandom(5);
  for (int run = 0; run < 200; ++run) {
    std::vector<int32_t> a{0, 1, 2, 3, 4};
    MatchBaseCard::Shuffle(a);
    // Each value starts out equal to its index, so equality here would mean that an entry had not
    // moved.
    for (int32_t i = 0; i < 5; ++i) EXPECT_NE(a[static_cast<std::size_t>(i)], i);
    std::vector<int32_t> two{0, 1};
    MatchBaseCard::Shuffle(two);
    EXPECT_EQ(two, (std::vector<int32_t>{1, 0}));
  }
  // A single entry has nowhere to go. It must stay as it is, without an endless search for another
  // place.
  std::vector<int32_t> one{7};
  MatchBaseCard::Shuffle(one);
  EXPECT_EQ(one, std::vector<int32_t>{7});
}

// ---- repeatability ----

TEST_F(MatchRulesTest, SeededMatchRepeatsDrawForDraw) {
  struct Outcome {
    int32_t target;
    Team winners;
    int32_t rating;
    std::vector<int32_t> ratings;
    int32_t finish;
  };
  // Plays a match in the order the rules depend on: favourite, target, winner, rating. Every step
  // draws from the same generator, so changing the order would change the results.
  const auto run = [this](const Team& a, const Team& b) {
    Segment seg;
    const Team& fav = match.GetMatchFavorite(a, nullptr, nullptr, b, nullptr, nullptr);
    // The favourite is a reference to a or b, so comparing addresses finds the other team even if
    // both had equal contents.
    const Team& dog = &fav == &a ? b : a;
    const int32_t target = match.GetMatchTarget(fav, nullptr, nullptr, dog, Flavors{nullptr}, XFactors{}, seg);
    Team winners = match.GetWinner(fav, dog, target, seg, false);
    const int32_t rating = match.RateMatch({fav, Flavors{nullptr}, XFactors{nullptr}},
                                           {dog, Flavors{nullptr}, XFactors{}}, nullptr, nullptr, ratings, bonuses);
    return Outcome{target, winners, rating, ratings, seg.DisQualify};
  };
  std::vector<Outcome> first;
  std::vector<Outcome> second;
  for (std::vector<Outcome>* out : {&first, &second}) {
    platform::SeedRandom(99);
    // The wrestlers are created anew for each pass. Growth during the 20 matches carries over from
    // one to the next, so reusing them would start the second pass with different skills.
    const Team a{Wrestler(1, 30, 5), Wrestler(2, 25, 3)};
    const Team b{Wrestler(3, 35, 4), Wrestler(4, 20, 4)};
    for (int i = 0; i < 20; ++i) out->push_back(run(a, b));
  }
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].target, second[i].target);
    EXPECT_EQ(first[i].rating, second[i].rating);
    EXPECT_EQ(first[i].ratings, second[i].ratings);
    EXPECT_EQ(first[i].finish, second[i].finish);
    // The sizes are asserted before the ids are indexed. Ids are compared and not pointers,
    // because each pass has its own wrestler objects.
    ASSERT_EQ(first[i].winners.size(), second[i].winners.size());
    for (std::size_t w = 0; w < first[i].winners.size(); ++w)
      EXPECT_EQ(first[i].winners[w]->id, second[i].winners[w]->id);
  }
}

}  // namespace
