#pragma once
// The show board driven as a player drives it, for the end-to-end tests in the game's own main
// scene and booking screens on the game's catalogue: a new career's roster, the month's
// pay-per-view choice, and every segment of the board booked by tapping its tile, its setup
// screen's rows and the card list.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "booking/BookingScreens.h"
#include "booking/SegmentSlots.h"
#include "booking/UISegment.h"
#include "booking/UISegmentSetup.h"
#include "booking/UIShowPreview.h"
#include "booking/UIShowSetup.h"
#include "cards/CardScreens.h"
#include "data/catalogue/ShowTemplates.h"
#include "data/session/ShowHandOver.h"
#include "data/show/Month.h"
#include "online/StartupSteps.h"
#include "platform/system/KeyValueStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/widgets/UIRecyclingList.h"
#include "platform/widgets/UIScrollView.h"
#include "shell/ScreenType.h"
#include "shell/kit/UISelector.h"
#include "shell/shell_fixture.h"
#include "support/card_picking.h"

namespace tuvex::test {

class ShowBookingFixture : public ShellTest {
 protected:
  using SegmentType = Segment::SegmentType;
  using RectTransform = platform::RectTransform;
  void SetUp() override {
    ShellTest::SetUp();
    DataLoader::Instance() = DataLoader{};
    StartupSteps::Instance() = StartupSteps{};
    DataLoader::SetCatalogueSource(nullptr);
    ASSERT_TRUE(DataLoader::Instance().LoadCatalogue());
    // The month's programmes, as start-up loads them.
    ASSERT_TRUE(DataLoader::Instance().LoadPrograms());
    savedTemplates = ShowTemplates::Instance();
    ASSERT_TRUE(ShowTemplates::Instance().Load());
    ShowHandOver::Instance() = {};
  }
  void TearDown() override {
    ShowHandOver::Instance() = {};
    UIShowSetup::week.reset();
    UIShowSetup::showID = -1;
    UIShowSetup::isRearrange = false;
    ShowTemplates::Instance() = savedTemplates;
    ShellTest::TearDown();
  }
  void BeforeScene(MainScene& s) override {
    BookingScreens::Register(s.Screens());
    CardScreens::Register(s.Screens());
  }

  UIShowSetup* Board() const { return controller->GetScreen(ScreenType::ShowSetup)->GetComponent<UIShowSetup>(); }
  UIShowPreview* Preview() const {
    return controller->GetScreen(ScreenType::ShowPreview)->GetComponent<UIShowPreview>();
  }

  // The slots a booking fills for a segment of that type: the kind's card and the wrestlers the
  // show needs to play it (one wrestler for a mic spot or a skit).
  static std::vector<int32_t> BookedSlots(SegmentType type) {
    switch (type) {
      case SegmentType::MATCH: return {0, 2, 4};
      case SegmentType::MATCH3: return {0, 2, 4, 6};
      case SegmentType::MATCH4: return {0, 2, 4, 6, 8};
      case SegmentType::TAG_MATCH: return {0, 2, 3, 6, 7};
      case SegmentType::TAG2_MATCH: return {0, 2, 3, 6};
      case SegmentType::TAG3_MATCH: return {0, 2, 3, 4, 6, 7, 8};
      case SegmentType::MIC_SPOT: return {0, SegmentSlots::TALK_FIRST};
      // A skit takes as many as its card asks: the later ones only until it can be booked.
      case SegmentType::SKIT: return {0, 1, 2, 3, 4, 5, 6};
      default: {
        std::vector<int32_t> slots{0};
        const int32_t last = type == SegmentType::BATTLE_ROYAL_10 ? 11 : 21;
        for (int32_t i = SegmentSlots::BATTLE_ROYAL_FIRST; i <= last; ++i) slots.push_back(i);
        return slots;
      }
    }
  }

  // The script path of an object: its names from the scene root, namesakes told apart by index.
  static std::string PathOf(const platform::GameObject* object) {
    std::string path;
    for (; object; object = object->Parent()) {
      std::string part = object->Name();
      if (const platform::GameObject* parent = object->Parent()) {
        int before = 0;
        for (int i = 0; i < parent->ChildCount() && parent->GetChild(i) != object; ++i)
          if (parent->GetChild(i)->Name() == object->Name()) ++before;
        if (before > 0) part += "[" + std::to_string(before) + "]";
      }
      path = path.empty() ? part : part + "/" + path;
    }
    return path;
  }

  // Scrolls the list, from the top down, until the whole object shows inside its viewport, as a
  // player scrolls before tapping a row below the fold.
  void ScrollIntoView(platform::UIScrollView* view, platform::GameObject* object) {
    ASSERT_NE(view, nullptr);
    for (int step = 0; step <= 40; ++step) {
      view->StopMovement();
      view->SetVerticalNormalizedPosition(1 - static_cast<float>(step) / 40);
      Frames(1);
      const platform::Rect port = platform::RectTransformUtility::ScreenBounds(view->Viewport());
      const platform::Rect box = platform::RectTransformUtility::ScreenBounds(RectTransform::Of(object));
      if (box.y >= port.y && box.YMax() <= port.YMax()) return;
    }
    FAIL() << PathOf(object) << " never scrolls into view";
  }

  // Books every tile's segment as a player does: taps the tile, picks the first card the card
  // list offers for each slot still empty (the kind's card, then the wrestlers), and books it.
  void BookEverySegmentByTaps() {
    UIShowSetup* board = Board();
    for (std::size_t i = 0; i < board->segments.size(); ++i) {
      SCOPED_TRACE("tile " + std::to_string(i));
      UISegment* tile = board->segments[static_cast<int32_t>(i)].Get();
      ASSERT_NE(tile, nullptr);
      ASSERT_NE(tile->currentSegment, nullptr);
      // A tournament's later rounds are fought by the earlier rounds' winners: their tiles open no
      // setup, and the show starts without them.
      using Round = Segment::Tournament;
      const Round round = tile->currentSegment->segmentTournament;
      if (round == Round::AB || round == Round::CD || round == Round::FINAL || round == Round::ABFINAL) continue;
      const SegmentType type = tile->currentSegment->segmentType;
      const ScreenType kind = UISegmentSetup::ScreenOf(type);
      const std::string kindName(ScreenTypes::Name(kind));
      DismissPopUp();
      ScrollIntoView(board->segmentArea.Get(), tile->setupButton.Get()->GetGameObject());
      ASSERT_EQ(Run("tap " + PathOf(tile->setupButton.Get()->GetGameObject()) + "\nframes 1\nassert-screen " +
                    kindName + "\n"),
                0)
          << output.str() << PopUpText();
      auto* setup = dynamic_cast<UISegmentSetup*>(controller->GetScreen(kind));
      ASSERT_NE(setup, nullptr);
      for (const int32_t slot : BookedSlots(type)) {
        if (setup->CardAt(slot)) continue;  // seated already: the standard match, a title's holder
        if (type == SegmentType::SKIT && slot > SegmentSlots::TALK_FIRST &&
            (setup->bookItInteractable || !setup->options.at(static_cast<std::size_t>(slot)).buttonInteractable))
          continue;
        UISelector* picker = setup->selectors.at(static_cast<std::size_t>(slot)).Get();
        ASSERT_NE(picker, nullptr) << "slot " << slot;
        platform::GameObject* choose = picker->GetGameObject()->FindChild("Choose");
        ASSERT_NE(choose, nullptr);
        // A pick may earn a card (booking feuding wrestlers together): its gift pop-up is closed.
        DismissPopUp();
        ScrollIntoView(setup->scroll.Get(), choose);
        ASSERT_EQ(Run("tap " + PathOf(choose) + "\nframes 1\nassert-screen CardView\n"), 0) << output.str();
        // The first card the collection lists for the slot.
        ASSERT_FALSE(CardPicking::Listed().empty()) << "slot " << slot << " offers no card";
        ASSERT_EQ(Run(CardPicking::PickListed(0) + "assert-screen " + kindName + "\n"), 0)
            << "slot " << slot << ": " << output.str();
        ASSERT_NE(setup->CardAt(slot), nullptr) << "slot " << slot;
      }
      DismissPopUp();
      ASSERT_EQ(
          Run("tap " + PathOf(setup->bookItButton.Get()->GetGameObject()) + "\nframes 1\nassert-screen ShowSetup\n"), 0)
          << output.str();
      EXPECT_FALSE(tile->currentSegment->isPendingSetup);
    }
  }

  // A warning the board raised (the fans saw a segment last week) is read and closed with OK.
  void DismissPopUp() {
    if (!popUp || !popUp->GetGameObject()->ActiveSelf()) return;
    ASSERT_EQ(Run("tap " + PathOf(popUp->okButton.Get()->GetGameObject()) + "\nframes 1\n"), 0) << output.str();
  }

  // What the message pop-up says while it stands in the way of a tap.
  std::string PopUpText() const {
    if (!popUp || !popUp->GetGameObject()->ActiveSelf()) return "";
    return "the pop-up says: " + popUp->message.Get()->Text();
  }

  std::vector<int32_t> TileIds() const {
    std::vector<int32_t> ids;
    for (const int32_t i : Board()->TileOrder())
      ids.push_back(player->CurrentShow()->segments[static_cast<std::size_t>(i)].id);
    return ids;
  }

  ShowTemplates savedTemplates;
  std::shared_ptr<Show>& handedOver = ShowHandOver::Instance().show;
};

}  // namespace tuvex::test
