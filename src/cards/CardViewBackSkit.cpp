/*
 * Builds the hidden back of a skit card and fills it, with special wording for attack, celebrity
 * and cash skits. Template creates the widgets and keeps references to them; UpdateBackInfo first
 * writes the values an ordinary skit needs, then overwrites some of them for the attack skits
 * listed in a fixed table. The later writes therefore have to stay after the general ones.
 */
#include "cards/CardViewBackSkit.h"

#include <array>

#include "cards/CardBackLayout.h"
#include "data/cards/SkitBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "platform/anim/Tweens.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "shell/kit/CardArt.h"
#include "shell/kit/Look.h"

namespace tuvex {
namespace {

// The attack skits 292 to 296: attackers, victims, how long the victims stay hurt, and the
// share of the star that the injury weighs.
struct Attack {
  // The counts are kept as text because they go straight into labels; fill is a share from 0 to 1.
  const char* attackers;
  const char* victims;
  const char* injured;
  float fill;
};

// The position in the table is the skit id minus 292, so the order of the rows matters: skit 295
// reads row 3, with 3 attackers, 2 victims and a star filled to 0.8.
constexpr std::array<Attack, 5> ATTACKS{{
    {"1", "1", "Victims will be injured: 1 show", 0.6f},
    {"2", "1", "Victims will be injured: 2 shows", 0.8f},
    {"2", "2", "Victims will be injured: 1 show", 0.6f},
    {"3", "2", "Victims will be injured: 2 shows", 0.8f},
    {"3", "3", "Victims will be injured: 1 show", 0.6f},
}};

// The celebrity skit whose picture stands further to the left.
constexpr int32_t CELEBRITY_SKIT = 783;
constexpr float CELEBRITY_X = 120;
// The skit that pays the player instead of costing.
constexpr int32_t CASH_SKIT = 1208;

}  // namespace

platform::GameObject* CardViewBackSkit::Template(platform::GameObject* parent) {
  CardBackLayout::Panel panel = CardBackLayout::Make(parent, "SkitBack", Look::CARD_FACE);
  auto* back = panel.root->AddComponent<CardViewBackSkit>();
  platform::GameObject* in = panel.inside;
  back->headshotSprite = CardBackLayout::Emblem(in, "Picture", 186);
  back->topText = CardBackLayout::Line(in, "TopText", CardBackLayout::BESIDE_X, 276, CardBackLayout::BESIDE_WIDTH);
  back->topText->SetColor(Look::NOTICE_GOLD);
  back->wrestlerTypeText =
      CardBackLayout::Line(in, "WrestlerType", CardBackLayout::BESIDE_X, 204, CardBackLayout::BESIDE_WIDTH, 32, true);
  // The captions start empty because UpdateBackInfo picks their words for each card.
  back->minWrestlerText = CardBackLayout::Row(in, "", "MinWrestlers", 116);
  back->maxWrestlerText = CardBackLayout::Row(in, "", "MaxWrestlers", 82);
  // Row hands back the value label, so its caption is found as a sibling under the shared parent.
  // The name looked up is the row's name plus "Caption"; the two must stay in step.
  back->minTagText = back->minWrestlerText->GetGameObject()->Parent()->FindChild("MinWrestlersCaption")
                         ->GetComponent<platform::UILabel>();
  back->maxTagText = back->maxWrestlerText->GetGameObject()->Parent()->FindChild("MaxWrestlersCaption")
                         ->GetComponent<platform::UILabel>();
  // The injury line beside the star that fills by its length.
  back->victimsText = CardBackLayout::Line(in, "Victims", -36, 18, 330, 32, true);
  platform::UIImage* star = platform::UIFactory::Panel(in, "Star", Look::NOTICE_GOLD, {56, 56}, 28);
  platform::RectTransform::Of(star->GetGameObject())->Place({0.5f, 0.5f}, {168, 18}, {56, 56});
  // A filled image is drawn in the share given by SetFillAmount, which is how the star shows the
  // weight of an injury.
  star->SetType(platform::UIImage::Type::FILLED);
  // The star is stored twice: its object to show or hide it, its image to set the fill.
  back->star = star->GetGameObject();
  back->starRating = star;
  back->flavorText = CardBackLayout::Line(in, "FlavorText", 0, -120, 400, 32, true);
  back->costLabel = CardBackLayout::Line(in, "CostLabel", -60, -250, 260);
  back->costLabel->SetText("Cost to play");
  back->costLabel->SetColor(Look::NOTICE_GOLD);
  back->costText = CardBackLayout::Line(in, "Cost", 130, -250, 140);
  panel.root->SetActive(false);
  return panel.root;
}

void CardViewBackSkit::UpdateBackInfo(std::shared_ptr<BaseCard> card) {
  const auto* skit = dynamic_cast<const SkitBaseCard*>(card.get());
  // Covers both an empty pointer and a card of another kind; the back keeps what it showed before.
  if (!skit) return LogWrongKind(TypeName(), card.get());
  if (platform::UIImage* picture = headshotSprite.Get()) {
    picture->SetSprite(CardArt::Picture(skit->FrontImage(), *skit));
    const bool celebrity = skit->id == CELEBRITY_SKIT;
    PictureEntrance(picture, 0.85f, celebrity ? CELEBRITY_X : 186);
    platform::Transform* transform = platform::Transform::Of(picture->GetGameObject());
    // The celebrity picture gets this extra sideways move to x 120 just when its local z is above
    // 0.
    if (celebrity && transform && transform->LocalPosition().z > 0)
      platform::Tweens::MoveLocalX(transform, CELEBRITY_X, 1);
  }
  if (auto* label = wrestlerTypeText.Get()) label->SetText("Wrestler Bonus Type: " + skit->wrestlerType);
  if (auto* label = minWrestlerText.Get()) label->SetText(std::to_string(skit->wrestlerMin));
  if (auto* label = maxWrestlerText.Get()) label->SetText(std::to_string(skit->wrestlerMax));
  // The cash skit pays out, so both the caption and the amount are replaced and costToPlay is not
  // read.
  if (skit->id == CASH_SKIT) {
    if (auto* label = costLabel.Get()) label->SetText("Game Cash Bonus:");
    if (auto* label = costText.Get()) label->SetText("$ 100");
  } else {
    PlayPrice(costText.Get(), skit->costToPlay);
  }
  if (auto* label = flavorText.Get()) label->SetText(skit->flavorText);
  if (skit->icon >= 1)
    if (auto* label = topText.Get()) label->SetText("Celebrity!");
  // DataLoader decides whether a skit counts as an attack, which is a separate question from
  // having a row in the table here.
  const bool attack = DataLoader::CheckFlavorIDs(skit->id);
  if (platform::GameObject* shown = star.Get()) shown->SetActive(attack);
  if (auto* label = minTagText.Get()) label->SetText(attack ? "Attackers:" : "Min. Wrestlers:");
  if (auto* label = maxTagText.Get()) label->SetText(attack ? "Victims:" : "Max. Wrestlers:");
  // Guards the table index below. An attack skit outside 292 to 296 still gets the star and the
  // attack captions, but keeps its own wrestler counts and an empty injury line.
  if (!attack || skit->id < 292 || skit->id > 296) {
    if (auto* label = victimsText.Get()) label->SetText("");
    return;
  }
  const Attack& row = ATTACKS[static_cast<size_t>(skit->id - 292)];
  // Replaces the minimum and maximum written earlier. Skit 293 reads row 1: "2" attackers, "1"
  // victim, two shows of injury and a star filled to 0.8.
  if (auto* label = minWrestlerText.Get()) label->SetText(row.attackers);
  if (auto* label = maxWrestlerText.Get()) label->SetText(row.victims);
  if (auto* label = victimsText.Get()) label->SetText(row.injured);
  if (auto* image = starRating.Get()) image->SetFillAmount(row.fill);
}

}  // namespace tuvex
