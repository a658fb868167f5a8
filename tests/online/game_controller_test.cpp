// The game root: account identity, the persisted upload facts, the currency labels, the cash
// animation's target and the answers it gives the player state's seams.
#include <limits>

#include "data/seams/GameControllerSeam.h"
#include "data/session/GameEvents.h"
#include "online/GameController.h"
#include "online_support.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Transform.h"
#include "platform/format/Culture.h"
#include "platform/widgets/UIFactory.h"
#include "player/PlayerController.h"

namespace {

using namespace tuvex;
using namespace tuvex::test;

// Exercises the game root as the place where account facts, currency labels and the player state
// meet. Tests put values into the store or the player state, call the root directly or through its
// events and seams, and read the result from labels, the store, recorded screen calls or the log.
// The root publishes itself through static members while it lives, so several calls go through the
// class instead of an instance.
class GameControllerTest : public OnlineTest {
 protected:
  void TearDown() override {
    // The culture is shared by the whole process, and a failed assertion can leave a test under a
    // foreign one; later tests would then format their numbers by it.
    platform::Culture::SetCurrent(platform::Culture::EnUs());
    OnlineTest::TearDown();
  }

  platform::UILabel* Label(const std::string& name, platform::Vector3 at = {}) {
    // The parent is made on first use, so tests without labels create no extra object.
    if (!labels) labels = platform::CreateObject("Labels");
    platform::UILabel* label = platform::UIFactory::Label(labels, name, "", 40);
    label->GetComponent<platform::Transform>()->SetPosition(at);
    return label;
  }

  platform::GameObject* labels = nullptr;
};

TEST_F(GameControllerTest, SupportKeyIsTheMd5OfTheAccountNameAlsoWithoutAnAccount) {
  EXPECT_EQ(GameController::AccountName(), ACCOUNT);
  EXPECT_EQ(GameController::SupportKey(), "4c051014bc8761ac192a2ca027272d74");
  SignIn("");
  EXPECT_EQ(GameController::AccountName(), "");
  EXPECT_EQ(GameController::SupportKey(), "d41d8cd98f00b204e9800998ecf8427e");
  // MD5 gives 32 hex digits for input of any length, so the key keeps its size when nobody is
  // signed in.
  EXPECT_EQ(GameController::SupportKey().size(), 32u);
}

TEST_F(GameControllerTest, TheUploadFactsReadTheStoreWithTheirDefaults) {
  EXPECT_EQ(GameController::LastAccount(), "");
  EXPECT_EQ(GameController::LastUpdate(), 0);
  EXPECT_FALSE(GameController::AccountManagment());
  // Written straight into the store to pin the key names as well: a renamed key would no longer
  // find the values players have already saved.
  Store().SetString("LastAccount", "someone");
  Store().SetBool("AccountManagment", true);
  GameController::SetLastUpdate(1'700'000'000);
  EXPECT_EQ(GameController::LastAccount(), "someone");
  EXPECT_EQ(Store().GetInt("LastUpdate"), 1'700'000'000);
  EXPECT_EQ(GameController::LastUpdate(), 1'700'000'000);
  EXPECT_TRUE(GameController::AccountManagment());
  // The stored form stays a 32-bit integer: a later time holds at its end instead of wrapping.
  GameController::SetLastUpdate(int64_t{5'000'000'000});
  // 5,000,000,000 is held at 2,147,483,647; cut to its low 32 bits it would become 705,032,704, a
  // believable but wrong time.
  EXPECT_EQ(Store().GetInt("LastUpdate"), std::numeric_limits<int32_t>::max());
}

TEST_F(GameControllerTest, TheRootPublishesItselfAndItsPlayerStateWhenItWakes) {
  GameController* root = AddRoot();
  EXPECT_EQ(GameController::Controller, root);
  EXPECT_EQ(GameController::PlayerController, &root->Player());
  EXPECT_EQ(std::string(GameController::alphabet.begin(), GameController::alphabet.end()),
            "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  // The main menu's way into a career reaches the root: play starts with the device check.
  EXPECT_EQ(engine->Routines().RunningCount(root), 0u);
  GameController::InitRoot();
  EXPECT_EQ(engine->Routines().RunningCount(root), 1u);
  platform::Destroy(root->GetGameObject());
  // The destruction is complete once a frame has run, so the checks on the cleared pointer and
  // listeners come after it.
  Frame();
  EXPECT_EQ(GameController::Controller, nullptr);
  // A listener left behind would call into the destroyed root at the next currency change.
  EXPECT_EQ(GameEvents::Instance().currencyChanged.Count(), 0u);
  // The message must be absent here, so that finding it below proves that the call without a root
  // wrote it.
  EXPECT_FALSE(LogContains("GameController.Init: there is no game root"));
  GameController::InitRoot();
  EXPECT_TRUE(LogContains("GameController.Init: there is no game root"));
}

TEST_F(GameControllerTest, UpdateCurrencyWritesEveryLabelInTheUsFormUnderAnyCulture) {
  GameController* root = AddRoot();
  root->cash = Label("Cash");
  root->token = Label("Token");
  // The main gimmick label is absent.
  root->cashes = {Label("Cash2"), Label("Cash3")};
  root->tokens = {Label("Tokens2")};
  // The null entry stands for a label that is not there; UpdateCurrency has to pass over it and
  // still write the others.
  root->gimmicks = {Label("Gimmicks2"), nullptr};
  root->Player().SetTokens(0);
  root->Player().SetGimmicks(12);
  root->Player().SetVisualCash(1'234'567);

  // These cultures group digits differently: de-DE would write 1.234.567 and en-IN 12,34,567. The
  // expected text stays 1,234,567 under all of them.
  for (const char* culture : {"de-DE", "fr-FR", "en-IN", "en-US"}) {
    ASSERT_TRUE(platform::Culture::SetCurrent(culture));
    // Emptied each round, or the text written under the previous culture would satisfy the checks.
    for (auto& label : root->cashes) label->SetText("");
    root->UpdateCurrency();
    EXPECT_EQ(root->cash->Text(), "$ 1,234,567") << culture;
    EXPECT_EQ(root->token->Text(), "0") << culture;
    EXPECT_EQ(root->cashes[0]->Text(), "$ 1,234,567") << culture;
    EXPECT_EQ(root->cashes[1]->Text(), "$ 1,234,567") << culture;
    EXPECT_EQ(root->tokens[0]->Text(), "0") << culture;
    EXPECT_EQ(root->gimmicks[0]->Text(), "12") << culture;
  }
  // The player state reaches it through the currency event.
  root->Player().SetVisualCash(20'000);
  // UpdateCurrency is not called here, so the new text shows that the root listens to the event.
  GameEvents::Instance().currencyChanged.Invoke();
  EXPECT_EQ(root->cash->Text(), "$ 20,000");
}

TEST_F(GameControllerTest, TheCashAnimationEndsAtTheMainLabelElseTheFirstActiveOneElseTheOrigin) {
  GameController* root = AddRoot();
  // With no label at all there is no position to take, and the origin is the answer.
  EXPECT_EQ(root->GetActiveCashPosition(), platform::Vector3::Zero());

  platform::UILabel* hidden = Label("Hidden", {5, 5, 0});
  hidden->GetGameObject()->SetActive(false);
  platform::UILabel* disabled = Label("Disabled", {6, 6, 0});
  disabled->SetEnabled(false);
  platform::UILabel* shown = Label("Shown", {7, 8, 0});
  // The two unusable labels come first, so getting {7, 8, 0} shows that both an inactive object
  // and a disabled label are passed over.
  root->cashes = {hidden, disabled, shown};
  EXPECT_EQ(root->GetActiveCashPosition(), (platform::Vector3{7, 8, 0}));
  EXPECT_EQ(GameControllerSeam::getActiveCashPosition.Ask(), (platform::Vector3{7, 8, 0}));

  shown->GetGameObject()->SetActive(false);
  // Labels are still in the list, but none of them is usable now, which must count the same as
  // having none.
  EXPECT_EQ(root->GetActiveCashPosition(), platform::Vector3::Zero());

  // The main label counts even when it is hidden.
  platform::UILabel* main = Label("Main", {1, 2, 0});
  main->GetGameObject()->SetActive(false);
  root->cash = main;
  EXPECT_EQ(root->GetActiveCashPosition(), (platform::Vector3{1, 2, 0}));
}

TEST_F(GameControllerTest, TheLostConnectionGoesThroughTheScreensSeamsAndIsLoggedWhileNoneAnswers) {
  GameController* root = AddRoot();
  root->ShowLostConnection();
  EXPECT_EQ(reconnectLabel, "Lost connection to server. Please restart your game.");
  EXPECT_EQ(opened, (std::vector<std::string>{"GameCenter"}));

  // Before the shell has built its screens both calls are logged, and nothing breaks.
  UIGameCenterSeam::reconnectLabel.Unregister();
  UIControllerSeam::open.Unregister();
  // Emptied so that the check below shows the second call reached no screen, instead of finding
  // the first call's text.
  reconnectLabel.clear();
  GameController::ShowLostConnection();
  EXPECT_EQ(reconnectLabel, "");
  EXPECT_TRUE(LogContains("DataLoader.reconnectLabel set before the lost-connection screen registered it"));
  EXPECT_TRUE(LogContains("UIController.Open(GameCenter) called before the screen manager registered it"));
}

TEST_F(GameControllerTest, InitLoadsThePlayerStateAndWritesTheLabels) {
  // The store holds cash in encrypted form. It has to be there before Init, which reads it into
  // the player state.
  Store().SetString("CryptoCash", Helper::Encrypt(2500));
  GameController* root = AddRoot();
  root->cash = Label("Cash");
  root->Init();
  EXPECT_EQ(root->Player().Cash(), 2500);
  // The label was attached before Init and nothing else asks for an update, so Init itself must
  // write the labels, and after loading: the other way round they would miss the 2500.
  EXPECT_EQ(root->cash->Text(), "$ 2,500");
}

}  // namespace
