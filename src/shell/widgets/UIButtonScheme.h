#pragma once
// A button face in the player's colour scheme: entry `id` of the scheme's button set, or of the
// no-scheme set while none is chosen. It re-applies when it shows after the scheme changed and,
// while shown, whenever the scheme-changed event fires.
#include <climits>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIImage.h"

namespace platform {
class GameObject;
}

namespace tuvex {

class UIButtonScheme : public platform::Component {
 public:
  UIButtonScheme() = default;
  UIButtonScheme(const UIButtonScheme&) = default;

  int id = 0;
  platform::Ref<platform::UIImage> image;
  // The least whole number, so that the first showing always applies.
  int currentScheme = INT_MIN;

  // Applies the player's scheme when it differs from the one last applied.
  void Apply();
  // The sprite key of entry id for a scheme (-1 or one outside the four: the no-scheme set).
  static std::string ButtonKey(int scheme, int id);
  // Removes the given object (a button laid out for a case that does not arise).
  void DestroyGO(platform::GameObject* go);

  std::string TypeName() const override { return "UIButtonScheme"; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  platform::EventToken schemeChanged_ = 0;
};

}  // namespace tuvex
