#pragma once
// What the lower layers ask of the show player (ShowPlayer), which sits above them: whether
// playback runs as the quick-simulation view, the settings switch that changes it, and the show
// handed to it to play. The show player registers its answers when it starts; until then each
// call is logged once: the question is answered with the stored setting ("QuickSim", on by
// default), the switch only stores, and the hand-over is skipped.
#include <cstdint>
#include <memory>

#include "data/seams/Seam.h"
#include "platform/assets/Sprite.h"

namespace tuvex {

class Show;

class ShowPlayerSeam {
 public:
  // ShowPlayer::isQuick: playback runs as the quick-simulation view.
  static bool IsQuick();
  // ShowPlayer::isQuick = quick (the settings switch and the sound manager's start-up).
  static void SetQuick(bool quick);

  // ShowPlayer::show and ShowPlayer::p4v: the show about to be played and the month's show type.
  static void HandOver(std::shared_ptr<Show> show, int32_t p4v);

  // ShowPlayer::showImageA, showImageB and showImageC: the three layers of the show's logo.
  using Picture = std::shared_ptr<const platform::Sprite>;
  static void SetShowImages(Picture a, Picture b, Picture c);

  static Seam<bool()> isQuick;
  static Seam<void(bool)> setQuick;
  static Seam<void(std::shared_ptr<Show>, int32_t)> handOver;
  static Seam<void(Picture, Picture, Picture)> setShowImages;
};

}  // namespace tuvex
