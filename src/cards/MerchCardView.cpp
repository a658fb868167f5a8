/*
 * Lays out a shelf of slots as a hidden template and decides, for each bound merch card, which
 * slots show and with whose picture. Binding reads the wrestler id from the card's unlock
 * requirement, prefers the player's own copy over the catalogue's, and looks up the versions of
 * that character. A single version fills the shelf by career status, several fill it by maxed-out
 * versions, and a failed lookup hides every slot. The lists merchs and wrestlers run in parallel,
 * so one index names both a slot and the picture inside it.
 */
#include "cards/MerchCardView.h"

#include "cards/CardTemplates.h"
#include "data/cards/FlavorBaseCard.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/seams/IPlayerController.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "shell/kit/CardArt.h"
#include "shell/kit/Look.h"

namespace tuvex {
namespace {

using platform::GameObject;
using platform::RectTransform;

constexpr platform::Color WHITE{1, 1, 1, 1};
constexpr platform::Vector2 SLOT{124, 172};

// The pointer belongs to the catalogue, so callers must not keep or free it. Null covers both an
// unknown id and an empty entry.
const WrestlerBaseCard* CatalogueWrestler(int32_t id) {
  const auto* found = DataLoader::Instance().wrestlers.Find(id);
  return found && *found ? found->get() : nullptr;
}

// Null when the player has no such card or when the card under that id is not a wrestler.
std::shared_ptr<WrestlerBaseCard> OwnedWrestler(int32_t id) {
  return std::dynamic_pointer_cast<WrestlerBaseCard>(IPlayerController::Instance().GetCard(id));
}

}  // namespace

MerchCardView* MerchCardView::Template(GameObject* parent, const std::vector<CardBackType>& backs) {
  MerchCardView* view = nullptr;
  CardTemplates::Front(parent, CardType::MERCH, backs, [&](GameObject* root) {
    view = root->AddComponent<MerchCardView>();
    return view;
  });
  GameObject* body = view->cardImage->GetGameObject()->Parent();
  // The shelf's own field: the kind's picture stays unbound behind the slots.
  view->cardImage->SetColor(Look::CARD_FACE);
  int index = view->cardImage->GetGameObject()->GetSiblingIndex() + 1;
  for (int k = 0; k < SLOTS; ++k) {
    // Three columns 134 apart and two rows 184 apart. Slot 4 gives x = 0 and y = -294; adding half
    // the slot height back for the top anchor places it at -208.
    const float x = (k % 3 - 1) * (SLOT.x + 10);
    const float y = -24 - SLOT.y / 2 - (k / 3) * (SLOT.y + 12);
    platform::UIImage* shelf =
        platform::UIFactory::Panel(body, "Merch" + std::to_string(k), k == POSTER ? WHITE : Look::MERCH_BROWN, SLOT, 12);
    RectTransform::Of(shelf->GetGameObject())->Place({0.5f, 1}, {x, y + SLOT.y / 2}, SLOT);
    shelf->SetRaycastTarget(false);
    shelf->GetGameObject()->SetSiblingIndex(index++);
    platform::UIImage* picture = platform::UIFactory::Panel(shelf->GetGameObject(), "Picture", WHITE, {SLOT.x - 12, SLOT.y - 12}, 0);
    // The poster's picture sits 14 higher than the others to leave room for the name along the
    // bottom.
    RectTransform::Of(picture->GetGameObject())->Place({0.5f, 0.5f}, {0, k == POSTER ? 14.0f : 0.0f}, {SLOT.x - 12, SLOT.y - 12});
    picture->SetPreserveAspect(true);
    picture->SetRaycastTarget(false);
    // Until a wrestler's picture takes its place, a slot shows the merch emblem.
    picture->SetSprite("CardEmblems/" + std::to_string(static_cast<int>(CardType::MERCH)));
    view->merchs.emplace_back(shelf->GetGameObject());
    view->wrestlers.emplace_back(picture);
    if (k != POSTER) continue;
    platform::UILabel* name = platform::UIFactory::Label(shelf->GetGameObject(), "PosterName", "", 32, "display", WHITE);
    RectTransform::Of(name->GetGameObject())->Place({0.5f, 0}, {0, 24}, {SLOT.x - 4, 44});
    name->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
    name->SetAutoSize(true, 32, 32);
    name->SetRaycastTarget(false);
    view->poster = name;
  }
  // The cash of a reveal: a green flash over the card, copied and gone after a while. It lives in
  // the sheen, so that the flip face stays the second-to-last child.
  platform::UIImage* flash = platform::UIFactory::Panel(view->GetGameObject()->FindChild("Sheen"), "Cash",
                                                        Look::GAIN_GREEN.WithAlpha(0.35f),
                                                        {CardTemplates::WIDTH, CardTemplates::HEIGHT}, 28);
  flash->SetRaycastTarget(false);
  flash->GetGameObject()->SetActive(false);
  view->cash = flash->GetGameObject();
  return view;
}

bool MerchCardView::MaxedOut(const WrestlerBaseCard& card) {
  // Compares the current base values with the card's maximums. All three must reach them, and a
  // value above its maximum counts too.
  return card.currentStats.MicBase >= card.stats.MicMax && card.currentStats.PopBase >= card.stats.PopMax &&
         card.currentStats.SkillBase >= card.stats.SkillMax;
}

void MerchCardView::Show(std::size_t slot, bool shown) {
  if (slot < merchs.size())
    if (GameObject* object = merchs[slot].Get()) object->SetActive(shown);
}

void MerchCardView::Picture(std::size_t slot, const std::string& key, const BaseCard& of) {
  if (slot < wrestlers.size())
    if (platform::UIImage* image = wrestlers[slot].Get()) image->SetSprite(CardArt::Picture(key, of));
}

void MerchCardView::PaintPoster(const WrestlerBaseCard& wrestler) {
  if (platform::UILabel* name = poster.Get()) name->SetText(wrestler.Name());
  GameObject* object = POSTER < static_cast<int>(merchs.size()) ? merchs[POSTER].Get() : nullptr;
  auto* image = object ? object->GetComponent<platform::UIImage>() : nullptr;
  const Look* look = Look::Instance();
  // As an unsigned index, a negative alignment becomes a huge number, so the one range check
  // rejects it as well; the poster then keeps its colour.
  const auto align = static_cast<std::size_t>(wrestler.currentCharacterAllignment);
  if (image && look && align < look->schemeAlign.size()) image->SetColor(look->schemeAlign[align]);
}

void MerchCardView::FillByStatus(const WrestlerBaseCard& wrestler) {
  const int status = static_cast<int>(wrestler.currentCharacterStatus);
  for (int k = static_cast<int>(merchs.size()) - 1; k >= 0; --k) {
    const auto slot = static_cast<std::size_t>(k);
    // Slot k shows from status k upwards: status 2 shows slots 0, 1 and 2 and hides the rest.
    // Pictures are set on hidden slots too.
    Show(slot, status >= k);
    // Slots 0 and 1 carry the headshot, the later ones the full front picture.
    Picture(slot, k >= 2 ? wrestler.FrontImage() : wrestler.HeadshotImage(), wrestler);
    if (k == POSTER) PaintPoster(wrestler);
  }
}

void MerchCardView::FillByVersions(const std::vector<int32_t>& versions) {
  // Needs a non-empty list; SelectCard comes here only with two or more versions.
  if (const WrestlerBaseCard* first = CatalogueWrestler(versions[0])) Picture(0, first->HeadshotImage(), *first);
  const IPlayerController& player = IPlayerController::Instance();
  // With six slots, i runs from 0 to 2, so versions[1], [2] and [3] drive slots 2, 3 and 4. This
  // method leaves slots 1 and 5 as they stand.
  for (std::size_t i = 0; i + 2 < merchs.size() - 1; ++i) {
    const std::size_t v = i + 1;
    const int32_t id = v < versions.size() ? versions[v] : 0;
    // A version missing from the list becomes id 0, which counts as not owned and hides its slot.
    std::shared_ptr<WrestlerBaseCard> owned = id != 0 && player.IsOwned(id) ? OwnedWrestler(id) : nullptr;
    const bool counts = owned && MaxedOut(*owned);
    Show(i + 2, counts);
    if (!counts) continue;
    if (const WrestlerBaseCard* printed = CatalogueWrestler(id)) Picture(i + 2, printed->FrontImage(), *printed);
    // Version index 2 lands in slot 3, the poster. The owned card is passed because its current
    // alignment gives the colour, while the picture comes from the catalogue's card.
    if (v == 2) PaintPoster(*owned);
  }
}

void MerchCardView::SelectCard(std::shared_ptr<BaseCard> bound) {
  card = std::move(bound);
  if (!card) return;
  if (platform::UILabel* name = label.Get()) name->SetText(card->Name());
  const auto* merch = dynamic_cast<const FlavorBaseCard*>(card.get());
  const int32_t id = merch ? merch->unlockRequirements.MaxOut : 0;
  // The owned card comes first because its current status decides how full the shelf is. The
  // catalogue's card is copied, so the shared pointer never owns a catalogue entry.
  std::shared_ptr<const WrestlerBaseCard> wrestler = OwnedWrestler(id);
  if (!wrestler)
    if (const WrestlerBaseCard* printed = CatalogueWrestler(id)) wrestler = std::make_shared<WrestlerBaseCard>(*printed);
  const auto* versions = wrestler ? DataLoader::Instance().gimmicks.Find(wrestler->characterNumber) : nullptr;
  if (!wrestler || !versions || versions->empty()) {
    platform::Log("MerchCardView: merch card " + std::to_string(card->id) + " names wrestler " + std::to_string(id) +
                  ", who is not in the catalogue; its merchandise is not shown");
    for (std::size_t k = 0; k < merchs.size(); ++k) Show(k, false);
  } else if (versions->size() == 1) {
    FillByStatus(*wrestler);
  } else {
    FillByVersions(*versions);
  }
  ResetFace();
}

void MerchCardView::Animation() {
  if (const GameObject* flash = cash.Get()) {
    GameObject* copy = platform::Instantiate(flash, flash->Parent());
    copy->SetActive(true);
    platform::Destroy(copy, CASH_LIFE);
  }
  // Starts at 1, so slot 0 stays in place while the others pop in.
  for (std::size_t k = 1; k < merchs.size(); ++k) {
    platform::Transform* t = platform::Transform::Of(merchs[k].Get());
    if (!t) continue;
    // Each pop lasts 0.3 s, 0.2 up to 1.2 and 0.1 back to 1, which equals POP_STEP, so a slot
    // starts as the one before it settles. Slot 1 starts at 0.3 s and slot 5 at 1.5 s.
    const double delay = POP_STEP * static_cast<double>(k);
    // Set at once rather than by the tween, so that a slot stays invisible during its delay.
    t->SetLocalScale({0, 0, 0});
    platform::Tweens::Scale(t, 1.2f, 0.2).SetDelay(delay).SetEase(platform::Ease::LINEAR);
    platform::Tweens::Scale(t, 1, 0.1).SetDelay(delay + 0.2).SetEase(platform::Ease::LINEAR);
  }
}

}  // namespace tuvex
