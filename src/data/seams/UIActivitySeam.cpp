/*
 * Defines one void seam that starts out with no answer.
 */
#include "data/seams/UIActivitySeam.h"

namespace tuvex {

Seam<void()> UIActivitySeam::start{"UIActivity.Start", "called before its screen registered it: skipped for now"};

}  // namespace tuvex
