/*
 * Builds the hidden back of a sponsor card and fills it according to the kind of sponsor. Template
 * creates the widgets and stores references to them; UpdateBackInfo then runs two chains of tests,
 * one for the money lines and one for the headline and notes. In both, draw and stipulation
 * sponsors are tested before executive ones, so the order of the branches decides what a card with
 * several traits shows.
 */
#include "cards/CardViewBackSponsor.h"

#include "cards/CardBackLayout.h"
#include "cards/UICards.h"
#include "data/cards/FlavorBaseCard.h"
#include "platform/core/Log.h"
#include "shell/kit/CardArt.h"
#include "shell/kit/Look.h"

namespace tuvex {
namespace {

// The executive sponsor that always names its cash.
constexpr int32_t EXACT_SPONSOR = 1393;

constexpr const char* DRAW_NOTE =
    "\n\n\n<size=20>NOTE: There is a ONCE PER SHOW restriction on using a No Contest! card.</size>";
constexpr const char* STIPULATION_NOTE =
    "\n\n\n<size=20>NOTE: This card will force the winner of the match it is played upon to become #1 Contender (on "
    "the Rankings screen) for the title belt featured.\n\nNOTE: There is a ONCE PER SHOW restriction on using a "
    "Stipulation! card.</size>";

// The second piece of a draw or stipulation sponsor's name ("... - HC Title"); a name without
// " - " is shown whole, since that is all it says.
std::string PriceLine(const FlavorBaseCard& card) {
  // With "Sponsor - HC Title" the separator is at 7, so the piece starts at 10 and runs to the end
  // as "HC Title". With "A - B - C" it starts at 4, the next separator is at 5, and the result is
  // "B".
  const std::string name = card.Name();
  const size_t cut = name.find(" - ");
  if (cut == std::string::npos) {
    platform::Log("CardViewBackSponsor: the name of sponsor " + std::to_string(card.id) +
                  " has no \" - \"; the whole name is its price line");
    return name;
  }
  const size_t from = cut + 3;
  // Without a second separator, find gives npos; the count is then still far larger than the name,
  // and substr stops at the end of the string.
  return name.substr(from, name.find(" - ", from) - from);
}

}  // namespace

platform::GameObject* CardViewBackSponsor::Template(platform::GameObject* parent) {
  CardBackLayout::Panel panel = CardBackLayout::Make(parent, "SponsorBack", Look::CARD_FACE);
  auto* back = panel.root->AddComponent<CardViewBackSponsor>();
  platform::GameObject* in = panel.inside;
  back->headshotSprite = CardBackLayout::Emblem(in, "Picture", 186);
  back->topText = CardBackLayout::Line(in, "TopText", CardBackLayout::BESIDE_X, 222, CardBackLayout::BESIDE_WIDTH, 40, true);
  back->topText->SetColor(Look::NOTICE_GOLD);
  back->flavorText = CardBackLayout::Line(in, "FlavorText", 0, 30, 400, 32, true);
  back->costText = CardBackLayout::Line(in, "Cost", 0, -170, 400, 40, true);
  back->costText->SetColor(Look::GAIN_GREEN);
  back->incomeText = CardBackLayout::Line(in, "Income", 0, -250, 400);
  back->incomeText->SetColor(Look::GAIN_GREEN);
  back->incomeText->GetGameObject()->SetActive(false);
  panel.root->SetActive(false);
  return panel.root;
}

void CardViewBackSponsor::UpdateBackInfo(std::shared_ptr<BaseCard> card) {
  const auto* sponsor = dynamic_cast<const FlavorBaseCard*>(card.get());
  // The class alone is not enough, since tag-team cards are flavor cards too; the card type has to
  // say sponsor.
  if (!sponsor || sponsor->cardType != CardType::SPONSOR) return LogWrongKind(TypeName(), card.get());
  if (platform::UIImage* picture = headshotSprite.Get()) {
    picture->SetSprite(CardArt::Picture(sponsor->FrontImage(), *sponsor));
    PictureEntrance(picture, 0.85f, 186);
  }
  const std::string cash = "$ " + std::to_string(sponsor->bonuses.Cash);
  platform::UILabel* cost = costText.Get();
  platform::UILabel* income = incomeText.Get();
  const bool draw = sponsor->IsDrawSponsor();
  const bool stipulation = sponsor->IsStipulationSponsor();
  // The first matching branch wins: a draw or stipulation sponsor shows its price line even when
  // its icon is 1 or more.
  if (draw || stipulation) {
    if (cost) cost->SetText(PriceLine(*sponsor));
    if (income) income->SetText(cash);
  } else if (sponsor->icon >= 1 || sponsor->id == EXACT_SPONSOR) {
    if (cost) cost->SetText(cash);
  } else if (sponsor->IsDuplicate()) {
    if (income) income->GetGameObject()->SetActive(true);
    if (cost) cost->SetText(cash);
  } else if (cost) {
    // An ordinary sponsor names its exact cash, such as "$ 50", just while a selector is current;
    // otherwise the range stands in its place.
    cost->SetText(UICards::CurrentSelector() ? cash : "$ 10 - 100");
  }
  std::string text = (draw ? "\n" : "") + Lines(sponsor->flavorText);
  // A card that is both draw and stipulation would get the draw headline and note, as in the price
  // chain above.
  if (draw) {
    if (auto* label = topText.Get()) label->SetText("No Contest!");
    text += DRAW_NOTE;
  } else if (stipulation) {
    if (auto* label = topText.Get()) label->SetText("Stipulation!");
    text += STIPULATION_NOTE;
  } else if (sponsor->icon >= 1) {
    if (auto* label = topText.Get()) label->SetText("Executive!");
  }
  // Written once at the end, because the branches above may still add a note to the text.
  if (auto* label = flavorText.Get()) label->SetText(text);
}

}  // namespace tuvex
