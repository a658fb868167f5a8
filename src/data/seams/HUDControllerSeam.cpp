/*
 * Holds the one shared instance of the seam, constructed without an answer.
 */
#include "data/seams/HUDControllerSeam.h"

namespace tuvex {

Seam<void()> HUDControllerSeam::disable{"HUDController.Disable",
                                        "called before its screen registered it: skipped for now"};

}  // namespace tuvex
