// The championship setup: the roster pool and its order, the automatic holders of every title
// kind, what the slot widgets and belt buttons show, the reassignment price and the card picker,
// the later-year unlock, and the confirmation's belts, flags and way on to the calendar.
#include <algorithm>

#include "calendar/champ_fixture.h"
#include "platform/engine/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"

namespace tuvex::test {
namespace {

using Title = Segment::TitleMatchType;

// Keeps the pool's order, so comparing the result with a literal list checks the ranking as well
// as who is in it.
std::vector<int32_t> Ids(const UIChampSelect::Pool& pool) {
  std::vector<int32_t> ids;
  for (const auto& w : pool) ids.push_back(w->id);
  return ids;
}

class ChampSelectTest : public ChampTest {};

// Push decides first: 10000 has 60, 1101 has 50, 201 has 45, the tied pair 40, 106 has 10 and 9995
// has 0. Man 106 has the greatest draw of them all, 40, and still ranks behind everyone with more
// push, so draw only breaks ties.
TEST_F(ChampSelectTest, PoolIsActiveWrestlersByPushThenDrawKeepingTheCollectionsOrder) {
  Own({106, 103, 102, 201, 1101, 10000});
  // 102 and 103 tie on push and draw: 103 was owned first.
  EXPECT_EQ(Ids(UIChampSelect::GetInitialWrestlers(*player)),
            (std::vector<int32_t>{10000, 1101, 201, 103, 102, 106, 9995}));
  // The flag goes on the card in the player's collection, and the next call builds the pool afresh
  // from it. The others must keep their order when 201 drops out.
  player->GetWrestlerCard(201)->injured = true;
  EXPECT_EQ(Ids(UIChampSelect::GetInitialWrestlers(*player)), (std::vector<int32_t>{10000, 1101, 103, 102, 106, 9995}))
      << "an injured wrestler is no candidate";
}

// The same collection gives two different pools, depending on the second brand's init flag. The
// locals 10000 and 9995 belong to both, though the second brand's list names neither.
TEST_F(ChampSelectTest, PoolOfEachBrandKeepsItsOwnRosterAndTheLocals) {
  Own({101, 102, 201, 10000});
  player->SFed() = PlayerController::SecondFed{};
  player->SFed()->wrestlers = {102, 201};
  player->SetIsSecondActive(true);
  // Before its first setup is done, the second brand supplies the pool: its listed 201 and 102
  // plus the locals, ranked by push 45 over 40. Man 101 is left out, being on the main roster.
  player->SFed()->init = false;
  EXPECT_EQ(Ids(UIChampSelect::GetInitialWrestlers(*player)), (std::vector<int32_t>{10000, 201, 102, 9995}))
      << "the second brand's first setup";
  // With the second brand set up and the main one managed, the filter turns round: 102 and 201 are
  // now the ones left out, and 101 comes in.
  player->SFed()->init = true;
  EXPECT_EQ(Ids(UIChampSelect::GetInitialWrestlers(*player)), (std::vector<int32_t>{10000, 101, 9995}))
      << "the main brand managed";
}

// Each title draws from what the earlier ones left. 101 takes WORLD, 103 CONTINENTAL and 201
// LADIES, so the tag title has 102, 104 and 106 among the men. Team 640 gets it although 102 has
// more push than either member: a whole team goes before the best men left.
TEST_F(ChampSelectTest, NoSavedHoldersGiveTheBestRankedWrestlerOfEachTitle) {
  Own({106, 104, 103, 102, 101, 1101, 201, 202, 641, 640});
  OpenSetup();
  EXPECT_EQ(Holder(Title::WORLD), 101);
  EXPECT_EQ(Holder(Title::CONTINENTAL), 103) << "the other version of 101 left the pool with him; 103 was owned first";
  EXPECT_EQ(Holder(Title::LADIES), 201);
  // High Team (103 & 104) has the greater push sum, but 103 holds the TV title already: Low Team.
  EXPECT_EQ(Holder(Title::TAG, 0), 104) << "side A in slot 0";
  EXPECT_EQ(Holder(Title::TAG, 1), 106);
  ASSERT_TRUE(Slot(Title::WORLD)->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Slot(Title::WORLD)->banner->Text(), "Wrestler 101");
  EXPECT_EQ(Slot(Title::TAG2)->banner->Text(), "Wrestler 106");
  // No change flag has been stored for this slot, so its first reassignment shows the paid price.
  EXPECT_EQ(Slot(Title::TAG2)->price->Text(), UIChampSelect::PAID_PRICE);
  EXPECT_FALSE(Slot(Title::CRUISERWEIGHT)->GetGameObject()->ActiveSelf()) << "no optional belt chosen yet";
  EXPECT_EQ(setup->header->Text(), UIChampSelect::STARTING);
}

// The sums, as push/draw: 641 is 40+30=70 and 30+10=40, 642 is 40+10=50 and 30+40=70, 646 is
// 30+20=50 and 10+10=20. So 641 beats 642 on push although its draw is smaller, and 642 beats 646
// on draw alone.
TEST_F(ChampSelectTest, TagTeamsByPushSumThenDrawSumWhicheverComesFirst) {
  // The local man takes the two singles titles and stays, so every team below is whole.
  struct Case {
    std::vector<int32_t> teams;
    int32_t a, b;
    const char* why;
  } cases[] = {
      {{642, 641}, 103, 104, "a later team with a greater push sum wins"},
      {{646, 642}, 102, 106, "equal push sums: the greater draw sum, though later"},
      {{642, 646}, 102, 106, "equal push sums: the greater draw sum, being earlier"},
      {{643}, 10000, 102, "no team of men: the first two men, the local among them"},
  };
  for (const auto& c : cases) {
    // A holder that is already saved stays through a later assignment, so without emptying the
    // store the first case's champions would answer for all the others.
    Store().DeleteAll();
    player->Init();
    Own({10000, 201, 102, 103, 104, 105, 106});
    // Teams are added one at a time in the order of the case, which is the order the collection
    // holds them in. The second and third cases differ in nothing else.
    for (int32_t id : c.teams) Own({id});
    UIChampSelect::AssignInitialChamps(*player);
    // 10000 leads with a push of 60 and, being a local, stays in the pool after winning, so both
    // singles titles go to him and no team member is used up.
    EXPECT_EQ(Holder(Title::WORLD), 10000) << c.why;
    EXPECT_EQ(Holder(Title::CONTINENTAL), 10000) << c.why;
    EXPECT_EQ(Holder(Title::TAG, 0), c.a) << c.why;
    EXPECT_EQ(Holder(Title::TAG, 1), c.b) << c.why;
  }
}

// Both teams add up to a push of 40 and a draw of 50. As the sides are swapped, slot 0 tells which
// team won: 104 for the first one owned, 106 for the other. Replacing the best team on an equal
// score would turn the result round.
TEST_F(ChampSelectTest, EqualTeamsOnPushAndDrawKeepTheEarlier) {
  // 640 (104 & 106) and 643-like equals: two teams of the same members in swapped sides.
  Own({101, 102, 201, 104, 106, 640});
  // The new card is a copy, so that changing its id and sides leaves the catalogue's own card 640
  // as it was.
  auto swapped = std::make_shared<FlavorBaseCard>(*DataLoader::Instance().flavors.Find(640)->get());
  swapped->id = 650;
  swapped->unlockRequirements.CardA = "106";
  swapped->unlockRequirements.CardB = "104";
  player->AddCard(swapped, true);
  UIChampSelect::AssignInitialChamps(*player);
  EXPECT_EQ(Holder(Title::TAG, 0), 104) << "the earlier of two equal teams";
}

// The first half has a local to share out among the titles. The second half has none, and the pool
// runs dry before the last belts.
TEST_F(ChampSelectTest, LocalsHoldSeveralTitlesAndUnisexTakesTheFirstLeftOfEitherGender) {
  Own({10000, 202, 104});
  player->SetChampOneType(Title::UNISEX);
  UIChampSelect::AssignInitialChamps(*player);
  EXPECT_EQ(Holder(Title::WORLD), 10000);
  EXPECT_EQ(Holder(Title::CONTINENTAL), 10000) << "a local stays in the pool";
  EXPECT_EQ(Holder(Title::LADIES), 202);
  EXPECT_EQ(Holder(Title::TAG, 0), 10000);
  // Within one title the local counts once: the pair needs a second man, and 104 is the only other
  // one owned.
  EXPECT_EQ(Holder(Title::TAG, 1), 104) << "the next man after the local";
  EXPECT_EQ(Holder(Title::UNISEX), 10000);

  // Starts again from an empty store. 101 and 102 take the singles titles and 201 the LADIES one,
  // which leaves only 202 and 9995, both women, for the tag title and the two optional belts.
  Store().DeleteAll();
  player->Init();
  Own({201, 202, 101, 102});
  player->SetChampOneType(Title::UNISEX);
  player->SetChampTwoType(Title::CRUISERWEIGHT);
  UIChampSelect::AssignInitialChamps(*player);
  EXPECT_EQ(Holder(Title::TAG, 0), 0) << "no men left for a pair";
  EXPECT_EQ(Holder(Title::UNISEX), 202) << "the first left, a woman";
  EXPECT_EQ(Holder(Title::CRUISERWEIGHT), 0) << "no man of 205 lbs or less is left";
}

// After the standard titles the pool reads 203, 202, 105, 106, 9995. A pair held by a team lists
// side A first, so TAGLADIES gives 202 before 203, while the ladies' trio follows the pool and
// gives 203 before 202. POWER puts the man in slot 0 and the woman in slot 1, and team 644 cannot
// have it because 102 already holds a title.
TEST_F(ChampSelectTest, ExtraBeltsOfEveryKindFindTheirHolders) {
  Own({101, 102, 103, 104, 105, 106, 201, 202, 203, 644, 643});
  struct Case {
    Title belt;
    std::vector<int32_t> holders;
  } cases[] = {
      // The standard titles took 101, 102, 201, then 103 and 104 (no team of men).
      {Title::CRUISERWEIGHT, {105}},
      {Title::HARDCORE, {105}},
      {Title::TECHNICAL, {106}},
      {Title::TAGLADIES, {202, 203}},
      {Title::TAGTVLADIES, {202, 203}},
      {Title::POWER, {105, 203}},
      {Title::TAGTRIOS, {}},
      {Title::TAGLADIESTRIOS, {203, 202, 9995}},
  };
  for (const auto& c : cases) {
    // Only the keys with CHAMPION in their names go, so that every title is assigned again for the
    // next belt while the cards stay owned.
    for (const auto& key : Store().Keys())
      if (key.find("CHAMPION") != std::string::npos) Store().DeleteKey(key);
    player->SetChampOneType(c.belt);
    UIChampSelect::AssignInitialChamps(*player);
    std::vector<int32_t> got;
    // A vacant slot reads 0 and is skipped, so a belt without holders compares equal to an empty
    // list.
    for (int32_t slot = 0; slot < PlayerController::ChampSlots(c.belt); ++slot)
      if (int32_t id = Holder(c.belt, slot)) got.push_back(id);
    EXPECT_EQ(got, c.holders) << Segment::TitleName(c.belt);
  }
  EXPECT_TRUE(LogContains("no wrestler of the roster fits TAGTRIOS")) << "two men left for a trio";
}

// Assignment walks through all the titles even when they have holders. 101 goes out with WORLD,
// 102 with CONTINENTAL, 201 with LADIES and 103 and 104 with the tag title. Were the saved titles
// passed over, 101 at 190 lbs and push 50 would beat 105 to the cruiserweight belt.
TEST_F(ChampSelectTest, SavedTitlesStillTakeTheirBestCandidateOutOfThePool) {
  Own({101, 102, 103, 104, 105, 201, 202});
  // The holders are written before the setup opens, as opening it is what runs the assignment.
  SetHolder(Title::WORLD, 0, 104);
  SetHolder(Title::CONTINENTAL, 0, 104);
  SetHolder(Title::LADIES, 0, 202);
  SetHolder(Title::TAG, 0, 103);
  SetHolder(Title::TAG, 1, 102);
  player->SetChampOneType(Title::CRUISERWEIGHT);
  OpenSetup();
  EXPECT_EQ(Holder(Title::WORLD), 104) << "a saved holder stays";
  // 101 (a cruiserweight) went with the World title's best candidate: the cruiser belt takes 105.
  EXPECT_EQ(Holder(Title::CRUISERWEIGHT), 105);
}

TEST_F(ChampSelectTest, AnEmptyPoolLeavesEveryTitleVacantAndTheSetupStillConfirms) {
  // She is the only wrestler in a collection to which nothing has been added. Left in, she would
  // be a candidate for the LADIES title.
  player->RemoveCard(9995);
  OpenSetup();
  for (Title title : {Title::WORLD, Title::CONTINENTAL, Title::LADIES, Title::TAG}) EXPECT_EQ(Holder(title), 0);
  EXPECT_EQ(Slot(Title::WORLD)->banner->Text(), UIChamp::VACANT);
  EXPECT_EQ(Slot(Title::TAG2)->banner->Text(), UIChamp::VACANT);
  EXPECT_TRUE(LogContains("no wrestler of the roster fits WORLD"));
  // Confirming has to work with no candidates at all, including for the two default belts it adds
  // on the way.
  setup->Proceed();
  EXPECT_EQ(Current(), ScreenType::MainCalendar);
}

// Year 0 asks for starting champions and later years for a reassignment, except that a second
// brand without its first setup starts afresh in any year. Each button goes by its own belt: with
// only belt one chosen, the first says Change and the second still says Select.
TEST_F(ChampSelectTest, HeaderAndBeltButtonsFollowTheYearAndTheChosenBelts) {
  Own({101, 201});
  OpenSetup();
  EXPECT_EQ(setup->header->Text(), UIChampSelect::STARTING);
  EXPECT_EQ(setup->buttonOne->Text(), "Select");
  EXPECT_EQ(setup->buttonTwo->Text(), "Select");
  player->SetYear(1);
  player->SetChampOneType(Title::HARDCORE);
  OpenSetup();
  EXPECT_EQ(setup->header->Text(), UIChampSelect::REASSIGN);
  EXPECT_EQ(setup->buttonOne->Text(), "Change");
  EXPECT_EQ(setup->buttonTwo->Text(), "Select");
  EXPECT_TRUE(Slot(Title::HARDCORE)->GetGameObject()->ActiveSelf());
  // The year is still 1 here, so the return of the starting header comes from the new brand alone.
  player->SFed() = PlayerController::SecondFed{};
  player->SetIsSecondActive(true);
  OpenSetup();
  EXPECT_EQ(setup->header->Text(), UIChampSelect::STARTING) << "the second brand's first setup";
  controller->Open(ScreenType::MainCalendar);
  EXPECT_FALSE(Slot(Title::WORLD)->GetGameObject()->ActiveSelf()) << "hiding the screen hides the slots";
}

TEST_F(ChampSelectTest, ReassigningChargesTheFirstChangeOfASlotAndOpensThePickerOnItsCandidates) {
  Own({101, 102, 103, 104, 106, 201});
  OpenSetup();
  // The widget for TAG2 stands for the second member of the tag pair, whose holder is saved under
  // TAG in slot 1.
  UISelector* tag2 = Slot(Title::TAG2)->Selector();
  ASSERT_NE(tag2, nullptr);
  // One below the price. The refusal must come as a message on the setup screen, before the picker
  // opens.
  player->SetCash(4999);
  setup->Reassign(*tag2);
  Frames(1);
  EXPECT_EQ(Current(), ScreenType::ChampSelect) << "no picker without the price";
  EXPECT_EQ(PopUpText(), "You don't have enough <color=#60FFA9>Game Cash</color> for this!");
  popUp->Okay();

  // Exactly the price is enough. It is only checked at this point; the cash is still whole after
  // the picker has opened.
  player->SetCash(5000);
  setup->Reassign(*tag2);
  Frames(1);
  ASSERT_EQ(Current(), ScreenType::CardView);
  ASSERT_EQ(CardPicking::Picker(), tag2);
  std::vector<int32_t> candidates;
  for (const auto& card : tag2->cards) candidates.push_back(card->id);
  // Men only, neither of the tag champions.
  std::vector<int32_t> expected;
  // Filtering the picker's own list and getting it back unchanged shows that every card on offer
  // passes the title's rule. The cast relies on each of them being a wrestler card.
  for (const auto& card : tag2->cards)
    if (UISelector::TitleRule(Title::TAG2, *std::dynamic_pointer_cast<WrestlerBaseCard>(card)))
      expected.push_back(card->id);
  EXPECT_EQ(candidates, expected);
  EXPECT_TRUE(std::find(candidates.begin(), candidates.end(), 201) == candidates.end());
  // The holder of the slot being reassigned is not offered for it again.
  EXPECT_TRUE(std::find(candidates.begin(), candidates.end(), Holder(Title::TAG, 1)) == candidates.end());
  EXPECT_EQ(player->Cash(), 5000) << "the charge comes with the pick's confirmation";
  controller->OpenPrevious();
  Frames(1);
  EXPECT_EQ(Current(), ScreenType::ChampSelect);

  // Stands for a change already made to this slot. The flag belongs to TAG2 alone, so its
  // partner's slot keeps the paid price.
  Store().SetBool(PlayerController::ChangedChampionKey(Title::TAG2), true);
  OpenSetup();
  EXPECT_EQ(Slot(Title::TAG2)->price->Text(), UIChampSelect::FREE_PRICE);
  EXPECT_EQ(Slot(Title::TAG)->price->Text(), UIChampSelect::PAID_PRICE) << "flags are per slot";
  player->SetCash(0);
  setup->Reassign(*tag2);
  Frames(1);
  EXPECT_EQ(Current(), ScreenType::CardView) << "a changed slot is free";
}

// From the second year the setup is locked, and both the reassignment and the extra belts lead to
// the unlock panel. One coin opens it until the setup is confirmed.
TEST_F(ChampSelectTest, LaterYearsShowTheUnlockUntilOneGimmickCoinIsPaid) {
  Own({101, 102, 104, 106, 201});
  player->SetYear(1);
  // Plenty of cash, so that nothing here can be refused for the reassignment price instead of the
  // lock.
  player->SetCash(100000);
  player->SetGimmicks(0);
  OpenSetup();
  UISelector* world = Slot(Title::WORLD)->Selector();
  setup->Reassign(*world);
  EXPECT_TRUE(setup->unlock->ActiveSelf());
  EXPECT_EQ(Current(), ScreenType::ChampSelect);
  // The panel must be closed before the next call, or finding it shown afterwards would prove
  // nothing about OpenChampAdd.
  setup->CloseUnlock();
  setup->OpenChampAdd();
  EXPECT_TRUE(setup->unlock->ActiveSelf()) << "the extra belts wait for the unlock too";
  EXPECT_EQ(Current(), ScreenType::ChampSelect);

  setup->PurchaseChamp();
  Frames(1);
  EXPECT_EQ(PopUpText(), "You don't have enough Gimmick Coins for this!");
  EXPECT_FALSE(Store().GetBool(UIChampSelect::PURCHASED_KEY, false));
  popUp->Okay();

  // Two coins rather than one: after the first purchase there is still one left that a second call
  // could wrongly take.
  player->SetGimmicks(2);
  setup->PurchaseChamp();
  EXPECT_EQ(player->Gimmicks(), 1);
  EXPECT_TRUE(Store().GetBool(UIChampSelect::PURCHASED_KEY, false));
  EXPECT_FALSE(setup->unlock->ActiveSelf());
  setup->PurchaseChamp();
  EXPECT_EQ(player->Gimmicks(), 1) << "an unlocked setup is not paid for twice";

  setup->Reassign(*world);
  Frames(1);
  EXPECT_EQ(Current(), ScreenType::CardView);
  OpenSetup();
  setup->Proceed();
  // The default is true on purpose. The check passes only if false was really stored; a key that
  // was merely absent would read as true and fail.
  EXPECT_FALSE(Store().GetBool(UIChampSelect::PURCHASED_KEY, true)) << "the unlock ends with the setup";
  OpenSetup();
  setup->Reassign(*world);
  EXPECT_TRUE(setup->unlock->ActiveSelf());
}

// Belt one falls back to CRUISERWEIGHT and belt two to TAGLADIES. When the other belt has that
// type already, the fallback switches to the remaining one, so no type stands twice: with
// CRUISERWEIGHT chosen as belt two, belt one becomes TAGLADIES.
TEST_F(ChampSelectTest, ProceedFillsUnchosenBeltsWithTheDefaultsAndTheirHolders) {
  struct Case {
    Title one, two;
    Title wantOne, wantTwo;
  } cases[] = {
      {Title::NONE, Title::NONE, Title::CRUISERWEIGHT, Title::TAGLADIES},
      {Title::NONE, Title::CRUISERWEIGHT, Title::TAGLADIES, Title::CRUISERWEIGHT},
      {Title::TAGLADIES, Title::NONE, Title::TAGLADIES, Title::CRUISERWEIGHT},
      {Title::HARDCORE, Title::NONE, Title::HARDCORE, Title::TAGLADIES},
  };
  for (const auto& c : cases) {
    Store().DeleteAll();
    player->Init();
    Own({101, 102, 103, 104, 105, 106, 201, 202, 203});
    player->SetChampOneType(c.one);
    player->SetChampTwoType(c.two);
    OpenSetup();
    setup->Proceed();
    EXPECT_EQ(player->ChampOneType(), c.wantOne);
    EXPECT_EQ(player->ChampTwoType(), c.wantTwo);
    // The choice must be in the store as well as in the player's state. A key that was not written
    // reads as -1.
    EXPECT_EQ(Store().GetInt("ChampOneType", -1), static_cast<int32_t>(c.wantOne));
    // Looks at belt one if that is the cruiserweight and at belt two otherwise: the cruiserweight
    // belt in the first three cases, TAGLADIES in the last.
    EXPECT_NE(Holder(Title::CRUISERWEIGHT == c.wantOne ? c.wantOne : c.wantTwo), 0) << "the new belt has a holder";
    EXPECT_EQ(Current(), ScreenType::MainCalendar);
  }
}

TEST_F(ChampSelectTest, ConfirmingAsksFirstAndANewSecondBrandDropsTheCalendarsRatingValues) {
  Own({101, 102, 104, 106, 201, 202, 203});
  player->SFed() = PlayerController::SecondFed{};
  player->SFed()->wrestlers = {102, 104, 106, 202, 203};
  player->SetIsSecondActive(true);
  // Its draft hands the setup over to the new brand.
  player->SetIsSecondFed(true);
  player->SetSecondFedKey("SECOND");
  // The value 2.5 is a marker that can be recognised after the calendar has opened and written
  // ratings of its own.
  for (const char* key : {"FloatFed1", "FloatFed2", "FloatFed3", "FloatFed4"}) Store().SetFloat(key, 2.5f);
  Store().SetBool("CanRedeemTVRating", true);
  OpenSetup();
  // Answering No must leave the setup open and usable, since the second script taps the same
  // button again and expects a new question.
  ASSERT_EQ(Run("tap Canvas/SafeArea/ChampSelect/Confirm\n"
                "assert-text Canvas/SafeArea/ChampSelect/VerifyTextFast(Clone)/Box/Message Are you sure you want "
                "these starting champions?\n"
                "tap Canvas/SafeArea/ChampSelect/VerifyTextFast(Clone)/Box/No\nframes 1\nassert-screen ChampSelect\n"),
            0)
      << output.str();
  // 102 has the greatest push, 40, among the five wrestlers listed for the brand. 101 has 50 but
  // is not on its roster.
  EXPECT_EQ(Holder(Title::WORLD, 0, "SECOND"), 102) << "the second brand's roster, under its own keys";
  ASSERT_EQ(Run("tap Canvas/SafeArea/ChampSelect/Confirm\n"
                "tap Canvas/SafeArea/ChampSelect/VerifyTextFast(Clone)/Box/Yes\nframes 2\n"
                "assert-screen MainCalendar\n"),
            0)
      << output.str();
  EXPECT_FALSE(Store().HasKey("CanRedeemTVRating"));
  // The calendar that opens works the ratings out again; the old brand's values are gone.
  for (const char* key : {"FloatFed1", "FloatFed2", "FloatFed3", "FloatFed4"})
    EXPECT_NE(Store().GetFloat(key, 0.0f), 2.5f) << key;
  EXPECT_TRUE(player->SFed()->init);
  EXPECT_FALSE(player->IsSecondFed()) << "the setup of the second brand switches back to the main one";
}

// Calls that are refused must leave the earlier choice standing. The first two refusals are for
// the type, while the third has a valid type and fails on the belt number, 3.
TEST_F(ChampSelectTest, AddBeltsTakesOnlyTheTenOptionalTypes) {
  setup->AddBelts(1, Title::HARDCORE);
  setup->AddBelts(2, Title::TAGTRIOS);
  EXPECT_EQ(player->ChampOneType(), Title::HARDCORE);
  EXPECT_EQ(player->ChampTwoType(), Title::TAGTRIOS);
  setup->AddBelts(1, Title::WORLD);
  setup->AddBelts(2, Title::TAG2);
  setup->AddBelts(3, Title::UNISEX);
  EXPECT_EQ(player->ChampOneType(), Title::HARDCORE) << "a standard title would stand twice in the champion map";
  EXPECT_EQ(player->ChampTwoType(), Title::TAGTRIOS);
  EXPECT_TRUE(LogContains("cannot be an optional belt"));
}

TEST_F(ChampSelectTest, TheYearEndFlagLeadsTheNextScreenChangeHere) {
  // The flag is static and outlives a test, so it is set to a known value before the seam is
  // called.
  UIChampSelect::isShow = false;
  UIChampSelectSeam::setShow.Call(true);
  EXPECT_TRUE(UIChampSelect::isShow);
  // Asks for the calendar and ends up on the setup. The flag is used up on the way, so one year
  // end leads here once.
  controller->Open(ScreenType::MainCalendar);
  Frames(1);
  EXPECT_EQ(Current(), ScreenType::ChampSelect);
  EXPECT_FALSE(UIChampSelect::isShow);
}

}  // namespace
}  // namespace tuvex::test

namespace tuvex::test {
namespace {

// SelectToken finds the tab by its name under the shop screen and presses its button. Without the
// tab it still opens the shop and only logs the fact.
TEST_F(ChampSelectTest, TheUnlocksCoinButtonOpensTheShopAtItsTokenTab) {
  OpenSetup();
  auto* tab = platform::RectTransform::Create("Tokenshop", controller->GetScreen(ScreenType::Shop)->GetGameObject());
  auto* button = tab->GetGameObject()->AddComponent<platform::UIButton>();
  int pressed = 0;
  button->onClick.Add([&pressed] { ++pressed; });
  setup->SelectToken();
  EXPECT_EQ(Current(), ScreenType::Shop);
  EXPECT_EQ(pressed, 1);
  // Removed at once rather than at the end of a frame, so that the second call already finds no
  // tab.
  platform::DestroyImmediate(tab->GetGameObject());
  OpenSetup();
  setup->SelectToken();
  EXPECT_EQ(Current(), ScreenType::Shop);
  EXPECT_TRUE(LogContains("the shop shows no token tab"));
}

}  // namespace
}  // namespace tuvex::test
