// The record overlay's build: a dimmed backdrop, the wrestler's picture, the two tabs, the column
// heads, the rows and the close button.
#include "platform/engine/GameObject.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UIScrollView.h"
#include "roster/UISingle.h"
#include "shell/kit/Look.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {
namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::Vector2;

// Makes an empty label placed from its parent's centre. It takes no raycasts, so it does not catch
// taps or drags meant for what lies behind it.
platform::UILabel* Text(GameObject* parent, const std::string& name, float size, Vector2 at, Vector2 box,
                        platform::TextAlignH align = platform::TextAlignH::CENTER) {
  platform::UILabel* label = ShellWidgets::Body(parent, name, "", size);
  RectTransform::Of(label->GetGameObject())->Place({0.5f, 0.5f}, at, box);
  label->SetAlignment(align, platform::TextAlignV::MIDDLE);
  label->SetRaycastTarget(false);
  return label;
}

// Builds a row template that stays inactive; UISingle::Select copies it and switches the copies
// on. Its 940 by 60 matches the cell size that Awake works out from the 960-wide list frame, less
// 20.
UITLUnit* Line(GameObject* parent, const std::string& name, bool dates) {
  RectTransform* rect = platform::UIFactory::Rect(name, parent, {940, UISingle::ROW_HEIGHT * UISingle::ROW_SCALE});
  auto* row = rect->GetGameObject()->AddComponent<UITLUnit>();
  // A title row's dates run to two of them on one line ("Week 2, Jan, Year 1 - Week 2, Feb, Year 1"),
  // an event row's name is the long one.
  row->wname = Text(rect->GetGameObject(), "Name", 34, {dates ? -350.0f : -270.0f, 0}, {dates ? 240.0f : 400.0f, 60},
                    platform::TextAlignH::LEFT);
  // In a title row the name runs from -350 - 120 = -470 to -230 and the dates from -225 to 415,
  // which leaves the right end for the defences. An event row gives the name more room, from -470
  // to -70.
  row->win = Text(rect->GetGameObject(), "Won", 32, {dates ? 95.0f : 200.0f, 0}, {dates ? 640.0f : 440.0f, 60});
  row->defense = Text(rect->GetGameObject(), "Defense", 34, {442, 0}, {56, 60});
  rect->GetGameObject()->SetActive(false);
  return row;
}

}  // namespace

UISingle* UISingle::Build(GameObject* parent) {
  RectTransform* rect = RectTransform::Create(std::string(ScreenTypes::Name(ScreenType::StatSingle)), parent);
  rect->Stretch();
  GameObject* root = rect->GetGameObject();
  // Switched off before the component is added, so the panel is not enabled while its fields are
  // still unset. Nothing in this build switches it on.
  root->SetActive(false);
  ShellWidgets::Dimmer(root, "Dim");
  platform::UIImage* box = ShellWidgets::Box(root, "Box", ShellWidgets::PanelColor());
  RectTransform::Of(box->GetGameObject())->Place({0.5f, 0.5f}, {0, 0}, {1000, 1500});
  GameObject* inside = box->GetGameObject();
  auto* screen = root->AddComponent<UISingle>();
  screen->screenType = ScreenType::StatSingle;
  RectTransform* picture = RectTransform::Create("Wrestler", inside);
  picture->Place({0.5f, 1}, {0, -30}, {300, 300});
  screen->wrestler = picture->GetGameObject()->AddComponent<platform::UIImage>();
  screen->wrestler->SetPreserveAspect(true);
  platform::Ref<UISingle> self(screen);
  // Both tabs are made the same way and differ only in text, place and the member function their
  // click calls.
  auto tab = [&](const char* name, const char* text, float x, void (UISingle::*select)()) {
    platform::UIButton* button = ShellWidgets::Button(inside, name, text, {440, 130}, Look::NEUTRAL_STEEL);
    RectTransform::Of(button->GetGameObject())->Place({0.5f, 1}, {x, -370}, {440, 130});
    // Taken while the button still has its built colour. Select multiplies this value by each
    // tint, so repeated switching does not darken the tabs step by step.
    screen->tabColor_ = button->GetComponent<platform::UIImage>()->GetColor();
    button->onClick.Add([self, select] {
      if (UISingle* s = self.Get()) (s->*select)();
    });
    return button;
  };
  screen->titleButton = tab("Titles", "TITLES", -230, &UISingle::SelectTitles);
  screen->p4vButton = tab("P4V", "P4V WINS", 230, &UISingle::SelectP4V);
  // The argument asks for inactive objects too, which is needed because the root is still switched
  // off here.
  screen->titleLabel = screen->titleButton->GetGameObject()->GetComponentInChildren<platform::UILabel>(true);
  screen->p4vLabel = screen->p4vButton->GetGameObject()->GetComponentInChildren<platform::UILabel>(true);
  // The heads share one line above the list, and the "won" head has the same centre and width as
  // the dates of a title row, 95 and 640, so it stands over them.
  screen->header = Text(inside, "Header", 36, {-300, 230}, {320, 60}, platform::TextAlignH::LEFT);
  screen->won = Text(inside, "WonHead", 32, {95, 230}, {640, 60});
  screen->defence = Text(inside, "DefenceHead", 32, {425, 230}, {150, 60});
  for (platform::UILabel* head : {screen->header.Get(), screen->won.Get(), screen->defence.Get()})
    head->SetColor(Look::NOTICE_GOLD);
  // The rows stop above the close button.
  platform::UIScrollView* view = platform::UIFactory::ScrollView(inside, "TitlesRecords", {960, 720});
  // Centred at -190 with a height of 720, the list spans 170 down to -550. The close button's top
  // is at -750 + 40 + 140 = -570, which leaves 20 between them.
  RectTransform::Of(view->GetGameObject())->Place({0.5f, 0.5f}, {0, -190}, {960, 720});
  view->Content()->GetGameObject()->AddComponent<platform::GridLayoutGroup>();
  screen->titlesRecords = view->GetGameObject();
  screen->container = view->Content()->GetGameObject();
  // The templates hang on the box and not on the list's content. ClearRows destroys every child of
  // the content, so templates placed there would be lost at the first tab change.
  screen->titleRecordLine = Line(inside, "TitleRecordLine", true);
  screen->p4vRecordLine = Line(inside, "P4VRecordLine", false);
  screen->emptyLabel = Text(inside, "Empty", 44, {0, -100}, {900, 120});
  platform::UIButton* close = ShellWidgets::Button(inside, "Close", "CLOSE", {480, 140}, Look::STEEL_BLUE);
  RectTransform::Of(close->GetGameObject())->Place({0.5f, 0}, {0, 40}, {480, 140});
  // The button goes through OpenCards, not straight to closing, so that a record opened from the
  // factions screen can return to the card view.
  close->onClick.Add([self] {
    if (UISingle* s = self.Get()) s->OpenCards();
  });
  screen->backButton = close;
  return screen;
}

}  // namespace tuvex
