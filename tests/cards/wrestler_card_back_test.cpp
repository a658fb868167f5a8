// The wrestler back: its texts and formats, the factions and tag teams it lists, the two sliders
// with their prices and limits, and hardcore bought and switched.
#include <gtest/gtest.h>

#include "data/catalogue/DataLoader.h"
#include "data/session/CardHandOver.h"
#include "player/PlayerController.h"
#include "shell/TextSizeScaler.h"
#include "wrestler_card_fixture.h"

namespace tuvex::test {
namespace {

using Align = WrestlerBaseCard::Align;
using Status = WrestlerBaseCard::Status;

// Covers the back of the wrestler card, first through its static text, price and limit functions,
// then on a live card. The live tests own their wrestlers, open the collection and fetch the back
// for one of them. Moving a slider refreshes its price and button by itself, but a change made
// directly to the wrestler or the stables shows only after UpdateBackInfo. Purchases, switches and
// screen changes are then checked in the player, the store and the shared hand-over object.
TEST(WrestlerBackTextTest, WinPercentWeightClassAndProfileTexts) {
  const std::pair<float, const char*> percents[] = {
      {0.75f, "Win%   .750"}, {0.0f, "Win%   .000"}, {1.0f, "Win%   1.000"}, {0.5f, "Win%   .500"}};
  for (const auto& [fraction, text] : percents) EXPECT_EQ(CardViewBackWrestler::WinPercent(fraction), text) << fraction;
  // The classes meet at 205/206 and 244/245: up to 205 is Cruiserweight, 206 to 244 Light Heavy,
  // and 245 or more Heavyweight.
  const std::pair<int32_t, const char*> classes[] = {
      {205, "Cruiserweight"}, {206, "Light Heavy"}, {244, "Light Heavy"}, {245, "Heavyweight"}, {120, "Cruiserweight"}};
  for (const auto& [pounds, text] : classes) EXPECT_EQ(CardViewBackWrestler::WeightClass(pounds), text) << pounds;
  WrestlerBaseCard w;
  w.characterNumber = 40;
  w.characterHeight = "6' 2\"";
  w.characterWeight = 230;
  EXPECT_EQ(CardViewBackWrestler::HeightAndWeight(w), std::make_pair(std::string("6' 2\""), std::string("230 lbs")));
  w.id = 752;
  EXPECT_EQ(CardViewBackWrestler::HeightAndWeight(w), std::make_pair(std::string("Unknowable"), std::string("Immeasurable")));
  // The id is still 752, so an out-of-range character number takes precedence over that id's
  // special text.
  w.characterNumber = 7;
  EXPECT_EQ(CardViewBackWrestler::HeightAndWeight(w), std::make_pair(std::string("Unknown"), std::string("Unknown")));
  w.characterNumber = 10000;
  w.id = 5;
  EXPECT_EQ(CardViewBackWrestler::HeightAndWeight(w).first, "Unknown");
}

TEST(WrestlerBackTextTest, SliderPricesAndTheStatusSlidersLimits) {
  // Base Heroic (1), now Dirty (4).
  EXPECT_EQ(CardViewBackWrestler::AlignPrice(6, 4, 1), "Cost: <color=#FF606C>$ 10k</color>");
  EXPECT_EQ(CardViewBackWrestler::AlignPrice(1, 4, 1), "Cost: <color=#60FFA9>Free</color>");
  EXPECT_EQ(CardViewBackWrestler::AlignPrice(4, 4, 1), "");
  // The arguments are the slider value and the current status: (4 - 0) * 5000 = 20000. With no
  // difference the text is empty.
  EXPECT_EQ(CardViewBackWrestler::StatusPrice(4, 0), "Cost: <color=#FF606C>$ 20k</color>");
  EXPECT_EQ(CardViewBackWrestler::StatusPrice(2, 2), "");
  struct Case {
    int value, base, highest, rests;
  };
  // The slider may go one step below the base, but not below 0, and up to the highest status
  // reached. With base 2 and highest 4, 5 rests at 4 and 0 rests at 1, while with base 0 the lower
  // limit stays 0.
  const Case cases[] = {{5, 2, 4, 4}, {0, 2, 4, 1}, {0, 0, 3, 0}, {3, 1, 3, 3}, {1, 1, 3, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(CardViewBackWrestler::ClampStatus(c.value, c.base, c.highest), c.rests)
        << c.value << " base " << c.base << " highest " << c.highest;
}

class WrestlerBackTest : public WrestlerCardTest {};

TEST_F(WrestlerBackTest, TheBackFillsRecordClassAndTheAlignmentSlider) {
  auto vance = Own(100);
  vance->currentCharacterAllignment = Align::Dirty;
  OpenFromCalendar();
  CardViewBackWrestler* back = Back(vance);
  EXPECT_EQ(back->percentage->Text(), "Win%   .000");
  EXPECT_EQ(back->klass->Text(), "Cruiserweight");
  EXPECT_EQ(back->klassHeader->Text(), "CLASS");
  EXPECT_EQ(back->alignSlider->Value(), 4);
  back->alignSlider->SetValue(6);
  EXPECT_EQ(back->alignPrice->Text(), "Cost: <color=#FF606C>$ 10k</color>");
  EXPECT_TRUE(back->alignButton->GetGameObject()->ActiveSelf());
  back->alignSlider->SetValue(1);
  EXPECT_EQ(back->alignPrice->Text(), "Cost: <color=#60FFA9>Free</color>");
  // Returning to the current alignment leaves nothing to buy, so both the price and the button go.
  back->alignSlider->SetValue(4);
  EXPECT_EQ(back->alignPrice->Text(), "");
  EXPECT_FALSE(back->alignButton->GetGameObject()->ActiveSelf());

  // A woman shows no class and no heading.
  vance->gender = false;
  back->UpdateBackInfo(vance);
  EXPECT_EQ(back->klass->Text(), "");
  EXPECT_EQ(back->klassHeader->Text(), "");
}

TEST_F(WrestlerBackTest, TheStatusSliderAsksForTheMaxOutWhenNothingCanMove) {
  auto seven = Own(7);  // Opener, never promoted
  OpenFromCalendar();
  CardViewBackWrestler* back = Back(seven);
  back->status->SetActive(true);
  // Printed status and highest reached are both Opener, so 3 is pulled back to 1. That equals the
  // current status, hence the message and the hidden button.
  back->statusSlider->SetValue(3);
  EXPECT_EQ(back->statusSlider->Value(), 1);
  EXPECT_EQ(PopUpText(), CardViewBackWrestler::MAX_OUT);
  EXPECT_FALSE(back->statusChangeButton->GetGameObject()->ActiveSelf());
}

TEST_F(WrestlerBackTest, FactionsAndStablesAreListedStablesFirst) {
  // A reference to the shared catalogue list, so the entries are replaced for the card back as
  // well.
  auto& factions = DataLoader::Instance().factions;
  factions.clear();
  for (int i = 1; i <= 3; ++i) factions.push_back(BaseFaction{i, "Faction " + std::to_string(i)});
  auto vance = Own(100);
  auto seven = Own(7);
  auto bravo = Own(8);
  // The field holds faction ids separated by commas, and 0 stands for none. "0,3" therefore gives
  // a single name, with no arrow because there is nothing to page through.
  vance->faction = "0,3";
  OpenFromCalendar();
  CardViewBackWrestler* back = Back(vance);
  EXPECT_EQ(back->faction->Text(), "Faction 3");
  EXPECT_FALSE(back->factionArrow->GetGameObject()->ActiveSelf());
  vance->faction = "0";
  back->UpdateBackInfo(vance);
  EXPECT_EQ(back->faction->Text(), "None");

  // An unnamed two-member stable, then a named one: both tag teams, the unnamed first by number.
  player->Stables().resize(2);
  player->Stables()[0].name = "";
  player->Stables()[0].members = {100, 7};
  player->Stables()[1].name = "Bravo Vance";
  player->Stables()[1].members = {8, 100};
  back->UpdateBackInfo(vance);
  ASSERT_EQ(back->teams.size(), 2u);
  EXPECT_EQ(back->teamName->Text(), "Team 1");
  EXPECT_EQ(back->teamHeader->Text(), "TAG TEAM:");
  EXPECT_TRUE(back->teamArrow->GetGameObject()->ActiveSelf());
  // With two teams, one slide shows the second and the next wraps round to the first.
  back->SlideTagTeams();
  EXPECT_EQ(back->teamName->Text(), "Bravo Vance");
  back->SlideTagTeams();
  EXPECT_EQ(back->teamName->Text(), "Team 1");
  (void)seven;
  (void)bravo;
}

TEST_F(WrestlerBackTest, HardcoreIsBoughtOnceForFiftyThousandAndItsSwitchIsStored) {
  auto vance = Own(100);
  OpenFromCalendar();
  CardViewBackWrestler* back = Back(vance);
  // Asks for the purchase and presses yes on the last dialog found under the card back, inactive
  // ones included. A failed ASSERT here returns only from the lambda, so the test itself carries
  // on.
  const auto confirm = [&] {
    back->TryToChange();
    auto dialogs = back->GetGameObject()->GetComponentsInChildren<TextSizeScaler>(true);
    ASSERT_FALSE(dialogs.empty());
    dialogs.back()->yes->onClick.Invoke();
  };
  player->SetCash(49999);
  confirm();
  EXPECT_FALSE(vance->hardcore);
  EXPECT_EQ(player->Cash(), 49999);
  EXPECT_NE(PopUpText(), "");
  popUp->Okay();

  player->SetCash(100000);
  confirm();
  EXPECT_TRUE(vance->hardcore);
  EXPECT_EQ(player->Cash(), 50000);
  // A second confirm charges nothing.
  confirm();
  EXPECT_EQ(player->Cash(), 50000);

  back->UpdateBackInfo(vance);
  EXPECT_TRUE(back->hardcoreCheck->ActiveSelf());
  // The hardcore field records that the style was bought, while Hardcore() also takes the switch
  // into account. Switching off changes only the latter.
  back->SwitchHardcore();
  EXPECT_FALSE(back->hardcoreCheck->ActiveSelf());
  EXPECT_TRUE(Store().HasKey("MyHardcore"));
  EXPECT_FALSE(vance->Hardcore());
  back->SwitchHardcore();
  EXPECT_TRUE(vance->Hardcore());
  // A third switch leaves the style off. That is the state to find again after the restart, as it
  // differs from a freshly bought one.
  back->SwitchHardcore();
  // A restart reads the bought style and the switch back from the store.
  player->HardcoreSwitch().clear();
  player->Init();
  // The card is fetched again instead of reusing the earlier pointer, so the checks read what Init
  // left in the player's collection.
  auto stored = std::dynamic_pointer_cast<WrestlerBaseCard>(player->GetCard(100));
  ASSERT_NE(stored, nullptr);
  EXPECT_TRUE(stored->hardcore);
  EXPECT_EQ(player->HardcoreSwitch().count(100), 1u);
  EXPECT_FALSE(stored->Hardcore());
}

TEST_F(WrestlerBackTest, TheButtonsHandTheWrestlerToTheScreensTheyOpen) {
  auto& factions = DataLoader::Instance().factions;
  factions.clear();
  for (int i = 1; i <= 3; ++i) factions.push_back(BaseFaction{i, "Faction " + std::to_string(i)});
  auto vance = Own(100);
  vance->faction = "3";
  CardHandOver& handOver = CardHandOver::Instance();
  // Assigns fresh values to the singleton in place, so nothing left by an earlier test can satisfy
  // the checks.
  handOver = CardHandOver{};
  // The screens themselves are stand-ins here; what they are handed is the card's part.
  OpenFromCalendar();
  Back(vance)->SelectFaction();
  // The position in the faction list is handed over, not the id: faction 3 sits at index 2.
  EXPECT_EQ(handOver.currentFaction, 2);
  OpenFromCalendar();
  Back(vance)->OpenStats();
  EXPECT_EQ(handOver.statSingle, 100);
  OpenFromCalendar();
  Back(vance)->SelectTrain();
  EXPECT_EQ(handOver.backstageTab, "Training");
  EXPECT_EQ(handOver.backstageWrestler, 100);
  OpenFromCalendar();
  Back(vance)->OpenResults();
  EXPECT_EQ(handOver.resultSingle, 100);
}

}  // namespace
}  // namespace tuvex::test
