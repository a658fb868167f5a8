/*
 * Runs a looping choice of the player's cards. A Populate call filters the owned wrestlers for one
 * service and BuildLists turns them into myCards and the one-per-character myViewCards that the
 * recycling list shows. Update then turns and scales the visible cells each frame and hands the
 * nearest one to ShowCurrentCard, which sets price, confirm and pricedCard_. TryToChange puts
 * confirm into a dialog whose Yes runs Apply. Apply charges, changes pricedCard_ and populates
 * again, so the next frame prices a new middle card.
 */
#include "shops/UIShopWrestlers.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>

#include "cards/CardView.h"
#include "cards/UICards.h"
#include "data/catalogue/DataLoader.h"
#include "online/GameController.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIScrollView.h"
#include "player/PlayerController.h"
#include "shell/Panel.h"
#include "shell/SoundController.h"
#include "shell/TextSizeScaler.h"
#include "shell/UIController.h"

namespace tuvex {

namespace {

constexpr const char* FREE = "<color=#60FFA9>Free</color>";
// Opens a size tag that it leaves open: every confirm text built on it must append the name and
// then the closing size tag.
constexpr const char* ASK = "Are you sure you want to turn\n\n<size=50>";

// Makes an enumeration name readable, for example Pure_Good becomes "Pure Good".
std::string Spaced(std::string_view name) {
  std::string text(name);
  std::replace(text.begin(), text.end(), '_', ' ');
  return text;
}

std::string Upper(std::string text) {
  // The cast to unsigned char is required because std::toupper is undefined for negative char
  // values, which non-ASCII bytes can be.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

// Half of the width left beside one cell, plus one. A canvas of 1080 gives (1080 - 440) / 2 + 1 =
// 321.
int UIShopWrestlers::SideMargin(float width) { return (static_cast<int>(width) - static_cast<int>(CELL_SIZE)) / 2 + 1; }

// Limits the turn to 35 degrees either way, so far cells share one angle: a distance of 12 turns
// 12 degrees, a distance of 80 turns 35.
float UIShopWrestlers::Turn(float x) { return std::clamp(x, -35.0f, 35.0f); }

void UIShopWrestlers::Start() {
  screenFactor_ = UICards::ScreenFactor(static_cast<float>(platform::Screen::Width()),
                                        static_cast<float>(platform::Screen::Height()));
  if (platform::UIRecyclingList* list = scroller.Get()) {
    // Padding and snapping are set before the delegate and the reload, so the first layout already
    // uses them.
    const auto margin = static_cast<float>(SideMargin(canvasWidth));
    list->SetPadding(margin, margin);
    list->SetSnapping(true, UICards::SNAP_SPEED);
    list->SetDelegate(this);
    // A list built before the carousel started had no one to ask for its cells.
    list->ReloadData();
    // Must follow the reload, since there is no cell to jump to until the list has asked for its
    // cells.
    JumpToSelected();
  }
  // The slider's listener can outlive this shop, so it captures a Ref and looks the shop up at
  // each call instead of capturing this.
  platform::Ref<UIShopWrestlers> self(this);
  if (platform::UISlider* slider = alphabetSlider.Get())
    slider->onValueChanged.Add([self](float) {
      if (UIShopWrestlers* shop = self.Get()) shop->OnLetterChange();
    });
}

int UIShopWrestlers::GetNumberOfCells(platform::UIRecyclingList&) { return static_cast<int>(myViewCards.size()); }

float UIShopWrestlers::GetCellViewSize(platform::UIRecyclingList&, int) { return CELL_SIZE; }

// Supplies the cell for one index of myViewCards. Returns null without a prefab, for an index
// outside the list, or when the list yields no cell.
platform::UIRecyclingCell* UIShopWrestlers::GetCellView(platform::UIRecyclingList& list, int dataIndex, int) {
  CardView* prefab = wrestlerView.Get();
  if (!prefab || dataIndex < 0 || dataIndex >= static_cast<int>(myViewCards.size())) return nullptr;
  auto* view = static_cast<CardView*>(list.GetCellView(prefab));
  if (!view) return nullptr;
  // The same size Update gives a cell whose TurnScale is 1, so a new cell has a fitting size
  // before the first Update reaches it.
  const float scale = screenFactor_ * 0.8f;
  if (auto* t = platform::Transform::Of(view->GetGameObject())) t->SetLocalScale({scale, scale, scale});
  view->GetGameObject()->SetName("Card " + std::to_string(dataIndex));
  view->SelectCard(myViewCards[static_cast<std::size_t>(dataIndex)]);
  // Takes myCards and not myViewCards: the cell gets all eligible versions, including those the
  // carousel folds into one cell per character.
  UICards::CardList all(myCards.begin(), myCards.end());
  view->AdjustCard(&all);
  return view;
}

// Lays out the carousel every frame and reports the middle cell. ShowCurrentCard is therefore
// called continuously and has to return early while the card is unchanged.
void UIShopWrestlers::Update() {
  platform::UIRecyclingList* list = scroller.Get();
  if (!list) return;
  const std::vector<platform::UIRecyclingCell*> cells = list->ActiveCells();
  if (cells.empty()) return;
  const platform::UIScrollView* view = list->ScrollView();
  const platform::Transform* viewport = view ? platform::Transform::Of(view->GetGameObject()) : nullptr;
  // Holds one distance per active cell in the order of cells, so that the index NearestCell picks
  // can be used on cells.
  std::vector<float> distances;
  distances.reserve(cells.size());
  for (platform::UIRecyclingCell* cell : cells) {
    platform::Transform* t = platform::Transform::Of(cell->GetGameObject());
    // Measured relative to the viewport, so the distance follows the scrolling. Without a viewport
    // the cell's local position stands in.
    const platform::Vector3 at = viewport ? viewport->InverseTransformPoint(t->Position()) : t->LocalPosition();
    const float x = at.x / UICards::UNITS_PER_WORLD, y = at.y / UICards::UNITS_PER_WORLD;
    distances.push_back(std::sqrt(x * x + y * y));
    const float turn = Turn(x);
    t->SetEulerAngles({0, turn, 0});
    // TurnScale expects degrees from 0 to 360, so a negative turn is wrapped: -35 becomes 325.
    const float scale = TurnScale(turn < 0 ? 360 + turn : turn) * screenFactor_ * 0.8f;
    t->SetLocalScale({scale, scale, scale});
  }
  selectedIndex = UICards::NearestCell(distances);
  if (selectedIndex >= 0)
    ShowCurrentCard(dynamic_cast<CardView*>(cells[static_cast<std::size_t>(selectedIndex)]));
}

void UIShopWrestlers::JumpToSelected() {
  if (platform::UIRecyclingList* list = scroller.Get(); list && !myViewCards.empty())
    list->JumpToDataIndex(selectedIndex, 0.5f, 0.5f);
}

std::string UIShopWrestlers::AlignText(Align value) { return Spaced(WrestlerBaseCard::AlignName(value)); }
std::string UIShopWrestlers::StatusText(Status value) { return Spaced(WrestlerBaseCard::StatusName(value)); }

PlayerController* UIShopWrestlers::Player() { return UIController::Player(); }

// Falls back to the shop's own object when no Panel lies above it, so a dialog still has a parent.
platform::GameObject* UIShopWrestlers::DialogRoot() {
  Panel* screen = GetGameObject()->GetComponentInParent<Panel>();
  return screen ? screen->GetGameObject() : GetGameObject();
}

// A card whose base equals its maximum has no targets. With base 2, maximum 4 and current 3, the
// lower bound is min(2, 1) = 1, so targets 1, 2 and 4 pass and 3 is refused as the present status.
bool UIShopWrestlers::IsStatusTarget(const WrestlerBaseCard& card, Status target) {
  const int32_t base = static_cast<int32_t>(card.characterStatus);
  const int32_t most = static_cast<int32_t>(card.maxCharacterStatus);
  const int32_t to = static_cast<int32_t>(target);
  // A jobber may go back to being a jobber; anyone else is an opener at the least.
  return base != most && to >= std::min(base, 1) && to <= most && target != card.currentCharacterStatus;
}

// Keeps the text even without a label, because ShowCurrentCard builds the alignment confirmation
// from cashText_.
void UIShopWrestlers::SetCashText(std::string text) {
  cashText_ = std::move(text);
  if (platform::UILabel* label = cashAmount.Get()) label->SetText(cashText_);
}

void UIShopWrestlers::SetClearEnabled(bool on) {
  clearEnabled_ = on;
  if (platform::UIButton* button = clearButton.Get()) button->SetInteractable(on);
}

// Reads myViewCards, so call it after BuildLists. The text is remembered in either case, but the
// label changes only when the list is empty.
void UIShopWrestlers::ShowEmpty(const std::string& text) {
  noCardsText_ = text;
  const bool empty = myViewCards.empty();
  if (platform::GameObject* panel = nocards.Get()) panel->SetActive(empty);
  if (empty)
    if (platform::UILabel* label = noCardsLabel.Get()) label->SetText(text);
}

// Rebuilds both lists from the eligible cards. An empty input is valid: it empties the carousel
// and disables the clear button.
void UIShopWrestlers::BuildLists(CardList eligible) {
  // The set must be complete before the first IndexName call, since each name is computed against
  // all the eligible ids.
  hashCards.clear();
  for (const auto& card : eligible) hashCards.insert(card->id);
  std::vector<std::pair<std::string, std::shared_ptr<WrestlerBaseCard>>> named;
  named.reserve(eligible.size());
  // std::move only casts here, so the name is computed through card before emplace_back takes the
  // pointer over.
  for (auto& card : eligible) named.emplace_back(card->IndexName(hashCards), std::move(card));
  std::stable_sort(named.begin(), named.end(), [](const auto& a, const auto& b) {
    // Equal names fall back to the id, which makes the order independent of the order the player's
    // cards arrive in.
    if (a.first != b.first) return a.first < b.first;
    return a.second->id < b.second->id;
  });
  myCards.clear();
  myViewCards.clear();
  std::set<int32_t> characters;
  for (auto& [name, card] : named) {
    myCards.push_back(card);
    // The insert succeeds only for the first card of a character, so the version sorted first
    // represents him in the carousel.
    if (characters.insert(card->characterNumber).second) myViewCards.push_back(card);
  }
  if (platform::UIRecyclingList* list = scroller.Get()) list->ReloadData();
  // Moving the slider back to A would run OnLetterChange, so isSkip tells it to ignore that one
  // call. The flag is raised only when the value really changes; otherwise it would stay up and
  // swallow the player's next move.
  if (platform::UISlider* slider = alphabetSlider.Get(); slider && slider->Value() != 0) {
    isSkip = true;
    slider->SetValue(0);
  }
  SetClearEnabled(!myViewCards.empty());
}

// Lists the cards not yet at the target alignment. Without a player the list stays empty and the
// message is shown.
void UIShopWrestlers::PopulateFan(Align target) {
  optionType = OptionType::Align;
  currentCard = nullptr;
  // Clearing the id makes the next ShowCurrentCard price the middle card even if it is the one
  // priced before. Clearing pricedCard_ as well leaves Apply nothing to sell until then.
  currentId = 0;
  pricedCard_.reset();
  SetCashText("$ 0");
  align = target;
  CardList eligible;
  if (PlayerController* player = Player())
    for (auto& card : player->GetWrestlers())
      if (card->currentCharacterAllignment != target) eligible.push_back(card);
  BuildLists(std::move(eligible));
  ShowEmpty("You don't have any Wrestlers eligible to turn " + AlignText(target) + ".");
}

void UIShopWrestlers::PopulateStatus(Status target) {
  optionType = OptionType::Status;
  currentCard = nullptr;
  currentId = 0;
  pricedCard_.reset();
  SetCashText("$ 0");
  // Stored because pricing and Apply both read the target from the member later, not from the
  // call.
  status = target;
  CardList eligible;
  if (PlayerController* player = Player())
    for (auto& card : player->GetWrestlers())
      if (IsStatusTarget(*card, target)) eligible.push_back(card);
  BuildLists(std::move(eligible));
  ShowEmpty("You don't have any Wrestlers eligible to turn " + StatusText(target) + ".");
}

// Hardcore has no target value, so the list is simply every owned card that is not hardcore yet.
void UIShopWrestlers::PopulateHardcore() {
  optionType = OptionType::Hardcore;
  currentCard = nullptr;
  currentId = 0;
  pricedCard_.reset();
  SetCashText("$ 0");
  CardList eligible;
  if (PlayerController* player = Player())
    for (auto& card : player->GetWrestlers())
      if (!card->hardcore) eligible.push_back(card);
  BuildLists(std::move(eligible));
  ShowEmpty("You don't have any Wrestlers eligible to turn Hardcore.");
}

std::shared_ptr<WrestlerBaseCard> UIShopWrestlers::CardOf(const CardView* card, const char* caller) {
  auto wrestler = card ? std::dynamic_pointer_cast<WrestlerBaseCard>(card->card) : nullptr;
  if (!wrestler) platform::LogWarning(std::string(caller) + ": the middle cell shows no wrestler card; nothing priced");
  return wrestler;
}

void UIShopWrestlers::ShowCurrentCard(CardView* card) {
  if (myCards.empty()) return;
  auto wrestler = CardOf(card, "UIShopWrestlers.ShowCurrentCard");
  // Stops the per-frame calls from rebuilding the texts while the same card stays in the middle.
  if (!wrestler || wrestler->id == currentId) return;
  currentCard = card;
  currentId = wrestler->id;
  pricedCard_ = wrestler;
  const std::string name = wrestler->Name();
  switch (optionType) {
    case OptionType::Hardcore:
      // Prices are in thousands: 100 is shown as "$ 100k" and charged by Apply as 100000.
      price = 100;
      confirm = ASK + name + "</size>\n\n HARDCORE?\n\nCOST:\n<color=#FF606C>$ " + std::to_string(price) + "k</color>";
      SetCashText("$ " + std::to_string(price) + "k");
      break;
    case OptionType::Align: {
      // Five thousand for each step between the present and the target alignment: from value 3 to
      // value 1 is 2 steps, so the price is 10.
      price = std::abs(static_cast<int32_t>(wrestler->currentCharacterAllignment) - static_cast<int32_t>(align)) * 5;
      if (align == wrestler->characterAllignment) {
        // Going back to the wrestler's own alignment is always free.
        price = 0;
        SetCashText(FREE);
      } else if (price != 0) {
        SetCashText("<color=#FF606C>$ " + std::to_string(price) + "k</color>");
      } else {
        SetCashText(FREE);
      }
      // Built after SetCashText, because it ends with the caption just set, be it a price or the
      // free text.
      confirm = ASK + name + "</size>\n\n" + AlignText(align) + "?\n\nCOST:\n" + cashText_;
      break;
    }
    case OptionType::Status:
      // Five thousand per status step, up or down: from value 1 to value 4 costs 15.
      price = std::abs(static_cast<int32_t>(wrestler->currentCharacterStatus) - static_cast<int32_t>(status)) * 5;
      confirm = ASK + name + "</size>\n\n" + StatusText(status) + "?\n\nCOST:\n<color=#FF606C>$ " +
                std::to_string(price) + "k</color>";
      SetCashText("$ " + std::to_string(price) + "k");
      break;
  }
}

void UIShopWrestlers::TryToChange() {
  UIController* screens = UIController::Instance();
  TextSizeScaler* dialog = screens ? TextSizeScaler::Copy(screens->verifyText, DialogRoot(), confirm) : nullptr;
  // A missing controller, dialog or Yes button all end here as null, and the purchase stops with a
  // warning and no charge.
  platform::UIButton* yes = dialog ? dialog->yes.Get() : nullptr;
  if (!yes) {
    platform::LogWarning("UIShopWrestlers.TryToChange: no confirmation dialog; nothing bought");
    return;
  }
  platform::Ref<UIShopWrestlers> self(this);
  yes->onClick.Add([self] {
    if (UIShopWrestlers* shop = self.Get()) shop->Apply();
  });
}

// Checks the card and the cash before changing anything, so a refusal leaves both cash and card
// untouched.
void UIShopWrestlers::Apply() {
  PlayerController* player = Player();
  std::shared_ptr<WrestlerBaseCard> card = pricedCard_;
  if (!player || !card) {
    platform::LogWarning("UIShopWrestlers.Apply: no card is priced yet; nothing bought");
    return;
  }
  // Widened to 64 bits before the multiplication, so the product cannot overflow 32 bits.
  const int64_t cost = int64_t{price} * 1000;
  if (player->Cash() < cost) {
    if (UIController* screens = UIController::Instance()) screens->NoEnoughCash();
    return;
  }
  player->AddCash(-cost);
  SoundController* sound = SoundController::Instance();
  switch (optionType) {
    case OptionType::Status:
      card->currentCharacterStatus = status;
      if (sound) sound->PlayPurchase();
      // Runs after the card has changed, because the filter reads its new state: the card now has
      // the target status and drops out of the list. The other two services rely on the same
      // order.
      PopulateStatus(status);
      break;
    case OptionType::Hardcore:
      card->hardcore = true;
      if (sound) sound->PlayPurchase();
      PopulateHardcore();
      break;
    case OptionType::Align:
      card->currentCharacterAllignment = align;
      if (sound) sound->PlayAlign(align);
      PopulateFan(align);
      break;
  }
  // Saved last, once both the payment and the change to the card are in place.
  player->SaveMyCards();
  if (GameController* root = GameController::Controller) root->SaveManagerFocus();
}

void UIShopWrestlers::OnLetterChange() {
  const platform::UISlider* slider = alphabetSlider.Get();
  // Clamped to 0 to 25, so the letter stays within A to Z; a missing slider counts as A.
  const int32_t v = std::clamp(slider ? static_cast<int32_t>(slider->Value()) : 0, 0, LETTERS - 1);
  const std::string letter(1, static_cast<char>('A' + v));
  if (platform::UILabel* label = currentLetterSmall.Get()) label->SetText(letter);
  if (platform::UILabel* label = currentLetterBig.Get()) label->SetText(letter);
  // Comes after the labels are set: a reset by BuildLists still shows the letter A but neither
  // sorts nor scrolls.
  if (isSkip) {
    isSkip = false;
    return;
  }
  std::stable_sort(myViewCards.begin(), myViewCards.end(), [this](const auto& a, const auto& b) {
    const std::string na = a->IndexName(hashCards), nb = b->IndexName(hashCards);
    if (na != nb) return na < nb;
    // Among equal names, a card with an icon above 0 goes first.
    if ((a->icon > 0) != (b->icon > 0)) return a->icon > 0;
    return a->id < b->id;
  });
  selectedIndex = 0;
  // Walks back towards A until a letter has a wrestler. With the slider on D and no names under D
  // or C, the first B is chosen; if nothing matches, index 0 stays.
  for (int32_t l = v; l >= 0; --l) {
    const char want = static_cast<char>('A' + l);
    const auto found = std::find_if(myViewCards.begin(), myViewCards.end(), [&](const auto& card) {
      const std::string name = Upper(card->IndexName(hashCards));
      return !name.empty() && name.front() == want;
    });
    if (found != myViewCards.end()) {
      selectedIndex = static_cast<int32_t>(found - myViewCards.begin());
      break;
    }
  }
  JumpToSelected();
}

int32_t UIShopWrestlers::SwitchToSelected(int32_t id) {
  const bool listed = std::any_of(myCards.begin(), myCards.end(), [id](const auto& card) { return card->id == id; });
  const auto* found = DataLoader::Instance().wrestlers.Find(id);
  // The card must be both in the current eligible list and in the catalogue; otherwise the
  // carousel stays where it is.
  if (!listed || !found || !*found) return -1;
  const int32_t character = (*found)->characterNumber;
  for (std::size_t i = 0; i < myViewCards.size(); ++i)
    if (myViewCards[i]->characterNumber == character) {
      selectedIndex = static_cast<int32_t>(i);
      // The list lays its cells out in the frame after it was shown.
      if (GetGameObject()->ActiveInHierarchy()) StartRoutine(JumpLater(platform::Ref<UIShopWrestlers>(this)));
      return selectedIndex;
    }
  return -1;
}

// Static and given a Ref by value: the coroutine keeps its own copy across the wait and does
// nothing if the shop is gone when it resumes.
platform::Routine UIShopWrestlers::JumpLater(platform::Ref<UIShopWrestlers> shop) {
  co_await platform::WaitForSeconds(SWITCH_DELAY);
  if (UIShopWrestlers* s = shop.Get()) s->JumpToSelected();
}

}  // namespace tuvex
