// The second brand's roster in the main scene: who is listed for a new brand and for an existing
// one, the belts that keep title holders in place, taps that move a character between the
// brands, the needed count and the finish, the letter jump and the version switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/seams/GameControllerSeam.h"
#include "federation_fixture.h"
#include "federations/UIDraft.h"
#include "federations/UIDraftWrestler.h"
#include "federations/UIDraftWrestlers.h"
#include "platform/system/KeyValueStore.h"
#include "platform/ui/RectTransform.h"
#include "shell/widgets/ListPositionCtrl.h"
#include "shell/widgets/UIFedImage.h"

namespace tuvex::test {
namespace {

using TitleMatchType = Segment::TitleMatchType;

platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }

// Gives the player a main brand and a second one, then opens the roster screen and taps its tiles
// directly. The tests assign the result of OpenRoster() to roster, which TileOf() and Listed()
// read, so they must do that before using either. The second brand's members live in the player's
// SFed() record, while belts and chosen versions are written to the store.
class RosterScreenTest : public FederationTest {
 protected:
  void SetUp() override {
    FederationTest::SetUp();
    // The two federation numbers, 0 and 2, are what a tile's image reports for a wrestler in the
    // main or the second brand.
    player->SetFederation(0);
    player->SetColorScheme(1);
    player->SetSecondFederation(2);
    player->SetIsSecondActive(true);
    // A fresh record stands for a new brand; a test about an existing brand sets init itself
    // before it opens the screen.
    player->SFed() = PlayerController::SecondFed{};
    player->SFed()->activity = 2;
    player->SFed()->color = 3;
    GameControllerSeam::saveSecondWrestlers.Register([this] { ++uploads; });
  }
  void TearDown() override {
    // The registered callback holds this, so it has to go before the fixture is destroyed.
    GameControllerSeam::saveSecondWrestlers.Unregister();
    FederationTest::TearDown();
  }
  UIDraft* OpenRoster() {
    Open(ScreenType::FedsRoster);
    return Screen<UIDraft>(ScreenType::FedsRoster);
  }
  // The tile of a character among the visible rows.
  UIDraftWrestler* TileOf(int32_t character) {
    // The scroller reuses its rows, so only characters now in view can be found; one further down
    // the list gives null. The id of a tile is the character's number, not a card id.
    for (platform::UIRecyclingCell* cell : roster->scroller->ActiveCells())
      if (auto* row = dynamic_cast<UIDraftWrestlers*>(cell))
        for (const auto& tile : row->rowCellViews)
          if (tile.Get() && tile->id == character && tile->GetGameObject()->ActiveInHierarchy()) return tile.Get();
    return nullptr;
  }
  // Reads the filtered list behind the rows, so it also covers cards that are out of view.
  std::vector<int32_t> Listed() const {
    std::vector<int32_t> ids;
    for (const auto& card : roster->myViewCards) ids.push_back(card->id);
    return ids;
  }
  // Belongs to the screen and not to the fixture; it stays null until a test opens the roster and
  // is fetched again at each opening.
  UIDraft* roster = nullptr;
  int uploads = 0;
};

TEST_F(RosterScreenTest, ANewBrandListsNoMainChampionsNoLocalsAndNoRivalDraft) {
  Own({2, 34, 6, 9995, 10000, EXTRA_MEN, EXTRA_MEN + 1});
  Store().SetInt(PlayerController::ChampionKey("", TitleMatchType::WORLD, 0), 34);
  // The champion was written straight to the store, so the player has to read him in before the
  // screen opens.
  player->LoadChampions();
  player->Fed1DraftCards() = {EXTRA_MEN + 1};
  player->SaveFedsCards();
  roster = OpenRoster();
  const std::vector<int32_t> listed = Listed();
  EXPECT_EQ(std::count(listed.begin(), listed.end(), 34), 0) << "the main brand's champion";
  EXPECT_EQ(std::count(listed.begin(), listed.end(), 9995), 0) << "a local";
  EXPECT_EQ(std::count(listed.begin(), listed.end(), EXTRA_MEN + 1), 0) << "a rival's draft";
  // These two must be listed, which shows that the absences above come from the rules and not from
  // an empty list.
  EXPECT_EQ(std::count(listed.begin(), listed.end(), 6), 1);
  EXPECT_EQ(std::count(listed.begin(), listed.end(), EXTRA_MEN), 1);
}

TEST_F(RosterScreenTest, BeltsShowAndABeltedTapChangesNothing) {
  player->SFed()->init = true;
  Own({2, 6, 8, 34});
  Store().SetInt(PlayerController::ChampionKey("", TitleMatchType::WORLD, 0), 34);
  // The prefix of the key tells the brands apart: empty for the main one, "SECOND" for the other.
  // So 34 holds a belt in the main brand and 8 in the second, and neither may move in either
  // direction.
  Store().SetInt(PlayerController::ChampionKey("SECOND", TitleMatchType::CONTINENTAL, 0), 8);
  player->SFed()->wrestlers = {8};
  roster = OpenRoster();
  Frames(1);
  for (int32_t belted : {34, 8}) {
    UIDraftWrestler* tile = TileOf(belted);
    ASSERT_NE(tile, nullptr) << belted;
    EXPECT_TRUE(tile->Belted()) << belted;
    EXPECT_FALSE(tile->wswitch->GetGameObject()->ActiveSelf());
    // A copy, since the tap works on the very set that is compared afterwards.
    const std::set<int32_t> before = player->SFedWrestlers();
    tile->SwitchFed();
    EXPECT_EQ(player->SFedWrestlers(), before) << belted << " stays where he is";
  }
  UIDraftWrestler* free = TileOf(6);
  ASSERT_NE(free, nullptr);
  EXPECT_FALSE(free->Belted());
  // Two taps make a round trip: the first adds 6 beside 8, the second takes him out again.
  free->SwitchFed();
  EXPECT_EQ(player->SFedWrestlers(), (std::set<int32_t>{6, 8}));
  EXPECT_EQ(free->fed->Fed(), 2) << "the tile shows the second brand now";
  free->SwitchFed();
  EXPECT_EQ(player->SFedWrestlers(), (std::set<int32_t>{8}));
  EXPECT_EQ(free->fed->Fed(), 0);
}

TEST_F(RosterScreenTest, NeededCountAndTheFinish) {
  Own({2});
  Own(DEFAULT_MEN);
  roster = OpenRoster();
  struct Case {
    int members;
    const char* text;
    bool finish;
  };
  // The count is twelve less the members and stops at zero: 11 members leave 1, and 15 give 0, not
  // -3. The finish opens at exactly twelve.
  for (const Case c : {Case{0, "12 more Wrestlers needed!", false}, Case{11, "1 more Wrestlers needed!", false},
                       Case{12, "0 more Wrestlers needed!", true}, Case{15, "0 more Wrestlers needed!", true}}) {
    // The members are written directly, without taps, so nothing has told the screen that they
    // changed.
    player->SFed()->wrestlers.clear();
    for (int i = 0; i < c.members; ++i) player->SFed()->wrestlers.insert(DEFAULT_MEN[static_cast<std::size_t>(i)]);
    // False asks for a new count at the next frame; without it the label would keep the previous
    // case's text.
    UIDraft::isChanged = false;
    Frames(1);
    EXPECT_EQ(roster->label->Text(), c.text) << c.members;
    EXPECT_EQ(roster->finish->Interactable(), c.finish) << c.members;
    EXPECT_EQ(roster->buttonLabel->GetColor(),
              c.finish ? platform::Color(1, 1, 1, 1) : platform::Color(0.5f, 0.5f, 0.5f, 1));
  }
  // A tap on a tile clears the flag, so the count follows the move.
  UIDraftWrestler* tile = TileOf(DEFAULT_MEN[0]);
  ASSERT_NE(tile, nullptr);
  // The last case left fifteen members with this man among them, so the tap takes him out; the
  // fourteen that remain are still enough.
  tile->SwitchFed();
  Frames(1);
  EXPECT_EQ(roster->label->Text(), "0 more Wrestlers needed!");
  // A new brand's finish leads to its first championships; an existing one's stores and uploads.
  roster->Next();
  Frames(1);
  EXPECT_EQ(Current(), ScreenType::ChampSelect);
  // A new brand isn't uploaded at this point, as its championships are still to be chosen.
  EXPECT_EQ(uploads, 0);
  player->SFed()->init = true;
  roster = OpenRoster();
  roster->Next();
  Frames(1);
  EXPECT_EQ(uploads, 1);
  EXPECT_TRUE(Store().HasKey("SFed"));
  EXPECT_EQ(Current(), ScreenType::News);
}

TEST_F(RosterScreenTest, LetterJumpGoesToTheNearestEarlierLetter) {
  // No name starts with "B"; the first "A" is at position 5, "Daxek Calvby" (571) at 6, then
  // the "Keeper" names.
  Own({DIGIT_NAMES, DIGIT_NAMES + 1, DIGIT_NAMES + 2, DIGIT_NAMES + 3, DIGIT_NAMES + 4, FIRST_A});
  Own(DEFAULT_MEN);
  roster = OpenRoster();
  ASSERT_GT(roster->myViewCards.size(), 7u);
  // The rows expected below rest on these positions, so the test stops here if the sorting or the
  // catalogue differs.
  ASSERT_EQ(roster->myViewCards[5]->id, FIRST_A);
  ASSERT_EQ(roster->myViewCards[6]->id, 571);
  struct Case {
    char letter;
    int row;
  };
  // A goes to the top row, although names beginning with digits stand before the first A, and B
  // and C fall back on it. D starts at position 6, which is row 2 with three tiles to a row. J
  // finds nothing of its own and falls back on D, and Z falls back on the K names.
  for (const Case c :
       {Case{'A', 0}, Case{'B', 0}, Case{'C', 0}, Case{'D', 2}, Case{'J', 2}, Case{'K', 2}, Case{'Z', 2}})
    EXPECT_EQ(roster->LetterRow(c.letter - 'A'), c.row) << c.letter;
  // The slider's change from the screen itself does not jump.
  roster->alphabetSlider->SetValue(3);
  // The slider counts letters from 0, so 3 is D.
  EXPECT_EQ(roster->currentLetterSmall->Text(), "D");
  roster->SwitchCategoryWrestlers("MEN");
  EXPECT_EQ(roster->alphabetSlider->Value(), 0) << "a filter change takes the slider back to A";
  EXPECT_FALSE(roster->isSkip);
}

TEST_F(RosterScreenTest, ThreeVersionsShowOneTileAndTheSwitchCyclesThem) {
  Own({950, 951, 952});
  roster = OpenRoster();
  Frames(1);
  // Three cards of one character are kept under its number, in catalogue order, and share a single
  // tile.
  EXPECT_EQ(roster->myWrestlers[THREE_VERSIONS], (std::vector<int32_t>{950, 951, 952}));
  UIDraftWrestler* tile = TileOf(THREE_VERSIONS);
  ASSERT_NE(tile, nullptr);
  EXPECT_TRUE(tile->wswitch->GetGameObject()->ActiveSelf());
  // The tile starts on 950, so the first switch gives 951 and the third wraps round to 950.
  for (int32_t expected : {951, 952, 950, 951}) {
    tile->SwitchWrestler();
    // The key carries the first version's id whichever version is showing, so one entry holds the
    // choice for the character.
    EXPECT_EQ(Store().GetInt("CurrentVersion950", 0), expected);
    EXPECT_EQ(tile->wrestlers[static_cast<std::size_t>(tile->index)], expected);
  }
  EXPECT_EQ(tile->label->Text(), "Triple Vantor B");
  // Shown again, the tile opens on the stored version.
  Open(ScreenType::Main);
  roster = OpenRoster();
  Frames(1);
  // The stored 951 is second in the list, hence index 1.
  EXPECT_EQ(TileOf(THREE_VERSIONS)->index, 1);
}

TEST_F(RosterScreenTest, FilterTableAndWheelLabels) {
  Own({2, 3, 6, 121});
  roster = OpenRoster();
  std::vector<UIDraft::Card> out;
  roster->GetMultiFilter(CardFilter::WRESTLERS_LADIES, roster->queueCards, out);
  for (const auto& card : out) EXPECT_FALSE(static_cast<const WrestlerBaseCard&>(*card).gender);
  // The loop above would also pass on an empty result, so this makes sure that ladies were found.
  EXPECT_FALSE(out.empty());
  roster->GetMultiFilter(CardFilter::ALL, roster->queueCards, out);
  // The same vector is passed again, so equal sizes also show that the filter replaces the earlier
  // contents and doesn't append to them.
  EXPECT_EQ(out.size(), roster->queueCards.size());
  // An unknown name leaves the filter as it was and only writes to the log.
  roster->SwitchStatusWrestlers("NOT A STATUS");
  EXPECT_EQ(roster->currentStatus, CardFilter::ALL);
  EXPECT_TRUE(LogContains("names no filter"));
  // Wheel 0 is the category; one step on from ALL is MEN, and the visible list follows at once.
  roster->NextWheel(0);
  EXPECT_EQ(roster->currentCategory, CardFilter::WRESTLERS_MEN);
  for (const auto& card : roster->myViewCards) EXPECT_TRUE(static_cast<const WrestlerBaseCard&>(*card).gender);
}

TEST_F(RosterScreenTest, EachWheelChoosesItsFilterByTapOrDragAndOpeningResetsThem) {
  Own({2, 3, 6, 121});
  roster = OpenRoster();
  const struct {
    const char* what;
    std::string script;
    ListPositionCtrl* wheel;
    // Points at the screen's own field, so it shows the filter as it stands after the script has
    // run, not as it was when the table was built.
    const CardFilter* current;
    const char* centred;
    CardFilter filter;
  } cases[] = {
      {"category tap", "tap Canvas/SafeArea/FedsRoster/Category\nadvance 0.5\n", roster->categoryPanel.Get(),
       &roster->currentCategory, "MEN", CardFilter::WRESTLERS_MEN},
      {"status drag", "drag Canvas/SafeArea/FedsRoster/Status 0 130 1\nadvance 1\n", roster->statusPanel.Get(),
       &roster->currentStatus, "MAIN EVENT", CardFilter::WRESTLERS_MAIN_EVENT},
      {"style drag back", "drag Canvas/SafeArea/FedsRoster/Style 0 -130 1\nadvance 1\n", roster->stylePanel.Get(),
       &roster->currentStyle, "GHOULIE", CardFilter::WRESTLERS_GHOULIE},
  };
  for (const auto& c : cases) {
    ASSERT_NE(c.wheel, nullptr) << c.what;
    EXPECT_GE(platform::RectTransform::Of(c.wheel->GetGameObject())->Size().y, 120) << c.what;
    ASSERT_EQ(Run(c.script), 0) << c.what << "\n" << output.str();
    // The wheel's centred text and the screen's filter are separate states, so both are checked: a
    // wheel could turn without its filter following.
    EXPECT_EQ(c.wheel->GetClosest(), c.centred) << c.what;
    EXPECT_EQ(*c.current, c.filter) << c.what;
  }
  // The status and style drags came after the category tap and must not have undone it.
  EXPECT_EQ(roster->currentCategory, CardFilter::WRESTLERS_MEN) << "each wheel keeps its own filter";
  for (const auto& card : roster->myViewCards) EXPECT_TRUE(static_cast<const WrestlerBaseCard&>(*card).gender);
  // Leaving and opening again must reset both sides, the wheels' positions and the filters, or a
  // wheel at ALL could stand over a filtered list.
  Open(ScreenType::Main);
  roster = OpenRoster();
  for (ListPositionCtrl* wheel : {roster->categoryPanel.Get(), roster->statusPanel.Get(), roster->stylePanel.Get()})
    EXPECT_EQ(wheel->GetClosest(), "ALL");
  EXPECT_EQ(roster->currentCategory, CardFilter::ALL);
  EXPECT_EQ(roster->currentStatus, CardFilter::ALL);
  EXPECT_EQ(roster->currentStyle, CardFilter::ALL);
}

}  // namespace
}  // namespace tuvex::test
