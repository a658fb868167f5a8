#pragma once
// The screens' side of a cash change: twenty coins fly between the cash counter and the place the
// money came from or went to, the amount floats up from there, and the counter counts to the new
// amount with the cash-loop sound. It runs on its own component, so that the screen manager's
// stop of its pop-up routines never cuts a count short.
#include <cstdint>
#include <random>
#include <string>

#include "data/seams/UIControllerSeam.h"
#include "platform/anim/Tween.h"
#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace tuvex {

class UIController;

class CashAnimation : public platform::Component {
 public:
  static constexpr int COINS = 20;
  static constexpr double COIN_STAGGER = 0.025;
  static constexpr double COIN_SCALE = 0.2;
  static constexpr double COIN_FLIGHT = 0.2;
  static constexpr double AMOUNT_DELAY = 0.1;
  static constexpr double AMOUNT_RISE = 1.25;
  static constexpr double AMOUNT_LIFE = 1.5;
  static constexpr double COUNT_DELAY = 0.25;
  static constexpr double COUNT_TIME = 0.75;
  // The engine template of the floating amount.
  static constexpr const char* AMOUNT_TEMPLATE = "CashAmountLabel";

  CashAnimation() = default;
  CashAnimation(const CashAnimation&) : platform::Component() {}

  void Play(const UIControllerSeam::CashChange& change);

  std::string TypeName() const override { return "CashAnimation"; }

 private:
  void FlyCoins(UIController& controller, bool down, platform::Vector3 counter);
  void CountTo(int32_t from, int32_t to);
  static platform::Routine ShowAmount(CashAnimation* self, std::string text);
  void FloatAmount(const std::string& text);
  // Where CashTarget points, or the point under the last tap.
  platform::Vector3 MoneyPoint() const;

  platform::Tween count_;
  bool counting_ = false;
  // Coin jitter is decoration: it never draws from the game's shared generator.
  std::minstd_rand jitter_{20240601u};
};

}  // namespace tuvex
