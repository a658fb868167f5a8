#pragma once
// The one shared generator that every game rule draws from, so that a seeded run repeats draw
// for draw. Cosmetic effects use their own generators, never this one.
#include <cstdint>
#include <memory>

namespace platform {

// A source of draws. Tests can install a scripted one to hit exact boundaries.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A fraction in [0, 1], both ends included.
  virtual float Fraction() = 0;
  // A whole number in [a, b): a when a == b; between the bounds when a > b.
  virtual int32_t Int(int32_t a, int32_t b) = 0;
};

void SeedRandom(uint64_t seed);
// Replaces the shared source (for tests); nullptr restores the seeded default.
void SetRandomSource(std::shared_ptr<RandomSource> source);

float RandomFraction();
int32_t RandomInt(int32_t a, int32_t b);
// A real number in [x, y].
float RandomRange(float x, float y);

struct Vector3f {
  float x = 0, y = 0, z = 0;
};
Vector3f InsideUnitSphere();

}  // namespace platform
