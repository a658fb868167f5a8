// A graphic's tint multiplies its colour when drawn, and each can change without the other.
#include "platform/widgets/UIImage.h"
#include "support/pixels.h"

namespace {

using namespace platform;
using namespace tuvex::test;

class GraphicTest : public UiPixelTest {};

TEST_F(GraphicTest, GraphicTintMultipliesTheColourWithoutChangingIt) {
  UIImage* image = Image("Tinted", nullptr, 100, 100, 50, 50, Color(1, 0.5f, 0, 1));
  image->SetTint(Color(0.5f, 1, 1, 1));
  EXPECT_EQ(image->GetColor(), Color(1, 0.5f, 0, 1));
  ExpectNear(At(100, 100), {128, 128, 0, 255}, 1, "tinted");
  image->SetColor(Color::White());
  EXPECT_EQ(image->Tint(), Color(0.5f, 1, 1, 1)) << "a new colour keeps the tint";
  ExpectNear(At(100, 100), {128, 255, 255, 255}, 1, "recoloured");
}

}  // namespace
