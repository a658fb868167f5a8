#include "shell/screens/UIPopUp.h"

#include <algorithm>

#include "data/catalogue/DataLoader.h"
#include "data/seams/UICardsSeam.h"
#include "data/seams/UIChampSelectSeam.h"
#include "data/seams/UIShopSeam.h"
#include "data/session/TutorialState.h"
#include "online/TokenReport.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/format/Culture.h"
#include "platform/format/Format.h"
#include "platform/system/KeyValueStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/widgets/UIFactory.h"
#include "player/PlayerController.h"
#include "player/YearEndChampionships.h"
#include "shell/Panel.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {
namespace {

constexpr int SHOP_SLOTS = 9;
constexpr float TOP_PAD = 60;
// Everything of the fixed furniture below the band: the OK button and the padding round it.
constexpr float OK_ROW = UIPopUp::FURNITURE - TOP_PAD;
constexpr float OK_BOTTOM = 70;
constexpr float TEXT_SIDE = 40;
// Heights inside the extra band, stacked from its top.
constexpr float TUTORIAL_STRIP = 50;
constexpr float GIFT_ROW = 120;
constexpr float TRADE_ROW = 150;
// The pop-up draws above every screen, the currency bar and the dialogs.
constexpr int POPUP_SORT_ORDER = 30;

constexpr std::string_view ALL_VENUES_TEXT =
    "Also, here is a new <#ff44d3>Venue</color> and <#60FFA9>Sponsor</color> for your shows!\n\nYou have collected all "
    "6 awarded Venues. All further Venues must be purchased in the Shop";
constexpr std::string_view VENUE_AND_SPONSOR_TEXT =
    "Also, here is a new <#ff44d3>Venue</color> and <#60FFA9>Sponsor</color> for your shows!";
constexpr std::string_view SPONSOR_TEXT = "Also, here is a new <#60FFA9>Sponsor</color> for your shows!";

void SetShown(const platform::Ref<platform::GameObject>& object, bool on) {
  if (platform::GameObject* o = object.Get()) o->SetActive(on);
}

bool Shown(const platform::Ref<platform::GameObject>& object) {
  const platform::GameObject* o = object.Get();
  return o && o->ActiveSelf();
}

void ReplaceRightQuotes(std::string& text) {
  static constexpr std::string_view RIGHT_QUOTE = "\xE2\x80\x99";
  for (std::size_t at = text.find(RIGHT_QUOTE); at != std::string::npos; at = text.find(RIGHT_QUOTE, at + 1))
    text.replace(at, RIGHT_QUOTE.size(), "'");
}

// The years' text after the first OK of a year-end gift with cards.
std::string_view YearEndText(const std::vector<std::shared_ptr<BaseCard>>& cards) {
  if (cards.size() <= 1) return SPONSOR_TEXT;
  const bool allVenues = std::any_of(cards.begin(), cards.end(),
                                     [](const auto& card) { return card && card->id == UIPopUp::LAST_AWARDED_VENUE; });
  return allVenues ? ALL_VENUES_TEXT : VENUE_AND_SPONSOR_TEXT;
}

platform::GameObject* GiftItem(platform::GameObject* row, const std::string& name, const std::string& icon,
                               platform::UILabel** amount) {
  platform::RectTransform* rt = platform::RectTransform::Create(name, row);
  auto* element = rt->GetGameObject()->AddComponent<platform::LayoutElement>();
  element->SetPreferredWidth(280);
  element->SetPreferredHeight(GIFT_ROW);
  platform::UILabel* iconLabel =
      platform::UIFactory::Label(rt->GetGameObject(), "Icon", "<sprite name=" + icon + ">", 72);
  platform::RectTransform* iconRect = platform::RectTransform::Of(iconLabel->GetGameObject());
  iconRect->Place({0, 0.5f}, {0, 0}, {90, GIFT_ROW});
  iconLabel->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  iconLabel->SetRaycastTarget(false);
  *amount = platform::UIFactory::Label(rt->GetGameObject(), "Amount", "", 64, "display", platform::Color::White());
  ShellWidgets::Inset(platform::RectTransform::Of((*amount)->GetGameObject()), 100, 0, 0, 0);
  (*amount)->SetAlignment(platform::TextAlignH::LEFT, platform::TextAlignV::MIDDLE);
  (*amount)->SetRaycastTarget(false);
  return rt->GetGameObject();
}

platform::GameObject* TradePanel(platform::GameObject* band, const std::string& name, const std::string& text,
                                 void (*trade)()) {
  platform::UIImage* panel =
      platform::UIFactory::Panel(band, name, platform::Color::FromHex(0x10142A), {100, TRADE_ROW}, 24);
  platform::UILabel* caption = ShellWidgets::Body(panel->GetGameObject(), "Caption", text, 38);
  ShellWidgets::Inset(platform::RectTransform::Of(caption->GetGameObject()), 24, 0, 280, 0);
  caption->SetAlignment(platform::TextAlignH::LEFT, platform::TextAlignV::MIDDLE);
  platform::UIButton* button =
      ShellWidgets::Button(panel->GetGameObject(), "Trade", "TRADE", {240, 120}, platform::Color::FromHex(0x2E8B57));
  platform::RectTransform* buttonRect = platform::RectTransform::Of(button->GetGameObject());
  buttonRect->Place({1, 0.5f}, {-16, 0}, {240, 120});
  button->onClick.Add(trade);
  panel->GetGameObject()->SetActive(false);
  return panel->GetGameObject();
}

}  // namespace

// ---- building ----

UIPopUp* UIPopUp::Current() {
  UIController* screens = UIController::Instance();
  Panel* panel = screens ? screens->GetScreen(ScreenType::PopUp) : nullptr;
  UIPopUp* popUp = panel ? panel->GetComponent<UIPopUp>() : nullptr;
  if (!popUp) platform::LogWarning("UIPopUp: there is no message pop-up");
  return popUp;
}

UIPopUp* UIPopUp::Build(platform::GameObject* safeArea) {
  platform::RectTransform* rootRect = platform::RectTransform::Create("PopUp", safeArea);
  rootRect->Stretch();
  platform::GameObject* root = rootRect->GetGameObject();
  root->SetActive(false);
  auto* surface = root->AddComponent<platform::Canvas>();
  surface->SetOverrideSorting(true);
  surface->SetSortingOrder(POPUP_SORT_ORDER);
  auto* group = root->AddComponent<platform::CanvasGroup>();
  auto* panel = root->AddComponent<Panel>();
  panel->screenType = ScreenType::PopUp;
  panel->canvas = group;
  auto* popUp = root->AddComponent<UIPopUp>();

  ShellWidgets::Dimmer(root, "Dim");
  platform::UIImage* boxImage = ShellWidgets::Box(root, "Box", ShellWidgets::PanelColor());
  platform::GameObject* boxObject = boxImage->GetGameObject();
  popUp->box = platform::RectTransform::Of(boxObject);
  ShellWidgets::Inset(popUp->box.Get(), SIDE_INSET, 400, SIDE_INSET, 400);

  platform::UILabel* text = ShellWidgets::Body(boxObject, "Message", "", 46);
  popUp->message = text;

  platform::UIImage* picture =
      platform::UIFactory::Panel(boxObject, "Image", ShellWidgets::Night(), {100, IMAGE_HEIGHT}, 24);
  picture->SetRaycastTarget(false);
  platform::UILabel* brand = ShellWidgets::Title(picture->GetGameObject(), "Brand", "TUVEX\nWRESTLING", 150);
  ShellWidgets::Inset(platform::RectTransform::Of(brand->GetGameObject()), 20, 20, 20, 20);
  brand->SetColor(platform::Color::FromHex(0xFFD24A));
  picture->GetGameObject()->SetActive(false);
  popUp->image = picture->GetGameObject();

  platform::RectTransform* band = platform::RectTransform::Create("Band", boxObject);
  ShellWidgets::BottomBand(band, OK_ROW, PANEL_EXTRA, 30);
  platform::GameObject* bandObject = band->GetGameObject();

  platform::RectTransform* strip = platform::RectTransform::Create("Tutorial", bandObject);
  platform::UILabel* stripLabel =
      platform::UIFactory::Label(strip->GetGameObject(), "Label", "TUTORIAL", 34, "heading", ShellWidgets::DimText());
  ShellWidgets::Inset(platform::RectTransform::Of(stripLabel->GetGameObject()), 0, 0, 0, 0);
  stripLabel->SetAlignment(platform::TextAlignH::LEFT, platform::TextAlignV::MIDDLE);
  platform::UIImage* track =
      platform::UIFactory::Panel(strip->GetGameObject(), "Track", ShellWidgets::Night(), {100, 26}, 13);
  ShellWidgets::Inset(platform::RectTransform::Of(track->GetGameObject()), 220, 12, 0, 12);
  platform::UIImage* bar =
      platform::UIFactory::Panel(track->GetGameObject(), "Bar", platform::Color::FromHex(0x4682B4), {100, 26}, 13);
  ShellWidgets::Inset(platform::RectTransform::Of(bar->GetGameObject()), 0, 0, 0, 0);
  bar->SetType(platform::UIImage::Type::FILLED);
  bar->SetFillMethod(platform::UIImage::FillMethod::HORIZONTAL);
  bar->SetFillOrigin(platform::UIImage::LEFT);
  popUp->tutorialBar = bar;
  strip->GetGameObject()->SetActive(false);
  popUp->tutorial = strip->GetGameObject();

  platform::RectTransform* giftRow = platform::RectTransform::Create("Gift", bandObject);
  auto* row = giftRow->GetGameObject()->AddComponent<platform::HorizontalLayoutGroup>();
  row->SetSpacing(30);
  row->SetChildAlignment(platform::TextAnchor::MIDDLE_CENTER);
  row->SetChildControlWidth(true);
  row->SetChildControlHeight(true);
  row->SetChildForceExpandWidth(false);
  platform::UILabel* amount = nullptr;
  popUp->giftCashObject = GiftItem(giftRow->GetGameObject(), "Cash", "cash", &amount);
  popUp->giftCashLabel = amount;
  popUp->giftTokenObject = GiftItem(giftRow->GetGameObject(), "Tokens", "token", &amount);
  popUp->giftTokenLabel = amount;
  popUp->giftGimmickObject = GiftItem(giftRow->GetGameObject(), "Gimmicks", "gimmick", &amount);
  popUp->giftGimmickLabel = amount;
  giftRow->GetGameObject()->SetActive(false);
  popUp->gift = giftRow->GetGameObject();

  popUp->cashTrade =
      TradePanel(bandObject, "CashTrade", "Trade <sprite name=token> Tokens for <color=#60FFA9>Game Cash</color>",
                 [] { UIShopSeam::tradeToken.Call(); });
  popUp->tokenTrade =
      TradePanel(bandObject, "TokenTrade", "Trade <color=#60FFA9>Game Cash</color> for <sprite name=token> Tokens",
                 [] { UIShopSeam::tradeForToken.Call(); });
  popUp->gimmickTrade = TradePanel(bandObject, "GimmickTrade",
                                   "Trade <color=#60FFA9>Game Cash</color> for <sprite name=gimmick> Gimmick Coins",
                                   [] { UIShopSeam::tradeForGimmick.Call(); });

  platform::UIButton* ok = ShellWidgets::Button(boxObject, "OK", "OK", {420, 140}, platform::Color::FromHex(0x4682B4));
  platform::RectTransform::Of(ok->GetGameObject())->Place({0.5f, 0}, {0, OK_BOTTOM}, {420, 140});
  ok->GetGameObject()->GetComponent<platform::UIImage>()->SetSprite("ui/panel/28/3/8");
  platform::Ref<UIPopUp> self(popUp);
  ok->onClick.Add([self] {
    if (UIPopUp* p = self.Get()) p->Okay();
  });
  popUp->okButton = ok;
  panel->backButton = ok;
  return popUp;
}

// ---- margins ----

float UIPopUp::MessageMargin(float safeHeight, float messageHeight, float extra) {
  const float margin = std::min(extra + safeHeight / 3.5f, (safeHeight - messageHeight - extra - FURNITURE) / 2);
  return std::max(margin, MIN_MARGIN);
}

float UIPopUp::ImageMargin(float safeHeight) {
  const float margin = std::min(safeHeight / 3.5f, (safeHeight - IMAGE_HEIGHT - FURNITURE) / 2);
  return std::max(margin, MIN_MARGIN);
}

std::string UIPopUp::GiftCashCaption(int32_t amount) {
  return "$ " + platform::Format::Shortest(static_cast<double>(amount) / 1000.0, platform::Culture::EnUs()) + "k";
}

// ---- showing ----

void UIPopUp::Show(const std::string& text) {
  if (platform::UILabel* label = message.Get()) label->SetText(text);
  GetGameObject()->SetActive(true);
}

void UIPopUp::OnEnable() {
  SetShown(tutorial, TutorialState::IsRunning());
  ShowGifts();
  if (Shown(tutorial)) {
    if (platform::UIImage* bar = tutorialBar.Get()) bar->SetFillAmount(TutorialState::Instance().progress);
  }
  if (const Look* controller = Look::Instance()) {
    if (platform::UIButton* ok = okButton.Get())
      if (auto* image = ok->GetGameObject()->GetComponent<platform::UIImage>())
        image->SetColor(controller->CurrentScheme(0));
  }
  Layout();
  if (!isYear) CreditGifts();
  giftCash = giftToken = giftGimmick = 0;
  selector.clear();
  if (giftCards && !giftCards->empty()) GiveCards();
  giftCards.reset();
}

void UIPopUp::OnDisable() {
  isYear = false;
  SetShown(image, false);
  SetShown(cashTrade, false);
  SetShown(tokenTrade, false);
  SetShown(gimmickTrade, false);
  if (platform::UILabel* label = message.Get()) label->GetGameObject()->SetActive(true);
}

void UIPopUp::ShowGifts() {
  SetShown(gift, giftCash > 0 || giftToken > 0 || giftGimmick > 0);
  SetShown(giftCashObject, giftCash > 0);
  SetShown(giftTokenObject, giftToken > 0);
  SetShown(giftGimmickObject, giftGimmick > 0);
  if (platform::UILabel* label = giftCashLabel.Get()) label->SetText(GiftCashCaption(giftCash));
  if (platform::UILabel* label = giftTokenLabel.Get()) label->SetText(std::to_string(giftToken));
  if (platform::UILabel* label = giftGimmickLabel.Get()) label->SetText(std::to_string(giftGimmick));
}

void UIPopUp::Layout() {
  platform::RectTransform* boxRect = box.Get();
  platform::UILabel* label = message.Get();
  if (!boxRect || !label) return;
  const UIController* controller = UIController::Instance();
  const platform::RectTransform* safeArea = controller ? controller->safeAreaTransform.Get() : nullptr;
  if (!safeArea) safeArea = boxRect->ParentRect();
  const platform::Vector2 safe = safeArea ? safeArea->GetRect().Size() : platform::Vector2{1080, 1920};
  std::string text = label->Text();
  float margin = 0;
  float extra = 0;
  if (text.empty()) {
    SetShown(image, true);
    label->GetGameObject()->SetActive(false);
    margin = ImageMargin(safe.y);
  } else {
    ReplaceRightQuotes(text);
    label->SetText(text);
    const bool panel = Shown(gift) || Shown(cashTrade) || Shown(tokenTrade) || Shown(gimmickTrade);
    extra = Shown(tutorial) ? TUTORIAL_EXTRA : (panel ? PANEL_EXTRA : 0);
    const float width = safe.x - 2 * SIDE_INSET - 2 * TEXT_SIDE;
    margin = MessageMargin(safe.y, label->GetPreferredHeight(width), extra);
  }
  boxRect->SetAnchors({0, 0}, {1, 1});
  boxRect->SetOffsetMin({SIDE_INSET, margin});
  boxRect->SetOffsetMax({-SIDE_INSET, -margin});
  ShellWidgets::Inset(platform::RectTransform::Of(label->GetGameObject()), TEXT_SIDE, OK_ROW + extra, TEXT_SIDE,
                      TOP_PAD);
  if (platform::GameObject* picture = image.Get())
    ShellWidgets::Inset(platform::RectTransform::Of(picture), TEXT_SIDE, OK_ROW, TEXT_SIDE, TOP_PAD);
  PlaceBand(extra);
}

void UIPopUp::PlaceBand(float extra) {
  platform::GameObject* first = tutorial.Get();
  platform::GameObject* band = first ? first->Parent() : nullptr;
  if (!band) return;
  ShellWidgets::BottomBand(platform::RectTransform::Of(band), OK_ROW, extra, 30);
  // What shows of the strip, the gift row and the exchange panels stands centred in the band.
  float used = 0;
  for (const auto* row : {&tutorial, &gift, &cashTrade, &tokenTrade, &gimmickTrade})
    if (Shown(*row)) used += row == &tutorial ? TUTORIAL_STRIP : row == &gift ? GIFT_ROW : TRADE_ROW;
  float from = std::max(0.0f, (extra - used) / 2);
  const auto stack = [&from](const platform::Ref<platform::GameObject>& object, float height) {
    if (!Shown(object)) return;
    ShellWidgets::TopBand(platform::RectTransform::Of(object.Get()), from, height);
    from += height;
  };
  stack(tutorial, TUTORIAL_STRIP);
  stack(gift, GIFT_ROW);
  stack(cashTrade, TRADE_ROW);
  stack(tokenTrade, TRADE_ROW);
  stack(gimmickTrade, TRADE_ROW);
}

void UIPopUp::CreditGifts() {
  if (giftCash <= 0 && giftToken <= 0 && giftGimmick <= 0) return;
  PlayerController* player = UIController::Player();
  if (!player) {
    platform::LogWarning("UIPopUp: no player state to credit $ {}, {} tokens and {} gimmick coins", giftCash, giftToken,
                         giftGimmick);
    return;
  }
  if (giftCash > 0) player->AddCash(giftCash);
  if (giftToken > 0) player->AddTokens(giftToken);
  if (giftGimmick > 0) player->AddGimmicks(giftGimmick);
  if (giftToken > 0) TokenReport::Send(*player, "Gift");
}

void UIPopUp::GiveCards() {
  PlayerController* player = UIController::Player();
  if (!player) {
    platform::LogWarning("UIPopUp: no player state to give {} cards to", giftCards->size());
    return;
  }
  platform::KeyValueStore& store = platform::KeyValueStore::Instance();
  std::vector<uint8_t> purchased = store.GetBytes("StorePurchases");
  if (purchased.size() != SHOP_SLOTS) {
    if (!purchased.empty())
      platform::Log("UIPopUp: \"StorePurchases\" holds {} flags, not 9; read as 9", purchased.size());
    purchased.resize(SHOP_SLOTS, 0);
  }
  std::vector<int32_t> offers(SHOP_SLOTS);
  for (int slot = 0; slot < SHOP_SLOTS; ++slot) offers[slot] = store.GetInt("StoreIDs" + std::to_string(slot), -1);
  const DataLoader& catalogue = DataLoader::Instance();
  for (const int32_t id : *giftCards) {
    std::shared_ptr<BaseCard> card = catalogue.GetCard(id);
    if (!card) {
      platform::Log("UIPopUp: gift card {} is not in the catalogue; skipped", id);
      continue;
    }
    selector.push_back(card);
    player->AddCard(card, false);
    const auto slot = std::find(offers.begin(), offers.end(), id);
    if (slot != offers.end()) purchased[static_cast<std::size_t>(slot - offers.begin())] = 1;
  }
  store.SetBytes("StorePurchases", purchased);
  player->SaveMyCards();
  player->CheckAchievements();
}

// ---- buttons ----

void UIPopUp::Okay() {
  const UIController* controller = UIController::Instance();
  const Panel* cardView = controller ? controller->GetScreen(ScreenType::CardView) : nullptr;
  const PlayerController* player = UIController::Player();
  const bool yearStarted = player && player->Year() != 0;
  if (selector.empty() || (cardView && cardView->GetGameObject()->ActiveSelf())) {
    if (isYear && yearStarted) {
      YearEndChampionships::DeleteChampionReassignments();
      if (UIController* manager = UIController::Instance()) manager->Open(ScreenType::ChampSelect);
    }
    Deactivate();
    return;
  }
  // Year-end cards while the year number is still 0 are shown like any gift: there is no year
  // to close, so nothing leads on to the championships.
  if (!isYear || !yearStarted) {
    const auto cards = selector;
    Deactivate();
    UICardsSeam::OpenCardSelect(cards);
    return;
  }
  if (platform::UILabel* label = message.Get()) label->SetText(std::string(YearEndText(selector)));
  UICardsSeam::OpenCardSelect(selector);
  UIChampSelectSeam::setShow.Call(true);
  SetShown(gift, false);
  isYear = false;
}

void UIPopUp::CloseAll() {
  const platform::UILabel* label = message.Get();
  if (label && label->Text().empty()) Deactivate();
}

void UIPopUp::Deactivate() { GetGameObject()->SetActive(false); }

}  // namespace tuvex
