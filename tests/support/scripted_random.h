#pragma once
// The one scripted stand-in for the shared generator, so that a test can put every draw exactly
// where it wants it: it hands out the listed fractions and whole numbers in order and records
// every draw it was asked for. A test installs it with platform::SetRandomSource and puts the
// seeded default back with platform::SetRandomSource(nullptr) in its TearDown.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Random.h"

namespace tuvex::test {

class ScriptedRandom : public platform::RandomSource {
 public:
  std::deque<float> fractions;
  std::deque<int32_t> ints;
  // Every draw in order: "F" for a fraction, "I(a,b)" for a whole number.
  std::vector<std::string> calls;
  // The bounds of every whole-number draw, in order.
  std::vector<std::pair<int32_t, int32_t>> intCalls;
  // Unset, a draw past the lists fails the test. Set, it answers this fraction, or the lowest
  // whole number, instead: a source that answers every draw alike has empty lists and this.
  std::optional<float> fallback;

  float Fraction() override {
    calls.push_back("F");
    if (fractions.empty()) {
      if (fallback) return *fallback;
      ADD_FAILURE() << "unscripted RandomFraction";
      return 0;
    }
    const float value = fractions.front();
    fractions.pop_front();
    return value;
  }

  int32_t Int(int32_t a, int32_t b) override {
    calls.push_back("I(" + std::to_string(a) + "," + std::to_string(b) + ")");
    intCalls.emplace_back(a, b);
    if (ints.empty()) {
      if (!fallback) ADD_FAILURE() << "unscripted RandomInt(" << a << ", " << b << ")";
      return a;
    }
    const int32_t value = ints.front();
    ints.pop_front();
    return value;
  }

  // Every listed draw was taken.
  bool Spent() const { return fractions.empty() && ints.empty(); }
};

}  // namespace tuvex::test
