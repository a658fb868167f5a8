#pragma once
// A particle emitter for sparks, confetti and dust: bursts and a steady rate, a lifetime, a
// speed along its shape (box, sphere or cone), a random start size per axis, gravity, and a
// colour and size that blend over each particle's life. It simulates in the animation step of
// every frame (headless too) and is drawn only when something renders: as a graphic inside a
// canvas, or as a world item sorted by layer and order. Its randomness comes from a generator of
// its own, so effects never shift the game's shared draws.
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/WorldMesh.h"
#include "platform/ui/Graphic.h"

namespace platform {

class Sprite;
class Transform;

class ParticleSystem : public Graphic, public WorldMesh {
 public:
  enum class Shape { BOX, SPHERE, CONE };
  enum class Space { LOCAL, WORLD };

  struct Burst {
    float time = 0;  // seconds into the cycle
    int count = 0;
  };
  struct Particle {
    Vector3 position;  // in the simulation space
    Vector3 velocity;
    Vector2 size;
    Color color;
    float age = 0;
    float lifetime = 1;
  };

  ParticleSystem();
  ParticleSystem(const ParticleSystem&) = default;
  ~ParticleSystem() override;

  // Main settings. A cycle lasts duration seconds; a looping system starts the next at its end.
  float Duration() const { return duration_; }
  void SetDuration(float seconds) { duration_ = std::max(0.01f, seconds); }
  bool Looping() const { return looping_; }
  void SetLooping(bool on) { looping_ = on; }
  bool PlayOnEnable() const { return playOnEnable_; }
  void SetPlayOnEnable(bool on) { playOnEnable_ = on; }
  int MaxParticles() const { return maxParticles_; }
  void SetMaxParticles(int n) { maxParticles_ = std::max(0, n); }
  // Lifetime and speed, each random between two constants (equal for a constant).
  void SetStartLifetime(float min, float max) { lifetime_ = {min, max}; }
  void SetStartSpeed(float min, float max) { speed_ = {min, max}; }
  // Size per axis, each random between its two constants.
  void SetStartSize(Vector2 min, Vector2 max) {
    sizeMin_ = min;
    sizeMax_ = max;
  }
  Vector2 StartSizeMin() const { return sizeMin_; }
  Vector2 StartSizeMax() const { return sizeMax_; }
  void SetStartColor(const Color& c) { startColor_ = c; }
  // Multiples of 9.81 units a second squared, down in world space.
  void SetGravityModifier(float g) { gravity_ = g; }
  void SetSimulationSpace(Space s) { space_ = s; }
  Space SimulationSpace() const { return space_; }
  void SetUseUnscaledTime(bool on) { unscaled_ = on; }

  // Emission.
  void SetRateOverTime(float perSecond) { rate_ = std::max(0.0f, perSecond); }
  void SetBursts(std::vector<Burst> bursts) { bursts_ = std::move(bursts); }
  void AddBurst(float time, int count) { bursts_.push_back({time, count}); }

  // Shape: particles start inside a box (of size scale), a sphere or the base disc of a cone
  // (of radius times scale), and fly up the local y axis (box), out from the centre (sphere), or
  // up within angle degrees of it (cone).
  void SetShape(Shape s) { shape_ = s; }
  void SetShapeScale(Vector3 s) { shapeScale_ = s; }
  Vector3 ShapeScale() const { return shapeScale_; }
  void SetShapeRadius(float r) { radius_ = std::max(0.0f, r); }
  void SetConeAngle(float degrees) { coneAngle_ = Clamp(degrees, 0.0f, 90.0f); }

  // Over each particle's life the colour blends from the first key to the second (multiplying
  // the start colour) and the size is scaled from the first factor to the second.
  void SetColorOverLifetime(const Color& start, const Color& end) {
    colorStart_ = start;
    colorEnd_ = end;
  }
  void SetSizeOverLifetime(float start, float end) {
    sizeStart_ = start;
    sizeEnd_ = end;
  }

  // What each particle shows; none draws solid squares.
  void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
  // Sorting among world items (inside a canvas, particles draw in tree order like any graphic).
  const std::string& SortingLayer() const { return sortingLayer_; }
  void SetSortingLayer(std::string layer) { sortingLayer_ = std::move(layer); }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  bool DrawsAsWorldItem() const override { return IsEnabled() && IsAlive(); }
  const GameObject* WorldObject() const override { return GetGameObject(); }
  const std::string& WorldSortingLayer() const override { return sortingLayer_; }
  int WorldSortingOrder() const override { return sortingOrder_; }
  void BuildWorldMesh(Mesh& mesh) const override { BuildMesh(mesh); }
  MaterialKind WorldMaterial() const override { return Material(); }

  // Restarts the generator: the same seed gives the same particles.
  void SetRandomSeed(uint32_t seed) { random_.seed(seed); }

  // Starts emitting from the start of a cycle (no change when already playing).
  void Play();
  // Stops emitting; live particles run out their lives unless clear is set.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  // Emits count particles at once.
  void Emit(int count);
  bool IsPlaying() const { return playing_; }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& Particles() const { return particles_; }
  // Advances by seconds; the frame hook calls it with the frame's delta.
  void Simulate(float seconds);

  void PopulateMesh(Mesh& mesh) const override;

  std::string TypeName() const override { return "ParticleSystem"; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // A copy gets a generator of its own, so copies do not emit in step.
  void OnCloned(const Component& source, bool keepWorld) override;

 private:
  struct Range {
    float min = 0, max = 0;
  };
  float Draw(Range r);
  float Draw(float min, float max) { return Draw(Range{min, max}); }
  void EmitOne(const Transform* t);
  void EmitBetween(float from, float to);
  void Unhook();

  float duration_ = 5;
  bool looping_ = true;
  bool playOnEnable_ = true;
  int maxParticles_ = 1000;
  Range lifetime_{5, 5};
  Range speed_{5, 5};
  Vector2 sizeMin_{1, 1}, sizeMax_{1, 1};
  Color startColor_ = Color::White();
  float gravity_ = 0;
  Space space_ = Space::LOCAL;
  bool unscaled_ = false;
  float rate_ = 10;
  std::vector<Burst> bursts_;
  Shape shape_ = Shape::CONE;
  Vector3 shapeScale_{1, 1, 1};
  float radius_ = 1;
  float coneAngle_ = 25;
  Color colorStart_ = Color::White(), colorEnd_ = Color::White();
  float sizeStart_ = 1, sizeEnd_ = 1;
  std::shared_ptr<const Sprite> sprite_;
  std::string sortingLayer_ = "Default";
  int sortingOrder_ = 0;

  std::mt19937 random_;
  std::vector<Particle> particles_;
  bool playing_ = false;
  float cycleTime_ = 0;
  float rateCarry_ = 0;
  // The frame hook belongs to this instance: a copy starts without one.
  struct HookId {
    int id = -1;
    HookId() = default;
    HookId(const HookId&) {}
    HookId& operator=(const HookId&) { return *this; }
  };
  HookId hook_;
};

}  // namespace platform
