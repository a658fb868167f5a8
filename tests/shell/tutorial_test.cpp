// The tutorial's step runner: the bar, the jumps, the actions on the player state, the greyed
// buttons, content that names missing buttons, and the finish.
#include "shell/UITutorial.h"
#include "shell/ScrollTutorial.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/seams/UIShowSetupSeam.h"
#include "platform/anim/Tweens.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "shell/Panel.h"
#include "shell/shell_fixture.h"

namespace tuvex::test {
namespace {

using Event = UITutorial::CustomEvent;
// Steps name their buttons by full scene path, so every bench button's path starts with this name.
constexpr const char* ROOT = "TutorialBench";

// A bench of plain buttons and a tutorial whose steps each test writes itself. The usual order is
// to set the running flag, fill the steps, call First to enter a step, and then click the button
// that ends it. The running flag, index and progress live in the TutorialState singleton and not
// in the component, so several tutorials in one test share them. What a step gives or says is read
// from the pop-up and the player.
class TutorialTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    root = engine->CreateObject(ROOT);
    // Each button has a label child because greying a button also has to recolour its label.
    // WeekDisplay is on the bench because the tutorial treats that name differently from the rest.
    for (const char* name : {"B0", "B1", "B2", "B3", "WeekDisplay"}) {
      platform::GameObject* object = engine->CreateObject(name, root);
      object->AddComponent<platform::UIButton>();
      engine->CreateObject("Label", object)->AddComponent<platform::UILabel>();
    }
    holder = engine->CreateObject("Tutorial");
    tutorial = holder->AddComponent<UITutorial>();
  }
  static std::string Path(const char* name) { return std::string(ROOT) + "/" + name; }
  // The lookup is not checked for null, so the name must be that of a button directly under the
  // bench root.
  platform::UIButton* Button(const char* name) const {
    return engine->FindPath(Path(name))->GetComponent<platform::UIButton>();
  }
  platform::UILabel* Label(const char* name) const {
    return engine->FindPath(Path(name) + "/Label")->GetComponent<platform::UILabel>();
  }
  // n steps, each ended by B0, with the given actions at their indices.
  void Steps(int n, std::vector<std::pair<int, Event>> actions = {}) {
    // Replaces the whole list: no text, no action, and both path lists empty, so a test sees only
    // the effects it adds. Every index in actions must be below n.
    tutorial->steps.assign(static_cast<std::size_t>(n), UITutorial::Step{"", Event::None, Path("B0"), {}, {}});
    for (const auto& [at, action] : actions) tutorial->steps[static_cast<std::size_t>(at)].cevent = action;
  }
  // The click acts at once: tests read the new index right after it, without running a frame.
  void Tap() { Button("B0")->Click(); }

  platform::GameObject* root = nullptr;
  platform::GameObject* holder = nullptr;
  UITutorial* tutorial = nullptr;
};

TEST_F(TutorialTest, ProgressIsTheStepOverTwentyTwoAndNeverPastFull) {
  // The value is (index + 1) / 22, held between 0 and 1: index 10 gives 11 / 22, index 25 would
  // give 26 / 22 and is cut to 1, and index -5 would give -4 / 22 and is raised to 0.
  const std::pair<int, float> cases[] = {{0, 1.0f / 22}, {10, 11.0f / 22}, {21, 1.0f}, {25, 1.0f}, {-5, 0.0f}};
  for (const auto& [index, expected] : cases) EXPECT_FLOAT_EQ(UITutorial::Progress(index), expected) << index;
}

TEST_F(TutorialTest, TheAuthoredStepsAreTwentyTwoAndBadContentIsLoggedNotTrusted) {
  const auto steps = UITutorial::LoadSteps();
  ASSERT_EQ(steps.size(), 22u);
  // The starter cards come after NEW GAME, whose wipe would take them away again.
  EXPECT_EQ(steps[1].next, "Canvas/SafeArea/Main/NewGame");
  EXPECT_EQ(steps[2].cevent, Event::GiveCards);
  EXPECT_FALSE(steps[0].text.empty());
  // Index 16 is also where First starts a player whose career has begun, so moving this step in
  // the content means moving that jump too.
  EXPECT_EQ(steps[16].cevent, Event::NewGame);

  EXPECT_TRUE(UITutorial::ParseSteps("{ not json").empty());
  // An unknown action number becomes None while the rest of its step is kept, and an entry that is
  // no object still takes up its place. That keeps the later indices from shifting, which matters
  // because the jumps go to fixed indices.
  const auto odd = UITutorial::ParseSteps(R"({"steps": [{"action": 99, "next": "A"}, 7, {"action": 19}]})");
  ASSERT_EQ(odd.size(), 3u);
  EXPECT_EQ(odd[0].cevent, Event::None);
  EXPECT_EQ(odd[0].next, "A");
  EXPECT_EQ(odd[2].cevent, Event::Next);
  EXPECT_TRUE(LogContains("names action 99"));
}

TEST_F(TutorialTest, FirstAndNextJumps) {
  struct Case {
    const char* name;
    bool started;
    bool ownsShopCard;
    int taps;
    int index;
  };
  // The stored career flag picks the start, 0 or 16. From 16 the first tap enters 17 and the
  // second leaves it, for 18 or, with the card owned, for 20. The last row crosses only 0 to 3,
  // where owning the card has no effect.
  const Case cases[] = {
      {"a new player starts at the beginning", false, false, 0, 0},
      {"a begun career picks up at the new game", true, false, 0, 16},
      {"leaving 17 without the shop's card enters the shop", true, false, 2, 18},
      {"leaving 17 owning the shop's card passes the shop by", true, true, 2, 20},
      {"owning the card changes nothing elsewhere", false, true, 3, 3},
  };
  // The shop's offer, as a card the catalogue knows.
  CatalogueFiles files = ShellCatalogue();
  // The card has to be in the catalogue before the loop, since AddCard is handed whatever GetCard
  // finds for its id.
  files["matches.xml"] = DataSet(MatchCard(226, "Standard Match", "589,590,591", 0) +
                                 MatchCard(UITutorial::SHOP_CARD, "Shop Offer Match", "", 0));
  ASSERT_TRUE(LoadCatalogueFiles(files));
  int round = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A tutorial of its own on a button of its own for every case.
    const std::string name = "Next" + std::to_string(round++);
    // With a fresh button, a click cannot also reach a listener that an earlier case's tutorial
    // left behind and move the shared index twice.
    engine->CreateObject(name, root)->AddComponent<platform::UIButton>();
    tutorial = engine->CreateObject("Tutorial" + name)->AddComponent<UITutorial>();
    // Written before First, which chooses the starting step from it.
    platform::KeyValueStore::Instance().SetBool("IsGameStarted", c.started);
    if (c.ownsShopCard) player->AddCard(DataLoader::Instance().GetCard(UITutorial::SHOP_CARD), true);
    ASSERT_EQ(player->IsOwned(UITutorial::SHOP_CARD), c.ownsShopCard);
    Steps(22);
    // Steps points every step at B0, so the paths are redirected to this case's button before
    // First begins to listen.
    for (auto& step : tutorial->steps) step.next = Path(name.c_str());
    tutorial->First();
    for (int i = 0; i < c.taps; ++i) Button(name.c_str())->Click();
    EXPECT_EQ(tutorial->Index(), c.index);
    EXPECT_FLOAT_EQ(TutorialState::Instance().progress, UITutorial::Progress(c.index));
    // The player lives on through all the cases, so the card is taken back; the ownership
    // assertion above would fail in the next case otherwise.
    if (c.ownsShopCard) player->RemoveCard(UITutorial::SHOP_CARD);
  }
}

TEST_F(TutorialTest, ANextActionEntersTheFollowingStepWithoutItsAction) {
  TutorialState::Instance().running = true;
  // The first tap leaves 0 and enters 1, whose Next action moves straight on to 2 within the same
  // click. Step 2 is entered in that way without its own action; the second tap enters 3 normally,
  // so its gift is the first to reach the pop-up.
  Steps(5, {{1, Event::Next}, {2, Event::GiveManagerCards}, {3, Event::GiveMicCards}});
  tutorial->First();
  Tap();
  EXPECT_EQ(tutorial->Index(), 2);
  EXPECT_FALSE(popUp->giftCards.has_value()) << "step 2's manager gift must not be given";
  Tap();
  EXPECT_EQ(tutorial->Index(), 3);
  ASSERT_TRUE(popUp->giftCards.has_value());
  EXPECT_EQ(*popUp->giftCards, (std::vector<int32_t>{297, 298}));
}

TEST_F(TutorialTest, GiveCardsAndNewGameWriteTheChampions) {
  struct Row {
    const char* key;
    int32_t tutorial, newGame;
  };
  // Only the ladies' tag pair differs between the two actions: 571 and 135 from the tutorial, 124
  // and 132 from the new game. The lookups below fall back to -1, so a key that was never written
  // fails as well.
  const Row rows[] = {{"CHAMPIONCONTINENTAL", 46, 46}, {"CHAMPIONWORLD", 2, 2},          {"CHAMPIONLADIES", 130, 130},
                      {"CHAMPIONCRUISERWEIGHT", 49, 49}, {"CHAMPIONTAG0", 8, 8},           {"CHAMPIONTAG1", 27, 27},
                      {"CHAMPIONTAGLADIES0", 571, 124}, {"CHAMPIONTAGLADIES1", 135, 132}};
  auto& store = platform::KeyValueStore::Instance();
  TutorialState::Instance().running = true;
  Steps(3, {{0, Event::GiveCards}, {1, Event::NewGame}});
  // Entering step 0 runs its GiveCards action at once, with no tap needed.
  tutorial->First();
  for (const Row& row : rows) EXPECT_EQ(store.GetInt(row.key, -1), row.tutorial) << row.key;
  EXPECT_EQ(player->ChampOneType(), Segment::TitleMatchType::CRUISERWEIGHT);
  EXPECT_EQ(player->ChampTwoType(), Segment::TitleMatchType::TAGLADIES);
  ASSERT_TRUE(popUp->giftCards.has_value());
  EXPECT_EQ(popUp->giftCards->size(), 40u);
  int catalogued = 0;
  // The gift lists 40 ids whatever the catalogue holds, but the player can own only cards the test
  // catalogue knows, so unknown ids are skipped. The count afterwards makes sure the loop checked
  // at least one.
  for (int32_t id : PlayerController::FIRST_CARDS) {
    if (!DataLoader::Instance().GetCard(id)) continue;
    ++catalogued;
    EXPECT_TRUE(player->IsOwned(id)) << id;
  }
  ASSERT_GT(catalogued, 0);
  const std::size_t owned = player->MyCards().size();

  Tap();  // the new game
  for (const Row& row : rows) EXPECT_EQ(store.GetInt(row.key, -1), row.newGame) << row.key;
  EXPECT_EQ(player->ChampOneType(), Segment::TitleMatchType::CRUISERWEIGHT);
  EXPECT_EQ(player->ChampTwoType(), Segment::TitleMatchType::TAGLADIES);

  // Given once: a second round adds nothing.
  TutorialState::Instance().index = 0;
  // RunCustomEvent runs the action of the step that the shared index names, so with the index set
  // back to 0 this is GiveCards again, without entering the step anew.
  tutorial->RunCustomEvent();
  EXPECT_EQ(player->MyCards().size(), owned);
}

TEST_F(TutorialTest, GreyedButtonsAndTheirLabels) {
  TutorialState::Instance().running = true;
  Steps(2);
  // Four kinds of entry: an ordinary button, the specially treated week, the very button that ends
  // the step, and a path that leads nowhere. Greying the third would leave the player with no way
  // on; the fourth is logged and the others still take effect.
  tutorial->steps[0].disable = {Path("B1"), Path("WeekDisplay"), Path("B0"), "Nowhere/Button"};
  tutorial->First();
  platform::UIButton* week = Button("WeekDisplay");
  // Switching off the component stops the presses but leaves the button interactable, so it does
  // not take on the disabled colour.
  EXPECT_FALSE(week->IsEnabled()) << "the week keeps its look: only its button is off";
  EXPECT_TRUE(week->Interactable());
  EXPECT_FALSE(Button("B1")->Interactable());
  EXPECT_EQ(Label("B1")->GetColor(), Button("B1")->Colors().disabled);
  EXPECT_EQ(Label("WeekDisplay")->GetColor(), platform::Color::White()) << "the week's label keeps its look";
  // Without this the label check above would prove nothing, as a disabled colour of white would
  // match an untouched label.
  EXPECT_NE(Button("B1")->Colors().disabled, platform::Color::White());
  EXPECT_TRUE(Button("B0")->Interactable()) << "the button that ends the step is never greyed";
  EXPECT_TRUE(LogContains("Nowhere/Button"));
  // Leaving the step undoes both forms of switching off, and the label colour with them, before
  // the next step's own list applies.
  Tap();
  EXPECT_EQ(tutorial->Index(), 1);
  EXPECT_TRUE(week->IsEnabled());
  EXPECT_TRUE(Button("B1")->Interactable());
  EXPECT_EQ(Label("B1")->GetColor(), platform::Color::White());
  EXPECT_EQ(Label("WeekDisplay")->GetColor(), platform::Color::White());
}

TEST_F(TutorialTest, AStepWhoseButtonIsMissingIsPassedOver) {
  TutorialState::Instance().running = true;
  Steps(3);
  // No press could ever end a step without a button, so the tutorial would hang there. Entering it
  // moves on instead: one tap goes from 0 to 2.
  tutorial->steps[1].next = "Nowhere/Next";
  tutorial->First();
  Tap();
  EXPECT_EQ(tutorial->Index(), 2);
  EXPECT_TRUE(LogContains("Nowhere/Next"));
}

TEST_F(TutorialTest, FinishingStoresTheFlagAndAsksForTheSignIn) {
  TutorialState::Instance().running = true;
  Steps(2);
  tutorial->steps[1].text = "Last words";
  tutorial->First();
  Tap();
  ASSERT_TRUE(TutorialState::IsRunning());
  EXPECT_EQ(popUp->message->Text(), "Last words");
  // Leaving the last step is what finishes the tutorial: the running flag drops, the completion
  // flag is stored, and the sign-in request replaces the step's text.
  Tap();
  EXPECT_FALSE(TutorialState::IsRunning());
  EXPECT_TRUE(platform::KeyValueStore::Instance().GetBool("IsTutorialComplete", false));
  EXPECT_NE(popUp->message->Text().find("Please log in to GameCenter to save your data externally."),
            std::string::npos);
  // Taps after the end change nothing.
  Tap();
  // The index rests one past the last step, at 2 for two steps, and the finished tutorial no
  // longer answers its button.
  EXPECT_EQ(tutorial->Index(), 2);
}

TEST_F(TutorialTest, AFoundTileEndsTheStepAndTakesTheMarkerThoughTheListIsShort) {
  // The board of this test has one tile: key 1 gives B2 and any other key gives null.
  UIShowSetupSeam::tileButton.Register([this](int32_t key) { return key == 1 ? Button("B2") : nullptr; });
  TutorialState::Instance().running = true;
  platform::GameObject* marker = engine->CreateObject("Focus");
  marker->SetActive(false);
  tutorial->focus = marker;
  Steps(3, {{0, Event::FindMicSpot}, {1, Event::FindMatch}});
  tutorial->steps[0].focus = {Path("B3")};  // one slot: the tile is written to slot 2
  // With no button named, only a tile found by the action can end the step.
  tutorial->steps[0].next.clear();
  tutorial->steps[1].next.clear();
  // B3 is made unpressable so that the marker has to pass it by for the tile. B2 starts
  // unpressable too, which shows that finding the tile makes it pressable again.
  Button("B3")->SetInteractable(false);
  Button("B2")->SetInteractable(false);
  tutorial->First();
  EXPECT_EQ(tutorial->NextButton(), Button("B2"));
  EXPECT_TRUE(Button("B2")->Interactable());
  // The marker is placed while frames run, not inside First, so it is looked at only afterwards.
  Frames();
  EXPECT_TRUE(marker->ActiveSelf());
  EXPECT_EQ(marker->Parent(), Button("B2")->GetGameObject());
  // Tile 0 is not on the board and the step names no button of its own: passed over, logged.
  Button("B2")->Click();
  EXPECT_EQ(tutorial->Index(), 2);
  EXPECT_TRUE(LogContains("the board has no tile 0"));
  // The registered function captures this test object, so it must not stay registered beyond the
  // test's life.
  UIShowSetupSeam::tileButton.Unregister();
}

TEST_F(TutorialTest, ACompletedTutorialDoesNotStart) {
  // The flag has to be stored before the component is created, because that is when the tutorial
  // decides whether it runs. First then leaves the index alone and runs no action.
  platform::KeyValueStore::Instance().SetBool("IsTutorialComplete", true);
  UITutorial* again = engine->CreateObject("Again")->AddComponent<UITutorial>();
  EXPECT_FALSE(TutorialState::IsRunning());
  again->steps = tutorial->steps;
  again->First();
  EXPECT_EQ(again->Index(), 0);
  EXPECT_FALSE(popUp->giftCards.has_value());
}

TEST_F(TutorialTest, TheSwipeHintWaitsLongerAfterEachDismissal) {
  TutorialState::Instance().running = true;
  platform::GameObject* object = engine->CreateObject("Swipe");
  object->AddComponent<platform::UIImage>();
  ScrollTutorial* hint = object->AddComponent<ScrollTutorial>();
  // Time and taps are passed in by hand, so the waits can be checked without running frames; this
  // sets the start of the first wait to 0.
  hint->Restart(0);
  struct Tick {
    double at;
    bool tap;
    bool shown;
  };
  // Shown after 7 s; each dismissal of a visible hint adds 7 s; a tap while hidden only restarts.
  const Tick ticks[] = {{6.9, false, false}, {7.1, false, true},  {8, true, false},    {21.9, false, false},
                        {22.1, false, true}, {23, true, false},   {43.9, false, false}, {44.1, false, true},
                        {45, true, false},   {50, true, false},   {77.9, false, false}, {78.1, false, true}};
  for (const Tick& t : ticks) {
    hint->Tick(t.at, t.tap);
    EXPECT_EQ(hint->HintShown(), t.shown) << "at " << t.at;
  }
  EXPECT_DOUBLE_EQ(hint->delay, 28);
  hint->Restart(100);
  EXPECT_DOUBLE_EQ(hint->delay, 7) << "shown again, the wait starts at 7 s";
  EXPECT_FALSE(hint->HintShown());
}

TEST_F(TutorialTest, ASwipeHintOfTheOtherModeHidesItself) {
  for (const bool running : {true, false}) {
    TutorialState::Instance().running = running;
    platform::GameObject* object = engine->CreateObject("Swipe");
    object->AddComponent<platform::UIImage>();
    ScrollTutorial* hint = object->AddComponent<ScrollTutorial>();
    // A hint belongs to the tutorial when isNonTutorial is false and to normal play when it is
    // true, so equal values of the two flags always mean the wrong mode. The second hint below,
    // with the opposite value, is the control that must stay.
    hint->isNonTutorial = running;  // the other mode's hint
    hint->Tick(1, false);
    EXPECT_FALSE(object->ActiveSelf()) << running;
    platform::GameObject* own = engine->CreateObject("Own");
    own->AddComponent<platform::UIImage>();
    ScrollTutorial* ownHint = own->AddComponent<ScrollTutorial>();
    ownHint->isNonTutorial = !running;
    ownHint->Tick(1, false);
    EXPECT_TRUE(own->ActiveSelf()) << running;
  }
}


TEST_F(TutorialTest, TheMarkerPulsesOnUnscaledTimeAndOutlivesTheShowsEnd) {
  // A fresh store: the tutorial built on the scene runs and its rings begin to pulse.
  UITutorial* built = UITutorial::Build(root);
  ASSERT_TRUE(TutorialState::IsRunning());
  platform::GameObject* marker = built->focus.Get();
  ASSERT_NE(marker, nullptr);
  EXPECT_FALSE(marker->ActiveSelf()) << "hidden until a step has a button for it";
  marker->SetActive(true);
  // Reads a ring's current scale through the scene, so a pulse shows up as a number that changes
  // between frames.
  const auto scale = [marker](int ring) {
    return platform::Transform::Of(marker->FindChild("Ring" + std::to_string(ring)))->LocalScale().x;
  };
  Frames(1);
  // Paused: the first ring swells on unscaled time, the second waits its half second of game time.
  platform::SetTimeScale(0);
  // With the time scale at 0 only unscaled time passes, so growth in the first ring must come from
  // that clock, and the second ring's delay cannot run down.
  Frames(15);
  EXPECT_GT(scale(0), 1.2f);
  EXPECT_FLOAT_EQ(scale(1), 1.0f);
  platform::SetTimeScale(1);
  Frames(20);
  EXPECT_GT(scale(1), 1.0f);
  // The show's end keeps tweens 13 to 16 only: both rings have kept ids, so both go on.
  platform::Tweens::KillAllExcept({13, 14, 15, 16});
  // A killed tween would leave its ring frozen at the scale it had, so a difference after a few
  // frames shows that it is still running.
  const float before[] = {scale(0), scale(1)};
  Frames(4);
  EXPECT_NE(scale(0), before[0]);
  EXPECT_NE(scale(1), before[1]);
}

TEST_F(TutorialTest, TheMarkerTakesTheFirstPressableCandidateOnItsMiddle) {
  TutorialState::Instance().running = true;
  platform::RectTransform* rect = platform::RectTransform::Create("Focus", nullptr);
  // A size of its own, checked again at the end, shows that moving under a 600 by 160 button does
  // not stretch the marker.
  rect->SetSizeDelta({140, 140});
  platform::GameObject* marker = rect->GetGameObject();
  marker->SetActive(false);
  tutorial->focus = marker;
  // The last candidate pivots on its foot, as the bottom row's buttons do.
  platform::RectTransform* foot = platform::RectTransform::Create("Foot", root);
  foot->Place({0.5f, 0}, {0, 40}, {600, 160});
  foot->GetGameObject()->AddComponent<platform::UIButton>();
  Steps(2);
  Button("B1")->GetGameObject()->SetActive(false);
  Button("B2")->SetInteractable(false);
  // The order is the preference. The first four drop out for different reasons: an empty path, an
  // inactive object, a button that cannot be pressed, and a path that leads nowhere. Foot is the
  // first left.
  tutorial->steps[0].focus = {"", Path("B1"), Path("B2"), Path("Nowhere"), Path("Foot")};
  tutorial->First();
  Frames();
  ASSERT_TRUE(marker->ActiveSelf());
  EXPECT_EQ(marker->Parent(), foot->GetGameObject());
  auto* at = platform::RectTransform::Of(marker);
  // Both anchors at one half with no offset put the marker on the button's middle wherever that
  // button has its own pivot.
  EXPECT_EQ(at->AnchorMin(), (platform::Vector2{0.5f, 0.5f}));
  EXPECT_EQ(at->AnchorMax(), (platform::Vector2{0.5f, 0.5f}));
  EXPECT_EQ(at->AnchoredPosition(), (platform::Vector2{0, 0}));
  EXPECT_EQ(at->SizeDelta(), (platform::Vector2{140, 140}));
  // A candidate that can be pressed again takes the marker back.
  Button("B2")->SetInteractable(true);
  // The candidates are looked through again as frames run, not just when the step is entered; B2
  // stands before Foot in the list and so wins.
  Frames();
  EXPECT_EQ(marker->Parent(), Button("B2")->GetGameObject());
}

TEST_F(TutorialTest, TheShopStepDimsTheCalendarAndLiftsItsShortcutUntilTheDelayedStep) {
  Panel* calendar = controller->GetScreen(ScreenType::MainCalendar);
  ASSERT_NE(calendar, nullptr);
  platform::GameObject* shortcut = engine->FindPath(UITutorial::SHOP_SHORTCUT);
  if (!shortcut) {
    // The shell's tests have the calendar's stand-in; the shortcut sits where the calendar has it.
    shortcut = platform::RectTransform::Create("Shop", calendar->GetGameObject())->GetGameObject();
    shortcut->AddComponent<platform::UIButton>();
  }
  ASSERT_EQ(engine->FindPath(UITutorial::SHOP_SHORTCUT), shortcut);
  controller->Open(ScreenType::MainCalendar);
  TutorialState::Instance().running = true;
  platform::GameObject* hidden = engine->CreateObject("Middle");
  tutorial->middle = {hidden};
  // Step 0 dims the calendar to half, step 1 hides it altogether, and entering step 2 takes the
  // lift off the shortcut and starts the timed move to step 3.
  Steps(4, {{0, Event::Shop}, {1, Event::HideCalendar}, {2, Event::DelayNext}});
  tutorial->First();
  EXPECT_FLOAT_EQ(calendar->canvas->Alpha(), 0.5f);
  auto* lifted = shortcut->GetComponent<platform::CanvasGroup>();
  ASSERT_NE(lifted, nullptr);
  // The calendar's alpha would also fade everything under it; a group of its own that ignores its
  // parents' groups keeps the shortcut out of that.
  EXPECT_TRUE(lifted->IgnoreParentGroups());
  Tap();
  EXPECT_FALSE(hidden->ActiveSelf()) << "hidden while a step is entered";
  EXPECT_FLOAT_EQ(calendar->canvas->Alpha(), 0.0f);
  Tap();
  EXPECT_EQ(shortcut->GetComponent<platform::CanvasGroup>(), nullptr);
  // The delayed step moves on by itself after 3 s of game time, to the last step.
  Frames(80);
  EXPECT_EQ(tutorial->Index(), 2);
  Frames(20);
  EXPECT_EQ(tutorial->Index(), 3);
  Tap();
  EXPECT_FALSE(TutorialState::IsRunning());
  EXPECT_TRUE(hidden->ActiveSelf()) << "shown again at the end";
}

TEST_F(TutorialTest, TheSwipeHintSweepsOnlyInItsOwnMode) {
  for (const bool own : {true, false}) {
    SCOPED_TRACE(own);
    TutorialState::Instance().running = true;
    platform::GameObject* object = platform::RectTransform::Create("Swipe", root)->GetGameObject();
    // The object stays inactive while it is put together, because the sweep starts on activation
    // and the mode flag must be set by then.
    object->SetActive(false);
    object->AddComponent<platform::UIImage>();
    ScrollTutorial* hint = object->AddComponent<ScrollTutorial>();
    hint->isNonTutorial = !own;
    object->SetActive(true);
    platform::Transform* transform = platform::Transform::Of(object);
    if (!own) {
      // The call returns how many tweens it ended, so 0 means the other mode's hint never started
      // a sweep.
      EXPECT_EQ(platform::Tweens::KillByTarget(transform), 0);
      continue;
    }
    EXPECT_FLOAT_EQ(transform->Position().x, ScrollTutorial::SWEEP_X);
    EXPECT_FLOAT_EQ(transform->Position().z, ScrollTutorial::FRONT_Z);
    // 60 frames carry the hint from one side to the other and the next 60 bring it back, so the
    // sweep turns round and does not jump to its start.
    Frames(60);
    EXPECT_NEAR(transform->Position().x, -ScrollTutorial::SWEEP_X, 0.5f);
    Frames(60);
    EXPECT_NEAR(transform->Position().x, ScrollTutorial::SWEEP_X, 0.5f) << "and back again";
    object->SetActive(false);
  }
}

}  // namespace
}  // namespace tuvex::test
