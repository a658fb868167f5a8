/*
 * Defines one void seam, empty until an answer is registered.
 */
#include "data/seams/UIAnglesSeam.h"

namespace tuvex {

Seam<void()> UIAnglesSeam::clean{"UIAngles.Clean", "called before its screen registered it: skipped for now"};

}  // namespace tuvex
