// The setup screen's build: a row per slot (the choose button that opens the slot's card list, the
// chosen card's picture and name, the clear button), the match card's picture and the programme
// banner at the top, and the back and book buttons in the bottom row.
#include <string>

#include "booking/UIBattleRoyalSegmentSetup.h"
#include "booking/UIMatchSegmentSetup.h"
#include "booking/UIMicSpotSegmentSetup.h"
#include "booking/UISkitSegmentSetup.h"
#include "booking/UISegmentSetup.h"
#include "booking/UITagMatchSegmentSetup.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"
#include "shell/kit/ScreenBuilder.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {
namespace {

using platform::Color;
using platform::GameObject;
using platform::RectTransform;
using SegmentType = Segment::SegmentType;

// Heights here are layout units measured from the screen's top or bottom edge, as each name says.
// They depend on each other, so moving one band means checking its neighbours.
constexpr float TITLE_FROM_TOP = 180;
constexpr float HEADER_FROM_TOP = 300;
// The header card and the banner start 300 below the top and are 240 high, so they end at 540 and
// the list begins 20 below them.
constexpr float LIST_TOP = 560;
// The aid buttons stand on 250 and are 130 high, so they reach 380 and the list stops 20 above
// them.
constexpr float LIST_BOTTOM = 400;
constexpr float AIDS_FROM_BOTTOM = 250;
constexpr float AID_SIDE = 130;
constexpr float BOTTOM_FROM_BOTTOM = 80;
constexpr platform::Vector2 BOTTOM_BUTTON{460, 140};

// What a slot's choose button says.
std::string Caption(const PickerPlace& place, SegmentType kind) {
  // The card type alone settles the caption for the types listed; the others fall out of the
  // switch to the test on kind and option index.
  switch (place.type) {
    case CardType::MATCH: return "Choose Match";
    case CardType::MIC_SPOT: return "Choose Mic Spot";
    case CardType::SKIT: return "Choose Skit";
    case CardType::XFACTOR: return "Choose X-Factor";
    case CardType::WRESTLER: return "Choose Wrestler";
    default: break;
  }
  // Reached only by places whose card type had no caption above. In a single kind, option 3 or 9
  // reads as manager or partner, while option 2, or option 3 in another kind, gets the flavor
  // caption.
  if (Segment::IsSingleKind(kind) && place.optionIndex >= 3 && place.optionIndex <= 9)
    return "Choose Manager or Partner";
  return "Choose Flavor";
}

// The screen's component: the match, battle royal and mic spot setups have rules of their own.
UISegmentSetup* KindScreen(ScreenBuilder& builder, ScreenType screen) {
  // The class made here decides what BuildKindParts adds later, since that method finds its parts
  // by dynamic_cast. A setup class left out of this switch would get the plain panel and none of
  // its own parts.
  switch (screen) {
    case ScreenType::MatchSetup: return builder.Screen<UIMatchSegmentSetup>(screen);
    case ScreenType::BattleRoyalSetup: return builder.Screen<UIBattleRoyalSegmentSetup>(screen);
    case ScreenType::MicSpotSetup: return builder.Screen<UIMicSpotSegmentSetup>(screen);
    case ScreenType::TagMatchSetup: return builder.Screen<UITagMatchSegmentSetup>(screen);
    case ScreenType::SkitSetup: return builder.Screen<UISkitSegmentSetup>(screen);
    default: return builder.Screen<UISegmentSetup>(screen);
  }
}

// A square aid button with a picture on it (a quick pick's headshot, the contender's belt).
platform::UIButton* AidButton(GameObject* parent, const std::string& name, const std::string& text, float x,
                              float width) {
  platform::UIButton* button = ShellWidgets::Button(parent, name, text, {width, AID_SIDE}, Look::STEEL_BLUE);
  RectTransform* rect = RectTransform::Of(button->GetGameObject());
  rect->Place({0, 0}, {x, AIDS_FROM_BOTTOM}, {width, AID_SIDE});
  // With the pivot in the lower left corner, x is the button's left edge and AIDS_FROM_BOTTOM its
  // lower edge, which the positions in BuildAids count on.
  rect->SetPivot({0, 0});
  RectTransform* picture = RectTransform::Create("Picture", button->GetGameObject());
  ShellWidgets::Inset(picture, 6, 6, 6, 6);
  auto* image = picture->GetGameObject()->AddComponent<platform::UIImage>();
  // The picture covers nearly the whole button, so it must not take the presses meant for it.
  image->SetRaycastTarget(false);
  // Starts hidden, so the button shows its text until a picture is switched on.
  picture->GetGameObject()->SetActive(false);
  return button;
}

}  // namespace

// Creates the panel first and then hangs the parts on it, because each Build step stores its
// widgets in the panel's fields. A new step belongs before the closing Redraw.
UISegmentSetup* UISegmentSetup::Build(GameObject* parent, ScreenType screen, SegmentType kind) {
  ScreenBuilder builder(parent, std::string(ScreenTypes::Name(screen)));
  GameObject* root = builder.Root();
  UISegmentSetup* panel = KindScreen(builder, screen);
  builder.Title(std::string(ScreenTypes::Title(screen)), TITLE_FROM_TOP, 110, 40);
  panel->BuildHeader(root);

  platform::UIScrollView* view = platform::UIFactory::ScrollView(root, "Slots", {1040, 1000});
  ShellWidgets::Inset(RectTransform::Of(view->GetGameObject()), 20, LIST_BOTTOM, 20, LIST_TOP);
  view->SetInertia(true);
  panel->scroll = view;
  panel->content_ = view->Content()->GetGameObject();
  // The panel and the loop below work from the same list of places, so a row's option index means
  // the same slot in both.
  panel->SetLayout(Layout(kind));
  for (const PickerPlace& place : Layout(kind)) panel->BuildRow(place, kind);
  // BuildRow hangs its widgets on the selector's own object, so switching that object off hides
  // the whole referee row.
  if (UISelector* referee = panel->refereeBooking.Get()) referee->GetGameObject()->SetActive(false);

  panel->BuildAids(root);
  panel->BuildKindParts(root);
  panel->BuildBottomRow(builder, root);
  // Runs last, when the rows, aids, kind parts and bottom buttons have all been stored in the
  // panel.
  panel->Redraw();
  return panel;
}

// The handlers here hold a Ref and ask it for the panel at each press, so a press does nothing
// once Get gives null.
void UISegmentSetup::BuildAids(GameObject* root) {
  platform::Ref<UISegmentSetup> self(this);
  // Starting from an empty list keeps a button's position in quickButtons_ equal to the index its
  // handler passes to QuickBook.
  quickButtons_.clear();
  for (std::size_t i = 0; i < QUICK_PICKS; ++i) {
    // The step is 130 + 14 = 144, so pick 0 starts at 40 and pick 1 at 184. The row has to end
    // before the belt buttons, which start at 560.
    platform::UIButton* quick =
        AidButton(root, "Quick" + std::to_string(i), "?", 40 + static_cast<float>(i) * (AID_SIDE + 14), AID_SIDE);
    // A fresh copy for each turn of the loop, so each handler keeps its own pick number.
    const auto index = static_cast<int32_t>(i);
    quick->onClick.Add([self, index] {
      if (UISegmentSetup* s = self.Get()) s->QuickBook(index);
    });
    quickButtons_.push_back(quick);
  }
  // The three belt buttons run 560 to 680, 690 to 890 and 900 to 1020, which leaves 10 between
  // neighbours; a change of width has to move the ones to its right.
  platform::UIButton* backward = AidButton(root, "BeltBackward", "<", 560, 120);
  backward->onClick.Add([self] {
    // The comma keeps both calls under the one null test: first the step to another belt, then the
    // redraw that shows it.
    if (UISegmentSetup* s = self.Get()) s->BeltBackward(), s->Redraw();
  });
  contenderButton_ = AidButton(root, "Contender", "TITLE", 690, 200);
  contenderButton_->onClick.Add([self] {
    if (UISegmentSetup* s = self.Get()) s->OpenTitleContender();
  });
  platform::UIButton* forward = AidButton(root, "BeltForward", ">", 900, 120);
  forward->onClick.Add([self] {
    if (UISegmentSetup* s = self.Get()) s->BeltForward(), s->Redraw();
  });
  // The floating bonus label's template, copied once per bonus.
  platform::UILabel* label = platform::UIFactory::Label(root, "FeudText", "", 56, "display", Look::NOTICE_GOLD);
  RectTransform::Of(label->GetGameObject())->Place({0.5f, 0.5f}, {0, 0}, {700, 80});
  label->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  label->SetRaycastTarget(false);
  label->GetGameObject()->SetActive(false);
  feudText = label;
}

// Asks the panel for its real class and builds what that class has fields for. A panel of none of
// the four classes passes through unchanged.
void UISegmentSetup::BuildKindParts(GameObject* root) {
  if (auto* match = dynamic_cast<UIMatchSegmentSetup*>(this)) {
    platform::UILabel* name = ShellWidgets::Body(root, "MatchName", "", 40);
    ShellWidgets::TopBand(RectTransform::Of(name->GetGameObject()), 255, 44, 40);
    name->SetColor(Look::NOTICE_GOLD);
    name->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
    // The label has no text yet, so it stays off until there is a name to show.
    name->GetGameObject()->SetActive(false);
    match->matchNameLabel_ = name;
  }
  // Built like the match setup's name label, but stored in a field of the tag match class, so a
  // change of look has to be made in both branches.
  if (auto* tag = dynamic_cast<UITagMatchSegmentSetup*>(this)) {
    platform::UILabel* name = ShellWidgets::Body(root, "MatchName", "", 40);
    ShellWidgets::TopBand(RectTransform::Of(name->GetGameObject()), 255, 44, 40);
    name->SetColor(Look::NOTICE_GOLD);
    name->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
    name->GetGameObject()->SetActive(false);
    tag->matchNameLabel_ = name;
    // The defended belt, beside the booked match card.
    RectTransform* belt = RectTransform::Create("Belt", root);
    // The header card spans 40 to 220 from the left, so the belt starts 20 to its right, with its
    // top edge on the same line.
    belt->Place({0, 1}, {240, -HEADER_FROM_TOP}, {320, 160});
    belt->SetPivot({0, 1});
    belt->GetGameObject()->AddComponent<platform::UIImage>()->SetRaycastTarget(false);
    belt->GetGameObject()->SetActive(false);
    tag->belt_ = belt->GetGameObject();
  }
  if (auto* mic = dynamic_cast<UIMicSpotSegmentSetup*>(this)) {
    platform::UIImage* box = ShellWidgets::Box(root, "Involved", Look::CLEAR_RED);
    RectTransform* rect = RectTransform::Of(box->GetGameObject());
    // The same corner, offset and size as the programme banner in BuildHeader. The two cover each
    // other, so only one should be on at a time; both start hidden.
    rect->Place({1, 1}, {-40, -HEADER_FROM_TOP}, {780, 240});
    rect->SetPivot({1, 1});
    platform::UILabel* text = ShellWidgets::Body(box->GetGameObject(), "Text", "", 40);
    ShellWidgets::Inset(RectTransform::Of(text->GetGameObject()), 30, 20, 30, 20);
    box->GetGameObject()->SetActive(false);
    mic->involved_ = box->GetGameObject();
    mic->involvedLabel_ = text;
  }
  // The skit's box has the mic spot box's layout and also lies exactly over the programme banner,
  // but it is kept in the skit class's own fields.
  if (auto* skit = dynamic_cast<UISkitSegmentSetup*>(this)) {
    platform::UIImage* box = ShellWidgets::Box(root, "Involved", Look::CLEAR_RED);
    RectTransform* rect = RectTransform::Of(box->GetGameObject());
    rect->Place({1, 1}, {-40, -HEADER_FROM_TOP}, {780, 240});
    rect->SetPivot({1, 1});
    platform::UILabel* text = ShellWidgets::Body(box->GetGameObject(), "Text", "", 40);
    ShellWidgets::Inset(RectTransform::Of(text->GetGameObject()), 30, 20, 30, 20);
    box->GetGameObject()->SetActive(false);
    skit->involved_ = box->GetGameObject();
    skit->involvedLabel_ = text;
  }
}

// Needs no card or programme yet: the picture and the text start empty, and the fields stored here
// are what later code fills.
void UISegmentSetup::BuildHeader(GameObject* root) {
  // The booked match card, and the programme's banner beside it.
  RectTransform* header = RectTransform::Create("HeaderLogo", root);
  header->Place({0, 1}, {40, -HEADER_FROM_TOP}, {180, 240});
  header->SetPivot({0, 1});
  headerImage_ = header->GetGameObject()->AddComponent<platform::UIImage>();
  headerImage_->SetRaycastTarget(false);
  platform::UIImage* banner = ShellWidgets::Box(root, "Program", ShellWidgets::PanelColor());
  RectTransform* bannerRect = RectTransform::Of(banner->GetGameObject());
  bannerRect->Place({1, 1}, {-40, -HEADER_FROM_TOP}, {780, 240});
  bannerRect->SetPivot({1, 1});
  platform::UILabel* description = ShellWidgets::Body(banner->GetGameObject(), "Description", "", 38);
  ShellWidgets::Inset(RectTransform::Of(description->GetGameObject()), 30, 20, 30, 20);
  // The object is kept for switching the banner on and off, the label for changing its text.
  programBanner_ = banner->GetGameObject();
  programLabel_ = description;
  banner->GetGameObject()->SetActive(false);
}

// Dresses an existing selector as a row instead of making a new object. The place's option index
// picks the entry in selectors, rows_ and captions_ alike, so it must be a valid index for all
// three.
void UISegmentSetup::BuildRow(const PickerPlace& place, SegmentType kind) {
  UISelector* picker = selectors[static_cast<std::size_t>(place.optionIndex)].Get();
  // A place without a selector gets no row, and its entries in rows_ and captions_ stay as they
  // were.
  if (!picker) return;
  GameObject* row = picker->GetGameObject();
  // Sets the row's size but not its place down the list: each row starts at offset 0 from the top.
  RectTransform::Of(row)->Place({0.5f, 1}, {0, 0}, {1000, ROW_HEIGHT});
  RectTransform::Of(row)->SetPivot({0.5f, 1});
  Row& widgets = rows_[static_cast<std::size_t>(place.optionIndex)];
  platform::UIImage* back = ShellWidgets::Box(row, "Frame", ShellWidgets::PanelColor());
  RectTransform::Of(back->GetGameObject())->Stretch();
  back->SetRaycastTarget(false);
  // The card once chosen: its picture and its name.
  RectTransform* logo = RectTransform::Create("Logo", row);
  // Picture and name share this parent, so switching widgets.logo shows or hides the chosen card
  // as one.
  logo->Stretch();
  RectTransform* picture = RectTransform::Create("Picture", logo->GetGameObject());
  picture->Place({0, 0.5f}, {20, 0}, {120, 120});
  picture->SetPivot({0, 0.5f});
  widgets.picture = picture->GetGameObject()->AddComponent<platform::UIImage>();
  widgets.picture->SetRaycastTarget(false);
  widgets.name = platform::UIFactory::Label(logo->GetGameObject(), "Name", "", 44, "display", Color::White());
  RectTransform::Of(widgets.name->GetGameObject())->Place({0, 0.5f}, {160, 0}, {640, 120});
  RectTransform::Of(widgets.name->GetGameObject())->SetPivot({0, 0.5f});
  widgets.name->SetAlignment(platform::TextAlignH::LEFT, platform::TextAlignV::MIDDLE);
  // A long name shrinks from 44 down to 32 to fit the 640 wide box.
  widgets.name->SetAutoSize(true, 32, 44);
  widgets.name->SetRaycastTarget(false);
  widgets.logo = logo->GetGameObject();
  // The choose button over the row, and the clear button at its right end.
  platform::UIButton* choose =
      ShellWidgets::Button(row, "Choose", Caption(place, kind), {0, ROW_HEIGHT}, Look::STEEL_BLUE);
  RectTransform* chooseRect = RectTransform::Of(choose->GetGameObject());
  chooseRect->Stretch();
  // In a row 1000 wide the choose button ends at 850 and the clear button runs from 865 to 985, so
  // the two never share a press.
  chooseRect->SetOffsetMax({-150, 0});
  widgets.choose = choose;
  widgets.chooseLabel = choose->GetGameObject()->GetComponentInChildren<platform::UILabel>(true);
  // Kept apart from the label, so the caption outlives any change of the label's text.
  captions_[static_cast<std::size_t>(place.optionIndex)] = Caption(place, kind);
  // The choose handler needs only this slot's selector, so it holds that and not the panel.
  platform::Ref<UISelector> pickerRef(picker);
  choose->onClick.Add([pickerRef] {
    if (UISelector* p = pickerRef.Get()) p->Open();
  });
  platform::UIButton* clear = ShellWidgets::Button(row, "Clear", "X", {120, 120}, Look::SLOT_CLEAR_RED);
  RectTransform::Of(clear->GetGameObject())->Place({1, 0.5f}, {-15, 0}, {120, 120});
  RectTransform::Of(clear->GetGameObject())->SetPivot({1, 0.5f});
  platform::Ref<UISegmentSetup> self(this);
  // Copied out of place, because the handler lives on after this call and must not hold a
  // reference into the caller's list.
  const int32_t slot = place.optionIndex;
  clear->onClick.Add([self, slot] {
    if (UISegmentSetup* s = self.Get()) s->ClearCard(slot);
  });
  widgets.cancel = clear->GetGameObject();
}

// The buttons are 460 wide and their offsets lie 500 apart, which leaves 40 between them.
void UISegmentSetup::BuildBottomRow(ScreenBuilder& builder, GameObject* root) {
  platform::UIButton* back =
      builder.BottomButton(root, "Back", "BACK", BOTTOM_BUTTON, Look::STEEL_BLUE, BOTTOM_FROM_BOTTOM, -250);
  // A setup screen belongs to the board, however many card lists lay between.
  back->onClick.Add([] {
    if (UIController* screens = UIController::Instance()) screens->OpenBack(ScreenType::ShowSetup);
  });
  backButton = back;
  platform::UIButton* book =
      builder.BottomButton(root, "BookIt", "BOOK IT", BOTTOM_BUTTON, Look::GO_GREEN, BOTTOM_FROM_BOTTOM, 250);
  platform::Ref<UISegmentSetup> self(this);
  book->onClick.Add([self] {
    if (UISegmentSetup* s = self.Get()) s->BookSegment();
  });
  bookItButton = book;
  // The label is kept beside the button, so its text can be changed without searching for it
  // again.
  bookItLabel_ = book->GetGameObject()->GetComponentInChildren<platform::UILabel>(true);
}

}  // namespace tuvex
