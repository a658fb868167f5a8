#pragma once
// A button that opens a list of options and shows the chosen one. The list is a copy of its
// template (an inactive child holding a scroll view with a scroll bar and one item toggle)
// made as the child "Dropdown List" with one item per option ("Item 0", "Item 1" ...), drawn
// above everything; a full-screen blocker behind it closes it. Setting the value, by a pick or
// by code, fires onValueChanged when it changes.
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISelectable.h"

namespace platform {

class UIDropdown : public UISelectable, public IPointerClickHandler {
 public:
  static constexpr int LIST_SORT_ORDER = 30000;

  UIDropdown() = default;
  UIDropdown(const UIDropdown&) = default;

  Event<int> onValueChanged;

  const std::vector<std::string>& Options() const { return options_; }
  void SetOptions(std::vector<std::string> options);
  void AddOptions(const std::vector<std::string>& options);
  void ClearOptions();

  int Value() const { return value_; }
  // Clamped to the options; fires on a change.
  void SetValue(int value);
  void SetValueWithoutNotify(int value);
  // Writes the chosen option into the caption.
  void RefreshShownValue();

  void SetCaptionText(UILabel* caption) {
    caption_ = caption;
    RefreshShownValue();
  }
  UILabel* CaptionText() const { return caption_.Get(); }
  // The inactive child the list is copied from.
  void SetTemplate(RectTransform* listTemplate);
  RectTransform* Template() const { return template_.Get(); }

  void Show();
  void Hide();
  bool IsExpanded() const { return list_.Get() != nullptr; }
  GameObject* List() const { return list_.Get(); }

  void OnPointerClick(PointerEventData& data) override;
  std::string TypeName() const override { return "UIDropdown"; }

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Set(int value, bool notify);
  void Pick(int index);

  std::vector<std::string> options_;
  int value_ = 0;
  Ref<UILabel> caption_;
  Ref<RectTransform> template_;
  Ref<GameObject> list_;
  Ref<GameObject> blocker_;
};

}  // namespace platform
