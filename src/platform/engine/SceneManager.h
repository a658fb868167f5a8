#pragma once
// Loads and unloads the registered scenes at the frame loop's scene step: LoadScene(0) replaces
// everything (every object of every scene is destroyed, the other scenes fire SceneUnloaded, then
// scene 0 is rebuilt), additive loads and unloads complete in a later frame and fire
// SceneLoaded / SceneUnloaded.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/SceneOperation.h"

namespace platform {

class Scene;

class SceneManager {
 public:
  using Builder = std::function<void()>;

  SceneManager();
  ~SceneManager();

  // The builder makes the scene's roots with CreateObject(name) (no parent).
  void Register(int index, std::string name, Builder builder);
  // Replaces everything at the next scene step.
  void LoadScene(int index);
  std::shared_ptr<SceneOperation> LoadSceneAdditiveAsync(int index);
  std::shared_ptr<SceneOperation> UnloadSceneAsync(int index);

  Scene* GetScene(int index) const;
  // Loaded scenes in index order.
  std::vector<Scene*> LoadedScenes() const;

  // Runs the requests made before this frame (the frame loop's scene step).
  void ProcessRequests();
  // Destroys every object of every scene (shutdown, LoadScene(0)).
  void DestroyAll();

  Event<int> SceneLoaded;
  Event<int> SceneUnloaded;

 private:
  struct Request {
    enum class Kind { REPLACE, ADD, REMOVE } kind;
    int index;
    std::shared_ptr<SceneOperation> operation;
    int64_t frame;
  };

  Scene& Ensure(int index);
  void Build(int index);
  void Unload(int index);

  std::map<int, std::string> names_;
  std::map<int, Builder> builders_;
  std::map<int, std::unique_ptr<Scene>> scenes_;
  std::vector<Request> requests_;
};

}  // namespace platform
