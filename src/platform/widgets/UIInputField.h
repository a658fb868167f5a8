#pragma once
// A one-line (or multi-line) text box: selected by a tap, it takes keyboard text and editing
// keys (SDL text input), shows a blinking caret, keeps to its character limit and content type,
// copies and pastes through the platform clipboard, and shows its placeholder while empty.
// onValueChanged fires on every change of the text, onEndEdit when editing ends (deselected,
// Enter on a single line, Escape).
#include <string>

#include "platform/engine/Event.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISelectable.h"

namespace platform {

class UILabel;
class UIImage;

class UIInputField : public UISelectable,
                     public IPointerClickHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public ITextInputHandler {
 public:
  enum class ContentType { STANDARD, INTEGER, DECIMAL, ALPHANUMERIC, NAME, PASSWORD };

  UIInputField() = default;
  UIInputField(const UIInputField&) = default;

  Event<std::string> onValueChanged;
  Event<std::string> onEndEdit;
  // Enter on a single-line field, before onEndEdit.
  Event<std::string> onSubmit;

  const std::string& Text() const { return text_; }
  // Cut to the limit and content type; fires onValueChanged on a change.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);

  // Characters (not bytes); 0 = no limit.
  int CharacterLimit() const { return limit_; }
  void SetCharacterLimit(int limit);
  ContentType GetContentType() const { return contentType_; }
  void SetContentType(ContentType type);
  bool MultiLine() const { return multiLine_; }
  void SetMultiLine(bool on) { multiLine_ = on; }
  void SetSelectAllOnFocus(bool on) { selectAllOnFocus_ = on; }
  // Escape puts back the text the edit started with.
  void SetRestoreOnCancel(bool on) { restoreOnCancel_ = on; }

  void SetTextComponent(UILabel* label);
  UILabel* TextComponent() const { return textComponent_.Get(); }
  void SetPlaceholder(GameObject* placeholder);
  GameObject* Placeholder() const { return placeholder_.Get(); }

  bool IsFocused() const { return focused_; }
  // Caret and selection as character indexes.
  int CaretPosition() const { return caret_; }
  void SetCaretPosition(int position);
  int SelectionAnchor() const { return anchor_; }
  std::string SelectedText() const;
  // Starts or ends editing (as selecting or deselecting it does).
  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerClick(PointerEventData& data) override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnTextInput(std::string_view utf8) override;
  void OnEditKey(EditKey key) override;

  std::string TypeName() const override { return "UIInputField"; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // The text as characters (code points), which editing works on.
  std::u32string Chars() const;
  void SetChars(const std::u32string& chars, bool notify);
  bool Accepts(char32_t c, const std::u32string& chars, int at) const;
  void Insert(std::u32string_view typed);
  void DeleteSelection(std::u32string& chars);
  void Refresh();
  void PlaceCaret();
  void EndEdit(bool submitted);

  std::string text_;
  std::string original_;
  int limit_ = 0;
  ContentType contentType_ = ContentType::STANDARD;
  bool multiLine_ = false;
  bool selectAllOnFocus_ = false;
  bool restoreOnCancel_ = true;
  Ref<UILabel> textComponent_;
  Ref<GameObject> placeholder_;
  Ref<UIImage> caretImage_;
  bool focused_ = false;
  int caret_ = 0;
  int anchor_ = 0;
  double focusTime_ = 0;
};

}  // namespace platform
