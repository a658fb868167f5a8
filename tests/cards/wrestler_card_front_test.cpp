// The wrestler front: the version tabs and the remembered version, the status line, the belts,
// the booked mark, the grey of an unusable card and the federation badge's lists.
#include <gtest/gtest.h>

#include "data/session/BookingSession.h"
#include "player/PlayerController.h"
#include "shell/kit/Look.h"
#include "wrestler_card_fixture.h"

namespace tuvex::test {
namespace {

using Type = Segment::SegmentType;

TEST_F(WrestlerCardTest, OnlyAOwnedFromTheCalendarShowsFourTabsTheMissingOnesGrey) {
  Own(100);
  OpenFromCalendar();
  WrestlerCardView* view = Front();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->wcards.has_value());
  ASSERT_EQ(view->wcards->size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(TabShown(*view, i)) << i;
  EXPECT_FALSE(TabShown(*view, 4));
  EXPECT_EQ(TabColour(*view, 0), WrestlerCardView::SELECTED_TAB);
  for (int i = 1; i < 4; ++i) EXPECT_EQ(TabColour(*view, i), WrestlerCardView::UNOWNED_TAB) << i;
  const auto letter = [&](int i) {
    return view->tabs[static_cast<std::size_t>(i)]->GetGameObject()->GetChild(1)->GetComponent<platform::UILabel>()->Text();
  };
  EXPECT_EQ(letter(0) + letter(1) + letter(2) + letter(3), "ABCD");

  // A tap on C shows C and remembers it for the character.
  view->SwitchTab(2);
  EXPECT_EQ(view->card->id, 350);
  EXPECT_EQ(Store().GetInt("CurrentVersion5", 0), 350);
  EXPECT_EQ(TabColour(*view, 2), WrestlerCardView::SELECTED_TAB);
  EXPECT_EQ(TabColour(*view, 0), platform::Color::White());
}

TEST_F(WrestlerCardTest, ATabTappedFromTheShopOrOnAnIconCardIsNotRemembered) {
  Own(100);
  // An icon card of the character comes first among the tabs and names its role.
  auto trainer = MakeFlavor(9001, CardType::EVENT, "Coach Vance", 0, 0, 5);
  player->AddCard(trainer, true);
  OpenFromCalendar();
  WrestlerCardView* view = Front();
  ASSERT_NE(view, nullptr);
  ASSERT_FALSE(view->wcards->empty());
  EXPECT_EQ(view->wcards->front()->id, 9001);
  view->SwitchTab(0);
  EXPECT_FALSE(Store().HasKey("CurrentVersion5"));
  EXPECT_EQ(view->icontab->Text(), "Trainer");
  // The wrestler tab beside it is remembered.
  view->SwitchTab(1);
  EXPECT_EQ(view->card->id, 100);
  EXPECT_EQ(Store().GetInt("CurrentVersion5", 0), 100);
  Store().DeleteKey("CurrentVersion5");

  // From the shop no versions are added, and a tapped tab is not remembered.
  OpenFromTheShop();
  view = Front();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->wcards->size(), 2u);
  view->SwitchTab(1);
  EXPECT_EQ(view->card->id, 100);
  EXPECT_FALSE(Store().HasKey("CurrentVersion5"));
}

TEST_F(WrestlerCardTest, AfterMissingVersionsAreAddedTheHighlightedTabHoldsTheCardShown) {
  Own(100);
  Own(350);
  Store().SetInt("CurrentVersion5", 350);
  OpenFromCalendar();
  WrestlerCardView* view = Front();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->wcards->size(), 4u);
  EXPECT_EQ(view->card->id, 350);
  ASSERT_GE(view->prevTab, 0);
  EXPECT_EQ((*view->wcards)[static_cast<std::size_t>(view->prevTab)]->id, 350);
  EXPECT_EQ(TabColour(*view, view->prevTab), WrestlerCardView::SELECTED_TAB);
}

TEST_F(WrestlerCardTest, TheStatusLineReadsInjuryUpgradeAndWhereToCollect) {
  struct Case {
    const char* name;
    bool injured;
    int32_t duration;
    bool maxed;
    std::string line;
  };
  const Case cases[] = {
      {"one show", true, 1, false, "Injured for 1 Show"},
      {"three shows", true, 3, false, "Injured for 3 Shows"},
      {"maxed", false, 0, true, "Status Upgrade Eligible"},
  };
  auto seven = Own(7);
  for (const Case& c : cases) {
    seven->injured = c.injured;
    seven->injureDuration = c.duration;
    if (c.maxed) {
      seven->currentStats.SkillBase = seven->MaxSkill();
      seven->currentStats.MicBase = seven->MaxMic();
      seven->currentStats.PopBase = seven->MaxPop();
    }
    OpenFromCalendar();
    WrestlerCardView* view = Front(7);
    ASSERT_NE(view, nullptr) << c.name;
    ASSERT_EQ(view->card->id, 7) << c.name;
    EXPECT_TRUE(view->income->GetGameObject()->ActiveSelf()) << c.name;
    EXPECT_EQ(view->income->Text(), c.line) << c.name;
  }
  // An unowned version B of an owned character says where it is sold.
  Own(100);
  OpenFromCalendar();
  WrestlerCardView* view = Front();
  ASSERT_NE(view, nullptr);
  view->SwitchTab(1);
  EXPECT_EQ(view->card->id, 250);
  EXPECT_EQ(view->income->Text(), "Collect from the Daily Shop");
  EXPECT_TRUE(view->income->GetGameObject()->ActiveSelf());
}

TEST_F(WrestlerCardTest, MoreTitlesThanBeltIconsPutTheLastTitleOnTheLastIcon) {
  auto seven = Own(7);
  using Title = Segment::TitleMatchType;
  const Title titles[] = {Title::WORLD, Title::CONTINENTAL, Title::TAG, Title::CRUISERWEIGHT};
  player->champions.clear();
  for (Title t : titles) player->champions.Add(t, {seven});
  OpenFromCalendar();
  WrestlerCardView* view = Front(7);
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->belts.size(), 3u);
  EXPECT_EQ(view->beltIndex, 4);
  for (const auto& belt : view->belts) EXPECT_TRUE(belt->GetGameObject()->ActiveSelf());
  EXPECT_EQ(view->belts[2]->GetSprite(), Look::Instance()->SetBelt(titles[3]));
  EXPECT_EQ(view->belts[0]->GetSprite(), Look::Instance()->SetBelt(titles[0]));
}

TEST_F(WrestlerCardTest, TheBookedMarkLooksAtTheBookedPositionsOfEachSegmentKind) {
  const auto show = [](Type kind, int at, int32_t id) {
    Show s;
    Segment segment;
    segment.segmentType = kind;
    segment.cardIDs.assign(10, 0);
    segment.cardIDs[static_cast<std::size_t>(at)] = id;
    s.segments.push_back(segment);
    return s;
  };
  struct Case {
    Type kind;
    int at;
    std::optional<int> icon;
  };
  const Case cases[] = {
      {Type::MATCH4, 8, 0},         {Type::MATCH, 8, std::nullopt}, {Type::MATCH3, 6, 0},
      {Type::TAG_MATCH, 7, 0},      {Type::TAG_MATCH, 5, std::nullopt}, {Type::MIC_SPOT, 5, 2},
      {Type::SKIT, 6, 1},           {Type::MIC_SPOT, 0, std::nullopt},
      {Type::BATTLE_ROYAL_10, 2, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WrestlerCardView::BookedIcon(show(c.kind, c.at, 7), 7), c.icon)
        << static_cast<int>(c.kind) << " at " << c.at;
  // Positions past the end of the ids are not searched.
  Show shortShow;
  Segment mic;
  mic.segmentType = Type::MIC_SPOT;
  mic.cardIDs = {7};
  shortShow.segments.push_back(mic);
  EXPECT_EQ(WrestlerCardView::BookedIcon(shortShow, 7), std::nullopt);

  // Through the card: booked in last week's MATCH4, the overlay shows unless the week is the
  // house show or the collection came from the calendar.
  Own(7);
  player->MyShows() = {std::make_shared<Show>(show(Type::MATCH4, 8, 7))};
  BookingSession& session = BookingSession::Instance();
  session.week = Week(1, 1);
  OpenFromCalendar();
  WrestlerCardView* view = Front(7);
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->last->ActiveSelf());
  OpenFromTheShop();
  view = Front(7);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->DuplicateSegment());
  EXPECT_TRUE(view->last->ActiveSelf());
  EXPECT_FALSE(view->label->GetGameObject()->ActiveSelf());
  EXPECT_NE(view->lastIcon->GetSprite(), nullptr);
  session.week = Week(Week::HOUSE_SHOW, 1);
  EXPECT_FALSE(view->DuplicateSegment());
  session.week.reset();
}

TEST_F(WrestlerCardTest, AnUnownedSingleVersionCardIsGreyUntappableAndDarkened) {
  Own(100);
  OpenFromCalendar();
  WrestlerCardView* view = Front();
  ASSERT_NE(view, nullptr);
  const CardView::CardList list{Catalogue(7)};
  view->SelectCard(list.front());
  view->AdjustCard(&list);
  EXPECT_FALSE(view->flipButton->Interactable());
  EXPECT_EQ(view->cardImage->Material(), platform::MaterialKind::GRAYSCALE);
  EXPECT_TRUE(view->darkening->ActiveSelf());
  EXPECT_FALSE(view->skinbutton->ActiveSelf());
  // An owned one is none of these.
  Own(7);
  view->AdjustCard(&list);
  EXPECT_TRUE(view->flipButton->Interactable());
  EXPECT_NE(view->cardImage->Material(), platform::MaterialKind::GRAYSCALE);
  EXPECT_FALSE(view->darkening->ActiveSelf());
}

TEST(WrestlerBadgeTest, TheBadgeListsAreIndexedWithARangeCheck) {
  // Player federation 1, main scheme 2: the others are 0, 2, 3, 4 and the colours 0, 1, 3.
  auto badge = WrestlerCardView::RivalBadge(1, 1, 2, false, -1, 0, 2);
  ASSERT_TRUE(badge.has_value());
  EXPECT_EQ(badge->federation, 2);
  EXPECT_EQ(badge->scheme, 1);
  // The second brand's colour 1 goes back in at activity - 1 = 0: colours 1, 0, 3.
  badge = WrestlerCardView::RivalBadge(0, 1, 2, true, 1, 1, 2);
  ASSERT_TRUE(badge.has_value());
  EXPECT_EQ(badge->scheme, 1);
  badge = WrestlerCardView::RivalBadge(1, 1, 2, true, 1, 1, 2);
  ASSERT_TRUE(badge.has_value());
  EXPECT_EQ(badge->scheme, 0);
  // Index 3 takes the player's own scheme and the last of the other federations.
  badge = WrestlerCardView::RivalBadge(3, 1, 2, false, -1, 0, 3);
  ASSERT_TRUE(badge.has_value());
  EXPECT_EQ(badge->federation, 4);
  EXPECT_EQ(badge->scheme, 3);
  // Out of range: no badge.
  EXPECT_FALSE(WrestlerCardView::RivalBadge(4, 1, 2, true, 1, 1, 2).has_value());
  EXPECT_FALSE(WrestlerCardView::RivalBadge(-1, 1, 2, false, -1, 0, 2).has_value());
  EXPECT_FALSE(WrestlerCardView::RivalBadge(0, 1, 2, true, 1, 9, 2).has_value());
  EXPECT_FALSE(WrestlerCardView::RivalBadge(0, 1, 2, true, 1, 0, 2).has_value());
}

}  // namespace
}  // namespace tuvex::test
