#pragma once
// A marker receiver of the moves: Play(number) plays the ring's hit clip of that number once on
// the ring sounds' main source; a number outside the clips plays nothing.
#include <string>

#include "platform/engine/Component.h"

namespace tuvex {

class PlayNumber : public platform::Component {
 public:
  PlayNumber() = default;
  PlayNumber(const PlayNumber&) = default;

  void Play(int number);
  // The marker operation by name; registering twice is harmless.
  static void RegisterOperations();

  std::string TypeName() const override { return "PlayNumber"; }
};

}  // namespace tuvex
