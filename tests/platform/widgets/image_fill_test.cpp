// A sliced sprite set to fill: a bar cut at its fill line whose rounded ends keep their width.
#include <algorithm>
#include <cmath>

#include "platform/assets/Sprite.h"
#include "platform/assets/Texture.h"
#include "platform/render/Mesh.h"
#include "platform/widgets/UIImage.h"
#include "support/pixels.h"

namespace {

using namespace platform;
using namespace tuvex::test;

class ImageFillTest : public UiPixelTest {};

TEST_F(ImageFillTest, ASlicedSpriteFillsAsACutBarWithItsEndsKept) {
  auto sprite = Sprite::Load("ui/rounded/12");
  ASSERT_NE(sprite, nullptr);
  ASSERT_FALSE(sprite->Border().IsZero());
  UIImage* bar = Image("Bar", nullptr, 300, 300, 400, 50, Color::White());
  bar->SetSprite(sprite);
  bar->SetType(UIImage::Type::FILLED);
  bar->SetFillMethod(UIImage::FillMethod::HORIZONTAL);
  bar->SetFillAmount(0.5f);
  Mesh mesh;
  bar->PopulateMesh(mesh);
  ASSERT_FALSE(mesh.Empty());
  const Rect r = bar->GetRectTransform()->GetRect();
  const float border = sprite->Border().left * 100 / sprite->PixelsPerUnit();
  float x0 = 1e9f, x1 = -1e9f, leftColumn = -1e9f;
  for (const UIVertex& v : mesh.Batches().front().vertices) {
    x0 = std::min(x0, v.position.x);
    x1 = std::max(x1, v.position.x);
    // The left corner's picture ends where the border ends.
    if (std::abs(v.uv.x - (sprite->UV().XMin() + sprite->Border().left / sprite->GetTexture()->Width())) < 1e-4f) {
      leftColumn = v.position.x;
    }
  }
  EXPECT_FLOAT_EQ(x0, r.XMin());
  EXPECT_NEAR(x1, r.XMin() + r.width * 0.5f, 1e-3) << "cut at the fill line";
  EXPECT_NEAR(leftColumn, r.XMin() + border, 1e-3) << "the rounded end keeps its width";
  // Its left end on screen is the same as the sliced, unfilled bar's.
  const Rgba filledCorner = At(100 + 2, 300);
  bar->SetType(UIImage::Type::SLICED);
  EXPECT_EQ(At(100 + 2, 300), filledCorner);
  bar->SetType(UIImage::Type::FILLED);
  EXPECT_EQ(At(450, 300).r, 0x0D) << "nothing past the fill";
}

}  // namespace
