#include "platform/anim/Animator.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/anim/AnimationPass.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIImage.h"

namespace platform {
namespace {

using P = AnimatedProperty;

// The values the layers settle on for one object this pass.
struct Values {
  std::string path;
  std::array<bool, ANIMATED_PROPERTY_COUNT> set{};
  std::array<float, ANIMATED_PROPERTY_COUNT> value{};
  std::string sprite;
};

Values& ValuesFor(std::vector<Values>& all, const std::string& path) {
  for (auto& v : all) {
    if (v.path == path) return v;
  }
  all.emplace_back();
  all.back().path = path;
  return all.back();
}

// Where in its clip a state is after time seconds.
float ClipTime(const AnimatorController::State& state, double time) {
  const double length = state.clip ? state.clip->Length() : 0;
  if (length <= 0) return 0;
  if (state.loop) {
    double t = std::fmod(time, length);
    if (t < 0) t += length;
    return static_cast<float>(t);
  }
  return static_cast<float>(std::clamp(time, 0.0, length));
}

bool Has(const Values& v, P p) { return v.set[static_cast<int>(p)]; }
float Get(const Values& v, P p) { return v.value[static_cast<int>(p)]; }

void ApplyVector(const Values& v, P x, Vector3& out) {
  for (int axis = 0; axis < 3; ++axis) {
    const P p = static_cast<P>(static_cast<int>(x) + axis);
    if (Has(v, p)) out[axis] = Get(v, p);
  }
}

bool AnyOf(const Values& v, P first, int count) {
  for (int i = 0; i < count; ++i) {
    if (Has(v, static_cast<P>(static_cast<int>(first) + i))) return true;
  }
  return false;
}

// One curve's value at a state's time.
struct Sample {
  std::string path;
  P property;
  float value;
  std::string sprite;
  bool stepped;
  bool used = false;
};

void SampleState(const AnimatorController::State& s, double time, std::vector<Sample>& out) {
  if (!s.clip) return;
  const float t = ClipTime(s, time);
  for (const auto& c : s.clip->Curves()) {
    const float v = c.Evaluate(t);
    out.push_back(
        {c.path, c.property, v, c.property == P::SPRITE ? s.clip->SpriteKey(v) : std::string(), c.IsStepped(), false});
  }
}

void Write(std::vector<Values>& all, const Sample& s) {
  Values& v = ValuesFor(all, s.path);
  v.set[static_cast<int>(s.property)] = true;
  v.value[static_cast<int>(s.property)] = s.value;
  if (s.property == P::SPRITE) v.sprite = s.sprite;
}

// One layer's values into all: the current state's, blended by w into the next state's during a
// transition. A stepped curve jumps half-way through.
void BlendLayer(const AnimatorController::State& current, double time, const AnimatorController::State* next,
                double nextTime, double w, std::vector<Values>& all) {
  std::vector<Sample> from, to;
  SampleState(current, time, from);
  if (next) SampleState(*next, nextTime, to);
  for (const Sample& a : from) {
    auto match = std::find_if(to.begin(), to.end(),
                              [&](const Sample& b) { return !b.used && b.path == a.path && b.property == a.property; });
    if (match == to.end()) {
      Write(all, a);
      continue;
    }
    Sample blended = a.stepped ? (w >= 0.5 ? *match : a) : a;
    if (!a.stepped) blended.value = a.value + (match->value - a.value) * static_cast<float>(w);
    Write(all, blended);
    match->used = true;
  }
  for (const Sample& b : to) {
    if (!b.used) Write(all, b);
  }
}

void ApplyTransform(const Values& v, GameObject* object) {
  Transform* t = Transform::Of(object);
  if (!t) return;
  if (AnyOf(v, P::LOCAL_POSITION_X, 3)) {
    Vector3 p = t->LocalPosition();
    ApplyVector(v, P::LOCAL_POSITION_X, p);
    t->SetLocalPosition(p);
  }
  if (AnyOf(v, P::LOCAL_SCALE_X, 3)) {
    Vector3 s = t->LocalScale();
    ApplyVector(v, P::LOCAL_SCALE_X, s);
    t->SetLocalScale(s);
  }
  if (AnyOf(v, P::LOCAL_EULER_X, 3)) {
    Vector3 e = t->LocalEulerAngles();
    ApplyVector(v, P::LOCAL_EULER_X, e);
    t->SetLocalEulerAngles(e);
  }
}

void ApplyRectTransform(const Values& v, GameObject* object) {
  if (!AnyOf(v, P::ANCHORED_POSITION_X, 4)) return;
  RectTransform* r = RectTransform::Of(object);
  if (!r) return;
  Vector2 p = r->AnchoredPosition();
  if (Has(v, P::ANCHORED_POSITION_X)) p.x = Get(v, P::ANCHORED_POSITION_X);
  if (Has(v, P::ANCHORED_POSITION_Y)) p.y = Get(v, P::ANCHORED_POSITION_Y);
  r->SetAnchoredPosition(p);
  Vector2 s = r->SizeDelta();
  if (Has(v, P::SIZE_DELTA_X)) s.x = Get(v, P::SIZE_DELTA_X);
  if (Has(v, P::SIZE_DELTA_Y)) s.y = Get(v, P::SIZE_DELTA_Y);
  r->SetSizeDelta(s);
}

Color Mixed(const Values& v, Color c) {
  if (Has(v, P::COLOR_R)) c.r = Get(v, P::COLOR_R);
  if (Has(v, P::COLOR_G)) c.g = Get(v, P::COLOR_G);
  if (Has(v, P::COLOR_B)) c.b = Get(v, P::COLOR_B);
  if (Has(v, P::COLOR_A)) c.a = Get(v, P::COLOR_A);
  return c;
}

void ApplyColor(const Values& v, GameObject* object) {
  if (!AnyOf(v, P::COLOR_R, 4)) return;
  if (Graphic* g = object->GetComponent<Graphic>())
    g->SetColor(Mixed(v, g->GetColor()));
  else if (SpriteRenderer* s = object->GetComponent<SpriteRenderer>())
    s->SetColor(Mixed(v, s->GetColor()));
}

void ApplyCanvasGroupAlpha(const Values& v, GameObject* object) {
  if (!Has(v, P::CANVAS_GROUP_ALPHA)) return;
  if (CanvasGroup* group = object->GetComponent<CanvasGroup>()) group->SetAlpha(Get(v, P::CANVAS_GROUP_ALPHA));
}

void ApplyActive(const Values& v, GameObject* object) {
  if (!Has(v, P::ACTIVE)) return;
  const bool active = Get(v, P::ACTIVE) >= 0.5f;
  if (object->ActiveSelf() != active) object->SetActive(active);
}

}  // namespace

Animator::Animator(const Animator& other) : Component(other), controller_(other.controller_), speed_(other.speed_) {}

void Animator::OnEnable() { AnimationPass::Current().AddAnimator(this); }

void Animator::OnDisable() {
  if (AnimationPass* pass = AnimationPass::TryCurrent()) pass->RemoveAnimator(this);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  values_.clear();
  layers_.clear();
  bindings_.clear();
  if (controller_) {
    for (const auto& p : controller_->Parameters()) values_[p.name] = p.defaultValue;
  }
  EnsureLayers();
}

void Animator::EnsureLayers() {
  if (!controller_) return;
  const auto& layers = controller_->Layers();
  while (layers_.size() < layers.size()) {
    const auto& l = layers[layers_.size()];
    LayerRun run;
    run.current = l.states.empty() ? -1 : std::clamp(l.defaultState, 0, static_cast<int>(l.states.size()) - 1);
    layers_.push_back(run);
  }
}

bool Animator::CheckLayer(int layer, const char* what) const {
  if (!controller_) {
    LogWarning("{}: {} on an animator without a controller", Path(), what);
    return false;
  }
  if (layer < 0 || layer >= static_cast<int>(controller_->Layers().size())) {
    LogWarning("{}: {} on animator layer {}, which does not exist", Path(), what, layer);
    return false;
  }
  return true;
}

const AnimatorController::State* Animator::StateAt(int layer, int state) const {
  if (!controller_ || layer < 0 || layer >= static_cast<int>(controller_->Layers().size())) return nullptr;
  const auto& states = controller_->Layers()[static_cast<std::size_t>(layer)].states;
  return state >= 0 && state < static_cast<int>(states.size()) ? &states[static_cast<std::size_t>(state)] : nullptr;
}

double Animator::StateLength(const AnimatorController::State& state) {
  // A state without a clip still has exit times; it counts as one second long.
  const double length = state.clip ? state.clip->Length() : 0;
  return length > 0 ? length : 1.0;
}

void Animator::RequestState(std::string_view state, int layer, const char* what, bool crossFade, float amount) {
  if (!CheckLayer(layer, what)) return;
  int index = controller_->FindState(layer, state);
  if (index < 0) {
    // The derived state goes at the end of the layer, so the states running keep their indices.
    if (auto derived = controller_->WithDerivedState(layer, state)) {
      controller_ = std::move(derived);
      index = controller_->FindState(layer, state);
    }
  }
  if (index < 0) {
    LogWarning("{}: animator has no state \"{}\" on layer {}", Path(), state, layer);
    return;
  }
  EnsureLayers();
  layers_[static_cast<std::size_t>(layer)].request = Request{crossFade, index, amount};
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  RequestState(state, layer, "Play", false, std::isfinite(normalizedTime) ? normalizedTime : 0);
}

void Animator::CrossFade(std::string_view state, float normalizedDuration, int layer) {
  const float duration = std::isfinite(normalizedDuration) ? std::max(0.0f, normalizedDuration) : 0;
  RequestState(state, layer, "CrossFade", true, duration);
}

void Animator::SetTrigger(std::string_view name) {
  const auto* p = controller_ ? controller_->FindParameter(name) : nullptr;
  if (!p || p->type != AnimatorController::ParameterType::TRIGGER) {
    LogWarning("{}: animator has no trigger \"{}\"", Path(), name);
    return;
  }
  values_[std::string(name)] = true;
}

void Animator::ResetTrigger(std::string_view name) {
  const auto* p = controller_ ? controller_->FindParameter(name) : nullptr;
  if (!p || p->type != AnimatorController::ParameterType::TRIGGER) {
    LogWarning("{}: animator has no trigger \"{}\"", Path(), name);
    return;
  }
  values_[std::string(name)] = false;
}

void Animator::SetBool(std::string_view name, bool value) {
  const auto* p = controller_ ? controller_->FindParameter(name) : nullptr;
  if (!p || p->type != AnimatorController::ParameterType::BOOL) {
    LogWarning("{}: animator has no bool \"{}\"", Path(), name);
    return;
  }
  values_[std::string(name)] = value;
}

bool Animator::GetBool(std::string_view name) const {
  auto it = values_.find(name);
  return it != values_.end() && it->second;
}

void Animator::SetSpeed(float speed) { speed_ = std::isfinite(speed) ? speed : 1; }

std::string Animator::CurrentStateName(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
  const auto* s = StateAt(layer, layers_[static_cast<std::size_t>(layer)].current);
  return s ? s->name : std::string();
}

bool Animator::IsName(std::string_view name, int layer) const {
  if (layer < 0 || layer >= static_cast<int>(layers_.size()) || !controller_) return false;
  const int current = layers_[static_cast<std::size_t>(layer)].current;
  return current >= 0 && controller_->FindState(layer, name) == current;
}

bool Animator::HasState(std::string_view name, int layer) const {
  return controller_ && controller_->FindState(layer, name) >= 0;
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < static_cast<int>(layers_.size()) && layers_[static_cast<std::size_t>(layer)].next >= 0;
}

float Animator::NormalizedTime(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return 0;
  const LayerRun& run = layers_[static_cast<std::size_t>(layer)];
  const auto* s = StateAt(layer, run.current);
  return s ? static_cast<float>(run.time / StateLength(*s)) : 0;
}

void Animator::StartTransition(int layer, int to, double duration) {
  LayerRun& run = layers_[static_cast<std::size_t>(layer)];
  if (duration <= 0) {
    run.current = to;
    run.time = 0;
    run.next = -1;
    return;
  }
  run.next = to;
  run.nextTime = 0;
  run.fade = 0;
  run.fadeDuration = duration;
}

bool Animator::ConditionsHold(const AnimatorController::Transition& t) const {
  for (const auto& c : t.conditions) {
    const bool value = GetBool(c.parameter);
    if ((c.mode == AnimatorController::ConditionMode::IF) != value) return false;
  }
  return true;
}

void Animator::Consume(const AnimatorController::Transition& t) {
  for (const auto& c : t.conditions) {
    const auto* p = controller_->FindParameter(c.parameter);
    if (p && p->type == AnimatorController::ParameterType::TRIGGER) values_[c.parameter] = false;
  }
}

void Animator::CheckTransitions(int layer, double previousTime) {
  LayerRun& run = layers_[static_cast<std::size_t>(layer)];
  if (run.next >= 0 || run.current < 0) return;
  const auto& l = controller_->Layers()[static_cast<std::size_t>(layer)];
  const auto& state = l.states[static_cast<std::size_t>(run.current)];
  const double length = StateLength(state);
  const double before = previousTime / length;
  const double now = run.time / length;
  auto exitReached = [&](const AnimatorController::Transition& t) {
    if (!t.hasExitTime) return true;
    if (!state.loop || t.exitTime > 1) return now >= t.exitTime - 1e-6;
    // A looping state reaches its exit time once in every pass.
    return std::floor(now - t.exitTime + 1e-6) > std::floor(before - t.exitTime + 1e-6) ||
           (previousTime == 0 && now >= t.exitTime - 1e-6 && before < t.exitTime);
  };
  // Any-state transitions win over the current state's own, as authored order within each.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& t : l.transitions) {
      const bool fromAny = t.from.empty();
      if (pass == 0 ? !fromAny : fromAny) continue;
      const int to = controller_->FindState(layer, t.to);
      if (to < 0) continue;
      if (fromAny) {
        if (to == run.current && !t.canTransitionToSelf) continue;
      } else if (controller_->FindState(layer, t.from) != run.current) {
        continue;
      }
      if (!ConditionsHold(t) || !exitReached(t)) continue;
      Consume(t);
      StartTransition(layer, to, t.duration);
      return;
    }
  }
}

void Animator::Evaluate(double delta) {
  if (!controller_) return;
  EnsureLayers();
  const double step = delta * speed_;
  for (int layer = 0; layer < static_cast<int>(layers_.size()); ++layer) {
    LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    if (run.request) {
      const Request request = *run.request;
      run.request.reset();
      const auto* target = StateAt(layer, request.state);
      if (!target) continue;
      if (request.crossFade) {
        StartTransition(layer, request.state, request.amount * StateLength(*target));
      } else {
        // Shown this pass at the asked time; it moves on from the next.
        run.current = request.state;
        run.time = request.amount * StateLength(*target);
        run.next = -1;
        continue;
      }
    }
    const auto* current = StateAt(layer, run.current);
    if (!current) continue;
    const double previous = run.time;
    run.time += step * current->speed;
    if (run.next >= 0) {
      if (const auto* next = StateAt(layer, run.next)) run.nextTime += step * next->speed;
      run.fade += std::abs(step);
      if (run.fade >= run.fadeDuration - 1e-6) {  // frame sums fall a hair short
        run.current = run.next;
        run.time = run.nextTime;
        run.next = -1;
      }
      continue;
    }
    CheckTransitions(layer, previous);
  }
  Apply();
}

GameObject* Animator::Resolve(const std::string& path) {
  GameObject* self = GetGameObject();
  if (!self) return nullptr;
  if (path.empty()) return self;
  Binding& b = bindings_[path];
  if (GameObject* g = b.object.Get()) return g;
  GameObject* found = self->FindChild(path);
  b.object = found;
  b.lastSprite.clear();
  return found;
}

void Animator::Apply() {
  std::vector<Values> all;
  for (int layer = 0; layer < static_cast<int>(layers_.size()); ++layer) {
    const LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    const auto* current = StateAt(layer, run.current);
    if (!current) continue;
    const auto* next = run.next >= 0 ? StateAt(layer, run.next) : nullptr;
    const double w = next && run.fadeDuration > 0 ? std::clamp(run.fade / run.fadeDuration, 0.0, 1.0) : 0.0;
    BlendLayer(*current, run.time, next, run.nextTime, w, all);
  }
  for (const Values& v : all) {
    GameObject* object = Resolve(v.path);
    if (!object || !object->IsAlive()) continue;
    ApplyTransform(v, object);
    ApplyRectTransform(v, object);
    ApplyColor(v, object);
    ApplyCanvasGroupAlpha(v, object);
    if (Has(v, P::SPRITE) && !v.sprite.empty()) ApplySprite(object, v.path, v.sprite);
    // Last: switching an object off may run its hooks, and they may destroy things.
    ApplyActive(v, object);
  }
}

void Animator::ApplySprite(GameObject* object, const std::string& path, const std::string& sprite) {
  Binding& b = bindings_[path];
  if (b.lastSprite == sprite) return;
  b.lastSprite = sprite;
  if (UIImage* image = object->GetComponent<UIImage>())
    image->SetSprite(std::string_view(sprite));
  else if (SpriteRenderer* s = object->GetComponent<SpriteRenderer>())
    s->SetSprite(Sprite::Load(sprite));
}

}  // namespace platform
