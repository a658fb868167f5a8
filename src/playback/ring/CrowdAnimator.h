#pragma once
// The crowd around the ring: dots on the tiers of the stands that bob as the people cheer, and
// camera flashes that pop here and there. Its motion follows the scene's time and a fixed
// pattern of its own (never the game's random generator), so that equal runs look alike; its
// speed rises when the crowd reacts.
#include <vector>

#include "platform/core/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace tuvex {

class CrowdAnimator : public platform::Component {
 public:
  static constexpr int DOTS = 220;
  static constexpr int FLASHES = 14;

  CrowdAnimator() = default;
  CrowdAnimator(const CrowdAnimator&) = default;

  // How fast the crowd moves; 1 at rest.
  float speed = 1;

  // Fills the stands between the two heights (world units) across the width.
  void Populate(float width, float low, float high, int sortingOrder);
  // Tints every dot (the mic spots dim the crowd).
  void Tint(const platform::Color& color);
  int Flashing() const;

  std::string TypeName() const override { return "CrowdAnimator"; }

 protected:
  void Update() override;

 private:
  struct Person {
    platform::Ref<platform::Transform> transform;
    float baseY = 0;
    float phase = 0;
    float rate = 1;
  };
  struct Flash {
    platform::Ref<platform::SpriteRenderer> renderer;
    float phase = 0;
    float period = 1;
  };
  std::vector<Person> people_;
  std::vector<Flash> flashes_;
  std::vector<platform::Ref<platform::SpriteRenderer>> dots_;
  double clock_ = 0;
};

}  // namespace tuvex
