#pragma once
// One loaded scene: the roots of its object tree and when it was loaded. Scene 0 is the main
// scene, scene 1 the ring; both are built in code by registered builders.
#include <memory>
#include <string>
#include <vector>

namespace platform {

class GameObject;

class Scene {
 public:
  Scene(int index, std::string name) : index_(index), name_(std::move(name)) {}

  int Index() const { return index_; }
  const std::string& Name() const { return name_; }
  bool IsLoaded() const { return loaded_; }
  // Scaled game time at which it was loaded.
  double LoadTime() const { return loadTime_; }
  // Live roots in order.
  std::vector<GameObject*> Roots() const;

 private:
  friend class SceneManager;
  friend class GameObject;
  friend class Engine;

  int index_;
  std::string name_;
  bool loaded_ = false;
  double loadTime_ = 0;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace platform
