/*
 * Keeps the text as UTF-8 but edits it as code points: an edit decodes text_, changes that copy
 * and the caret, and hands the copy to SetChars, the one place that writes text_. SetChars filters
 * it, clamps caret_ and anchor_, refreshes the label and placeholder, and may fire onValueChanged.
 * The selection lies between caret_ and anchor_, in either order, and is empty when they are
 * equal. Editing starts in ActivateInputField and ends in EndEdit, both guarded by focused_
 * against repeated calls.
 */
#include "platform/widgets/UIInputField.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Utf8Text.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/system/Clipboard.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"

namespace platform {
namespace {

constexpr float CARET_WIDTH = 4;
constexpr char32_t PASSWORD_MARK = U'*';

// Typed and pasted text is edited as code points; invalid bytes are dropped.
std::u32string Decode(std::string_view text) { return Utf8Text::ToCodepoints(text); }
std::string Encode(std::u32string_view chars) { return Utf8Text::FromCodepoints(chars); }

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
// Beyond a-z and A-Z, code points 0xC0 to 0x24F count as letters, so é (0xE9) passes; the two left
// out are the × and ÷ signs that sit among them.
bool IsLetter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

}  // namespace

std::u32string UIInputField::Chars() const { return Decode(text_); }

// Here at is the index c would take and chars the text before it goes in. Newline is settled first
// by multiLine_, whatever the content type. A number takes one minus, at index 0 only, and a
// decimal one point.
bool UIInputField::Accepts(char32_t c, const std::u32string& chars, int at) const {
  if (c == U'\n') return multiLine_;
  if (c < 0x20 || c == 0x7F) return false;
  switch (contentType_) {
    case ContentType::INTEGER: return IsDigit(c) || (c == U'-' && at == 0 && chars.find(U'-') == std::u32string::npos);
    case ContentType::DECIMAL:
      return IsDigit(c) || (c == U'-' && at == 0 && chars.find(U'-') == std::u32string::npos) ||
             (c == U'.' && chars.find(U'.') == std::u32string::npos);
    case ContentType::ALPHANUMERIC: return IsDigit(c) || IsLetter(c);
    case ContentType::NAME: return IsLetter(c) || c == U' ' || c == U'\'' || c == U'-';
    default: return true;
  }
}

// Rebuilds the text one character at a time, testing each against what was kept so far. For an
// INTEGER field with limit 3, "1a-234" gives "123": the letter is refused, the minus is no longer
// at index 0, and the loop stops at three characters.
void UIInputField::SetChars(const std::u32string& chars, bool notify) {
  std::u32string kept;
  for (char32_t c : chars) {
    if (limit_ > 0 && static_cast<int>(kept.size()) >= limit_) break;
    if (Accepts(c, kept, static_cast<int>(kept.size()))) kept += c;
  }
  const std::string next = Encode(kept);
  // Clamped before Refresh and the event, so PlaceCaret and listeners see indexes that fit the
  // kept text.
  caret_ = std::clamp(caret_, 0, static_cast<int>(kept.size()));
  anchor_ = std::clamp(anchor_, 0, static_cast<int>(kept.size()));
  if (next == text_) {
    Refresh();
    return;
  }
  text_ = next;
  Refresh();
  if (notify) onValueChanged.Invoke(text_);
}

void UIInputField::SetText(std::string text) {
  const int before = static_cast<int>(Chars().size());
  SetChars(Decode(text), true);
  // A caret at the old end follows the new end; one in the middle of a focused field stays where
  // it is, as far as the new length allows.
  if (caret_ == before || !focused_) caret_ = anchor_ = static_cast<int>(Chars().size());
}

void UIInputField::SetTextWithoutNotify(std::string text) {
  SetChars(Decode(text), false);
  caret_ = anchor_ = static_cast<int>(Chars().size());
  Refresh();
}

void UIInputField::SetCharacterLimit(int limit) {
  limit_ = std::max(0, limit);
  SetChars(Chars(), true);
}

void UIInputField::SetContentType(ContentType type) {
  contentType_ = type;
  SetChars(Chars(), true);
}

void UIInputField::SetTextComponent(UILabel* label) {
  textComponent_ = label;
  if (label) label->SetRichText(false);  // typed "<" stays a "<"
  Refresh();
}

void UIInputField::SetPlaceholder(GameObject* placeholder) {
  placeholder_ = placeholder;
  Refresh();
}

void UIInputField::SetCaretPosition(int position) {
  caret_ = anchor_ = std::clamp(position, 0, static_cast<int>(Chars().size()));
  PlaceCaret();
}

std::string UIInputField::SelectedText() const {
  const std::u32string chars = Chars();
  const int a = std::min(caret_, anchor_), b = std::max(caret_, anchor_);
  if (a == b) return {};
  return Encode(std::u32string_view(chars).substr(a, b - a));
}

void UIInputField::Refresh() {
  if (UILabel* label = textComponent_.Get()) {
    // One mark per code point keeps the label's character indexes in step with caret_, which
    // PlaceCaret relies on.
    if (contentType_ == ContentType::PASSWORD)
      label->SetText(std::string(Chars().size(), static_cast<char>(PASSWORD_MARK)));
    else
      label->SetText(text_);
  }
  if (GameObject* placeholder = placeholder_.Get()) placeholder->SetActive(text_.empty());
  PlaceCaret();
}

void UIInputField::PlaceCaret() {
  UILabel* label = textComponent_.Get();
  UIImage* caret = caretImage_.Get();
  if (!focused_ || !label) {
    if (caret) caret->GetGameObject()->SetActive(false);
    return;
  }
  RectTransform* labelRect = RectTransform::Of(label->GetGameObject());
  if (!labelRect) return;
  if (!caret) {
    RectTransform* rt = RectTransform::Create("Caret", label->GetGameObject());
    caret = rt->GetGameObject()->AddComponent<UIImage>();
    caret->SetRaycastTarget(false);
    caret->SetColor(label->GetColor().WithAlpha(1));
    caretImage_ = caret;
  }
  // Where the character at the caret starts (or the last one ends), from the label's layout.
  const TextLayoutResult& layout = label->Layout();
  float x = label->Settings().marginLeft, top = label->Settings().marginTop;
  float height = label->FontSize() * 1.2f;
  if (!layout.lines.empty()) {
    top = layout.lines.front().top;
    height = layout.lines.front().height;
    x = layout.lines.front().left;
  }
  // Relies on glyphs coming in rising element order. With "abc" and caret_ 2, elements 0 and 1
  // move x to their right ends, then element 2 sets x to its own left side and stops the loop;
  // with caret_ 3 nothing matches and x stays at the end of c.
  for (const PlacedGlyph& g : layout.glyphs) {
    if (g.element < caret_) {
      x = g.x + g.advance - label->Settings().characterSpacing;
      top = layout.lines[g.line].top;
      height = layout.lines[g.line].height;
    } else if (g.element == caret_) {
      x = g.x;
      top = layout.lines[g.line].top;
      height = layout.lines[g.line].height;
      break;
    }
  }
  RectTransform* rt = RectTransform::Of(caret->GetGameObject());
  rt->SetAnchors({0, 1}, {0, 1});
  rt->SetPivot({0, 1});
  rt->SetSizeDelta({CARET_WIDTH, height});
  rt->SetAnchoredPosition({x - CARET_WIDTH / 2, -top});
  // Visible for the first half of each second counted from focusTime_, so resetting focusTime_
  // shows the caret at once.
  const bool blinkOn = std::fmod(UnscaledTime() - focusTime_, 1.0) < 0.5;
  caret->GetGameObject()->SetActive(blinkOn);
}

void UIInputField::ActivateInputField() {
  if (focused_ || !IsInteractable()) return;
  // Set before the event system is told, because selecting this object can lead to OnSelect and so
  // back here, where the guard then returns.
  focused_ = true;
  original_ = text_;
  focusTime_ = UnscaledTime();
  const int n = static_cast<int>(Chars().size());
  caret_ = n;
  anchor_ = selectAllOnFocus_ ? 0 : n;
  if (EventSystem::Current().SelectedObject() != GetGameObject())
    EventSystem::Current().SetSelectedObject(GetGameObject());
  PlaceCaret();
}

void UIInputField::DeactivateInputField() { EndEdit(false); }

// Only the first call of an edit gets past the guard. focused_ is cleared before the events, so a
// listener that deselects the field does not fire onEndEdit twice.
void UIInputField::EndEdit(bool submitted) {
  if (!focused_) return;
  focused_ = false;
  anchor_ = caret_;
  PlaceCaret();
  if (submitted) onSubmit.Invoke(text_);
  onEndEdit.Invoke(text_);
}

void UIInputField::OnPointerClick(PointerEventData& data) { ActivateInputField(); }

void UIInputField::OnSelect() { ActivateInputField(); }

void UIInputField::OnDeselect() { EndEdit(false); }

void UIInputField::DeleteSelection(std::u32string& chars) {
  const int a = std::min(caret_, anchor_), b = std::max(caret_, anchor_);
  if (a == b) return;
  chars.erase(a, b - a);
  caret_ = anchor_ = a;
}

void UIInputField::Insert(std::u32string_view typed) {
  std::u32string chars = Chars();
  // The selection goes first, so its room counts towards the limit: with limit 5, five characters
  // and two of them selected, two can be typed.
  DeleteSelection(chars);
  for (char32_t c : typed) {
    if (c == U'\r') continue;
    // On a single line a newline submits: what came before it is stored first, so onSubmit gets
    // it, and the characters after it are dropped.
    if (c == U'\n' && !multiLine_) {
      SetChars(chars, true);
      EndEdit(true);
      if (EventSystem::Current().SelectedObject() == GetGameObject()) EventSystem::Current().SetSelectedObject(nullptr);
      return;
    }
    if (limit_ > 0 && static_cast<int>(chars.size()) >= limit_) break;
    if (!Accepts(c, chars, caret_)) continue;
    chars.insert(chars.begin() + caret_, c);
    anchor_ = ++caret_;
  }
  // SetChars tests the whole text again: a 5 typed before the minus of "-3" pushes it to index 1,
  // where an INTEGER field drops it, leaving "53".
  SetChars(chars, true);
}

void UIInputField::OnTextInput(std::string_view utf8) {
  if (!IsInteractable()) return;
  if (!focused_) ActivateInputField();
  if (!focused_) return;
  Insert(Decode(utf8));
}

void UIInputField::OnEditKey(EditKey key) {
  if (!focused_) return;
  std::u32string chars = Chars();
  const int n = static_cast<int>(chars.size());
  focusTime_ = UnscaledTime();  // the caret shows at once after a key
  switch (key) {
    case EditKey::BACKSPACE:
      if (caret_ != anchor_)
        DeleteSelection(chars);
      else if (caret_ > 0) {
        chars.erase(caret_ - 1, 1);
        anchor_ = --caret_;
      }
      SetChars(chars, true);
      break;
    case EditKey::DELETE:
      if (caret_ != anchor_)
        DeleteSelection(chars);
      else if (caret_ < n)
        chars.erase(caret_, 1);
      SetChars(chars, true);
      break;
    case EditKey::LEFT:
      // With a selection the key only collapses it to its left edge: caret 5 and anchor 2 give 2,
      // not 4.
      caret_ = anchor_ = (caret_ != anchor_) ? std::min(caret_, anchor_) : std::max(0, caret_ - 1);
      PlaceCaret();
      break;
    case EditKey::RIGHT:
      caret_ = anchor_ = (caret_ != anchor_) ? std::max(caret_, anchor_) : std::min(n, caret_ + 1);
      PlaceCaret();
      break;
    case EditKey::HOME:
      caret_ = anchor_ = 0;
      PlaceCaret();
      break;
    case EditKey::END:
      caret_ = anchor_ = n;
      PlaceCaret();
      break;
    case EditKey::SELECT_ALL:
      anchor_ = 0;
      caret_ = n;
      PlaceCaret();
      break;
    case EditKey::COPY:
      // A hidden password never leaves the field.
      if (contentType_ != ContentType::PASSWORD && caret_ != anchor_) Clipboard::SetText(SelectedText());
      break;
    case EditKey::CUT:
      if (contentType_ != ContentType::PASSWORD && caret_ != anchor_) {
        // Read before DeleteSelection, which makes caret_ and anchor_ equal and so leaves nothing
        // to copy.
        Clipboard::SetText(SelectedText());
        DeleteSelection(chars);
        SetChars(chars, true);
      }
      break;
    case EditKey::PASTE: {
      std::u32string pasted = Decode(Clipboard::GetText());
      // Without this a newline in the pasted text would submit the field inside Insert and drop
      // the rest.
      if (!multiLine_) std::replace(pasted.begin(), pasted.end(), U'\n', U' ');
      Insert(pasted);
      break;
    }
    case EditKey::SUBMIT:
      if (multiLine_) {
        Insert(U"\n");
      } else {
        EndEdit(true);
        // A listener called by EndEdit may already have selected something else; that choice is
        // left alone.
        if (EventSystem::Current().SelectedObject() == GetGameObject())
          EventSystem::Current().SetSelectedObject(nullptr);
      }
      break;
    case EditKey::CANCEL:
      // Restored before EndEdit, so onEndEdit carries the text from the start of the edit.
      if (restoreOnCancel_) SetChars(Decode(original_), true);
      EndEdit(false);
      if (EventSystem::Current().SelectedObject() == GetGameObject()) EventSystem::Current().SetSelectedObject(nullptr);
      break;
  }
}

void UIInputField::OnEnable() {
  UISelectable::OnEnable();
  Refresh();
}

void UIInputField::OnDisable() {
  EndEdit(false);
  UISelectable::OnDisable();
}

void UIInputField::Update() {
  UISelectable::Update();
  // Catches a selection that moved without OnDeselect reaching the field.
  if (focused_ && EventSystem::Current().SelectedObject() != GetGameObject()) EndEdit(false);
  if (focused_) PlaceCaret();
}

}  // namespace platform
