// The federation overview's two templates (one brand, two brands): the champions with their
// arrows, the main events, the feuds and the controls, in a box over the dimmed calendar.
#include "calendar/UIReminder.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIFactory.h"
#include "shell/kit/Look.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {
namespace {

using platform::GameObject;
using platform::RectTransform;

constexpr float WIDTH = 980;
// The height has to hold the whole stack. With one brand the feud list ends at 140 + 1090 + 250 =
// 1480, and the bottom buttons, 30 up and 130 high, begin at 1660 - 160 = 1500, which leaves a gap
// of 20.
constexpr float ONE_BRAND_HEIGHT = 1660;
// A logo frame is 150 high and 20 is the gap beneath it. Build adds this value both to the box
// height and to the top of what follows, so the gap above the buttons is the same in both
// templates.
constexpr float LOGO_ROW = 170;
constexpr platform::Vector2 ARROW{120, 120};
constexpr platform::Vector2 BUTTON{400, 130};

// Makes an image that is for looking at only: white so the sprite keeps its own colours, fitted
// without distortion, and deaf to taps so that it does not cover a button.
platform::UIImage* Picture(GameObject* parent, const std::string& name, platform::Vector2 anchor, platform::Vector2 at,
                           platform::Vector2 size) {
  platform::UIImage* image = platform::UIFactory::Panel(parent, name, platform::Color::White(), size, 0);
  RectTransform::Of(image->GetGameObject())->Place(anchor, at, size);
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  return image;
}

platform::UILabel* Heading(GameObject* parent, const std::string& name, const std::string& text, float fromTop) {
  platform::UILabel* label = platform::UIFactory::Label(parent, name, text, 52, "heading", Look::NOTICE_GOLD);
  ShellWidgets::TopBand(RectTransform::Of(label->GetGameObject()), fromTop, 64, 30);
  label->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  label->SetRaycastTarget(false);
  return label;
}

// A panel across the box, height high, its top fromTop below the box's top.
GameObject* Band(GameObject* box, const std::string& name, float fromTop, float height) {
  // The background is partly see-through, so the box colour shows behind each band.
  platform::UIImage* band = ShellWidgets::Box(box, name, ShellWidgets::Night().WithAlpha(0.7f));
  ShellWidgets::TopBand(RectTransform::Of(band->GetGameObject()), fromTop, height, 30);
  return band->GetGameObject();
}

// The arrows on both sides of a band, stepping back (left) and forward (right).
template <class Step>
void Arrows(GameObject* band, UIReminder* reminder, Step step) {
  // The handlers hold a Ref and look the reminder up at each tap, so a tap that comes after the
  // pop-up is gone does nothing.
  platform::Ref<UIReminder> self(reminder);
  for (bool right : {false, true}) {
    platform::UIButton* arrow =
        ShellWidgets::Button(band, right ? "Right" : "Left", right ? ">" : "<", ARROW, ShellWidgets::PanelColor());
    // The flag mirrors the placement: the left arrow sits 20 in from the left edge, the right
    // arrow 20 in from the right, both at half height.
    RectTransform::Of(arrow->GetGameObject())->Place({right ? 1.0f : 0.0f, 0.5f}, {right ? -20.0f : 20.0f, 0}, ARROW);
    // The step is copied into the handler, because it runs long after this function has returned.
    arrow->onClick.Add([self, step, right] {
      if (UIReminder* r = self.Get()) step(*r, right);
    });
  }
}

// Lays out the singles band and the team band and files their images and labels in the reminder.
// The pictures stay empty here; ShowSingle and ShowTeam fill them later. The singles end at top +
// 300, the teams run from top + 320 to top + 660, and Build starts the next heading at top + 680.
void Champions(UIReminder* reminder, GameObject* box, float top) {
  GameObject* singles = Band(box, "Singles", top, 300);
  Arrows(singles, reminder, [](UIReminder& r, bool right) { r.SwitchSingle(right); });
  reminder->single = Picture(singles, "Head", {0.5f, 0.5f}, {-150, 0}, {240, 240});
  reminder->singleBelt = Picture(singles, "Belt", {0.5f, 0.5f}, {150, 40}, {280, 150});
  reminder->singleLabel = Heading(singles, "Title", "", 200);
  // This replaces the full-width position Heading gave the label and puts it under the belt: the
  // belt's lower edge is at 40 - 75 = -35, the label's upper edge at -85 + 32 = -53.
  RectTransform::Of(reminder->singleLabel->GetGameObject())->Place({0.5f, 0.5f}, {150, -85}, {340, 64});
  reminder->singleLabel->SetColor(platform::Color::White());

  GameObject* teams = Band(box, "Teams", top + 320, 340);
  Arrows(teams, reminder, [](UIReminder& r, bool right) { r.SwitchTeam(right); });
  reminder->teamLabel = Heading(teams, "Title", "", 12);
  reminder->teamLabel->SetColor(platform::Color::White());
  for (int k = 0; k < UIReminder::TEAM_SLOTS; ++k) {
    // The slots start at -200, 0 and 200. ShowTeam moves the ones it shows to suit the number of
    // holders, but it keeps the y set below.
    const float x = (k - 1) * 200.0f;
    const auto slot = static_cast<std::size_t>(k);
    // The band is filled from the top: the title ends at 12 + 64 = 76, the head runs from 82 to
    // 252 and the belt from 258 to 330, inside the height of 340.
    reminder->team[slot] = Picture(teams, "Head" + std::to_string(k), {0.5f, 1}, {x, -82}, {170, 170});
    reminder->teamBelt[slot] = Picture(teams, "Belt" + std::to_string(k), {0.5f, 1}, {x, -258}, {160, 72});
  }
}

// A list area under its heading; horizontal for the feud cards, vertical for the main events.
RectTransform* ListArea(GameObject* box, const std::string& name, float fromTop, float height, bool horizontal) {
  GameObject* band = Band(box, name, fromTop, height);
  platform::LayoutGroup* group = nullptr;
  if (horizontal) {
    auto* row = band->AddComponent<platform::HorizontalLayoutGroup>();
    row->SetSpacing(16);
    // Cards keep their own width instead of being stretched across the row.
    row->SetChildForceExpandWidth(false);
    group = row;
  } else {
    auto* column = band->AddComponent<platform::VerticalLayoutGroup>();
    column->SetSpacing(10);
    // Rows take the full width of the list but are not stretched to fill its height.
    column->SetChildControlWidth(true);
    column->SetChildForceExpandHeight(false);
    group = column;
  }
  group->SetPadding({16, 16, 12, 12});
  // The band itself is returned, and the heading lives outside it, so ClearLists can destroy each
  // child of the list without losing anything else.
  return RectTransform::Of(band);
}

void Logos(UIReminder* reminder, GameObject* box, float top) {
  platform::Ref<UIReminder> self(reminder);
  for (int fed : {0, 1}) {
    // The first brand starts with the gold frame to agree with findex, which starts at 0.
    // UpdateFed recolours both frames after a switch.
    platform::UIImage* frame = platform::UIFactory::Panel(
        box, fed == 0 ? "FedOne" : "FedTwo", fed == 0 ? Look::NOTICE_GOLD : ShellWidgets::PanelColor(), {220, 150}, 24);
    // With centres at -140 and 140 and a width of 220, the frames leave 60 between them.
    RectTransform::Of(frame->GetGameObject())->Place({0.5f, 1}, {fed == 0 ? -140.0f : 140.0f, -top}, {220, 150});
    auto* button = frame->GetGameObject()->AddComponent<platform::UIButton>();
    button->SetTargetGraphic(frame);
    button->onClick.Add([self, fed] {
      if (UIReminder* r = self.Get()) r->UpdateFed(fed);
    });
    // The logo has to be a direct child of the frame, because UpdateFed finds the frame to colour
    // through the logo's parent.
    UIFedImage* logo = UIFedImage::Create(frame->GetGameObject(), "Logo", {124, 124});
    (fed == 0 ? reminder->fedOne : reminder->fedTwo) = logo;
  }
}

void Controls(UIReminder* reminder, GameObject* box) {
  platform::Ref<UIReminder> self(reminder);
  platform::UIButton* close = ShellWidgets::Button(box, "Close", "CLOSE", BUTTON, ShellWidgets::PanelColor());
  // Centres 215 to each side and a width of 400 leave 30 between the two buttons.
  RectTransform::Of(close->GetGameObject())->Place({0.5f, 0}, {-215, 30}, BUTTON);
  close->onClick.Add([self] {
    if (UIReminder* r = self.Get()) r->Close();
  });
  platform::UIButton* roster = ShellWidgets::Button(box, "Roster", "ROSTER", BUTTON, Look::GO_GREEN);
  RectTransform::Of(roster->GetGameObject())->Place({0.5f, 0}, {215, 30}, BUTTON);
  roster->onClick.Add([self] {
    if (UIReminder* r = self.Get()) r->OpenUI("Roster");
  });
}

}  // namespace

UIReminder* UIReminder::Build(GameObject* parent, bool twoBrands) {
  RectTransform* root = RectTransform::Create("Reminder", parent);
  root->Stretch();
  ShellWidgets::Dimmer(root->GetGameObject(), "Dim");
  const float height = ONE_BRAND_HEIGHT + (twoBrands ? LOGO_ROW : 0);
  platform::UIImage* panel = ShellWidgets::Box(root->GetGameObject(), "Box", ShellWidgets::PanelColor());
  RectTransform::Of(panel->GetGameObject())->Place({0.5f, 0.5f}, {0, 0}, {WIDTH, height});
  GameObject* box = panel->GetGameObject();
  // The component sits on the full-screen root and not on the box, so destroying its object on
  // closing takes the dimmer away too.
  auto* reminder = root->GetGameObject()->AddComponent<UIReminder>();
  // Only the box is scaled to the screen's shape; the dimmer outside it keeps covering everything.
  reminder->fit = RectTransform::Of(box);
  reminder->gold = Look::NOTICE_GOLD;
  platform::UILabel* title = ShellWidgets::Title(box, "Heading", "FEDERATION OVERVIEW", 72);
  ShellWidgets::TopBand(RectTransform::Of(title->GetGameObject()), 30, 100, 30);
  float top = 140;
  if (twoBrands) {
    Logos(reminder, box, top);
    top += LOGO_ROW;
  }
  // Each offset below counts from top, so the logo row shifts the whole stack. A heading is 64
  // high and its list begins 70 below the heading's top, which leaves a gap of 6.
  Champions(reminder, box, top);
  reminder->eventLabel = Heading(box, "EventLabel", EVENTS, top + 680);
  reminder->container = ListArea(box, "Events", top + 750, 260, false);
  reminder->feudLabel = Heading(box, "FeudLabel", FEUDS, top + 1020);
  reminder->feudainer = ListArea(box, "Feuds", top + 1090, 250, true);
  Controls(reminder, box);
  return reminder;
}

void UIReminder::Place(GameObject* parent, bool twoBrands) {
  if (!parent) {
    platform::Log("UIReminder.Place: no calendar to place the overview over; it is not shown");
    return;
  }
  UIReminder* reminder = Build(parent, twoBrands);
  // The logos exist only once Build has returned, so they are filled here. The rest of the content
  // comes from Fill when the component starts.
  reminder->InitSecondFed();
}

}  // namespace tuvex
