// The draft screen's build: the four federation tabs, the pool and the federation lists side by
// side, the detail card, the bottom row of moves and the two panels (the introduction and the
// question of a pool that is not empty).
#include <string>

#include "federations/DraftFilters.h"
#include "federations/DraftLite.h"
#include "federations/DraftScroll.h"
#include "federations/DraftWreslter.h"
#include "federations/FilterWheel.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UIRecyclingList.h"
#include "platform/widgets/UIScrollView.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"
#include "shell/kit/ScreenBuilder.h"
#include "shell/kit/ShellWidgets.h"
#include "shell/widgets/ListPositionCtrl.h"
#include "shell/widgets/UIFedImage.h"

namespace tuvex {
namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::UILabel;

// The layout numbers of the screen. TAB_TOP and LIST_TOP are distances down from the top edge,
// LIST_BOTTOM and BOTTOM_ROW distances up from the bottom edge.
constexpr float TAB_TOP = 300;
constexpr float LIST_TOP = 680;
constexpr float LIST_BOTTOM = 520;
constexpr float LIST_WIDTH = 510;
constexpr platform::Vector2 MOVE_BUTTON{200, 130};
constexpr float BOTTOM_ROW = 40;

// A centred label that shrinks from the given size down to 32 when its text is too long. It takes
// no taps, so a press on a tab's count still reaches the tab.
UILabel* Text(GameObject* parent, const std::string& name, const std::string& text, float size, platform::Vector2 at,
              platform::Vector2 box, platform::Vector2 anchor = {0.5f, 1}) {
  UILabel* label = platform::UIFactory::Label(parent, name, text, size, "heading", platform::Color::White());
  RectTransform::Of(label->GetGameObject())->Place(anchor, at, box);
  label->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  label->SetAutoSize(true, 32, size);
  label->SetRaycastTarget(false);
  return label;
}

// The anchor decides from which edge the position counts. The default is the bottom centre; the
// tabs and Back use the top centre, and a cell's buttons its right edge.
platform::UIButton* Button(GameObject* parent, const std::string& name, const std::string& text, platform::Vector2 at,
                           platform::Vector2 size, platform::Color color, platform::Vector2 anchor = {0.5f, 0}) {
  platform::UIButton* button = ShellWidgets::Button(parent, name, text, size, color);
  RectTransform::Of(button->GetGameObject())->Place(anchor, at, size);
  return button;
}

void Tabs(DraftLite* screen, GameObject* root) {
  for (int k = 0; k < DraftBoard::SLOTS; ++k) {
    // The tabs sit at x -405, -135, 135 and 405. At a width of 250 that leaves gaps of 20.
    platform::UIButton* tab = Button(root, "Tab" + std::to_string(k), "", {-405.0f + 270.0f * k, -TAB_TOP}, {250, 230},
                                     Look::TAB_WHITE, {0.5f, 1});
    // SwitchFed colours the image it finds on the logo's parent, so the logo has to stay directly
    // under the tab.
    UIFedImage* logo = UIFedImage::Create(tab->GetGameObject(), "Logo", {150, 150});
    RectTransform::Of(logo->GetGameObject())->Place({0.5f, 1}, {0, -14}, {150, 150});
    screen->feds[static_cast<std::size_t>(k)] = logo;
    UILabel* count = Text(tab->GetGameObject(), "Count", "0", 44, {0, 10}, {200, 56}, {0.5f, 0});
    count->SetColor(platform::Color::Black());
    screen->fedAmounts[static_cast<std::size_t>(k)] = count;
    platform::Ref<DraftLite> self(screen);
    // k is captured by value and is the slot number for SwitchFed, the same index under which the
    // logo and the count are stored.
    tab->onClick.Add([self, k] {
      if (DraftLite* s = self.Get()) s->SwitchFed(k);
    });
  }
}

// One cell template: its box and rim, headshot, name, the move arrow, the switch and its hint.
DraftWreslter* Cell(GameObject* parent) {
  // Row, rim and box lie inside each other with an inset of 4 each, so the rim shows as a thin
  // frame round the box. The parts are stored in the DraftWreslter fields, through which a row is
  // reached later.
  RectTransform* rect = platform::UIFactory::Rect("Row", parent, {0, DraftScroll::CELL_SIZE});
  GameObject* row = rect->GetGameObject();
  auto* cell = row->AddComponent<DraftWreslter>();
  cell->identifier = "draft";
  platform::UIImage* rim = ShellWidgets::Box(row, "Outline", Look::POOL_RIM);
  ShellWidgets::Inset(RectTransform::Of(rim->GetGameObject()), 4, 4, 4, 4);
  platform::UIImage* box = ShellWidgets::Box(rim->GetGameObject(), "Box", Look::POOL_BOX);
  ShellWidgets::Inset(RectTransform::Of(box->GetGameObject()), 4, 4, 4, 4);
  box->GetGameObject()->AddComponent<platform::UIButton>();
  cell->outline = rim;
  cell->box = box;
  RectTransform* head = RectTransform::Create("Head", box->GetGameObject());
  head->Place({0, 0.5f}, {6, 0}, {112, 112});
  cell->head = head->GetGameObject()->AddComponent<platform::UIImage>();
  cell->price = Text(box->GetGameObject(), "Name", "", 34, {124, 0}, {110, 116}, {0, 0.5f});
  // The arrow and the switch are both 120 wide and end 4 and 128 from the right edge, which leaves
  // a gap of 4 between them.
  cell->arrowInner = Button(box->GetGameObject(), "Arrow", ">", {-4, 0}, {120, 120}, Look::POOL_RIM, {1, 0.5f});
  cell->skin = Button(box->GetGameObject(), "Skin", "V", {-128, 0}, {120, 120}, Look::NOTICE_GOLD, {1, 0.5f});
  RectTransform* help = RectTransform::Create("Help", box->GetGameObject());
  help->Place({1, 0.5f}, {-128, 34}, {120, 50});
  // The group lets the hint be faded as a whole, text included.
  cell->help = help->GetGameObject()->AddComponent<platform::CanvasGroup>();
  Text(help->GetGameObject(), "Hint", "SWITCH", 32, {0, 0}, {120, 50}, {0.5f, 0.5f})->SetColor(Look::NOTICE_GOLD);
  // The template itself is not a row of the list, so it stays hidden.
  row->SetActive(false);
  return cell;
}

// Builds one scrolling list round the given x. At -270 and 270 with a width of 510, the lists
// cover -525 to -15 and 15 to 525, with 30 between them.
DraftScroll* List(GameObject* root, const std::string& name, float x) {
  platform::UIScrollView* view = platform::UIFactory::ScrollView(root, name, {LIST_WIDTH, 900});
  RectTransform* rect = RectTransform::Of(view->GetGameObject());
  // Anchored to both the bottom and the top, the list grows with the screen, and the offsets below
  // replace the height of 900 given above. On a root 2400 high it gets 2400 - 680 - 520 = 1200.
  rect->SetAnchors({0.5f, 0}, {0.5f, 1});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetOffsetMin({x - LIST_WIDTH / 2, LIST_BOTTOM});
  rect->SetOffsetMax({x + LIST_WIDTH / 2, -LIST_TOP});
  auto* source = view->GetGameObject()->AddComponent<DraftScroll>();
  source->wrestler = Cell(view->GetGameObject());
  auto* list = view->GetGameObject()->AddComponent<platform::UIRecyclingList>();
  list->SetPadding(4, 4);
  source->scroller = list;
  // Comes last, when the source already has its cell template and its list, so a list that asks
  // its delegate at once finds both.
  list->SetDelegate(source);
  return source;
}

}  // namespace

// Builds the objects and connects them to the screen's methods; the wrestlers come later, in
// OnEnable. The screen component must exist before the tabs, lists and panels, which store their
// parts in its fields.
DraftLite* DraftLite::Build(GameObject* parent) {
  ScreenBuilder builder(parent, std::string(ScreenTypes::Name(ScreenType::Draft)));
  GameObject* root = builder.Root();
  builder.Title("THE DRAFT", 150, 130);
  // Leaving by Back drops the split: nothing is stored before the finish. It lies above the
  // screen's panels, so that the way back is always there.
  platform::UIButton* back = Button(root, "Back", "BACK", {-400, -150}, {220, 120}, Look::BACK_STEEL, {0.5f, 1});
  builder.BackKey(back);
  back->onClick.Add([] {
    if (UIController* screens = UIController::Instance()) screens->OpenParent();
  });
  auto* screen = builder.Screen<DraftLite>(ScreenType::Draft);
  Tabs(screen, root);
  screen->poolAmounts = Text(root, "Available", "", 40, {-270, -(TAB_TOP + 250)}, {510, 60});
  ListPositionCtrl* filter =
      FilterWheel::Create(root, "Filter", DraftFilters::DraftLabels(), {270, -(TAB_TOP + 240)}, {420, 130});
  screen->categoryPanel = filter;
  screen->draftScroll = List(root, "Pool", -270);
  screen->fedScroll = List(root, "FedList", 270);
  platform::Ref<DraftLite> self(screen);
  // The wheel reports a label, not an index, so its texts must be ones that SwitchActive can turn
  // back into a filter.
  filter->OnSelected.Add([self](const std::string& label) {
    if (DraftLite* s = self.Get()) s->SwitchActive(label);
  });
  screen->draftScroll->OnInfo.Add([self](Wrestler w, int fed) {
    if (DraftLite* s = self.Get()) s->OpenWrestler(w, fed);
  });
  // Both lists raise the same events, and the list decides their meaning: OnHired in the pool
  // moves a wrestler into the selected federation, and in the federation's list it sends him back.
  // The wrestler is taken by value, so the handler's own copy lasts while the move changes the
  // board and rebuilds the lists.
  screen->draftScroll->OnHired.Add([self](Wrestler w) {
    if (DraftLite* s = self.Get()) s->SelectWrestler(w);
  });
  screen->draftScroll->OnSwitch.Add([self](Wrestler w, int fed) {
    if (DraftLite* s = self.Get()) s->SwitchWrestler(w, fed);
  });
  screen->fedScroll->OnInfo.Add([self](Wrestler w, int fed) {
    if (DraftLite* s = self.Get()) s->OpenWrestler(w, fed);
  });
  screen->fedScroll->OnHired.Add([self](Wrestler w) {
    if (DraftLite* s = self.Get()) s->RemoveWrestler(w);
  });
  screen->fedScroll->OnSwitch.Add([self](Wrestler w, int fed) {
    if (DraftLite* s = self.Get()) s->SwitchWrestler(w, fed);
  });
  screen->BuildCard(root);
  screen->BuildPanels(root);
  // Must follow BuildPanels. The panels stretch over the whole root, and being the last sibling is
  // what keeps this button above their dimming.
  back->GetGameObject()->SetAsLastSibling();
  return screen;
}

}  // namespace tuvex
