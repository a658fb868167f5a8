/*
 * Binds a card to a view, turns the view between front and back, and enlarges it on the Shop
 * screen. A turn is one tween on the flip face: StartTurn attaches a hook to its updates, PastSwap
 * lets that hook through once, and the hook swaps the sides while the tween runs on. Flip and Back
 * also set the shared isFlip flag, which the manual turns leave alone. The back panel lives from
 * that swap until SelectFront destroys it, so cardBack tells whether one is built. A card must be
 * bound before a back can be built.
 */
#include "cards/CardView.h"

#include <cmath>

#include "cards/CardViewBack.h"
#include "cards/CardViewShop.h"
#include "cards/UICards.h"
#include "data/cards/FlavorBaseCard.h"
#include "data/cards/VenueBaseCard.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/session/ScreenState.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Tweens.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "player/PlayerController.h"
#include "shell/SoundController.h"
#include "shell/UIController.h"
#include "shell/kit/CardArt.h"
#include "shell/kit/Look.h"

namespace tuvex {
namespace {

// False as well when there is no UI controller or no current panel, so callers need no null checks
// of their own.
bool OnScreen(ScreenType type) {
  const UIController* screens = UIController::Instance();
  const Panel* current = screens ? screens->Current() : nullptr;
  return current && current->screenType == type;
}

// Null when the card names no sound, which lets callers fall back to a shared clip.
SoundController::Clip OwnSound(const BaseCard& card) {
  const std::string key = card.Sound();
  return key.empty() ? nullptr : platform::AudioClip::Load(key);
}

}  // namespace

// A null card clears the binding and returns at once, leaving the name, picture and face as the
// previous card left them.
void CardView::SelectCard(std::shared_ptr<BaseCard> bound) {
  card = std::move(bound);
  if (!card) return;
  if (platform::UILabel* name = label.Get()) {
    const UIController* screens = UIController::Instance();
    const PlayerController* player = UIController::Player();
    const bool owned = player && player->IsOwned(card->id);
    const bool fromShop = screens && screens->IsPreviousShop();
    name->SetText(OnScreen(ScreenType::Shop) ? "" : (owned || fromShop ? card->Name() : "???"));
  }
  if (platform::UIImage* image = cardImage.Get()) image->SetSprite(CardArt::Picture(card->SelectedImage(), *card));
  ApplyIncome();
  // Enlarge turns override sorting on for a canvas above the card; a venue bound in the shop
  // starts with its own canvas not overriding.
  if (card->cardType == CardType::VENUE && OnScreen(ScreenType::Shop))
    if (auto* canvas = GetGameObject()->GetComponentInChildren<platform::Canvas>(true))
      canvas->SetOverrideSorting(false);
  // The turn is stopped before the face is set straight, since a tween still running would go on
  // writing its own angle over the reset.
  tweener.Kill();
  if (platform::GameObject* face = FlipFace())
    if (auto* transform = platform::Transform::Of(face)) transform->SetLocalRotation(platform::Quaternion::Identity());
  if (cardBack.Get()) SelectFront();
}

// SelectFront is called by its qualified name, so an override in a derived kind does not run here,
// unlike the call in SelectCard.
void CardView::ResetFace() {
  if (platform::GameObject* face = FlipFace())
    if (auto* transform = platform::Transform::Of(face)) transform->SetLocalRotation(platform::Quaternion::Identity());
  if (cardBack.Get()) CardView::SelectFront();
}

// The two moves share one transform and are kept apart by their delays: in from 0.25 s to 0.75 s,
// a hold of 1 s, then out from 1.75 s to 2.25 s. Without a label nothing plays and neither
// callback runs.
void CardView::RevealLabel(float peak, std::function<void()> arrived, std::function<void()> leaving) {
  platform::UILabel* name = label.Get();
  platform::Transform* transform = name ? platform::Transform::Of(name->GetGameObject()) : nullptr;
  if (!transform) return;
  // Tweens left from an earlier reveal would compete with the new ones for the same position and
  // scale.
  platform::Tweens::KillByTarget(transform);
  // The band's own place is where the name rests; the card's centre, in the band's space, is
  // where it shows large.
  const float rest = transform->LocalPosition().y;
  // Read before the label is lifted, because the closing move returns to this height. The centre
  // is the band's offset negated: a band at y -200 puts the card's centre at 200 in the band's
  // space.
  const platform::Transform* band = transform->ParentTransform();
  const float centre = band ? -band->LocalPosition().y : 0;
  platform::Vector3 at = transform->LocalPosition();
  at.y = rest + REVEAL_DEPTH;
  transform->SetLocalPosition(at);
  platform::Tweens::Scale(transform, peak, LABEL_MOVE).SetDelay(LABEL_IN_AT).SetEase(platform::Ease::IN_QUINT);
  platform::Tweens::MoveLocalY(transform, centre, LABEL_MOVE)
      .SetDelay(LABEL_IN_AT)
      .SetEase(platform::Ease::IN_QUINT)
      .OnComplete([arrived] {
        if (arrived) arrived();
      });
  platform::Tweens::Scale(transform, 1, LABEL_MOVE).SetDelay(LABEL_REST_AT).SetEase(platform::Ease::OUT_QUINT);
  platform::Tweens::MoveLocalY(transform, rest, LABEL_MOVE)
      .SetDelay(LABEL_REST_AT)
      .SetEase(platform::Ease::OUT_QUINT)
      .OnStart([leaving] {
        if (leaving) leaving();
      });
}

// Fills the optional line for two kinds only, a sponsor whose icon is 0 and a venue; for other
// cards the line keeps its state.
void CardView::ApplyIncome() {
  platform::UILabel* line = income.Get();
  if (!line || !card) return;
  if (card->cardType == CardType::SPONSOR && card->icon == 0) {
    const auto* sponsor = dynamic_cast<const FlavorBaseCard*>(card.get());
    // The exact cash shows while a card selector is current or for these special sponsors;
    // otherwise only the range is given. A sponsor that is not a FlavorBaseCard prints "$ 0".
    const bool exact = UICards::CurrentSelector() != nullptr || card->IsDrawSponsor() || card->IsStipulationSponsor() ||
                       card->IsDuplicate() || card->id == 1393;
    line->SetText(exact ? "$ " + std::to_string(sponsor ? sponsor->bonuses.Cash : 0) : "$ 10 - 100");
  }
  if (card->cardType == CardType::VENUE) {
    // The pulse loops without end, so binding again must first kill the old one or the fades would
    // pile up on the line. Alpha goes back to 1 so that the new pulse swings between 1 and 0.3.
    platform::Tweens::KillByTarget(line);
    line->SetAlpha(1);
    platform::Tweens::Fade(line, MARK_LOW, MARK_PULSE)
        .SetEase(platform::Ease::LINEAR)
        .SetLoops(-1, platform::LoopType::YOYO);
    const auto* venue = dynamic_cast<const VenueBaseCard*>(card.get());
    // The mark shows only when progress equals the goal exactly and the cash multiplier is above
    // zero.
    line->GetGameObject()->SetActive(venue && venue->currentProgress == venue->GoalProgress() &&
                                     venue->cashMultiplier > 0);
  }
}

// Counted from the end, so children added at the front do not matter: with five children the face
// is index 3. Changing what follows the face in a template changes which object turns.
platform::GameObject* CardView::FlipFace() const {
  platform::GameObject* self = GetGameObject();
  const int count = self ? self->ChildCount() : 0;
  return count >= 2 ? self->GetChild(count - 2) : nullptr;
}

bool CardView::ShowsBack() const {
  const platform::RectTransform* container = back.Get();
  return container && container->GetGameObject()->ActiveSelf();
}

// Negated because the container moves against its cells: a view at x 300 is centred when the
// container stands at -300.
float CardView::LocalX() const {
  const platform::Transform* transform = platform::Transform::Of(GetGameObject());
  return transform ? -transform->LocalPosition().x : 0;
}

// The hook is a pointer to a virtual method, so a derived kind's override is the one that runs.
// The angle is absolute, which lets a turn start from wherever the face stands.
void CardView::StartTurn(float degrees, void (CardView::*hook)()) {
  platform::GameObject* face = FlipFace();
  platform::Transform* transform = face ? platform::Transform::Of(face) : nullptr;
  if (!transform) {
    platform::Log("CardView: the card template has no flip face; the card cannot turn");
    return;
  }
  hookDone_ = false;
  // The update holds a Ref and looks the view up on each call, so it does nothing once the view is
  // gone.
  platform::Ref<CardView> self(this);
  tweener = platform::Tweens::RotateLocal(transform, platform::Vector3{0, degrees, 0}, TURN_TIME);
  tweener.OnUpdate([self, hook] {
    if (CardView* view = self.Get()) (view->*hook)();
  });
}

// With a turn of 0.5 s and a threshold of 0.35, the first update at or after 0.175 s gets true.
// The flag and the removed callback keep later updates of the same turn from swapping again;
// StartTurn clears the flag.
bool CardView::PastSwap() {
  if (hookDone_ || tweener.ElapsedDirectionalFraction() < SWAP_AT) return false;
  hookDone_ = true;
  tweener.OnUpdate(nullptr);
  return true;
}

// The old tween is killed before the new one replaces it in tweener, as afterwards the view would
// hold no handle to stop it.
void CardView::Flip() {
  ScreenState::Instance().isFlip = true;
  tweener.Kill();
  StartTurn(180, &CardView::FlipUpdate);
  if (OnScreen(ScreenType::Shop)) Enlarge();
}

void CardView::Back() {
  ScreenState::Instance().isFlip = false;
  tweener.Kill();
  StartTurn(0, &CardView::BackUpdate);
}

void CardView::ManualFlip() { StartTurn(180, &CardView::ManualFlipUpdate); }

void CardView::ManualBack() { StartTurn(0, &CardView::BackUpdate); }

void CardView::FlipUpdate() {
  if (PastSwap()) SelectBack();
}

void CardView::ManualFlipUpdate() {
  if (PastSwap()) ManualSelectBack();
}

void CardView::BackUpdate() {
  if (PastSwap()) SelectFront();
}

// The sound is the only difference from ManualSelectBack, which is why ManualFlipUpdate calls that
// one directly.
void CardView::SelectBack() {
  if (card) PlayBackSound(*card);
  ManualSelectBack();
}

// The container is activated before the panel is built under it. An existing panel is reused, and
// if none could be built the front's body stays visible.
void CardView::ManualSelectBack() {
  platform::RectTransform* container = back.Get();
  if (!container) return;
  container->GetGameObject()->SetActive(true);
  if (!cardBack.Get()) BuildBack();
  if (cardBack.Get()) ShowFrontSide(false);
}

void CardView::ShowFrontSide(bool front) {
  // The front lies mirrored under the back while the card is turned: hidden, it costs the frame
  // nothing. The rim shows on both sides; turned back with the face, it is drawn unmirrored.
  if (platform::UIButton* body = flipButton.Get()) body->GetGameObject()->SetActive(front);
  platform::GameObject* face = FlipFace();
  platform::GameObject* rim = face ? face->FindChild("Rim") : nullptr;
  if (auto* transform = rim ? platform::Transform::Of(rim) : nullptr)
    transform->SetLocalEulerAngles({0, front ? 0.0f : 180.0f, 0});
}

// Relies on ManualSelectBack having checked the back container. The first entry of the card's kind
// decides: if its prefab is gone the search ends and the message below is logged.
void CardView::BuildBack() {
  if (!card) return;
  for (const CardBackType& entry : backTypes) {
    if (entry.cardType != card->cardType) continue;
    platform::GameObject* prefab = entry.backPrefab.Get();
    if (!prefab) break;
    platform::GameObject* copy = platform::Instantiate(prefab, back->GetGameObject());
    // The templates are kept hidden, so the copy has to be switched on before it is filled.
    copy->SetActive(true);
    cardBack = copy->GetComponent<CardViewBack>();
    if (CardViewBack* panel = cardBack.Get()) panel->UpdateBackInfo(card);
    return;
  }
  // A kind without a back shows the empty back container.
  static bool logged = false;
  // The flag is shared by all views, so only the first kind found without a back is named in the
  // log.
  if (!logged) {
    logged = true;
    platform::Log("CardView: no back is made for card kind " + std::to_string(static_cast<int>(card->cardType)) +
                  "; its card turns to an empty back");
  }
}

// Works without a panel too, so it can be called on a card already showing its front. The panel is
// destroyed at once rather than later, and its OnDestroy stops the picture tweens.
void CardView::SelectFront() {
  if (platform::RectTransform* container = back.Get()) container->GetGameObject()->SetActive(false);
  ShowFrontSide(true);
  if (CardViewBack* panel = cardBack.Get()) platform::DestroyImmediate(panel->GetGameObject());
  cardBack = nullptr;
}

void CardView::DisableAnimator() {
  if (auto* animator = GetGameObject()->GetComponent<platform::Animator>()) animator->SetEnabled(false);
}

void CardView::Awake() {
  // The handlers capture a Ref instead of this, so a tap that outlives the view finds nothing to
  // call.
  platform::Ref<CardView> self(this);
  if (platform::UIButton* front = flipButton.Get())
    front->onClick.Add([self] {
      if (CardView* v = self.Get()) v->Flip();
    });
  if (platform::UIButton* turned = backButton.Get())
    turned->onClick.Add([self] {
      if (CardView* v = self.Get()) v->Back();
    });
}

// Stops a turn midway and leaves the face at the angle it had reached; binding a card sets it
// straight again.
void CardView::OnDisable() { tweener.Kill(); }

void CardView::PlayBackSound(const BaseCard& card) {
  SoundController* sound = SoundController::Instance();
  if (!sound) return;
  switch (card.cardType) {
    case CardType::WRESTLER: sound->PlaySound(OwnSound(card)); return;
    case CardType::VENUE: sound->PlaySound(sound->venueClip); return;
    case CardType::MATCH: sound->PlaySound(sound->matchClip); return;
    case CardType::MIC_SPOT: sound->PlaySound(sound->micSpotClip); return;
    case CardType::SKIT: sound->PlaySound(sound->skitClip); return;
    // An event's alignment comes first, then its own clip. An event with alignment All and no clip
    // gets the Pure_Good sound.
    case CardType::EVENT: {
      const auto* flavor = dynamic_cast<const FlavorBaseCard*>(&card);
      const auto align = flavor ? flavor->characterAlignment : WrestlerBaseCard::Align::All;
      if (align != WrestlerBaseCard::Align::All) {
        sound->PlayAlign(align);
      } else if (auto own = OwnSound(card)) {
        sound->PlaySound(own);
      } else {
        sound->PlayAlign(WrestlerBaseCard::Align::Pure_Good);
      }
      return;
    }
    case CardType::SPONSOR:
      if (card.IsDrawSponsor()) {
        sound->PlaySponsor();
      } else if (card.IsStipulationSponsor()) {
        sound->PlayBell();
      } else {
        // Icons below 1 use the shared sponsor clip; from 1 up the card's own sound is used.
        sound->PlaySound(card.icon < 1 ? sound->sponsorClip : OwnSound(card));
      }
      return;
    case CardType::MERCH: sound->PlaySound(sound->purchase); return;
    case CardType::TAG_TEAM: {
      const auto* team = dynamic_cast<const FlavorBaseCard*>(&card);
      // A name with "&" and members on both sides plays the first member of each side together. If
      // either wrestler is not found, the code drops through to the team's own clip, then to the
      // shared one.
      if (team && card.Name().find('&') != std::string::npos && !team->CardsA().empty() && !team->CardsB().empty()) {
        const DataLoader& loader = DataLoader::Instance();
        const auto* one = loader.wrestlers.Find(team->CardsA()[0]);
        const auto* two = loader.wrestlers.Find(team->CardsB()[0]);
        // Find gives a pointer to a stored pointer, so both levels are tested before use.
        if (one && two && *one && *two) {
          sound->PlayTagTeam(OwnSound(**one), OwnSound(**two), (*one)->gender || (*two)->gender);
          return;
        }
      }
      auto own = OwnSound(card);
      sound->PlaySound(own ? own : sound->tagClip);
      return;
    }
    case CardType::FACTION_FEUD:
    case CardType::BLOOD_FEUD: {
      auto own = OwnSound(card);
      sound->PlaySound(own ? own : sound->feudClip);
      return;
    }
    default: return;  // flavour, shop kinds, previews, X-factors and placeholders turn silently
  }
}

// Dims the screen, points the shared buy button at this card's slot, then moves and scales the
// card to the stage.
void CardView::Enlarge() {
  UIController* screens = UIController::Instance();
  if (!screens || !card) return;
  if (platform::UIImage* fade = screens->shopFade.Get()) {
    if (auto* text = fade->GetGameObject()->GetComponentInChildren<platform::UILabel>(true)) {
      text->SetText(card->name);
      if (const auto* wrestler = dynamic_cast<const WrestlerBaseCard*>(card.get()))
        if (Look* look = Look::Instance()) look->GetFactionFont(wrestler->faction, wrestler->WrestlerType(), text);
    }
    for (auto& glitter : screens->shopGlitter)
      if (auto* t = platform::Transform::Of(glitter.Get())) t->SetLocalScale({0, 0, 0});
    fade->GetGameObject()->SetActive(true);
    platform::Tweens::Fade(fade, 0.65f, 0.5);
  }
  platform::GameObject* self = GetGameObject();
  // The big buy button buys from the slot this card sits in, at the price the slot shows.
  if (const CardViewShop* slot = self->GetComponentInParent<CardViewShop>())
    if (platform::UIButton* buy = screens->shopButton.Get()) {
      // The buy button is shared between cards, so earlier handlers must go or one tap would also
      // buy from slots enlarged before.
      buy->onClick.RemoveAll();
      platform::Ref<platform::UIButton> own(slot->button.Get());
      buy->onClick.Add([own] {
        if (platform::UIButton* b = own.Get()) b->onClick.Invoke();
      });
      if (auto* text = buy->GetGameObject()->GetComponentInChildren<platform::UILabel>(true))
        if (const platform::UILabel* price = slot->price.Get()) text->SetText(price->Text());
    }
  screens->ShopTransform = self;
  platform::Transform* transform = platform::Transform::Of(self);
  platform::Tweens::KillByTarget(transform);
  if (auto* canvas = self->GetComponentInParent<platform::Canvas>()) canvas->SetOverrideSorting(true);
  const platform::Transform* stage = transform;
  // Climbs at most five parents and stops early at the root, so a shallower hierarchy uses its
  // topmost transform.
  for (int i = 0; i < SHOP_STAGE_LEVELS && stage && stage->ParentTransform(); ++i) stage = stage->ParentTransform();
  const platform::Transform* parent = transform->ParentTransform();
  // Dividing by the parent's scale cancels the slot's shrinking: 0.385 * 2.8 = 1.078, and under a
  // parent at 0.385 the card's local scale becomes 2.8. A parent scale of 0 counts as 1 to avoid
  // dividing by zero.
  const float parentScale = parent && parent->LocalScale().x != 0 ? parent->LocalScale().x : 1;
  if (stage) platform::Tweens::Move(transform, stage->Position(), 0.5);
  platform::Tweens::Scale(transform, SHOP_SCALE / parentScale, 0.5);
}

}  // namespace tuvex
