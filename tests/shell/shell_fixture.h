#pragma once
// The shell's tests start the game's main scene in a headless engine, with a player state on the
// small catalogue and stand-ins for the screens above the shell that the manager asks (the
// championship setup, the collection screen, the sound manager, the results screen), each
// recording what it was asked.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/catalogue/DataLoader.h"
#include "data/seams/CardViewSeam.h"
#include "data/seams/SoundControllerSeam.h"
#include "data/seams/UICardsSeam.h"
#include "data/seams/UIChampSelectSeam.h"
#include "data/seams/UIResultSeam.h"
#include "data/session/EffectsSetting.h"
#include "data/session/ScreenState.h"
#include "data/session/TutorialState.h"
#include "data/util/Helper.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/system/KeyValueStore.h"
#include "platform/system/Settings.h"
#include "platform/ui/Display.h"
#include "platform/ui/UIRuntime.h"
#include "player/PlayerController.h"
#include "shell/HUDController.h"
#include "shell/MainScene.h"
#include "shell/UIController.h"
#include "shell/dev/ShellCommands.h"
#include "shell/screens/UIPopUp.h"
#include "support/fresh_cipher.h"
#include "support/small_catalogue.h"

namespace tuvex::test {

// The screens above the shell, answering from plain fields and recording the calls.
struct FakeUpperScreens {
  bool champShow = false;
  bool& tutorial = TutorialState::Instance().running;
  float& progress = TutorialState::Instance().progress;
  bool& flip = ScreenState::Instance().isFlip;
  bool& foilPlasma = EffectsSetting::Instance().isFoilPlasma;
  int buttonSounds = 0;
  int musicStarts = 0;
  int cashLoops = 0;
  int cashLoopStops = 0;
  std::vector<bool> results;
  std::vector<std::vector<int32_t>> shownCards;
  std::vector<platform::GameObject*> turnedBack;

  FakeUpperScreens() {
    UIChampSelectSeam::isShow.Register([this] { return champShow; });
    UIChampSelectSeam::setShow.Register([this](bool v) { champShow = v; });
    TutorialState::Instance() = {};
    flip = false;
    foilPlasma = true;
    UICardsSeam::openCardSelect.Register([this](const std::vector<std::shared_ptr<BaseCard>>& cards) {
      std::vector<int32_t> ids;
      for (const auto& card : cards) ids.push_back(card ? card->id : -1);
      shownCards.push_back(ids);
    });
    CardViewSeam::back.Register([this](platform::GameObject* card) { turnedBack.push_back(card); });
    ListenToSound();
    UIResultSeam::setResultsData.Register([this](bool played) { results.push_back(played); });
  }
  ~FakeUpperScreens() {
    UIChampSelectSeam::isShow.Unregister();
    UIChampSelectSeam::setShow.Unregister();
    TutorialState::Instance() = {};
    flip = false;
    foilPlasma = true;
    UICardsSeam::openCardSelect.Unregister();
    CardViewSeam::back.Unregister();
    SoundControllerSeam::playSound.Unregister();
    SoundControllerSeam::playMusic.Unregister();
    SoundControllerSeam::playCashLoop.Unregister();
    SoundControllerSeam::stopCashLoop.Unregister();
    UIResultSeam::setResultsData.Unregister();
  }
  // Answers the sound seams here (again after the main scene's sound manager took them), so the
  // tests count what the shell asks of the sound manager.
  void ListenToSound() {
    SoundControllerSeam::playSound.Register([this] { ++buttonSounds; });
    SoundControllerSeam::playMusic.Register([this] { ++musicStarts; });
    SoundControllerSeam::playCashLoop.Register([this] { ++cashLoops; });
    SoundControllerSeam::stopCashLoop.Register([this] { ++cashLoopStops; });
  }
  FakeUpperScreens(const FakeUpperScreens&) = delete;
  FakeUpperScreens& operator=(const FakeUpperScreens&) = delete;
};

// The small catalogue with the venue that completes the awarded ones.
inline CatalogueFiles ShellCatalogue() {
  CatalogueFiles files = SmallCatalogue();
  files["venues.xml"] = DataSet(VenueCard(288, "Home Town Gym", "ALL", "Small", 5) +
                                VenueCard(276, "Larkfield Coliseum", "NAC", "Large", 3) +
                                VenueCard(711, "Harbourside Dome", "NAC", "Large", 4));
  return files;
}

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetLogRingSize(4000);
    platform::ClearLogRing();
    UseFreshCipher();
    platform::KeyValueStore::Instance().DeleteAll();
    ASSERT_TRUE(LoadCatalogueFiles(ShellCatalogue()));
    fakes = std::make_unique<FakeUpperScreens>();
    player = std::make_unique<PlayerController>();
    StartEngine(1080, 1920);
  }

  void TearDown() override {
    engine.reset();
    player.reset();
    fakes.reset();
    platform::Screen::SetSize(1080, 1920);
    platform::Display::Reset();
    platform::KeyValueStore::Instance().DeleteAll();
    platform::ClearLogRing();
  }

  // A fresh engine on a screen of that size with the main scene loaded.
  void StartEngine(int width, int height) {
    engine.reset();
    engine = std::make_unique<platform::Engine>(platform::EngineOptions{});
    platform::Screen::SetSize(width, height);
    // The tests bring their own player state and catalogue: no game root, no start-up.
    scene.SetStartUp(false);
    BeforeScene(scene);
    scene.Register(*engine);
    engine->Scenes().LoadScene(MainScene::MAIN);
    engine->RunFrame();
    if (listenToSound) fakes->ListenToSound();
    controller = UIController::Instance();
    ASSERT_NE(controller, nullptr);
    popUp = controller->GetScreen(ScreenType::PopUp)->GetComponent<UIPopUp>();
    ASSERT_NE(popUp, nullptr);
  }

  // Runs a script as `tuvex --headless --script` runs one; its output lands in `output`.
  int Run(const std::string& script) {
    output.str("");
    ShellCommands::Register();
    platform::HeadlessOptions options;
    options.failOnException = true;
    platform::HeadlessRunner runner(*engine, options, output, output);
    return runner.RunText(script);
  }

  // Lets a test register screens before the scene is built.
  virtual void BeforeScene(MainScene&) {}

  void Frames(int n = 1) { engine->RunFrames(n); }

  static bool LogContains(const std::string& text) {
    for (const auto& line : platform::RecentLogLines())
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  ScreenType Current() const { return controller->Current()->screenType; }
  bool HudOpen() const { return HUDController::Instance() && HUDController::Instance()->IsOpen(); }
  bool Active(const std::string& path) const {
    platform::GameObject* object = engine->FindPath(path);
    return object && object->ActiveInHierarchy();
  }

  // Off for the tests of the real sound manager in the scene.
  bool listenToSound = true;
  std::unique_ptr<FakeUpperScreens> fakes;
  std::unique_ptr<PlayerController> player;
  std::unique_ptr<platform::Engine> engine;
  MainScene scene;
  UIController* controller = nullptr;
  UIPopUp* popUp = nullptr;
  std::ostringstream output;
};

}  // namespace tuvex::test
