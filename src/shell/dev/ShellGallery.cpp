/*
 * Adds sections to the widget gallery that show the game's own widgets at work without the game's
 * screens. Each builder takes the gallery's content object, puts a heading and a row of fixed
 * height into it, places the row's children by hand and connects their events. The event callbacks
 * hold Ref handles and look them up when they fire, so one that outlives its widget does nothing.
 * Several builders depend on order: children are made before the component that works on them, and
 * a component's fields are filled in before it is asked to act. AddSections hands the builders to
 * the gallery.
 */
#include "shell/dev/ShellGallery.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/EventHandlers.h"
#include "platform/headless/WidgetGallery.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIDropdown.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIOutline.h"
#include "platform/widgets/UIRawImage.h"
#include "platform/widgets/UISlider.h"
#include "platform/widgets/UIToggle.h"
#include "shell/FindBlackLabels.h"
#include "shell/FireworkDisabler.h"
#include "shell/LightFlickerController.h"
#include "shell/LoadImage.h"
#include "shell/Offset.h"
#include "shell/PariclesBack.h"
#include "shell/kit/ShellPalette.h"
#include "shell/widgets/AnimButton.h"
#include "shell/widgets/AutoscrollDropdown.h"
#include "shell/widgets/BottonController.h"
#include "shell/widgets/CategoryButton.h"
#include "shell/widgets/ListBox.h"
#include "shell/widgets/ListPositionCtrl.h"
#include "shell/widgets/LongClickArrow.h"
#include "shell/widgets/LongClickButton.h"
#include "shell/widgets/LongClickHeart.h"
#include "shell/widgets/RingTimer.h"
#include "shell/widgets/Ripple.h"
#include "shell/widgets/SimpleRotator.h"
#include "shell/widgets/SliderScale.h"
#include "shell/widgets/ToggleDropdown.h"
#include "shell/widgets/UIHide.h"
#include "shell/widgets/UIScheme.h"

namespace tuvex {

namespace {

using platform::Color;
using platform::GameObject;
using platform::Ref;
using platform::UIFactory;
using platform::UILabel;
using platform::Vector2;

const Color GOLD = Color::FromHex(0xFFD700);

// Keeps drags that begin on a wheel from scrolling the gallery: the wheel reads the pointer itself.
class WheelDragGuard : public platform::Component,
                       public platform::IInitializePotentialDragHandler,
                       public platform::IBeginDragHandler,
                       public platform::IDragHandler,
                       public platform::IEndDragHandler {
 public:
  // The bodies stay empty on purpose: having a handler on the wheel's panel is what takes the drag
  // away from the gallery behind it.
  void OnInitializePotentialDrag(platform::PointerEventData&) override {}
  void OnBeginDrag(platform::PointerEventData&) override {}
  void OnDrag(platform::PointerEventData&) override {}
  void OnEndDrag(platform::PointerEventData&) override {}
  std::string TypeName() const override { return "WheelDragGuard"; }
};

// Shows a texture offset as numbers (the renderer clamps rather than repeats a texture).
class OffsetReadout : public platform::Component {
 public:
  OffsetReadout(platform::UIRawImage* picture, UILabel* label) : picture_(picture), label_(label) {}
  std::string TypeName() const override { return "OffsetReadout"; }

 protected:
  // Writes the numbers anew at each update, to two decimals: an offset of 0.257 and 0 reads
  // "Offset: 0.26, 0.00". Once either the picture or the label is gone it does nothing.
  void Update() override {
    const platform::UIRawImage* picture = picture_.Get();
    UILabel* label = label_.Get();
    if (!picture || !label) return;
    char text[64];
    // snprintf cuts the text at the buffer's size, so a very long number would lose its end rather
    // than run over.
    std::snprintf(text, sizeof text, "Offset: %.2f, %.2f", picture->UvRect().x, picture->UvRect().y);
    label->SetText(text);
  }

 private:
  Ref<platform::UIRawImage> picture_;
  Ref<UILabel> label_;
};

// The minimum equals the preferred height, so a layout short of room can't squeeze the row. The
// children are placed by hand for that height and would spill out of a smaller one.
platform::RectTransform* Row(GameObject* content, const std::string& name, float height) {
  platform::RectTransform* rt = platform::RectTransform::Create(name, content);
  auto* element = rt->GetGameObject()->AddComponent<platform::LayoutElement>();
  element->SetPreferredHeight(height);
  element->SetMinHeight(height);
  return rt;
}

// Places child in its row: its centre at x from the row's left edge, centred vertically.
void At(GameObject* child, float x, Vector2 size) {
  // With the anchor on the left edge and the pivot in the middle, x 165 and width 300 cover 15 to
  // 315. The vertical position is set to 0, so a caller that wants the child higher or lower has
  // to set its anchored position after this call.
  platform::RectTransform* rt = platform::RectTransform::Of(child);
  rt->SetAnchors({0, 0.5f}, {0, 0.5f});
  rt->SetPivot({0.5f, 0.5f});
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition({x, 0});
}

void Heading(GameObject* content, const std::string& name, const std::string& text) {
  UILabel* label = UIFactory::Label(content, name, text, 56, "display", UIFactory::Theme().accent);
  label->SetCharacterSpacing(2);
}

UILabel* Note(GameObject* parent, const std::string& name, const std::string& text, float size = 36) {
  UILabel* label = UIFactory::Label(parent, name, text, size, "body", UIFactory::Theme().text);
  label->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  return label;
}

// Sets a label's text through a reference that may have died.
void Show(const Ref<UILabel>& label, const std::string& text) {
  if (UILabel* l = label.Get()) l->SetText(text);
}

// A wheel with its boxes, clipped to its rectangle, on a dark panel that takes its presses.
ListPositionCtrl* Wheel(GameObject* row, const std::string& name, float x, Vector2 size,
                        ListPositionCtrl::Direction direction, const std::vector<std::string>& labels,
                        Vector2 boxSize) {
  platform::UIImage* panel = UIFactory::Panel(row, name, UIFactory::Theme().field, size, 24);
  At(panel->GetGameObject(), x, size);
  GameObject* object = panel->GetGameObject();
  // The mask cuts off boxes that stand outside the panel, and the guard sits on the same object as
  // the wheel so that it covers the same area.
  object->AddComponent<platform::RectMask2D>();
  object->AddComponent<WheelDragGuard>();
  auto* wheel = object->AddComponent<ListPositionCtrl>();
  wheel->direction = direction;
  wheel->alignToCenter = true;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    // The boxes are made without a place of their own; InitBoxes below sees to that once the list
    // is complete.
    platform::RectTransform* boxRect = UIFactory::Rect("Box" + std::to_string(i), object, boxSize);
    UILabel* label = UIFactory::Label(boxRect->GetGameObject(), "Label", labels[i], 44, "display");
    platform::RectTransform::Of(label->GetGameObject())->Stretch();
    label->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
    // Labels let presses through, so that the panel underneath gets them.
    label->SetRaycastTarget(false);
    auto* outline = label->GetGameObject()->AddComponent<platform::UIOutline>();
    outline->SetEffectDistance({2, -2});
    outline->SetEffectColor(Color{0, 0, 0, 0.5f});
    auto* box = boxRect->GetGameObject()->AddComponent<ListBox>();
    box->label = label;
    wheel->listBoxes.push_back(box);
  }
  // Runs when the last box is in the list, measuring first. A field changed after this calls for
  // the same pair again, as BuildWheels does with divideFactor.
  wheel->MeasureLayout();
  wheel->InitBoxes();
  return wheel;
}

void BuildWheels(GameObject* content) {
  Heading(content, "WheelsHeading", "CIRCULAR LIST");
  platform::RectTransform* row = Row(content, "Wheels", 520);
  // The two wheels share the row side by side: this one covers 10 to 390 and the years 410 to 970.
  ListPositionCtrl* segments =
      Wheel(row->GetGameObject(), "SegmentWheel", 200, {380, 500}, ListPositionCtrl::Direction::VERTICAL,
            {"Singles", "Tag Team", "Battle Royal", "Mic Spot", "Skit"}, {320, 90});
  ListPositionCtrl* years =
      Wheel(row->GetGameObject(), "YearWheel", 690, {560, 180}, ListPositionCtrl::Direction::HORIZONTAL,
            {"1980", "1981", "1982", "1983", "1984", "1985", "1986"}, {140, 80});
  // Wheel has centred the panel in the row; this lifts it by 150, so that it covers heights 60 to
  // 240 and leaves the lower half to the two captions at -40 and -110.
  platform::RectTransform::Of(years->GetGameObject())->SetAnchoredPosition({690, 150});
  years->divideFactor = 3;
  // The boxes were measured and laid out inside Wheel before divideFactor was set, so both steps
  // are repeated with the new value.
  years->MeasureLayout();
  years->InitBoxes();
  // The starting captions are typed in, not read from the wheels. Whoever changes a label list has
  // to check these two texts as well.
  UILabel* picked = Note(row->GetGameObject(), "WheelPick", "Segment: Singles");
  At(picked->GetGameObject(), 690, {560, 60});
  platform::RectTransform::Of(picked->GetGameObject())->SetAnchoredPosition({690, -40});
  UILabel* year = Note(row->GetGameObject(), "YearPick", "Year: 1983");
  At(year->GetGameObject(), 690, {560, 60});
  platform::RectTransform::Of(year->GetGameObject())->SetAnchoredPosition({690, -110});
  Ref<UILabel> pickedRef(picked), yearRef(year);
  Ref<ListPositionCtrl> segmentsRef(segments), yearsRef(years);
  segments->OnSelected.Add([pickedRef, segmentsRef](const std::string& text) {
    Show(pickedRef, "Segment: " + text);
    if (ListPositionCtrl* w = segmentsRef.Get()) w->ColorClosest(GOLD);
  });
  years->OnSelected.Add([yearRef, yearsRef](const std::string& text) {
    Show(yearRef, "Year: " + text);
    if (ListPositionCtrl* w = yearsRef.Get()) w->ColorClosest(Color{0.3f, 0.1f, 0.7f, 1});
  });
  // The callbacks colour a box only when a selection is made, so the first colouring is done here.
  // The two colours have to match those in the callbacks, or they would jump at the first
  // selection.
  segments->ColorClosest(GOLD);
  years->ColorClosest(Color{0.3f, 0.1f, 0.7f, 1});
}

// A button of the gallery with a hold widget, and the label that counts its completed holds.
template <class Hold>
Hold* HoldButton(GameObject* row, const std::string& name, const std::string& text, float x,
                 const std::string& counted) {
  // Hold can be any component with an onLongClick event. The button and its counter share the
  // centre x, with the counter 100 below the middle of the row.
  platform::UIButton* button = UIFactory::Button(row, name, text, {300, 120});
  At(button->GetGameObject(), x, {300, 120});
  auto* hold = button->GetGameObject()->AddComponent<Hold>();
  UILabel* count = Note(row, name + "Count", counted + ": 0", 32);
  At(count->GetGameObject(), x, {300, 50});
  platform::RectTransform::Of(count->GetGameObject())->SetAnchoredPosition({x, -100});
  Ref<UILabel> countRef(count);
  // The count lives behind a shared pointer because a callback's captured values are constant and
  // may be copied; every copy then adds to the same number. It is raised before it is shown, so
  // the first completed hold reads 1.
  auto n = std::make_shared<int>(0);
  hold->onLongClick.Add([countRef, n, counted] { Show(countRef, counted + ": " + std::to_string(++*n)); });
  return hold;
}

platform::UIImage* FillBar(GameObject* parent, const std::string& name, float x, float y, float amount) {
  platform::UIImage* bar = UIFactory::Panel(parent, name, Color::FromHex(0x60FFA9), {280, 16}, 8);
  At(bar->GetGameObject(), x, {280, 16});
  // At has just put the bar on the row's middle line, so the height has to be set after it.
  platform::RectTransform::Of(bar->GetGameObject())->SetAnchoredPosition({x, y});
  // The fill amount counts only for the FILLED type, and the horizontal method makes it a share of
  // the bar's width: 0.5 shows 140 of the 280.
  bar->SetType(platform::UIImage::Type::FILLED);
  bar->SetFillMethod(platform::UIImage::FillMethod::HORIZONTAL);
  bar->SetFillAmount(amount);
  bar->SetRaycastTarget(false);
  return bar;
}

// The columns stand 325 apart, which leaves 25 between buttons 300 wide. A bar at height 80 covers
// 72 to 88, just above the button's top at 60, and the counters end at -125, the very bottom of a
// row 250 high.
void BuildHoldButtons(GameObject* content) {
  Heading(content, "HoldHeading", "HOLD BUTTONS");
  platform::RectTransform* row = Row(content, "HoldButtons", 250);
  GameObject* r = row->GetGameObject();
  HoldButton<LongClickArrow>(r, "Arrow", "Hold: repeat", 165, "Repeats");
  auto* confirm = HoldButton<LongClickButton>(r, "Confirm", "Hold: confirm", 490, "Confirmed");
  // The hold time and the bar are set on the widget HoldButton returns, since the template knows
  // nothing of fields that only some hold widgets have. The confirm bar starts full and the
  // heart's starts empty.
  confirm->requiredHoldTime = 1.5f;
  confirm->fillImage = FillBar(r, "ConfirmFill", 490, 80, 1);
  auto* heart = HoldButton<LongClickHeart>(r, "Heart", "Hold: heart", 815, "Hearts");
  heart->requiredHoldTime = 1;
  heart->fillImage = FillBar(r, "HeartFill", 815, 80, 0);
}

void BuildMotion(GameObject* content) {
  Heading(content, "MotionHeading", "COUNTDOWN AND MOTION");
  platform::RectTransform* row = Row(content, "Motion", 240);
  GameObject* r = row->GetGameObject();
  UILabel* ring = UIFactory::Label(r, "RingTimer", "01:00", 96, "display", GOLD);
  At(ring->GetGameObject(), 150, {280, 140});
  ring->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  ring->GetGameObject()->AddComponent<RingTimer>();

  platform::UIImage* spinner = UIFactory::Panel(r, "Spinner", UIFactory::Theme().accent, {140, 140}, 20);
  At(spinner->GetGameObject(), 410, {140, 140});
  auto* rotator = spinner->GetGameObject()->AddComponent<SimpleRotator>();
  rotator->Speed = 90;
  // Turning about z keeps the panel flat to the screen; about x or y it would narrow and widen
  // instead.
  rotator->RotateAbout = {0, 0, 1};

  platform::RectTransform* rings = UIFactory::Rect("Ripple", r, {160, 160});
  At(rings->GetGameObject(), 630, {160, 160});
  // The three rings start with the same size and place, one over the other; setting them apart is
  // left to Ripple. It is added after the loop, so its rings are there when it wakes.
  for (int i = 0; i < 3; ++i) {
    platform::RectTransform* child = UIFactory::Rect("Ring" + std::to_string(i), rings->GetGameObject(), {120, 120});
    auto* image = child->GetGameObject()->AddComponent<platform::UIImage>();
    image->SetSprite("ui/ring/128/10");
    image->SetColor(Color::FromHex(0x8FC8FF));
    image->SetRaycastTarget(false);
  }
  rings->GetGameObject()->AddComponent<Ripple>();

  // UIHide: switching the toggle's panel on hides the other one.
  platform::UIToggle* toggle = UIFactory::Toggle(r, "HideToggle", "Belt", {200, 90});
  At(toggle->GetGameObject(), 860, {200, 90});
  platform::RectTransform::Of(toggle->GetGameObject())->SetAnchoredPosition({860, 60});
  UILabel* shown = Note(r, "BeltShown", "Belt shown", 30);
  At(shown->GetGameObject(), 860, {220, 50});
  platform::RectTransform::Of(shown->GetGameObject())->SetAnchoredPosition({860, -40});
  UILabel* other = Note(r, "NoBelt", "No belt", 30);
  At(other->GetGameObject(), 860, {220, 50});
  platform::RectTransform::Of(other->GetGameObject())->SetAnchoredPosition({860, -40});
  // Both labels stand on the same spot, so one has to be off. This one is switched off before it
  // gets its UIHide, which keeps that component from acting while the row is being built and
  // leaves "No belt" in view.
  shown->GetGameObject()->SetActive(false);
  shown->GetGameObject()->AddComponent<UIHide>()->obj = other->GetGameObject();
  Ref<GameObject> shownRef(shown->GetGameObject());
  // The toggle switches only the "Belt shown" label; the other one is left to UIHide.
  toggle->onValueChanged.Add([shownRef](bool on) {
    if (GameObject* g = shownRef.Get()) g->SetActive(on);
  });
}

void BuildTabs(GameObject* content) {
  Heading(content, "TabsHeading", "CATEGORY TABS");
  platform::RectTransform* row = Row(content, "CategoryTabs", 420);
  // The controller and its children first: it finds them, and the tabs find it, as they wake.
  platform::RectTransform* controllerRect = UIFactory::Rect("ButtonController", row->GetGameObject(), {0, 0});
  controllerRect->Stretch();
  GameObject* controller = controllerRect->GetGameObject();
  platform::RectTransform* set = UIFactory::Rect("CategoryButton_Set", controller, {980, 100});
  set->Place({0.5f, 1}, {0, -10}, {980, 100});
  platform::RectTransform* point = UIFactory::Rect("GaneratePoint", controller, {200, 200});
  point->Place({0.5f, 0.5f}, {300, -60}, {200, 200});
  // The page's animation, a gold disc that spins, kept out of sight under a hidden holder.
  platform::RectTransform* holder = UIFactory::Rect("Templates", controller, {0, 0});
  // The holder is switched off, not the template. The template keeps its own active flag, so a
  // copy placed under a visible parent shows and spins at once, while the original stays asleep.
  holder->GetGameObject()->SetActive(false);
  platform::RectTransform* templateRect = UIFactory::Rect("AnimTemplate", holder->GetGameObject(), {160, 160});
  auto* templateImage = templateRect->GetGameObject()->AddComponent<platform::UIImage>();
  templateImage->SetSprite("ui/circle");
  templateImage->SetColor(GOLD);
  templateRect->GetGameObject()->AddComponent<SimpleRotator>()->Speed = 120;
  // The tabs are remembered because their CategoryButton can't be added in this loop: the
  // controller they look for isn't there yet.
  std::vector<platform::UIButton*> tabs;
  for (int k = 1; k <= BottonController::TABS; ++k) {
    platform::UIButton* tab =
        UIFactory::Button(set->GetGameObject(), "Category_Button" + std::to_string(k), std::to_string(k), {130, 90});
    // Tabs 130 wide stand 140 apart, the first covering 0 to 130 and the second 140 to 270. A
    // seventh would be centred at 905 and end at 970, which is as many as the set's 980 can hold.
    At(tab->GetGameObject(), 65.0f + (k - 1) * 140.0f, {130, 90});
    // The tabs' pictures turn white and green: their numbers are dark.
    if (auto* number = tab->GetGameObject()->GetComponentInChildren<UILabel>())
      number->SetColor(Color::FromHex(0x0D1020));
    tabs.push_back(tab);
    // The pages are all given the same rectangle, one over the other, and nothing in this loop
    // switches any of them on or off.
    platform::RectTransform* page =
        UIFactory::Rect("Anim_ButtonSet_Category" + std::to_string(k), controller, {500, 240});
    page->Place({0, 0.5f}, {280, -60}, {500, 240});
    // Moves the pivot to the middle so that 280 is the page's centre: 500 wide, it covers 30 to
    // 530 from the left edge.
    page->SetPivot({0.5f, 0.5f});
    platform::UIButton* spawn =
        UIFactory::Button(page->GetGameObject(), "Spawn", "Page " + std::to_string(k) + ": play", {420, 110});
    platform::RectTransform::Of(spawn->GetGameObject())->Place({0.5f, 1}, {0, -10}, {420, 110});
    auto* anim = spawn->GetGameObject()->AddComponent<AnimButton>();
    anim->AnimGameObj = templateRect->GetGameObject();
    Ref<AnimButton> animRef(anim);
    spawn->onClick.Add([animRef] {
      if (AnimButton* a = animRef.Get()) a->OnClick();
    });
  }
  platform::UISlider* slider = UIFactory::Slider(controller, "ScaleSlider", {420, 50});
  platform::RectTransform::Of(slider->GetGameObject())->Place({0, 0}, {280, 60}, {420, 50});
  // The limits go in before the value, so that 1 is inside the range when it is set. It is set
  // without notice, as it is a starting position and not a change made by the user.
  slider->SetMinValue(0.25f);
  slider->SetMaxValue(1.5f);
  slider->SetValueWithoutNotify(1);
  // By now the tab buttons, the pages and the slider exist, so the controller can find what it
  // needs. Moving this line up into the loop, or the tabs' components above it, would wake one
  // side before the other is there.
  controller->AddComponent<BottonController>();
  auto* scale = controller->AddComponent<SliderScale>();
  scale->_slider = slider;
  scale->GaneratePoint_scale = point->GetGameObject();
  // The second pass over the tabs, now that the controller is in place above them.
  for (platform::UIButton* tab : tabs) {
    auto* category = tab->GetGameObject()->AddComponent<CategoryButton>();
    Ref<CategoryButton> categoryRef(category);
    tab->onClick.Add([categoryRef] {
      if (CategoryButton* c = categoryRef.Get()) c->OnClick();
    });
  }
}

void BuildMoveList(GameObject* content) {
  Heading(content, "MovesHeading", "MOVE LIST DROPDOWN");
  platform::RectTransform* row = Row(content, "MoveRow", 120);
  // Header rows and moves share one list, with headers at 0, 4 and 10. Header texts come from
  // ToggleDropdown itself, so a header renamed there is renamed here too.
  std::vector<std::string> moves = {std::string(ToggleDropdown::HEADERS[0]),
                                    "Chop",
                                    "Forearm",
                                    "Kick",
                                    std::string(ToggleDropdown::HEADERS[6]),
                                    "Suplex",
                                    "Piledriver",
                                    "DDT",
                                    "Powerbomb",
                                    "Hip Toss",
                                    std::string(ToggleDropdown::HEADERS[9]),
                                    "Plancha",
                                    "Tope",
                                    "Senton"};
  platform::UIDropdown* dropdown = UIFactory::Dropdown(row->GetGameObject(), "MoveDropdown", moves, {520, 110}, 460);
  At(dropdown->GetGameObject(), 270, {520, 110});
  // Counting the headers, row 12 is "Tope", the text the label below starts with. It is set
  // without notice, so adding or removing a row above it means correcting both by hand.
  dropdown->SetValueWithoutNotify(12);
  dropdown->GetGameObject()->AddComponent<AutoscrollDropdown>();
  // Every item of the list is a copy of the template's toggle: the header rows can't be picked.
  if (platform::RectTransform* list = dropdown->Template()) {
    // The argument asks for inactive objects too, because a dropdown's template is hidden while
    // the list is closed.
    if (auto* item = list->GetGameObject()->GetComponentInChildren<platform::UIToggle>(true))
      item->GetGameObject()->AddComponent<ToggleDropdown>();
  }
  UILabel* picked = Note(row->GetGameObject(), "MovePick", "Move: Tope");
  At(picked->GetGameObject(), 760, {380, 110});
  Ref<UILabel> pickedRef(picked);
  Ref<platform::UIDropdown> dropdownRef(dropdown);
  // The value is a row number in the whole list, headers included: 5 gives "Move: Suplex".
  dropdown->onValueChanged.Add([pickedRef, dropdownRef](int v) {
    if (platform::UIDropdown* d = dropdownRef.Get()) Show(pickedRef, "Move: " + d->Options()[v]);
  });
}

void BuildSceneScripts(GameObject* content) {
  Heading(content, "ScriptsHeading", "SCENE SCRIPTS");
  platform::RectTransform* row = Row(content, "Scripts", 300);
  GameObject* r = row->GetGameObject();

  // The light's socket shows where it is while it is dark.
  platform::RectTransform* socket = UIFactory::Rect("LightSocket", r, {150, 150});
  At(socket->GetGameObject(), 90, {150, 150});
  auto* socketImage = socket->GetGameObject()->AddComponent<platform::UIImage>();
  socketImage->SetSprite("ui/ring/128/6");
  socketImage->SetColor(UIFactory::Theme().dimText);
  // Made after the socket, so it is drawn over it. Both are centred at 90, and the light is 10
  // smaller, which leaves a rim of 5 of the socket in sight all round.
  platform::RectTransform* light = UIFactory::Rect("FlickerLight", r, {140, 140});
  At(light->GetGameObject(), 90, {140, 140});
  auto* bulb = light->GetGameObject()->AddComponent<platform::UIImage>();
  bulb->SetSprite("ui/circle");
  bulb->SetColor(Color::FromHex(0xFFF4B0));
  light->GetGameObject()->AddComponent<LightFlickerController>();

  platform::RectTransform* texture = UIFactory::Rect("ScrollingTexture", r, {220, 180});
  At(texture->GetGameObject(), 290, {220, 180});
  platform::RectTransform::Of(texture->GetGameObject())->SetAnchoredPosition({290, 30});
  // The picture is given no texture, so it shows as a plain block of colour on which a moving
  // offset can't be seen. The readout below is what makes the movement visible.
  auto* raw = texture->GetGameObject()->AddComponent<platform::UIRawImage>();
  raw->SetColor(Color::FromHex(0x4682B4));
  texture->GetGameObject()->AddComponent<Offset>()->material = raw;
  UILabel* readout = Note(r, "OffsetValue", "Offset: 0.00, 0.00", 28);
  At(readout->GetGameObject(), 290, {260, 40});
  platform::RectTransform::Of(readout->GetGameObject())->SetAnchoredPosition({290, -100});
  texture->GetGameObject()->AddComponent<OffsetReadout>(raw, readout);

  // The promotion picture from the content store, with its spinner.
  platform::UIImage* frame = UIFactory::Panel(r, "Promo", UIFactory::Theme().panel, {300, 260}, 20);
  // The size given here replaces the panel's 300: at 290 wide the frame covers 420 to 710 and
  // keeps clear of the fan preview, which begins at 720.
  At(frame->GetGameObject(), 565, {290, 260});
  // Here the spinner stays in sight over the picture, which an unreachable store leaves empty.
  platform::RectTransform* pictureRect = UIFactory::Rect("Picture", frame->GetGameObject(), {270, 240});
  auto* picture = pictureRect->GetGameObject()->AddComponent<platform::UIRawImage>();
  // Starts disabled so that no empty block is drawn at first. Nothing in this builder enables it;
  // LoadImage is handed the picture below.
  picture->SetEnabled(false);
  picture->SetRaycastTarget(false);
  // Without a texture a picture draws its colour: the frame's, so that an empty one looks empty.
  picture->SetColor(UIFactory::Theme().field);
  // Made after the picture in the same frame, which is why it is drawn on top of it.
  platform::RectTransform* spinnerRect = UIFactory::Rect("Spinner", frame->GetGameObject(), {120, 120});
  auto* spinner = spinnerRect->GetGameObject()->AddComponent<platform::UIImage>();
  spinner->SetSprite("ui/ring/128/14");
  spinner->SetColor(Color::FromHex(0x8FC8FF));
  spinner->SetType(platform::UIImage::Type::FILLED);
  spinner->SetFillMethod(platform::UIImage::FillMethod::RADIAL_360);
  // A radial fill of 0 draws nothing, so the ring stays unseen until its amount is raised.
  spinner->SetFillAmount(0);
  auto* load = frame->GetGameObject()->AddComponent<LoadImage>();
  load->image = picture;
  load->bublik = spinner;

  // The fan-status preview: the slider picks the colour and the status.
  platform::RectTransform* preview = UIFactory::Rect("FanStatus", r, {260, 260});
  At(preview->GetGameObject(), 850, {260, 260});
  auto* fan = preview->GetGameObject()->AddComponent<PariclesBack>();
  // The two lists go together by position and the slider's whole values 0 to 2 run over them: 1
  // stands for the second colour and "Tweener". A fourth status needs an entry in both lists and a
  // maximum of 3.
  fan->colors = {Color::FromHex(0x87CEFA), Color::FromHex(0xFFBF00), Color::FromHex(0xFF606C)};
  fan->statuses = {"Face", "Tweener", "Heel"};
  UILabel* description = Note(preview->GetGameObject(), "Description", "Fan status", 30);
  platform::RectTransform::Of(description->GetGameObject())->Place({0.5f, 1}, {0, -20}, {260, 40});
  UILabel* turn = Note(preview->GetGameObject(), "Turn", "", 20);
  platform::RectTransform::Of(turn->GetGameObject())->Place({0.5f, 1}, {0, -60}, {260, 40});
  // Typed in to match the slider's lowest position, 0, the first status in the list.
  UILabel* status = Note(preview->GetGameObject(), "Status", "Change STATUS to: Face", 22);
  platform::RectTransform::Of(status->GetGameObject())->Place({0.5f, 1}, {0, -100}, {260, 40});
  fan->description = description;
  fan->turn = turn;
  fan->status = status;
  platform::UISlider* slider = UIFactory::Slider(preview->GetGameObject(), "StatusSlider", {230, 50});
  platform::RectTransform::Of(slider->GetGameObject())->Place({0.5f, 0}, {0, 40}, {230, 50});
  slider->SetMinValue(0);
  slider->SetMaxValue(2);
  slider->SetWholeNumbers(true);
  Ref<PariclesBack> fanRef(fan);
  Ref<platform::UISlider> sliderRef(slider);
  // The new value is ignored because both of the preview's methods take the slider itself. That is
  // why the callback holds two handles and gives up if either object is gone.
  slider->onValueChanged.Add([fanRef, sliderRef](float) {
    PariclesBack* f = fanRef.Get();
    platform::UISlider* s = sliderRef.Get();
    if (!f || !s) return;
    f->OnValueChanged(*s);
    f->OnStatusChanged(*s);
  });

  // One black label for the diagnostic to list in the log.
  UILabel* black = Note(content, "BlackLabel", "A black label, listed in the debug log", 30);
  black->SetColor(Color::Black());
  auto* backing = black->GetGameObject()->AddComponent<platform::LayoutElement>();
  backing->SetPreferredHeight(50);
  // Added last, when the black label already exists for it to find.
  r->AddComponent<FindBlackLabels>();
}

// The four colour schemes on B-role panels that turn their labels, and the effects switch. The
// gallery has no screen manager or player: each panel is painted with its own scheme number.
void BuildSchemes(GameObject* content) {
  Heading(content, "SchemesHeading", "SCHEMES AND EFFECTS");
  platform::RectTransform* row = Row(content, "Schemes", 200);
  GameObject* r = row->GetGameObject();
  for (int scheme = 0; scheme < ShellPalette::SCHEMES; ++scheme) {
    const std::string name = "Scheme" + std::to_string(scheme);
    platform::UIImage* panel = UIFactory::Panel(r, name, Color::White(), {190, 150}, 20);
    // Panels 190 wide stand 200 apart. The four cover 15 to 805, exactly where the "Again" button
    // begins, so a fifth scheme would run into the effects switch.
    At(panel->GetGameObject(), 110 + 200 * static_cast<float>(scheme), {190, 150});
    UILabel* label = Note(panel->GetGameObject(), "Label", "Scheme " + std::to_string(scheme), 32);
    // White on a white panel is only the starting state; ApplyScheme below does the painting.
    label->SetColor(Color::White());
    auto* widget = panel->GetGameObject()->AddComponent<UIScheme>();
    // The role and the two switches are set before ApplyScheme, so that the painting goes by them.
    // Odd schemes, 1 and 3, show the transparent variant, even ones the opaque.
    widget->type = UIScheme::Type::B;
    widget->colortransition = true;
    widget->transparency = scheme % 2 == 1;
    widget->ApplyScheme(ShellPalette::SchemeColor(scheme, 1), scheme);
  }

  // The sparks follow the animated-effects setting each time their switch is shown again.
  platform::RectTransform* sparks = UIFactory::Rect("Sparks", r, {100, 100});
  At(sparks->GetGameObject(), 880, {100, 100});
  platform::RectTransform::Of(sparks->GetGameObject())->SetAnchoredPosition({880, 35});
  auto* sparksImage = sparks->GetGameObject()->AddComponent<platform::UIImage>();
  sparksImage->SetSprite("ui/ring/128/10");
  sparksImage->SetColor(GOLD);
  sparksImage->SetRaycastTarget(false);
  platform::UIButton* again = UIFactory::Button(r, "ShowEffectsAgain", "Again", {150, 60});
  At(again->GetGameObject(), 880, {150, 60});
  platform::RectTransform::Of(again->GetGameObject())->SetAnchoredPosition({880, -55});
  // The switch is an object apart from the sparks. If they were its children, turning it off and
  // on would hide and show them whatever the setting says.
  platform::RectTransform* switchRect = UIFactory::Rect("EffectsSwitch", r, {10, 10});
  auto* disabler = switchRect->GetGameObject()->AddComponent<FireworkDisabler>();
  disabler->disable = {Ref<GameObject>(sparks->GetGameObject())};
  // The component was added to an active object while its list was still empty. Turning the object
  // off and on shows it once more with the sparks in the list, so that the setting is applied from
  // the start.
  switchRect->GetGameObject()->SetActive(false);
  switchRect->GetGameObject()->SetActive(true);
  Ref<GameObject> switchRef(switchRect->GetGameObject());
  // Does the same off and on again, so a setting changed in the meantime takes effect on the
  // sparks at the press.
  again->onClick.Add([switchRef] {
    if (GameObject* g = switchRef.Get()) {
      g->SetActive(false);
      g->SetActive(true);
    }
  });
}

}  // namespace

// Only hands over the functions; no widget is made by this call itself. They are handed over in
// this order, which differs from the order they are written in above.
void ShellGallery::AddSections() {
  platform::WidgetGallery::AddSection(BuildSchemes);
  platform::WidgetGallery::AddSection(BuildHoldButtons);
  platform::WidgetGallery::AddSection(BuildMotion);
  platform::WidgetGallery::AddSection(BuildTabs);
  platform::WidgetGallery::AddSection(BuildMoveList);
  platform::WidgetGallery::AddSection(BuildSceneScripts);
  platform::WidgetGallery::AddSection(BuildWheels);
}

}  // namespace tuvex
