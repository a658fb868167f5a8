// The yes/no confirmation dialog: copied from the screen manager's templates into a screen,
// sized to its question, and gone at once, after a second, or at the next tap.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/engine/Input.h"
#include "platform/headless/HeadlessRunner.h"
#include "shell/TextSizeScaler.h"
#include "shell/shell_fixture.h"

namespace tuvex::test {
namespace {

using ST = ScreenType;

// Every dialog here is copied into the Shop screen, which SetUp opens first, so its parent and its
// scene path are the same in each test. A test asks a question, acts on the returned dialog, and
// then checks the screen manager's tempopup or a Ref taken beforehand, because the raw pointer is
// of no use once the dialog has been removed.
class DialogTest : public ShellTest {
 protected:
  TextSizeScaler* Ask(const std::string& templateName, const std::string& question) {
    platform::GameObject* root = controller->GetScreen(ST::Shop)->GetGameObject();
    TextSizeScaler* dialog = TextSizeScaler::Copy(templateName, root, question);
    Frames(1);
    return dialog;
  }
  // Press and release are queued before the one frame that handles them, at the same point, so the
  // screen gets a complete tap and no drag.
  void TapAnywhere() {
    platform::Input::QueuePointer({platform::PointerSample::Kind::DOWN, {5, 5}, {}});
    platform::Input::QueuePointer({platform::PointerSample::Kind::UP, {5, 5}, {}});
    Frames(1);
  }
  void SetUp() override {
    ShellTest::SetUp();
    controller->Open(ST::Shop);
  }
};

TEST(DialogMargin, TheSmallerOfAThirdAndWhatTheQuestionLeaves) {
  // min(H / 3, (H - P - K) / 2), K 260 with the currency row and 180 without; no lower bound.
  const struct {
    float safe, question;
    bool cash;
    float margin;
  } cases[] = {
      {1000, 100, true, 320},        // (1000 - 100 - 260) / 2
      {1000, 100, false, 333.333f},  // a third: (1000 - 100 - 180) / 2 = 360 is larger
      {1920, 40, false, 640},        // a third
      {1000, 900, true, -80},        // a question taller than the area leaves a negative margin
  };
  // The margin is taken off at both ends: 320 leaves a box of 1000 - 640 = 360, just the
  // question's 100 plus 260. In the third row 1920 / 3 = 640 wins over (1920 - 40 - 180) / 2 =
  // 850. The tolerance covers the rounded 333.333.
  for (const auto& c : cases)
    EXPECT_NEAR(TextSizeScaler::Margin(c.safe, c.question, c.cash), c.margin, 0.01f) << c.safe << " " << c.question;
}

TEST_F(DialogTest, ACopySizesItsBoxToTheQuestion) {
  TextSizeScaler* dialog = Ask(controller->verifyText, "Sell this wrestler?");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GetGameObject()->Parent(), controller->GetScreen(ST::Shop)->GetGameObject());
  EXPECT_EQ(dialog->message->Text(), "Sell this wrestler?");
  EXPECT_FALSE(dialog->isCash);
  const platform::Vector2 safe = controller->safeAreaTransform->GetRect().Size();
  // The question's height depends on the width it wraps at, so it has to be measured at the same
  // width as in the dialog: the safe area's less 120.
  const float question = dialog->message->GetPreferredHeight(safe.x - 120);
  const float margin = TextSizeScaler::Margin(safe.y, question, false);
  EXPECT_EQ(dialog->box->OffsetMin(), platform::Vector2(20, margin));
  EXPECT_EQ(dialog->box->OffsetMax(), platform::Vector2(-20, -margin));
}

TEST_F(DialogTest, TheCashTemplateShowsThePlayersCurrentAmounts) {
  // The amounts are set before the copy is made, since nothing afterwards tells the dialog to
  // refresh them.
  player->SetCash(12500);
  player->SetTokens(30);
  player->SetGimmicks(2);
  TextSizeScaler* dialog = Ask(controller->verifyTextCash, "Train for $ 2.5k?");
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isCash);
  EXPECT_EQ(dialog->cash->Text(), "$ 12,500");
  EXPECT_EQ(dialog->token->Text(), "30");
  EXPECT_EQ(dialog->gimmick->Text(), "2");
  // The plain template has no currency row.
  TextSizeScaler* plain = Ask(controller->verifyTextFast, "Leave?");
  EXPECT_EQ(plain->cash.Get(), nullptr);
}

TEST_F(DialogTest, RemoveFastPlaysTheButtonSoundAndGoesAtOnce) {
  TextSizeScaler* dialog = Ask(controller->verifyTextFast, "Leave the show?");
  int confirmed = 0;
  dialog->yes->onClick.Add([&confirmed] { ++confirmed; });
  // The Ref reads null once the object is destroyed, so it can still be asked after the click,
  // when dialog may no longer be used.
  platform::Ref<platform::GameObject> ref(dialog->GetGameObject());
  dialog->yes->Click();
  Frames(1);
  EXPECT_EQ(confirmed, 1);
  EXPECT_EQ(fakes->buttonSounds, 1);
  EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(DialogTest, RemoveWaitsASecondWithItsButtonsOff) {
  TextSizeScaler* dialog = Ask(controller->verifyText, "Buy for $ 500?");
  platform::Ref<platform::GameObject> ref(dialog->GetGameObject());
  dialog->Remove();
  // During the wait the screen manager holds the dialog in tempopup, which is how a tap or another
  // popup can find it and end it early.
  EXPECT_EQ(controller->tempopup.Get(), ref.Get());
  EXPECT_FALSE(dialog->yes->Interactable());
  EXPECT_FALSE(dialog->no->Interactable());
  ASSERT_TRUE(player->CashTarget().has_value()) << "the coins fly from yes";
  // 0.8 s and then 1.1 s in total bracket the one-second wait from both sides.
  engine->Advance(0.8);
  EXPECT_NE(ref.Get(), nullptr);
  engine->Advance(0.3);
  EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(DialogTest, TheNextTapEndsARemovalEarly) {
  TextSizeScaler* dialog = Ask(controller->verifyText, "Buy for $ 500?");
  platform::Ref<platform::GameObject> ref(dialog->GetGameObject());
  dialog->Remove();
  // Frames pass before the tap so that it counts as a new one and not as the tap that began the
  // removal.
  Frames(2);
  TapAnywhere();
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_EQ(controller->tempopup.Get(), nullptr);
  // A missing currency also takes it away first.
  TextSizeScaler* again = Ask(controller->verifyText, "Buy for $ 900?");
  platform::Ref<platform::GameObject> againRef(again->GetGameObject());
  again->Remove();
  // No tap and no second of waiting here: the currency message itself clears the waiting dialog.
  controller->NoEnoughCash();
  Frames(1);
  EXPECT_EQ(againRef.Get(), nullptr);
}

TEST_F(DialogTest, TheTapOnYesThatBeginsTheRemovalDoesNotEndIt) {
  TextSizeScaler* dialog = Ask(controller->verifyText, "Buy for $ 500?");
  platform::Ref<platform::GameObject> ref(dialog->GetGameObject());
  std::ostringstream out;
  platform::HeadlessRunner runner(*engine, platform::HeadlessOptions{}, out, out);
  // A headless tap presses and releases in one frame.
  ASSERT_EQ(runner.RunText("tap Canvas/SafeArea/Shop/VerifyText(Clone)/Box/Yes\n"), 0) << out.str();
  // One more frame gives the release of that same tap a chance to be mistaken for the next tap;
  // the dialog must still be waiting.
  Frames(1);
  EXPECT_NE(ref.Get(), nullptr);
  EXPECT_EQ(controller->tempopup.Get(), ref.Get());
  engine->Advance(1.1);
  EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(DialogTest, AMissingTemplateAsksNothing) {
  // Callers get null for an unknown template name, so they must check before adding a listener to
  // yes.
  EXPECT_EQ(TextSizeScaler::Copy("NoSuchDialog", controller->GetScreen(ST::Shop)->GetGameObject(), "Really?"), nullptr);
  EXPECT_TRUE(LogContains("no template \"NoSuchDialog\""));
}

}  // namespace
}  // namespace tuvex::test
