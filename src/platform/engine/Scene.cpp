/*
 * Copies the pointers of the live roots into a new vector; the scene keeps ownership.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/GameObject.h"

namespace platform {

std::vector<GameObject*> Scene::Roots() const {
  std::vector<GameObject*> out;
  out.reserve(roots_.size());
  for (const auto& root : roots_) {
    if (root->IsAlive()) out.push_back(root.get());
  }
  return out;
}

}  // namespace platform
