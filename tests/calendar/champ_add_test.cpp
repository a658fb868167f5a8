// The extra-belt screen: which belt types it offers for each optional belt, the free and the
// paid choice with its one-second delay, the refused choice, and the single charge of a double tap.
#include "calendar/champ_fixture.h"

namespace tuvex::test {
namespace {

using Title = Segment::TitleMatchType;

class ChampAddTest : public ChampTest {
 protected:
  // The belt is chosen before the screen opens because the offer depends on it. The function
  // returns void since a fatal assertion cannot be used in one that returns a value.
  void OpenFor(int option) {
    OpenSetup();
    add->OptionBelt(option);
    setup->OpenChampAdd();
    Frames(1);
    ASSERT_EQ(Current(), ScreenType::ChampAdd);
  }
  // Collects the types in the order of the checkmarks, so the comparisons in the tests check the
  // order as well as the choice.
  std::vector<Title> Offered() const {
    std::vector<Title> shown;
    for (const ChampAdd& entry : add->checkmarks)
      if (entry.obj->ActiveSelf()) shown.push_back(entry.type);
    return shown;
  }
};

// A type held by the other optional belt is hidden, while the belt's own current type stays on
// offer. With HARDCORE on belt one and TAGTV on belt two, choosing for belt two hides only
// HARDCORE, and choosing for belt one hides only TAGTV.
TEST_F(ChampAddTest, TheOfferIsTheTenOptionalTypesLessTheOtherBelts) {
  const std::vector<Title> all{Title::CRUISERWEIGHT, Title::TAGLADIES,     Title::HARDCORE, Title::UNISEX,
                               Title::TECHNICAL,     Title::POWER,         Title::TAGTV,    Title::TAGTVLADIES,
                               Title::TAGTRIOS,      Title::TAGLADIESTRIOS};
  player->SetChampOneType(Title::HARDCORE);
  player->SetChampTwoType(Title::TAGTV);
  OpenFor(2);
  std::vector<Title> want = all;
  std::erase(want, Title::HARDCORE);
  EXPECT_EQ(Offered(), want) << "belt one's HARDCORE is hidden; belt two's own TAGTV stays";
  controller->Open(ScreenType::ChampSelect);
  OpenFor(1);
  want = all;
  std::erase(want, Title::TAGTV);
  EXPECT_EQ(Offered(), want);
  add->OptionBelt(0);
  controller->Open(ScreenType::ChampSelect);
  controller->Open(ScreenType::ChampAdd);
  Frames(1);
  EXPECT_TRUE(Offered().empty()) << "no belt being chosen";
}

// With no cash at all the choice must still go through, and no frame runs between FinishBelt and
// the checks, so the free path has no delay.
TEST_F(ChampAddTest, TheDefaultBeltsAreFreeAndReturnAtOnce) {
  player->SetCash(0);
  OpenFor(1);
  add->Checkmark(static_cast<int32_t>(Title::CRUISERWEIGHT));
  EXPECT_TRUE(add->verify->ActiveSelf());
  EXPECT_EQ(add->price->Text(), UIChampAdd::FREE);
  add->FinishBelt();
  EXPECT_EQ(Current(), ScreenType::ChampSelect);
  EXPECT_EQ(player->ChampOneType(), Title::CRUISERWEIGHT);
  EXPECT_EQ(player->Cash(), 0);
  EXPECT_EQ(setup->buttonOne->Text(), "Change");
}

TEST_F(ChampAddTest, APaidBeltCostsFiveThousandAndCommitsASecondLater) {
  Own({101, 102, 103, 104, 105, 201});
  // Enough for two: the second tap inside the paid second must not take it.
  player->SetCash(10000);
  OpenFor(1);
  add->Checkmark(static_cast<int32_t>(Title::HARDCORE));
  EXPECT_EQ(add->price->Text(), UIChampAdd::PAID);
  add->FinishBelt();
  add->FinishBelt();
  EXPECT_EQ(player->Cash(), 5000) << "charged once for two taps";
  EXPECT_EQ(player->ChampOneType(), Title::NONE) << "not before the second";
  EXPECT_EQ(Current(), ScreenType::ChampAdd);
  // The frames run at 30 a second: 25 are 0.83 s, still inside the delay, and 6 more make 31, just
  // past one second. The cash is taken at the tap, the belt is set only at the end.
  Frames(25);
  EXPECT_EQ(Current(), ScreenType::ChampAdd) << "0.83 s";
  Frames(6);
  EXPECT_EQ(Current(), ScreenType::ChampSelect);
  EXPECT_EQ(player->ChampOneType(), Title::HARDCORE);
  EXPECT_EQ(Store().GetInt(PlayerController::ChampionKey("", Title::HARDCORE, 0), 0), 105)
      << "the reopened setup gives the new belt its holder";
}

TEST_F(ChampAddTest, APaidBeltWithoutTheCashIsRefused) {
  player->SetCash(4999);
  OpenFor(2);
  add->Checkmark(static_cast<int32_t>(Title::TAGTRIOS));
  add->FinishBelt();
  // 40 frames are about 1.3 s, longer than the paid delay, so a belt change still waiting after
  // the refusal would show up here.
  Frames(40);
  EXPECT_EQ(PopUpText(), "You don't have enough <color=#60FFA9>Game Cash</color> for this!");
  EXPECT_EQ(player->Cash(), 4999);
  EXPECT_EQ(player->ChampTwoType(), Title::NONE);
  EXPECT_EQ(Current(), ScreenType::ChampAdd);
}

// Belt one already holds HARDCORE, yet choosing it again costs the full price: 12000 becomes 7000.
TEST_F(ChampAddTest, ReChoosingAPaidTypeIsChargedAgainAndAStandardTitleIsRefused) {
  player->SetCash(12000);
  player->SetChampOneType(Title::HARDCORE);
  OpenFor(1);
  add->Checkmark(static_cast<int32_t>(Title::HARDCORE));
  add->FinishBelt();
  Frames(31);
  EXPECT_EQ(player->Cash(), 7000);
  OpenFor(1);
  // The remaining 7000 would pay for a belt, so the refusal is due to the type and not the cash.
  // The confirm control stays hidden, and calling FinishBelt anyway charges nothing.
  add->Checkmark(static_cast<int32_t>(Title::WORLD));
  EXPECT_FALSE(add->verify->ActiveSelf());
  add->FinishBelt();
  EXPECT_EQ(player->Cash(), 7000);
  EXPECT_TRUE(LogContains("is no belt an optional belt may take"));
}

}  // namespace
}  // namespace tuvex::test
