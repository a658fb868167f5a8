// The preparation of a segment: the ending by the X-factor cards and the disqualification codes,
// the weapons and their sides, the props at ringside, the script drawn, the stage layouts, the
// quick views' templates, and what is not staged.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/cards/MatchBaseCard.h"
#include "data/cards/MicSpotBaseCard.h"
#include "data/cards/SkitBaseCard.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/cards/XFactorBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/session/ShowHandOver.h"
#include "platform/core/Random.h"
#include "platform/engine/Transform.h"
#include "playback/player/ShowPlayer.h"
#include "platform/render/RigRenderer.h"
#include "playback/ring/WAniationManager.h"
#include "playback/ring_fixture.h"

namespace tuvex::test {
namespace {

using FT = FinisherType;

// Each test rewrites segment 0 of one booked show with Set, runs the player over it, and reads the
// outcome from the player, its quickRequest or the ring manager. Prepare goes through the player's
// whole preparation; the tests of endings and of stage layouts stop at SetSegment, so nothing is
// staged for them.
class RingPreparationTest : public RingTest {
 protected:
  void SetUp() override {
    RingTest::SetUp();
    platform::SeedRandom(103);
    // Takes the first four cards the catalogue holds, passing over null entries; Set puts one in
    // each of four teams and so needs all four.
    for (const auto& [id, card] : DataLoader::Instance().wrestlers)
      if (card && wrestlers.size() < 4) wrestlers.push_back(card);
    ASSERT_EQ(wrestlers.size(), 4u);
    player = Watch(Booked({Type::MATCH}));
    ASSERT_NE(player, nullptr);
  }
  void TearDown() override {
    // Prepare(true) leaves the flag set in the singleton, where it would outlast this test.
    ShowHandOver::Instance().isQuick = false;
    RingTest::TearDown();
  }
  static std::shared_ptr<BaseCard> XFactor(int32_t id, bool pass = true, bool backfire = false) {
    auto card = std::make_shared<XFactorBaseCard>();
    card->id = id;
    card->cardType = CardType::XFACTOR;
    card->isPass = pass;
    card->isBackfire = backfire;
    return card;
  }
  static std::shared_ptr<BaseCard> Card(int32_t id, CardType type) {
    // The casts give both arms of each conditional one type. A type other than MIC_SPOT or SKIT
    // gets a MatchBaseCard.
    std::shared_ptr<BaseCard> card = type == CardType::MIC_SPOT ? std::shared_ptr<BaseCard>(std::make_shared<MicSpotBaseCard>())
                                     : type == CardType::SKIT   ? std::shared_ptr<BaseCard>(std::make_shared<SkitBaseCard>())
                                                                : std::shared_ptr<BaseCard>(std::make_shared<MatchBaseCard>());
    card->id = id;
    card->cardType = type;
    return card;
  }
  // Segment 0 of the show made again: its type, its main card, X-factors by slot, the winner side.
  Segment& Set(Type type, std::shared_ptr<BaseCard> main, std::vector<std::pair<int, std::shared_ptr<BaseCard>>> slots,
               bool secondWins = false, int speakers = 1) {
    Segment& s = ShowHandOver::Instance().show->segments[0];
    // The same Segment object is reused, so a disqualification code or a team from the case before
    // would leak into this one without the reset. The caller gets a reference to it and may still
    // change it before preparing.
    s = Segment{};
    s.segmentType = type;
    // Slot 0 is the main card and 1 to 12 are free for X-factors; slot numbers passed in must stay
    // below 13.
    s.cards.assign(13, nullptr);
    s.cards[0] = std::move(main);
    for (auto& [slot, card] : slots) s.cards[static_cast<std::size_t>(slot)] = card;
    // A talking segment fills team1 alone, with the first wrestlers in the list, and speakers may
    // be at most 4. Other types get four teams of one.
    if (type == Type::MIC_SPOT || type == Type::SKIT) {
      s.team1.assign(wrestlers.begin(), wrestlers.begin() + speakers);
    } else {
      s.team1 = {wrestlers[0]};
      s.team2 = {wrestlers[1]};
      s.team3 = {wrestlers[2]};
      s.team4 = {wrestlers[3]};
    }
    s.winners = {secondWins ? wrestlers[1] : wrestlers[0]};
    player->segmentNum = 0;
    return s;
  }
  void Prepare(bool quick = false) {
    ShowHandOver::Instance().isQuick = quick;
    player->PrepearSegment();
  }
  std::vector<std::shared_ptr<WrestlerBaseCard>> wrestlers;
  ShowPlayer* player = nullptr;
};

TEST_F(RingPreparationTest, TheEndingFollowsTheCodeOrTheWinnersOwnCardOrTheStolenFinisher) {
  // An id of 0 leaves that slot empty. The rows set the precedence: a code beats a passed card
  // (code 5 with 835 gives DQ in both slots); without a code, the winner's passed card beats the
  // theft (836 with 811 gives X836); a failed one lets the theft through (835 with 811 gives
  // STOLEN); and the loser's own passed 835 types its slot but leaves the ending NONE.
  const struct {
    int disqualify;
    int32_t winnerCard;
    bool winnerPass;
    int32_t loserCard;
    bool loserPass;
    FT slot11, slot12, ending;
  } cases[] = {
      {5, 835, true, 0, false, FT::DQ, FT::DQ, FT::DQ},
      {1, 0, false, 0, false, FT::TLD, FT::TLD, FT::TLD},
      {2, 0, false, 0, false, FT::CO, FT::CO, FT::CO},
      {3, 0, false, 0, false, FT::DDQ, FT::DDQ, FT::DDQ},
      {4, 0, false, 0, false, FT::DCO, FT::DCO, FT::DCO},
      {0, 835, false, 811, true, FT::NONE, FT::STOLEN, FT::STOLEN},
      {0, 836, true, 811, true, FT::X836, FT::STOLEN, FT::X836},
      {0, 837, true, 0, false, FT::X837, FT::NONE, FT::X837},
      {0, 0, false, 835, true, FT::NONE, FT::X835, FT::NONE},
  };
  for (const auto& c : cases) {
    std::vector<std::pair<int, std::shared_ptr<BaseCard>>> slots;
    if (c.winnerCard) slots.emplace_back(11, XFactor(c.winnerCard, c.winnerPass));
    if (c.loserCard) slots.emplace_back(12, XFactor(c.loserCard, c.loserPass));
    Segment& s = Set(Type::MATCH, Card(226, CardType::MATCH), slots);
    s.DisQualify = c.disqualify;
    player->SetSegment(&s);
    EXPECT_EQ(player->GetFinisherType(11), c.slot11) << c.winnerCard << "/" << c.loserCard << " code " << c.disqualify;
    EXPECT_EQ(player->GetFinisherType(12), c.slot12);
    EXPECT_EQ(player->MatchEnding(), c.ending);
    // Slot 40 lies beyond the 13 cards, so without a code it must read as NONE; with one, the
    // code's type comes back whatever the slot.
    EXPECT_EQ(player->GetFinisherType(40), c.disqualify ? c.slot11 : FT::NONE) << "a slot outside the cards";
  }
}

// Both slots carry a weapon card and wrestlers[1] wins, so the full preparation swaps the sides:
// slot 11 gets B and slot 12 gets A. The quick view keeps 11 on A and 12 on B for the same
// segment.
TEST_F(RingPreparationTest, ASecondTeamsWinCastsItFirstAndTurnsTheWeaponsOver) {
  Set(Type::MATCH, Card(226, CardType::MATCH), {{11, XFactor(825)}, {12, XFactor(826)}}, true);
  Prepare();
  const auto& weapons = Manager()->weapons;
  ASSERT_EQ(weapons.size(), 2u);
  EXPECT_EQ(weapons[0].move, "WeaponPunch");
  EXPECT_EQ(weapons[0].side, "B") << "slot 11's weapon goes to the loser's side";
  EXPECT_EQ(weapons[1].side, "A");
  EXPECT_EQ(Manager()->char1Name == std::to_string(wrestlers[1]->WrestlerID()) ||
                Manager()->char2Name == std::to_string(wrestlers[1]->WrestlerID()),
            true);
  ASSERT_EQ(player->xFactor.size(), 2u);
  // Quick: the weapons as made, slot 11's on A.
  Set(Type::MATCH, Card(226, CardType::MATCH), {{11, XFactor(825)}, {12, XFactor(826)}}, true);
  Prepare(true);
  ASSERT_TRUE(player->quickRequest);
  EXPECT_EQ(player->quickRequest->templateIndex, 0);
  ASSERT_EQ(player->quickRequest->weapons.size(), 2u);
  EXPECT_EQ(player->quickRequest->weapons[0].side, "A");
  EXPECT_EQ(player->quickRequest->weapons[1].side, "B");
}

TEST_F(RingPreparationTest, ARunInForcesTheFirstScriptButMakesNoWeaponInAQuickView) {
  // A script drawn by chance could be number 0 once; six different seeds giving 0 each time show
  // that card 808 fixes the choice.
  for (int seed = 0; seed < 6; ++seed) {
    platform::SeedRandom(seed);
    Set(Type::MATCH, Card(226, CardType::MATCH), {{11, XFactor(808)}});
    Prepare();
    EXPECT_EQ(player->ScriptNumber(), 0);
  }
  Set(Type::MATCH, Card(226, CardType::MATCH), {{11, XFactor(808)}});
  Prepare(true);
  ASSERT_TRUE(player->quickRequest);
  EXPECT_TRUE(player->quickRequest->weapons.empty());
}

TEST_F(RingPreparationTest, PropsAreScatteredOverTheRingsidePlacesExcept834And811HasNone) {
  Set(Type::MATCH, Card(226, CardType::MATCH), {{11, XFactor(825)}, {12, XFactor(834)}, {5, XFactor(811)}});
  Prepare();
  // The list follows slots 11 and 12 here: entry 0 is 825's prop and entry 1 is 834's, with
  // nothing kept for the card in slot 5.
  ASSERT_EQ(player->xFactor.size(), 2u) << "811 has no prop";
  platform::GameObject* set = player->xFactor[0].Get();
  ASSERT_GT(set->ChildCount(), 0);
  std::vector<platform::Vector3> places;
  for (const auto& point : player->points) places.push_back(point->Position());
  for (int i = 0; i < set->ChildCount(); ++i) {
    const platform::Vector3 at = platform::Transform::Of(set->GetChild(i))->Position();
    EXPECT_NE(std::find(places.begin(), places.end(), at), places.end()) << "part " << i;
  }
  platform::GameObject* single = player->xFactor[1].Get();
  EXPECT_EQ(platform::Transform::Of(single->GetChild(0))->LocalPosition(), (platform::Vector3{-150, -20, 0}))
      << "834 stays where it was authored";
  for (const XWeapon& w : Manager()->weapons) EXPECT_NE(w.move, "811");
}

TEST_F(RingPreparationTest, ACageMatchBringsItsCageAndAPropWithTooManyPartsStopsAtTheLastPlace) {
  Set(Type::MATCH, Card(228, CardType::MATCH), {});
  Prepare();
  ASSERT_NE(player->specialMatch.Get(), nullptr);
  EXPECT_NE(player->specialMatch->FindChild("Front"), nullptr);
  // The list of places is cut to one on the player itself, so the next preparation has a single
  // place for 825's parts and logs the shortage.
  player->points.resize(1);
  Set(Type::MATCH, Card(226, CardType::MATCH), {{11, XFactor(825)}});  // three parts
  Prepare();
  EXPECT_TRUE(LogContains("more parts than ringside places"));
}

TEST_F(RingPreparationTest, StageLayoutsByCardAndSpeakers) {
  // A layout may hold more positions than there are speakers: 299 with one speaker yields six and
  // 301 with two yields three. Card 299 ends up with layout 297, the id passed to ChooseLayout,
  // while 1204 and 301 keep their own.
  const struct {
    int32_t card;
    int speakers;
    int id;
    std::size_t positions;
    float firstX;
  } cases[] = {{1204, 2, 1204, 2, -30}, {1204, 3, 1204, 3, -50}, {299, 1, 297, 6, 0}, {299, 2, 297, 2, -30},
               {301, 2, 301, 3, -20}};
  for (const auto& c : cases) {
    Segment& s = Set(Type::MIC_SPOT, Card(c.card, CardType::MIC_SPOT), {}, false, c.speakers);
    player->SetSegment(&s);
    const ShowPlayer::CustomLayout layout = player->ChooseLayout(297);
    EXPECT_EQ(layout.id, c.id) << c.card << " with " << c.speakers;
    ASSERT_EQ(layout.positions.size(), c.positions) << c.card << " with " << c.speakers;
    EXPECT_FLOAT_EQ(layout.positions[0].x, c.firstX);
  }
}

TEST_F(RingPreparationTest, AMicSpotTheCatalogueDoesNotHoldIsStagedAsASkit) {
  // The segment type stays MIC_SPOT; the unknown card id alone turns the staging into a skit's.
  Set(Type::MIC_SPOT, Card(987654, CardType::MIC_SPOT), {});
  Prepare();
  // Staged as a skit: its speaker a silhouette at the skit's draw order.
  ASSERT_EQ(Manager()->speakers.size(), 1u);
  EXPECT_EQ(Manager()->speakers[0]->SortingOrder(), 25);
  EXPECT_EQ(Manager()->speakers[0]->GetColor().r, 0);
  ASSERT_TRUE(player->stagedLayout);
  EXPECT_EQ(player->stagedLayout->id, 297);
}

TEST_F(RingPreparationTest, QuickTemplatesByTypeAndCard) {
  Set(Type::MATCH4, Card(226, CardType::MATCH), {});
  Prepare(false);
  ASSERT_TRUE(player->quickRequest) << "a four-way is always a quick view";
  EXPECT_EQ(player->quickRequest->templateIndex, 2);
  EXPECT_EQ(player->quickRequest->teams.size(), 4u);
  // The speakers go in as 0, 1, 2 and come out as 2, 1, 0. The request's winner is then the id of
  // wrestler 2, although Set recorded wrestler 0 in the segment's winners.
  Segment& skit = Set(Type::SKIT, Card(292, CardType::SKIT), {}, false, 3);
  Prepare(true);
  ASSERT_TRUE(player->quickRequest);
  EXPECT_EQ(player->quickRequest->templateIndex, 23);
  ASSERT_EQ(player->quickRequest->teams.size(), 1u);
  EXPECT_EQ(player->quickRequest->teams[0].front(), skit.team1.back()) << "reversed";
  EXPECT_EQ(player->quickRequest->winner, skit.team1.back()->id);
  Set(Type::BATTLE_ROYAL_10, Card(226, CardType::MATCH), {});
  // Cleared by hand, so that the check after Prepare shows that a quick battle royal does not
  // raise the flag.
  player->isBR = false;
  Prepare(true);
  EXPECT_FALSE(player->isBR);
  EXPECT_EQ(player->quickRequest->templateIndex, 5);
  EXPECT_FALSE(Manager()->referee->GetGameObject()->ActiveSelf()) << "no referee in a battle royal";
}

TEST_F(RingPreparationTest, AMatchWithAMissingWrestlerIsNotStagedAndEndsOnTheNextFrame) {
  int done = 0;
  Manager()->OnSegmentDone.Add([&] { ++done; });
  Segment& s = Set(Type::MATCH, Card(226, CardType::MATCH), {});
  s.team2.clear();
  Prepare();
  // The end is put off by a frame: right after Prepare the count is still 0 and nothing is
  // animating, and one frame later it is exactly 1.
  EXPECT_EQ(done, 0);
  EXPECT_EQ(Manager()->CurrentAnimation(), nullptr);
  Frames(1);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(LogContains("is not staged (a wrestler card is missing)"));
}

TEST_F(RingPreparationTest, AMatchIsStagedFromItsScriptWithTheFirstMoveAfterTheBell) {
  Set(Type::MATCH, Card(226, CardType::MATCH), {});
  Prepare();
  ASSERT_NE(Manager()->CurrentAnimation(), nullptr);
  EXPECT_FALSE(Manager()->sequenceItems.empty());
  EXPECT_TRUE(Manager()->referee->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace tuvex::test
