#pragma once
// Makes the links of a rich-text label tappable: a tap on a `<link="...">` part opens the link's
// address in the browser (http and https only, through the platform's link service); a tap
// anywhere else on the label does nothing. Sits on the label's own object.
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/EventHandlers.h"
#include "platform/engine/Ref.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/widgets/UILabel.h"

namespace tuvex {

class UILink : public platform::Component, public platform::IPointerClickHandler {
 public:
  UILink() = default;
  UILink(const UILink&) = default;

  // The label it sits on, the canvas that draws it, and that canvas's camera (none when the
  // canvas draws straight onto the screen).
  platform::Ref<platform::UILabel> label;
  platform::Ref<platform::Canvas> canvas;
  platform::Ref<platform::Camera> camera;

  // The link under a screen pixel, or none.
  std::optional<std::string> LinkAt(platform::Vector2 screen) const;
  // Opens the link under the pointer; true when there was one and it was opened.
  bool OpenAt(platform::Vector2 screen) const;

  void OnPointerClick(platform::PointerEventData& data) override;
  std::string TypeName() const override { return "UILink"; }

 protected:
  void Awake() override;
};

}  // namespace tuvex
