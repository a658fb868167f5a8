// The booking aids every setup screen shares: the quick pick, the floating bonus labels, the tag
// team cards earned by booking partners together, the faction feud card that can no longer be
// filled, the belt arrows and the contender request, and the referee control.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "booking/UIMatchSegmentSetup.h"
#include "booking/UIMicSpotSegmentSetup.h"
#include "data/session/BookingSession.h"
#include "data/session/ScreenState.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "support/segment_setup_fixture.h"

namespace tuvex::test {
namespace {

using TitleMatchType = Segment::TitleMatchType;

// Each test opens a setup screen on an empty segment through Open, then changes the segment or the
// pickers and calls one aid directly. The contender request and the belt names live in singletons,
// so what one test leaves there would reach the next.
class BookingAidsTest : public SegmentSetupTest {
 protected:
  // A member, so that it outlives the setup screens that the tests bind to it as locals.
  UISegment tile;

  void TearDown() override {
    BookingSession::Instance().contender.reset();
    ScreenState::Instance().fedBelts.clear();
    SegmentSetupTest::TearDown();
  }

  // The order matters: the show must hold the segment before the tile is bound to it, and SetData
  // comes last, once the tile and the layout are ready. The returned reference is the tile's
  // current segment, so writing to its cards changes the booking without going through
  // UpdateOption. Take it anew after each Open.
  Segment& Open(UISegmentSetup& setup, SegmentType type) {
    PutShow(0, {Empty(0, type)}, 288);
    Bind(tile, 0);
    LayOut(setup, type);
    setup.SetData(tile);
    return *tile.currentSegment;
  }

  // A label may land up to 40 to either side of its anchor and 15 above or below. For the anchor
  // (0, -175) that means x from -40 to 40 and y from -190 to -160. The extra 0.001 absorbs float
  // rounding.
  static bool Near(platform::Vector2 at, platform::Vector2 anchor) {
    return std::abs(at.x - anchor.x) <= 40.001f && std::abs(at.y - anchor.y) <= 15.001f;
  }
};

TEST_F(BookingAidsTest, QuickPickSuggestsActiveCandidatesAndBooksThem) {
  // A fixed seed makes the shuffle the same on each run.
  platform::SeedRandom(7);
  for (int32_t id : {8, 27, 21, 22, 11, 12}) Own(id);
  UIMatchSegmentSetup setup;
  Open(setup, SegmentType::MATCH);
  // An injured wrestler in the list is never suggested, and keeps his place in it.
  auto injured = std::make_shared<WrestlerBaseCard>(*std::dynamic_pointer_cast<WrestlerBaseCard>(Own(14)));
  // The flag goes on a copy, so the player's own card 14 stays fit. The copy is pushed straight
  // into the list after Open has filled it.
  injured->injured = true;
  setup.selectors[2]->cards.push_back(injured);
  setup.QuickShuffle();
  ASSERT_EQ(setup.titleWrestlersID.size(), UISegmentSetup::QUICK_PICKS);
  const auto& offered = setup.selectors[2]->cards;
  EXPECT_NE(std::find(offered.begin(), offered.end(), injured), offered.end());
  for (std::size_t b = 0; b < UISegmentSetup::QUICK_PICKS; ++b) {
    const int32_t id = setup.titleWrestlersID[b];
    EXPECT_NE(id, 14);
    EXPECT_TRUE(std::any_of(offered.begin(), offered.end(), [id](const auto& c) { return c->id == id; }));
    EXPECT_FALSE(setup.quickPictures[b].empty());
  }
  // The suggestions follow the shuffled list's order of active candidates.
  std::vector<int32_t> active;
  for (const auto& c : offered)
    if (c->IsActiveNow() && active.size() < UISegmentSetup::QUICK_PICKS) active.push_back(c->id);
  EXPECT_EQ(setup.titleWrestlersID, active);

  // Read before booking, so the check does not depend on what the suggestions hold afterwards.
  const int32_t second = setup.titleWrestlersID[1];
  setup.QuickBook(1);
  ASSERT_NE(Slot(tile, 2), nullptr) << "slot 2 was the first empty wrestler slot";
  EXPECT_EQ(Slot(tile, 2)->id, second);
}

TEST_F(BookingAidsTest, AQuickPickWhoseCardIsGoneLeavesTheSlot) {
  for (int32_t id : {8, 27, 21}) Own(id);
  UIMatchSegmentSetup setup;
  Open(setup, SegmentType::MATCH);
  // No card has id 99999, so QuickBook finds nothing to place. Index 7 below lies past the three
  // suggestions and must be ignored as well.
  setup.titleWrestlersID = {99999, 99999, 99999};
  setup.QuickBook(0);
  EXPECT_EQ(Slot(tile, 2), nullptr);
  setup.QuickBook(7);
  EXPECT_EQ(Slot(tile, 2), nullptr);
}

TEST_F(BookingAidsTest, QuickPickHidesItsPicturesWithoutAnEmptyWrestlerSlot) {
  UIMicSpotSegmentSetup setup;
  Open(setup, SegmentType::MIC_SPOT);
  // Filled by hand, so that empty strings afterwards show that the shuffle cleared them and that
  // they were not simply never set.
  setup.quickPictures = {"a", "b", "c"};
  setup.QuickShuffle();
  for (const std::string& picture : setup.quickPictures) EXPECT_TRUE(picture.empty());
}

TEST_F(BookingAidsTest, BonusLabelsTakeTheirOwnAnchorsAndReuseThemPastNine) {
  UISegmentSetup setup;
  Open(setup, SegmentType::MATCH);
  // One label, exactly as many as there are anchors, and three more than that.
  for (std::size_t count : {1u, 9u, 12u}) {
    SCOPED_TRACE(count);
    platform::SeedRandom(static_cast<uint64_t>(count));
    setup.bonuses.clear();
    // The texts differ because the container is a set and would merge equal ones, leaving fewer
    // labels than count.
    for (std::size_t i = 0; i < count; ++i) setup.bonuses.insert("Bonus " + std::to_string(10 + i));
    setup.ShowBonuses();
    ASSERT_EQ(setup.bonusLabels.size(), count);
    EXPECT_TRUE(setup.bonuses.empty()) << "the texts are consumed";
    EXPECT_TRUE(Near(setup.bonusLabels[0].position, {0, -175}));
    std::vector<bool> used(UISegmentSetup::BONUS_ANCHORS.size(), false);
    for (std::size_t u = 0; u < count; ++u) {
      const auto& label = setup.bonusLabels[u];
      // Labels start 0.2 s apart and each stays for 2 s: label 3 appears at 0.6 and goes at 2.6.
      EXPECT_DOUBLE_EQ(label.delay, 0.2 * static_cast<double>(u));
      EXPECT_DOUBLE_EQ(label.destroyAfter, 2 + 0.2 * static_cast<double>(u));
      const auto& anchors = UISegmentSetup::BONUS_ANCHORS;
      // The first nine may take the anchors in any order after the first, so the nearest match is
      // searched and marked as used. From the tenth on the order is fixed: label 9 takes anchor 0,
      // label 10 anchor 1 and label 11 anchor 2.
      if (u < anchors.size()) {
        const auto at = std::find_if(anchors.begin(), anchors.end(),
                                     [&](platform::Vector2 a) { return Near(label.position, a); });
        ASSERT_NE(at, anchors.end());
        const auto k = static_cast<std::size_t>(at - anchors.begin());
        EXPECT_FALSE(used[k]) << "anchor " << k << " given twice";
        used[k] = true;
      } else {
        EXPECT_TRUE(Near(label.position, anchors[u - anchors.size()])) << "past nine the anchors go round in order";
      }
    }
  }
}

TEST_F(BookingAidsTest, BonusLabelsAreCopiedBesideTheScreenAndGoAfterTheirTime) {
  platform::GameObject* parent = platform::CreateObject("SafeArea");
  parent->AddComponent<platform::RectTransform>();
  platform::RectTransform* screen = platform::RectTransform::Create("Setup", parent);
  auto* setup = screen->GetGameObject()->AddComponent<UISegmentSetup>();
  platform::UILabel* feud = platform::UIFactory::Label(screen->GetGameObject(), "FeudText", "", 56, "display",
                                                       platform::Color::White());
  // The feud text itself is hidden, and the labels are separate objects placed under the screen's
  // parent.
  feud->GetGameObject()->SetActive(false);
  setup->feudText = feud;
  setup->bonuses = {"Fans Bonus!", "Rivalry Bonus!", "Venue Bonus!"};
  setup->ShowBonuses();
  ASSERT_EQ(setup->bonusLabels.size(), 3u);
  for (const auto& label : setup->bonusLabels) {
    ASSERT_NE(label.object.Get(), nullptr);
    EXPECT_EQ(label.object.Get()->Parent(), parent);
    EXPECT_EQ(label.object.Get()->GetComponent<platform::UILabel>()->Text(), label.text);
  }
  platform::Engine& running = *ShowBoardTest::engine;
  // An entry stays in bonusLabels after its object is destroyed; only its handle then gives null,
  // so the list keeps its three places.
  const auto alive = [&] {
    std::vector<bool> out;
    for (const auto& label : setup->bonusLabels) out.push_back(label.object.Get() != nullptr);
    return out;
  };
  // The labels end at 2.0, 2.2 and 2.4 s. The clock is read at 1.95, 2.05, 2.25 and 2.45, which is
  // 0.05 s to one side of each end.
  running.Advance(1.95);
  EXPECT_EQ(alive(), (std::vector<bool>{true, true, true}));
  running.Advance(0.1);
  EXPECT_EQ(alive(), (std::vector<bool>{false, true, true}));
  running.Advance(0.2);
  EXPECT_EQ(alive(), (std::vector<bool>{false, false, true}));
  running.Advance(0.2);
  EXPECT_EQ(alive(), (std::vector<bool>{false, false, false}));
  platform::Destroy(parent);
}

TEST_F(BookingAidsTest, BookingTagPartnersTogetherEarnsTheFirstTeamCardOnly) {
  for (int32_t id : {41, 43, 44, 46}) Own(id);
  UISegmentSetup setup;
  Segment& seg = Open(setup, SegmentType::TAG_MATCH);
  ASSERT_FALSE(player->IsOwned(640));
  // Slots 2 and 3 are one side and 6 and 7 the other, so both pairs are complete before the first
  // check. Writing the cards directly keeps any check from running earlier.
  seg.cards[2] = Own(41);
  seg.cards[3] = Own(43);
  seg.cards[6] = Own(44);
  seg.cards[7] = Own(46);
  setup.CheckUnlocks();
  EXPECT_TRUE(player->IsOwned(640)) << "Jaskov and Trent, first in the catalogue";
  EXPECT_FALSE(player->IsOwned(641)) << "one card per check";
  EXPECT_EQ(popUps, (std::vector<std::string>{DataLoader::Instance().teamUnlockMessage}));
  setup.CheckUnlocks();
  EXPECT_TRUE(player->IsOwned(641)) << "the next check gives the other";
  // Partners on opposite sides earn nothing.
  seg.cards[3] = Own(44);
  seg.cards[7] = Own(43);
  // The earlier checks left their messages here, so they are cleared to make an empty list mean
  // that this check said nothing.
  popUps.clear();
  setup.CheckUnlocks();
  EXPECT_TRUE(popUps.empty());
}

TEST_F(BookingAidsTest, AFactionFeudCardWithoutEnoughWrestlersLeaves) {
  // Only two wrestlers to offer: slot 2 takes one, slot 4 has the other.
  UISegmentSetup setup;
  Segment& seg = Open(setup, SegmentType::MATCH);
  auto feud = std::make_shared<FlavorBaseCard>(**DataLoader::Instance().flavors.Find(670));
  seg.cards[1] = feud;
  // With no one left to offer in slot 4, the feud cannot be filled.
  setup.selectors[4]->cards.clear();
  popUps.clear();
  setup.UpdateFeud();
  EXPECT_EQ(seg.cards[1], nullptr);
  // Must be an ASSERT, because back() on an empty vector is undefined.
  ASSERT_FALSE(popUps.empty());
  EXPECT_NE(popUps.back().find("Faction Feud card"), std::string::npos);
}

TEST_F(BookingAidsTest, BeltArrowsCycleTheTitles) {
  player->SetChampOneType(TitleMatchType::CRUISERWEIGHT);
  player->SetChampTwoType(TitleMatchType::HARDCORE);
  // One brand's list of 20 names, indexed by the numeric value of the title, so that every title
  // in the cycle finds its own name.
  ScreenState::Instance().fedBelts = {std::vector<std::string>(20, "")};
  for (int i = 0; i < 20; ++i) ScreenState::Instance().fedBelts[0][static_cast<std::size_t>(i)] = "Belt" + std::to_string(i);
  UISegmentSetup setup;
  Open(setup, SegmentType::MATCH);
  setup.contenderIndex = TitleMatchType::WORLD;
  // The two champion types set above take the third and the last but one place, after CONTINENTAL
  // and after TAG. Six steps from WORLD lead back to WORLD, and one step back from there gives
  // HARDCORE.
  const std::vector<TitleMatchType> forward{TitleMatchType::CONTINENTAL, TitleMatchType::CRUISERWEIGHT,
                                            TitleMatchType::LADIES,      TitleMatchType::TAG,
                                            TitleMatchType::HARDCORE,    TitleMatchType::WORLD};
  for (const TitleMatchType next : forward) {
    setup.BeltForward();
    EXPECT_EQ(setup.contenderIndex, next);
    EXPECT_EQ(setup.contender, "Belt" + std::to_string(static_cast<int>(next)));
  }
  setup.BeltBackward();
  EXPECT_EQ(setup.contenderIndex, TitleMatchType::HARDCORE);
  setup.contenderIndex = TitleMatchType::UNISEX;
  setup.BeltForward();
  EXPECT_EQ(setup.contenderIndex, TitleMatchType::UNISEX) << "a title outside the cycle stays";
}

TEST_F(BookingAidsTest, TheContenderButtonNamesTheTargetsAndThePage) {
  player->SetChampOneType(TitleMatchType::CRUISERWEIGHT);
  player->SetChampTwoType(TitleMatchType::HARDCORE);
  struct Case {
    SegmentType type;
    std::vector<int32_t> filled;
    TitleMatchType title;
    std::string program;
    // A target of -1 means that the match type does not use it.
    int32_t selector, tagselector, trioselector, page;
  };
  // Targets are the next empty wrestler slots: in a tag match with 2 and 3 filled the request
  // names 6 and 7, and in a trio match with the same two filled it names 4, 7 and 8, so they need
  // not be neighbours. A title other than WORLD decides the page by itself. For WORLD the program
  // text decides, and an empty text gives -1.
  const Case cases[] = {
      {SegmentType::MATCH, {2}, TitleMatchType::LADIES, "", 4, -1, -1, 3},
      {SegmentType::MATCH3, {2, 4}, TitleMatchType::CRUISERWEIGHT, "", 6, -1, -1, 2},
      {SegmentType::TAG_MATCH, {}, TitleMatchType::TAG, "", 2, 3, -1, 4},
      {SegmentType::TAG_MATCH, {2, 3}, TitleMatchType::WORLD, "", 6, 7, -1, -1},
      {SegmentType::TAG3_MATCH, {}, TitleMatchType::HARDCORE, "", 2, 3, 4, 5},
      {SegmentType::TAG3_MATCH, {2, 3}, TitleMatchType::WORLD, "the TV Champion", 4, 7, 8, 1},
      {SegmentType::BATTLE_ROYAL_10, {2, 3}, TitleMatchType::WORLD, "beat the World Champion", 4, -1, -1, -1},
      {SegmentType::MATCH, {}, TitleMatchType::WORLD, "a shot at gold", 2, -1, -1, 4},
  };
  const std::vector<int32_t> people{8, 27, 21, 22, 11, 12};
  for (const Case& c : cases) {
    // Several rows share a type, so the selector is added to tell them apart: the two tag rows
    // differ by 2 and 6.
    SCOPED_TRACE(static_cast<int>(c.type) * 100 + c.selector);
    UISegmentSetup setup;
    Segment& seg = Open(setup, c.type);
    // The i-th filled slot gets the i-th person, so no one is booked twice in a row of the table.
    for (std::size_t i = 0; i < c.filled.size(); ++i) seg.cards[static_cast<std::size_t>(c.filled[i])] = Own(people[i]);
    setup.contenderIndex = c.title;
    setup.programDescription = c.program;
    setup.OpenTitleContender();
    const auto& request = BookingSession::Instance().contender;
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->selector, c.selector);
    EXPECT_EQ(request->tagselector, c.tagselector);
    EXPECT_EQ(request->trioselector, c.trioselector);
    EXPECT_EQ(request->page, c.page);
    EXPECT_FALSE(request->isWorld);
  }
}

TEST_F(BookingAidsTest, TheRefereeControl) {
  UIMatchSegmentSetup setup;
  Segment& seg = Open(setup, SegmentType::MATCH);
  setup.UpdateOption(0, Own(905));
  // The player has to hold the standard match for the control to fall back on it.
  Own(226);
  // Without a referee the control puts the standard match back.
  setup.RemoveReferee();
  ASSERT_NE(Slot(tile, 0), nullptr);
  EXPECT_EQ(Slot(tile, 0)->id, 226);
  setup.UpdateOption(0, Own(905));
  // Option 666 is stored in the segment's referee and not among its cards.
  setup.UpdateOption(666, Own(45));
  ASSERT_NE(seg.referee, nullptr);
  // This time there is a referee to take away, so match 905 stays. It cannot be booked without
  // one, which is why the button is off and the control offers to book a referee again.
  setup.RemoveReferee();
  EXPECT_EQ(seg.referee, nullptr);
  EXPECT_EQ(Slot(tile, 0)->id, 905);
  EXPECT_TRUE(setup.refereeBookingShown);
  EXPECT_FALSE(setup.refereeImageShown);
  EXPECT_FALSE(setup.bookItInteractable);
}

}  // namespace
}  // namespace tuvex::test
