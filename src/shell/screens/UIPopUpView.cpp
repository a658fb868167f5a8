// The message pop-up's build: the box with its message or picture, the band for the tutorial
// strip, the gift row or an exchange offer, and OK.
#include <string>

#include "data/seams/UIShopSeam.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UIImage.h"
#include "shell/Panel.h"
#include "shell/kit/Look.h"
#include "shell/kit/ScreenBuilder.h"
#include "shell/kit/ShellWidgets.h"
#include "shell/screens/UIPopUp.h"

namespace tuvex {
namespace {

// Everything of the fixed furniture below the band: the OK button and the padding round it.
constexpr float OK_ROW = UIPopUp::FURNITURE - UIPopUp::TOP_PAD;
// OK is 140 high and starts 70 up, so it reaches 210 above the box's bottom edge; a taller button
// or a larger offset needs OK_ROW to grow with it, or the band comes down onto the button.
constexpr float OK_BOTTOM = 70;
constexpr float GIFT_ROW = UIPopUp::GIFT_ROW;
constexpr float TRADE_ROW = UIPopUp::TRADE_ROW;
constexpr platform::Vector2 OK_BUTTON{420, 140};
// The pop-up draws above every screen, the currency bar and the dialogs.
constexpr int POPUP_SORT_ORDER = 30;

// Makes one currency's gift: an icon on the left and its amount beside it. The item object is
// returned so it can be switched on its own, and the amount label goes out through `amount`, which
// must not be null. The text starts empty, to be filled in once the gift is known.
platform::GameObject* GiftItem(platform::GameObject* row, const std::string& name, const std::string& icon,
                               platform::UILabel** amount) {
  platform::RectTransform* rt = platform::RectTransform::Create(name, row);
  // The row's layout group controls its children's width and height, so the size is given here as
  // a preference and not set on the rect. Three items with the row's spacing take 3 * 280 + 2 * 30
  // = 900 units.
  auto* element = rt->GetGameObject()->AddComponent<platform::LayoutElement>();
  element->SetPreferredWidth(280);
  element->SetPreferredHeight(GIFT_ROW);
  platform::UILabel* iconLabel =
      platform::UIFactory::Label(rt->GetGameObject(), "Icon", "<sprite name=" + icon + ">", 72);
  platform::RectTransform* iconRect = platform::RectTransform::Of(iconLabel->GetGameObject());
  // The icon is a sprite tag inside a label, held at the left edge in a slot 90 wide. The amount's
  // left inset of 100 leaves a gap of 10 after it, so the two numbers change together.
  iconRect->Place({0, 0.5f}, {0, 0}, {90, GIFT_ROW});
  iconLabel->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  iconLabel->SetRaycastTarget(false);
  *amount = platform::UIFactory::Label(rt->GetGameObject(), "Amount", "", 64, "display", platform::Color::White());
  ShellWidgets::Inset(platform::RectTransform::Of((*amount)->GetGameObject()), 100, 0, 0, 0);
  (*amount)->SetAlignment(platform::TextAlignH::LEFT, platform::TextAlignV::MIDDLE);
  (*amount)->SetRaycastTarget(false);
  return rt->GetGameObject();
}

// Makes one exchange offer, a caption with a TRADE button, and returns it hidden. `trade` is a
// plain function pointer, so a handler passed here can't capture anything; it has to reach its
// target through something global, as the shop seam is.
platform::GameObject* TradePanel(platform::GameObject* band, const std::string& name, const std::string& text,
                                 void (*trade)()) {
  platform::UIImage* panel = platform::UIFactory::Panel(band, name, Look::TRADE_PANEL, {100, TRADE_ROW}, 24);
  platform::UILabel* caption = ShellWidgets::Body(panel->GetGameObject(), "Caption", text, 38);
  // The right inset keeps the caption off the button: 16 margin + 240 width = 256, and 280 leaves
  // 24 between them, the same as the left inset. A wider button needs a larger inset.
  ShellWidgets::Inset(platform::RectTransform::Of(caption->GetGameObject()), 24, 0, 280, 0);
  caption->SetAlignment(platform::TextAlignH::LEFT, platform::TextAlignV::MIDDLE);
  platform::UIButton* button =
      ShellWidgets::Button(panel->GetGameObject(), "Trade", "TRADE", {240, 120}, Look::GO_GREEN);
  platform::RectTransform* buttonRect = platform::RectTransform::Of(button->GetGameObject());
  buttonRect->Place({1, 0.5f}, {-16, 0}, {240, 120});
  button->onClick.Add(trade);
  panel->GetGameObject()->SetActive(false);
  return panel->GetGameObject();
}

// The picture shown instead of an empty message: the game's name on the arena's night.
platform::GameObject* BuildPicture(platform::GameObject* boxObject) {
  // The picture lies in the same box as the message label and starts hidden, so a new pop-up shows
  // the message until the picture is switched on.
  platform::UIImage* picture =
      platform::UIFactory::Panel(boxObject, "Image", ShellWidgets::Night(), {100, UIPopUp::IMAGE_HEIGHT}, 24);
  picture->SetRaycastTarget(false);
  platform::UILabel* brand = ShellWidgets::Title(picture->GetGameObject(), "Brand", "TUVEX\nWRESTLING", 150);
  ShellWidgets::Inset(platform::RectTransform::Of(brand->GetGameObject()), 20, 20, 20, 20);
  brand->SetColor(Look::NOTICE_GOLD);
  picture->GetGameObject()->SetActive(false);
  return picture->GetGameObject();
}

// The tutorial's progress strip (hidden).
void BuildTutorialStrip(platform::GameObject* bandObject, UIPopUp* popUp) {
  // The label fills the whole strip but is aligned left, and the track begins 220 in, which leaves
  // the word its room. A longer word or a larger font would run under the track.
  platform::RectTransform* strip = platform::RectTransform::Create("Tutorial", bandObject);
  platform::UILabel* stripLabel =
      platform::UIFactory::Label(strip->GetGameObject(), "Label", "TUTORIAL", 34, "heading", ShellWidgets::DimText());
  ShellWidgets::Inset(platform::RectTransform::Of(stripLabel->GetGameObject()), 0, 0, 0, 0);
  stripLabel->SetAlignment(platform::TextAlignH::LEFT, platform::TextAlignV::MIDDLE);
  platform::UIImage* track =
      platform::UIFactory::Panel(strip->GetGameObject(), "Track", ShellWidgets::Night(), {100, 26}, 13);
  ShellWidgets::Inset(platform::RectTransform::Of(track->GetGameObject()), 220, 12, 0, 12);
  platform::UIImage* bar = platform::UIFactory::Panel(track->GetGameObject(), "Bar", Look::STEEL_BLUE, {100, 26}, 13);
  ShellWidgets::Inset(platform::RectTransform::Of(bar->GetGameObject()), 0, 0, 0, 0);
  // The bar covers its track completely and is drawn as a fill from the left, so progress is shown
  // by changing the fill amount through `tutorialBar`; the rect itself needs no resizing.
  bar->SetType(platform::UIImage::Type::FILLED);
  bar->SetFillMethod(platform::UIImage::FillMethod::HORIZONTAL);
  bar->SetFillOrigin(platform::UIImage::LEFT);
  popUp->tutorialBar = bar;
  strip->GetGameObject()->SetActive(false);
  popUp->tutorial = strip->GetGameObject();
}

// The gifts of the message, one item per currency (hidden).
void BuildGiftRow(platform::GameObject* bandObject, UIPopUp* popUp) {
  // The group sizes the items from their preferred sizes and centres them. Forced expansion is
  // off, so spare width stays at the sides and doesn't stretch the items apart.
  platform::RectTransform* giftRow = platform::RectTransform::Create("Gift", bandObject);
  auto* row = giftRow->GetGameObject()->AddComponent<platform::HorizontalLayoutGroup>();
  row->SetSpacing(30);
  row->SetChildAlignment(platform::TextAnchor::MIDDLE_CENTER);
  row->SetChildControlWidth(true);
  row->SetChildControlHeight(true);
  row->SetChildForceExpandWidth(false);
  // One variable serves the three calls: GiftItem overwrites it each time, so the label has to be
  // copied into the pop-up before the next item is made.
  platform::UILabel* amount = nullptr;
  popUp->giftCashObject = GiftItem(giftRow->GetGameObject(), "Cash", "cash", &amount);
  popUp->giftCashLabel = amount;
  popUp->giftTokenObject = GiftItem(giftRow->GetGameObject(), "Tokens", "token", &amount);
  popUp->giftTokenLabel = amount;
  popUp->giftGimmickObject = GiftItem(giftRow->GetGameObject(), "Gimmicks", "gimmick", &amount);
  popUp->giftGimmickLabel = amount;
  // Only the row is hidden here; the items' own active flags are left as they are. To show a gift
  // the row must be switched on, and a currency that isn't given must be switched off by its own
  // object.
  giftRow->GetGameObject()->SetActive(false);
  popUp->gift = giftRow->GetGameObject();
}

// The offers are named after what the player receives: cashTrade gives tokens for cash, tokenTrade
// and gimmickTrade cost cash. The handlers call the seam at the tap, not at the build, so the
// shop's side may be connected after the pop-up is made.
void BuildTrades(platform::GameObject* bandObject, UIPopUp* popUp) {
  popUp->cashTrade =
      TradePanel(bandObject, "CashTrade", "Trade <sprite name=token> Tokens for <color=#60FFA9>Game Cash</color>",
                 [] { UIShopSeam::tradeToken.Call(); });
  popUp->tokenTrade =
      TradePanel(bandObject, "TokenTrade", "Trade <color=#60FFA9>Game Cash</color> for <sprite name=token> Tokens",
                 [] { UIShopSeam::tradeForToken.Call(); });
  popUp->gimmickTrade = TradePanel(bandObject, "GimmickTrade",
                                   "Trade <color=#60FFA9>Game Cash</color> for <sprite name=gimmick> Gimmick Coins",
                                   [] { UIShopSeam::tradeForGimmick.Call(); });
}

}  // namespace

// Builds the tree from the back forward, dimmer, box and the box's content, and stores in the
// UIPopUp the parts that change from message to message. The band's contents and the picture start
// hidden, so a fresh pop-up has just its empty message and OK.
UIPopUp* UIPopUp::Build(platform::GameObject* safeArea) {
  ScreenBuilder builder(safeArea, "PopUp");
  platform::GameObject* root = builder.Root();
  // The pop-up's canvas lies within the safe area's tree, so it needs the override for its own
  // sorting order to count; without it the order of 30 would have no effect against the other
  // screens.
  auto* surface = root->AddComponent<platform::Canvas>();
  surface->SetOverrideSorting(true);
  surface->SetSortingOrder(POPUP_SORT_ORDER);
  Panel* panel = builder.Screen<Panel>(ScreenType::PopUp);
  auto* popUp = root->AddComponent<UIPopUp>();

  ShellWidgets::Dimmer(root, "Dim");
  platform::UIImage* boxImage = ShellWidgets::Box(root, "Box", ShellWidgets::PanelColor());
  platform::GameObject* boxObject = boxImage->GetGameObject();
  popUp->box = platform::RectTransform::Of(boxObject);
  ShellWidgets::Inset(popUp->box.Get(), SIDE_INSET, 400, SIDE_INSET, 400);
  popUp->message = ShellWidgets::Body(boxObject, "Message", "", 46);
  popUp->image = BuildPicture(boxObject);

  platform::RectTransform* band = platform::RectTransform::Create("Band", boxObject);
  // The strip, the gift row and the three offers share this one band above the OK row. They aren't
  // stacked by a layout, so whoever shows them decides which may be visible together.
  ShellWidgets::BottomBand(band, OK_ROW, PANEL_EXTRA, 30);
  platform::GameObject* bandObject = band->GetGameObject();
  BuildTutorialStrip(bandObject, popUp);
  BuildGiftRow(bandObject, popUp);
  BuildTrades(bandObject, popUp);

  platform::UIButton* ok = builder.BottomButton(boxObject, "OK", "OK", OK_BUTTON, Look::STEEL_BLUE, OK_BOTTOM);
  ok->GetGameObject()->GetComponent<platform::UIImage>()->SetSprite("ui/panel/28/3/8");
  // The handler holds a Ref and looks the pop-up up at the tap, so a tap that comes after the
  // pop-up is gone does nothing.
  platform::Ref<UIPopUp> self(popUp);
  ok->onClick.Add([self] {
    if (UIPopUp* p = self.Get()) p->Okay();
  });
  popUp->okButton = ok;
  // The panel gets the same button as its back button, so leaving by either way is meant to go
  // through Okay.
  panel->backButton = ok;
  return popUp;
}

}  // namespace tuvex
