// Scroll views, scroll bars, dropdowns and the recycling list, driven by pointer drags and taps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/RectMask2D.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIDropdown.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIRecyclingList.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UIScrollbar.h"
#include "platform/widgets/UIToggle.h"
#include "support/ui_fixture.h"

namespace {

using namespace platform;
using namespace tuvex::test;

class ScrollTest : public UiTest {
 protected:
  // A vertical view 600x800 centred at (540, 960): screen y 560..1360, content 2000 tall.
  void SetUp() override {
    UiTest::SetUp();
    view = UIFactory::ScrollView(canvasObject, "View", {600, 800});
    RectTransform* rt = RectTransform::Of(view->GetGameObject());
    rt->Place({0, 0}, {540, 960}, {600, 800});
    rt->SetPivot({0.5f, 0.5f});
    view->Content()->SetSizeDelta({0, 2000});
    // Rows of buttons down the content.
    for (int i = 0; i < 10; ++i) {
      UIButton* b = UIFactory::Button(view->Content()->GetGameObject(), "Row" + std::to_string(i), "Row", {400, 150});
      RectTransform* br = RectTransform::Of(b->GetGameObject());
      br->SetAnchors({0.5f, 1}, {0.5f, 1});
      br->SetPivot({0.5f, 1});
      br->SetAnchoredPosition({0, -200.0f * i - 10});
      b->onClick.Add([this, i] { clicked.push_back(i); });
    }
    Frames(1);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->RunFrame();
  }
  // A drag in steps of 1/30 s; the last position is held for `hold` frames before release.
  void DragBy(Vector2 from, Vector2 delta, int steps, int hold = 0) {
    Down(from);
    for (int i = 1; i <= steps; ++i) Move(from + delta * (static_cast<float>(i) / steps));
    for (int i = 0; i < hold; ++i) Move(from + delta);
    Up(from + delta);
  }
  float ContentY() const { return view->Content()->AnchoredPosition().y; }

  UIScrollView* view = nullptr;
  std::vector<int> clicked;
};

TEST_F(ScrollTest, NormalizedPositionFromTopToBottom) {
  EXPECT_NEAR(view->VerticalNormalizedPosition(), 1, 1e-4);
  view->SetVerticalNormalizedPosition(0);
  const float hidden = 2000 - view->ViewBounds().height;
  EXPECT_NEAR(ContentY(), hidden, 0.01);
  EXPECT_NEAR(view->VerticalNormalizedPosition(), 0, 1e-4);
  view->SetNormalizedPosition({0, 0.25f});
  EXPECT_NEAR(ContentY(), hidden * 0.75f, 0.01);
  // The scroll bar follows after the frame's pass and drives the view back.
  Frames(1);
  EXPECT_NEAR(view->VerticalScrollbar()->Value(), 0.25f, 1e-3);
  EXPECT_NEAR(view->VerticalScrollbar()->Size(), view->ViewBounds().height / 2000, 1e-3);
  view->VerticalScrollbar()->SetValue(1);
  EXPECT_NEAR(ContentY(), 0, 0.01);
}

TEST_F(ScrollTest, DragMovesTheContentAndDoesNotClick) {
  view->SetInertia(false);
  std::vector<std::string> events;
  view->onBeginDrag.Add([&] { events.push_back("begin"); });
  view->onEndDrag.Add([&] { events.push_back("end"); });
  Vector2 changed;
  int changes = 0;
  view->onValueChanged.Add([&](Vector2 p) {
    changed = p;
    ++changes;
  });
  DragBy({540, 1200}, {0, 300}, 10);
  Frames(1);
  // The drag begins at the first step past the 10 px threshold (30 px); from there the
  // content follows the finger exactly.
  EXPECT_NEAR(ContentY(), 300 - 30, 0.5f);
  EXPECT_TRUE(clicked.empty()) << "a drag that starts on a button is the list's";
  EXPECT_EQ(events, (std::vector<std::string>{"begin", "end"}));
  EXPECT_GT(changes, 0);
  EXPECT_NEAR(changed.y, view->VerticalNormalizedPosition(), 1e-4);
  EXPECT_FALSE(view->GetGameObject()->GetComponentInChildren<UIButton>()->IsPressed());
  // A plain tap still clicks the row under it.
  Tap({540, 1300});
  EXPECT_FALSE(clicked.empty());
}

TEST_F(ScrollTest, ElasticEdgeSpringsBackAndClampedStops) {
  DragBy({540, 900}, {0, -400}, 8, 2);
  EXPECT_LT(ContentY(), -20) << "pulled past the top, stretched";
  EXPECT_GT(ContentY(), -400) << "but less than the finger moved";
  Frames(45);
  EXPECT_NEAR(ContentY(), 0, 1);
  EXPECT_NEAR(view->VerticalNormalizedPosition(), 1, 1e-3);
  view->SetMovementType(UIScrollView::MovementType::CLAMPED);
  DragBy({540, 900}, {0, -400}, 8, 2);
  EXPECT_NEAR(ContentY(), 0, 1e-3);
}

TEST_F(ScrollTest, FlingKeepsGoingAndSlowsDown) {
  DragBy({540, 700}, {0, 400}, 4);
  const float released = ContentY();
  const float speed = view->Velocity().y;
  EXPECT_GT(speed, 1000);
  Frames(10);
  EXPECT_GT(ContentY(), released + 100);
  EXPECT_LT(view->Velocity().y, speed);
  Frames(200);
  EXPECT_EQ(view->Velocity().y, 0);
  // It never rests past the end.
  EXPECT_LE(ContentY(), 2000 - view->ViewBounds().height + 1);
  view->SetDecelerationRate(0);
  view->SetVerticalNormalizedPosition(1);
  DragBy({540, 700}, {0, 400}, 4);
  const float stop = ContentY();
  Frames(5);
  EXPECT_NEAR(ContentY(), stop, 1) << "no inertia left at rate 0";
}

TEST_F(ScrollTest, ContentOutsideTheViewportIsClippedFromTaps) {
  // Row 6 lies at content y 1210..1360: below the view until scrolled.
  const Vector2 belowView{540, 400};
  GameObject* hit = UIRuntime::Get().Events().Raycast(belowView);
  EXPECT_TRUE(!hit || !hit->IsChildOf(view->GetGameObject()));
  view->SetVerticalNormalizedPosition(0);
  Frames(1);
  GameObject* inside = UIRuntime::Get().Events().Raycast({540, 700});
  ASSERT_NE(inside, nullptr);
  EXPECT_TRUE(inside->IsChildOf(view->Content()->GetGameObject()));
}

TEST_F(ScrollTest, NestedViewPassesCrossAxisDragsOut) {
  // A horizontal strip inside the vertical view.
  UIScrollView* strip = UIFactory::ScrollView(view->Content()->GetGameObject(), "Strip", {500, 160}, false, true);
  RectTransform* sr = RectTransform::Of(strip->GetGameObject());
  sr->SetAnchors({0.5f, 1}, {0.5f, 1});
  sr->SetPivot({0.5f, 1});
  sr->SetAnchoredPosition({0, -10});
  strip->Content()->SetSizeDelta({1500, 0});
  view->SetInertia(false);
  strip->SetInertia(false);
  Frames(1);
  // Sideways: the strip moves, the outer view stays.
  DragBy({540, 1270}, {-200, 0}, 8);
  EXPECT_LT(strip->Content()->AnchoredPosition().x, -150);
  EXPECT_NEAR(ContentY(), 0, 0.01);
  // Up and down on the strip: the outer view moves.
  const float stripX = strip->Content()->AnchoredPosition().x;
  DragBy({540, 1270}, {0, 200}, 8);
  EXPECT_GT(ContentY(), 150);
  EXPECT_NEAR(strip->Content()->AnchoredPosition().x, stripX, 0.01);
}

TEST_F(ScrollTest, ScrollbarDragAndPaging) {
  UIScrollbar* bar = view->VerticalScrollbar();
  Frames(1);
  RectTransform* handle = bar->HandleRect();
  const auto corners = handle->WorldCorners();
  const Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  // Dragging the handle down by the bar's free length takes the view to the bottom.
  RectTransform* area = handle->ParentRect();
  const float free = area->GetRect().height * (1 - bar->Size());
  DragBy(centre, {0, -free - 50}, 10);
  EXPECT_NEAR(bar->Value(), 0, 1e-3);
  EXPECT_NEAR(view->VerticalNormalizedPosition(), 0, 1e-3);
  // A press above the handle pages up by one view.
  const auto top = area->WorldCorners()[1];
  Tap({top.x + 5, top.y - 5});
  EXPECT_NEAR(bar->Value(), bar->Size(), 1e-3);
}

TEST_F(ScrollTest, DropdownOpensAReachableListAndPicks) {
  UIDropdown* dropdown =
      UIFactory::Dropdown(canvasObject, "Dropdown", {"A", "B", "C", "D", "E", "F", "G", "H"}, {400, 100}, 300);
  RectTransform* rt = RectTransform::Of(dropdown->GetGameObject());
  rt->Place({0, 0}, {300, 1700}, {400, 100});
  rt->SetPivot({0.5f, 0.5f});
  std::vector<int> picked;
  dropdown->onValueChanged.Add([&](int v) { picked.push_back(v); });
  EXPECT_EQ(dropdown->CaptionText()->Text(), "A");
  Tap({300, 1700});
  ASSERT_TRUE(dropdown->IsExpanded());
  GameObject* list = dropdown->GetGameObject()->FindChild("Dropdown List");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list, dropdown->List());
  ASSERT_NE(list->FindChild("Viewport/Content/Item 7"), nullptr);
  EXPECT_EQ(list->FindChild("Viewport/Content/Item 7/Item Label")->GetComponent<UILabel>()->Text(), "H");
  ASSERT_NE(list->GetComponent<UIScrollView>(), nullptr);
  ASSERT_NE(list->GetComponent<UIScrollView>()->VerticalScrollbar(), nullptr);
  EXPECT_TRUE(list->GetComponent<UIScrollView>()->VerticalScrollbar()->GetGameObject()->IsChildOf(list));
  Frames(1);
  // The list sits over the scroll view below it; a tap on item C picks it.
  GameObject* item = list->FindChild("Viewport/Content/Item 2");
  RectTransform* ir = RectTransform::Of(item);
  const auto c = ir->WorldCorners();
  Tap({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
  EXPECT_EQ(picked, (std::vector<int>{2}));
  EXPECT_EQ(dropdown->CaptionText()->Text(), "C");
  Frames(1);
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(dropdown->GetGameObject()->FindChild("Dropdown List"), nullptr);
  // A tap beside the open list closes it and changes nothing.
  Tap({300, 1700});
  ASSERT_TRUE(dropdown->IsExpanded());
  Tap({1000, 100});
  Frames(1);
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(picked.size(), 1u);
  dropdown->SetValue(2);
  dropdown->SetValueWithoutNotify(5);
  dropdown->SetValue(99);
  EXPECT_EQ(dropdown->Value(), 7);
  EXPECT_EQ(picked, (std::vector<int>{2, 7}));
}

// Numbers its cells and counts the views it had to make.
class CountingDelegate : public IRecyclingListDelegate {
 public:
  explicit CountingDelegate(UIRecyclingCell* prefab) : prefab_(prefab) {}
  int GetNumberOfCells(UIRecyclingList&) override { return count; }
  float GetCellViewSize(UIRecyclingList&, int i) override { return i % 3 == 0 ? 150.0f : 100.0f; }
  UIRecyclingCell* GetCellView(UIRecyclingList& list, int dataIndex, int cellIndex) override {
    UIRecyclingCell* cell = list.GetCellView(prefab_);
    requests.push_back(dataIndex);
    cell->GetGameObject()->GetComponentInChildren<UILabel>(true)->SetText(std::to_string(dataIndex));
    return cell;
  }
  int count = 1000;
  std::vector<int> requests;

 private:
  UIRecyclingCell* prefab_;
};

class RecyclingTest : public ScrollTest {
 protected:
  void SetUp() override {
    ScrollTest::SetUp();
    for (int i = 0; i < 10; ++i)
      DestroyImmediate(view->Content()->GetGameObject()->FindChild("Row" + std::to_string(i)));
    RectTransform* prefabRect = UIFactory::Rect("Cell", view->GetGameObject(), {0, 100});
    prefab = prefabRect->GetGameObject()->AddComponent<UIRecyclingCell>();
    UIFactory::Label(prefabRect->GetGameObject(), "Text", "", 30);
    prefabRect->GetGameObject()->SetActive(false);
    delegate = std::make_unique<CountingDelegate>(prefab);
    list = view->GetGameObject()->AddComponent<UIRecyclingList>();
    list->SetDelegate(delegate.get());
    list->SetPadding(10, 20);
    list->SetSpacing(5);
    list->ReloadData();
  }
  int Made() const { return static_cast<int>(view->Content()->GetGameObject()->ChildCount()); }

  UIRecyclingCell* prefab = nullptr;
  std::unique_ptr<CountingDelegate> delegate;
  UIRecyclingList* list = nullptr;
};

TEST_F(RecyclingTest, OnlyVisibleCellsLiveAndViewsAreReused) {
  // 1000 cells: 334 of 150 and 666 of 100, 999 gaps of 5, padding 10 + 20.
  EXPECT_NEAR(view->Content()->GetRect().height, 334 * 150 + 666 * 100 + 999 * 5 + 30, 0.01);
  const auto first = list->ActiveCells();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(list->StartDataIndex(), 0);
  EXPECT_LE(first.size(), 10u);
  EXPECT_EQ(first.front()->dataIndex, 0);
  EXPECT_EQ(first.front()->cellIndex, 0);
  EXPECT_NEAR(RectTransform::Of(first.front()->GetGameObject())->AnchoredPosition().y, -10, 0.01);
  const int made = Made();
  for (int i = 0; i < 20; ++i) DragBy({540, 700}, {0, 500}, 5);
  Frames(30);
  EXPECT_GT(list->StartDataIndex(), 50);
  EXPECT_LE(Made(), made + 2) << "scrolled cells come from the pool";
  for (UIRecyclingCell* cell : list->ActiveCells()) {
    EXPECT_EQ(cell->GetGameObject()->GetComponentInChildren<UILabel>()->Text(), std::to_string(cell->dataIndex));
    EXPECT_NEAR(RectTransform::Of(cell->GetGameObject())->AnchoredPosition().y, -list->CellStart(cell->dataIndex),
                0.01);
  }
}

TEST_F(RecyclingTest, JumpsReloadsAndSnaps) {
  list->JumpToDataIndex(500);
  EXPECT_EQ(list->StartDataIndex(), 500);
  EXPECT_NEAR(list->ScrollPosition(), list->CellStart(500), 0.01);
  // Cell 600's middle in the middle of the view.
  list->JumpToDataIndex(600, 0.5f, 0.5f);
  const float viewSize = view->ViewBounds().height;
  EXPECT_NEAR(list->ScrollPosition() + viewSize / 2, list->CellStart(600) + 75, 0.01);
  // The end is as far as it goes.
  list->JumpToDataIndex(999);
  EXPECT_NEAR(list->ScrollPosition(), list->ScrollSize(), 0.01);
  bool done = false;
  list->JumpToDataIndex(10, 0, 0, true, 0.5f, [&] { done = true; });
  Frames(5);
  EXPECT_FALSE(done);
  EXPECT_GT(list->ScrollPosition(), list->CellStart(10));
  Frames(15);
  EXPECT_TRUE(done);
  EXPECT_NEAR(list->ScrollPosition(), list->CellStart(10), 0.01);

  // In place keeps the position even when the data changes; a plain reload goes to the top.
  delegate->count = 800;
  list->ReloadDataInPlace();
  EXPECT_NEAR(list->ScrollPosition(), list->CellStart(10), 0.01);
  EXPECT_EQ(list->NumberOfCells(), 800);
  list->ReloadData();
  EXPECT_NEAR(list->ScrollPosition(), 0, 0.01);

  // A fling that slows below the threshold settles with a cell at the top.
  std::vector<int> snapped;
  list->onSnapped.Add([&](int i) { snapped.push_back(i); });
  list->SetSnapping(true, 400, 0, 0, 0, 0.2f);
  DragBy({540, 700}, {0, 333}, 4);
  Frames(120);
  ASSERT_EQ(snapped.size(), 1u);
  EXPECT_NEAR(list->ScrollPosition(), list->CellStart(snapped[0]), 0.01);
  EXPECT_GT(snapped[0], 2);
}

}  // namespace
