/*
 * Builds a demo scene with the UI widgets on one scrolling page, where the interactive ones write
 * their state into a nearby label that a script can read back. Register stores the scene as number
 * 0, and Build runs when the engine loads it: first the canvas, header and scroll view, then the
 * built-in sections from top to bottom, then those added through AddSection, which must therefore
 * be added before the load. Callbacks hold widgets through Ref and test Get() on each call, since
 * a widget may be gone by then. Scripts find objects by name, so the names given here are part of
 * what scripts depend on.
 */
#include "platform/headless/WidgetGallery.h"
#include "platform/headless/UIHeadlessCommands.h"

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIRuntime.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIDropdown.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UIInputField.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIRecyclingList.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISlider.h"
#include "platform/widgets/UIToggle.h"
#include "platform/widgets/UIToggleGroup.h"

namespace platform {
namespace {

// Sizes are in canvas units at the scaler's reference resolution, not in pixels. HEADER is both
// the height of the title strip and the top inset of the scroll view, which keeps the two from
// overlapping.
constexpr float WIDTH = 1080;
constexpr float HEIGHT = 1920;
constexpr float HEADER = 150;

// The list is created on first use, so AddSection works even from another file's static
// initialiser, whatever order the files start in.
std::vector<WidgetGallery::Section>& Sections() {
  static std::vector<WidgetGallery::Section> sections;
  return sections;
}

// Reports the link under a tap on its label into another label.
class LinkReporter : public Component, public IPointerClickHandler {
 public:
  LinkReporter(UILabel* source, UILabel* target) : source_(source), target_(target) {}
  // LinkAt looks up the link at the pointer's position, so a tap on the sample link writes "Link:
  // rules", while a tap on the same label beside the link writes "Link: none".
  void OnPointerClick(PointerEventData& data) override {
    UILabel* source = source_.Get();
    UILabel* target = target_.Get();
    if (!source || !target) return;
    const auto link = source->LinkAt(data.position);
    target->SetText(link ? "Link: " + *link : "Link: none");
  }
  std::string TypeName() const override { return "LinkReporter"; }

 private:
  Ref<UILabel> source_;
  Ref<UILabel> target_;
};

// Fills the gallery's card list: 200 cards of two heights, each showing its number.
class CardListDelegate : public Component, public IRecyclingListDelegate {
 public:
  explicit CardListDelegate(UIRecyclingCell* prefab) : prefab_(prefab) {}
  int GetNumberOfCells(UIRecyclingList&) override { return 200; }
  // Cards 0, 5, 10 and so on are the tall ones. The test has to match the one in GetCellView, or
  // the "featured" text would land on short cards. The 200 cards come to 40 * 160 + 160 * 110 =
  // 24000 units, far more than the 540 high view, so the list has to recycle.
  float GetCellViewSize(UIRecyclingList&, int dataIndex) override { return dataIndex % 5 == 0 ? 160.0f : 110.0f; }
  UIRecyclingCell* GetCellView(UIRecyclingList& list, int dataIndex, int) override {
    // The cell may have shown another card before, so the name and the text are both set again on
    // each call. The name follows the data index, which lets a script address "Card 150" whichever
    // cell shows it.
    UIRecyclingCell* cell = list.GetCellView(prefab_.Get());
    if (!cell) return nullptr;
    cell->GetGameObject()->SetName("Card " + std::to_string(dataIndex));
    if (auto* label = cell->GetGameObject()->GetComponentInChildren<UILabel>(true)) {
      label->SetText(dataIndex % 5 == 0
                         ? "<b>Card " + std::to_string(dataIndex) + "</b>  <color=#FFD700>featured</color>"
                         : "Card " + std::to_string(dataIndex));
    }
    return cell;
  }
  std::string TypeName() const override { return "CardListDelegate"; }

 private:
  Ref<UIRecyclingCell> prefab_;
};

// A fixed-height strip in the column for widgets placed by hand. The column controls child
// heights, so the height is given through a LayoutElement; setting the minimum as well as the
// preferred height keeps the layout from squeezing the row.
RectTransform* Row(GameObject* content, const std::string& name, float height) {
  RectTransform* rt = RectTransform::Create(name, content);
  auto* element = rt->GetGameObject()->AddComponent<LayoutElement>();
  element->SetPreferredHeight(height);
  element->SetMinHeight(height);
  return rt;
}

// Places child in its row: from the row's left edge at x, centred vertically.
void AtLeft(GameObject* child, float x, float width, float height) {
  RectTransform* rt = RectTransform::Of(child);
  // Both anchors are the same point, so the size delta is the size itself, and the pivot on the
  // left edge makes x the left side: x 320 with width 300 covers 320 to 620.
  rt->SetAnchors({0, 0.5f}, {0, 0.5f});
  rt->SetPivot({0, 0.5f});
  rt->SetSizeDelta({width, height});
  rt->SetAnchoredPosition({x, 0});
}

UILabel* Heading(GameObject* content, const std::string& name, const std::string& text) {
  UILabel* label = UIFactory::Label(content, name, text, 56, "display", UIFactory::Theme().accent);
  label->SetCharacterSpacing(2);
  return label;
}

// Gives the label no height of its own. Placed straight in the column it takes its preferred
// height; in a row or a box the caller has to position it.
UILabel* Text(GameObject* content, const std::string& name, const std::string& text, float size = 40) {
  return UIFactory::Label(content, name, text, size, "body", UIFactory::Theme().text);
}

void BuildRichText(GameObject* content) {
  Heading(content, "RichTextHeading", "RICH TEXT");
  // The last two digits of #FFD70080 are the alpha: 0x80 is 128 of 255, about half.
  Text(content, "Colors",
       "<color=#FF606C>Soft red</color>, <color=white>named white</color>, <#60FFA9>short green</color>, "
       "<color=#FFD70080>gold at half alpha</color> and <color=#4682B4>steel blue</color>.");
  Text(content, "Sizes",
       "<size=28>small</size> normal <size=60>large</size> <size=150%>150%</size> <size=-12>minus twelve</size>");
  Text(content, "Styles",
       "<b>bold</b>, <i>italic</i>, <u>underlined</u>, <b><i>bold italic</i></b> and <u><color=#FFD700>gold "
       "underline</color></u>");
  UIFactory::Label(content, "DisplayFace", "DISPLAY FACE <i>SLANTED</i> <b>BOLD</b> 1,234,567", 52, "display");
  UIFactory::Label(content, "HeadingFace", "Heading face for buttons and titles", 42, "heading");
  Text(content, "Sprites",
       "Stars <sprite index=4><sprite index=4><sprite index=4>, coins <sprite name=cash> <sprite name=token> "
       "<sprite name=gimmick>, result<sprite name=emoji> and <sprite name=redstar>");
  Text(content, "LineHeight",
       "<line-height=75%>Line height at 75%:\nthe second line sits closer\nand so does the third.", 34);
  Text(content, "Breaks", "Tab\tstops\tline up\\nand an escaped break; no\u00A0break\u00A0space keeps words together.",
       36);
  // The broken tags are the point of this sample, so they should not be corrected.
  Text(content, "Malformed",
       "Shown as written: <color>bare</color>, <size=big>, <unknown tag>, 1 < 2 > 0 and an unclosed <b>bold to the end",
       34);

  UILabel* link = Text(content, "LinkText", "<u><link=\"rules\">Tap this link to read the house rules</link></u>", 40);
  link->SetAlignment(TextAlignH::CENTER, TextAlignV::MIDDLE);
  link->SetColor(Color::FromHex(0x8FC8FF));
  UILabel* linkResult = Text(content, "LinkResult", "Link: none", 34);
  linkResult->SetColor(UIFactory::Theme().dimText);
  // The reporter sits on the link label's own object, so that it receives the clicks made there.
  link->GetGameObject()->AddComponent<LinkReporter>(link, linkResult);

  UILabel* outlined = UIFactory::Label(content, "Outline", "OUTLINED TITLE", 72, "display", Color::FromHex(0xFFD700));
  outlined->SetOutline(4, {0x20, 0x10, 0x00, 0xFF});
  outlined->SetAlignment(TextAlignH::CENTER, TextAlignV::MIDDLE);
  UILabel* spaced = Text(content, "UpperSpaced", "upper case with wide spacing", 36);
  spaced->SetUpperCase(true);
  spaced->SetCharacterSpacing(6);
  spaced->SetAlignment(TextAlignH::RIGHT, TextAlignV::TOP);

  // Fixed boxes: auto-size, ellipsis and the three alignments.
  RectTransform* boxes = Row(content, "TextBoxes", 220);
  const UITheme& theme = UIFactory::Theme();
  // Three boxes 300 wide stand at x 0, 320 and 640, so they leave gaps of 20 and end at 940. The
  // other rows keep to the same right limit, which fits inside the padded column.
  UIImage* autoBox = UIFactory::Panel(boxes->GetGameObject(), "AutoSizeBox", theme.panel, {300, 200}, 16);
  AtLeft(autoBox->GetGameObject(), 0, 300, 200);
  UILabel* autoLabel = Text(autoBox->GetGameObject(), "AutoSize", "Double Disqualification, auto-sized to fit", 80);
  RectTransform::Of(autoLabel->GetGameObject())->Stretch();
  autoLabel->SetMargins(12, 12, 12, 12);
  // The label starts at size 80 and may shrink to 16 to fit the 276 by 176 left by the margins.
  // The ellipsis box beside it keeps its size and cuts the text instead.
  autoLabel->SetAutoSize(true, 16, 80);
  autoLabel->SetAlignment(TextAlignH::CENTER, TextAlignV::MIDDLE);
  UIImage* cutBox = UIFactory::Panel(boxes->GetGameObject(), "EllipsisBox", theme.panel, {300, 200}, 16);
  AtLeft(cutBox->GetGameObject(), 320, 300, 200);
  UILabel* cutLabel =
      Text(cutBox->GetGameObject(), "Ellipsis",
           "A long description that does not fit in its box is cut with an ellipsis at the end of the last line", 34);
  RectTransform::Of(cutLabel->GetGameObject())->Stretch();
  cutLabel->SetMargins(12, 12, 12, 12);
  cutLabel->SetOverflow(TextOverflow::ELLIPSIS);
  UIImage* alignBox = UIFactory::Panel(boxes->GetGameObject(), "AlignBox", theme.panel, {300, 200}, 16);
  AtLeft(alignBox->GetGameObject(), 640, 300, 200);
  const char* names[] = {"AlignLeft", "AlignCenter", "AlignRight"};
  const TextAlignH aligns[] = {TextAlignH::LEFT, TextAlignH::CENTER, TextAlignH::RIGHT};
  for (int i = 0; i < 3; ++i) {
    // Adding 5 skips "Align", so the object AlignCenter shows "Center". A name with another prefix
    // would need another offset.
    UILabel* a = Text(alignBox->GetGameObject(), names[i], names[i] + 5, 34);
    RectTransform* rt = RectTransform::Of(a->GetGameObject());
    // Anchors split the box into thirds from the top down: i = 0 spans 2/3 to 1 and i = 2 spans 0
    // to 1/3. The negative size delta makes each label 24 narrower than the box.
    rt->SetAnchors({0, 1 - (i + 1) / 3.0f}, {1, 1 - i / 3.0f});
    rt->SetSizeDelta({-24, 0});
    rt->SetAnchoredPosition({0, 0});
    a->SetAlignment(aligns[i], TextAlignV::MIDDLE);
  }
}

void BuildButtons(GameObject* content) {
  Heading(content, "ButtonsHeading", "BUTTONS");
  RectTransform* row = Row(content, "Buttons", 130);
  UIButton* button = UIFactory::Button(row->GetGameObject(), "Button", "Tap me");
  AtLeft(button->GetGameObject(), 0, 300, 120);
  UIButton* disabled = UIFactory::Button(row->GetGameObject(), "DisabledButton", "Disabled");
  AtLeft(disabled->GetGameObject(), 320, 300, 120);
  disabled->SetInteractable(false);
  UILabel* count = Text(row->GetGameObject(), "ClickCount", "Clicks: 0", 40);
  AtLeft(count->GetGameObject(), 650, 290, 120);
  count->SetAlignment(TextAlignH::LEFT, TextAlignV::MIDDLE);
  Ref<UILabel> countRef(count);
  // The count is shared because the lambda is not mutable and could not raise a plain captured
  // int, and because copies of the callback then keep one count between them.
  auto clicks = std::make_shared<int>(0);
  button->onClick.Add([countRef, clicks] {
    if (UILabel* label = countRef.Get()) label->SetText("Clicks: " + std::to_string(++*clicks));
  });
  // Writes into the same label as the working button, so a script that taps the disabled one can
  // see at once if its callback ran.
  disabled->onClick.Add([countRef] {
    if (UILabel* label = countRef.Get()) label->SetText("the disabled button ran");
  });
}

void BuildToggles(GameObject* content) {
  Heading(content, "TogglesHeading", "TOGGLES");
  RectTransform* row = Row(content, "Toggles", 100);
  UIToggle* toggle = UIFactory::Toggle(row->GetGameObject(), "Toggle", "Sound effects");
  AtLeft(toggle->GetGameObject(), 0, 460, 90);
  UILabel* state = Text(row->GetGameObject(), "ToggleState", "Toggle: off", 40);
  AtLeft(state->GetGameObject(), 500, 440, 90);
  state->SetAlignment(TextAlignH::LEFT, TextAlignV::MIDDLE);
  Ref<UILabel> stateRef(state);
  toggle->onValueChanged.Add([stateRef](bool on) {
    if (UILabel* label = stateRef.Get()) label->SetText(on ? "Toggle: on" : "Toggle: off");
  });

  RectTransform* tabs = Row(content, "Tabs", 100);
  auto* group = tabs->GetGameObject()->AddComponent<UIToggleGroup>();
  UILabel* chosen = Text(content, "GroupState", "Tab: Roster", 36);
  Ref<UILabel> chosenRef(chosen);
  const char* names[] = {"Roster", "Shows", "Shop"};
  for (int i = 0; i < 3; ++i) {
    UIToggle* tab = UIFactory::Toggle(tabs->GetGameObject(), std::string("Tab") + names[i], names[i], {290, 90});
    AtLeft(tab->GetGameObject(), i * 315.0f, 290, 90);
    // The states are set before the tabs join the group, so just one of them is on when it takes
    // over. No callback fires, which is why the label above starts with "Tab: Roster" written by
    // hand; the two have to agree.
    tab->SetIsOnWithoutNotify(i == 0);
    tab->SetGroup(group);
    const std::string name = names[i];
    tab->onValueChanged.Add([chosenRef, name](bool on) {
      // The tab being switched off reports a change as well. Skipping it means the label names the
      // chosen tab whichever callback comes first.
      if (!on) return;
      if (UILabel* label = chosenRef.Get()) label->SetText("Tab: " + name);
    });
  }
}

void BuildSlider(GameObject* content) {
  Heading(content, "SliderHeading", "SLIDER");
  RectTransform* row = Row(content, "SliderRow", 90);
  UISlider* slider = UIFactory::Slider(row->GetGameObject(), "Slider", {640, 70});
  AtLeft(slider->GetGameObject(), 0, 600, 70);
  // The range and the whole-number mode come before the value, so that 3 is applied under the
  // final settings. As it is set without notifying, "Value: 3" below is written by hand to match.
  slider->SetMinValue(0);
  slider->SetMaxValue(10);
  slider->SetWholeNumbers(true);
  slider->SetValueWithoutNotify(3);
  UILabel* value = Text(row->GetGameObject(), "SliderValue", "Value: 3", 40);
  AtLeft(value->GetGameObject(), 640, 300, 80);
  value->SetAlignment(TextAlignH::LEFT, TextAlignV::MIDDLE);
  Ref<UILabel> valueRef(value);
  slider->onValueChanged.Add([valueRef](float v) {
    // Whole numbers are on, so the cast drops no fraction; without it std::to_string would print 7
    // as "7.000000".
    if (UILabel* label = valueRef.Get()) label->SetText("Value: " + std::to_string(static_cast<int>(v)));
  });
}

void BuildDropdown(GameObject* content) {
  Heading(content, "DropdownHeading", "DROPDOWN");
  RectTransform* row = Row(content, "DropdownRow", 120);
  UIDropdown* dropdown = UIFactory::Dropdown(row->GetGameObject(), "Dropdown",
                                             {"Singles match", "Tag team match", "Ladder match", "Cage match",
                                              "Battle royal", "Iron man match", "Street fight"},
                                             {520, 110}, 460);
  AtLeft(dropdown->GetGameObject(), 0, 520, 110);
  // The starting text repeats the first option by hand, since the callback only runs on a change.
  // Reordering the options means changing it here too.
  UILabel* value = Text(row->GetGameObject(), "DropdownValue", "Picked: Singles match", 36);
  AtLeft(value->GetGameObject(), 550, 390, 110);
  value->SetAlignment(TextAlignH::LEFT, TextAlignV::MIDDLE);
  Ref<UILabel> valueRef(value);
  Ref<UIDropdown> dropdownRef(dropdown);
  // The callback receives only an index, so the dropdown itself is needed to find the option's
  // text, and both references must still be alive.
  dropdown->onValueChanged.Add([valueRef, dropdownRef](int v) {
    UILabel* label = valueRef.Get();
    UIDropdown* d = dropdownRef.Get();
    if (label && d) label->SetText("Picked: " + d->Options()[v]);
  });
}

void BuildInput(GameObject* content) {
  Heading(content, "InputHeading", "INPUT FIELD");
  RectTransform* row = Row(content, "InputRow", 120);
  UIInputField* field = UIFactory::InputField(row->GetGameObject(), "InputField", "Promotion name", {560, 110});
  AtLeft(field->GetGameObject(), 0, 560, 110);
  field->SetCharacterLimit(24);
  UILabel* echo = Text(row->GetGameObject(), "InputEcho", "Typed: ", 36);
  AtLeft(echo->GetGameObject(), 590, 350, 110);
  echo->SetAlignment(TextAlignH::LEFT, TextAlignV::MIDDLE);
  // Rich text is off in both echo labels, so typed markup such as <b> is shown as it was entered.
  echo->SetRichText(false);
  UILabel* ended = Text(content, "InputEnded", "Not ended yet", 34);
  ended->SetRichText(false);
  Ref<UILabel> echoRef(echo), endedRef(ended);
  // The two events go to separate labels, so a script can tell text still being typed from an edit
  // that has ended.
  field->onValueChanged.Add([echoRef](const std::string& text) {
    if (UILabel* label = echoRef.Get()) label->SetText("Typed: " + text);
  });
  field->onEndEdit.Add([endedRef](const std::string& text) {
    if (UILabel* label = endedRef.Get()) label->SetText("Ended: " + text);
  });
}

void BuildList(GameObject* content) {
  Heading(content, "ListHeading", "RECYCLING LIST");
  RectTransform* row = Row(content, "ListRow", 560);
  UIScrollView* view = UIFactory::ScrollView(row->GetGameObject(), "CardList", {600, 540});
  AtLeft(view->GetGameObject(), 0, 600, 540);
  view->SetInertia(true);
  // The cell prefab: an inactive template inside the list.
  RectTransform* prefabRect = UIFactory::Rect("CardTemplate", view->GetGameObject(), {0, 110});
  GameObject* prefab = prefabRect->GetGameObject();
  auto* cell = prefab->AddComponent<UIRecyclingCell>();
  cell->identifier = "card";
  UIImage* face = UIFactory::Panel(prefab, "Face", Color::FromHex(0x33407A), {0, 0}, 18);
  RectTransform* faceRect = RectTransform::Of(face->GetGameObject());
  // With full anchors the offsets become an inset of 6 on each side: a 110 high card gets a 98
  // high face, and the bare edge separates neighbouring cards.
  faceRect->SetAnchors({0, 0}, {1, 1});
  faceRect->SetOffsetMin({6, 6});
  faceRect->SetOffsetMax({-6, -6});
  UILabel* name = Text(face->GetGameObject(), "Name", "Card", 38);
  RectTransform::Of(name->GetGameObject())->Stretch();
  name->SetMargins(24, 0, 24, 0);
  name->SetAlignment(TextAlignH::LEFT, TextAlignV::MIDDLE);
  // The text takes no hits, so a press on a card lands on the face behind it.
  name->SetRaycastTarget(false);
  // Hidden once its children are in place: the template serves only as the source for cells and
  // must not show up as a card.
  prefab->SetActive(false);

  auto* list = view->GetGameObject()->AddComponent<UIRecyclingList>();
  // The delegate lives on the same object as the list, so the two are destroyed together and the
  // list is not left with a dead one.
  auto* delegate = view->GetGameObject()->AddComponent<CardListDelegate>(cell);
  list->SetPadding(8, 8);
  list->SetSpacing(6);
  list->SetDelegate(delegate);
  list->SetSnapping(true, 250, 0, 0, 0, 0.2f);

  RectTransform* side = RectTransform::Create("ListControls", row->GetGameObject());
  // Anchored to the row's left edge over its full height, with a width of 320. Starting at 620
  // leaves 20 beside the 600 wide list and ends at 940.
  side->SetAnchors({0, 0}, {0, 1});
  side->SetPivot({0, 0.5f});
  side->SetSizeDelta({320, 0});
  side->SetAnchoredPosition({620, 0});
  UIButton* jump = UIFactory::Button(side->GetGameObject(), "JumpButton", "Jump to 150", {320, 120});
  RectTransform::Of(jump->GetGameObject())->Place({0.5f, 1}, {0, -10}, {320, 120});
  UIButton* top = UIFactory::Button(side->GetGameObject(), "TopButton", "Back to top", {320, 120});
  RectTransform::Of(top->GetGameObject())->Place({0.5f, 1}, {0, -150}, {320, 120});
  UILabel* info = Text(side->GetGameObject(), "ListInfo", "", 32);
  RectTransform::Of(info->GetGameObject())->Place({0.5f, 0}, {0, 10}, {320, 240});
  info->SetAlignment(TextAlignH::CENTER, TextAlignV::BOTTOM);
  Ref<UIRecyclingList> listRef(list);
  Ref<UILabel> infoRef(info);
  jump->onClick.Add([listRef] {
    if (UIRecyclingList* l = listRef.Get()) l->JumpToDataIndex(150, 0, 0, true, 0.3f);
  });
  top->onClick.Add([listRef] {
    if (UIRecyclingList* l = listRef.Get()) l->JumpToDataIndex(0, 0, 0, false);
  });
  list->onSnapped.Add([infoRef](int index) {
    if (UILabel* label = infoRef.Get()) label->SetText("Snapped to card " + std::to_string(index));
  });
  // Comes last, because the reload asks the delegate for counts, sizes and cells, and so needs the
  // delegate, padding, spacing and template ready.
  list->ReloadData();
}

void BuildImages(GameObject* content) {
  Heading(content, "ImagesHeading", "IMAGES");
  RectTransform* row = Row(content, "Images", 180);
  const UITheme& theme = UIFactory::Theme();
  const float fills[] = {0.25f, 0.5f, 0.75f};
  // The discs are filled to a quarter, a half and three quarters. They start at 0, 180 and 360, so
  // the last ends at 520 and the bar can begin at 560.
  for (int i = 0; i < 3; ++i) {
    RectTransform* rt = UIFactory::Rect("Radial" + std::to_string(i), row->GetGameObject(), {160, 160});
    AtLeft(rt->GetGameObject(), i * 180.0f, 160, 160);
    auto* image = rt->GetGameObject()->AddComponent<UIImage>();
    image->SetSprite("ui/circle");
    image->SetColor(theme.accent);
    image->SetType(UIImage::Type::FILLED);
    image->SetFillMethod(UIImage::FillMethod::RADIAL_360);
    image->SetFillOrigin(2);
    image->SetFillAmount(fills[i]);
  }
  UIImage* bar = UIFactory::Panel(row->GetGameObject(), "Bar", Color::FromHex(0x60FFA9), {400, 50}, 12);
  AtLeft(bar->GetGameObject(), 560, 380, 50);
  bar->SetType(UIImage::Type::FILLED);
  bar->SetFillMethod(UIImage::FillMethod::HORIZONTAL);
  bar->SetFillAmount(0.6f);
}

}  // namespace

void WidgetGallery::Build() {
  RectTransform* rootRect = RectTransform::Create("Gallery", nullptr);
  GameObject* root = rootRect->GetGameObject();
  root->AddComponent<Canvas>();
  auto* scaler = root->AddComponent<CanvasScaler>();
  scaler->SetReferenceResolution({WIDTH, HEIGHT});
  // A match of 0 scales by width alone, so the page is 1080 units wide on every screen and only
  // the height varies: 540 by 1200 pixels gives 1080 by 2400 units.
  scaler->SetMatchWidthOrHeight(0);
  const UITheme& theme = UIFactory::Theme();

  // Created first, so that the later siblings are drawn over it: the spotlight, then the title and
  // the scroll view.
  RectTransform* bgRect = RectTransform::Create("Background", root);
  bgRect->Stretch();
  bgRect->GetGameObject()->AddComponent<UIImage>()->SetColor(theme.background);
  RectTransform* light = RectTransform::Create("Spotlight", root);
  light->SetAnchors({0, 0.45f}, {1, 1});
  light->SetSizeDelta({0, 0});
  auto* lightImage = light->GetGameObject()->AddComponent<UIImage>();
  lightImage->SetSprite("ui/spotlight");
  lightImage->SetColor(Color::FromHex(0x2A3470, 0.8f));
  // The light is only decoration and covers the upper 55% of the screen, so it must not catch
  // touches.
  lightImage->SetRaycastTarget(false);

  UILabel* title = UIFactory::Label(root, "Title", "WIDGET GALLERY", 96, "display", theme.text);
  RectTransform* titleRect = RectTransform::Of(title->GetGameObject());
  titleRect->SetAnchors({0, 1}, {1, 1});
  titleRect->SetPivot({0.5f, 1});
  titleRect->SetSizeDelta({0, HEADER});
  titleRect->SetAnchoredPosition({0, 0});
  title->SetAlignment(TextAlignH::CENTER, TextAlignV::MIDDLE);
  title->SetCharacterSpacing(4);
  title->SetOutline(3, {0x05, 0x06, 0x10, 0xFF});

  UIScrollView* scroll = UIFactory::ScrollView(root, "Scroll", {WIDTH - 40, HEIGHT - HEADER - 20});
  RectTransform* scrollRect = RectTransform::Of(scroll->GetGameObject());
  // The size passed above fits the reference screen, 1040 by 1750. These anchors and offsets
  // replace it, so the view keeps its margins of 20 and the space for the title on taller or
  // shorter screens.
  scrollRect->SetAnchors({0, 0}, {1, 1});
  scrollRect->SetOffsetMin({20, 20});
  scrollRect->SetOffsetMax({-20, -HEADER});
  // Used without a null test, so it relies on the factory putting an image on the scroll view's
  // object.
  scroll->GetGameObject()->GetComponent<UIImage>()->SetColor(Color::FromHex(0x141A36, 0.92f));
  RectTransform* content = scroll->Content();
  // The column stretches its children across its width and gives each its own preferred height.
  // The fitter below then makes the content as tall as the whole column, and this height is what
  // gives the view its scroll range, so sections need no sizes of their own.
  auto* column = content->GetGameObject()->AddComponent<VerticalLayoutGroup>();
  column->SetPadding({30, 30, 30, 40});
  column->SetSpacing(22);
  column->SetChildControlWidth(true);
  column->SetChildControlHeight(true);
  column->SetChildForceExpandWidth(true);
  column->SetChildForceExpandHeight(false);
  auto* fitter = content->GetGameObject()->AddComponent<ContentSizeFitter>();
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PREFERRED_SIZE);

  // Where the view stands, for scripts: "top", "scrolled" or "bottom".
  UILabel* state = UIFactory::Label(root, "ScrollState", "top", 30, "body", theme.dimText);
  RectTransform* stateRect = RectTransform::Of(state->GetGameObject());
  stateRect->Place({1, 1}, {-30, -HEADER / 2}, {200, 50});
  state->SetAlignment(TextAlignH::RIGHT, TextAlignV::MIDDLE);
  Ref<UILabel> stateRef(state);
  scroll->onValueChanged.Add([stateRef](Vector2 p) {
    UILabel* label = stateRef.Get();
    if (!label) return;
    // The position runs from 1 at the top to 0 at the bottom. The margin of 0.001 at each end
    // allows for float rounding and for a view that settles just short of the edge.
    label->SetText(p.y >= 0.999f ? "top" : p.y <= 0.001f ? "bottom" : "scrolled");
  });

  GameObject* c = content->GetGameObject();
  BuildRichText(c);
  BuildButtons(c);
  BuildToggles(c);
  BuildSlider(c);
  BuildDropdown(c);
  BuildInput(c);
  BuildList(c);
  BuildImages(c);
  // Added sections receive the same parent as the built-in ones and follow them in the order they
  // were added, so they cannot move the built-in widgets down the page.
  for (const Section& section : Sections()) section(c);
}

// Only stores the function. It is called again by each Build that follows, so it should create its
// widgets afresh and keep no pointers from an earlier scene.
void WidgetGallery::AddSection(Section section) { Sections().push_back(std::move(section)); }

// Needs a current engine. Nothing is built here: the lambda runs Build when the scene is loaded,
// which leaves time to add sections after this call.
void WidgetGallery::Register() {
  RegisterUICommands();
  Engine::Current().Scenes().Register(0, "Gallery", [] { Build(); });
}

}  // namespace platform
