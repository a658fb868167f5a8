/*
 * Defines the hook that pushes the support key's text to a support screen that is already built.
 */
#include "data/seams/UINewsSeam.h"

namespace tuvex {

Seam<void(std::string_view)> UINewsSeam::showSupportKey{
    "UINews.supportKey", "written before the support screen was built: it reads the key when it shows"};

}  // namespace tuvex
