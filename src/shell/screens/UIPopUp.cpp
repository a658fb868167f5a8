/*
 * Shows a message with optional gifts, and hands the gifts over as it appears. Callers fill in the
 * text, amounts and card ids before switching the object on, because OnEnable reads them once: it
 * sizes the box, credits the amounts, adds the cards and then clears the requests. The cards found
 * stay in the selector, which Okay reads to choose between closing, opening the card selection and
 * going on to the championships. OnDisable puts back what one appearance changed, so that the next
 * starts from the plain message form.
 */
#include "shell/screens/UIPopUp.h"

#include <algorithm>

#include "data/catalogue/DataLoader.h"
#include "data/seams/UICardsSeam.h"
#include "data/seams/UIChampSelectSeam.h"
#include "data/session/TutorialState.h"
#include "online/TokenReport.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/format/Culture.h"
#include "platform/format/Format.h"
#include "platform/system/KeyValueStore.h"
#include "player/PlayerController.h"
#include "player/YearEndChampionships.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {
namespace {

// Both the stored purchase flags and the stored offer ids are read as this many slots.
constexpr int SHOP_SLOTS = 9;
constexpr float TOP_PAD = UIPopUp::TOP_PAD;
// Everything of the fixed furniture below the band: the OK button and the padding round it.
constexpr float OK_ROW = UIPopUp::FURNITURE - TOP_PAD;
constexpr float TEXT_SIDE = 40;
// Heights inside the extra band, stacked from its top.
constexpr float TUTORIAL_STRIP = 50;
constexpr float GIFT_ROW = UIPopUp::GIFT_ROW;
constexpr float TRADE_ROW = UIPopUp::TRADE_ROW;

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

// Turns each typographic right quote, three bytes in UTF-8, into a one-byte apostrophe. The search
// goes on one byte further, just past the new apostrophe, so no quote is missed even when two
// stand together.
void ReplaceRightQuotes(std::string& text) {
  static constexpr std::string_view RIGHT_QUOTE = "\xE2\x80\x99";
  for (std::size_t at = text.find(RIGHT_QUOTE); at != std::string::npos; at = text.find(RIGHT_QUOTE, at + 1))
    text.replace(at, RIGHT_QUOTE.size(), "'");
}

// The years' text after the first OK of a year-end gift with cards.
std::string_view YearEndText(const std::vector<std::shared_ptr<BaseCard>>& cards) {
  // A single card is taken to be the sponsor; with two or more, the venue's id decides whether the
  // text also says that the awarded venues are complete.
  if (cards.size() <= 1) return SPONSOR_TEXT;
  const bool allVenues = std::any_of(cards.begin(), cards.end(),
                                     [](const auto& card) { return card && card->id == UIPopUp::LAST_AWARDED_VENUE; });
  return allVenues ? ALL_VENUES_TEXT : VENUE_AND_SPONSOR_TEXT;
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

// ---- margins ----

float UIPopUp::MessageMargin(float safeHeight, float messageHeight, float extra) {
  // On a height of 1920 without a band, a message 200 high gets min(548.6, 685) = 548.6. One 900
  // high gets (1920 - 900 - 350) / 2 = 335, which leaves a box of exactly 1250. One 1600 high
  // would give -15 and is raised to 20.
  const float margin = std::min(extra + safeHeight / 3.5f, (safeHeight - messageHeight - extra - FURNITURE) / 2);
  return std::max(margin, MIN_MARGIN);
}

float UIPopUp::ImageMargin(float safeHeight) {
  // For a height of 1920 this is min(548.6, 477.5) = 477.5, so the box is 965 high: the picture's
  // 615 and the furniture's 350.
  const float margin = std::min(safeHeight / 3.5f, (safeHeight - IMAGE_HEIGHT - FURNITURE) / 2);
  return std::max(margin, MIN_MARGIN);
}

std::string UIPopUp::GiftCashCaption(int32_t amount) {
  // Dividing as double keeps the fraction, so 1500 gives "$ 1.5k", and the fixed culture keeps the
  // point as decimal sign on every device.
  return "$ " + platform::Format::Shortest(static_cast<double>(amount) / 1000.0, platform::Culture::EnUs()) + "k";
}

// ---- showing ----

void UIPopUp::Show(const std::string& text) {
  // The text goes in first, because the layout that runs on appearance measures it.
  if (platform::UILabel* label = message.Get()) label->SetText(text);
  GetGameObject()->SetActive(true);
}

// The order matters: the strip and the gift row are switched before Layout, which sizes the band
// by what is shown, and the amounts are credited before they are cleared. At a year's end the
// amounts are shown but not credited here.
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
  // Clearing the amounts keeps a later appearance from crediting the same gift twice.
  giftCash = giftToken = giftGimmick = 0;
  // Emptied even when no cards come, so that Okay never offers those of an earlier appearance.
  selector.clear();
  if (giftCards && !giftCards->empty()) GiveCards();
  giftCards.reset();
}

// The year flag and the exchange panels hold for one appearance only, so a caller sets them anew
// each time. The picture and the label are swapped back here because Layout may have hidden the
// label.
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
  // Without the controller's safe area the box's parent gives the size, and without a parent a
  // fixed 1080 by 1920 does.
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
    // The tutorial's band wins over the panels' band. Its 170 holds the strip and a gift row
    // exactly: 50 + 120.
    extra = Shown(tutorial) ? TUTORIAL_EXTRA : (panel ? PANEL_EXTRA : 0);
    // The measuring width must match the insets set below, or the text would wrap differently from
    // what was measured. A safe width of 1080 gives 1080 - 40 - 80 = 960.
    const float width = safe.x - 2 * SIDE_INSET - 2 * TEXT_SIDE;
    margin = MessageMargin(safe.y, label->GetPreferredHeight(width), extra);
  }
  boxRect->SetAnchors({0, 0}, {1, 1});
  // The anchors span the whole parent, so the offsets are the margins themselves, negative at the
  // right and top.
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
  // The band is found as the tutorial strip's parent, so the strip must exist, even hidden, for
  // any row to be placed.
  platform::GameObject* band = first ? first->Parent() : nullptr;
  if (!band) return;
  ShellWidgets::BottomBand(platform::RectTransform::Of(band), OK_ROW, extra, 30);
  // What shows of the strip, the gift row and the exchange panels stands centred in the band.
  float used = 0;
  for (const auto* row : {&tutorial, &gift, &cashTrade, &tokenTrade, &gimmickTrade})
    if (Shown(*row)) used += row == &tutorial ? TUTORIAL_STRIP : row == &gift ? GIFT_ROW : TRADE_ROW;
  // A gift row alone in a band of 248 starts at (248 - 120) / 2 = 64; rows that need more than the
  // band start at its top.
  float from = std::max(0.0f, (extra - used) / 2);
  // Each call moves the shared position down, so the order of the calls is the order on screen,
  // and a hidden row takes no room.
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
  // Sent after all the additions, so the player state it is given already includes the gift.
  if (giftToken > 0) TokenReport::Send(*player, "Gift");
}

// Adds the cards to the collection and to the selector, and marks a card that the shop also offers
// as bought in its slot. The flags and the collection are saved once, after the loop.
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
    // A shorter record is filled up with zeros and a longer one is cut, so that indexing by slot
    // stays in range.
    purchased.resize(SHOP_SLOTS, 0);
  }
  std::vector<int32_t> offers(SHOP_SLOTS);
  // A slot with no stored offer reads as -1.
  for (int slot = 0; slot < SHOP_SLOTS; ++slot) offers[slot] = store.GetInt("StoreIDs" + std::to_string(slot), -1);
  const DataLoader& catalogue = DataLoader::Instance();
  for (const int32_t id : *giftCards) {
    std::shared_ptr<BaseCard> card = catalogue.GetCard(id);
    if (!card) {
      platform::Log("UIPopUp: gift card {} is not in the catalogue; skipped", id);
      // A skipped card reaches neither the selector nor the flags; if all are skipped, Okay finds
      // no cards and closes.
      continue;
    }
    selector.push_back(card);
    player->AddCard(card, false);
    const auto slot = std::find(offers.begin(), offers.end(), id);
    // An id found in slot 3 sets flag 3; only the first matching slot is marked.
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
  // With no cards to show, or with the card view already open, OK just closes the pop-up, going on
  // to the championship choice if a year is being closed.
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
    // The copy keeps the list whole even if the pop-up appears again and clears the selector while
    // the selection opens.
    const auto cards = selector;
    Deactivate();
    UICardsSeam::OpenCardSelect(cards);
    return;
  }
  if (platform::UILabel* label = message.Get()) label->SetText(std::string(YearEndText(selector)));
  UICardsSeam::OpenCardSelect(selector);
  UIChampSelectSeam::setShow.Call(true);
  SetShown(gift, false);
  // The pop-up stays open with its second text, and clearing the flag makes the next OK take one
  // of the branches above.
  isYear = false;
}

void UIPopUp::CloseAll() {
  const platform::UILabel* label = message.Get();
  // An empty text is what marks a picture-only pop-up, the same test that Layout uses.
  if (label && label->Text().empty()) Deactivate();
}

void UIPopUp::Deactivate() { GetGameObject()->SetActive(false); }

}  // namespace tuvex
