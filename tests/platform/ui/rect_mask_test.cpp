// A list on a canvas of its own, hanging out of a masked viewport: the masks of what holds it
// neither cut it nor hide it from taps, while a mask inside its own canvas still does.
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectMask2D.h"
#include "platform/widgets/UIImage.h"
#include "support/pixels.h"

namespace {

using namespace platform;
using namespace tuvex::test;

class RectMaskTest : public UiPixelTest {};

TEST_F(RectMaskTest, ACanvasSortedOnItsOwnIsNotCutByTheMasksAboveIt) {
  auto* viewport = Box("Viewport", nullptr, 500, 1000, 200, 200);  // 400..600 x 900..1100
  viewport->GetGameObject()->AddComponent<RectMask2D>();
  Image("Inside", viewport->GetGameObject(), 100, 100, 400, 50, Color::Red());
  // An open list hanging out of the viewport, on its own canvas.
  auto* list = Box("List", viewport->GetGameObject(), 100, -100, 200, 300);  // 400..600 x 650..950
  auto* listCanvas = list->GetGameObject()->AddComponent<Canvas>();
  listCanvas->SetOverrideSorting(true);
  listCanvas->SetSortingOrder(5);
  UIImage* item = Image("Item", list->GetGameObject(), 100, 150, 200, 300, Color::Green());
  UIRuntime::Get().UpdateCanvases();
  EXPECT_FALSE(RectMask2D::ClipFor(item->GetGameObject()).has_value());
  EXPECT_TRUE(RectMask2D::ClipFor(viewport->GetGameObject()->GetChild(0)).has_value());
  EXPECT_EQ(At(500, 700), (Rgba{0, 255, 0, 255})) << "the list draws below the viewport";
  EXPECT_EQ(At(650, 1000).r, 0x0D) << "the masked image is still cut";
  EXPECT_EQ(UIRuntime::Get().Events().Raycast({500, 700}), item->GetGameObject()) << "and takes taps there";
  // A mask inside the list's own canvas still clips it.
  list->GetGameObject()->AddComponent<RectMask2D>();
  Image("Wide", list->GetGameObject(), 100, 50, 600, 20, Color::Blue());
  EXPECT_EQ(At(750, 700).b, 0x20) << "cut by the list's own mask";
  EXPECT_EQ(At(500, 700), (Rgba{0, 0, 255, 255}));
}

}  // namespace
