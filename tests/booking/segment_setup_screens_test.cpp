// The segment setup screen and its card list in the game's main scene, headless with the software
// renderer: a match being booked, the card list of a wrestler slot, and a tap on a card tile that
// books that card into the slot. The screenshots are checked against their references in
// tests/e2e/screens/.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "booking/UIMatchSegmentSetup.h"
#include "booking/UISegmentSetup.h"
#include "booking/UIShowSetup.h"
#include "booking/UITagMatchSegmentSetup.h"
#include "cards/CardScreens.h"
#include "data/session/TutorialState.h"
#include "platform/core/Random.h"
#include "shell/kit/PickerOwners.h"
#include "shell/shell_fixture.h"
#include "support/card_picking.h"
#include "support/pixels.h"
#include "support/temp_dir.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

const fs::path SCREENS_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";

class SegmentSetupScreensTest : public ShellTest {
 protected:
  void BeforeScene(MainScene& main) override {
    UISegmentSetup::Register(main.Screens());
    CardScreens::Register(main.Screens());
  }

  void SetUp() override {
    ShellTest::SetUp();
    // The quick pick shuffles the pickers' lists: the same order whichever tests ran before.
    platform::SeedRandom(39);
    ASSERT_TRUE(LoadCatalogueFiles(BookingCatalogue()));
    player->Start();
    player->Init();
    for (int32_t id : {11, 12, 14, 15, 41, 43, 44, 45, 46, 49, 50, 52, 53, 72, 101, 124, 130, 132}) Own(id);
    for (int32_t id : {226, 228, 229, 252, 251}) Own(id);
    auto show = std::make_shared<Show>();
    show->venueCard = Show::STANDARD_VENUE;
    Segment seg;
    seg.segmentType = Segment::SegmentType::MATCH;
    seg.isPendingSetup = true;
    seg.cards.assign(15, nullptr);
    seg.cards[0] = player->GetCard(228);
    seg.cards[2] = player->GetCard(124);
    seg.cards[1] = player->GetCard(252);
    show->segments.push_back(seg);
    player->MyShows() = {show};
    UIShowSetup::RegisterSeams();
    UIShowSetup::week = Week(0, 0);
    UIShowSetup::showID = 0;
    tileObject = platform::CreateObject("Tile");
    tile = tileObject->AddComponent<UISegment>();
    tile->segmentID = 0;
    tile->ShowSegment(nullptr);
  }

  void TearDown() override {
    UISegmentSetup::segmentDisplay = nullptr;
    UIShowSetup::week.reset();
    ShellTest::TearDown();
  }

  void Own(int32_t id) {
    const DataLoader& loader = DataLoader::Instance();
    if (const auto* w = loader.wrestlers.Find(id)) player->AddCard(std::make_shared<WrestlerBaseCard>(**w), true);
    if (const auto* f = loader.flavors.Find(id)) player->AddCard(std::make_shared<FlavorBaseCard>(**f), true);
    if (const auto* m = loader.matches.Find(id)) player->AddCard(std::make_shared<MatchBaseCard>(**m), true);
  }

  platform::GameObject* tileObject = nullptr;
  UISegment* tile = nullptr;
};

TEST_F(SegmentSetupScreensTest, BookingAMatchThroughTheCardList) {
  TempDir dir;
  const std::string out = dir.Path().string();
  controller->Open(ScreenType::ShowSetup);
  tile->OpenSegmentSetup();
  ASSERT_EQ(Current(), ScreenType::MatchSetup);
  auto* setup = dynamic_cast<UISegmentSetup*>(controller->GetScreen(ScreenType::MatchSetup));
  ASSERT_NE(setup, nullptr);
  ASSERT_EQ(Run("advance 1\nscreenshot " + out + "/segment_setup.png\n"), 0) << output.str();
  EXPECT_FALSE(Active("Canvas/SafeArea/MatchSetup/Slots/Viewport/Content/Team3Wrestler"))
      << "a singles match shows the rows of two sides";

  // The wrestler slot of side 2 opens its card list.
  ASSERT_EQ(Run("tap Canvas/SafeArea/MatchSetup/Slots/Viewport/Content/Team2Wrestler/Choose\nadvance 1\n"
                "screenshot " +
                out + "/card_picker.png\n"),
            0)
      << output.str();
  ASSERT_EQ(Current(), ScreenType::CardView);
  ASSERT_NE(CardPicking::Picker(), nullptr);
  ASSERT_GE(CardPicking::Listed().size(), 2u);
  const int32_t second = CardPicking::Listed()[1]->id;

  // The second card centred and selected books that wrestler and goes back to the setup screen.
  ASSERT_EQ(Run(CardPicking::PickListed(1) + "advance 1\n"), 0) << output.str();
  EXPECT_EQ(Current(), ScreenType::MatchSetup);
  ASSERT_NE(tile->currentSegment->cards[4], nullptr);
  EXPECT_EQ(tile->currentSegment->cards[4]->id, second);
  EXPECT_TRUE(setup->options[4].logoShown);

  // A card bought while the screen is away is offered when it shows again.
  controller->Open(ScreenType::ShowSetup);
  Own(27);
  EXPECT_TRUE(UISegmentSetup::isDataChanged);
  controller->Open(ScreenType::MatchSetup);
  Frames(1);
  EXPECT_FALSE(UISegmentSetup::isDataChanged);
  const auto& offered = setup->selectors[2]->cards;
  EXPECT_TRUE(std::any_of(offered.begin(), offered.end(), [](const auto& c) { return c->id == 27; }));

  const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
  for (const char* name : {"segment_setup", "card_picker"})
    ExpectLikeReference(dir.Path() / (std::string(name) + ".png"), SCREENS_DIR / ("ref_" + std::string(name) + ".png"),
                        update, "TUVEX_UPDATE_SCREEN_REFS");
}

TEST_F(SegmentSetupScreensTest, OpeningFromTheBoardAnnouncesNoBonusAndALaterPickDoes) {
  // Mira Coldwell (honorable) against Ferrow Daxby (despicable): the fans' bonus, once it is
  // worked out.
  tile->currentSegment->cards[4] = player->GetCard(14);
  controller->Open(ScreenType::ShowSetup);
  tile->OpenSegmentSetup();
  ASSERT_EQ(Current(), ScreenType::MatchSetup);
  auto* setup = dynamic_cast<UIMatchSegmentSetup*>(controller->GetScreen(ScreenType::MatchSetup));
  ASSERT_NE(setup, nullptr) << "the match setup has its own screen";
  EXPECT_TRUE(setup->bonusLabels.empty());
  // Back from a card list, a new side 2 wrestler announces what the match earns.
  ASSERT_EQ(Run("tap Canvas/SafeArea/MatchSetup/Slots/Viewport/Content/Team1Manager/Choose\nadvance 1\n"), 0)
      << output.str();
  controller->Open(ScreenType::MatchSetup);
  setup->UpdateOption(4, player->GetCard(14));
  std::set<std::string> shown;
  for (const auto& label : setup->bonusLabels) shown.insert(label.text);
  EXPECT_EQ(shown, (std::set<std::string>{"Fans Bonus!"}));
}

TEST_F(SegmentSetupScreensTest, ATagMatchOpenedFromTheBoardStandsAsBookedAndALaterPickIsCheckedAgain) {
  // A complete tag booking on the special referee match, with no referee and no side-1 card,
  // while the tutorial runs: what the board shows was booked already.
  Own(905);
  Segment seg;
  seg.segmentType = Segment::SegmentType::TAG_MATCH;
  seg.cards.assign(15, nullptr);
  seg.cards[0] = player->GetCard(905);
  for (const auto& [slot, id] : std::vector<std::pair<int, int32_t>>{{2, 11}, {3, 12}, {6, 14}, {7, 15}})
    seg.cards[static_cast<std::size_t>(slot)] = player->GetCard(id);
  player->MyShows()[0]->segments[0] = seg;
  tile->ShowSegment(nullptr);
  TutorialState::Instance().running = true;
  controller->Open(ScreenType::ShowSetup);
  tile->OpenSegmentSetup();
  ASSERT_EQ(Current(), ScreenType::TagMatchSetup);
  auto* setup = dynamic_cast<UITagMatchSegmentSetup*>(controller->GetScreen(ScreenType::TagMatchSetup));
  ASSERT_NE(setup, nullptr) << "the tag match setup has its own screen";
  EXPECT_TRUE(setup->bookItInteractable);
  EXPECT_TRUE(setup->bonusLabels.empty());
  // Back from a card list, a pick is judged by the tutorial's and the referee's rules.
  ASSERT_EQ(Run("tap Canvas/SafeArea/TagMatchSetup/Slots/Viewport/Content/Team1Flavor/Choose\nadvance 1\n"), 0)
      << output.str();
  controller->Open(ScreenType::TagMatchSetup);
  setup->UpdateOption(7, player->GetCard(15));
  EXPECT_FALSE(setup->bookItInteractable);
  TutorialState::Instance().running = false;
}

TEST_F(SegmentSetupScreensTest, TheSetupScreensAndTheCardListGoBackWithoutABinding) {
  // A setup screen belongs to the board; the card list goes back to the screen that opened it.
  for (ScreenType type : {ScreenType::MatchSetup, ScreenType::TagMatchSetup, ScreenType::MicSpotSetup,
                          ScreenType::SkitSetup, ScreenType::BattleRoyalSetup, ScreenType::CardView}) {
    SCOPED_TRACE(std::string(ScreenTypes::Name(type)));
    controller->Open(ScreenType::MainCalendar);
    controller->Open(type);
    Frames(2);
    ASSERT_EQ(Run("tap Canvas/SafeArea/" + std::string(ScreenTypes::Name(type)) + "/Back\nframes 1\n"), 0)
        << output.str();
    EXPECT_EQ(Current(), type == ScreenType::CardView ? ScreenType::MainCalendar : ScreenType::ShowSetup);
  }
}

struct FakeRoster : platform::Component, RosterOwner {
  std::vector<std::pair<int32_t, int32_t>> added;
  void TryToAddRoster(int32_t slot, std::shared_ptr<BaseCard> card) override { added.emplace_back(slot, card->id); }
};

struct CountingSetup : UISegmentSetup {
  int unlockChecks = 0;
  void CheckUnlocks() override { ++unlockChecks; }
};

TEST_F(SegmentSetupScreensTest, AWrestlerPickReachesTheRosterOnlyWhenTheListWasOpenedFromIt) {
  platform::GameObject* screen = platform::CreateObject("RosterScreen");
  auto* roster = screen->AddComponent<FakeRoster>();
  auto* setup = screen->AddComponent<CountingSetup>();
  platform::GameObject* slot = platform::CreateObject("Slot", screen);
  auto* picker = slot->AddComponent<UISelector>();
  picker->selectorType = SelectorType::None;
  picker->optionIndex = 3;
  controller->Open(ScreenType::Roster);
  controller->Open(ScreenType::CardView);
  picker->SelectCard(player->GetCard(11));
  EXPECT_EQ(roster->added, (std::vector<std::pair<int32_t, int32_t>>{{3, 11}}));
  // From anywhere else the pick goes to the segment setup above (bound to nothing here: dropped).
  controller->OpenPrevious();
  controller->Open(ScreenType::MainCalendar);
  controller->Open(ScreenType::CardView);
  picker->SelectCard(player->GetCard(12));
  EXPECT_EQ(roster->added.size(), 1u);

  // The unlock check after an ALL pick runs, except while the shop is the current screen.
  picker->CheckUnlocks();
  EXPECT_EQ(setup->unlockChecks, 1);
  controller->OpenPrevious();
  controller->Open(ScreenType::Shop);
  picker->CheckUnlocks();
  EXPECT_EQ(setup->unlockChecks, 1);
}

TEST_F(SegmentSetupScreensTest, AnInjuredWrestlerIsListedAsInactiveInAMatchSlotAndRefused) {
  const auto owned = player->GetCard(11);
  const auto* injured = dynamic_cast<const WrestlerBaseCard*>(owned.get());
  ASSERT_NE(injured, nullptr);
  player->SetSkitInjured(injured->characterNumber, 3);
  controller->Open(ScreenType::ShowSetup);
  tile->OpenSegmentSetup();
  ASSERT_EQ(Current(), ScreenType::MatchSetup);
  ASSERT_EQ(Run("tap Canvas/SafeArea/MatchSetup/Slots/Viewport/Content/Team2Wrestler/Choose\nadvance 1\n"), 0)
      << output.str();
  ASSERT_EQ(Current(), ScreenType::CardView);
  EXPECT_EQ(CardPicking::ListedIndex(11), -1) << "picking opens on the wrestlers usable now";

  UICards* cards = CardPicking::Collection();
  ASSERT_NE(cards, nullptr);
  cards->SwitchCategoryWrestlers("INACTIVE");
  Frames(1);
  ASSERT_GE(CardPicking::ListedIndex(11), 0) << "the injured wrestler is among the inactive ones";
  for (const auto& card : CardPicking::Listed()) EXPECT_FALSE(card->IsActiveNow()) << card->id;

  ASSERT_EQ(Run(CardPicking::PickId(11)), 0) << output.str();
  EXPECT_EQ(Current(), ScreenType::CardView) << "the refused pick stays in the collection";
  EXPECT_TRUE(cards->notActive->ActiveSelf());
  EXPECT_EQ(cards->textActive->Text(), "You cannot use this card!");
  EXPECT_EQ(tile->currentSegment->cards[4], nullptr);
}

}  // namespace
}  // namespace tuvex::test
