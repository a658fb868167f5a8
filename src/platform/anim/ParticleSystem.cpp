/*
 * Emits, moves and draws short-lived particles. While enabled, a frame hook calls Simulate, which
 * ages and moves the live particles, drops the expired ones, then has EmitBetween work out how
 * many are due for the elapsed slice of the cycle. Emit adds them up to the limit, and EmitOne
 * picks each one's start values from the system's own generator. PopulateMesh turns the current
 * list into quads without changing it.
 */
#include "platform/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/Sprite.h"
#include "platform/assets/Texture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace platform {
namespace {

constexpr float GRAVITY = 9.81f;
constexpr float DEGREES = 3.14159265f / 180;

// Each system made gets the next seed, so a run that builds the same effects in the same order
// sees the same particles.
uint32_t NextSeed() {
  static uint32_t next = 0x5EED0u;
  return next++;
}

}  // namespace

ParticleSystem::ParticleSystem() : random_(NextSeed()) { raycastTarget_ = false; }

// The hook's lambda holds a plain this, so it has to be removed before the object goes away.
ParticleSystem::~ParticleSystem() { Unhook(); }

// The copy constructor duplicates the generator's state, so without a new seed the copy would
// repeat its source's draws.
void ParticleSystem::OnCloned(const Component&, bool) { random_.seed(NextSeed()); }

void ParticleSystem::OnEnable() {
  // The id check prevents a second hook. With no engine there is none, and Simulate has to be
  // called by hand.
  if (hook_.id < 0) {
    if (Engine* engine = Engine::TryCurrent()) {
      hook_.id = engine->AddFrameHook(FrameStep::ANIMATION, [this] {
        if (!IsAlive() || !IsActiveAndEnabled()) return;
        Simulate(static_cast<float>(unscaled_ ? UnscaledDeltaTime() : DeltaTime()));
      });
    }
  }
  if (playOnEnable_) Play();
}

void ParticleSystem::OnDisable() {
  Unhook();
  Stop(true);
}

void ParticleSystem::Unhook() {
  if (hook_.id < 0) return;
  if (Engine* engine = Engine::TryCurrent()) engine->RemoveFrameHook(hook_.id);
  // Reset even when the engine is gone, so the destructor can run this again after OnDisable.
  hook_.id = -1;
}

float ParticleSystem::Draw(Range r) {
  // An empty or inverted range gives min and takes nothing from the generator, so making a range
  // constant shifts the draws that follow.
  if (r.max <= r.min) return r.min;
  return std::uniform_real_distribution<float>(r.min, r.max)(random_);
}

void ParticleSystem::Play() {
  if (playing_) return;
  playing_ = true;
  cycleTime_ = 0;
  rateCarry_ = 0;
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  if (clear) Clear();
}

void ParticleSystem::Emit(int count) {
  const Transform* t = Transform::Of(GetGameObject());
  // Particles beyond the limit are dropped, not held back for later.
  for (int i = 0; i < count && ParticleCount() < maxParticles_; ++i) EmitOne(t);
}

void ParticleSystem::EmitOne(const Transform* t) {
  Vector3 position, direction{0, 1, 0};
  switch (shape_) {
    case Shape::BOX:
      position = {Draw(-0.5f, 0.5f), Draw(-0.5f, 0.5f), Draw(-0.5f, 0.5f)};
      position = Vector3::Scale(position, shapeScale_);
      break;
    case Shape::SPHERE: {
      Vector3 p;
      // Rejection keeps the points even through the ball; a few tries are nearly always enough.
      for (int i = 0; i < 16; ++i) {
        p = {Draw(-1, 1), Draw(-1, 1), Draw(-1, 1)};
        if (Vector3::Dot(p, p) <= 1) break;
      }
      position = Vector3::Scale(p * radius_, shapeScale_);
      // The direction comes from the unscaled point, so shapeScale_ stretches positions only. A
      // point at the very centre has no direction and keeps the default, up.
      if (p.Length() > 1e-5f) direction = p.Normalized();
      break;
    }
    case Shape::CONE: {
      float a = 0, b = 0;
      for (int i = 0; i < 16; ++i) {
        a = Draw(-1, 1);
        b = Draw(-1, 1);
        if (a * a + b * b <= 1) break;
      }
      // The base disc lies across the axis; a point nearer its rim leans further out, so the
      // spread grows with the angle.
      position = Vector3::Scale(Vector3{a, 0, b} * radius_, shapeScale_);
      // At 25 degrees the spread is about 0.466: a point on the rim leans the full 25 degrees, one
      // halfway out about 13, and the centre goes straight up.
      const float spread = std::tan(coneAngle_ * DEGREES);
      direction = (Vector3{0, 1, 0} + Vector3{a, 0, b} * spread).Normalized();
      break;
    }
  }
  Particle p;
  const float speed = Draw(speed_);
  p.position = position;
  p.velocity = direction * speed;
  // Applied once at birth, so world-space particles do not follow the emitter when it moves
  // afterwards.
  if (space_ == Space::WORLD && t) {
    p.position = t->TransformPoint(position);
    p.velocity = t->TransformDirection(direction) * speed;
  }
  p.size = {Draw(sizeMin_.x, sizeMax_.x), Draw(sizeMin_.y, sizeMax_.y)};
  p.color = startColor_;
  // The floor keeps age / lifetime in PopulateMesh from dividing by zero.
  p.lifetime = std::max(1e-3f, Draw(lifetime_));
  particles_.push_back(p);
}

void ParticleSystem::EmitBetween(float from, float to) {
  int count = 0;
  for (const Burst& b : bursts_) {
    // The interval excludes its end, so a burst on the border of two slices fires once, in the
    // later one.
    if (b.time >= from && b.time < to) count += std::max(0, b.count);
  }
  rateCarry_ += rate_ * (to - from);
  // The fraction carries over: at rate 10, a slice of 0.25 s gives 2.5, so 2 are emitted and 0.5
  // is kept; the next slice reaches 3.0 and emits 3.
  const int steady = static_cast<int>(std::floor(rateCarry_));
  rateCarry_ -= static_cast<float>(steady);
  Emit(count + steady);
}

void ParticleSystem::Simulate(float seconds) {
  // Written this way to turn away NaN as well as zero and negative steps.
  if (!(seconds > 0)) return;
  const Transform* t = Transform::Of(GetGameObject());
  Vector3 gravity{0, -GRAVITY * gravity_, 0};
  if (space_ == Space::LOCAL && t && gravity_ != 0) {
    // Gravity pulls down the world; in local space that is the world's down seen through the
    // transform's rotation and scale.
    const Vector3 scale = t->LossyScale();
    const Vector3 g = t->InverseTransformDirection(gravity);
    auto safe = [](float v) { return std::fabs(v) > 1e-6f ? v : 1.0f; };
    // With a y scale of 2 and no rotation, 9.81 becomes 4.905 locally, which the scale brings back
    // to 9.81 in the world. A scale near zero counts as 1 to avoid the division.
    gravity = {g.x / safe(scale.x), g.y / safe(scale.y), g.z / safe(scale.z)};
  }
  for (Particle& p : particles_) {
    p.age += seconds;
    p.velocity += gravity * seconds;
    p.position += p.velocity * seconds;
  }
  // Done before emission so that expired particles free their places under maxParticles_.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (!playing_) return;
  float from = cycleTime_;
  float to = cycleTime_ + seconds;
  // A step may cross the end of a cycle, even several times. With duration 5, from 4.9 and a step
  // of 0.3, it emits for 4.9 to 5, then for 0 to 0.2. SetDuration's minimum of 0.01 guarantees
  // that the loop ends.
  while (to >= duration_) {
    EmitBetween(from, duration_);
    if (!looping_) {
      playing_ = false;
      cycleTime_ = duration_;
      return;
    }
    from = 0;
    to -= duration_;
  }
  EmitBetween(from, to);
  cycleTime_ = to;
}

void ParticleSystem::PopulateMesh(Mesh& mesh) const {
  if (particles_.empty()) return;
  const Transform* t = Transform::Of(GetGameObject());
  const bool world = space_ == Space::WORLD && t;
  mesh.SetTexture(sprite_ ? sprite_->GetTexture() : Texture::White());
  const Rect uv = sprite_ ? sprite_->UV() : Rect(0, 0, 1, 1);
  for (const Particle& p : particles_) {
    const float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    const float grow = sizeStart_ + (sizeEnd_ - sizeStart_) * life;
    const float hx = p.size.x * grow / 2, hy = p.size.y * grow / 2;
    const Color c = p.color * Color::Lerp(colorStart_, colorEnd_, life) * color_;
    auto corner = [&](float dx, float dy) {
      const Vector3 at = p.position + Vector3{dx, dy, 0};
      // World-space corners go back through the transform because the mesh is built in the
      // object's local space.
      return (world ? t->InverseTransformPoint(at) : at).XY();
    };
    mesh.AddQuad({corner(-hx, -hy), c, {uv.XMin(), uv.YMax()}}, {corner(-hx, hy), c, {uv.XMin(), uv.YMin()}},
                 {corner(hx, hy), c, {uv.XMax(), uv.YMin()}}, {corner(hx, -hy), c, {uv.XMax(), uv.YMax()}});
  }
}

}  // namespace platform
