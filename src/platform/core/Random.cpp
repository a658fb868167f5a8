/*
 * Keeps one replaceable source that the free functions draw from. A run repeats only with the same
 * seed and the same calls in the same order, because draws advance shared state; an added or
 * dropped call shifts what follows.
 */
#include "platform/core/Random.h"

#include <random>

namespace platform {
namespace {

class SeededSource final : public RandomSource {
 public:
  explicit SeededSource(uint64_t seed) : engine_(seed) {}

  float Fraction() override {
    // 24 bits of the draw over 2^24 - 1 gives both 0 and 1 exactly.
    const uint32_t bits = static_cast<uint32_t>(engine_() >> 40);
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1u);
  }

  int32_t Int(int32_t a, int32_t b) override {
    // Takes no draw. Without this exit, equal bounds would give a span of 0 and a division by zero
    // below.
    if (a == b) return a;
    // Turns the bounds into an inclusive range that keeps a and leaves out b: (2, 5) gives 2 to 4,
    // (5, 2) gives 3 to 5. The 64-bit types keep the span from overflowing at the int32 extremes.
    const int64_t lo = a < b ? a : static_cast<int64_t>(b) + 1;
    const int64_t hi = a < b ? static_cast<int64_t>(b) - 1 : a;
    const uint64_t span = static_cast<uint64_t>(hi - lo) + 1;
    return static_cast<int32_t>(lo + static_cast<int64_t>(engine_() % span));
  }

 private:
  std::mt19937_64 engine_;
};

std::shared_ptr<RandomSource>& Current() {
  static std::shared_ptr<RandomSource> source = std::make_shared<SeededSource>(std::random_device{}());
  return source;
}

uint64_t& LastSeed() {
  static uint64_t seed = std::random_device{}();
  return seed;
}

}  // namespace

void SeedRandom(uint64_t seed) {
  LastSeed() = seed;
  Current() = std::make_shared<SeededSource>(seed);
}

void SetRandomSource(std::shared_ptr<RandomSource> source) {
  // Restoring starts the last seed's sequence from its beginning, not from where it was
  // interrupted.
  Current() = source ? std::move(source) : std::make_shared<SeededSource>(LastSeed());
}

float RandomFraction() { return Current()->Fraction(); }

int32_t RandomInt(int32_t a, int32_t b) { return Current()->Int(a, b); }

float RandomRange(float x, float y) { return x + (y - x) * RandomFraction(); }

Vector3f InsideUnitSphere() {
  for (;;) {
    // Points of the cube outside the sphere are thrown away, so the number of draws varies, three
    // per try. The braces fix the order x, y, z. A scripted source must in time yield a point
    // inside.
    Vector3f v{RandomRange(-1, 1), RandomRange(-1, 1), RandomRange(-1, 1)};
    if (v.x * v.x + v.y * v.y + v.z * v.z <= 1.0f) return v;
  }
}

}  // namespace platform
