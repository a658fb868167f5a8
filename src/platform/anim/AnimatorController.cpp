/*
 * Builds the layered state machine data and answers lookups on it. The Add and Set calls check
 * their input against what is already stored, and a bad entry is logged and dropped, so parameters
 * and states have to be added before the transitions that name them. FindState serves as the
 * shared name lookup, both for these checks and for deriving reversed or mirrored states, which go
 * into a copy and leave this controller unchanged.
 */
#include "platform/anim/AnimatorController.h"

#include "platform/core/Log.h"

namespace platform {

AnimatorController::Layer* AnimatorController::GetLayer(int layer, const char* what) {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) {
    LogWarning("animator controller: no layer {} for {}", layer, what);
    return nullptr;
  }
  // Points into layers_, so it must not be kept across an AddLayer, which may move the layers.
  return &layers_[static_cast<std::size_t>(layer)];
}

void AnimatorController::AddParameter(std::string name, ParameterType type, bool defaultValue) {
  if (FindParameter(name)) {
    LogWarning("animator controller: parameter \"{}\" added twice", name);
    return;
  }
  // A default of true counts only for BOOL; a TRIGGER is stored as false whatever was passed.
  parameters_.push_back({std::move(name), type, type == ParameterType::BOOL && defaultValue});
}

int AnimatorController::AddLayer(std::string name) {
  layers_.push_back(Layer{std::move(name), {}, 0, {}});
  return static_cast<int>(layers_.size()) - 1;
}

void AnimatorController::AddState(int layer, State state) {
  Layer* l = GetLayer(layer, "a state");
  if (!l) return;
  // FindState also matches the qualified form, so in layer "Base" with a state "Run", adding
  // "Base.Run" is refused as well.
  if (FindState(layer, state.name) >= 0) {
    LogWarning("animator controller: state \"{}\" added twice", state.name);
    return;
  }
  l->states.push_back(std::move(state));
}

void AnimatorController::SetDefaultState(int layer, std::string_view state) {
  Layer* l = GetLayer(layer, "a default state");
  if (!l) return;
  const int index = FindState(layer, state);
  if (index < 0) {
    LogWarning("animator controller: no state \"{}\" to be the default", state);
    return;
  }
  l->defaultState = index;
}

void AnimatorController::AddTransition(int layer, Transition transition) {
  Layer* l = GetLayer(layer, "a transition");
  if (!l) return;
  if (transition.conditions.empty() && !transition.hasExitTime) {
    LogWarning("animator controller: a transition to \"{}\" with no condition and no exit time is ignored",
               transition.to);
    return;
  }
  // An empty from means any state and skips the lookup.
  if (FindState(layer, transition.to) < 0 || (!transition.from.empty() && FindState(layer, transition.from) < 0)) {
    LogWarning("animator controller: a transition names an unknown state (\"{}\" to \"{}\")", transition.from,
               transition.to);
    return;
  }
  for (const auto& c : transition.conditions) {
    if (!FindParameter(c.parameter)) {
      LogWarning("animator controller: a transition to \"{}\" uses unknown parameter \"{}\"", transition.to,
                 c.parameter);
      return;
    }
  }
  l->transitions.push_back(std::move(transition));
}

const AnimatorController::Parameter* AnimatorController::FindParameter(std::string_view name) const {
  for (const auto& p : parameters_) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

int AnimatorController::FindState(int layer, std::string_view name) const {
  // Unlike GetLayer this is silent, so a caller can probe for a layer or state without logging.
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return -1;
  const Layer& l = layers_[static_cast<std::size_t>(layer)];
  for (std::size_t i = 0; i < l.states.size(); ++i) {
    const std::string& s = l.states[i].name;
    if (s == name) return static_cast<int>(i);
    // "Base.Run" in layer "Base" with state "Run" has 4 + 1 + 3 = 8 characters. Testing the length
    // first keeps the index of the dot in range.
    if (name.size() == l.name.size() + 1 + s.size() && name.starts_with(l.name) && name[l.name.size()] == '.' &&
        name.ends_with(s)) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

namespace {

// How an unauthored name derives from an authored state: the base's index and the changes.
struct Derivation {
  int base = -1;
  bool reversed = false;
  bool mirrored = false;
};

// Strips one reverse suffix, then looks the rest up as it stands before trying it without "re".
// "reRun reverse" becomes "reRun", then "Run", and comes out both reversed and mirrored.
Derivation Derive(const AnimatorController& controller, int layer, std::string_view name) {
  Derivation d;
  // The form with the space goes first; otherwise "Run reverse" would leave "Run " with a trailing
  // space and find nothing.
  for (std::string_view suffix : {" reverse", "reverse"})
    if (!d.reversed && name.size() > suffix.size() && name.ends_with(suffix)) {
      name.remove_suffix(suffix.size());
      d.reversed = true;
    }
  d.base = controller.FindState(layer, name);
  // Tried only when the lookup failed, so an authored "reload" is not taken for a mirrored "load".
  if (d.base < 0 && name.size() > 2 && name.starts_with("re")) {
    d.base = controller.FindState(layer, name.substr(2));
    d.mirrored = d.base >= 0;
  }
  return d;
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::WithDerivedState(int layer, std::string_view name) const {
  // A name that already resolves gives null too, so null does not mean the state is absent.
  if (layer < 0 || layer >= static_cast<int>(layers_.size()) || FindState(layer, name) >= 0) return nullptr;
  const Derivation d = Derive(*this, layer, name);
  if (d.base < 0 || (!d.reversed && !d.mirrored)) return nullptr;
  const State& base = layers_[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(d.base)];
  auto copy = std::make_shared<AnimatorController>(*this);
  State derived = base;
  derived.name = std::string(name);
  if (base.clip) derived.clip = base.clip->Derive(derived.name, d.reversed, d.mirrored);
  // Played backwards it ends where the authored one began, and stays there.
  if (d.reversed) derived.loop = false;
  // Appending keeps the existing state indices valid in the copy, including defaultState.
  copy->layers_[static_cast<std::size_t>(layer)].states.push_back(std::move(derived));
  return copy;
}

}  // namespace platform

