#pragma once
// The bonus reveal of an angle slot: a panel with the bonuses of the tag team or blood feud the
// slot's wrestlers form. When it is next shown it shakes, fills with gold, fades its back away
// and pulses each number up to the bonus the angle will give, one step above the card's own.
// The renderer has no dissolve material, so the "_Progress" value drives the back's alpha.
#include <string>
#include <vector>

#include "data/cards/FlavorBaseCard.h"
#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"

namespace tuvex {

class ShakeTransformS : public platform::Component {
 public:
  // Reveal timings, in seconds from the reveal's start.
  static constexpr float SHAKE_END = 3.5f;
  static constexpr float STATS_FRONT_FROM = 2.5f;
  static constexpr float STATS_FRONT_TO = 2.6f;
  static constexpr double GOLD_DELAY = 1;
  static constexpr double GOLD_TIME = 2;
  static constexpr double DISSOLVE_DELAY = 1;
  static constexpr double DISSOLVE_TIME = 3;
  static constexpr double PULSE_DELAY = 2.5;
  static constexpr double PULSE_STAGGER = 0.3;
  static constexpr double PULSE_TIME = 0.4;
  static constexpr float PULSE_SCALE = 1.3f;

  ShakeTransformS() = default;
  ShakeTransformS(const ShakeTransformS&) = default;

  platform::Vector3 _startPos;
  float _timer = 0;
  platform::Vector3 _randomPos;
  bool isBegin = false;
  float _distance = 0.1f;
  float _delayBetweenShakes = 0;
  platform::Ref<platform::UIImage> gold;
  platform::Ref<platform::UIImage> back;
  platform::Ref<platform::GameObject> sparkl;
  platform::Ref<platform::RectTransform> stats;
  std::vector<float> values;
  std::vector<platform::Ref<platform::UILabel>> texts;

  // Builds a hidden reveal panel under parent with one number per caption (SKILL, MIC, POP, PUSH
  // for a tag team; MATCH for a blood feud).
  static ShakeTransformS* Build(platform::GameObject* parent, const std::vector<std::string>& captions);

  // Shows the card's bonuses at rest and arms the reveal for the panel's next showing.
  void Begin(const FlavorBaseCard& card);
  // Back to rest: no gold, a solid back, the numbers behind the other layers.
  void Revert();
  // The dissolve's "_Progress": 1 solid, 0 gone.
  float DissolveProgress() const { return progress_; }
  bool IsRevealing() const { return revealing_; }

  std::string TypeName() const override { return "ShakeTransformS"; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static platform::Routine Reveal(ShakeTransformS* self);
  void StartTweens();
  void SetProgress(float progress);
  void ShowValue(std::size_t i);
  platform::Transform* Panel() const;

  float progress_ = 1;
  bool dissolving_ = false;
  bool revealing_ = false;
};

}  // namespace tuvex
