/*
 * Queues scene changes and carries them out later in ProcessRequests, not inside the call that
 * asks for them. Each request holds the frame it was made in and an operation that is marked done
 * once handled, even if the request was refused. Building a scene sets its loaded flag and load
 * time, then runs its registered builder; unloading destroys the roots and clears the flag. Scene
 * records stay in the map after an unload, so a pointer from GetScene stays valid as long as the
 * manager lives.
 */
#include "platform/engine/SceneManager.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ErrorBoundary.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"

namespace platform {

// Scene 0 counts as loaded from the start, before any builder has run, with a load time of 0.
SceneManager::SceneManager() {
  names_[0] = "Main";
  Ensure(0).loaded_ = true;
}

// Defined here because the header only forward-declares Scene, and unique_ptr needs the complete
// type to delete it.
SceneManager::~SceneManager() = default;

void SceneManager::Register(int index, std::string name, Builder builder) {
  if (index < 0) {
    LogWarning("scene index {} refused", index);
    return;
  }
  names_[index] = std::move(name);
  builders_[index] = std::move(builder);
}

void SceneManager::LoadScene(int index) {
  requests_.push_back({Request::Kind::REPLACE, index, std::make_shared<SceneOperation>(), FrameCount()});
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAdditiveAsync(int index) {
  auto operation = std::make_shared<SceneOperation>();
  requests_.push_back({Request::Kind::ADD, index, operation, FrameCount()});
  return operation;
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(int index) {
  auto operation = std::make_shared<SceneOperation>();
  requests_.push_back({Request::Kind::REMOVE, index, operation, FrameCount()});
  return operation;
}

Scene* SceneManager::GetScene(int index) const {
  auto it = scenes_.find(index);
  return it == scenes_.end() ? nullptr : it->second.get();
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
  std::vector<Scene*> out;
  for (const auto& [index, scene] : scenes_) {
    if (scene->loaded_) out.push_back(scene.get());
  }
  return out;
}

Scene& SceneManager::Ensure(int index) {
  auto& slot = scenes_[index];
  if (!slot) {
    auto name = names_.count(index) ? names_[index] : std::to_string(index);
    slot = std::make_unique<Scene>(index, name);
  }
  return *slot;
}

void SceneManager::ProcessRequests() {
  const int64_t frame = FrameCount();
  std::vector<Request> ready;
  std::vector<Request> later;
  // A request made in frame 10 is held back while the frame is still 10 and runs from frame 11 on.
  for (auto& request : requests_) (request.frame < frame ? ready : later).push_back(std::move(request));
  // Replaced before the loop, so a request made by a builder or listener joins the new queue
  // instead of disturbing the list being walked.
  requests_ = std::move(later);
  for (auto& request : ready) {
    switch (request.kind) {
      case Request::Kind::REPLACE: {
        // The other scenes that go with everything else are announced as unloaded, as an
        // additive unload would, so their listeners can let go of them.
        std::vector<int> dropped;
        for (const auto& [index, scene] : scenes_) {
          if (scene->loaded_ && index != request.index) dropped.push_back(index);
        }
        DestroyAll();
        // Cleared only after dropped is filled from these flags. A scene that replaces itself is
        // not in dropped, so it fires SceneLoaded alone.
        for (auto& [index, scene] : scenes_) scene->loaded_ = false;
        for (int index : dropped) SceneUnloaded.Invoke(index);
        Build(request.index);
        request.operation->MarkDone();
        SceneLoaded.Invoke(request.index);
        break;
      }
      case Request::Kind::ADD:
        if (Scene* scene = GetScene(request.index); scene && scene->loaded_) {
          LogWarning("scene {} is already loaded", request.index);
        } else {
          Build(request.index);
          SceneLoaded.Invoke(request.index);
        }
        request.operation->MarkDone();
        break;
      case Request::Kind::REMOVE:
        if (request.index == 0) {
          LogWarning("the main scene cannot be unloaded; load another over it instead");
        } else if (Scene* scene = GetScene(request.index); scene && scene->loaded_) {
          Unload(request.index);
          SceneUnloaded.Invoke(request.index);
        }
        request.operation->MarkDone();
        break;
    }
  }
}

void SceneManager::Build(int index) {
  Scene& scene = Ensure(index);
  if (names_.count(index)) scene.name_ = names_[index];
  // Set before the builder runs, so code called from the builder already sees the scene as loaded.
  // Without a builder the scene is loaded but gains no objects.
  scene.loaded_ = true;
  scene.loadTime_ = Time();
  auto it = builders_.find(index);
  if (it == builders_.end()) return;
  // A copy, so a Register call for the same index from inside the builder cannot replace the
  // function while it runs.
  auto builder = it->second;
  const int previous = ErrorBoundary::CurrentScene();
  ErrorBoundary::SetCurrentScene(index);
  ErrorBoundary::Run("scene builder", nullptr, builder);
  ErrorBoundary::SetCurrentScene(previous);
}

void SceneManager::Unload(int index) {
  Scene* scene = GetScene(index);
  if (!scene) return;
  Engine& engine = Engine::Current();
  // Roots returns its own vector, so the loop holds even if destroying a root changes the scene's
  // list.
  for (GameObject* root : scene->Roots()) engine.DestroyImmediate(root);
  scene->loaded_ = false;
}

void SceneManager::DestroyAll() {
  Engine& engine = Engine::Current();
  for (auto& [index, scene] : scenes_) {
    for (GameObject* root : scene->Roots()) engine.DestroyImmediate(root);
  }
}

}  // namespace platform
