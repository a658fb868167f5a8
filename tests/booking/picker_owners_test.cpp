// The booking screens as the card picker's owners: a slot picker's pick goes into the setup
// screen's segment, a match picker's into the tile's segment.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "shell/kit/UISelector.h"
#include "support/segment_setup_fixture.h"

namespace tuvex::test {
namespace {

using PickerOwnersTest = SegmentSetupTest;

TEST_F(PickerOwnersTest, TheSetupScreenAndTheTileTakeTheirPickersPicks) {
  PutShow(0, {Empty(0, SegmentType::MATCH)}, 288);
  // A slot picker inside a segment setup screen.
  platform::GameObject* screen = platform::CreateObject("MatchSetup");
  auto* setup = screen->AddComponent<UISegmentSetup>();
  UISegment tile;
  Bind(tile, 0);
  setup->SetLayout(UISegmentSetup::Layout(SegmentType::MATCH));
  setup->SetData(tile);
  setup->selectors[2]->SelectCard(Own(11));
  EXPECT_EQ(Slot(tile, 2), Own(11));

  // A tournament tile's match card.
  auto* tournament = platform::CreateObject("Tile")->AddComponent<UISegment>();
  tournament->currentSegment = &player->MyShows()[0]->segments[0];
  auto* match = platform::CreateObject("Picker", tournament->GetGameObject())->AddComponent<UISelector>();
  match->selectorType = SelectorType::Match;
  match->optionIndex = 0;
  match->SelectCard(Own(228));
  EXPECT_EQ(tournament->currentSegment->cards[0], Own(228));

  // A picker outside the screen leaves the segment as it is.
  const auto before = tile.currentSegment->cards;
  auto* loose = platform::CreateObject("Loose")->AddComponent<UISelector>();
  loose->selectorType = SelectorType::None;
  loose->SelectCard(Own(14));
  EXPECT_EQ(tile.currentSegment->cards, before);
}

}  // namespace
}  // namespace tuvex::test
