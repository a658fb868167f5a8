// The two UI conveniences of Utils: changing a graphic's alpha alone, and the anchored position
// in one rect that lies under another rect's pivot.
#include <gtest/gtest.h>

#include "data/util/Utils.h"
#include "platform/widgets/UILabel.h"
#include "support/ui_fixture.h"

namespace {

using namespace tuvex;
using platform::Color;
using platform::Vector2;
using platform::Vector3;

// Adds nothing to the base fixture and only gives these tests their own suite name; Panel, Box and
// canvasObject come from UiTest.
class UtilsUi : public test::UiTest {};

TEST_F(UtilsUi, ChangeAlphaKeepsTheColourAndGivesTheGraphicBack) {
  platform::Graphic* panel = Panel("Panel", nullptr, 100, 100, 50, 50, Color(0.2f, 0.4f, 0.6f, 1));
  // The same pointer comes back, so a call can be used inside a larger expression.
  EXPECT_EQ(Utils::ChangeAlpha(panel, 0.25f), panel);
  const Color after = panel->GetColor();
  EXPECT_FLOAT_EQ(after.r, 0.2f);
  EXPECT_FLOAT_EQ(after.g, 0.4f);
  EXPECT_FLOAT_EQ(after.b, 0.6f);
  EXPECT_FLOAT_EQ(after.a, 0.25f);
  // A label keeps its own colour handling and gets the alpha the same way.
  auto* label = canvasObject->AddComponent<platform::UILabel>();
  label->SetColor(Color(1, 0, 0, 1));
  Utils::ChangeAlpha(label, 0);
  EXPECT_FLOAT_EQ(label->GetColor().r, 1.0f);
  EXPECT_FLOAT_EQ(label->GetColor().a, 0.0f);
  // A null graphic is passed through as null, not dereferenced.
  EXPECT_EQ(Utils::ChangeAlpha(nullptr, 0.5f), nullptr);
}

TEST_F(UtilsUi, SwitchToRectTransformPutsOnePivotOverTheOther) {
  // Describes one layout: where from and the parent of to lie, how to is pivoted and anchored in
  // that parent, and the parent's scale. With a scale of 2, a gap of 400 outside the parent is
  // only 200 in an anchored position inside it.
  struct Case {
    const char* name;
    Vector2 fromAt;
    Vector2 parentAt;
    Vector2 toPivot;
    Vector2 toAnchor;
    float parentScale;
  };
  const Case cases[] = {
      {"same parent", {300, 400}, {0, 0}, {0.5f, 0.5f}, {0, 0}, 1},
      {"moved parent", {300, 400}, {150, -60}, {0.5f, 0.5f}, {0, 0}, 1},
      {"corner pivot and centre anchors", {720, 1500}, {200, 300}, {0, 1}, {0.5f, 0.5f}, 1},
      {"scaled parent", {500, 900}, {100, 100}, {0.5f, 0.5f}, {0, 0}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::RectTransform* from = Box("From", nullptr, c.fromAt.x, c.fromAt.y, 80, 40);
    platform::RectTransform* parent = Box("Parent", nullptr, c.parentAt.x, c.parentAt.y, 400, 400);
    parent->SetAnchors({0, 0}, {0, 0});
    parent->SetPivot({0, 0});
    // Set again after the anchors and pivot, because an anchored position is measured from the
    // anchors to the pivot and means another place once either changes.
    parent->SetAnchoredPosition(c.parentAt);
    parent->SetLocalScale({c.parentScale, c.parentScale, 1});
    platform::RectTransform* to = Box("To", parent->GetGameObject(), 10, 20, 60, 60);
    // Anchors and pivot of to must be final before SwitchToRectTransform is called, since the
    // position it returns holds only for them.
    to->SetAnchors(c.toAnchor, c.toAnchor);
    to->SetPivot(c.toPivot);

    // The returned value is relative to to's own anchors and can't be compared with from directly.
    // It is applied first, and then the world positions of both pivots are compared, with a small
    // tolerance for float arithmetic.
    to->SetAnchoredPosition(Utils::SwitchToRectTransform(from, to));
    const Vector3 landed = to->Position();
    EXPECT_NEAR(landed.x, from->Position().x, 1e-3f);
    EXPECT_NEAR(landed.y, from->Position().y, 1e-3f);
  }
  // Where from's pivot already lies over to's, the anchored position stays as it is.
  platform::RectTransform* a = Box("A", nullptr, 640, 320, 10, 10);
  platform::RectTransform* b = Box("B", nullptr, 640, 320, 90, 30);
  // The two boxes differ in size but not in place, so only the pivots may count.
  const Vector2 same = Utils::SwitchToRectTransform(a, b);
  EXPECT_NEAR(same.x, b->AnchoredPosition().x, 1e-3f);
  EXPECT_NEAR(same.y, b->AnchoredPosition().y, 1e-3f);
  // Without a source rect the result is the zero vector, not to's current position.
  const Vector2 none = Utils::SwitchToRectTransform(nullptr, b);
  EXPECT_EQ(none.x, 0.0f);
  EXPECT_EQ(none.y, 0.0f);
}

}  // namespace
