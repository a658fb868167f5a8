// The second brand's roster build: the three filter wheels, the needed count, the rows of
// tiles, the letter slider and the finish button.
#include <string>
#include <vector>

#include "federations/DraftFilters.h"
#include "federations/FilterWheel.h"
#include "federations/UIDraft.h"
#include "federations/UIDraftWrestler.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UIScrollView.h"
#include "shell/ListRows.h"
#include "shell/kit/Look.h"
#include "shell/kit/ScreenBuilder.h"
#include "shell/kit/ShellWidgets.h"
#include "shell/widgets/ListPositionCtrl.h"
#include "shell/widgets/UIFedImage.h"

namespace tuvex {
namespace {

using platform::GameObject;
using platform::RectTransform;

// Tiles start at 12 + 342 * i, so at 12, 354 and 696, and the last ends at 1026. The height of 168
// leaves 8 units free in a row of ROW_HEIGHT.
constexpr float TILE_WIDTH = 330;
constexpr float TILE_HEIGHT = 168;

// Starts with empty text, which the screen or tile fills in later. The size is the upper bound of
// the automatic sizing and 32 the lower one, so callers pass at least 32. Raycasts are off so that
// a label lying over a button does not take its taps.
platform::UILabel* Label(GameObject* parent, const std::string& name, float size, platform::Vector2 anchor,
                         platform::Vector2 at, platform::Vector2 box) {
  platform::UILabel* label = platform::UIFactory::Label(parent, name, "", size, "heading", platform::Color::White());
  RectTransform::Of(label->GetGameObject())->Place(anchor, at, box);
  label->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  label->SetAutoSize(true, 32, size);
  label->SetRaycastTarget(false);
  return label;
}

// The rim object carries the image, the tap button and the UIDraftWrestler together, because
// GetCellView looks for the tap button on the tile's own object. The inner panel, name, head and
// belt ignore raycasts, so a tap on them still reaches the rim.
UIDraftWrestler* Tile(GameObject* row, int i) {
  platform::UIImage* rim = ShellWidgets::Box(row, "Tile" + std::to_string(i), Look::POOL_RIM);
  RectTransform::Of(rim->GetGameObject())->Place({0, 0.5f}, {12 + (TILE_WIDTH + 12) * i, 0}, {TILE_WIDTH, TILE_HEIGHT});
  rim->GetGameObject()->AddComponent<platform::UIButton>();
  auto* tile = rim->GetGameObject()->AddComponent<UIDraftWrestler>();
  tile->outline = rim;
  platform::UIImage* inner = ShellWidgets::Box(rim->GetGameObject(), "Inner", ShellWidgets::PanelColor());
  // The inset of 5 on each side leaves the rim visible as a border, which ShowVersion tints by
  // alignment.
  ShellWidgets::Inset(RectTransform::Of(inner->GetGameObject()), 5, 5, 5, 5);
  inner->SetRaycastTarget(false);
  tile->label = Label(rim->GetGameObject(), "Name", 34, {0.5f, 1}, {0, -8}, {TILE_WIDTH - 20, 44});
  RectTransform* head = RectTransform::Create("Head", rim->GetGameObject());
  head->Place({0, 0}, {10, 8}, {108, 108});
  tile->head = head->GetGameObject()->AddComponent<platform::UIImage>();
  tile->head->SetRaycastTarget(false);
  RectTransform* belt = RectTransform::Create("Belt", rim->GetGameObject());
  belt->Place({0, 0}, {4, 4}, {120, 50});
  tile->belt = belt->GetGameObject()->AddComponent<platform::UIImage>();
  tile->belt->SetRaycastTarget(false);
  UIFedImage* logo = UIFedImage::Create(rim->GetGameObject(), "Fed", {76, 76});
  RectTransform::Of(logo->GetGameObject())->Place({0, 0}, {122, 24}, {76, 76});
  tile->fed = logo;
  // A button of its own within the tile; AddWrestlers hides it for a character with one version
  // and SetBelt for a title holder.
  tile->wswitch = ShellWidgets::Button(rim->GetGameObject(), "Switch", "V", {120, 120}, Look::NOTICE_GOLD);
  RectTransform::Of(tile->wswitch->GetGameObject())->Place({1, 0}, {-6, 4}, {120, 120});
  return tile;
}

// The template has the same height that GetCellViewSize reports. It is switched off at the end
// because it only serves as the pattern handed to the list in GetCellView.
UIDraftWrestlers* RowTemplate(GameObject* parent) {
  RectTransform* rect = platform::UIFactory::Rect("Row", parent, {0, UIDraft::ROW_HEIGHT});
  auto* row = rect->GetGameObject()->AddComponent<UIDraftWrestlers>();
  row->identifier = "roster";
  for (int i = 0; i < UIDraftWrestlers::TILES; ++i)
    row->rowCellViews[static_cast<std::size_t>(i)] = Tile(rect->GetGameObject(), i);
  rect->GetGameObject()->SetActive(false);
  return row;
}

// The three filter wheels side by side; each centred label goes to its handler.
void FilterWheels(UIDraft* screen, GameObject* root) {
  platform::Ref<UIDraft> self(screen);
  struct Wheel {
    const char* name;
    const std::vector<std::string>& labels;
    // A reference to the screen's own member, so storing the wheel through it fills categoryPanel,
    // statusPanel or stylePanel.
    platform::Ref<ListPositionCtrl>& field;
    void (UIDraft::*handler)(const std::string&);
  };
  const Wheel wheels[] = {
      {"Category", DraftFilters::CategoryLabels(), screen->categoryPanel, &UIDraft::SwitchCategoryWrestlers},
      {"Status", DraftFilters::StatusLabels(), screen->statusPanel, &UIDraft::SwitchStatusWrestlers},
      {"Style", DraftFilters::StyleLabels(), screen->stylePanel, &UIDraft::SwitchStyleWrestlers}};
  for (int w = 0; w < 3; ++w) {
    const Wheel& entry = wheels[w];
    // The wheels sit at x = -348, 0 and 348; with a width of 336 that leaves gaps of 12.
    ListPositionCtrl* wheel =
        FilterWheel::Create(root, entry.name, entry.labels, {-348.0f + 348.0f * w, -290}, {336, 130});
    entry.field = wheel;
    // The handler is copied into the closure because the wheels array ends with this function, and
    // self is a Ref so that a late selection finds no screen and is dropped.
    wheel->OnSelected.Add([self, handler = entry.handler](const std::string& label) {
      if (UIDraft* s = self.Get()) (s->*handler)(label);
    });
  }
}

}  // namespace

UIDraft* UIDraft::Build(GameObject* parent) {
  ScreenBuilder builder(parent, std::string(ScreenTypes::Name(ScreenType::FedsRoster)));
  GameObject* root = builder.Root();
  builder.Title("SECOND BRAND ROSTER", 150, 120);
  auto* screen = builder.Screen<UIDraft>(ScreenType::FedsRoster);
  platform::Ref<UIDraft> self(screen);
  FilterWheels(screen, root);
  screen->label = Label(root, "Needed", 44, {0.5f, 1}, {0, -440}, {900, 60});
  platform::UIScrollView* view = platform::UIFactory::ScrollView(root, "Tiles", {1060, 1000});
  ShellWidgets::Inset(RectTransform::Of(view->GetGameObject()), 10, 360, 10, 500);
  screen->wrestler = RowTemplate(view->GetGameObject());
  screen->scroller = view->GetGameObject()->AddComponent<platform::UIRecyclingList>();
  screen->currentLetterBig = Label(root, "LetterBig", 260, {0.5f, 0.5f}, {0, 0}, {400, 300});
  // Starts fully transparent; OnLetterChange turns it white and fades it out again.
  screen->currentLetterBig->SetColor(platform::Color(1, 1, 1, 0));
  platform::UISlider* slider = platform::UIFactory::Slider(root, "Alphabet", {860, 80});
  RectTransform::Of(slider->GetGameObject())->Place({0.5f, 0}, {-60, 240}, {860, 80});
  // The range matches the 26 entries of alphabet, A at 0 and Z at 25.
  slider->SetMinValue(0);
  slider->SetMaxValue(25);
  screen->alphabetSlider = slider;
  screen->currentLetterSmall = Label(root, "Letter", 64, {0.5f, 0}, {450, 230}, {100, 100});
  platform::UIButton* finish = builder.BottomButton(root, "Finish", "DONE", {480, 140}, Look::GO_GREEN, 60);
  screen->finish = finish;
  screen->buttonLabel = finish->GetGameObject()->GetComponentInChildren<platform::UILabel>(true);
  // Listeners are added last, when the range and the labels OnLetterChange uses are in place.
  slider->onValueChanged.Add([self](float) {
    if (UIDraft* s = self.Get()) s->OnLetterChange();
  });
  finish->onClick.Add([self] {
    if (UIDraft* s = self.Get()) s->Next();
  });
  return screen;
}

}  // namespace tuvex
