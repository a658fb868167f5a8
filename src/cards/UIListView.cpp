// The checklist's build: the title band, the kind and order buttons with the owned count under
// them, the list with its two line templates, and BACK.
#include "cards/UIList.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"
#include "shell/kit/ScreenBuilder.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {
namespace {

using platform::GameObject;
using platform::RectTransform;

// The two buttons share one row: centred at -200 and 330, they span -500 to 100 and 160 to 500,
// which leaves 60 between them. A wider size needs new offsets in UIList::Build.
constexpr platform::Vector2 KIND_BUTTON{600, 130};
constexpr platform::Vector2 ORDER_BUTTON{340, 130};
constexpr float BUTTONS_FROM_TOP = 350;
// The venue's right edge comes from these two and GAP: 24 + 56 + 16 puts it 96 in from the line's
// right end.
constexpr float BOX = 56;
constexpr float BOX_FROM_RIGHT = 24;
// The venue column ends this far short of the check box.
constexpr float GAP = 16;
// The number label starts at 16 and is 110 wide, so it ends at 126 and leaves 24 before the name.
constexpr float NAME_X = 150, NAME_W = 420;
// The venue column is set from the line's right end, where the box is, since the list may draw a
// line narrower than WIDTH.
constexpr float VENUE_W = 300, VENUE_FROM_RIGHT = BOX_FROM_RIGHT + BOX + GAP;

// Places a label at full line height, measured from the line's left end. The text shrinks from 40
// to 32 when it is too long, and the label takes no raycasts, so it does not catch taps meant for
// the line.
platform::UILabel* LineText(GameObject* parent, const std::string& name, float x, float width,
                            platform::TextAlignH align = platform::TextAlignH::LEFT) {
  platform::UILabel* label = ShellWidgets::Body(parent, name, "", 40);
  RectTransform::Of(label->GetGameObject())->Place({0, 0.5f}, {x, 0}, {width, UILine::HEIGHT});
  label->SetAlignment(align, platform::TextAlignV::MIDDLE);
  label->SetAutoSize(true, 32, 40);
  label->SetRaycastTarget(false);
  return label;
}

// A button whose caption the screen rewrites; returns the caption.
platform::UILabel* Switch(GameObject* root, const std::string& name, platform::Vector2 size, float across,
                          platform::Color color, platform::Ref<UIList> screen, void (UIList::*action)()) {
  // The button starts with an empty caption because the screen writes the text through the label
  // returned here.
  platform::UIButton* button = ShellWidgets::Button(root, name, "", size, color);
  RectTransform::Of(button->GetGameObject())->Place({0.5f, 1}, {across, -BUTTONS_FROM_TOP}, size);
  // The handler holds a Ref rather than a bare pointer and looks the screen up at each tap, so a
  // tap after the screen is gone does nothing.
  button->onClick.Add([screen, action] {
    if (UIList* s = screen.Get()) (s->*action)();
  });
  platform::UILabel* caption = button->GetGameObject()->GetComponentInChildren<platform::UILabel>(true);
  if (caption) caption->SetAutoSize(true, 32, 48);
  return caption;
}

}  // namespace

// Builds one of the two line templates. The identifier, "line" or "short", tells them apart; the
// short one has no venue label, so its `type` stays unset and code that fills lines must allow for
// that.
UILine* UILine::Build(GameObject* parent, bool withVenue) {
  RectTransform* rect = platform::UIFactory::Rect(withVenue ? "Line" : "ShortLine", parent, {WIDTH, HEIGHT});
  GameObject* root = rect->GetGameObject();
  auto* line = root->AddComponent<UILine>();
  line->identifier = withVenue ? "line" : "short";
  // The field is 6 lower than the line, 3 at the top and 3 at the bottom. That is what keeps
  // neighbouring lines apart, since the list itself uses a spacing of 0.
  platform::UIImage* field =
      platform::UIFactory::Panel(root, "Field", ShellWidgets::PanelColor(), {WIDTH, HEIGHT - 6}, 16);
  RectTransform::Of(field->GetGameObject())->Place({0.5f, 0.5f}, {0, 0}, {WIDTH, HEIGHT - 6});
  field->SetRaycastTarget(false);
  line->number = LineText(root, "Number", 16, 110, platform::TextAlignH::RIGHT);
  // Without a venue column the name may run to 150 + 740 = 890; with one it stops at 570.
  line->cardname = LineText(root, "Name", NAME_X, withVenue ? NAME_W : 740);
  if (withVenue) {
    line->type = LineText(root, "Venue", 0, VENUE_W);
    // Replaces the left-hand placement LineText has just made with one measured from the right
    // end, which is why the x passed above is only 0.
    RectTransform::Of(line->type->GetGameObject())->Place({1, 0.5f}, {-VENUE_FROM_RIGHT, 0}, {VENUE_W, UILine::HEIGHT});
    // A long venue name shrinks on its one line and then ends in an ellipsis rather than run
    // under the check box or into the next line.
    line->type->SetWrap(false);
    line->type->SetOverflow(platform::TextOverflow::ELLIPSIS);
    line->type->SetColor(platform::Color::White());
  }
  platform::UIImage* box = platform::UIFactory::Panel(root, "Check", platform::Color::White(), {BOX, BOX}, 0);
  RectTransform::Of(box->GetGameObject())->Place({1, 0.5f}, {-BOX_FROM_RIGHT, 0}, {BOX, BOX});
  box->SetRaycastTarget(false);
  // Both sprite names are kept on the line so that the box can be switched later; it starts
  // unchecked.
  line->check = "CheckBoxes/check";
  line->uncheck = "CheckBoxes/uncheck";
  box->SetSprite(line->uncheck);
  line->checkBox = box;
  for (platform::UILabel* label : {line->number.Get(), line->cardname.Get()}) label->SetColor(platform::Color::White());
  // The template itself stays inactive.
  root->SetActive(false);
  return line;
}

// Builds the screen from the top down and hands each widget it must update to the UIList
// component. The component has to exist before the two switches, as their handlers refer to it.
UIList* UIList::Build(GameObject* parent) {
  ScreenBuilder builder(parent, std::string(ScreenTypes::Name(ScreenType::CheckList)));
  GameObject* root = builder.Root();
  builder.Title("CHECKLIST", 180, 150);
  platform::UIButton* back = builder.BottomButton(root, "Back", "BACK", {480, 140}, Look::BACK_STEEL, 80);
  builder.BackKey(back);
  back->onClick.Add([] {
    if (UIController* screens = UIController::Instance()) screens->OpenParent();
  });
  auto* screen = builder.Screen<UIList>(ScreenType::CheckList);
  const platform::Ref<UIList> self(screen);
  const Look* look = Look::Instance();
  // Without a Look instance the kind button falls back to a fixed steel blue.
  const platform::Color scheme = look ? look->CurrentScheme(0) : Look::STEEL_BLUE;
  screen->type = Switch(root, "Kind", KIND_BUTTON, -200, scheme, self, &UIList::CheckListSwitchType);
  screen->order = Switch(root, "Order", ORDER_BUTTON, 330, Look::NEUTRAL_STEEL, self, &UIList::SwitchOrder);
  platform::UILabel* count = ShellWidgets::Body(root, "Collection", "", 44);
  // The buttons end at 350 + 130 = 480, so the count starts 20 below them, at 500.
  ShellWidgets::TopBand(RectTransform::Of(count->GetGameObject()), BUTTONS_FROM_TOP + KIND_BUTTON.y + 20, 64, 60);
  count->SetColor(Look::NOTICE_GOLD);
  screen->collection = count;
  platform::UIScrollView* view = platform::UIFactory::ScrollView(root, "List", {UILine::WIDTH, 1100});
  // The list's top inset is 350 + 130 + 100 = 580, which leaves the count its room. It is derived
  // from the same constants, so moving the buttons moves the count and the list with them.
  ShellWidgets::Inset(RectTransform::Of(view->GetGameObject()), 40, 260, 40, BUTTONS_FROM_TOP + KIND_BUTTON.y + 100);
  auto* recycling = view->GetGameObject()->AddComponent<platform::UIRecyclingList>();
  recycling->SetSpacing(0);
  screen->scroller = recycling;
  screen->scroll = view;
  // Both templates are children of the scroll view, and the screen keeps a reference to each.
  screen->linePrefab = UILine::Build(view->GetGameObject(), true);
  screen->shortPrefab = UILine::Build(view->GetGameObject(), false);
  return screen;
}

}  // namespace tuvex
