/*
 * Assembles widgets out of a few building blocks: Rect makes a named object with a size, Label and
 * Panel put a graphic on one, and the larger builders nest these and hand the parts to the widget
 * component. That component sits on the root of the new tree and is what the caller gets back.
 * Children are mostly tied to their parent's edges by anchors, so they follow when the root is
 * resized. Dropdown builds on ScrollView, which builds on Scrollbar, and some object names are
 * looked up later by the widgets.
 */
#include "platform/widgets/UIFactory.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIDropdown.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UIInputField.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UIScrollbar.h"
#include "platform/widgets/UISlider.h"
#include "platform/widgets/UIToggle.h"

namespace platform {
namespace {

// Sets no size, unlike Rect; callers stretch or size the result themselves.
RectTransform* Child(const std::string& name, GameObject* parent) { return RectTransform::Create(name, parent); }

// Fills the parent, inset by the given margins (left, bottom, right, top).
void Inset(RectTransform* rt, float left, float bottom, float right, float top) {
  // With the anchors in the parent's opposite corners the two offsets are plain margins. The
  // second is measured from the top right corner, so insets there are negative: a right margin of
  // 16 becomes -16.
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetOffsetMin({left, bottom});
  rt->SetOffsetMax({-right, -top});
}

}  // namespace

const UITheme& UIFactory::Theme() {
  // Built on the first call and shared from then on; being const, it can't be changed through the
  // returned reference.
  static const UITheme theme;
  return theme;
}

RectTransform* UIFactory::Rect(const std::string& name, GameObject* parent, Vector2 size) {
  RectTransform* rt = RectTransform::Create(name, parent);
  rt->SetSizeDelta(size);
  return rt;
}

UILabel* UIFactory::Label(GameObject* parent, const std::string& name, const std::string& text, float size,
                          const std::string& face, Color color) {
  // A starting box, 56 high for size 40. Builders that call Inset or Place on the label replace
  // it.
  RectTransform* rt = Rect(name, parent, {400, size * 1.4f});
  auto* label = rt->GetGameObject()->AddComponent<UILabel>();
  label->SetFont(face);
  label->SetFontSize(size);
  label->SetColor(color);
  label->SetText(text);
  return label;
}

UIImage* UIFactory::Panel(GameObject* parent, const std::string& name, Color color, Vector2 size, int radius) {
  RectTransform* rt = Rect(name, parent, size);
  auto* image = rt->GetGameObject()->AddComponent<UIImage>();
  // The radius only selects the sprite, 24 giving "ui/rounded/24"; slicing by that sprite's border
  // is what keeps corners in shape when the panel stretches.
  image->SetSprite("ui/rounded/" + std::to_string(radius));
  image->SetType(UIImage::Type::SLICED);
  image->SetColor(color);
  return image;
}

UIButton* UIFactory::Button(GameObject* parent, const std::string& name, const std::string& text, Vector2 size) {
  UIImage* bg = Panel(parent, name, Theme().accent, size, 28);
  GameObject* root = bg->GetGameObject();
  auto* button = root->AddComponent<UIButton>();
  button->SetTargetGraphic(bg);
  UILabel* label = Label(root, "Label", text, 44, "heading", Theme().text);
  // The default 360 by 120 button leaves 328 by 104 for the text, and the auto size below shrinks
  // a long caption from 44 down to 24 to fit.
  Inset(RectTransform::Of(label->GetGameObject()), 16, 8, 16, 8);
  label->SetAlignment(TextAlignH::CENTER, TextAlignV::MIDDLE);
  label->SetAutoSize(true, 24, 44);
  // The label covers most of the button, so it is taken out of raycasting and taps land on the
  // background.
  label->SetRaycastTarget(false);
  return button;
}

UIToggle* UIFactory::Toggle(GameObject* parent, const std::string& name, const std::string& text, Vector2 size) {
  RectTransform* rt = Rect(name, parent, size);
  GameObject* root = rt->GetGameObject();
  auto* toggle = root->AddComponent<UIToggle>();
  // The box is square and no taller than the toggle: a height of 90 gives 80, a height of 60 gives
  // 60.
  const float box = std::min(size.y, 80.0f);
  UIImage* bg = Panel(root, "Background", Color::FromHex(0xE6E9F5), {box, box}, 16);
  RectTransform* bgRect = RectTransform::Of(bg->GetGameObject());
  bgRect->Place({0, 0.5f}, {0, 0}, {box, box});
  UIImage* mark = Panel(bg->GetGameObject(), "Checkmark", Theme().accent, {box, box}, 12);
  // Nested in the box with 14 on each side, so an 80 box shows a 52 mark.
  Inset(RectTransform::Of(mark->GetGameObject()), 14, 14, 14, 14);
  mark->SetRaycastTarget(false);
  UILabel* label = Label(root, "Label", text, 40, "body", Theme().text);
  // Starts 24 past the box, at 104 for a box of 80, and takes the rest of the width.
  Inset(RectTransform::Of(label->GetGameObject()), box + 24, 0, 0, 0);
  label->SetAlignment(TextAlignH::LEFT, TextAlignV::MIDDLE);
  toggle->SetTargetGraphic(bg);
  toggle->SetCheckmark(mark->GetGameObject());
  return toggle;
}

UISlider* UIFactory::Slider(GameObject* parent, const std::string& name, Vector2 size) {
  RectTransform* rt = Rect(name, parent, size);
  GameObject* root = rt->GetGameObject();
  auto* slider = root->AddComponent<UISlider>();
  UIImage* track = Panel(root, "Background", Theme().field, size, 12);
  // The track is the middle 40 percent of the height: a 60 high slider gets 18 above and below and
  // a 24 high bar.
  Inset(RectTransform::Of(track->GetGameObject()), 0, size.y * 0.3f, 0, size.y * 0.3f);
  RectTransform* fillArea = Child("Fill Area", root);
  Inset(fillArea, size.y / 2, size.y * 0.3f, size.y / 2, size.y * 0.3f);
  UIImage* fill = Panel(fillArea->GetGameObject(), "Fill", Theme().accent, {0, 0}, 12);
  RectTransform* fillRect = RectTransform::Of(fill->GetGameObject());
  fillRect->SetSizeDelta({size.y / 2, 0});  // reaches under the handle's centre
  RectTransform* handleArea = Child("Handle Slide Area", root);
  // Half a handle's width is kept free at both ends. With the default 600 by 60 the area runs from
  // 30 to 570, so a 60 wide handle centred on either end of it just touches the slider's edge.
  Inset(handleArea, size.y / 2, 0, size.y / 2, 0);
  auto* handleRect = Child("Handle", handleArea->GetGameObject());
  handleRect->SetSizeDelta({size.y, 0});
  auto* handle = handleRect->GetGameObject()->AddComponent<UIImage>();
  handle->SetSprite("ui/circle");
  handle->SetColor(Color::White());
  slider->SetFillRect(fillRect);
  slider->SetHandleRect(handleRect);
  slider->SetTargetGraphic(handle);
  return slider;
}

UIScrollbar* UIFactory::Scrollbar(GameObject* parent, const std::string& name, bool vertical, Vector2 size) {
  UIImage* bg = Panel(parent, name, Theme().field, size, 10);
  GameObject* root = bg->GetGameObject();
  auto* bar = root->AddComponent<UIScrollbar>();
  RectTransform* area = Child("Sliding Area", root);
  // Leaves a 4 wide rim of the background around the handle; a bar 24 thick gets a handle 16
  // thick.
  Inset(area, 4, 4, 4, 4);
  UIImage* handle = Panel(area->GetGameObject(), "Handle", Theme().dimText, {0, 0}, 10);
  RectTransform* handleRect = RectTransform::Of(handle->GetGameObject());
  handleRect->SetSizeDelta({0, 0});
  // Bottom to top puts 1 at the top, which agrees with the scroll view's vertical position, where
  // UIDropdown::Show gives the first option 1.
  bar->SetDirection(vertical ? UIScrollbar::Direction::BOTTOM_TO_TOP : UIScrollbar::Direction::LEFT_TO_RIGHT);
  bar->SetHandleRect(handleRect);
  bar->SetTargetGraphic(handle);
  return bar;
}

UIScrollView* UIFactory::ScrollView(GameObject* parent, const std::string& name, Vector2 size, bool vertical,
                                    bool horizontal) {
  UIImage* bg = Panel(parent, name, Theme().panel, size, 24);
  GameObject* root = bg->GetGameObject();
  auto* view = root->AddComponent<UIScrollView>();
  view->SetVertical(vertical);
  view->SetHorizontal(horizontal);
  const float bar = 24;
  RectTransform* viewport = Child("Viewport", root);
  // The margin is 8, or 32 on a side with a bar. The bar is 24 thick and sits 4 from the edge, so
  // it covers 4 to 28 and leaves a gap of 4 before the viewport.
  Inset(viewport, 8, horizontal ? bar + 8 : 8, vertical ? bar + 8 : 8, 8);
  // Without the mask, content larger than the viewport would draw over the bars and past the
  // panel.
  viewport->GetGameObject()->AddComponent<RectMask2D>();
  RectTransform* content = Child("Content", viewport->GetGameObject());
  // Vertical wins when both directions are on: the content hangs from the viewport's top edge at
  // full width and grows downwards. Otherwise it starts at the left edge at full height and grows
  // to the right. The doubled size is only a start, and callers set the real one.
  if (vertical) {
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, size.y * 2});
  } else {
    content->SetAnchors({0, 0}, {0, 1});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({size.x * 2, 0});
  }
  content->SetAnchoredPosition({0, 0});
  view->SetContent(content);
  view->SetViewport(viewport);
  if (vertical) {
    UIScrollbar* vbar = Scrollbar(root, "Scrollbar Vertical", true, {bar, 0});
    RectTransform* r = RectTransform::Of(vbar->GetGameObject());
    r->SetAnchors({1, 0}, {1, 1});
    r->SetPivot({1, 0.5f});
    r->SetSizeDelta({bar, -16});
    r->SetAnchoredPosition({-4, horizontal ? bar / 2 : 0});
    view->SetVerticalScrollbar(vbar);
  }
  if (horizontal) {
    UIScrollbar* hbar = Scrollbar(root, "Scrollbar Horizontal", false, {0, bar});
    RectTransform* r = RectTransform::Of(hbar->GetGameObject());
    r->SetAnchors({0, 0}, {1, 0});
    r->SetPivot({0.5f, 0});
    // Next to a vertical bar it is 40 shorter and moved 12 to the left. In a 500 wide view it
    // covers 8 to 468, while the vertical bar takes 472 to 496.
    r->SetSizeDelta({vertical ? -bar - 16 : -16, bar});
    r->SetAnchoredPosition({vertical ? -bar / 2 : 0, 4});
    view->SetHorizontalScrollbar(hbar);
  }
  return view;
}

UIDropdown* UIFactory::Dropdown(GameObject* parent, const std::string& name, const std::vector<std::string>& options,
                                Vector2 size, float listHeight) {
  UIImage* bg = Panel(parent, name, Theme().field, size, 20);
  GameObject* root = bg->GetGameObject();
  auto* dropdown = root->AddComponent<UIDropdown>();
  dropdown->SetTargetGraphic(bg);
  UILabel* caption = Label(root, "Label", "", 40, "body", Theme().text);
  // The wider right margin keeps the caption clear of the arrow: 376 of the default 480 is left
  // for text.
  Inset(RectTransform::Of(caption->GetGameObject()), 24, 0, 80, 0);
  caption->SetAlignment(TextAlignH::LEFT, TextAlignV::MIDDLE);
  caption->SetOverflow(TextOverflow::ELLIPSIS);
  // One line only, so a long option ends in an ellipsis instead of running on below the box.
  caption->SetWrap(false);
  caption->SetRaycastTarget(false);
  UILabel* arrow = Label(root, "Arrow", "\u25BC", 34, "body", Theme().dimText);
  RectTransform* arrowRect = RectTransform::Of(arrow->GetGameObject());
  arrowRect->Place({1, 0.5f}, {-20, 0}, {50, 50});
  arrow->SetAlignment(TextAlignH::CENTER, TextAlignV::MIDDLE);
  arrow->SetRaycastTarget(false);

  // The list template: below the dropdown, full width, a scroll view of item toggles.
  UIScrollView* list = ScrollView(root, "Template", {size.x, listHeight}, true, false);
  RectTransform* listRect = RectTransform::Of(list->GetGameObject());
  // Hangs from the dropdown's bottom edge by its own top edge, 6 lower. UIDropdown::Show mirrors
  // these anchors, pivot and offset when it opens the list upwards.
  listRect->SetAnchors({0, 0}, {1, 0});
  listRect->SetPivot({0.5f, 1});
  // ScrollView set the width to size.x, but under stretched anchors the value is added to the
  // parent's width: 480 would make the list 960 wide, 0 makes it match.
  listRect->SetSizeDelta({0, listHeight});
  listRect->SetAnchoredPosition({0, -6});
  list->SetMovementType(UIScrollView::MovementType::CLAMPED);
  RectTransform* content = list->Content();
  // Room for the one pattern item; Show sets the height to the item height times the number of
  // options in its copy.
  content->SetSizeDelta({0, 90});
  RectTransform* item = Child("Item", content->GetGameObject());
  item->SetAnchors({0, 1}, {1, 1});
  item->SetPivot({0.5f, 1});
  // Show reads its row height from this rect, so changing 90 here changes the spacing of the open
  // list.
  item->SetSizeDelta({0, 90});
  // The toggle has to be on the item's root, because Show copies the object that holds it and asks
  // that copy for its UIToggle.
  auto* toggle = item->GetGameObject()->AddComponent<UIToggle>();
  UIImage* itemBg = Panel(item->GetGameObject(), "Item Background", Theme().panel, {0, 0}, 12);
  Inset(RectTransform::Of(itemBg->GetGameObject()), 4, 4, 4, 4);
  UILabel* check = Label(item->GetGameObject(), "Item Checkmark", "\u2713", 40, "body", Theme().accent);
  RectTransform::Of(check->GetGameObject())->Place({0, 0.5f}, {40, 0}, {50, 60});
  check->SetAlignment(TextAlignH::CENTER, TextAlignV::MIDDLE);
  check->SetRaycastTarget(false);
  // Show writes the option text into labels with exactly this name, so renaming it would leave
  // "Option" on the rows.
  UILabel* itemLabel = Label(item->GetGameObject(), "Item Label", "Option", 38, "body", Theme().text);
  Inset(RectTransform::Of(itemLabel->GetGameObject()), 76, 0, 16, 0);
  itemLabel->SetAlignment(TextAlignH::LEFT, TextAlignV::MIDDLE);
  itemLabel->SetWrap(false);
  itemLabel->SetOverflow(TextOverflow::ELLIPSIS);
  itemLabel->SetRaycastTarget(false);
  toggle->SetTargetGraphic(itemBg);
  // The toggle takes a whole object as its mark, so a text glyph serves here where Toggle uses an
  // image.
  toggle->SetCheckmark(check->GetGameObject());
  // Changes the pressed colour and keeps the ColorBlock defaults for the rest.
  toggle->SetColors([] {
    ColorBlock c;
    c.pressed = Color::FromHex(0x8FB8E0);
    return c;
  }());

  // Comes after the tree is complete, as it switches the template off. SetOptions then fills the
  // caption with the first option and fires nothing, since the index stays 0.
  dropdown->SetTemplate(listRect);
  dropdown->SetCaptionText(caption);
  dropdown->SetOptions(options);
  return dropdown;
}

UIInputField* UIFactory::InputField(GameObject* parent, const std::string& name, const std::string& placeholder,
                                    Vector2 size) {
  UIImage* bg = Panel(parent, name, Theme().field, size, 20);
  GameObject* root = bg->GetGameObject();
  auto* field = root->AddComponent<UIInputField>();
  field->SetTargetGraphic(bg);
  RectTransform* area = Child("Text Area", root);
  Inset(area, 24, 10, 24, 10);
  // The text doesn't wrap, so a long entry runs past the area and is cut at its edge.
  area->GetGameObject()->AddComponent<RectMask2D>();
  UILabel* hint = Label(area->GetGameObject(), "Placeholder", placeholder, 40, "body", Theme().dimText);
  Inset(RectTransform::Of(hint->GetGameObject()), 0, 0, 0, 0);
  hint->SetItalic(true);
  hint->SetAlignment(TextAlignH::LEFT, TextAlignV::MIDDLE);
  hint->SetWrap(false);
  hint->SetRaycastTarget(false);
  UILabel* text = Label(area->GetGameObject(), "Text", "", 40, "body", Theme().text);
  // The same box, size and alignment as the placeholder, so typed text starts where the hint did.
  Inset(RectTransform::Of(text->GetGameObject()), 0, 0, 0, 0);
  text->SetAlignment(TextAlignH::LEFT, TextAlignV::MIDDLE);
  text->SetWrap(false);
  text->SetRaycastTarget(false);
  field->SetTextComponent(text);
  field->SetPlaceholder(hint->GetGameObject());
  return field;
}

}  // namespace platform
