// The stables editor of the Factions screen: a new game's nine teams, the members' month locks,
// what costs what (and that a doubled confirmation pays once), the viewing mode's refusals, the
// drag order past unbought slots, the paging into the factions browser and the team picker.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/assets/Sprite.h"
#include "roster/stables_fixture.h"

namespace tuvex::test {
namespace {

// The texts are compared character for character, colour tags included.
const std::string EDIT_REFUSED = "Teams can be created/edited when accessing this feature through the Cards screen.";
const std::string NO_CASH = "You don't have enough <color=#60FFA9>Game Cash</color> for this!";
const std::string NO_TOKENS = "You don't have enough <color=#D29314>Tokens</color> for this!";

TEST_F(StablesTest, ANewGameShowsNineTeamsWithTheirOffers) {
  UIStables* stables = Open();
  ASSERT_EQ(player->StablesCount(), 9);
  struct Case {
    int32_t team;
    bool unlockOffer;
    std::vector<std::string> rows;
  };
  // Slots 4 to 6 are sold one by one in a team that starts with three slots.
  const std::vector<std::string> first{"Free Wrestler Slot 1", "Free Wrestler Slot 2", "Free Wrestler Slot 3",
                                       "<color=#FF606C>$ 50k</color> Wrestler Slot 4",
                                       "<color=#FF606C>$ 100k</color> Wrestler Slot 5",
                                       "<color=#FF606C>$ 200k</color> Wrestler Slot 6"};
  const std::vector<std::string> open{"Free Wrestler Slot 1", "Free Wrestler Slot 2", "Free Wrestler Slot 3",
                                      "Free Wrestler Slot 4", "Free Wrestler Slot 5", "Free Wrestler Slot 6"};
  // Cases hold zero-based indices: teams 1 and 2 are usable at once, indices 2 to 7 are teams 3 to
  // 8 with the unlock offer, and team 9 comes with all six slots free.
  std::vector<Case> cases{{0, false, first}, {1, false, first}};
  for (int32_t t = 2; t <= 7; ++t) cases.push_back({t, true, first});
  cases.push_back({8, false, open});
  for (const Case& c : cases) {
    UIStables::currentStable = c.team;
    stables->UpdateStable();
    EXPECT_EQ(stables->stableName->Text(), "Team " + std::to_string(c.team + 1) +
                                               " of 9\n<size=32>Tap to Edit Name and Color</size>")
        << c.team;
    // The placeholder title is set with spacing 0.6; a team with a chosen name gets 1.
    EXPECT_FLOAT_EQ(stables->nameSpacing, 0.6f) << c.team;
    EXPECT_EQ(stables->confirmStable->ActiveSelf(), c.unlockOffer) << c.team;
    EXPECT_EQ(stables->unlockImage->ActiveSelf(), c.unlockOffer) << c.team;
    for (int32_t s = 0; s < UIStables::SLOTS; ++s) EXPECT_EQ(RowText(stables, s), c.rows[s]) << c.team << " " << s;
  }
  // An unbought slot is drawn white on the purple row.
  UIStables::currentStable = 0;
  stables->UpdateStable();
  EXPECT_EQ(stables->members[3]->label->GetColor(), platform::Color::White());
  const platform::Color purple{116.0f / 255.0f, 80.0f / 255.0f, 116.0f / 255.0f, 1};
  EXPECT_EQ(stables->members[3]->wrestler->GetGameObject()->GetComponent<platform::UIImage>()->GetColor(), purple);
}

// The lock is 4 minus the finished shows modulo 4, and the text names the month after the current
// one. With 21 shows, 21 % 4 = 1 leaves 3, and 21 / 4 = 5 is Jun, so the row says Jul. With 44 a
// new month has just begun: the full 4 remain, and Dec wraps round to Jan.
TEST_F(StablesTest, AMemberIsLockedInUntilTheMonthEnds) {
  struct Case {
    int32_t finishedShows;
    int32_t locked;
    const char* month;
  };
  UIStables* stables = Open();
  Own(7);
  for (const Case& c : {Case{0, 4, "Feb"}, Case{3, 1, "Feb"}, Case{44, 4, "Jan"}, Case{21, 3, "Jul"}}) {
    // The member from the previous case is still locked in and could not be replaced, so each case
    // starts from a blank team, which has to be marked unlocked again.
    Team(0) = Stable{};
    Team(0).unlocked = true;
    FinishShows(c.finishedShows);
    stables->UpdateStable();
    Add(stables, 0, 7);
    EXPECT_EQ(Team(0).members[0], 7) << c.finishedShows;
    EXPECT_EQ(Team(0).msShows[0], c.locked) << c.finishedShows;
    EXPECT_EQ(RowText(stables, 0),
              std::string("<size=40>Bo Brawler</size>\n<size=25>locked until ") + c.month + "</size>")
        << c.finishedShows;
    EXPECT_FALSE(RemoveShown(stables, 0));
    EXPECT_FALSE(stables->members[0]->wrestler->IsInteractable());
  }
  // A show not finished yet does not count: the lock runs to the same month's end.
  FinishShows(2);
  player->MyShows().push_back(std::make_shared<Show>());
  Team(0) = Stable{};
  Team(0).unlocked = true;
  stables->UpdateStable();
  Add(stables, 0, 7);
  // Two finished shows give 4 - 2 = 2; counting the third, unfinished one would give 1.
  EXPECT_EQ(Team(0).msShows[0], 2);
}

TEST_F(StablesTest, ALockedMemberIsNeitherRemovedNorReplaced) {
  UIStables* stables = Open();
  Own(7);
  Own(8);
  // No show is finished yet, so this puts the member in with a lock of 4.
  Add(stables, 0, 7);
  stables->RemoveMember(0);
  EXPECT_EQ(Team(0).members[0], 7);
  Add(stables, 0, 8);
  EXPECT_EQ(Team(0).members[0], 7);
  // Once the lock has run out the member can go.
  Team(0).msShows[0] = 0;
  stables->UpdateStable();
  EXPECT_TRUE(RemoveShown(stables, 0));
  EXPECT_EQ(RowText(stables, 0), "<size=40>Bo Brawler</size>");
  stables->RemoveMember(0);
  EXPECT_EQ(Team(0).members[0], 0);
  EXPECT_EQ(RowText(stables, 0), "Free Wrestler Slot 1");
  EXPECT_FALSE(RemoveShown(stables, 0));
}

TEST_F(StablesTest, TheViewingModeRefusesEveryEdit) {
  Own(7);
  // The member is written straight into the team, because Add would go through the screen and also
  // lock him in. The refusals below then come from the viewing mode.
  Team(0).members[0] = 7;
  UIStables* stables = Open(false);
  ASSERT_FALSE(UIStables::IsEditing());
  const auto refused = [&](auto action) {
    // The refusals all use the same text, so the previous one is wiped to make sure that each
    // action raises its own.
    popUp->message->SetText("");
    action();
    EXPECT_EQ(PopUpText(), EDIT_REFUSED);
  };
  refused([&] { stables->RemoveMember(0); });
  EXPECT_EQ(Team(0).members[0], 7);
  refused([&] { stables->AddName(); });
  EXPECT_FALSE(stables->factionEdit->ActiveSelf());
  refused([&] { stables->AddBackground(); });
  EXPECT_FALSE(stables->backgroundPanel->ActiveSelf());
  stables->selector->optionIndex = 1;
  refused([&] { stables->Adjust(*stables->selector.Get()); });
  // A refused Adjust must also stay on this screen instead of moving on to the picker.
  EXPECT_EQ(Current(), ScreenType::Factions);
}

TEST_F(StablesTest, NamesAndBackgroundsAreFreeTheFirstTimeThenCostFiveHundred) {
  UIStables* stables = Open();
  // The cash would cover two edits, so any charge for the free first one would show, even with Yes
  // pressed twice.
  player->SetCash(1000);
  stables->AddName();
  EXPECT_TRUE(stables->factionEdit->ActiveSelf());
  // A team without a name starts from the first name in the catalogue's list.
  EXPECT_EQ(stables->namestable, "The Iron Brigade");
  stables->SwitchFilter("The Velvet Guard");
  stables->pointerNameColor = {1, 0, 0, 1};
  stables->SelectName();
  EXPECT_EQ(DialogText(stables),
            "Are you sure on Team Name and Screen Colors?\n\nThere is a <color=#FF606C>$ 500</color> cost for future "
            "edits.");
  ASSERT_TRUE(PressYes(stables, 2));
  EXPECT_EQ(Team(0).name, "The Velvet Guard");
  EXPECT_FLOAT_EQ(Team(0).gn, 0);
  EXPECT_EQ(player->Cash(), 1000);
  // One dollar below the price of 500, to test the limit exactly.
  player->SetCash(499);
  EXPECT_EQ(stables->stableName->Text(), "The Velvet Guard");
  EXPECT_FLOAT_EQ(stables->nameSpacing, 1);

  // A rename with too little cash changes nothing.
  stables->AddName();
  stables->SwitchFilter("The Hollow Crown");
  stables->SelectName();
  EXPECT_EQ(DialogText(stables),
            "Do you want to select new team name, background and colors for the cost of\n<color=#FF606C>$ "
            "500</color>?");
  ASSERT_TRUE(PressYes(stables));
  EXPECT_EQ(PopUpText(), NO_CASH);
  EXPECT_EQ(Team(0).name, "The Velvet Guard");
  EXPECT_EQ(player->Cash(), 499);
  // With 500 it goes through, and once however often Yes is pressed.
  player->SetCash(500);
  stables->AddName();
  stables->SwitchFilter("The Hollow Crown");
  stables->SelectName();
  ASSERT_TRUE(PressYes(stables));
  EXPECT_EQ(Team(0).name, "The Hollow Crown");
  EXPECT_EQ(player->Cash(), 0);
  // With 1000 a second charge would be affordable, so 500 left over proves that the doubled Yes
  // paid once. The run with exactly 500 could not show that.
  player->SetCash(1000);
  stables->AddName();
  stables->SwitchFilter("The Velvet Guard");
  stables->SelectName();
  ASSERT_TRUE(PressYes(stables, 2));
  EXPECT_EQ(Team(0).name, "The Velvet Guard");
  EXPECT_EQ(player->Cash(), 500);

  // The background: free first, then $ 500.
  stables->AddBackground();
  stables->SelectBackground(3);
  // SelectBackground marks the picture and SelectFreeBackground asks for confirmation. The cash
  // equals the later price, so a wrongly charged first choice would leave 0.
  player->SetCash(500);
  stables->SelectFreeBackground();
  EXPECT_EQ(DialogText(stables),
            "<size=40>Are you sure on Team Background?</size>\n\nThere is a <color=#FF606C>$ 500</color> cost for "
            "future edits.");
  ASSERT_TRUE(PressYes(stables, 2));
  EXPECT_EQ(Team(0).background, 3);
  EXPECT_EQ(player->Cash(), 500);
  player->SetCash(0);
  stables->AddBackground();
  stables->SelectBackground(5);
  stables->SelectFreeBackground();
  EXPECT_EQ(DialogText(stables), "Do you want to select new Team Background for the cost of <color=#FF606C>$ 500</color>?");
  ASSERT_TRUE(PressYes(stables));
  EXPECT_EQ(PopUpText(), NO_CASH);
  EXPECT_EQ(Team(0).background, 3);
  // The picture on the screen is the stored 3 again, not the 5 that was picked but could not be
  // paid for.
  EXPECT_EQ(stables->background->GetSprite()->Name(), "StableBackgrounds/3");
}

TEST_F(StablesTest, ABackgroundOutOfRangeShowsTheFirstPicture) {
  UIStables* stables = Open();
  // The negative values tell a fixed fallback from wrapping round: with eight pictures, -1 would
  // wrap to 7 and -7 to 1, while 8 and 1000 would give 0 either way.
  for (int32_t stored : {-1, 8, 1000, -7}) {
    Team(0).background = stored;
    stables->UpdateStable();
    ASSERT_NE(stables->background->GetSprite(), nullptr) << stored;
    EXPECT_EQ(stables->background->GetSprite()->Name(), "StableBackgrounds/0") << stored;
  }
}

TEST_F(StablesTest, SlotsAndTeamsAreBoughtOnce) {
  UIStables* stables = Open();
  UISelector& picker = *stables->selector.Get();
  struct Case {
    int32_t slot;
    int32_t price;
  };
  for (const Case& c : {Case{3, 50000}, Case{4, 100000}, Case{5, 200000}}) {
    // Each slot is tried first with one dollar too little, where nothing may be taken, and then
    // with twice the price. A doubled Yes could then pay twice, so exactly one price must be left.
    player->SetCash(c.price - 1);
    picker.optionIndex = c.slot;
    stables->Adjust(picker);
    // The text holds non-breaking spaces, written as their two UTF-8 bytes. The literal is split
    // before "for" because the f is a hex digit and would be read as part of the \xA0 escape.
    EXPECT_EQ(DialogText(stables), "This will permanently add one additional wrestler slot to\xC2\xA0this "
                                   "team\xC2\xA0" "for the cost of\n<color=#FF606C>$ " +
                                       std::to_string(c.price / 1000) + "k</color>\n\nProceed?");
    ASSERT_TRUE(PressYes(stables));
    EXPECT_EQ(PopUpText(), NO_CASH);
    EXPECT_EQ(player->Cash(), c.price - 1);
    player->SetCash(2 * c.price);
    stables->Adjust(picker);
    ASSERT_TRUE(PressYes(stables, 2));
    EXPECT_EQ(player->Cash(), c.price) << c.slot;
    EXPECT_EQ(RowText(stables, c.slot), "Free Wrestler Slot " + std::to_string(c.slot + 1));
  }
  EXPECT_TRUE(Team(0).fouth && Team(0).fifth && Team(0).sixth);

  // Team 3 unlocks for one token; without one the offer stays.
  UIStables::currentStable = 2;
  stables->UpdateStable();
  player->SetTokens(0);
  stables->OfferStable();
  EXPECT_TRUE(stables->tokenConfirm->ActiveSelf());
  stables->AddStable();
  EXPECT_EQ(PopUpText(), NO_TOKENS);
  EXPECT_FALSE(Team(2).unlocked);
  EXPECT_TRUE(stables->confirmStable->ActiveSelf());
  // Two tokens would pay for two unlocks, so one left after calling AddStable twice shows that the
  // second call took nothing.
  player->SetTokens(2);
  stables->OfferStable();
  stables->AddStable();
  stables->AddStable();
  EXPECT_TRUE(Team(2).unlocked);
  EXPECT_EQ(player->Tokens(), 1);
  EXPECT_FALSE(stables->confirmStable->ActiveSelf());
  EXPECT_FALSE(stables->unlockImage->ActiveSelf());
}

TEST_F(StablesTest, DraggingPassesOverAnUnboughtSlot) {
  UIStables* stables = Open();
  Own(7);
  Own(8);
  Own(9);
  // Slots 4 and 6 are bought and slot 5 is not, which leaves a gap inside the dragged range.
  Team(0).fouth = true;
  Team(0).sixth = true;
  Team(0).members = {7, 0, 8, 9, 0, 0};
  Team(0).msShows = {0, 0, 2, 1, 0, 0};
  stables->UpdateStable();
  EXPECT_FALSE(stables->IndexLocked(3));
  EXPECT_TRUE(stables->IndexLocked(4));
  EXPECT_FALSE(stables->IndexLocked(5));
  // Slot 3 to slot 6 goes past slot 5, which is not bought and is left as it is.
  stables->EndChangeIndex(2, 5);
  const std::array<int32_t, 6> members{7, 0, 9, 0, 0, 8};
  const std::array<int32_t, 6> locks{0, 0, 1, 0, 0, 2};
  EXPECT_EQ(Team(0).members, members);
  EXPECT_EQ(Team(0).msShows, locks);
  // The row list must match the order on the screen after the drop, since rows are addressed by
  // index.
  for (int32_t i = 0; i < UIStables::SLOTS; ++i) EXPECT_EQ(stables->members[i]->Position(), i);
  EXPECT_EQ(RowText(stables, 4), "<color=#FF606C>$ 100k</color> Wrestler Slot 5");
  // Back up again, and the same jump the other way.
  stables->EndChangeIndex(5, 2);
  const std::array<int32_t, 6> back{7, 0, 8, 9, 0, 0};
  EXPECT_EQ(Team(0).members, back);
}

// One step is 9 units. 22.5 / 9 = 2.5 goes to 2 and 13.5 / 9 = 1.5 also goes to 2, whereas
// rounding halves away from zero would turn 2.5 into 3. The values 4.4 and 4.6 lie on either side
// of half a step.
TEST_F(StablesTest, TheDragStepRoundsHalvesToEven) {
  struct Case {
    float delta;
    int32_t step;
  };
  for (const Case& c : {Case{22.5f, 2}, Case{13.5f, 2}, Case{4.4f, 0}, Case{4.6f, 1}, Case{-22.5f, -2},
                        Case{-13.5f, -2}, Case{0, 0}, Case{9, 1}})
    EXPECT_EQ(StableMember::DragStep(c.delta, 0), c.step) << c.delta;
  // A row pitch of pointer travel is one step.
  EXPECT_FLOAT_EQ(StableMember::DragUnits(StableMember::ROW_PITCH), StableMember::DRAG_UNIT);
}

TEST_F(StablesTest, AnUnboughtRowDoesNotDrag) {
  UIStables* stables = Open();
  StableMember* row = stables->members[4].Get();
  platform::PointerEventData data;
  row->OnBeginDrag(data);
  EXPECT_FALSE(row->IsPulsing());
  // A pull this long would move a draggable row by many places, so a position still at 4 shows
  // that the drag was ignored.
  data.position = {0, -5000};
  row->OnDrag(data);
  EXPECT_EQ(row->Position(), 4);
  // A slot that is bought but empty can be dragged. Begin and end get the same pointer position,
  // so the row has not travelled when it is let go.
  StableMember* free = stables->members[0].Get();
  free->OnBeginDrag(data);
  EXPECT_TRUE(free->IsPulsing());
  free->OnEndDrag(data);
  EXPECT_FALSE(free->IsPulsing());
}

// Teams and factions form one ring: forward from the last team leads to the first faction,
// backward from the first team leads to the last faction, and the opposite step returns to the
// team that was left.
TEST_F(StablesTest, PagingRunsIntoTheBrowserAndBack) {
  UIStables* stables = Open();
  UIFactions* browser = stables->gameFactions.Get();
  ASSERT_NE(browser, nullptr);
  // Both halves are checked, because the browser and the editor must not be shown together.
  const auto browsing = [&] { return browser->GetGameObject()->ActiveSelf() && !stables->editor->ActiveSelf(); };
  UIStables::currentStable = 8;
  stables->UpdateStable();
  stables->Forward();
  EXPECT_TRUE(browsing());
  // currentFaction is a position in the list and not a card id: Iron Lantern is card 1 at position
  // 0.
  EXPECT_EQ(UIFactions::currentFaction, 0);
  EXPECT_EQ(browser->header->Text(), "Iron Lantern");
  browser->Backward();
  EXPECT_FALSE(browsing());
  EXPECT_EQ(UIStables::currentStable, 8);
  UIStables::currentStable = 0;
  stables->UpdateStable();
  stables->Backward();
  EXPECT_TRUE(browsing());
  EXPECT_EQ(UIFactions::currentFaction, 2);
  EXPECT_EQ(browser->header->Text(), "Hollow Kings");
  browser->Forward();
  EXPECT_FALSE(browsing());
  EXPECT_EQ(UIStables::currentStable, 0);
  EXPECT_EQ(stables->stableName->Text(), "Team 1 of 9\n<size=32>Tap to Edit Name and Color</size>");
}

// Cards 100 and 250 are two versions of one character. Within a team he may appear once, so the
// picker for another slot must leave out both, not just the card in use.
TEST_F(StablesTest, ThePickerOffersNoSecondCardOfAMember) {
  UIStables* stables = Open();
  Own(100);
  Own(250);
  Own(7);
  Add(stables, 0, 100);
  UISelector& picker = *stables->selector.Get();
  picker.optionIndex = 1;
  const auto offers = [&](int32_t id) {
    return std::any_of(picker.cards.begin(), picker.cards.end(), [id](const auto& c) { return c && c->id == id; });
  };
  stables->Adjust(picker);
  EXPECT_TRUE(offers(7));
  EXPECT_FALSE(offers(100));
  EXPECT_FALSE(offers(250));
  // The member's own slot may take another version of him.
  controller->Open(ScreenType::Factions);
  picker.optionIndex = 0;
  // Add left a lock on the member, and a locked member cannot be replaced, so it is cleared first.
  Team(0).msShows[0] = 0;
  stables->Adjust(picker);
  EXPECT_TRUE(offers(7));
  EXPECT_TRUE(offers(250));
  // A second version handed over for another slot is refused; another team takes him.
  controller->Open(ScreenType::Factions);
  // This hands the card over without going through the offered list, so AddMember has to check for
  // the second version itself.
  Add(stables, 1, 250);
  EXPECT_EQ(Team(0).members[1], 0);
  UIStables::currentStable = 1;
  stables->UpdateStable();
  // The rule holds within one team: the first team still has version 100 while the second one
  // takes 250.
  Add(stables, 0, 250);
  EXPECT_EQ(Team(1).members[0], 250);
}

TEST_F(StablesTest, AMemberNoLongerOwnedDrawsAsAFreeSlotAndStaysStored) {
  UIStables* stables = Open();
  // Card 9 is in the catalogue but was not given to the player, and the lock of 2 must not appear
  // on the row either.
  Team(0).members[2] = 9;
  Team(0).msShows[2] = 2;
  stables->UpdateStable();
  EXPECT_EQ(RowText(stables, 2), "Free Wrestler Slot 3");
  EXPECT_FALSE(RemoveShown(stables, 2));
  // Drawing must not write to the team; the stored id stays although the row looks free.
  EXPECT_EQ(Team(0).members[2], 9);
  // The log counts the team from 0 and the slot from 1, so index 2 of the first team reads "team 0
  // slot 3".
  EXPECT_TRUE(LogContains("card 9 of team 0 slot 3 is no longer owned"));
}

}  // namespace
}  // namespace tuvex::test
