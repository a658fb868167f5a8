// The Finishers tab as the screen draws it: the lines with their stripes, names and headshots
// (greyed when not owned), the letter that fades, the breathing hint of a full bar, and the
// upgrade bought through the finisher dialog (Remove after yes, RemoveFast for no); and the
// services tab's status buttons.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "shell/TextSizeScaler.h"
#include "shops/ShopScreens.h"
#include "shops/UIBackstage.h"
#include "shops/UIFinisherLine.h"
#include "shops/UIFinisherVerify.h"
#include "shops_fixture.h"

namespace tuvex::test {
namespace {

// The path finds the dialog while it is open and gives null once it has gone, so the tests use it
// for both checks.
constexpr const char* DIALOG = "Canvas/SafeArea/Backstage/VerifyFinisher(Clone)";

// Runs the panel inside the whole scene: screens are opened through the controller, buttons are
// clicked, and frames must pass before the result can be read.
class FinishersPanelTest : public ShopsTest {
 protected:
  // The shop screens are registered before the scene starts, so that the controller can open
  // Backstage later.
  void BeforeScene(MainScene& s) override { ShopScreens::Register(s.Screens()); }
  void SetUp() override {
    ShopsTest::SetUp();
    // Cards 100, 250, 350 and 450 are versions of one character and share a finisher, so they make
    // up one line with four headshots. Card 7 stands alone and gives the second line.
    for (int32_t id : {100, 250, 350, 450}) (*DataLoader::Instance().wrestlers.Find(id))->characterFinisher = "Ace Drop";
    (*DataLoader::Instance().wrestlers.Find(7))->characterFinisher = "Bo Bomb";
    Own(100);
    Own(7);
  }
  // Opens Backstage, clicks the fourth tab and lets frames pass after each step so that the lines
  // are built. It uses EXPECT and returns null on failure, because ASSERT cannot be used in a
  // function that returns a value; callers must therefore test the result.
  UIBackstage* OpenFinishers() {
    controller->Open(ScreenType::Backstage);
    Frames(3);
    auto* screen = dynamic_cast<UIBackstage*>(controller->GetScreen(ScreenType::Backstage));
    EXPECT_NE(screen, nullptr);
    if (!screen) return nullptr;
    screen->tabs[3]->Click();
    Frames(3);
    return screen;
  }
  // Gives null when the index has no active cell. Cells are recycled, so the tests ask for the
  // line again after frames have passed instead of relying on an old pointer.
  UIFinisherLine* Line(UIBackstage* screen, int index) {
    platform::UIRecyclingCell* cell = screen->finishers->scroller->ActiveCellAt(index);
    return cell ? dynamic_cast<UIFinisherLine*>(cell) : nullptr;
  }
  // Creates the entry if it is missing. Call it before OpenFinishers, so that the lines are filled
  // from the recorded level and progress.
  void Record(int32_t level, int32_t progress) {
    auto& saved = player->MyFinishers()[UIFinishers::Key("Ace Drop", 5)];
    saved.level = level;
    saved.progress = progress;
  }
};

TEST_F(FinishersPanelTest, LinesShowTheirVersionsGreyedWhenNotOwnedAndTheLetterFades) {
  UIBackstage* screen = OpenFinishers();
  ASSERT_NE(screen, nullptr);
  UIFinishers* list = screen->finishers.Get();
  ASSERT_EQ(list->checkLines.size(), 2u);
  UIFinisherLine* ace = Line(screen, 0);
  UIFinisherLine* bo = Line(screen, 1);
  ASSERT_TRUE(ace && bo);
  EXPECT_FALSE(ace->isSingle);
  EXPECT_TRUE(bo->isSingle) << "a single-version character takes the single template";
  EXPECT_EQ(ace->cardname->Text(), "Ace Drop");
  EXPECT_EQ(ace->wname->Text(), "") << "the first line of a character of several versions names nobody";
  EXPECT_EQ(bo->wname->Text(), "Bo Brawler") << "a single version always shows its name";
  EXPECT_NE(ace->background->ActiveSelf(), bo->background->ActiveSelf()) << "the stripe alternates";
  ASSERT_EQ(ace->wrestlers.size(), 4u);
  // Only card 100 of the four is owned, so the first headshot is opaque and in colour while the
  // other three are half transparent and grey.
  const std::vector<bool> owned{true, false, false, false};
  for (std::size_t j = 0; j < 4; ++j) {
    SCOPED_TRACE(j);
    platform::UIImage* head = ace->wrestlers[j].Get();
    EXPECT_TRUE(head->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(head->GetColor().a, owned[j] ? 1.0f : 0.5f);
    EXPECT_EQ(head->Material(), owned[j] ? platform::MaterialKind::DEFAULT : platform::MaterialKind::GRAYSCALE);
  }
  EXPECT_TRUE(bo->wrestlers[0]->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(bo->wrestlers[1]->GetGameObject()->ActiveSelf()) << "slots past the versions are hidden";
  EXPECT_FALSE(ace->finisherHolder->ActiveSelf()) << "headshots, not the move's picture";
  // Lines are filled from the top, Ace and then Bo, so the letter ends on Bo's initial.
  EXPECT_EQ(list->letter->Text(), "B") << "the last initial given";
  // Forty frames outlast the one-second fade; the check allows a small rest of alpha instead of an
  // exact zero.
  Frames(40);
  EXPECT_LT(list->letterBig->GetColor().a, 0.01f) << "the big letter faded out over a second";

  // Hiding the tab empties the list.
  screen->tabs[0]->Click();
  Frames(2);
  EXPECT_TRUE(list->checkLines.empty());
}

TEST_F(FinishersPanelTest, AFullBarsHintBreathesAndAShortOneStaysOpaque) {
  for (const int32_t progress : {3, 5}) {
    SCOPED_TRACE(progress);
    Record(0, progress);
    UIBackstage* screen = OpenFinishers();
    ASSERT_NE(screen, nullptr);
    UIFinisherLine* ace = Line(screen, 0);
    ASSERT_NE(ace, nullptr);
    EXPECT_EQ(ace->hint->Text(), progress == 5 ? "press to UPGRADE" : "3/5");
    // The hint of a full bar swings in alpha, so after 30 frames only a range can be tested: below
    // 0.9 but not under 0.3. At 3 of 5 it must not have moved from 1.
    Frames(30);
    if (progress == 5) {
      EXPECT_LT(ace->hint->GetColor().a, 0.9f);
      EXPECT_GE(ace->hint->GetColor().a, 0.3f);
    } else {
      EXPECT_FLOAT_EQ(ace->hint->GetColor().a, 1.0f);
    }
    // Leaving the screen lets the next pass open it anew with the other progress.
    controller->Open(ScreenType::MainCalendar);
    Frames(2);
  }
}

// Going from level 0 to 1 costs 25000, so 30000 leaves 5000. The refusal comes first and must
// leave both the purse and the full bar alone, or the second click could not buy.
TEST_F(FinishersPanelTest, AnUpgradeIsBoughtThroughTheFinisherDialog) {
  Record(0, 5);
  player->SetCash(30000);
  UIBackstage* screen = OpenFinishers();
  ASSERT_NE(screen, nullptr);
  // No: the dialog goes at once and nothing is charged.
  Line(screen, 0)->button->Click();
  Frames(1);
  platform::GameObject* dialog = engine->FindPath(DIALOG);
  ASSERT_NE(dialog, nullptr);
  auto* verify = dialog->GetComponent<UIFinisherVerify>();
  ASSERT_NE(verify, nullptr);
  EXPECT_EQ(verify->fname->Text(), "Ace Drop<sprite name=emoji>");
  EXPECT_NE(verify->layer1->GetColor(), verify->layer2->GetColor());
  EXPECT_NE(verify->message->Text().find("Upgrading to Level 1 adds"), std::string::npos);
  verify->RemoveFast();
  // The dialog is looked for only after frames have passed, so that its removal has taken effect.
  Frames(2);
  EXPECT_EQ(engine->FindPath(DIALOG), nullptr);
  EXPECT_EQ(player->Cash(), 30000);

  // Yes: the dialog takes no more answers, the level is bought and the dialog is gone after a second.
  Line(screen, 0)->button->Click();
  Frames(1);
  // The first dialog is gone, so its pointer must not be used again; the second one is looked up
  // afresh.
  dialog = engine->FindPath(DIALOG);
  ASSERT_NE(dialog, nullptr);
  TextSizeScaler* box = dialog->GetComponent<TextSizeScaler>();
  box->yes->Click();
  Frames(2);
  EXPECT_EQ(player->Cash(), 5000);
  EXPECT_EQ(player->MyFinishers().at(UIFinishers::Key("Ace Drop", 5)).level, 1);
  // The dialog is still there at this point, waiting out its second, and the disabled button keeps
  // another click from charging twice.
  EXPECT_FALSE(box->yes->IsInteractable());
  EXPECT_EQ(Line(screen, 0)->bonus->Text(), "Bonuses: +1 SKILL +2 PUSH");
  Frames(40);
  EXPECT_EQ(engine->FindPath(DIALOG), nullptr);
}

// Level 1 to 2 costs 35000 and the purse is one short. The dialog closes as it does after a
// purchase, but cash and level stay.
TEST_F(FinishersPanelTest, TooLittleCashClosesTheDialogAndSaysSo) {
  Record(1, 5);
  player->SetCash(34999);
  UIBackstage* screen = OpenFinishers();
  ASSERT_NE(screen, nullptr);
  Line(screen, 0)->button->Click();
  Frames(1);
  platform::GameObject* dialog = engine->FindPath(DIALOG);
  ASSERT_NE(dialog, nullptr);
  dialog->GetComponent<TextSizeScaler>()->yes->Click();
  Frames(40);
  EXPECT_EQ(PopUp(), "You don't have enough <color=#60FFA9>Game Cash</color> for this!");
  EXPECT_EQ(player->Cash(), 34999);
  EXPECT_EQ(player->MyFinishers().at(UIFinishers::Key("Ace Drop", 5)).level, 1);
  EXPECT_EQ(engine->FindPath(DIALOG), nullptr);
}

TEST_F(FinishersPanelTest, TheStatusButtonsListTheWrestlersForThatStatus) {
  controller->Open(ScreenType::Backstage);
  Frames(3);
  auto* screen = dynamic_cast<UIBackstage*>(controller->GetScreen(ScreenType::Backstage));
  ASSERT_NE(screen, nullptr);
  UIShopWrestlers* shop = screen->services.Get();
  for (const auto status : {WrestlerBaseCard::Status::Jobber, WrestlerBaseCard::Status::Midcard,
                            WrestlerBaseCard::Status::Main_Eventer}) {
    // The buttons are named by the number of their status, so the path follows the enum's values:
    // renumbering it without renaming the buttons would break this lookup.
    const std::string path =
        "Canvas/SafeArea/Backstage/ServicesPanel/Status" + std::to_string(static_cast<int>(status));
    platform::GameObject* button = engine->FindPath(path);
    ASSERT_NE(button, nullptr) << path;
    button->GetComponent<platform::UIButton>()->Click();
    Frames(1);
    // The shop is the same object in each pass, so the status has to change with every click and
    // cannot be left from the one before.
    EXPECT_EQ(shop->optionType, UIShopWrestlers::OptionType::Status);
    EXPECT_EQ(shop->status, status);
  }
}

}  // namespace
}  // namespace tuvex::test
