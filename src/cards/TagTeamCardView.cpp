/*
 * Builds the face of a tag team card and fills it for a bound card. Template lays out two
 * half-width pictures, a background, an overlay, a rim and an inactive flash, and stores them in
 * the view's fields, which the other methods read. SelectCard must bind a card before AdjustCard
 * can choose the frame, because AdjustCard returns at once without one. Animation plays the reveal
 * on the same two pictures.
 */
#include "cards/TagTeamCardView.h"

#include "cards/CardTemplates.h"
#include "data/cards/FlavorBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "shell/SoundController.h"
#include "shell/kit/CardArt.h"
#include "shell/kit/Look.h"

namespace tuvex {
namespace {

using platform::GameObject;
using platform::RectTransform;

constexpr platform::Color WHITE{1, 1, 1, 1};
constexpr platform::Color CLEAR_BLACK{0, 0, 0, 0};

// Looks up just the first id of a side. An empty side, an unknown id and an empty catalogue entry
// all give null. The pointer is borrowed from the catalogue, so callers must not delete it.
const WrestlerBaseCard* Member(const std::vector<int32_t>& side) {
  if (side.empty()) return nullptr;
  const auto* found = DataLoader::Instance().wrestlers.Find(side[0]);
  return found && *found ? found->get() : nullptr;
}

void ShowMember(platform::UIImage* image, const WrestlerBaseCard* member) {
  if (!image) return;
  // A missing member hides the whole picture object, so the sprite of a card shown earlier can't
  // linger.
  image->GetGameObject()->SetActive(member != nullptr);
  if (member) image->SetSprite(CardArt::Picture(member->SelectedImage(), *member));
}

// Clears a partner's picture deep in front of the card and brings it in, then lights it.
void Arrive(platform::UIImage* image, double moveAt, double lightAt) {
  if (!image) return;
  // Transparent until the colour tween starts at lightAt, so the first part of the move is not
  // seen.
  image->SetColor(CLEAR_BLACK);
  if (platform::Transform* t = platform::Transform::Of(image->GetGameObject())) {
    platform::Vector3 at = t->LocalPosition();
    at.z += CardView::REVEAL_DEPTH;
    t->SetLocalPosition(at);
    // The move ends at local z 0 whatever depth the picture had before, so a repeated reveal does
    // not add up offsets.
    platform::Tweens::MoveLocalZ(t, 0, 1).SetDelay(moveAt).SetEase(platform::Ease::LINEAR);
  }
  platform::Tweens::ColorTo(image, WHITE, 1).SetDelay(lightAt).SetEase(platform::Ease::LINEAR);
}

}  // namespace

TagTeamCardView* TagTeamCardView::Template(GameObject* parent, const std::vector<CardBackType>& backs) {
  TagTeamCardView* view = nullptr;
  // The callback captures view by reference and has to run within this call, since view is
  // dereferenced right after it.
  CardTemplates::Front(parent, CardType::TAG_TEAM, backs, [&](GameObject* root) {
    view = root->AddComponent<TagTeamCardView>();
    return view;
  });
  GameObject* picture = view->cardImage->GetGameObject();
  GameObject* body = picture->Parent();
  // Size and sibling index are read before the picture is halved below: the background and overlay
  // need the full area.
  const platform::Vector2 area = RectTransform::Of(picture)->Size();
  const int index = picture->GetSiblingIndex();
  platform::UIImage* field = platform::UIFactory::Panel(body, "Background", Look::KIND_TAG_MATCH, area, 0);
  RectTransform::Of(field->GetGameObject())->Place({0.5f, 1}, {0, -12}, area);
  field->SetRaycastTarget(false);
  // The background takes the picture's old place. The picture's index is read anew further down,
  // giving the sibling order background, picture, PictureB, overlay.
  field->GetGameObject()->SetSiblingIndex(index);
  view->background = field->GetGameObject();
  // For an area 400 wide both pictures are 200 wide and sit at -100 and +100, so they meet in the
  // middle without overlapping.
  RectTransform::Of(picture)->Place({0.5f, 1}, {-area.x / 4, -12}, {area.x / 2, area.y});
  platform::UIImage* side = platform::UIFactory::Panel(body, "PictureB", WHITE, {area.x / 2, area.y}, 0);
  RectTransform::Of(side->GetGameObject())->Place({0.5f, 1}, {area.x / 4, -12}, {area.x / 2, area.y});
  side->SetPreserveAspect(true);
  side->SetRaycastTarget(false);
  side->GetGameObject()->SetSiblingIndex(picture->GetSiblingIndex() + 1);
  view->cardSide = side;
  platform::UIImage* overlay = platform::UIFactory::Panel(body, "Overlay", WHITE, area, 0);
  RectTransform::Of(overlay->GetGameObject())->Place({0.5f, 1}, {0, -12}, area);
  overlay->SetSprite("TagFrames/overlay");
  overlay->SetRaycastTarget(false);
  overlay->GetGameObject()->SetSiblingIndex(side->GetGameObject()->GetSiblingIndex() + 1);
  view->front = overlay;
  platform::UIImage* rim = view->GetGameObject()->FindChild("Face/Rim")->GetComponent<platform::UIImage>();
  rim->SetType(platform::UIImage::Type::SLICED);
  view->outline = rim;
  view->silverFrame = "TagFrames/silver";
  view->goldFrame = "TagFrames/gold";
  // The blast of a reveal: a gold flash over the card, copied and gone after a while. It lives in
  // the sheen, so that the flip face stays the second-to-last child.
  platform::UIImage* flash = platform::UIFactory::Panel(view->GetGameObject()->FindChild("Sheen"), "Blast",
                                                        Look::RARITY_GOLD.WithAlpha(0.45f),
                                                        {CardTemplates::WIDTH, CardTemplates::HEIGHT}, 28);
  flash->SetRaycastTarget(false);
  // Stays inactive as the model; Animation activates copies of it.
  flash->GetGameObject()->SetActive(false);
  view->blast = flash->GetGameObject();
  return view;
}

void TagTeamCardView::SelectCard(std::shared_ptr<BaseCard> bound) {
  card = std::move(bound);
  // A null card unbinds the view but leaves the face as it was last drawn.
  if (!card) return;
  // A card that is not a FlavorBaseCard ends up with both members null, so both pictures are
  // hidden and the log line is written.
  const auto* team = dynamic_cast<const FlavorBaseCard*>(card.get());
  const WrestlerBaseCard* one = team ? Member(team->CardsA()) : nullptr;
  const WrestlerBaseCard* two = team ? Member(team->CardsB()) : nullptr;
  if (!one || !two)
    platform::Log("TagTeamCardView: tag team " + std::to_string(card->id) +
                  " misses a member in the catalogue; that picture is not shown");
  ShowMember(cardImage.Get(), one);
  ShowMember(cardSide.Get(), two);
  if (platform::UILabel* name = label.Get()) {
    // A card name with an ampersand is rebuilt from the members' catalogue names, but just when
    // both were found; otherwise the card's own name stands.
    const bool joined = card->Name().find('&') != std::string::npos && one && two;
    name->SetText(joined ? one->Name() + " & " + two->Name() : card->Name());
  }
  ResetFace();
}

void TagTeamCardView::AdjustCard(const CardList* myCards) {
  if (!card) return;
  bool repeated = false;
  if (myCards)
    for (const auto& owned : *myCards) {
      const auto* other = dynamic_cast<const FlavorBaseCard*>(owned.get());
      // A repeat is a tag team card whose regVersion points at the bound card's id. Empty entries
      // in the list fail the cast and are skipped.
      if (other && other->cardType == CardType::TAG_TEAM && other->regVersion == card->id) repeated = true;
    }
  platform::UIImage* frame = outline.Get();
  platform::UIImage* overlay = front.Get();
  GameObject* field = background.Get();
  if (frame) {
    frame->SetColor(WHITE);
    frame->SetSprite(repeated ? goldFrame : silverFrame);
  }
  // A plain angle swaps the background for the overlay at full strength; other cards show the
  // background and keep the overlay at an alpha of 0.004.
  const bool plainAngle = !repeated && card->IsAngle();
  if (field) field->SetActive(!plainAngle);
  if (overlay) overlay->SetColor(plainAngle ? WHITE : WHITE.WithAlpha(CLEAR_ALPHA));
}

void TagTeamCardView::Animation() {
  if (const GameObject* flash = blast.Get()) {
    // Copying under the same parent leaves the model in place for the next reveal.
    GameObject* copy = platform::Instantiate(flash, flash->Parent());
    copy->SetActive(true);
    platform::Destroy(copy, BLAST_LIFE);
  }
  if (SoundController* sound = SoundController::Instance(); sound && card) sound->PlayUnlock(card->id);
  RevealLabel(1.4f, nullptr, nullptr);
  // With tweens of length 1, the first picture moves from 0 to 1 and lights from 0.5 to 1.5; the
  // second runs half a unit later and ends at 2, when the blast copy is due to go.
  Arrive(cardImage.Get(), 0, 0.5);
  Arrive(cardSide.Get(), 0.5, 1);
}

}  // namespace tuvex
