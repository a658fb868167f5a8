#pragma once
// What the player state asks of the colour-scheme views (every UIButtonScheme and UIScheme),
// which sit above it. The views register their answer when they start; until then the call is
// logged once and skipped, as a view shown later reads the scheme itself.
#include "data/seams/Seam.h"

namespace tuvex {

class UISchemeSeam {
 public:
  // The shown handlers of every UIButtonScheme and UIScheme that exists: they re-apply the
  // colour scheme of the brand being played.
  static void RefreshAll();

  static Seam<void()> refreshAll;
};

}  // namespace tuvex
