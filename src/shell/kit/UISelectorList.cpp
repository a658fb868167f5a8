/*
 * Shows a picker's candidates as rows of tiles and hands the tapped one back. Register installs
 * Open behind the picker seam; Open brings up the screen, and SetPicker copies the candidates and
 * reloads the list. The list then asks this class, as its delegate, for the row count and for each
 * row, which is reused and refilled while scrolling. A tap goes through Choose, which calls the
 * picker before leaving the screen. Tiles and their parts are found by object name, so the names
 * given in BuildTile must match those used in GetCellView and FillTile.
 */
#include "shell/kit/UISelectorList.h"

#include <algorithm>

#include "data/cards/WrestlerBaseCard.h"
#include "data/seams/UICardsSeam.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UIScrollView.h"
#include "shell/ListRows.h"
#include "shell/ScreenRegistry.h"
#include "shell/UIController.h"
#include "shell/kit/CardArt.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {

namespace {

using platform::Color;
using platform::GameObject;
using platform::RectTransform;

constexpr float TITLE_FROM_TOP = 180;
constexpr float LIST_TOP = 380;
constexpr float LIST_BOTTOM = 260;
constexpr platform::Vector2 BACK_SIZE{480, 140};
const Color ACCENT = Color::FromHex(0x4682B4);

// What a picker's kind is called in the list's title.
std::string KindName(CardType type) {
  switch (type) {
    case CardType::WRESTLER: return "Wrestler";
    case CardType::VENUE: return "Venue";
    case CardType::MATCH: return "Match";
    case CardType::MIC_SPOT: return "Mic Spot";
    case CardType::SKIT: return "Skit";
    case CardType::MERCH: return "Merch";
    case CardType::XFACTOR: return "X-Factor";
    case CardType::TAG_TEAM: return "Tag Team";
    case CardType::BLOOD_FEUD: return "Blood Feud";
    // Also covers ALL, which SetPicker passes when there is no picker, so the title then reads
    // "Choose a Card" as it does after Build.
    default: return "Card";
  }
}

// One small rounded pill with a figure (skill, mic, pop or price) on a tile.
platform::UILabel* Pill(GameObject* parent, const std::string& name, float x, Color color) {
  platform::UIImage* pill = platform::UIFactory::Panel(parent, name, color, {92, 52}, 26);
  RectTransform::Of(pill->GetGameObject())->Place({0, 0}, {x, 14}, {92, 52});
  // Pills, picture and name give up their raycasts so that a tap on them reaches the button on the
  // tile's frame.
  pill->SetRaycastTarget(false);
  platform::UILabel* value =
      platform::UIFactory::Label(pill->GetGameObject(), "Value", "", 34, "display", Color::White());
  RectTransform::Of(value->GetGameObject())->Stretch();
  value->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  value->SetRaycastTarget(false);
  return value;
}

void BuildTile(GameObject* row, int column) {
  // Columns start at 24, 352 and 680, so the third tile ends at 980. A wider tile or another
  // column has to fit the width of the list.
  const float x = 24 + static_cast<float>(column) * (UISelectorList::TILE_WIDTH + 28);
  platform::UIImage* frame = ShellWidgets::Box(row, "Tile" + std::to_string(column), ShellWidgets::PanelColor());
  RectTransform::Of(frame->GetGameObject())
      ->Place({0, 0.5f}, {x, 0}, {UISelectorList::TILE_WIDTH, UISelectorList::TILE_HEIGHT});
  frame->GetGameObject()->AddComponent<platform::UIButton>();
  GameObject* tile = frame->GetGameObject();
  // The picture fills the upper two thirds.
  RectTransform* art = RectTransform::Create("Picture", tile);
  art->Place({0.5f, 1}, {0, -14}, {272, 272});
  art->GetGameObject()->AddComponent<platform::UIImage>()->SetRaycastTarget(false);
  platform::UILabel* name = platform::UIFactory::Label(tile, "Name", "", 40, "display", Color::White());
  RectTransform::Of(name->GetGameObject())->Place({0.5f, 0}, {0, 90}, {280, 60});
  name->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  name->SetAutoSize(true, 32, 40);
  name->SetRaycastTarget(false);
  // The three pills start at 8, 104 and 200. Each is 92 wide, so they sit 4 apart and end at 292
  // inside the 300 wide tile.
  Pill(tile, "Skill", 8, Color::FromHex(0xB03A2E));
  Pill(tile, "Mic", 104, Color::FromHex(0x2E6FB0));
  Pill(tile, "Pop", 200, Color::FromHex(0x2E8B57));
}

void SetPill(GameObject* tile, const char* name, const std::string& text) {
  GameObject* pill = tile->FindChild(name);
  if (!pill) return;
  // Set in both directions because tiles are reused: a pill hidden for one card must come back for
  // the next.
  pill->SetActive(!text.empty());
  if (auto* label = pill->GetComponentInChildren<platform::UILabel>(true)) label->SetText(text);
}

}  // namespace

UISelectorList* UISelectorList::Build(GameObject* parent) {
  RectTransform* rect = RectTransform::Create("CardView", parent);
  rect->Stretch();
  GameObject* root = rect->GetGameObject();
  auto* group = root->AddComponent<platform::CanvasGroup>();

  platform::UILabel* title = ShellWidgets::Title(root, "Title", "Choose a Card");
  ShellWidgets::TopBand(RectTransform::Of(title->GetGameObject()), TITLE_FROM_TOP, 130, 40);
  platform::UILabel* count = ShellWidgets::Body(root, "Count", "", 40);
  ShellWidgets::TopBand(RectTransform::Of(count->GetGameObject()), TITLE_FROM_TOP + 130, 60, 40);
  count->SetColor(ShellWidgets::DimText());

  platform::UIScrollView* view = platform::UIFactory::ScrollView(root, "Cards", {1040, 1200});
  ShellWidgets::Inset(RectTransform::Of(view->GetGameObject()), 20, LIST_BOTTOM, 20, LIST_TOP);
  view->SetInertia(true);

  RectTransform* prefabRect = platform::UIFactory::Rect("Row", view->GetGameObject(), {0, ROW_HEIGHT});
  GameObject* prefab = prefabRect->GetGameObject();
  auto* cell = prefab->AddComponent<platform::UIRecyclingCell>();
  cell->identifier = "row";
  for (int c = 0; c < COLUMNS; ++c) BuildTile(prefab, c);
  // The row is a template that GetCellView passes to the list, so it stays inactive itself.
  prefab->SetActive(false);

  auto* list = view->GetGameObject()->AddComponent<platform::UIRecyclingList>();
  list->SetPadding(12, 12);
  list->SetSpacing(0);

  platform::UIButton* back = ShellWidgets::Button(root, "Back", "BACK", BACK_SIZE, ACCENT);
  RectTransform::Of(back->GetGameObject())->Place({0.5f, 0}, {0, 80}, BACK_SIZE);

  auto* panel = root->AddComponent<UISelectorList>();
  panel->screenType = ScreenType::CardView;
  panel->canvas = group;
  panel->backButton = back;
  panel->list_ = list;
  panel->prefab_ = cell;
  panel->title_ = title;
  panel->count_ = count;
  // The delegate is set after the panel's fields, so a callback from the list finds the prefab and
  // the list in place.
  list->SetDelegate(panel);
  // Back to the screen whose picker opened the list.
  back->onClick.Add([] {
    // No card is handed over on this way out, so the place keeps what it had.
    if (UIController* screens = UIController::Instance()) screens->OpenParent();
  });
  root->SetActive(false);
  return panel;
}

void UISelectorList::Register(ScreenRegistry& screens) {
  CardArt::Register();
  screens.Register(ScreenType::CardView, [](GameObject* parent) -> Panel* { return Build(parent); });
  // Until the collection screen takes the CardView type, a slot's picker opens this list.
  UICardsSeam::openPickerSelect.Register([](UISelector& picker) { Open(picker); });
}

void UISelectorList::Open(UISelector& picker) {
  UIController* screens = UIController::Instance();
  // The cast gives null both when no CardView screen exists and when another class of panel is
  // registered for it.
  auto* list = screens ? dynamic_cast<UISelectorList*>(screens->GetScreen(ScreenType::CardView)) : nullptr;
  if (!list) {
    platform::Log("UISelectorList: no card list screen to open for the picker; nothing shown");
    return;
  }
  // The screen is opened before the picker is set, so the reload and the jump in SetPicker come
  // after the opening.
  screens->Open(ScreenType::CardView);
  list->SetPicker(&picker);
}

void UISelectorList::SetPicker(UISelector* picker) {
  picker_ = picker;
  shown_ = picker ? picker->cards : std::vector<std::shared_ptr<BaseCard>>{};
  // FillTile dereferences entries without a test, so nulls must go here. Removing them before the
  // count is written also keeps the figure equal to the number of tiles.
  std::erase(shown_, nullptr);
  if (platform::UILabel* title = title_.Get())
    title->SetText("Choose a " + KindName(picker ? picker->type : CardType::ALL));
  if (platform::UILabel* count = count_.Get())
    count->SetText(std::to_string(shown_.size()) + (shown_.size() == 1 ? " card" : " cards"));
  platform::UIRecyclingList* list = list_.Get();
  if (!list) return;
  // The reload has to come before the jump, since the row to jump to belongs to the new
  // candidates.
  list->ReloadData(0);
  // The list opens on the card now in the place, when it is among those shown.
  if (picker && picker->selectedCard) {
    // The match is by pointer, not by card id. If the selected card is a different object from the
    // candidates, no jump is made.
    const auto at = std::find(shown_.begin(), shown_.end(), picker->selectedCard);
    // Integer division turns a card index into its row: index 7 is in row 2.
    if (at != shown_.end()) list->JumpToDataIndex(static_cast<int>(at - shown_.begin()) / COLUMNS);
  }
}

void UISelectorList::Choose(int index) {
  UISelector* picker = picker_.Get();
  // The picker may have gone while the list was open; the reference then gives null and the tap
  // does nothing.
  if (!picker || index < 0 || index >= static_cast<int>(shown_.size())) return;
  // A copy of the pointer, not a reference into shown_, keeps the card valid even if the pick
  // causes the list to be set anew.
  const std::shared_ptr<BaseCard> card = shown_[static_cast<std::size_t>(index)];
  // The pick goes first, while the list is still the current screen: the picker asks which
  // screen the list was opened from.
  picker->SelectCard(card);
  if (UIController* screens = UIController::Instance()) screens->OpenPrevious();
}

int UISelectorList::GetNumberOfCells(platform::UIRecyclingList&) {
  // Rounds up so that a part-filled last row counts: 7 cards give 9 / 3 = 3 rows, and no cards
  // give 2 / 3 = 0.
  return static_cast<int>((shown_.size() + COLUMNS - 1) / COLUMNS);
}

platform::UIRecyclingCell* UISelectorList::GetCellView(platform::UIRecyclingList& list, int dataIndex, int) {
  platform::UIRecyclingCell* cell = list.GetCellView(prefab_.Get());
  if (!cell) return nullptr;
  GameObject* row = cell->GetGameObject();
  row->SetName("Row" + std::to_string(dataIndex));
  // A reused row keeps its handlers: they read the row's data index when tapped.
  ListRows::WireOnce(*row, [this, row, cell] {
    // The handlers can outlive the screen or the row, so they hold references that are tested at
    // the tap instead of the raw pointers.
    platform::Ref<UISelectorList> self(this);
    platform::Ref<platform::UIRecyclingCell> owner(cell);
    for (int c = 0; c < COLUMNS; ++c) {
      GameObject* tile = row->FindChild("Tile" + std::to_string(c));
      auto* button = tile ? tile->GetComponent<platform::UIButton>() : nullptr;
      if (!button) continue;
      button->onClick.Add([self, owner, c] {
        UISelectorList* screen = self.Get();
        platform::UIRecyclingCell* at = owner.Get();
        // The index is worked out at the tap from the row's current position: column 2 of row 4 is
        // card 14. An index fixed at wiring time would go stale once the row is reused.
        if (screen && at) screen->Choose(at->dataIndex * COLUMNS + c);
      });
    }
  });
  for (int c = 0; c < COLUMNS; ++c)
    if (GameObject* tile = row->FindChild("Tile" + std::to_string(c))) FillTile(tile, dataIndex * COLUMNS + c);
  return cell;
}

void UISelectorList::FillTile(GameObject* tile, int index) {
  const bool shown = index >= 0 && index < static_cast<int>(shown_.size());
  // With 7 cards the last row shows index 6 and hides the tiles for 7 and 8. The tile is switched
  // on again when a reused row has a card for it.
  tile->SetActive(shown);
  if (!shown) return;
  const BaseCard& card = *shown_[static_cast<std::size_t>(index)];
  if (GameObject* art = tile->FindChild("Picture"))
    if (auto* image = art->GetComponent<platform::UIImage>())
      image->SetSprite(CardArt::Picture(CardArt::TileImage(card), card));
  if (GameObject* name = tile->FindChild("Name"))
    if (auto* label = name->GetComponent<platform::UILabel>()) label->SetText(card.Name());
  if (const auto* w = dynamic_cast<const WrestlerBaseCard*>(&card)) {
    SetPill(tile, "Skill", std::to_string(w->CurrentSkill()));
    SetPill(tile, "Mic", std::to_string(w->CurrentMic()));
    SetPill(tile, "Pop", std::to_string(w->CurrentPop()));
  } else {
    SetPill(tile, "Skill", "");
    // Cards other than wrestlers use the middle pill for their price; a cost of 0 leaves it blank,
    // and SetPill then hides it.
    SetPill(tile, "Mic", card.CostToPlay() > 0 ? "$" + std::to_string(card.CostToPlay()) : "");
    SetPill(tile, "Pop", "");
  }
}

}  // namespace tuvex
