#pragma once
// Runs an animator controller on an object: each layer sits in a state whose clip plays on
// scaled time, moves along transitions when the parameters say so, and blends into the next
// state over the transition's duration. Play and CrossFade take effect in the frame's animator
// pass (after the tweens); disabled, the animator is frozen where it was.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform {

class Animator : public Component {
 public:
  Animator() = default;
  // Copies the controller and speed; the copy starts in its default states.
  Animator(const Animator& other);

  const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }
  // Resets every layer to its default state and every parameter to its default.
  void SetController(std::shared_ptr<const AnimatorController> controller);

  // Restarts state at normalizedTime (0..1 of its clip); an unknown state warns, nothing changes.
  void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
  // Blends into state over normalizedDuration of that state's length (0.1 = a tenth).
  void CrossFade(std::string_view state, float normalizedDuration, int layer = 0);

  // A trigger stays set until a transition consumes it or it is reset.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;

  float Speed() const { return speed_; }
  void SetSpeed(float speed);

  // The state playing (during a blend, the one being left); empty without a controller.
  std::string CurrentStateName(int layer = 0) const;
  // name is a state name or "Layer.State".
  bool IsName(std::string_view name, int layer = 0) const;
  bool HasState(std::string_view name, int layer = 0) const;
  bool IsInTransition(int layer = 0) const;
  // Passes through the current state's clip: 1.5 is half-way through the second pass.
  float NormalizedTime(int layer = 0) const;

  // The animation pass's step: advances by delta (scaled game seconds) and applies the values.
  void Evaluate(double delta);

  std::string TypeName() const override { return "Animator"; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Request {
    bool crossFade = false;
    int state = -1;
    float amount = 0;  // normalized time for Play, normalized duration for CrossFade
  };
  struct LayerRun {
    int current = -1;
    double time = 0;  // state seconds (speed applied)
    int next = -1;
    double nextTime = 0;
    double fade = 0;
    double fadeDuration = 0;
    std::optional<Request> request;
  };
  struct Binding {
    Ref<GameObject> object;
    std::string lastSprite;  // set only when it changes: loading a sprite is not free
  };

  // Play and CrossFade alike: an unknown layer or state only warns; a known one waits for the pass.
  void RequestState(std::string_view state, int layer, const char* what, bool crossFade, float amount);
  void EnsureLayers();
  const AnimatorController::State* StateAt(int layer, int state) const;
  static double StateLength(const AnimatorController::State& state);
  void StartTransition(int layer, int to, double duration);
  bool ConditionsHold(const AnimatorController::Transition& t) const;
  void Consume(const AnimatorController::Transition& t);
  void CheckTransitions(int layer, double previousTime);
  void Apply();
  void ApplySprite(GameObject* object, const std::string& path, const std::string& sprite);
  GameObject* Resolve(const std::string& path);
  bool CheckLayer(int layer, const char* what) const;

  std::shared_ptr<const AnimatorController> controller_;
  float speed_ = 1;
  std::map<std::string, bool, std::less<>> values_;
  std::vector<LayerRun> layers_;
  std::map<std::string, Binding, std::less<>> bindings_;
};

}  // namespace platform
