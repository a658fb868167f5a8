// Sorting groups, sprite masks and per-graphic clip rects, checked on headless software renders
// pixel by pixel (and through hit tests where clipping hides taps).
#include <SDL.h>

#include "platform/anim/Tweens.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/RigRenderer.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RenderQueue.h"
#include "support/ui_fixture.h"

namespace {

using namespace platform;
using namespace tuvex::test;

struct Rgba {
  int r, g, b;
  bool operator==(const Rgba&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Rgba& c) {
  return os << "(" << c.r << "," << c.g << "," << c.b << ")";
}

constexpr Rgba RED{255, 0, 0}, GREEN{0, 255, 0}, BLUE{0, 0, 255}, BACKGROUND{0x0D, 0x10, 0x20};

class SortGroupTest : public UiTest {
 protected:
  void TearDown() override {
    if (surface) SDL_FreeSurface(surface);
    SpriteRenderer::SetSortingLayers({"Default"});
    UiTest::TearDown();
  }
  void Render() {
    if (surface) SDL_FreeSurface(surface);
    surface = UIRuntime::Get().RenderToSurface();
    ASSERT_NE(surface, nullptr);
  }
  // The pixel at (x, y) in screen pixels from the lower-left.
  Rgba At(int x, int y) const {
    const int row = surface->h - 1 - y;
    const auto* p = static_cast<const uint8_t*>(surface->pixels) + row * surface->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }
  // A camera showing 100 pixels a world unit, the world origin at the screen's centre (540, 960).
  void WorldCamera() {
    GameObject* cam = CreateObject("Camera");
    cam->AddComponent<Transform>();
    cam->AddComponent<Camera>()->SetOrthographicSize(9.6f);
  }
  // A one-unit square sprite (100 pixels) scaled sx wide, centred at world x.
  SpriteRenderer* Square(const std::string& name, GameObject* parent, float x, float sx, Color color, int order) {
    static const auto white = Sprite::Load("ui/white");
    EXPECT_NE(white, nullptr);
    auto big = Sprite::Create(white->GetTexture(), std::nullopt, Vector2::Half(), 4);
    GameObject* g = CreateObject(name);
    auto* t = g->AddComponent<Transform>();
    if (parent) g->SetParent(parent, false);
    t->SetLocalPosition({x, 0, 0});
    t->SetLocalScale({sx, 1, 1});
    auto* r = g->AddComponent<SpriteRenderer>();
    r->SetSprite(big);
    r->SetColor(color);
    r->SetSortingOrder(order);
    return r;
  }

  SDL_Surface* surface = nullptr;
};

// Red A (order 0, 490..590) and green B (order -5, 540..640) inside the group; blue C (order -2,
// 390..690) outside it.
TEST_F(SortGroupTest, AGroupSortsItsSubtreeAsOneUnitAmongItsNeighbours) {
  WorldCamera();
  GameObject* holder = CreateObject("Group");
  holder->AddComponent<Transform>();
  auto* group = holder->AddComponent<SortingGroup>();
  Square("A", holder, 0.0f, 1, Color::Red(), 0);
  Square("B", holder, 0.5f, 1, Color::Green(), -5);
  Square("C", nullptr, 0.4f, 3, Color::Blue(), -2);
  SpriteRenderer::SetSortingLayers({"Back", "Default", "Front"});
  struct Case {
    const char* what;
    bool on;
    int order;
    const char* layer;
    Rgba onlyA, aAndB, onlyB;
  };
  const Case cases[] = {
      {"group above C", true, 10, "Default", RED, RED, GREEN},
      {"group below C: A's own order no longer lifts it", true, -10, "Default", BLUE, BLUE, BLUE},
      {"an earlier layer puts the group under C", true, 100, "Back", BLUE, BLUE, BLUE},
      {"a later layer puts the group over C", true, -100, "Front", RED, RED, GREEN},
      {"off: each child sorts by itself", false, -10, "Back", RED, RED, BLUE},
  };
  for (const Case& c : cases) {
    group->SetEnabled(c.on);
    group->SetSortingOrder(c.order);
    group->SetSortingLayer(c.layer);
    Render();
    EXPECT_EQ(At(510, 960), c.onlyA) << c.what;
    EXPECT_EQ(At(565, 960), c.aAndB) << c.what;  // inside the group A (0) stays over B (-5)
    EXPECT_EQ(At(620, 960), c.onlyB) << c.what;
    EXPECT_EQ(At(670, 960), BLUE) << c.what;
    EXPECT_EQ(At(380, 960), BACKGROUND) << c.what;
  }
}

TEST_F(SortGroupTest, NestedGroupsStayInsideTheirOuterGroup) {
  WorldCamera();
  GameObject* outer = CreateObject("Outer");
  outer->AddComponent<Transform>();
  outer->AddComponent<SortingGroup>()->SetSortingOrder(0);
  GameObject* inner = CreateObject("Inner");
  inner->AddComponent<Transform>();
  inner->SetParent(outer, false);
  inner->AddComponent<SortingGroup>()->SetSortingOrder(50);  // high, but only within Outer
  Square("InnerRed", inner, 0.0f, 1, Color::Red(), 0);
  Square("OuterGreen", outer, 0.5f, 1, Color::Green(), 20);
  Square("Blue", nullptr, 0.4f, 3, Color::Blue(), 5);
  Render();
  // Outer (0) sits under Blue (5), with everything in it, the inner group's 50 included.
  EXPECT_EQ(At(510, 960), BLUE);
  EXPECT_EQ(At(620, 960), BLUE);
  outer->GetComponent<SortingGroup>()->SetSortingOrder(6);
  Render();
  // Over Blue now; inside Outer the inner group (50) covers OuterGreen (20).
  EXPECT_EQ(At(510, 960), RED);
  EXPECT_EQ(At(565, 960), RED);
  EXPECT_EQ(At(620, 960), GREEN);
}

TEST_F(SortGroupTest, AClipRectCutsDrawingAndTapsAndMeetsRectMasks) {
  Graphic* red = Panel("Red", nullptr, 300, 300, 200, 200, Color::Red());  // 200..400
  red->SetClipRect(Rect(250, 250, 100, 100));
  Render();
  EXPECT_EQ(At(260, 260), RED);
  EXPECT_EQ(At(340, 340), RED);
  EXPECT_EQ(At(220, 300), BACKGROUND);
  EXPECT_EQ(At(360, 300), BACKGROUND);
  auto hits = [&](Vector2 p) { return RenderQueue::Collect(*engine).Raycast(p); };
  EXPECT_EQ(hits({260, 260}).size(), 1u);
  EXPECT_TRUE(hits({220, 220}).empty()) << "a tap outside the clip misses";
  red->DisableClipRect();
  Render();
  EXPECT_EQ(At(220, 300), RED);
  EXPECT_EQ(hits({220, 220}).size(), 1u);

  // Under a rect mask (300..500 across) the two clips intersect: only 300..350 shows.
  auto* masked = Box("Mask", nullptr, 400, 800, 200, 200);  // 300..500, 700..900
  masked->GetGameObject()->AddComponent<RectMask2D>();
  // Centred on the mask's left edge: 200..400 across.
  Graphic* green = Panel("Green", masked->GetGameObject(), 0, 100, 200, 200, Color::Green());
  Render();
  ASSERT_EQ(At(310, 800), GREEN) << "the panel spans 200..400, masked to 300..400";
  EXPECT_EQ(At(290, 800), BACKGROUND);
  green->SetClipRect(Rect(250, 700, 100, 200));  // 250..350
  Render();
  EXPECT_EQ(At(310, 800), GREEN);
  EXPECT_EQ(At(340, 800), GREEN);
  EXPECT_EQ(At(290, 800), BACKGROUND) << "outside the mask";
  EXPECT_EQ(At(360, 800), BACKGROUND) << "outside the clip rect";
  EXPECT_EQ(hits({340, 800}).size(), 1u);
  EXPECT_TRUE(hits({360, 800}).empty());
  EXPECT_TRUE(hits({290, 800}).empty());
  // A graphic that is not maskable escapes the mask but not its own clip rect.
  green->SetMaskable(false);
  Render();
  EXPECT_EQ(At(290, 800), GREEN);
  EXPECT_EQ(At(360, 800), BACKGROUND);
  EXPECT_TRUE(hits({290, 800}).empty()) << "taps stay inside the mask";
}

// A one-unit mask at 490..590 over blue (unmasked, 390..690); red (order 1, inside, 540..640)
// and green (order 2, outside, 440..540).
TEST_F(SortGroupTest, SpriteMasksShowSpritesInsideOrOutsideThem) {
  WorldCamera();
  GameObject* maskObject = CreateObject("Mask");
  maskObject->AddComponent<Transform>();
  auto* mask = maskObject->AddComponent<SpriteMask>();
  SpriteRenderer* shape = Square("Shape", nullptr, 0, 1, Color::White(), 0);
  mask->SetSprite(shape->GetSprite());
  shape->SetEnabled(false);  // only its sprite is wanted
  Square("Blue", nullptr, 0.4f, 3, Color::Blue(), 0);
  auto* red = Square("Red", nullptr, 0.5f, 1, Color::Red(), 1);
  red->SetMaskInteraction(SpriteMaskInteraction::VISIBLE_INSIDE_MASK);
  auto* green = Square("Green", nullptr, -0.5f, 1, Color::Green(), 2);
  green->SetMaskInteraction(SpriteMaskInteraction::VISIBLE_OUTSIDE_MASK);
  Render();
  EXPECT_EQ(At(560, 960), RED) << "inside the mask";
  EXPECT_EQ(At(620, 960), BLUE) << "red outside the mask is hidden";
  EXPECT_EQ(At(460, 960), GREEN) << "green outside the mask";
  EXPECT_EQ(At(510, 960), BLUE) << "green inside the mask is hidden";
  EXPECT_EQ(At(380, 960), BACKGROUND) << "the mask itself draws nothing";
  // A sorting range of (order 0, order 1] keeps the mask off green: it shows whole.
  mask->SetSortingRange("Default", 0, "Default", 1);
  Render();
  EXPECT_EQ(At(560, 960), RED);
  EXPECT_EQ(At(620, 960), BLUE);
  EXPECT_EQ(At(510, 960), GREEN);
  // Without any mask an inside sprite shows nowhere and an outside one everywhere.
  mask->SetEnabled(false);
  Render();
  EXPECT_EQ(At(560, 960), BLUE);
  EXPECT_EQ(At(510, 960), GREEN);
  red->SetMaskInteraction(SpriteMaskInteraction::NONE);
  Render();
  EXPECT_EQ(At(620, 960), RED);
}

// A rig of one red part (order 0) at 490..590 over a blue sprite (order 5) at 390..690: its
// material colour multiplies the part's own colour and its sorting layer carries the whole rig.
TEST_F(SortGroupTest, ARigsMaterialColourTintsItsPartsAndItsLayerLiftsItOverHigherOrders) {
  WorldCamera();
  SpriteRenderer::SetSortingLayers({"Default", "Background"});
  GameObject* figure = CreateObject("Figure");
  figure->AddComponent<Transform>();
  auto* rig = figure->AddComponent<RigRenderer>();
  rig->AddPart(Square("Part", figure, 0, 1, Color::Red(), 0));
  SpriteRenderer* behind = Square("Behind", nullptr, 0, 3, Color::Blue(), 5);
  Render();
  EXPECT_EQ(At(540, 960), BLUE) << "on one layer the higher order is in front";
  rig->SetSortingLayer("Background");
  EXPECT_EQ(figure->GetComponent<SortingGroup>()->SortingLayer(), "Background");
  Render();
  EXPECT_EQ(At(540, 960), RED) << "a later layer is in front whatever the order";
  rig->SetMaterialColor({0.5f, 0.5f, 0.5f, 1});
  Render();
  EXPECT_EQ(At(540, 960), (Rgba{128, 0, 0})) << "the material dims the part";
  rig->SetColor({0, 0, 0, 1});
  rig->SetMaterialColor({1, 1, 1, 1});
  Render();
  EXPECT_EQ(At(540, 960), (Rgba{0, 0, 0})) << "the sprite colour still applies under a white material";
  // A sprite's material colour alone, and its tween.
  behind->SetMaterialColor({0, 0, 0.5f, 1});
  Render();
  EXPECT_EQ(At(420, 960), (Rgba{0, 0, 128}));
  Tweens::MaterialColorTo(behind, {1, 1, 1, 1}, 1).SetEase(Ease::LINEAR);
  engine->Advance(0.5);
  EXPECT_NEAR(behind->MaterialColor().b, 0.75f, 0.05f);
  EXPECT_EQ(behind->GetColor(), Color::Blue()) << "the sprite colour is left";
  engine->Advance(0.6);
  EXPECT_EQ(behind->MaterialColor(), Color::White());
  // A part added later takes the rig's material colour as well.
  rig->SetMaterialColor({0.25f, 0.25f, 0.25f, 1});
  SpriteRenderer* late = Square("Late", figure, 1, 1, Color::White(), 0);
  rig->AddPart(late);
  EXPECT_EQ(late->MaterialColor().r, 0.25f);
}

}  // namespace
