// The federation set-up's screens in the main scene: the carousels' choices and where each leads,
// the second brand's federation carousel, the logo and scheme buttons before a scheme is chosen,
// the scheme that the question already sets, the federation menu's texts and its hidden code
// button, and stored values outside the tables.
#include <gtest/gtest.h>

#include "data/session/TutorialState.h"
#include "federation_fixture.h"
#include "federations/SchemeSelect.h"
#include "federations/UIFCSelect.h"
#include "federations/UIFed.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Log.h"
#include "platform/system/KeyValueStore.h"
#include "shell/kit/Look.h"
#include "shell/kit/ShellPalette.h"
#include "shell/widgets/UIButtonScheme.h"
#include "shell/widgets/UIFedImage.h"

namespace tuvex::test {
namespace {

// The tests read keys straight from the store, mostly with a default such as -1 or -5 that is no
// expected result, so a missing write fails the comparison instead of matching by chance.
platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }

// Each test drives the real screens through the shared scene. The helpers go through the same
// carousel calls in the same order, so a test states only the player's starting state, the card
// and the result.
class IdentityScreensTest : public FederationTest {
 protected:
  // The choosers' asks to start play: these tests build no game root, so each one is the root's
  // line saying it is not there.
  static int Inits() {
    // Counts matching lines in the recent log, so the result is a total and not a yes or no. A
    // test can therefore prove that play was asked for exactly once over a whole chain of
    // choosers.
    int count = 0;
    for (const auto& line : platform::RecentLogLines())
      if (line.find("GameController.Init: there is no game root") != std::string::npos) ++count;
    return count;
  }
  // Centres card i of the carousel on screen type and answers its question with YES.
  void Choose(ScreenType type, int card) {
    // The two frames let the centring settle before selectedIndex is read, and Verify comes before
    // Buy because Buy is the YES to the question that Verify opens. The ASSERT lines leave only
    // this helper, not the calling test, so a failure here is followed by the test's own
    // expectations failing too.
    auto* carousel = Screen<ChoiceCarousel>(type);
    ASSERT_NE(carousel, nullptr);
    carousel->CentreOn(card);
    Frames(2);
    ASSERT_EQ(carousel->selectedIndex, card);
    carousel->Verify();
    carousel->Buy();
    Frames(2);
  }
  // A second brand being set up beside a main brand of federation fed.
  void SecondBrandBeside(int fed) {
    // The second brand is overwritten with a fresh SecondFed, which drops any federation an
    // earlier choice gave it. That makes the helper usable again inside one test.
    player->SetFederation(fed);
    player->SetIsSecondActive(true);
    player->SFed() = PlayerController::SecondFed{};
  }
};

// Follows a new game with nothing chosen yet. Each step checks the stored index before the next
// screen, so a chooser that moves on without saving is caught.
TEST_F(IdentityScreensTest, ANewGameGoesFederationSchemeCommissionerModeToChampionships) {
  Open(ScreenType::FedSelect);
  Choose(ScreenType::FedSelect, 2);
  EXPECT_EQ(Store().GetInt("Federation", -1), 2);
  EXPECT_EQ(Current(), ScreenType::SchemeSelect);
  Choose(ScreenType::SchemeSelect, 3);
  EXPECT_EQ(Store().GetInt("ColorScheme", -1), 3);
  EXPECT_EQ(Current(), ScreenType::CommishSelect);
  Choose(ScreenType::CommishSelect, 1);
  EXPECT_EQ(Store().GetInt("Commissioner", -1), 1);
  EXPECT_EQ(Current(), ScreenType::Modes);
  Choose(ScreenType::Modes, 0);
  EXPECT_EQ(Store().GetInt("GameMode", -1), 0);
  // One request in the whole log means the mode chooser asked to start play and the federation,
  // scheme and commissioner choosers before it did not.
  EXPECT_EQ(Inits(), 1);
  EXPECT_EQ(Current(), ScreenType::ChampSelect);
}

TEST_F(IdentityScreensTest, ModeLeadsToTheDraftOnceAGameWasStarted) {
  // This flag is what parts the two routes out of the mode chooser: without it the choice ends on
  // ChampSelect, with it on Draft.
  Store().SetBool("IsGameStarted", true);
  Open(ScreenType::Modes);
  Choose(ScreenType::Modes, 1);
  EXPECT_EQ(Store().GetInt("GameMode", -1), 1);
  EXPECT_EQ(Current(), ScreenType::Draft);
}

TEST_F(IdentityScreensTest, ASchemeWithACommissionerLeadsToTheMenu) {
  player->SetFederation(0);
  // With a commissioner already stored, the scheme chooser has no next step to ask for and goes to
  // the menu. In a new game the same choice goes on to CommishSelect.
  player->SetCommissioner(2);
  Open(ScreenType::SchemeSelect);
  Choose(ScreenType::SchemeSelect, 1);
  EXPECT_EQ(Current(), ScreenType::Fed);
}

TEST_F(IdentityScreensTest, TheQuestionAlreadySetsTheSchemeAndNoAnswerKeepsIt) {
  player->SetFederation(1);
  Open(ScreenType::SchemeSelect);
  auto* schemes = Screen<SchemeSelect>(ScreenType::SchemeSelect);
  schemes->CentreOn(2);
  Frames(2);
  schemes->Verify();
  // Read before any answer is given: opening the question has already stored scheme 2, and the
  // Refuse below must neither undo it nor leave the screen.
  EXPECT_EQ(Store().GetInt("ColorScheme", -1), 2);
  EXPECT_TRUE(Active("Canvas/SafeArea/SchemeSelect/Verify"));
  schemes->Refuse();
  Frames(1);
  EXPECT_EQ(player->ColorScheme(), 2);
  EXPECT_EQ(Current(), ScreenType::SchemeSelect);
}

TEST_F(IdentityScreensTest, SecondBrandCarouselOffersTheOtherFederations) {
  // The main brand holds federation 0, so the carousel closes the gap: cards 0, 1 and 2 stand for
  // federations 1, 2 and 3, and a fourth card has nothing to show. A card's index is therefore not
  // its federation.
  SecondBrandBeside(0);
  Open(ScreenType::FedSelect);
  auto* feds = Screen<UIFCSelect>(ScreenType::FedSelect);
  EXPECT_EQ(feds->CardFederation(0), 1);
  EXPECT_EQ(feds->CardFederation(1), 2);
  EXPECT_EQ(feds->CardFederation(2), 3);
  EXPECT_FALSE(Active("Canvas/SafeArea/FedSelect/Strip/Cards/Card3"));
  struct Case {
    int card, federation, activity;
  };
  // Each pass sets the brand up again, since the pass before has given it a federation. Card 2
  // must store federation 3, not 2, and the activity takes the same number.
  for (const Case c : {Case{2, 3, 3}, Case{1, 2, 2}}) {
    SecondBrandBeside(0);
    Open(ScreenType::FedSelect);
    Choose(ScreenType::FedSelect, c.card);
    EXPECT_EQ(player->SecondFederation(), c.federation);
    EXPECT_EQ(player->SFed()->activity, c.activity);
    EXPECT_EQ(player->Federation(), 0) << "the main brand keeps its federation";
  }
}

TEST_F(IdentityScreensTest, NoSchemeLooksWhiteAndBlackAndTakesButtonSetEight) {
  // -1 means that no scheme is chosen. The first two layers are then white, while the third
  // depends on the federation: grey for 2, black for 1.
  player->SetColorScheme(-1);
  UIFedImage* logo = UIFedImage::Create(engine->FindPath("Canvas/SafeArea"), "TestLogo", {100, 100});
  logo->Init(2);
  EXPECT_EQ(logo->spriteA->GetColor(), platform::Color::White());
  EXPECT_EQ(logo->spriteB->GetColor(), platform::Color::White());
  EXPECT_EQ(logo->spriteC->GetColor(), platform::Color(0.5f, 0.5f, 0.5f, 1));
  logo->Init(1);
  EXPECT_EQ(logo->spriteC->GetColor(), platform::Color::Black());
  EXPECT_EQ(logo->Colr(), -1);
  // With a scheme the layers take its three roles.
  logo->Init(1, 3);
  EXPECT_EQ(logo->spriteA->GetColor(), Look::Instance()->schemeA[3]);
  EXPECT_EQ(logo->spriteC->GetColor(), Look::Instance()->schemeC[3]);
  // A scheme of -1 must not be used as an index into fedButtons; it is sent to the
  // NO_SCHEME_BUTTONS entry. Scheme 1 indexes its own entry directly.
  EXPECT_EQ(UIButtonScheme::ButtonKey(-1, 2), Look::Instance()->fedButtons[ShellPalette::NO_SCHEME_BUTTONS].belts[2]);
  EXPECT_EQ(UIButtonScheme::ButtonKey(1, 2), Look::Instance()->fedButtons[1].belts[2]);
}

TEST_F(IdentityScreensTest, SchemeButtonFollowsTheSchemeChange) {
  player->SetColorScheme(-1);
  platform::GameObject* parent = engine->FindPath("Canvas/SafeArea");
  auto* rect = platform::RectTransform::Create("SchemeButton", parent);
  // The object stays inactive while id and image are filled in, so the button first becomes active
  // with both already set.
  rect->GetGameObject()->SetActive(false);
  auto* image = rect->GetGameObject()->AddComponent<platform::UIImage>();
  auto* button = rect->GetGameObject()->AddComponent<UIButtonScheme>();
  button->id = 1;
  button->image = image;
  rect->GetGameObject()->SetActive(true);
  Frames(1);
  // The sprite's name holds the button set and then the button's id: with no scheme, button 1 is
  // 8/1, and under scheme 3 it is 3/1.
  EXPECT_EQ(image->GetSprite()->Name(), "SchemeButtons/8/1");
  Open(ScreenType::SchemeSelect);
  auto* schemes = Screen<SchemeSelect>(ScreenType::SchemeSelect);
  schemes->CentreOn(3);
  Frames(2);
  schemes->Verify();
  // No frame runs after Verify and no YES is given, so the button must have changed its picture
  // within that call.
  EXPECT_EQ(image->GetSprite()->Name(), "SchemeButtons/3/1");
}

TEST_F(IdentityScreensTest, StoredValuesOutsideTheTablesShowTheNeutralLook) {
  // A stored 9 is handled like no scheme at all: same colours, same button set.
  player->SetColorScheme(9);
  UIFedImage* logo = UIFedImage::Create(engine->FindPath("Canvas/SafeArea"), "TestLogo", {100, 100});
  logo->Init(0);
  EXPECT_EQ(logo->spriteA->GetColor(), platform::Color::White());
  EXPECT_EQ(logo->spriteC->GetColor(), platform::Color::Black());
  EXPECT_EQ(UIButtonScheme::ButtonKey(9, 0), Look::Instance()->fedButtons[ShellPalette::NO_SCHEME_BUTTONS].belts[0]);
  // An unknown federation has no layers to fall back on, so the logo is hidden and the log names
  // the number. The unknown commissioner below likewise leaves an empty text and a log line.
  logo->Init(12);
  EXPECT_FALSE(logo->spriteA->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(LogContains("federation 12 is outside the tables"));
  player->SetFederation(0);
  player->SetCommissioner(7);
  Open(ScreenType::Fed);
  EXPECT_EQ(Screen<UIFed>(ScreenType::Fed)->comImage->Text(), "");
  EXPECT_TRUE(LogContains("commissioner 7 is none of the 4"));
}

TEST_F(IdentityScreensTest, ShortContentShowsWhatExistsAndStoresNoIndexPastIt) {
  // With two federations left, only cards 0 and 1 exist, and centring on 3 stops at 1.
  DataLoader::Instance().federations.resize(2);
  Open(ScreenType::FedSelect);
  EXPECT_TRUE(Active("Canvas/SafeArea/FedSelect/Strip/Cards/Card1"));
  EXPECT_FALSE(Active("Canvas/SafeArea/FedSelect/Strip/Cards/Card2"));
  auto* feds = Screen<UIFCSelect>(ScreenType::FedSelect);
  feds->CentreOn(3);
  Frames(2);
  EXPECT_EQ(feds->selectedIndex, 1) << "the nearest card that is there";
  // Forces an index the carousel would not reach by itself, to show that Buy checks it too:
  // nothing is stored, so the default -5 comes back, and the screen stays.
  feds->selectedIndex = 3;
  feds->Buy();
  EXPECT_EQ(Store().GetInt("Federation", -5), -5);
  EXPECT_EQ(Current(), ScreenType::FedSelect);
}

TEST_F(IdentityScreensTest, CodeButtonHiddenForNineTapsShownOnTheTenth) {
  player->SetFederation(0);
  Open(ScreenType::Fed);
  auto* menu = Screen<UIFed>(ScreenType::Fed);
  // The taps go through the script runner onto the logo's path, so the logo must really be
  // tappable. The button is checked after each of the nine, which pins the threshold at exactly
  // ten.
  for (int tap = 1; tap <= 9; ++tap) {
    ASSERT_EQ(Run("tap Canvas/SafeArea/Fed/Logo\n"), 0) << output.str();
    EXPECT_FALSE(Active("Canvas/SafeArea/Fed/Code")) << "after tap " << tap;
  }
  ASSERT_EQ(Run("tap Canvas/SafeArea/Fed/Logo\n"), 0) << output.str();
  EXPECT_TRUE(Active("Canvas/SafeArea/Fed/Code"));
  EXPECT_EQ(menu->taps, 10);
}

TEST_F(IdentityScreensTest, MenuTextsAndSliders) {
  // Size 32 becomes 17 and size 20 becomes 15 at every place in the text, not just the first; the
  // rest is untouched.
  EXPECT_EQ(UIFed::SmallLabel("<size=32>Otto</size>\n<size=20>+2</size> <size=32>x</size>"),
            "<size=17>Otto</size>\n<size=15>+2</size> <size=17>x</size>");
  player->SetFederation(1);
  player->SetCommissioner(3);
  // The order matters: assigning a fresh SecondFed clears the brand, so its init flag and
  // federation are set afterwards.
  player->SetIsSecondActive(true);
  player->SFed() = PlayerController::SecondFed{};
  player->SFed()->init = true;
  player->SetSecondFederation(2);
  Open(ScreenType::Fed);
  auto* menu = Screen<UIFed>(ScreenType::Fed);
  EXPECT_EQ(menu->comImage->Text(), "<size=17>Jun Halloway</size>\n<size=15>+$300 income from every show</size>");
  EXPECT_TRUE(Active("Canvas/SafeArea/Fed/Cpu"));
  EXPECT_EQ(menu->cpuLabel->Text(), "Give KFCT control to CPU");
  EXPECT_TRUE(Active("Canvas/SafeArea/Fed/NoRating")) << "no show played yet";
  menu->SaveScrollSpeed(0.7f);
  menu->SaveBrightSpeed(0.3f);
  EXPECT_FLOAT_EQ(Store().GetFloat("ScrollSpeed", 0), 0.7f);
  EXPECT_FLOAT_EQ(Store().GetFloat("BrightSpeed", 0), 0.3f);
  // The menu is left and opened again so that it meets the running tutorial as it opens; both
  // buttons are then locked.
  TutorialState::Instance().running = true;
  Open(ScreenType::Main);
  Open(ScreenType::Fed);
  EXPECT_FALSE(menu->news->Interactable());
  EXPECT_FALSE(menu->mainmenu->Interactable());
}

}  // namespace
}  // namespace tuvex::test
