// The board's extra segments: the slots bought once per week number (their prices, the
// wrestler cards they need, the keys they set per brand, and a confirmation that buys exactly
// the slot it asked about), and the kinds that fill them on one show (the priced title matches
// and battle royals, their refusals, and where an added segment stands in the running order).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "booking/BookingScreens.h"
#include "booking/UIAddSegment.h"
#include "booking/UIShowSetup.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/show/BoughtExtraKeys.h"
#include "platform/system/KeyValueStore.h"
#include "platform/widgets/UILabel.h"
#include "shell/shell_fixture.h"

namespace tuvex::test {
namespace {

using SegmentType = Segment::SegmentType;
using Title = Segment::TitleMatchType;
// Ends in a slash, so object names are appended directly, both in tap scripts and in FindPath
// lookups.
const std::string BOARD = "Canvas/SafeArea/ShowSetup/";

// Every test works on the ShowSetup board of a freshly started player. The week, the show id and
// the brand key are shared beyond one test, so TearDown has to put them back.
class ExtraSegmentsTest : public ShellTest {
 protected:
  void SetUp() override {
    // The base setup comes first because the player and the controller are used right after it.
    ShellTest::SetUp();
    player->Start();
    player->Init();
    board = controller->GetScreen(ScreenType::ShowSetup)->GetComponent<UIShowSetup>();
    // A fatal failure in SetUp makes gtest skip the test body, which is why the tests use board
    // without checking it again.
    ASSERT_NE(board, nullptr);
  }
  void TearDown() override {
    // These are static members and outlive the fixture; left set, they would carry this test's
    // week into the next one.
    UIShowSetup::week.reset();
    UIShowSetup::showID = -1;
    // Cleared before the base TearDown, while the player is still usable.
    player->SetSecondFedKey("");
    ShellTest::TearDown();
  }
  // Puts the booking screens in the scene, so that the controller can find ShowSetup and
  // AddSegment.
  void BeforeScene(MainScene& s) override { BookingScreens::Register(s.Screens()); }

  // Week `number`'s show (at the same index) on the board, given these segments and titles.
  std::shared_ptr<Show> OpenOn(int32_t number, std::vector<std::pair<SegmentType, std::optional<Title>>> segs = {}) {
    // Taken by reference, so the padding lands in the player's own list. With an empty list, week
    // 2 needs three entries, at indexes 0 to 2.
    auto& shows = player->MyShows();
    while (static_cast<int32_t>(shows.size()) <= number) shows.push_back(std::make_shared<Show>());
    // A fresh show replaces any earlier one at this index, so opening the same week twice in a
    // test does not inherit segments.
    shows[static_cast<std::size_t>(number)] = std::make_shared<Show>();
    UIShowSetup::week = Week(number, number);
    UIShowSetup::showID = -1;
    controller->Open(ScreenType::ShowSetup);
    Frames(1);
    // Read only after the screen has opened and run a frame. If there is no current show, the null
    // pointer goes back to the caller and nothing is filled in.
    const std::shared_ptr<Show> show = player->CurrentShow();
    if (!show) return show;
    // Drops whatever the show holds after opening, so that segs is the whole running order and
    // each id equals its position.
    show->segments.clear();
    for (std::size_t i = 0; i < segs.size(); ++i) {
      Segment seg;
      seg.id = static_cast<int32_t>(i);
      seg.segmentType = segs[i].first;
      seg.isPendingSetup = true;
      // An empty optional leaves the segment a plain one, with the title fields at their defaults.
      if (segs[i].second) {
        seg.isTitleMatch = true;
        seg.titleMatchType = *segs[i].second;
      }
      show->segments.push_back(seg);
    }
    show->venueCard = 288;
    // The segments changed after the screen had opened, so the board has to be refreshed before
    // its tiles can be checked.
    board->UpdateShow(false);
    Frames(1);
    return show;
  }
  // Owned wrestler cards topped up (or not) to exactly n, of that gender, all active.
  void OwnWrestlers(int32_t n, bool men = true, int32_t firstId = 70000) {
    // n is a total over both genders, not a number to add: with 24 cards owned, 30 adds six. With
    // n or more owned, nothing is added and nothing is removed.
    const auto have = static_cast<int32_t>(player->GetWrestlers().size());
    for (int32_t i = 0; i < n - have; ++i) {
      auto w = std::make_shared<WrestlerBaseCard>();
      // Ids restart at firstId on each call, so a second top-up in the same test must pass another
      // firstId or it would repeat ids.
      w->id = firstId + i;
      w->cardType = CardType::WRESTLER;
      // A distinct character number per card matters because the slot requirement speaks of unique
      // wrestler characters.
      w->characterNumber = firstId + i;
      w->gender = men;
      player->AddCard(w, true);
    }
  }
  // Counts one gender and only active cards, unlike OwnWrestlers, whose total covers the whole
  // collection.
  int32_t ActiveOf(bool men) const {
    int32_t n = 0;
    for (const auto& w : player->GetWrestlers())
      if (w->gender == men && w->IsActiveNow()) ++n;
    return n;
  }
  // A missing label reads as empty text. The text stays from one pop-up to the next, so a test
  // that expects the same message twice must clear it in between.
  std::string PopUpText() const { return popUp->message.Get() ? popUp->message->Text() : std::string(); }
  // The path given must end in a slash. With no confirmation open the result is empty, so a
  // comparison fails instead of dereferencing null.
  std::string DialogText(const std::string& under) const {
    platform::GameObject* message = engine->FindPath(under + "VerifyTextCash(Clone)/Box/Message");
    return message ? message->GetComponent<platform::UILabel>()->Text() : std::string();
  }
  // A key that was never set reads as false, the same as one set to false.
  static bool Stored(const std::string& key) { return platform::KeyValueStore::Instance().GetBool(key, false); }

  UIShowSetup* board = nullptr;
};

TEST_F(ExtraSegmentsTest, SlotPricesAndLabelsByWeek) {
  // slot id -> price on weeks 0, 1, 2 and 4, and on the pay-per-view week.
  const std::tuple<int32_t, int32_t, int32_t> table[] = {
      {1, 50000, 100000}, {2, 100000, 200000}, {3, 200000, 300000}, {4, 300000, 400000}};
  for (const auto& [id, weekly, p4v] : table) {
    // Weeks are indexes from 0, so the dearer pay-per-view week is index 3.
    for (int32_t w : {0, 1, 2, 4}) EXPECT_EQ(UIShowSetup::SlotPrice(id, w), weekly) << "slot " << id << " week " << w;
    EXPECT_EQ(UIShowSetup::SlotPrice(id, 3), p4v) << "slot " << id;
  }
  EXPECT_EQ(UIShowSetup::SlotLabel(1, 0, false), "+Bonus\nSegment\n<size=20><color=#FF606C>$ 50k</color></size>");
  EXPECT_EQ(UIShowSetup::SlotLabel(1, 3, false), "+Bonus\nSegment\n<size=20><color=#FF606C>$ 100k</color></size>");
  EXPECT_EQ(UIShowSetup::SlotLabel(3, 1, true), "+Bonus\nSegment\n<size=20><color=#60FFA9>Sold</color></size>");
  // The question shows the index plus one: week 2 reads as "Week 3".
  EXPECT_EQ(UIShowSetup::SlotQuestion(50000, 2),
            "Unlock an additional segment on your Week 3 show for\n<color=#FF606C>$ 50k</color>.\n\nThis is a "
            "permanent unlock on all Week 3 shows going forward.\n\nProceed?");
}

// The key is the brand prefix, "AddSegment", the slot's index from 0 and the week number from 1.
// Slot 1 on week index 2 gives 03, and slot 2 on week index 0 gives 11.
TEST_F(ExtraSegmentsTest, BuyingSlotOneOfWeekTwoSetsThatBrandsKeyChargesAndOpensAnEmptyTile) {
  // brand prefix -> the key the purchase sets.
  const std::pair<std::string, std::string> brands[] = {{"", "AddSegment03"}, {"SECOND", "SECONDAddSegment03"}};
  OwnWrestlers(30);
  for (const auto& [prefix, key] : brands) {
    // Set before the board opens, so that the board reads this brand's keys.
    player->SetSecondFedKey(prefix);
    // Refilled for each brand, so both end at 60000 - 50000 = 10000.
    player->SetCash(60000);
    OpenOn(2);
    // In the second round this also shows that the first brand's purchase does not count for the
    // other brand.
    EXPECT_EQ(board->bonusLabels[0], UIShowSetup::SlotLabel(1, 2, false));
    ASSERT_EQ(Run("tap " + BOARD + "List/Viewport/Content/Bonus/Bonus0\nframes 1\n"), 0) << output.str();
    EXPECT_EQ(DialogText(BOARD), UIShowSetup::SlotQuestion(50000, 2));
    ASSERT_EQ(Run("tap " + BOARD + "VerifyTextCash(Clone)/Box/Yes\nadvance 1\n"), 0) << output.str();
    EXPECT_TRUE(Stored(key)) << prefix;
    EXPECT_EQ(player->Cash(), 10000) << prefix;
    EXPECT_EQ(board->bonusLabels[0], UIShowSetup::SlotLabel(1, 2, true)) << prefix;
    EXPECT_FALSE(board->bonusInteractable[0]) << prefix;
    EXPECT_NE(engine->FindPath(BOARD + "List/Viewport/Content/Extra0"), nullptr) << prefix << ": the slot's tile";
  }
}

TEST_F(ExtraSegmentsTest, TooFewWrestlerCardsRefuseTheSlotAndTooLittleCashBuysNothing) {
  OwnWrestlers(24);
  // OwnWrestlers cannot take cards away, so a larger starting collection would make the refusal
  // impossible to reach.
  if (player->GetWrestlers().size() > 24) GTEST_SKIP() << "the starting collection holds more than 24 wrestlers";
  player->SetCash(60000);
  OpenOn(1);
  // Takes the slot id, counted from 1, while BuySegment below takes the index, counted from 0;
  // both calls mean the same slot.
  board->TryToButSegment(1);
  Frames(1);
  EXPECT_EQ(PopUpText(), "Requires 25 unique wrestler characters in your collection.");
  EXPECT_EQ(engine->FindPath(BOARD + "VerifyTextCash(Clone)"), nullptr) << "nothing to confirm";
  // Brings the collection to the required 25, so cash alone is left to stop the purchase.
  OwnWrestlers(25, true, 71000);
  player->SetCash(49999);
  // Called directly, past the confirmation, with cash one short of the price.
  board->BuySegment(0, 50000);
  EXPECT_FALSE(Stored("AddSegment02"));
  EXPECT_EQ(player->Cash(), 49999);
}

TEST_F(ExtraSegmentsTest, EachConfirmationBuysTheSlotItAskedAboutAtItsPrice) {
  // Well above the 25 cards slot 1 asks for, so that both questions open.
  OwnWrestlers(50);
  player->SetCash(500000);
  OpenOn(0);
  // Both questions open before either is answered; the first one answered is slot 1's.
  board->TryToButSegment(2);
  Frames(1);
  platform::GameObject* second = engine->FindPath(BOARD + "VerifyTextCash(Clone)");
  ASSERT_NE(second, nullptr);
  // Both dialogs would have the same name and path. Renaming the first before the second opens
  // lets each be tapped separately.
  second->SetName("Later");
  board->TryToButSegment(1);
  Frames(1);
  ASSERT_EQ(Run("tap " + BOARD + "VerifyTextCash(Clone)/Box/Yes\nadvance 1\n"), 0) << output.str();
  EXPECT_TRUE(Stored("AddSegment01"));
  // The slot 2 question is still open, so its key must stay unset: 500000 - 50000 leaves 450000,
  // and the later answer takes another 100000.
  EXPECT_FALSE(Stored("AddSegment11"));
  EXPECT_EQ(player->Cash(), 450000);
  ASSERT_EQ(Run("tap " + BOARD + "Later/Box/Yes\nadvance 1\n"), 0) << output.str();
  EXPECT_TRUE(Stored("AddSegment11"));
  EXPECT_EQ(player->Cash(), 350000);
}

TEST_F(ExtraSegmentsTest, PricedKindsAndTheirRefusals) {
  // kind -> one-time price.
  const std::pair<std::string, int32_t> prices[] = {
      {"MATCH_TV_TITLE", 2000},  {"MATCH_TV_TITLE_3", 2500},     {"MATCH_WORLD_TITLE", 5000},
      {"MATCH_WORLD_TITLE_3", 5500}, {"MATCH_LADIES_TITLE_3", 3500}, {"TAG_MATCH_TITLE", 4000},
      {"BATTLE_ROYAL_10", 2000}, {"BATTLE_ROYAL_LADIES", 1000}};
  for (const auto& [kind, price] : prices) EXPECT_EQ(UIShowSetup::AddSegmentPrice(kind), price) << kind;
  // The price is optional, and no value means the kind has none.
  EXPECT_FALSE(UIShowSetup::AddSegmentPrice("MATCH_CRUISER_TITLE").has_value()) << "added only without a price";
  player->SetCash(60000);
  OpenOn(1, {{SegmentType::MATCH, Title::WORLD}});
  // Both kinds fill the world title, so the one already on the show blocks the three-way match as
  // well as the singles match.
  for (const std::string kind : {"MATCH_WORLD_TITLE", "MATCH_WORLD_TITLE_3"}) {
    // Without this the second kind could pass on the message left by the first.
    popUp->message->SetText("");
    board->TryToAddSegment(kind);
    Frames(1);
    EXPECT_EQ(PopUpText(), UIShowSetup::TITLE_ON_SHOW) << kind;
    EXPECT_EQ(engine->FindPath(BOARD + "VerifyTextCash(Clone)"), nullptr) << kind;
  }
  // A title not yet on the show gets past the refusal and reaches the question, with the price
  // from the table above.
  board->TryToAddSegment("MATCH_TV_TITLE_3");
  Frames(1);
  EXPECT_EQ(DialogText(BOARD),
            "Add a Title Match to your show for a one-time cost of\n<color=#FF606C>$ 2500</color>.\n\nProceed?");
}

TEST_F(ExtraSegmentsTest, ABattleRoyalNeedsItsCountOfActiveWrestlers) {
  player->SetCash(60000);
  OpenOn(1);
  const int32_t men = ActiveOf(true);
  if (men > 19) GTEST_SKIP() << "the starting collection holds more than 19 active men";
  // The argument is a total over both genders, so the missing men are added to the current size.
  // With 30 cards and 12 active men it is 37, which adds seven men and makes 19.
  OwnWrestlers(static_cast<int32_t>(player->GetWrestlers().size()) + 19 - men);
  // Confirms that the added cards count as active; the refusal at 19 and the acceptance at 20
  // depend on it.
  ASSERT_EQ(ActiveOf(true), 19);
  board->TryToAddSegment("BATTLE_ROYAL_10");
  Frames(1);
  EXPECT_EQ(PopUpText(), "20 Active wrestlers required in your collection.");
  EXPECT_EQ(engine->FindPath(BOARD + "VerifyTextCash(Clone)"), nullptr);
  // One more man, under new ids, reaches the limit exactly.
  OwnWrestlers(static_cast<int32_t>(player->GetWrestlers().size()) + 1, true, 72000);
  ASSERT_EQ(ActiveOf(true), 20);
  board->TryToAddSegment("BATTLE_ROYAL_10");
  Frames(1);
  EXPECT_EQ(DialogText(BOARD),
            "Add a Battle Royal to your show for a one-time cost of\n<color=#FF606C>$ 2000</color>.\n\nProceed?");
}

TEST_F(ExtraSegmentsTest, TheOwnTitlesArePricedByTheirHoldersAndRefusedWithoutOne) {
  player->SetChampOneType(Title::NONE);
  EXPECT_FALSE(UIShowSetup::AddSegmentPrice("MATCH_ONE_TITLE").has_value());
  EXPECT_FALSE(UIShowSetup::MakeAddedSegment("MATCH_ONE_TITLE").has_value());
  player->SetCash(60000);
  OpenOn(1);
  board->TryToAddSegment("MATCH_ONE_TITLE");
  Frames(1);
  EXPECT_EQ(engine->FindPath(BOARD + "VerifyTextCash(Clone)"), nullptr) << "no title, no price, no question";

  player->SetChampOneType(Title::TAGTRIOS);
  // The fill constructor copies one pointer, so all three places hold the same card.
  std::vector<std::shared_ptr<WrestlerBaseCard>> trio(3, std::make_shared<WrestlerBaseCard>());
  player->champions.Add(Title::TAGTRIOS, trio);
  EXPECT_EQ(UIShowSetup::AddSegmentPrice("MATCH_ONE_TITLE"), 3000);
  const auto seg = UIShowSetup::MakeAddedSegment("MATCH_ONE_TITLE");
  ASSERT_TRUE(seg.has_value());
  // The match type follows from the title: a trios title makes a three-a-side tag match.
  EXPECT_EQ(seg->segmentType, SegmentType::TAG3_MATCH);
  EXPECT_TRUE(seg->isTitleMatch);
  EXPECT_EQ(seg->titleMatchType, Title::TAGTRIOS);
}

TEST_F(ExtraSegmentsTest, TheChampTextsNameOnlyThePlayersOwnTitles) {
  const std::pair<Title, std::string> table[] = {{Title::CRUISERWEIGHT, "Cruiserweight Title Match"},
                                                 {Title::TAGLADIES, "Ladies Tag Title Match"},
                                                 {Title::POWER, "Power Couple Title Match"},
                                                 {Title::TAGLADIESTRIOS, "Ladies Trios Title Match"},
                                                 {Title::WORLD, ""},
                                                 {Title::TAG2, ""},
                                                 {Title::NONE, ""}};
  // Titles outside the player's own give an empty text rather than a general one.
  for (const auto& [title, text] : table) EXPECT_EQ(UIAddSegment::GetChampText(title), text);
}

TEST_F(ExtraSegmentsTest, AddedSegmentsTakeTheFreeSlotAndTheirPlaceInTheOrder) {
  // Slots 1 to 3 of week index 1, set before the board opens so that it lays out tiles Extra0 to
  // Extra2.
  platform::KeyValueStore::Instance().SetBool("AddSegment02", true);
  platform::KeyValueStore::Instance().SetBool("AddSegment12", true);
  platform::KeyValueStore::Instance().SetBool("AddSegment22", true);
  player->SetCash(60000);
  const auto show = OpenOn(1, {{SegmentType::MATCH, std::nullopt}, {SegmentType::MATCH, Title::WORLD}});
  EXPECT_NE(engine->FindPath(BOARD + "List/Viewport/Content/Extra2"), nullptr);
  // Called past the question with its price: 60000 - 3000 = 57000.
  board->BuyAddSegment("MATCH_LADIES_TITLE", 3000);
  EXPECT_EQ(player->Cash(), 57000);
  ASSERT_EQ(show->segments.size(), 3U);
  EXPECT_EQ(show->segments[1].titleMatchType, Title::LADIES) << "in front of the world title match";
  EXPECT_EQ(show->segments[1].segmentFilter, CardFilter::WRESTLERS_LADIES);
  // The first free bonus slot is marked as used, independently of where the segment lands in the
  // running order.
  EXPECT_TRUE(show->bonusesAdded[0]);
  board->AddSegment("SKIT");
  EXPECT_EQ(show->segments[0].segmentType, SegmentType::SKIT) << "a plain kind opens the show";
  EXPECT_TRUE(show->bonusesAdded[1]);
  // Added directly (the world title is on the show already): a world title match goes last.
  board->AddSegment("MATCH_WORLD_TITLE_3");
  ASSERT_EQ(show->segments.size(), 5U);
  EXPECT_EQ(show->segments.back().segmentType, SegmentType::MATCH3);
  EXPECT_EQ(show->segments.back().titleMatchType, Title::WORLD);
  EXPECT_TRUE(show->bonusesAdded[2]);
  board->AddSegment("NO_SUCH_KIND");
  EXPECT_EQ(show->segments.size(), 5U) << "an unknown kind adds nothing";
  board->BuyAddSegment("BATTLE_ROYAL_10", 100000);
  EXPECT_EQ(show->segments.size(), 5U) << "too little cash adds nothing";
  // Still the amount left after the one purchase: the direct AddSegment calls charge nothing, and
  // neither does the refused battle royal.
  EXPECT_EQ(player->Cash(), 57000);
}

}  // namespace
}  // namespace tuvex::test

namespace tuvex::test {
namespace {

TEST_F(ExtraSegmentsTest, TheBonusScreenHidesTheTitlesOnTheHouseShowAndTheTitlesThePlayerLacks) {
  player->SetChampOneType(Title::TAGTRIOS);
  // The three holders are null pointers; the number of places is enough for the title's price to
  // show.
  player->champions.Add(Title::TAGTRIOS, std::vector<std::shared_ptr<WrestlerBaseCard>>(3));
  player->SetChampTwoType(Title::NONE);
  // week number -> the title block shown.
  for (const auto& [number, shown] : {std::pair{1, true}, std::pair{4, false}}) {
    SCOPED_TRACE(number);
    UIShowSetup::week = Week(number, number);
    // The screen is reopened in each round, so what it shows must be worked out anew for the new
    // week.
    controller->Open(ScreenType::AddSegment);
    Frames(1);
    auto* screen = controller->GetScreen(ScreenType::AddSegment)->GetComponent<UIAddSegment>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->header, "Bonus Segment");
    EXPECT_EQ(screen->titleShown, shown);
    // Text and price are filled in on both weeks; only the visibility of the block and its row
    // changes.
    EXPECT_EQ(screen->champOneTitle, "Trios Title Match");
    EXPECT_EQ(screen->champOnePrice, "$3k");
    EXPECT_EQ(screen->champTwoPrice, "") << "no second title, no price";
    // Guards the index on the next line.
    ASSERT_FALSE(screen->title.empty());
    EXPECT_EQ(screen->title[0].Get()->ActiveSelf(), shown);
    EXPECT_EQ(screen->champOneRow.Get()->ActiveSelf(), shown);
    EXPECT_FALSE(screen->champTwoRow.Get()->ActiveSelf());
  }
}

}  // namespace
}  // namespace tuvex::test
