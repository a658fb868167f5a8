/*
 * Fills a purchase dialog for one card and passes a confirmed purchase back to the shop.
 * DisplayConfirmCard stores the slot, the shop and the price, clears what an earlier card may have
 * left in the upgrade texts and second picture, then lets FillWrestler add the wrestler parts.
 * FillWrestler may raise the price, so the price label is written after it. BuyCard relies on the
 * slot and shop stored by that call. Widgets are looked up through references that may be empty,
 * so a layout can leave some of them out.
 */
#include "shops/UICardBuy.h"

#include <algorithm>

#include "data/cards/WrestlerBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "player/PlayerController.h"
#include "shell/UIController.h"
#include "shell/kit/CardArt.h"
#include "shell/kit/Look.h"
#include "shops/Shop.h"

namespace tuvex {
namespace {

constexpr const char* SMALL = "<size=25><line-height=75%>";
constexpr const char* ONE_USE = "\n\nIt is good for one use only and can be purchased again.";

// A negative alignment turns into a huge index in the unsigned cast, so the single range check
// catches it as well. White stands in when there is no look or no colour for the value.
platform::Color AlignColor(WrestlerBaseCard::Align align) {
  const Look* look = Look::Instance();
  const auto at = static_cast<std::size_t>(align);
  if (!look || at >= look->schemeAlign.size()) return platform::Color::White();
  return look->schemeAlign[at];
}

void Headshot(platform::UIImage* picture, const BaseCard& card) {
  if (picture) picture->SetSprite(CardArt::Picture(card.HeadshotImage(), card));
}

}  // namespace

// The id limits are inclusive upper bounds tested in rising order, so each branch covers only what
// the earlier ones let through: id 820 fails the 816 test and gets the match text. Reordering the
// tests would change the wording. With 3 match cards the text says 2; with 0 or 1 it says 0.
std::string UICardBuy::Question(const BaseCard& card, int32_t ownedMatches) {
  if (card.cardType != CardType::XFACTOR) return PLAIN_QUESTION;
  const std::string small = SMALL;
  if (card.id <= 816) return small + "Are you sure you want to purchase this unique X-Factor card?" + ONE_USE;
  if (card.id <= 822)
    // The count leaves out one match the player always holds; it never reads below none.
    return small + "Are you sure you want to purchase this X-Factor match card?" + ONE_USE +
           "\n\nIt can only be used in Special Matches. You currently own " +
           std::to_string(std::max(0, ownedMatches - 1)) + " Special Matches.";
  if (card.id <= 834)
    return small + "Are you sure you want to purchase this X-Factor weapon card?" + ONE_USE +
           "\n\nIt can only be used by Wrestlers that are Hardcore.";
  if (card.id <= 837) return small + "Are you sure you want to purchase this X-Factor tactics card?" + ONE_USE;
  return PLAIN_QUESTION;
}

std::string UICardBuy::UpgradeTopText(const std::string& aName) {
  return "This purchase will also upgrade\n" + aName + "\nto MAX SKILL, MAX MIC, MAX POP.";
}

std::string UICardBuy::UpgradeBottomText(const std::string& aName) {
  return "Leveling up the stats of\n" + aName + "\nthrough booking or training\nwill reduce this cost.";
}

// Everything that is neither B nor C comes out as "D", an A card included, so callers must deal
// with A themselves.
std::string UICardBuy::VersionLetter(const WrestlerBaseCard& card) {
  if (card.IsB()) return "B";
  if (card.IsC()) return "C";
  return "D";
}

void UICardBuy::DisplayConfirmCard(std::shared_ptr<BaseCard> card, int32_t at, Shop* from) {
  if (!card) return;
  index = at;
  shop = from;
  // Starts from the plain cost; FillWrestler replaces price when an upgrade is sold along with the
  // card.
  const int32_t basePrice = card->cashCost;
  price = basePrice;
  PlayerController* player = UIController::Player();
  const int32_t matches = player ? static_cast<int32_t>(player->GetCardType(CardType::MATCH).size()) : 0;
  if (platform::UILabel* l = description.Get()) l->SetText(Question(*card, matches));
  if (platform::UILabel* l = topText.Get()) l->SetText("");
  if (platform::UILabel* l = bottomText.Get()) l->SetText("");
  if (platform::UIImage* second = secondImage.Get()) second->GetGameObject()->SetActive(false);
  const Look* look = Look::Instance();
  // Both tests are needed: the cast gives access to the wrestler fields, and the card type must
  // agree before they are used.
  const auto* wrestler = dynamic_cast<const WrestlerBaseCard*>(card.get());
  const bool isWrestler = wrestler && card->cardType == CardType::WRESTLER;
  if (!isWrestler) {
    if (platform::UILabel* l = cardLogo.Get()) {
      // The same label serves wrestlers, whose font is chosen by faction, so other cards set font,
      // weight and spacing again here.
      l->SetFont(look ? (card->cardType == CardType::XFACTOR ? look->xfactor_font : look->font) : "display");
      l->SetBold(false);
      l->SetCharacterSpacing(0);
    }
  } else {
    FillWrestler(*wrestler, basePrice);
  }
  if (platform::UIImage* t = tab.Get()) {
    // Climbs two levels from the tab, or one if there is no grandparent, and shows that whole area
    // for wrestlers only.
    platform::GameObject* area = t->GetGameObject()->Parent();
    if (area && area->Parent()) area = area->Parent();
    if (area) area->SetActive(isWrestler);
  }
  if (platform::UILabel* l = cashAmount.Get()) l->SetText(Shop::PriceText(price));
  if (platform::UILabel* l = cardLogo.Get()) {
    l->SetText(card->Name());
    l->SetColor(card->cardType == CardType::SPONSOR ? SPONSOR_GREEN : platform::Color::White());
  }
  Headshot(image.Get(), *card);
  GetGameObject()->SetActive(true);
}

// Expects the caller to have hidden the second picture and emptied the upgrade texts, since a card
// without an upgrade leaves them untouched.
void UICardBuy::FillWrestler(const WrestlerBaseCard& card, int32_t basePrice) {
  if (card.IsB()) {
    const Shop::Upgrade upgrade = Shop::UpgradeOf(card);
    price = basePrice + upgrade.surcharge;
    // The upgrade is shown only if it costs something and names an A card. A cost of 1000 with a
    // surcharge of 500 gives 1500 and shows it; a surcharge of 0 keeps 1000 and shows nothing.
    if (price != basePrice && upgrade.a) {
      if (platform::UIImage* second = secondImage.Get()) {
        second->GetGameObject()->SetActive(true);
        Headshot(second, *upgrade.a);
      }
      if (platform::UILabel* l = topText.Get()) l->SetText(UpgradeTopText(upgrade.a->Name()));
      if (platform::UILabel* l = bottomText.Get()) l->SetText(UpgradeBottomText(upgrade.a->Name()));
    }
  }
  if (platform::UIImage* t = tab.Get()) t->SetColor(AlignColor(card.characterAllignment));
  if (const Look* look = Look::Instance())
    if (platform::UILabel* l = cardLogo.Get()) look->GetFactionFont(card.faction, card.WrestlerType(), l);
  // The gimmick row is filled only in a layout that has no second picture.
  if (!card.IsA() && !secondImage.Get()) FillGimmicks(card);
  if (platform::UILabel* l = tabText.Get()) l->SetText(card.IsA() ? "A" : VersionLetter(card));
}

void UICardBuy::FillGimmicks(const WrestlerBaseCard& card) {
  const auto* versions = DataLoader::Instance().gimmicks.Find(card.characterNumber);
  if (!versions) return;
  PlayerController* player = UIController::Player();
  const Look* look = Look::Instance();
  std::size_t k = 0;
  for (int32_t id : *versions) {
    std::shared_ptr<WrestlerBaseCard> entry = player ? player->GetWrestlerCard(id) : nullptr;
    const bool owned = entry != nullptr;
    if (!owned) {
      // The card on offer is left out of the row while the player does not own it.
      if (id == card.id) continue;
      const auto* found = DataLoader::Instance().wrestlers.Find(id);
      if (!found || !*found) continue;
      entry = *found;
    }
    if (k >= wrestlerABC.size()) break;
    if (platform::UIImage* picture = wrestlerABC[k].Get()) {
      Headshot(picture, *entry);
      picture->SetGray(!owned);
    }
    if (k < nameABC.size())
      if (platform::UILabel* l = nameABC[k].Get()) {
        l->SetText(owned ? entry->Name() : "???");
        if (look) look->GetFactionFont(entry->faction, entry->WrestlerType(), l);
      }
    if (k < tabABC.size())
      if (platform::UIImage* t = tabABC[k].Get())
        t->SetColor(owned ? AlignColor(entry->currentCharacterAllignment) : UNOWNED_TAB);
    // The first place gets no letter written; the later ones take theirs from the card.
    if (k > 0 && k < tabTextABC.size())
      if (platform::UILabel* l = tabTextABC[k].Get()) l->SetText(VersionLetter(*entry));
    // Advances only after a version was placed, so skipped ids leave no gap in the row.
    ++k;
  }
}

// The dialog is hidden before the shop acts. The shop receives only the slot number, so it has to
// find the card by that slot itself.
void UICardBuy::BuyCard() {
  Close();
  if (Shop* owner = shop.Get()) owner->BuyCard(index);
  else platform::Log("UICardBuy.BuyCard: no shop opened this dialog; nothing bought");
}

void UICardBuy::Close() { GetGameObject()->SetActive(false); }

}  // namespace tuvex
