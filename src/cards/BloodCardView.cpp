/*
 * Builds the blood feud card's view out of the plain card front, fills it from the bound feud and
 * plays its entrance. Template swaps the plain view component for this one and lays out two sides,
 * A on the left and B on the right, with up to two wrestlers each. AdjustCard then chooses between
 * the upgraded, angle and ordinary looks. SelectCard and Animation both bring in the blood splash
 * and the versus bar, and Animation also runs a timed routine that plays the hit sound and drops
 * the blood.
 */
#include "cards/BloodCardView.h"

#include "cards/CardTemplates.h"
#include "data/cards/FlavorBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "platform/anim/Tweens.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "shell/SoundController.h"
#include "shell/kit/CardArt.h"
#include "shell/kit/Look.h"

namespace tuvex {
namespace {

using platform::GameObject;
using platform::RectTransform;

constexpr platform::Color CLEAR_BLACK{0, 0, 0, 0};
constexpr platform::Color BLACK{0, 0, 0, 1};
constexpr platform::Color WHITE{1, 1, 1, 1};
// Local z from which the pictures start their entrance; they travel from here to 0.
constexpr float DEPTH = 1000;
// The drops of a bleed stay this long at the top of the scene.
constexpr double BLEED_LIFE = 1.5;

// Looks a wrestler up by id. Both a missing entry and an empty one give null, so callers need a
// single check.
const WrestlerBaseCard* Wrestler(int32_t id) {
  const auto* found = DataLoader::Instance().wrestlers.Find(id);
  return found && *found ? found->get() : nullptr;
}

// Shows the wrestler at index, or hides the picture when the side is shorter than that. With an id
// the catalogue lacks, the picture is shown with the sprite it already had.
void ShowSide(platform::UIImage* image, const std::vector<int32_t>& side, size_t index) {
  if (!image) return;
  const bool shown = index < side.size();
  image->GetGameObject()->SetActive(shown);
  if (!shown) return;
  if (const WrestlerBaseCard* wrestler = Wrestler(side[index]))
    image->SetSprite(CardArt::Picture(wrestler->BlackshotImage(), *wrestler));
}

// An index past the end of the side and an unknown id both give an empty name.
std::string NameOf(const std::vector<int32_t>& side, size_t index) {
  const WrestlerBaseCard* wrestler = index < side.size() ? Wrestler(side[index]) : nullptr;
  return wrestler ? wrestler->Name() : "";
}

// Places a panel from the top centre of its parent, so a negative y moves it down.
platform::UIImage* Part(GameObject* parent, const std::string& name, platform::Color color, platform::Vector2 at,
                        platform::Vector2 size) {
  platform::UIImage* image = platform::UIFactory::Panel(parent, name, color, size, 0);
  RectTransform::Of(image->GetGameObject())->Place({0.5f, 1}, at, size);
  image->SetRaycastTarget(false);
  return image;
}

platform::UIImage* Side(GameObject* parent, const std::string& name, platform::Vector2 at, platform::Vector2 size) {
  platform::UIImage* image = Part(parent, name, WHITE, at, size);
  image->SetPreserveAspect(true);
  return image;
}

platform::UILabel* NameLine(GameObject* parent, const std::string& name, platform::Vector2 at) {
  platform::UILabel* label = platform::UIFactory::Label(parent, name, "", 32, "display", WHITE);
  RectTransform::Of(label->GetGameObject())->Place({0.5f, 1}, at, {190, 44});
  label->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  label->SetRaycastTarget(false);
  return label;
}

// Pushes a picture back in depth and clears it, then brings it forward and lights it.
void Arrive(platform::UIImage* image, double moveFrom, double lightFrom) {
  // Each tween lasts one second from its own delay. The start depth and the clear colour are set
  // at once, so the picture is invisible while it waits. With delays 0.25 and 0.75, it reaches z 0
  // at 1.25 seconds and full light at 1.75.
  if (!image) return;
  platform::Transform* transform = platform::Transform::Of(image->GetGameObject());
  image->SetColor(CLEAR_BLACK);
  if (transform) {
    platform::Vector3 at = transform->LocalPosition();
    at.z = DEPTH;
    transform->SetLocalPosition(at);
    platform::Tweens::MoveLocalZ(transform, 0, 1).SetDelay(moveFrom);
  }
  platform::Tweens::ColorTo(image, WHITE, 1).SetDelay(lightFrom);
}

}  // namespace

// Turns a plain card front into a blood feud view on the same object. The shared references are
// copied over before the plain component is destroyed, and so is the picture, whose parent is
// needed to find the front. A field added to CardView that the template fills must be copied here
// as well.
BloodCardView* BloodCardView::Template(GameObject* parent, const std::vector<CardBackType>& backs) {
  CardView* plain = CardTemplates::Front(parent, CardType::BLOOD_FEUD, backs);
  GameObject* root = plain->GetGameObject();
  auto* view = root->AddComponent<BloodCardView>();
  view->identifier = plain->identifier;
  view->backTypes = plain->backTypes;
  view->label = plain->label;
  view->income = plain->income;
  view->back = plain->back;
  view->flipButton = plain->flipButton;
  view->backButton = plain->backButton;
  platform::UIImage* picture = plain->cardImage.Get();
  platform::DestroyImmediate(plain);

  GameObject* front = picture->GetGameObject()->Parent();
  const float w = CardTemplates::WIDTH - 44;
  const float h = 380;
  view->background = Part(front, "Background", BLACK, {0, -12}, {w, h});
  // The backdrop goes to the very back and the shimmer to index 1, directly above it, so both stay
  // behind whatever the front already holds.
  view->background->GetGameObject()->SetAsFirstSibling();
  platform::UIImage* shimmer = Part(front, "Video", Look::RARITY_GOLD.WithAlpha(0.35f), {0, -12}, {w, h});
  shimmer->GetGameObject()->SetSiblingIndex(1);
  view->video = shimmer->GetGameObject();
  platform::DestroyImmediate(picture->GetGameObject());
  view->cardImage = Side(front, "Picture", {-w / 4, -12}, {w / 2, h});
  view->cardSide = Side(front, "PictureB", {w / 4, -12}, {w / 2, h});
  // The second pair is moved 40 outwards, starts lower and is 128 shorter, so both pairs end on
  // one line: 12 + 380 and 140 + 252 are both 392 below the top.
  view->cardImageB = Side(front, "PictureA2", {-w / 4 - 40, -140}, {w / 2 - 40, h - 128});
  view->cardSideB = Side(front, "PictureB2", {w / 4 + 40, -140}, {w / 2 - 40, h - 128});
  view->versus = Part(front, "Versus", Look::RARITY_SILVER, {0, -12}, {16, h});
  // SelectCard and Animation sweep the bar in through its fill amount, which needs the filled
  // type.
  view->versus->SetType(platform::UIImage::Type::FILLED);
  view->blood = platform::UIFactory::Panel(front, "Blood", Look::CLEAR_RED, {120, 120}, 60);
  RectTransform::Of(view->blood->GetGameObject())->Place({0.5f, 1}, {0, -150}, {120, 120});
  view->blood->SetRaycastTarget(false);
  // Even numbers go left and odd ones right, the first two at the top and the last two at the
  // bottom. AdjustCard lists its texts in this same order, so the two must change together.
  for (int i = 0; i < 4; ++i)
    view->angleNames.emplace_back(NameLine(front, "AngleName" + std::to_string(i),
                                           {i % 2 == 0 ? -w / 4 : w / 4, i < 2 ? -24.0f : -344.0f}));
  // The plain front must have a child at this path with an image on it, since the result is used
  // without a check.
  view->outline = root->FindChild("Face/Rim")->GetComponent<platform::UIImage>();
  // The frames are the drawn rim itself, tinted by the look; a frame key replaces its picture.
  view->silverFrame = "";
  view->goldFrame = "";

  // The drops a hit leaves, copied to the top of the scene by Bleed.
  GameObject* drops = platform::UIFactory::Panel(root, "Bleed", Look::CLEAR_RED, {60, 90}, 30)->GetGameObject();
  drops->SetActive(false);
  // Kept before the face: a card turns the next-to-last child of its root, and that is the face.
  drops->SetAsFirstSibling();
  view->bleed = drops;
  return view;
}

// Hides the splash at once by colour and scale, then pops it in over a tenth of a second after
// delay, so nothing of it shows during the wait.
void BloodCardView::ShowSplash(double delay) {
  if (platform::UIImage* splash = blood.Get()) {
    splash->SetColor(CLEAR_BLACK);
    platform::Transform* transform = platform::Transform::Of(splash->GetGameObject());
    if (transform) transform->SetLocalScale({0, 0, 0});
    platform::Tweens::ColorTo(splash, WHITE, 0.1).SetDelay(delay).SetEase(platform::Ease::LINEAR);
    if (transform) platform::Tweens::Scale(transform, 1, 0.1).SetDelay(delay).SetEase(platform::Ease::LINEAR);
  }
}

// Binds the card through the base class first, then replays the short splash and bar. The pointer
// is moved into the base call, so code added below must use card and not bound.
void BloodCardView::SelectCard(std::shared_ptr<BaseCard> bound) {
  CardView::SelectCard(std::move(bound));
  ShowSplash(0);
  if (platform::UIImage* bar = versus.Get()) {
    bar->SetFillAmount(0);
    platform::Tweens::FillAmount(bar, 1, 0.15).SetDelay(0.1).SetEase(platform::Ease::LINEAR);
  }
}

// Draws the feud in one of three looks. Any other kind of card leaves the view untouched. Without
// myCards the feud cannot count as upgraded, and an ordinary one gets no name. Each look sets the
// name lines, label, backdrop colour and shimmer afresh, so none of these carry over from an
// earlier card.
void BloodCardView::AdjustCard(const CardList* myCards) {
  const auto* feud = dynamic_cast<const FlavorBaseCard*>(card.get());
  if (!feud) return;
  const std::vector<int32_t>& a = feud->CardsA();
  const std::vector<int32_t>& b = feud->CardsB();
  ShowSide(cardImage.Get(), a, 0);
  ShowSide(cardSide.Get(), b, 0);
  ShowSide(cardImageB.Get(), a, 1);
  ShowSide(cardSideB.Get(), b, 1);
  bool upgraded = false;
  if (myCards)
    for (const auto& owned : *myCards) {
      const auto* other = dynamic_cast<const FlavorBaseCard*>(owned.get());
      // The feud counts as upgraded when an owned blood feud card names it as its regular version:
      // for a feud with id 40, an owned one whose regVersion is 40.
      if (other && other->cardType == CardType::BLOOD_FEUD && other->regVersion == feud->id) upgraded = true;
    }
  platform::UILabel* name = label.Get();
  platform::UIImage* frame = outline.Get();
  if (upgraded) {
    for (const auto& line : angleNames)
      if (line.Get()) line->GetGameObject()->SetActive(false);
    if (name) name->SetText(feud->Name());
    if (platform::UIImage* plate = background.Get()) plate->SetColor(BLACK);
    if (frame) {
      // The drawn rim is white-tintable, so the gold look tints it gold where a gold frame
      // picture would be shown untinted.
      frame->SetColor(goldFrame.empty() ? Look::RARITY_GOLD : WHITE);
      if (!goldFrame.empty()) frame->SetSprite(goldFrame);
    }
    if (GameObject* moving = video.Get()) moving->SetActive(true);
    return;
  }
  const bool angle = feud->IsAngle();
  // In the order of the name slots: A's first, B's first, A's second, B's second. A side of X and
  // Y reads "X" above "& Y"; on side B the sign follows the name. The size checks keep a lone "&"
  // off a side with one wrestler.
  const std::string lines[4] = {NameOf(a, 0), NameOf(b, 0), a.size() > 1 ? "& " + NameOf(a, 1) : "",
                                b.size() > 1 ? NameOf(b, 1) + " &" : ""};
  for (size_t i = 0; i < angleNames.size() && i < 4; ++i) {
    platform::UILabel* line = angleNames[i].Get();
    if (!line) continue;
    line->GetGameObject()->SetActive(angle);
    if (angle) line->SetText(lines[i]);
  }
  // An angle already spells out its wrestlers on the four lines, so the label stays blank.
  if (name) name->SetText(angle ? "" : (myCards ? feud->Name() : ""));
  if (GameObject* moving = video.Get()) moving->SetActive(!angle);
  if (platform::UIImage* plate = background.Get()) plate->SetColor(angle ? WHITE : BLACK);
  if (frame) {
    if (const Look* look = Look::Instance()) frame->SetColor(look->decashColor);
    if (!silverFrame.empty()) frame->SetSprite(silverFrame);
  }
}

// Starts the entrance. Side A moves first and side B a quarter second later, the splash pops in at
// 0.65 seconds, and the bar sweeps from 0.8 to 0.95.
void BloodCardView::Animation() {
  StartRoutine("BloodFeudEntrance", Timed(this));
  Arrive(cardImage.Get(), 0, 0.25);
  Arrive(cardImageB.Get(), 0, 0.25);
  Arrive(cardSide.Get(), 0.25, 0.75);
  Arrive(cardSideB.Get(), 0.25, 0.75);
  ShowSplash(0.65);
  if (platform::UIImage* bar = versus.Get()) {
    bar->SetFillAmount(0);
    platform::Tweens::FillAmount(bar, 1, 0.15).SetDelay(0.8).SetEase(platform::Ease::LINEAR);
  }
}

// The view may be destroyed during a wait, so it is held by a Ref and looked up again after each
// one. The second wait is only the difference, which puts the bleed at BLEED_AT from the start;
// BLEED_AT must not be less than HIT_AT.
platform::Routine BloodCardView::Timed(BloodCardView* self) {
  platform::Ref<BloodCardView> ref(self);
  co_await platform::WaitForSeconds(HIT_AT);
  if (BloodCardView* s = ref.Get()) s->Hit();
  co_await platform::WaitForSeconds(BLEED_AT - HIT_AT);
  if (BloodCardView* s = ref.Get()) s->Bleed();
}

void BloodCardView::Hit() {
  SoundController* sound = SoundController::Instance();
  if (sound && sound->hit) sound->PlaySound(sound->hit);
}

// Copies the hidden drops to the top of the scene, so they no longer move or vanish with the card.
// The copy is inactive like its source and has to be switched on; it removes itself after
// BLEED_LIFE, and the source stays ready for the next bleed.
void BloodCardView::Bleed() {
  const GameObject* drops = bleed.Get();
  if (!drops) return;
  GameObject* copy = platform::Instantiate(drops, nullptr);
  copy->SetActive(true);
  platform::Destroy(copy, BLEED_LIFE);
}

}  // namespace tuvex
