// The merch table's build: five rows of five spots, the four extensions above them, and the
// autofill and done buttons on the bottom row.
#include "booking/UIMerchTable.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UIImage.h"
#include "shell/ScreenType.h"
#include "shell/kit/CardArt.h"
#include "shell/kit/Look.h"
#include "shell/kit/ScreenBuilder.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {
namespace {

using platform::GameObject;
using platform::RectTransform;

// Five spots with gaps of 8 take 5 * 200 + 4 * 8 = 1032 units across. A change of width or height
// also moves the neighbours, as the positions are worked out from these values.
constexpr float SPOT_W = 200;
constexpr float SPOT_H = 232;
constexpr float SPOTS_TOP = 540;
constexpr float EXT_W = 240;
constexpr float EXT_H = 160;

// One spot: its choose button, and the placed card's picture and name over it.
void Spot(GameObject* root, UIMerchTable* table, int32_t i) {
  RectTransform* row = RectTransform::Create("Spot" + std::to_string(i), root);
  // The column is i % 5, centred on column 2, and the row is the whole-number quotient i / 5. Spot
  // 7 lands in column 2 of row 1: x = 0, y = -540 - 244 = -784, which is its top edge because of
  // the pivot set below.
  row->Place({0.5F, 1}, {(static_cast<float>(i % 5) - 2) * (SPOT_W + 8), -SPOTS_TOP - (i / 5) * (SPOT_H + 12)},
             {SPOT_W, SPOT_H});
  row->SetPivot({0.5F, 1});
  platform::UIButton* choose = ShellWidgets::Button(row->GetGameObject(), "Choose", "ADD", {SPOT_W, SPOT_H},
                                                    Look::MERCH_BROWN);
  ShellWidgets::Inset(RectTransform::Of(choose->GetGameObject()), 0, 0, 0, 0);
  platform::Ref<UIMerchTable> self(table);
  choose->onClick.Add([self, i] {
    if (UIMerchTable* t = self.Get()) t->Choose(i);
  });
  platform::UIImage* logo = ShellWidgets::Box(row->GetGameObject(), "Logo", ShellWidgets::PanelColor());
  ShellWidgets::Inset(RectTransform::Of(logo->GetGameObject()), 0, 0, 0, 0);
  // The wrestler the merch sells (or the merch emblem) above the merch's name.
  RectTransform* picture = RectTransform::Create("Picture", logo->GetGameObject());
  picture->Place({0.5F, 1}, {0, -6}, {100, 100});
  picture->SetPivot({0.5F, 1});
  auto* image = picture->GetGameObject()->AddComponent<platform::UIImage>();
  image->SetRaycastTarget(false);
  platform::UILabel* name = ShellWidgets::Body(logo->GetGameObject(), "Name", "", 32);
  // The picture ends 106 below the top edge (6 + 100), so the name's area starts at 108 to stay
  // clear of it.
  ShellWidgets::Inset(RectTransform::Of(name->GetGameObject()), 4, 2, 4, 108);
  name->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  name->SetAutoSize(true, 32, 32);
  // Hidden until Redraw finds a card on this spot.
  logo->GetGameObject()->SetActive(false);
  // The five lists grow together and are read by spot number in Redraw, so spots have to be built
  // in order from 0 and each has to add to all of them.
  table->rows.emplace_back(row->GetGameObject());
  table->optionButtons.emplace_back(choose);
  table->logos.emplace_back(logo->GetGameObject());
  table->logoLabels.emplace_back(name);
  table->logoPictures.emplace_back(image);
}

void Extension(GameObject* root, UIMerchTable* table, int32_t n) {
  platform::UIButton* button =
      ShellWidgets::Button(root, "Extension" + std::to_string(n), "", {EXT_W, EXT_H}, Look::STEEL_BLUE);
  // The four buttons are centred as a group at a pitch of 256: x runs -384, -128, 128, 384.
  RectTransform::Of(button->GetGameObject())
      ->Place({0.5F, 1}, {(static_cast<float>(n) - 1.5F) * (EXT_W + 16), -360}, {EXT_W, EXT_H});
  platform::Ref<UIMerchTable> self(table);
  button->onClick.Add([self, n] {
    // TryToBuySegment counts extensions from 1, hence the + 1.
    if (UIMerchTable* t = self.Get()) t->TryToBuySegment(n + 1);
  });
  table->bonus.emplace_back(button);
  // The button is created without text; Redraw writes the label with its price or sold mark.
  table->bonusLabels.emplace_back(button->GetGameObject()->GetComponentInChildren<platform::UILabel>(true));
}

}  // namespace

UIMerchTable* UIMerchTable::Build(GameObject* parent) {
  ScreenBuilder builder(parent, "MerchTable");
  GameObject* root = builder.Root();
  builder.Title("MERCH TABLE");
  platform::UIButton* done = builder.BottomButton(root, "Back", "DONE", {460, 160}, Look::GO_GREEN, 40, 250);
  builder.BackKey(done);
  platform::UIButton* fill = builder.BottomButton(root, "Autofill", "Autofill", {460, 160}, Look::STEEL_BLUE, 40, -250);
  auto* table = builder.Screen<UIMerchTable>(ScreenType::MerchTable);
  auto* picker = root->AddComponent<UISelector>();
  picker->type = CardType::MERCH;
  picker->selectorType = SelectorType::None;
  // The picker is attached before the seams are registered, so a board call that reaches SetData
  // finds an offer list to fill.
  table->selector = picker;
  table->RegisterSeams();
  for (int32_t n = 0; n < EXTENSIONS; ++n) Extension(root, table, n);
  for (int32_t i = 0; i < MOST_SPOTS; ++i) Spot(root, table, i);
  table->autofillNameLabel = fill->GetGameObject()->GetComponentInChildren<platform::UILabel>(true);
  if (platform::UILabel* name = table->autofillNameLabel.Get()) {
    // Caption and price share the button's height of 160: the caption takes 60 to 152 from the
    // bottom and the price below takes 8 to 60.
    ShellWidgets::Inset(RectTransform::Of(name->GetGameObject()), 10, 60, 10, 8);
  }
  platform::UILabel* price = ShellWidgets::Body(fill->GetGameObject(), "Price", "", 36);
  ShellWidgets::Inset(RectTransform::Of(price->GetGameObject()), 10, 8, 10, 100);
  price->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  table->autofillPriceLabel = price;
  platform::Ref<UIMerchTable> self(table);
  fill->onClick.Add([self] {
    if (UIMerchTable* t = self.Get()) t->TryToAutofill();
  });
  done->onClick.Add([self] {
    // Leaving goes through BookIt, so the show's merch earnings are worked out before the setup
    // screen opens.
    if (UIMerchTable* t = self.Get()) t->BookIt();
  });
  return table;
}

// Copies the prepared state to the widgets and decides nothing about the cards itself;
// CheckButtons calls it once the view is up to date. The loops are bounded by the widget lists, so
// a table whose widgets were never built simply draws nothing.
void UIMerchTable::Redraw() {
  const Look* look = Look::Instance();
  for (std::size_t i = 0; i < spots.size() && i < rows.size(); ++i) {
    const SpotView& view = spots[i];
    if (GameObject* row = rows[i].Get()) row->SetActive(view.rowShown);
    if (platform::UIButton* choose = optionButtons[i].Get()) {
      choose->GetGameObject()->SetActive(view.chooseShown);
      choose->SetInteractable(view.chooseInteractable);
    }
    if (GameObject* logo = logos[i].Get()) logo->SetActive(view.logoShown);
    if (platform::UILabel* name = logoLabels[i].Get()) name->SetText(view.name);
    if (platform::UIImage* image = i < logoPictures.size() ? logoPictures[i].Get() : nullptr) {
      const auto& card = i < cards.size() ? cards[i] : nullptr;
      image->SetSprite(card ? CardArt::Picture(view.picture, *card) : nullptr);
      // An empty spot has no sprite, and the image is switched off with it.
      image->SetEnabled(card != nullptr);
    }
  }
  for (std::size_t n = 0; n < bonus.size() && n < extensionLabels.size(); ++n) {
    if (platform::UIButton* button = bonus[n].Get()) button->SetInteractable(extensionInteractable[n]);
    if (platform::UILabel* label = bonusLabels[n].Get()) label->SetText(extensionLabels[n]);
  }
  if (platform::UILabel* name = autofillNameLabel.Get()) name->SetText(autofillName);
  if (platform::UILabel* price = autofillPriceLabel.Get()) {
    price->SetText(autofillPrice);
    // The caption itself is the test, so this text has to stay the same as the one UpdateMerch
    // sets; otherwise a free refill would be coloured as an expense.
    const bool free = autofillPrice == "Free!";
    // The Look's own colours are preferred, with fixed ones when there is no Look.
    price->SetColor(look ? (free ? look->cashColor : look->decashColor) : (free ? Look::GAIN_GREEN : Look::SPEND_RED));
  }
}

}  // namespace tuvex
