/*
 * Maps four screen types to factories that build their panel under the parent the registry passes
 * in, and lets UISegmentSetup register its own screens.
 */
#include "booking/BookingScreens.h"

#include "booking/UIAddSegment.h"
#include "booking/UIMerchTable.h"
#include "booking/UISegmentSetup.h"
#include "booking/UIShowPreview.h"
#include "booking/UIShowSetup.h"
#include "shell/ScreenRegistry.h"

namespace tuvex {

void BookingScreens::Register(ScreenRegistry& screens) {
  // The lambdas spell out Panel* so that they share one return type, whichever type a Build
  // returns.
  screens.Register(ScreenType::ShowSetup,
                   [](platform::GameObject* parent) -> Panel* { return UIShowSetup::Build(parent); });
  screens.Register(ScreenType::ShowPreview,
                   [](platform::GameObject* parent) -> Panel* { return UIShowPreview::Build(parent); });
  screens.Register(ScreenType::AddSegment,
                   [](platform::GameObject* parent) -> Panel* { return UIAddSegment::Build(parent); });
  screens.Register(ScreenType::MerchTable,
                   [](platform::GameObject* parent) -> Panel* { return UIMerchTable::Build(parent); });
  UISegmentSetup::Register(screens);
}

}  // namespace tuvex
