/*
 * Builds the back of a merch card and works out its price from the wrestler's progress.
 * UpdateBackInfo finds the wrestler, then looks at how many versions the catalogue lists for his
 * character. With one or none, his status picks the step in the card's cash list; with more, the
 * number of fully trained versions the player owns does. CashAt turns the step into an amount, or
 * into a blank price.
 */
#include "cards/CardViewBackMerch.h"

#include "cards/CardBackLayout.h"
#include "data/catalogue/DataLoader.h"
#include "platform/core/Log.h"
#include "platform/engine/Transform.h"
#include "player/PlayerController.h"
#include "shell/UIController.h"
#include "shell/kit/CardArt.h"
#include "shell/kit/Look.h"

namespace tuvex {
namespace {

// The wrestler whose merch pictures face the other way.
constexpr int32_t MIRRORED_WRESTLER = 32;

// The player's card comes first because it carries the progress that sets the price. Otherwise the
// result is a new copy of the catalogue's card, and null if the id is in neither place.
std::shared_ptr<WrestlerBaseCard> OwnOrCatalogue(int32_t id) {
  if (const PlayerController* player = UIController::Player())
    if (auto own = player->GetWrestlerCard(id)) return own;
  const auto* found = DataLoader::Instance().wrestlers.Find(id);
  return found && *found ? std::make_shared<WrestlerBaseCard>(**found) : nullptr;
}

// Mic, Pop and Skill must each have reached their maximum; Push plays no part.
bool FullyTrained(const WrestlerBaseCard& wrestler) {
  return wrestler.currentStats.MicBase >= wrestler.stats.MicMax && wrestler.currentStats.PopBase >= wrestler.stats.PopMax &&
         wrestler.currentStats.SkillBase >= wrestler.stats.SkillMax;
}

// The texts begin with a space because they are joined straight onto the wrestler's name. For
// another status the null makes the caller keep the general line from the template.
const char* MerchItem(WrestlerBaseCard::Status status) {
  using Status = WrestlerBaseCard::Status;
  switch (status) {
    case Status::Opener: return " headshot!";
    case Status::Midcard: return " t-shirt!";
    case Status::Upper_Midcard: return " poster!";
    case Status::Main_Eventer: return " video game portrait!";
    case Status::Legendary: return " autograph!";
    default: return nullptr;
  }
}

}  // namespace

std::optional<int32_t> CardViewBackMerch::CashAt(const FlavorBaseCard& card, int32_t step) {
  if (step >= 0 && static_cast<size_t>(step) < card.merchCash.size()) return card.merchCash[static_cast<size_t>(step)];
  platform::Log("CardViewBackMerch: merch " + std::to_string(card.id) + " has no cash at step " + std::to_string(step) +
                " of " + std::to_string(card.merchCash.size()) + "; no price is shown");
  return std::nullopt;
}

platform::GameObject* CardViewBackMerch::Template(platform::GameObject* parent) {
  CardBackLayout::Panel panel = CardBackLayout::Make(parent, "MerchBack", Look::CARD_FACE);
  auto* back = panel.root->AddComponent<CardViewBackMerch>();
  platform::GameObject* in = panel.inside;
  back->headshotSprite = CardBackLayout::Emblem(in, "Picture", 186);
  back->flavorText = CardBackLayout::Line(in, "FlavorText", 0, 20, 400, 32, true);
  back->flavorText->SetText("Sell this wrestler's merch at your shows!");
  back->costText = CardBackLayout::Line(in, "Cost", 0, -230, 400, 44);
  back->costText->SetColor(Look::GAIN_GREEN);
  panel.root->SetActive(false);
  return panel.root;
}

void CardViewBackMerch::UpdateBackInfo(std::shared_ptr<BaseCard> card) {
  const auto* merch = dynamic_cast<const FlavorBaseCard*>(card.get());
  if (!merch || merch->cardType != CardType::MERCH) return LogWrongKind(TypeName(), card.get());
  // MaxOut is used here as the id of the wrestler the merch belongs to.
  const std::shared_ptr<WrestlerBaseCard> wrestler = OwnOrCatalogue(merch->unlockRequirements.MaxOut);
  if (!wrestler) {
    platform::Log("CardViewBackMerch: merch " + std::to_string(merch->id) + " names no catalogue wrestler");
    return;
  }
  if (platform::UIImage* picture = headshotSprite.Get()) {
    picture->SetSprite(CardArt::Picture(wrestler->FrontImage(), *wrestler));
    // The negative x scale mirrors the picture. It is assigned rather than multiplied, so filling
    // the back again does not turn it round.
    if (wrestler->id == MIRRORED_WRESTLER)
      if (auto* transform = platform::Transform::Of(picture->GetGameObject())) transform->SetLocalScale({-1, 1, 1});
    PictureEntrance(picture, 0.85f, 186);
  }
  const auto* versions = DataLoader::Instance().gimmicks.Find(wrestler->characterNumber);
  std::optional<int32_t> cash;
  if (!versions || versions->size() <= 1) {
    // List positions start at 0, so status value 1 reads the first amount. A status value of 0
    // gives step -1, for which CashAt returns nothing.
    cash = CashAt(*merch, static_cast<int32_t>(wrestler->currentCharacterStatus) - 1);
    if (const char* item = MerchItem(wrestler->currentCharacterStatus))
      if (auto* label = flavorText.Get()) label->SetText("Congratulations on unlocking this " + wrestler->Name() + item);
  } else {
    const PlayerController* player = UIController::Player();
    int32_t trained = 0;
    // Versions the player does not own are not counted, and without a player the count stays 0.
    for (int32_t version : *versions)
      if (auto own = player ? player->GetWrestlerCard(version) : nullptr; own && FullyTrained(*own)) ++trained;
    // None or one trained version both read step 1, the second amount; two read step 2 and three
    // read step 3. Step 0 is not used on this path.
    cash = CashAt(*merch, trained <= 1 ? 1 : trained);
  }
  // Writing an empty text when there is no amount also clears a price left from an earlier card.
  if (auto* label = costText.Get()) label->SetText(cash ? "$ " + std::to_string(*cash) : "");
}

}  // namespace tuvex
