// Layout groups, layout elements and size fitters: the sizes and places they give children.
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "support/ui_fixture.h"

namespace {

using namespace platform;
using namespace tuvex::test;

// These tests build small trees of rects under the canvas, set up a layout group or fitter by
// hand, and compare the sizes and corners it gives with worked sums. The helpers give each tree a
// container at the canvas origin, so a world corner can be read as a position inside the
// container. Most tests force the rebuild of that container before reading results, while the
// fitter test lets an engine frame do it. World corners are indexed from the lower-left: 0 is
// lower-left, 1 top-left and 2 top-right.
class LayoutTest : public UiTest {
 protected:
  // A container of this size with its lower-left at the canvas origin.
  RectTransform* Container(float w, float h) {
    auto* rt = RectTransform::Create("Container", canvasObject);
    rt->Place({0, 0}, {0, 0}, {w, h});
    return rt;
  }
  RectTransform* Child(RectTransform* parent, const std::string& name, float w, float h) {
    auto* rt = RectTransform::Create(name, parent->GetGameObject());
    rt->SetSizeDelta({w, h});
    return rt;
  }
  // A negative value means the element has no opinion on that property, as the priority test below
  // relies on.
  static LayoutElement* Element(RectTransform* rt, float minW, float prefW, float flexW) {
    auto* e = rt->GetGameObject()->AddComponent<LayoutElement>();
    e->SetMinWidth(minW);
    e->SetPreferredWidth(prefW);
    e->SetFlexibleWidth(flexW);
    return e;
  }
  // Lower-left corner relative to the container (whose lower-left is the canvas origin).
  static Vector2 Corner(RectTransform* rt) { return rt->WorldCorners()[0].XY(); }
};

// Widths go from minimum towards preferred as space allows, and only what is left beyond preferred
// is shared out by flexible weight. At 205 the group is (205 - 130) / (280 - 130) = 0.5 of the
// way, so the children get 75, 75 and 25. At 340 there are 60 units over for a flexible total of
// 3, so 20 a share: 100, 100 + 20 and 50 + 40. At 100 the minimums still hold and the content runs
// past the container.
TEST_F(LayoutTest, HorizontalGroupSharesWidthByMinPreferredAndFlexible) {
  struct Case {
    const char* name;
    float width;
    float expected[3];
  };
  // Children: (min 50, pref 100, flex 0), (min 50, pref 100, flex 1), (min 0, pref 50, flex 2);
  // padding 10 + 10, spacing 5: total min 130, total preferred 280.
  const Case cases[] = {
      {"below min", 100, {50, 50, 0}},
      {"between min and preferred", 205, {75, 75, 25}},
      {"surplus goes to flexible", 340, {100, 120, 90}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* box = Container(c.width, 100);
    auto* group = box->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetPadding({10, 10, 0, 0});
    group->SetSpacing(5);
    // With forced expansion on, A would also take a share of the surplus, and its width of 100 in
    // the last case would not hold.
    group->SetChildForceExpandWidth(false);
    // The 1 x 1 starting size differs from every expected width, so a child the group failed to
    // size would show up.
    RectTransform* kids[3] = {Child(box, "A", 1, 1), Child(box, "B", 1, 1), Child(box, "C", 1, 1)};
    Element(kids[0], 50, 100, 0);
    Element(kids[1], 50, 100, 1);
    Element(kids[2], 0, 50, 2);
    LayoutRebuilder::ForceRebuildLayoutImmediate(box);
    EXPECT_FLOAT_EQ(group->MinWidth(), 130);
    EXPECT_FLOAT_EQ(group->PreferredWidth(), 280);
    // The running x starts after the left padding and moves on by each expected width plus the
    // spacing, which checks the order and the gaps as well as the sizes.
    float x = 10;
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(kids[i]->Size().x, c.expected[i], 1e-3f) << "child " << i;
      EXPECT_NEAR(Corner(kids[i]).x, x, 1e-3f) << "child " << i;
      // Heights are controlled and expanded to the inner height.
      EXPECT_NEAR(kids[i]->Size().y, 100, 1e-3f);
      x += c.expected[i] + 5;
    }
    // Every case hangs a fresh container on the same canvas, so the old one goes at once instead
    // of lingering beside the next.
    DestroyImmediate(box->GetGameObject());
  }
}

TEST_F(LayoutTest, VerticalGroupStacksFromTheTopAndSkipsInactiveAndIgnoredChildren) {
  auto* box = Container(200, 500);
  auto* group = box->GetGameObject()->AddComponent<VerticalLayoutGroup>();
  // The padding order is left, right, top, bottom, so this is 20 at the top.
  group->SetPadding({0, 0, 20, 0});
  group->SetSpacing(10);
  // Without height control the group stacks the children at the heights they already have, 100 and
  // 40. Width control stays on, and A is stretched from 50 to the full 200.
  group->SetChildControlHeight(false);
  group->SetChildForceExpandHeight(false);
  group->SetChildControlWidth(true);
  auto* a = Child(box, "A", 50, 100);
  auto* hidden = Child(box, "Hidden", 50, 300);
  hidden->GetGameObject()->SetActive(false);
  auto* ignored = Child(box, "Ignored", 50, 300);
  ignored->GetGameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
  auto* b = Child(box, "B", 50, 40);
  LayoutRebuilder::ForceRebuildLayoutImmediate(box);
  // Tops: A at 500 - 20, B under A and the spacing.
  EXPECT_NEAR(a->WorldCorners()[1].y, 480, 1e-3f);
  EXPECT_NEAR(b->WorldCorners()[1].y, 480 - 100 - 10, 1e-3f);
  EXPECT_NEAR(a->Size().x, 200, 1e-3f);
  // Neither 300-high child counts towards the preferred height, and no spacing is added for them:
  // the total is 170 with a single gap.
  EXPECT_NEAR(group->PreferredHeight(), 20 + 100 + 10 + 40, 1e-3f);
  // The ignored child keeps the size it had.
  EXPECT_NEAR(ignored->Size().y, 300, 1e-3f);
}

// With control and expansion off on both axes the children keep their own sizes, and the alignment
// moves the whole row as one block. The block is 50 + 70 = 120 wide, so A starts at 180 and B at
// 230, and both rest on the bottom edge although their heights differ.
TEST_F(LayoutTest, ChildAlignmentPlacesUnexpandedContent) {
  auto* box = Container(300, 300);
  auto* group = box->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
  group->SetChildControlWidth(false);
  group->SetChildControlHeight(false);
  group->SetChildForceExpandWidth(false);
  group->SetChildForceExpandHeight(false);
  group->SetChildAlignment(TextAnchor::LOWER_RIGHT);
  auto* a = Child(box, "A", 50, 40);
  auto* b = Child(box, "B", 70, 60);
  LayoutRebuilder::ForceRebuildLayoutImmediate(box);
  EXPECT_NEAR(Corner(a).x, 300 - 120, 1e-3f);
  EXPECT_NEAR(Corner(b).x, 300 - 70, 1e-3f);
  EXPECT_NEAR(Corner(a).y, 0, 1e-3f);
  EXPECT_NEAR(Corner(b).y, 0, 1e-3f);
}

// Cells fill a row from the left, then go down. Cell 4, for example, is in column 1 of row 1: its
// left edge is at 5 + 110 = 115 and its top at 400 - 5 - 55 = 340. Children start at 1 x 1 because
// the grid sets their size itself.
TEST_F(LayoutTest, GridFillsRowsByCellSizeAndColumnCount) {
  auto* box = Container(350, 400);
  auto* grid = box->GetGameObject()->AddComponent<GridLayoutGroup>();
  grid->SetCellSize({100, 50});
  grid->SetSpacing({10, 5});
  grid->SetPadding({5, 5, 5, 5});
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 7; ++i) cells.push_back(Child(box, "Cell" + std::to_string(i), 1, 1));
  LayoutRebuilder::ForceRebuildLayoutImmediate(box);
  // (350 - 10 + 10) / 110 = 3 columns; 3 rows.
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(cells[i]->Size().x, 100, 1e-3f);
    EXPECT_NEAR(cells[i]->Size().y, 50, 1e-3f);
    EXPECT_NEAR(Corner(cells[i]).x, 5 + (i % 3) * 110, 1e-3f);
    EXPECT_NEAR(cells[i]->WorldCorners()[1].y, 400 - 5 - (i / 3) * 55, 1e-3f);
  }
  // Each row counts as cell plus spacing, 55, and the last 5 is taken off because no gap follows
  // the final row: 10 + 165 - 5 = 170.
  EXPECT_NEAR(grid->PreferredHeight(), 10 + 3 * 55 - 5, 1e-3f);

  grid->SetConstraint(GridLayoutGroup::Constraint::FIXED_COLUMN_COUNT);
  grid->SetConstraintCount(2);
  // Hiding the seventh cell leaves six, which two fixed columns turn into three rows. Cell 5 is
  // then the last one, in column 1 of row 2, with its top at 285.
  cells[6]->GetGameObject()->SetActive(false);
  LayoutRebuilder::ForceRebuildLayoutImmediate(box);
  EXPECT_NEAR(Corner(cells[5]).x, 5 + 110, 1e-3f);
  EXPECT_NEAR(cells[5]->WorldCorners()[1].y, 400 - 5 - 2 * 55, 1e-3f);
  EXPECT_NEAR(grid->PreferredWidth(), 10 + 2 * 110 - 10, 1e-3f);
}

// The fitter sits on the same object as the group and resizes it to what the group asks for.
// Heights add up, 6 + 90 + 8 = 104, while the width is that of the widest row, 80 + 10 * 2 = 100,
// plus 4 of padding.
TEST_F(LayoutTest, ContentSizeFitterTakesThePreferredSizeOfItsGroup) {
  auto* box = Container(10, 10);
  auto* group = box->GetGameObject()->AddComponent<VerticalLayoutGroup>();
  group->SetSpacing(4);
  group->SetPadding({2, 2, 3, 3});
  group->SetChildForceExpandHeight(false);
  auto* fitter = box->GetGameObject()->AddComponent<ContentSizeFitter>();
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PREFERRED_SIZE);
  fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PREFERRED_SIZE);
  for (int i = 0; i < 3; ++i) {
    auto* rt = Child(box, "Row" + std::to_string(i), 1, 1);
    auto* e = rt->GetGameObject()->AddComponent<LayoutElement>();
    e->SetPreferredHeight(30);
    e->SetPreferredWidth(80 + 10 * i);
  }
  // Applied at the layout step of the next frame, not only on demand.
  engine->RunFrame();
  EXPECT_NEAR(box->Size().y, 6 + 3 * 30 + 2 * 4, 1e-3f);
  EXPECT_NEAR(box->Size().x, 4 + 100, 1e-3f);
  // One more row next frame grows it.
  auto* extra = Child(box, "Extra", 1, 1);
  extra->GetGameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(50);
  engine->RunFrame();
  // The fourth row brings its own 50 and a third gap of 4, so the height goes from 104 to 158.
  EXPECT_NEAR(box->Size().y, 6 + 3 * 30 + 50 + 3 * 4, 1e-3f);
}

// A child can carry several components that report sizes. The preferred size comes out as the
// larger of the resolved minimum and the resolved preferred value, with each of the two resolved
// by priority on its own.
TEST_F(LayoutTest, LayoutElementWinsOverLowerPriorityComponents) {
  auto* box = Container(10, 10);
  auto* group = box->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
  group->SetSpacing(0);
  auto* child = Child(box, "Nested", 1, 1);
  auto* inner = child->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
  inner->SetPadding({40, 40, 0, 0});
  // The inner group works out its totals during a rebuild, so before the first one it reports 0 in
  // spite of its padding.
  EXPECT_NEAR(LayoutRebuilder::GetPreferredSize(child, 0), 0, 1e-3f);
  LayoutRebuilder::ForceRebuildLayoutImmediate(box);
  EXPECT_NEAR(LayoutRebuilder::GetPreferredSize(child, 0), 80, 1e-3f);
  auto* e = child->GetGameObject()->AddComponent<LayoutElement>();
  e->SetPreferredWidth(25);
  // The group's minimum (its padding) still bounds the preferred size from below...
  EXPECT_NEAR(LayoutRebuilder::GetPreferredSize(child, 0), 80, 1e-3f);
  // ...until the element states a minimum of its own.
  e->SetMinWidth(10);
  EXPECT_NEAR(LayoutRebuilder::GetMinSize(child, 0), 10, 1e-3f);
  EXPECT_NEAR(LayoutRebuilder::GetPreferredSize(child, 0), 25, 1e-3f);
  // Both values go back to unset, and the group's 80 is used again without another rebuild.
  e->SetMinWidth(-1);
  e->SetPreferredWidth(-1);
  EXPECT_NEAR(LayoutRebuilder::GetPreferredSize(child, 0), 80, 1e-3f);
}

}  // namespace
