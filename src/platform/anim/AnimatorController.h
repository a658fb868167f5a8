#pragma once
// The state machines an animator runs, built in code: bool and trigger parameters, and layers,
// each with states (a clip, a speed, looping or not), a default state, and transitions from a
// state or from any state, taken when their conditions hold (and their exit time has come),
// blending over a duration in seconds. Later layers override earlier ones where they animate
// the same property.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace platform {

class AnimatorController {
 public:
  enum class ParameterType { BOOL, TRIGGER };
  enum class ConditionMode { IF, IF_NOT };

  struct Parameter {
    std::string name;
    ParameterType type = ParameterType::BOOL;
    bool defaultValue = false;
  };
  struct Condition {
    std::string parameter;
    ConditionMode mode = ConditionMode::IF;
  };
  struct State {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1;
    bool loop = true;
  };
  struct Transition {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<Condition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;                // normalized: 1 is the end of one pass of the clip
    float duration = 0;                // seconds of blending
    bool canTransitionToSelf = false;  // any-state transitions only
  };
  struct Layer {
    std::string name;
    std::vector<State> states;
    int defaultState = 0;
    std::vector<Transition> transitions;
  };

  void AddParameter(std::string name, ParameterType type, bool defaultValue = false);
  // Returns the new layer's index.
  int AddLayer(std::string name);
  // The first state of a layer is its default until SetDefaultState.
  void AddState(int layer, State state);
  void SetDefaultState(int layer, std::string_view state);
  // A transition with neither a condition nor an exit time could never be taken: refused.
  void AddTransition(int layer, Transition transition);

  const std::vector<Parameter>& Parameters() const { return parameters_; }
  const std::vector<Layer>& Layers() const { return layers_; }
  const Parameter* FindParameter(std::string_view name) const;
  // The state's index in layer, -1 when it has none by that name ("Layer.State" also matches).
  int FindState(int layer, std::string_view name) const;
  // For a name no state has, "X reverse" (or "Xreverse") and "reX" of an authored X: a copy of
  // this controller with that state added at the end of the layer, playing X backwards or
  // mirrored; null when the name derives from nothing.
  std::shared_ptr<AnimatorController> WithDerivedState(int layer, std::string_view name) const;

 private:
  Layer* GetLayer(int layer, const char* what);

  std::vector<Parameter> parameters_;
  std::vector<Layer> layers_;
};

}  // namespace platform
