/*
 * Defines the single hook through which the tutorial is begun.
 */
#include "data/seams/UITutorialSeam.h"

namespace tuvex {

Seam<void()> UITutorialSeam::first{"UITutorial.First", "called before the tutorial started: no tutorial begins"};

}  // namespace tuvex
