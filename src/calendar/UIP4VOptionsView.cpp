// The pay-per-view choice's build: a dimmed panel with a scrolling list of the 24 show types,
// each a button with the type's picture, its name and (for the roster-limited types) the count
// it still needs, and the way back.
#include <string>

#include "calendar/UIP4VOptions.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UIScrollView.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"
#include "shell/kit/ScreenBuilder.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {
namespace {

using platform::RectTransform;

// The row height is used for the button's size, for its layout element and for the inset of the
// need line, so the three stay in step when it changes.
constexpr float ROW_HEIGHT = 170;

// Builds the row of show type i and files its parts under index i of the panel's arrays. Array
// index, show type and the id handed to UIShowPreview are therefore one number; only the visible
// text counts from 1, so type 0 reads SHOW TYPE 1.
void Option(UIP4VOptions* panel, platform::GameObject* list, int i) {
  platform::UIButton* button =
      ShellWidgets::Button(list, "Option" + std::to_string(i), "", {900, ROW_HEIGHT}, ShellWidgets::PanelColor());
  platform::GameObject* row = button->GetGameObject();
  auto* size = row->AddComponent<platform::LayoutElement>();
  size->SetPreferredHeight(ROW_HEIGHT);
  size->SetMinHeight(ROW_HEIGHT);
  // The picture first and the title second: the copy of last year's option rewrites both.
  platform::GameObject* label = row->GetChild(0);
  RectTransform* picture = RectTransform::Create("Picture", row);
  picture->Place({0, 0.5f}, {24, 0}, {140, 140});
  auto* image = picture->GetGameObject()->AddComponent<platform::UIImage>();
  image->SetPreserveAspect(true);
  // Without this the picture would take taps meant for the button beneath it.
  image->SetRaycastTarget(false);
  // The label was fetched as child 0 before this move; from here on child 0 is the picture and the
  // label is child 1.
  picture->GetGameObject()->SetSiblingIndex(0);
  auto* title = label->GetComponent<platform::UILabel>();
  title->SetText("SHOW TYPE " + std::to_string(i + 1));
  title->SetAlignment(platform::TextAlignH::LEFT, platform::TextAlignV::MIDDLE);
  ShellWidgets::Inset(RectTransform::Of(label), 190, 60, 20, 20);
  panel->options[static_cast<std::size_t>(i)] = row;
  panel->logo[static_cast<std::size_t>(i)] = image;
  panel->buttons[static_cast<std::size_t>(i)] = button;
  platform::Ref<UIP4VOptions> self(panel);
  button->onClick.Add([self, i] {
    if (UIP4VOptions* p = self.Get()) p->UIShowPreview(i);
  });
  // Types without a requirement stop here and leave their entry in required empty, so code that
  // reads that array has to check the Ref first.
  if (UIP4VOptions::RequirementOf(i).minimum == 0) return;
  platform::UILabel* need = platform::UIFactory::Label(row, "Required", "", 36, "body", Look::NOTICE_GOLD);
  // The two vertical insets are 10 and 170 - 60 = 110, which leaves a strip 50 high for the
  // 36-point text.
  ShellWidgets::Inset(RectTransform::Of(need->GetGameObject()), 190, 10, 20, ROW_HEIGHT - 60);
  need->SetAlignment(platform::TextAlignH::LEFT, platform::TextAlignV::MIDDLE);
  need->SetRaycastTarget(false);
  panel->required[static_cast<std::size_t>(i)] = need;
}

}  // namespace

// Creates the dimmer, the box with its title and list, then the component, and only then the rows,
// because Option writes into the component's arrays.
UIP4VOptions* UIP4VOptions::Build(platform::GameObject* parent) {
  ScreenBuilder builder(parent, "AddP4V");
  platform::GameObject* root = builder.Root();
  ShellWidgets::Dimmer(root, "Dim");
  platform::UIImage* box = ShellWidgets::Box(root, "Box", ShellWidgets::Night());
  ShellWidgets::Inset(RectTransform::Of(box->GetGameObject()), 40, 60, 40, 170);
  platform::UILabel* title = ShellWidgets::Title(box->GetGameObject(), "Title", "CHOOSE THIS MONTH'S P4V", 64);
  ShellWidgets::TopBand(RectTransform::Of(title->GetGameObject()), 30, 100, 30);
  platform::UIScrollView* view = platform::UIFactory::ScrollView(box->GetGameObject(), "List", {900, 1300});
  ShellWidgets::Inset(RectTransform::Of(view->GetGameObject()), 50, 220, 50, 150);
  platform::GameObject* content = ShellWidgets::Column(view->Content(), 0, 16);
  auto* panel = builder.Screen<UIP4VOptions>(ScreenType::AddP4V);
  for (int i = 0; i < TYPES; ++i) Option(panel, content, i);
  platform::UIButton* back = builder.BottomButton(root, "Back", "BACK", {360, 130}, Look::NEUTRAL_STEEL, 90);
  // Back to the screen the choice was laid over.
  back->onClick.Add([panel] {
    // The screen underneath is looked up at the tap, not during the build, since it differs from
    // one opening to the next. Without a screen manager or a previous screen the button leads to
    // the main calendar.
    const UIController* screens = UIController::Instance();
    const Panel* under = screens ? screens->previous.Get() : nullptr;
    panel->OpenUI(std::string(ScreenTypes::Name(under ? under->screenType : ScreenType::MainCalendar)));
  });
  builder.BackKey(back);
  panel->backButton = back;
  return panel;
}

}  // namespace tuvex
