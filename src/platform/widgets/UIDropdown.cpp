/*
 * Keeps an index into a list of strings and builds a popup from a template each time it opens.
 * Show makes two objects, a blocker under the root canvas and a list under the dropdown itself,
 * and holds both in Refs. A tap on an item goes to Pick, which sets the value and then closes; a
 * tap on the blocker goes to Hide. list_ doubles as the open flag.
 */
#include "platform/widgets/UIDropdown.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UIToggle.h"

namespace platform {
namespace {

// Takes taps over its rect and draws nothing: the blocker behind an open list.
class TapCatcher : public Graphic {
 public:
  void PopulateMesh(Mesh&) const override {}
  std::string TypeName() const override { return "TapCatcher"; }
};

}  // namespace

// Keeps the index if it still fits. Going from five options to three with value_ at 4 clamps it to
// 2 and fires onValueChanged; an index that stays the same fires nothing, even if its text is new.
void UIDropdown::SetOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  Set(value_, true);
  RefreshShownValue();
}

void UIDropdown::AddOptions(const std::vector<std::string>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  RefreshShownValue();
}

// Goes back to index 0 without firing, unlike SetOptions with an empty vector, which fires if the
// index was not 0.
void UIDropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  RefreshShownValue();
}

void UIDropdown::Set(int value, bool notify) {
  const int n = static_cast<int>(options_.size());
  // With no options the upper bound would be -1, below the lower one, which std::clamp does not
  // allow.
  value = n > 0 ? std::clamp(value, 0, n - 1) : 0;
  // The text at an unchanged index may be new, so the caption is still rewritten.
  if (value == value_) {
    RefreshShownValue();
    return;
  }
  value_ = value;
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(value_);
}

void UIDropdown::SetValue(int value) { Set(value, true); }
void UIDropdown::SetValueWithoutNotify(int value) { Set(value, false); }

void UIDropdown::RefreshShownValue() {
  if (UILabel* caption = caption_.Get()) {
    caption->SetText(value_ >= 0 && value_ < static_cast<int>(options_.size()) ? options_[value_] : std::string());
  }
}

void UIDropdown::SetTemplate(RectTransform* listTemplate) {
  template_ = listTemplate;
  if (listTemplate) listTemplate->GetGameObject()->SetActive(false);
}

void UIDropdown::OnPointerClick(PointerEventData& data) {
  if (!IsInteractable()) return;
  if (IsExpanded())
    Hide();
  else
    Show();
}

void UIDropdown::Show() {
  RectTransform* listTemplate = template_.Get();
  if (IsExpanded() || !listTemplate || !IsActiveAndEnabled() || !IsInteractable()) return;
  GameObject* self = GetGameObject();
  Canvas* canvas = Canvas::Of(self);
  Canvas* root = canvas ? canvas->RootCanvas() : nullptr;
  if (!root) return;

  // The blocker: a clear full-screen layer just under the list; a tap on it closes the list.
  RectTransform* blockerRect = RectTransform::Create("Blocker", root->GetGameObject());
  blockerRect->Stretch();
  GameObject* blocker = blockerRect->GetGameObject();
  auto* blockerCanvas = blocker->AddComponent<Canvas>();
  blockerCanvas->SetOverrideSorting(true);
  // One below the list, so taps on items reach the list and the rest of the screen reaches the
  // blocker.
  blockerCanvas->SetSortingOrder(LIST_SORT_ORDER - 1);
  blocker->AddComponent<TapCatcher>();
  auto* blockerButton = blocker->AddComponent<UIButton>();
  blockerButton->SetPressedScale(1);
  // The handlers hold a Ref and test it at the call instead of keeping a bare this.
  Ref<UIDropdown> me(this);
  blockerButton->onClick.Add([me] {
    if (UIDropdown* d = me.Get()) d->Hide();
  });
  blocker_ = blocker;

  GameObject* list = Instantiate(listTemplate->GetGameObject(), self, false);
  list->SetName("Dropdown List");
  auto* listCanvas = list->GetComponent<Canvas>() ? list->GetComponent<Canvas>() : list->AddComponent<Canvas>();
  listCanvas->SetOverrideSorting(true);
  listCanvas->SetSortingOrder(LIST_SORT_ORDER);
  // Stored before the early return below, so Hide can find a list that has no items too.
  list_ = list;

  // The item is the first toggle of the copy; one copy of it per option.
  UIToggle* item = list->GetComponentInChildren<UIToggle>(true);
  UIScrollView* scroll = list->GetComponentInChildren<UIScrollView>(true);
  if (!item || !scroll || !scroll->Content()) {
    list->SetActive(true);
    return;
  }
  RectTransform* content = scroll->Content();
  RectTransform* itemRect = RectTransform::Of(item->GetGameObject());
  GameObject* itemTemplate = item->GetGameObject();
  const float itemHeight = itemRect ? itemRect->GetRect().height : 80;
  itemTemplate->SetActive(false);
  const int n = static_cast<int>(options_.size());
  for (int i = 0; i < n; ++i) {
    GameObject* copy = Instantiate(itemTemplate, content->GetGameObject(), false);
    copy->SetName("Item " + std::to_string(i));
    copy->SetActive(true);
    auto* rt = RectTransform::Of(copy);
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({itemRect ? itemRect->SizeDelta().x : 0, itemHeight});
    // The pivot is on the top edge, so offsets count down from the content's top: with a height of
    // 90, item 2 sits at -180.
    rt->SetAnchoredPosition({itemRect ? itemRect->AnchoredPosition().x : 0, -itemHeight * i});
    // Matched by name because the item's checkmark can be a label too and must keep its own text.
    for (UILabel* label : copy->GetComponentsInChildren<UILabel>(true)) {
      if (label->GetGameObject()->Name() == "Item Label") label->SetText(options_[i]);
    }
    auto* toggle = copy->GetComponent<UIToggle>();
    // Set silently and before the listener is added; otherwise building the chosen item would call
    // Pick and close the list.
    toggle->SetIsOnWithoutNotify(i == value_);
    // The new state is ignored: tapping the option already chosen also picks it and closes the
    // list.
    toggle->onValueChanged.Add([me, i](bool) {
      if (UIDropdown* d = me.Get()) d->Pick(i);
    });
  }
  content->SetSizeDelta({content->SizeDelta().x, itemHeight * n});

  // A short list shrinks the box to its items; a long one scrolls.
  auto* listRect = RectTransform::Of(list);
  RectTransform* viewport = scroll->Viewport();
  if (listRect && viewport) {
    // What the list needs around its viewport. A 420 high list with a 404 viewport has 16 extra:
    // three items of 90 want 286 and shrink it, five want 466 and scroll.
    const float extra = listRect->GetRect().height - viewport->GetRect().height;
    const float wanted = itemHeight * n + extra;
    if (wanted < listRect->GetRect().height) listRect->SetSizeWithCurrentAnchors(RectTransform::Axis::VERTICAL, wanted);
  }
  list->SetActive(true);
  // A list that would leave the bottom of the screen opens upwards when there is room above.
  if (listRect && root->GetRectTransform()) {
    const auto listCorners = listRect->WorldCorners();
    const auto screenCorners = root->GetRectTransform()->WorldCorners();
    const auto ownCorners = RectTransform::Of(self)->WorldCorners();
    const float listHeight = listCorners[1].y - listCorners[0].y;
    if (listCorners[0].y < screenCorners[0].y && ownCorners[1].y + listHeight <= screenCorners[1].y) {
      // Mirrors the placement about the dropdown: anchored to its top edge, pivot at the list's
      // bottom, and a gap of -6 below becomes 6 above.
      const Vector2 at = listRect->AnchoredPosition();
      listRect->SetAnchors({listRect->AnchorMin().x, 1}, {listRect->AnchorMax().x, 1});
      listRect->SetPivot({listRect->Pivot().x, 0});
      listRect->SetAnchoredPosition({at.x, -at.y});
    }
  }
  // The chosen item in view.
  scroll->SetVerticalNormalizedPosition(n > 1 ? 1 - static_cast<float>(value_) / (n - 1) : 1);
}

// The value goes first, so listeners of onValueChanged run while the list is still open.
void UIDropdown::Pick(int index) {
  SetValue(index);
  Hide();
}

// Clears both Refs at once, so IsExpanded is false on return whenever Destroy takes effect. A call
// with nothing open does nothing.
void UIDropdown::Hide() {
  if (GameObject* list = list_.Get()) Destroy(list);
  if (GameObject* blocker = blocker_.Get()) Destroy(blocker);
  list_ = nullptr;
  blocker_ = nullptr;
}

void UIDropdown::OnDisable() {
  // The blocker hangs under the root canvas, not under this object, so it would stay and keep
  // taking taps if it were not removed here.
  Hide();
  UISelectable::OnDisable();
}

void UIDropdown::OnDestroy() { Hide(); }

}  // namespace platform
