/*
 * Builds the two-sided feud front once as a hidden template, then repaints it for whichever card
 * is bound. Binding takes the first faction id of each of the card's two lists, paints both sides
 * from the faction art, sets the bolt by the foil setting and resets the face. Turning to the back
 * hides the bolt; turning to the front reads the setting again. The reveal moves the pictures that
 * binding has already painted, rewrites the label for a while, and puts label and bolt back
 * through callbacks.
 */
#include "cards/FeudCardView.h"

#include "cards/CardTemplates.h"
#include "data/cards/FlavorBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/seams/IPlayerController.h"
#include "data/session/EffectsSetting.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "shell/SoundController.h"
#include "shell/kit/CardArt.h"
#include "shell/kit/FactionArt.h"
#include "shell/kit/Look.h"

namespace tuvex {
namespace {

using platform::GameObject;
using platform::RectTransform;

constexpr platform::Color WHITE{1, 1, 1, 1};
constexpr float PORTRAIT = 96;

// Measures at from the parent's top centre, so a negative y goes down. Raycasts are off because
// these pictures are decoration and must not take the card's clicks.
platform::UIImage* Layer(GameObject* parent, const std::string& name, platform::Color color, platform::Vector2 at,
                         platform::Vector2 size) {
  platform::UIImage* image = platform::UIFactory::Panel(parent, name, color, size, 0);
  RectTransform::Of(image->GetGameObject())->Place({0.5f, 1}, at, size);
  image->SetRaycastTarget(false);
  return image;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  // The search resumes behind the inserted text. With "vs" becoming "\nvs\n" the replacement
  // contains the search text, so resuming at the same spot would match it again without end.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Puts a side's pictures deep in front of or behind the card, cleared, and brings them in.
void Arrive(const std::vector<platform::Ref<platform::UIImage>>& side, float depth) {
  for (const auto& ref : side) {
    platform::UIImage* image = ref.Get();
    if (!image) continue;
    // The picture starts clear and shifted by depth. The move takes 0.75 s, and the fade waits
    // 0.25 s and runs 0.5 s, so both finish together.
    image->SetColor(platform::Color(1, 1, 1, 0));
    if (platform::Transform* t = platform::Transform::Of(image->GetGameObject())) {
      platform::Vector3 at = t->LocalPosition();
      at.z += depth;
      t->SetLocalPosition(at);
      platform::Tweens::MoveLocalZ(t, 0, 0.75).SetEase(platform::Ease::LINEAR);
    }
    platform::Tweens::Fade(image, 1, 0.5).SetDelay(0.25).SetEase(platform::Ease::LINEAR);
  }
}

}  // namespace

FeudCardView* FeudCardView::Template(GameObject* parent, const std::vector<CardBackType>& backs) {
  FeudCardView* view = nullptr;
  // The callback is what sets view, so Front has to run it before returning; the lines below
  // dereference view at once.
  CardTemplates::Front(parent, CardType::FACTION_FEUD, backs, [&](GameObject* root) {
    view = root->AddComponent<FeudCardView>();
    return view;
  });
  GameObject* body = view->cardImage->GetGameObject()->Parent();
  const platform::Vector2 area = RectTransform::Of(view->cardImage->GetGameObject())->Size();
  const float half = area.x / 2;
  // The field behind the two sides: the kind's picture stays unbound behind them.
  view->cardImage->SetColor(Look::CARD_FACE);
  // A running sibling index, starting just above the card picture. Layers take it in the order
  // they are made: background A, its members, background B, its members, then the bolt over them
  // all.
  int index = view->cardImage->GetGameObject()->GetSiblingIndex() + 1;
  const auto side = [&](const char* name, float x, std::vector<platform::Ref<platform::UIImage>>& slots) {
    platform::UIImage* background = Layer(body, std::string("Background") + name, Look::CARD_FACE, {x, -12}, {half - 4, area.y});
    background->GetGameObject()->SetSiblingIndex(index++);
    for (int j = 0; j < SLOTS; ++j) {
      // Two columns 52 either side of x, with the right one 40 lower. For slots 0 to 3 the y
      // values are -60, -100, -180 and -220; j / 2 is meant as integer division, giving the row.
      const float px = x + (j % 2 == 0 ? -1 : 1) * (PORTRAIT / 2 + 4);
      const float py = -60 - (j / 2) * (PORTRAIT + 24) - (j % 2) * 40;
      platform::UIImage* portrait = Layer(body, std::string("Member") + name + std::to_string(j), WHITE, {px, py},
                                          {PORTRAIT, PORTRAIT});
      portrait->SetPreserveAspect(true);
      portrait->GetGameObject()->SetSiblingIndex(index++);
      slots.emplace_back(portrait);
    }
    return background;
  };
  // Each side is centred on its half of the card and is 4 narrower than that half, which leaves a
  // gap of 4 down the middle.
  view->background1 = side("A", -half / 2, view->sideA);
  view->background2 = side("B", half / 2, view->sideB);
  platform::UIImage* bolt = Layer(body, "Lightning", WHITE, {0, -12}, {area.x / 2, area.y});
  bolt->SetSprite("FeudArt/lightning");
  bolt->SetPreserveAspect(true);
  bolt->GetGameObject()->SetSiblingIndex(index++);
  view->lightning = bolt->GetGameObject();
  if (const Look* look = Look::Instance()) view->gray = look->gray;
  // The storm of a reveal: a pale flash over the card, copied and left to fade. It lives in the
  // sheen, so that the flip face stays the second-to-last child.
  platform::UIImage* flash = platform::UIFactory::Panel(view->GetGameObject()->FindChild("Sheen"), "Storm", platform::Color(0.75f, 0.85f, 1, 0.5f),
                                                        {CardTemplates::WIDTH, CardTemplates::HEIGHT}, 28);
  flash->SetRaycastTarget(false);
  flash->GetGameObject()->SetActive(false);
  view->storm = flash->GetGameObject();
  return view;
}

void FeudCardView::DrawSide(int32_t faction, platform::UIImage* background,
                            const std::vector<platform::Ref<platform::UIImage>>& slots) {
  const FactionArt::Faction* art = FactionArt::Instance().Find(faction);
  bool readable = art != nullptr;
  if (art)
    for (const std::string& portrait : art->members)
      if (!FactionArt::MemberId(portrait)) {
        // One unreadable portrait name turns the whole side off, background and members alike. An
        // unknown faction does the same, but without a log line.
        readable = false;
        platform::Log("FeudCardView: faction " + std::to_string(faction) + " has a portrait named \"" + portrait +
                      "\", not a card id; that side is drawn bare");
        break;
      }
  if (background) {
    background->GetGameObject()->SetActive(readable);
    if (readable) background->SetSprite(art->background);
  }
  const IPlayerController& player = IPlayerController::Instance();
  for (std::size_t j = 0; j < slots.size(); ++j) {
    platform::UIImage* slot = slots[j].Get();
    if (!slot) continue;
    const bool shown = readable && j < art->members.size();
    slot->GetGameObject()->SetActive(shown);
    if (!shown) continue;
    // The optional can be dereferenced here because a shown slot implies readable, and readable
    // means that every member name has already parsed.
    const int32_t id = *FactionArt::MemberId(art->members[j]);
    const auto* found = DataLoader::Instance().wrestlers.Find(id);
    if (found && *found) slot->SetSprite(CardArt::Picture((*found)->HeadshotImage(), **found));
    // Set on each draw, in both cases, because the slots are reused: a slot greyed for an earlier
    // card must get its normal material back.
    slot->SetMaterial(player.IsOwned(id) ? platform::MaterialKind::DEFAULT : gray);
  }
}

void FeudCardView::FollowFoil() {
  if (GameObject* bolt = lightning.Get()) bolt->SetActive(EffectsSetting::Instance().isFoilPlasma);
}

void FeudCardView::SelectCard(std::shared_ptr<BaseCard> bound) {
  card = std::move(bound);
  if (!card) return;
  if (platform::UILabel* name = label.Get()) name->SetText(card->Name());
  const auto* feud = dynamic_cast<const FlavorBaseCard*>(card.get());
  // A card of another type, or one with an empty list, gives faction 0.
  const int32_t a = feud && !feud->CardsA().empty() ? feud->CardsA()[0] : 0;
  const int32_t b = feud && !feud->CardsB().empty() ? feud->CardsB()[0] : 0;
  DrawSide(a, background1.Get(), sideA);
  DrawSide(b, background2.Get(), sideB);
  FollowFoil();
  ResetFace();
}

void FeudCardView::SelectBack() {
  if (GameObject* bolt = lightning.Get()) bolt->SetActive(false);
  ManualSelectBack();
}

void FeudCardView::SelectFront() {
  FollowFoil();
  CardView::SelectFront();
}

void FeudCardView::Animation() {
  if (const GameObject* flash = storm.Get()) {
    // The hidden flash stays as the pattern and only its copy is shown, so the reveal can run
    // again. Fade and removal share STORM_LIFE, so the copy is clear by the time it goes.
    GameObject* copy = platform::Instantiate(flash, flash->Parent());
    copy->SetActive(true);
    if (auto* image = copy->GetComponent<platform::UIImage>()) platform::Tweens::Fade(image, 0, STORM_LIFE);
    platform::Destroy(copy, STORM_LIFE);
  }
  SoundController* sound = SoundController::Instance();
  if (sound && sound->feudClip) sound->PlaySound(sound->feudClip);
  if (GameObject* bolt = lightning.Get()) bolt->SetActive(false);
  // Opposite signs bring the two sides in from opposite depths.
  Arrive(sideA, REVEAL_DEPTH);
  Arrive(sideB, -REVEAL_DEPTH);
  platform::UILabel* name = label.Get();
  if (!name || !card) return;
  name->SetText(Replaced(name->Text(), "vs", "\nvs\n"));
  // The callbacks run later, when the view may be gone, so they hold a Ref and look it up again
  // instead of keeping this.
  platform::Ref<FeudCardView> self(this);
  RevealLabel(
      3.5f,
      [self] {
        if (FeudCardView* view = self.Get()) view->FollowFoil();
      },
      [self] {
        // Reads the card bound at that moment, not the one the reveal began with, so a view
        // rebound meanwhile gets its current card's name.
        FeudCardView* view = self.Get();
        if (view && view->card && view->label.Get()) view->label->SetText(view->card->Name());
      });
}

}  // namespace tuvex
