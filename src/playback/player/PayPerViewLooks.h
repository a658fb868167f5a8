#pragma once
// The pay-per-view looks of the ring, one per show type of each brand: the show type's picture
// as the ring's logo and seven colours (three ropes, signs, posts, turnbuckles, mat), each
// look's colours turned from its own hue so that no two show types dress the ring alike.
#include <vector>

#include "playback/player/ShowPlayer.h"

namespace tuvex {

class PayPerViewLooks {
 public:
  static constexpr int LOOKS = 24;
  // The looks of the player's own federation (brand 0) or of the second brand (brand 1).
  static std::vector<ShowPlayer::CustomColors> For(int brand);
};

}  // namespace tuvex
