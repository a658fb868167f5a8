/*
 * Moves the display from the menus to an additively loaded ring scene and back. On the way out a
 * fade to black runs first, and its completion turns the orientation, loads the ring and switches
 * the menu canvases off. EndAnimationDemo reverses this and asks for the unload, and the scene's
 * unload event then ends the leftover tweens and frees resources. In between, show_ holds the show
 * being played and hiddenMenus_ the canvases to switch on again.
 */
#include "shell/ShowHandOverScene.h"

#include "data/seams/SoundControllerSeam.h"
#include "data/seams/UIResultSeam.h"
#include "data/session/ShowHandOver.h"
#include "data/session/TutorialState.h"
#include "data/show/Show.h"
#include "platform/anim/Tweens.h"
#include "platform/assets/Resources.h"
#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "shell/UIController.h"

namespace tuvex {
namespace {

constexpr int MAIN_SCENE = 0;
constexpr int RING_SCENE = 1;
constexpr int FADE_BACK_ID = 777;
constexpr double HAND_OVER_FADE = 0.5;

ShowHandOverScene* instance = nullptr;

}  // namespace

// Built on the first call and shared afterwards: 5 single ids and two runs of 6 make 17. The 777
// must stay equal to FADE_BACK_ID, or the fade back would be killed when the ring's unload
// completes and the black would stay on the display.
const std::vector<int>& ShowHandOverScene::KeptTweenIds() {
  static const std::vector<int> ids = [] {
    std::vector<int> out{777, 13, 14, 15, 16};
    for (int id = 940; id <= 945; ++id) out.push_back(id);
    for (int id = 950; id <= 955; ++id) out.push_back(id);
    return out;
  }();
  return ids;
}

ShowHandOverScene* ShowHandOverScene::Instance() { return instance; }

void ShowHandOverScene::Awake() { instance = this; }

void ShowHandOverScene::OnDestroy() {
  // An older component destroyed after a newer one awoke must not clear the newer one's pointer.
  if (instance != this) return;
  // The handler captures this, so it may not stay subscribed once the component is gone.
  if (unloadHandler_) platform::Engine::Current().Scenes().SceneUnloaded.Remove(*unloadHandler_);
  instance = nullptr;
}

void ShowHandOverScene::OpenAnimationDemo() {
  if (TutorialState::IsRunning()) return;
  AnimateOpenDemo();
}

void ShowHandOverScene::AnimateOpenDemo() {
  platform::UIImage* fade = animFade.Get();
  if (!fade) {
    platform::LogWarning("ShowHandOverScene.AnimateOpenDemo: no fader; the show animation is not started");
    return;
  }
  // A missing show is only logged: the fade and the loading of the ring go ahead without one.
  show_ = ShowHandOver::Instance().show;
  if (!show_) platform::Log("ShowHandOverScene.AnimateOpenDemo: no show was handed over; the ring has none to play");
  // Starts from fully transparent whatever an earlier fade left behind, so the fade to 1 runs its
  // whole way.
  fade->SetColor(platform::Color(0, 0, 0, 0));
  fade->GetGameObject()->SetActive(true);
  // The fade may complete after this component is destroyed, so the callback holds a reference it
  // can test instead of a bare this.
  platform::Ref<ShowHandOverScene> self(this);
  handOverFade_ = platform::Tweens::Fade(fade, 1, HAND_OVER_FADE).OnComplete([self] {
    if (!self.Get()) return;
    UIController* controller = UIController::Instance();
    if (controller) controller->orientation = platform::Orientation::LANDSCAPE_LEFT;
    platform::Engine::Current().Scenes().LoadSceneAdditiveAsync(RING_SCENE);
    if (controller) controller->DisableCamera();
    self->HideMenus();
    platform::Application::SetSleepTimeout(platform::SleepTimeout::NEVER);
  });
}

void ShowHandOverScene::EndAnimationDemo() {
  // A show ended during the fade to black never reaches the ring: the hand-over stops there.
  handOverFade_.Kill();
  show_.reset();
  ShowMenus();
  UIController* controller = UIController::Instance();
  if (controller) controller->orientation = platform::Orientation::PORTRAIT;
  platform::SceneManager& scenes = platform::Engine::Current().Scenes();
  // Subscribed before the unload is requested, so the event cannot be missed. The kept token
  // prevents a second subscription if this runs again before the unload has finished.
  if (!unloadHandler_) unloadHandler_ = scenes.SceneUnloaded.Add([this](int index) { OnSceneUnloaded(index); });
  scenes.UnloadSceneAsync(RING_SCENE);
  if (controller) controller->EnableCamera();
  platform::Application::SetSleepTimeout(platform::SleepTimeout::SYSTEM);
  if (platform::UIImage* fade = animFade.Get()) {
    // The callback needs only the fader's object, so it does not depend on this component still
    // being there.
    platform::Ref<platform::GameObject> fader(fade->GetGameObject());
    platform::Tweens::Fade(fade, 0, HAND_OVER_FADE).SetId(FADE_BACK_ID).OnComplete([fader] {
      if (platform::GameObject* object = fader.Get()) object->SetActive(false);
    });
  }
  SoundControllerSeam::playMusic.Call();
  if (controller)
    controller->Open(ScreenType::ShowResults);
  else
    platform::LogWarning("ShowHandOverScene.EndAnimationDemo: no screen manager; the results are not opened");
  UIResultSeam::setResultsData.Call(true);
}

void ShowHandOverScene::HideMenus() {
  platform::Scene* menus = platform::Engine::Current().Scenes().GetScene(MAIN_SCENE);
  if (!menus) return;
  for (platform::GameObject* root : menus->Roots())
    for (platform::Canvas* canvas : root->GetComponentsInChildren<platform::Canvas>(true)) {
      // A canvas that was already off is not remembered, so ShowMenus will not switch on something
      // the menus had hidden themselves.
      if (!canvas->IsEnabled()) continue;
      canvas->SetEnabled(false);
      hiddenMenus_.emplace_back(canvas);
    }
}

void ShowHandOverScene::ShowMenus() {
  // Canvases destroyed in the meantime are skipped, and clearing the list makes a repeated call do
  // nothing.
  for (auto& canvas : hiddenMenus_)
    if (platform::Canvas* shown = canvas.Get()) shown->SetEnabled(true);
  hiddenMenus_.clear();
}

void ShowHandOverScene::OnSceneUnloaded(int index) {
  // The event reports other scenes too; those leave the subscription in place until the ring
  // itself is gone.
  if (index != RING_SCENE) return;
  platform::Tweens::KillAllExcept(KeptTweenIds());
  if (unloadHandler_) platform::Engine::Current().Scenes().SceneUnloaded.Remove(*unloadHandler_);
  // Emptying the token lets the next EndAnimationDemo subscribe anew.
  unloadHandler_.reset();
  platform::Resources::UnloadUnused();
}

}  // namespace tuvex
