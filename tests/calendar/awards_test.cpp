// The year-end awards: the proposals when nobody has points, awards 1 and 2 kept apart, the
// confirm's rule, the second brand's bonus mode, last year's holders emptied, and what confirming
// raises, gifts and records (once a year).
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "calendar/UIAwards.h"
#include "calendar_fixture.h"
#include "data/cards/FedComItem.h"
#include "data/cards/FlavorBaseCard.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "platform/engine/GameObject.h"
#include "shell/kit/UISelector.h"
#include "shell/screens/UIPopUp.h"

namespace tuvex::test {
namespace {

using Status = WrestlerBaseCard::Status;

// Ids of the four test wrestlers, named in the order Ann, Bob, Cal, Dee that the alignment lists
// below also follow. Ann and Dee are women, Bob and Cal men, which matters because some awards put
// one group first.
constexpr int32_t ANN = 92001, BOB = 92002, CAL = 92003, DEE = 92004;
constexpr int32_t MERCH = 92100;

class AwardsTest : public CalendarTest {
 protected:
  // Puts the four wrestlers into the catalogue but not into the collection, which each test fills
  // through Own. The second federation is registered before the screen opens.
  void SetUp() override {
    CalendarTest::SetUp();
    int number = 0;
    for (const auto& [id, name, male] : std::vector<std::tuple<int32_t, std::string, bool>>{
             {ANN, "Ann", false}, {BOB, "Bob", true}, {CAL, "Cal", true}, {DEE, "Dee", false}}) {
      auto card = std::make_shared<WrestlerBaseCard>();
      card->id = id;
      card->name = name;
      card->gender = male;
      // Each wrestler needs a character number of its own, 7300 to 7303, because the second
      // brand's roster lists wrestlers by that number and not by card id.
      card->characterNumber = 7300 + number++;
      card->characterStatus = card->currentCharacterStatus = card->maxCharacterStatus = Status::Midcard;
      card->stats = {20, 20, 20, 10, 40, 40, 40};
      card->currentStats = card->stats;
      DataLoader::Instance().wrestlers.Add(id, card);
    }
    // The collection holds only the wrestlers a test gives it.
    for (const auto& w : player->GetWrestlers()) player->RemoveCard(w->id);
    FedComItem second;
    // Federation 1 is the one the second-brand test selects, and its acronym appears in the label
    // that replaces a hidden bonus.
    second.Acronym = "TWO";
    DataLoader::Instance().federations.resize(2);
    DataLoader::Instance().federations[1] = second;
    controller->Open(ScreenType::Awards);
    Frames(1);
    awards = UIAwards::Instance();
    ASSERT_NE(awards, nullptr);
  }

  void Own(std::initializer_list<int32_t> ids) {
    for (const int32_t id : ids) player->AddCard(DataLoader::Instance().GetCard(id), true);
  }
  std::shared_ptr<WrestlerBaseCard> Owned(int32_t id) const { return player->GetWrestlerCard(id); }
  // Selectors 0 to 5 are the six awards and 6 to 8 the skill, mic and pop bonuses. The card comes
  // from the collection, so the wrestler must be owned before being picked.
  void Pick(int award, int32_t id) { awards->selectors[static_cast<std::size_t>(award)]->SelectCard(Owned(id)); }
  bool ConfirmOn() const { return awards->giveAwardsButton->IsInteractable(); }
  std::string Shown(int k) const { return awards->textLabels[static_cast<std::size_t>(k)]->Text(); }

  UIAwards* awards = nullptr;
};

// With no points to separate them, awards 1 and 2 would both propose the first man. They may not
// share a winner, so award 2 keeps him and award 1 goes back to "Select" with holder 0.
TEST_F(AwardsTest, WithoutPointsAwardTwoTakesAwardOnesWinnerAndClearsIt) {
  Own({ANN, BOB, CAL, DEE});
  awards->Prepare();
  awards->SetAwards();
  // The first man of the collection, since nobody has points.
  std::shared_ptr<WrestlerBaseCard> firstMan;
  // The man is looked up rather than assumed to be Bob, so the test does not depend on the order
  // in which the collection returns its cards.
  for (const auto& w : player->GetWrestlers())
    if (w->gender) {
      firstMan = w;
      break;
    }
  ASSERT_NE(firstMan, nullptr);
  EXPECT_EQ(awards->awardHolders[0], firstMan->id);
  EXPECT_EQ(awards->texts[1], "Select");
  EXPECT_EQ(awards->awardHolders[1], 0);
  EXPECT_EQ(awards->texts[2], firstMan->Name());
  EXPECT_EQ(Shown(2), firstMan->Name());
  EXPECT_EQ(Shown(1), "Select");
  EXPECT_FALSE(ConfirmOn());
  EXPECT_EQ(awards->statsTexts[0]->Text(), "Add +1 SKILL to this Wrestler");
  EXPECT_EQ(awards->statsTexts[2]->Text(), "Add +1 POP to this Wrestler");

  // Awards 1 and 2 never hold the same wrestler; any two others may.
  Pick(1, firstMan->id);
  // The exclusion works in both directions: picking him for award 1 now empties award 2.
  EXPECT_EQ(awards->awardHolders[1], firstMan->id);
  EXPECT_EQ(awards->awardHolders[2], 0);
  Pick(2, ANN);
  Pick(1, CAL);
  EXPECT_FALSE(ConfirmOn()) << "the bonuses still have no holders";
  Pick(6, BOB);
  // Bob takes two bonuses and the confirm still opens, so one wrestler may hold several of them.
  Pick(7, BOB);
  Pick(8, DEE);
  EXPECT_TRUE(ConfirmOn());
}

// The six orderings, each starting from the one before: a group first, then points high to low,
// ties kept in the order before. Points come from the year's finished shows.
TEST_F(AwardsTest, EachAwardOrdersByItsPointsAndKeepsTheOrderBeforeOnTies) {
  using Align = WrestlerBaseCard::Align;
  using Type = Segment::SegmentType;
  // Builds a segment with both teams listed in cardIDs. The rating is the same for each segment,
  // so differences in points come from who took part, who won and the segment type, not from the
  // rating.
  const auto segment = [](Type type, std::vector<int32_t> one, std::vector<int32_t> two,
                          std::vector<int32_t> winners) {
    Segment s;
    s.segmentType = type;
    s.team1IDs = std::move(one);
    s.team2IDs = std::move(two);
    s.winnerIDs = std::move(winners);
    s.cardIDs = s.team1IDs;
    s.cardIDs.insert(s.cardIDs.end(), s.team2IDs.begin(), s.team2IDs.end());
    s.segmentRating = 90;
    return s;
  };
  const auto talk = [&segment](int32_t id) { return segment(Type::MIC_SPOT, {id}, {}, {}); };
  struct Case {
    const char* name;
    std::vector<Align> aligns;  // Ann, Bob, Cal, Dee
    std::vector<Segment> shows;  // one segment a show
    std::array<std::vector<int32_t>, UIAwards::AWARDS> orders;
  };
  // The second case shows the chain. Award 3 gives Ann, Bob, Dee, Cal. Award 4 puts Ann first for
  // her talk, then Cal as the bad character, then Bob and Dee as before. Award 5 puts women first
  // and keeps that order within each group, so Ann, Cal, Bob, Dee becomes Ann, Dee, Cal, Bob.
  const std::vector<Case> cases{
      {"wins, a tag win, and talk on both sides",
       {Align::Pure_Good, Align::Heroic, Align::Dirty, Align::Despicable},
       {segment(Type::MATCH, {CAL}, {BOB}, {CAL}), segment(Type::TAG_MATCH, {BOB, DEE}, {CAL, ANN}, {BOB, DEE}),
        talk(ANN), talk(DEE), segment(Type::MATCH, {ANN}, {DEE}, {ANN})},
       // Men first, Cal's win ahead; the tag winners tie and keep award 0's order; Bob's
       // partner Dee leads award 2 and Bob, the partner himself, scores nothing there.
       {{{CAL, BOB, ANN, DEE},
         {BOB, DEE, CAL, ANN},
         {DEE, BOB, CAL, ANN},
         {ANN, BOB, DEE, CAL},
         {DEE, CAL, ANN, BOB},
         {ANN, DEE, CAL, BOB}}}},
      {"nobody good or bad talked: the tweener is the fans' favourite and the most hated",
       {Align::Tweener, Align::Heroic, Align::Dirty, Align::Pure_Good},
       {talk(ANN)},
       {{{BOB, CAL, ANN, DEE},
         {BOB, CAL, ANN, DEE},
         {BOB, CAL, ANN, DEE},
         {ANN, BOB, DEE, CAL},
         {ANN, CAL, BOB, DEE},
         {ANN, DEE, CAL, BOB}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& w : player->GetWrestlers()) player->RemoveCard(w->id);
    // The wrestlers are added again for each case, so that ties start from the same collection
    // order.
    Own({ANN, BOB, CAL, DEE});
    const std::array<int32_t, 4> ids{ANN, BOB, CAL, DEE};
    for (std::size_t i = 0; i < ids.size(); ++i) Owned(ids[i])->currentCharacterAllignment = c.aligns[i];
    auto& shows = player->MyShows();
    shows.clear();
    for (const Segment& s : c.shows) {
      auto show = std::make_shared<Show>();
      show->id = static_cast<int32_t>(shows.size());
      show->showFinished = true;
      show->segments = {s};
      shows.push_back(show);
    }
    // Orderings is called on the class with the collection alone, without Prepare or SetAwards, so
    // the rule that keeps awards 1 and 2 apart does not alter these lists.
    const auto orders = UIAwards::Orderings(player->GetWrestlers(), 0);
    for (std::size_t k = 0; k < orders.size(); ++k) {
      std::vector<int32_t> got;
      for (const auto& w : orders[k]) got.push_back(w->id);
      EXPECT_EQ(got, c.orders[k]) << "award " << k;
    }
  }
}

TEST_F(AwardsTest, LastYearsHoldersAreEmptiedWhenNothingCanBeProposed) {
  Own({ANN});
  // These holders stand for last year's result, and most of them are not in this collection.
  // Prepare and SetAwards must replace them with 0 even though they have nobody to propose.
  awards->awardHolders = {BOB, CAL, ANN, BOB, CAL, DEE};
  awards->statHolders = {BOB, BOB, BOB};
  awards->Prepare();
  awards->SetAwards();
  EXPECT_EQ(awards->awardHolders, std::vector<int32_t>(6, 0));
  EXPECT_EQ(awards->statHolders, std::vector<int32_t>(3, 0));
  EXPECT_EQ(Shown(0), "Select");
  EXPECT_FALSE(ConfirmOn());
  // One pick fills one of six awards. Had the old holders been kept, all six would be filled here
  // and the confirm could open.
  Pick(0, ANN);
  EXPECT_FALSE(ConfirmOn()) << "last year's winners do not count towards this year's confirm";
}

TEST_F(AwardsTest, ASecondBrandWithoutAFullYearHidesTheBonuses) {
  Own({ANN, BOB, CAL, DEE});
  player->SetIsSecondActive(true);
  player->SetIsSecondFed(true);
  player->SFed() = PlayerController::SecondFed{};
  // The brand's roster is filled by character number; all four join, so each can be picked for its
  // awards.
  for (const int32_t id : {ANN, BOB, CAL, DEE}) player->SFed()->wrestlers.insert(Owned(id)->characterNumber);
  player->SetSecondFederation(1);
  const std::string acronym = "TWO";
  struct Case {
    int finished;
    bool shown;
  };
  // The boundary lies between 46 and 47 finished shows. The list is padded to 48 in both cases, so
  // the finished count decides and not the length of the list.
  for (const Case& c : std::vector<Case>{{46, false}, {47, true}}) {
    SCOPED_TRACE(c.finished);
    player->MyShows().clear();
    AddFinishedShows(c.finished);
    while (player->MyShows().size() < 48) player->MyShows().push_back(std::make_shared<Show>());
    awards->Prepare();
    awards->SetAwards();
    EXPECT_EQ(awards->BonusesShown(), c.shown);
    EXPECT_EQ(awards->selectors[6]->GetGameObject()->ActiveSelf(), c.shown);
    EXPECT_EQ(awards->statsTexts[1]->Text(), c.shown ? "Add +1 MIC to this Wrestler"
                                                     : "Complete full year of " + acronym +
                                                           "\nto be able to add\n+1 MIC to a Wrestler");
  }
  // Drops back below the boundary, so the bonuses are hidden again for the confirm check.
  player->MyShows().resize(46);
  awards->Prepare();
  awards->SetAwards();
  // Award 1 is picked before the loop, which fills just the awards still empty. Ann for award 1
  // and Dee for award 2 keep those two different, so no pick undoes another.
  Pick(1, ANN);
  for (int k = 0; k < 6; ++k)
    if (awards->awardHolders[static_cast<std::size_t>(k)] == 0) Pick(k, k == 1 ? ANN : k == 2 ? DEE : BOB);
  EXPECT_TRUE(ConfirmOn()) << "only the six awards are needed";
}

TEST_F(AwardsTest, ConfirmingRecordsOnceRaisesTheStatsAndGiftsTheMerchOfAMaxedWrestler) {
  auto merch = std::make_shared<FlavorBaseCard>();
  merch->id = MERCH;
  merch->name = "Bob Shirt";
  merch->cardType = CardType::MERCH;
  merch->unlockRequirements.MaxOut = BOB;
  DataLoader::Instance().flavors.Add(MERCH, merch);
  Own({ANN, BOB, CAL, DEE});
  // Bob is one skill point short of every maximum; Cal, a jobber, is already at his.
  const auto bob = Owned(BOB);
  // Only skill is short, by one, so the +1 from selector 6 brings Bob to all three maximums, the
  // state in which his merch is due.
  bob->currentStats.SkillBase = bob->MaxSkill() - 1;
  bob->currentStats.MicBase = bob->MaxMic();
  bob->currentStats.PopBase = bob->MaxPop();
  const auto cal = Owned(CAL);
  cal->currentCharacterStatus = Status::Jobber;
  // A copy of the first merch that differs in id and in the wrestler it waits for. With it in the
  // catalogue, the missing gift at the end comes down to Cal's status.
  auto calMerch = std::make_shared<FlavorBaseCard>(*merch);
  calMerch->id = MERCH + 1;
  calMerch->unlockRequirements.MaxOut = CAL;
  DataLoader::Instance().flavors.Add(calMerch->id, calMerch);
  awards->Prepare();
  awards->SetAwards();
  for (int k = 0; k < 6; ++k) Pick(k, k == 1 ? ANN : k == 2 ? DEE : BOB);
  Pick(6, BOB);
  Pick(7, CAL);
  Pick(8, ANN);
  // Read before confirming, because the bonuses change the owned cards in place.
  const int32_t annPop = Owned(ANN)->CurrentPop();
  const int32_t calMic = cal->CurrentMic();
  awards->ConfirmAwards();
  Frames(1);
  EXPECT_TRUE(player->AwardExists());
  EXPECT_EQ(player->Awards().at(player->Year()), awards->awardHolders);
  EXPECT_EQ(bob->CurrentSkill(), bob->MaxSkill());
  // A bonus stops at the maximum: a wrestler already there stays at the same value instead of
  // gaining 1.
  EXPECT_EQ(cal->CurrentMic(), std::min(calMic + 1, cal->MaxMic()));
  EXPECT_EQ(Owned(ANN)->CurrentPop(), annPop + 1);
  EXPECT_EQ(PopUpText(), UIAwards::MERCH_UNLOCKED);
  EXPECT_TRUE(player->IsOwned(MERCH));
  EXPECT_FALSE(player->IsOwned(MERCH + 1)) << "a jobber unlocks no merch";

  // A second confirmation in the same year changes nothing.
  const std::vector<int32_t> recorded = player->Awards().at(player->Year());
  // The changed pick makes the holders differ from the record, so an overwrite by the second
  // confirmation would show in the comparison. Ann's pop would show a repeated bonus in the same
  // way.
  Pick(0, CAL);
  awards->ConfirmAwards();
  EXPECT_EQ(player->Awards().at(player->Year()), recorded);
  EXPECT_EQ(Owned(ANN)->CurrentPop(), annPop + 1);
}

}  // namespace
}  // namespace tuvex::test
