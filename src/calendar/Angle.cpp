/*
 * Drives one slot in which the player assembles a tag team or a blood feud head by head, or takes
 * a ready-made card for it. A press on a head records its index and opens a picker; the pick then
 * goes through SetWrestler, SetTag or SetFeud, which write the shared ids in cards and redraw the
 * heads. After a single wrestler is placed, the catalogue is searched as soon as heads 0 and 1 are
 * both filled. When a card is revealed, its id is kept in regVersion, which drops to 0 when no
 * card fits.
 */
#include "calendar/Angle.h"

#include <algorithm>

#include "data/catalogue/DataLoader.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UILabel.h"
#include "player/PlayerController.h"
#include "shell/UIController.h"
#include "shell/kit/CardArt.h"
#include "shell/screens/UIPopUp.h"

namespace tuvex {
namespace {

using platform::GameObject;

// Null both for an id the catalogue lacks and for an entry that holds no card, so callers need
// only one check.
std::shared_ptr<WrestlerBaseCard> Wrestler(int32_t id) {
  const auto* found = DataLoader::Instance().wrestlers.Find(id);
  return found && *found ? *found : nullptr;
}

// 0 stands for an empty position, the same value cards uses for an unfilled head.
int32_t First(const std::vector<int32_t>& side) { return side.empty() ? 0 : side.front(); }
int32_t Second(const std::vector<int32_t>& side) { return side.size() > 1 ? side[1] : 0; }

void SetShown(GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// Each handler holds a Ref and tests it at the moment of the press, so a press that arrives after
// the slot is gone does nothing.
void Angle::Awake() {
  platform::Ref<Angle> self(this);
  const auto on = [self](platform::UIButton* button, void (*action)(Angle&)) {
    if (button)
      button->onClick.Add([self, action] {
        if (Angle* s = self.Get()) action(*s);
      });
  };
  on(tagChoice.Get(), [](Angle& s) { s.SelectT(); });
  on(feudChoice.Get(), [](Angle& s) { s.SelectB(); });
  on(tButton.Get(), [](Angle& s) { s.SelectTag(); });
  on(fButton.Get(), [](Angle& s) { s.SelectFeud(); });
  for (std::size_t i = 0; i < tagHeads.size(); ++i) {
    platform::UIImage* head = tagHeads[i].Get();
    platform::UIButton* button = head ? head->GetGameObject()->GetComponent<platform::UIButton>() : nullptr;
    if (button)
      button->onClick.Add([self, i] {
        if (Angle* s = self.Get()) {
          // The index must be set first: it fills and filters the picker that SelectWrestler
          // opens, and SetWrestler later stores the pick under it.
          s->SetIndex(static_cast<int32_t>(i));
          s->SelectWrestler();
        }
      });
  }
  for (std::size_t i = 0; i < feudHeads.size(); ++i)
    if (platform::UIButton* button = feudHeads[i].Get())
      button->onClick.Add([self, i] {
        if (Angle* s = self.Get()) {
          s->SetIndex(static_cast<int32_t>(i));
          s->SelectWrestler();
        }
      });
}

float Angle::LocalX() const { return -platform::Transform::Of(GetGameObject())->LocalPosition().x; }

// Switches no panels itself; the two to remove and the one to enable are handed to the OnPress
// subscriber, and without one the press has no effect.
void Angle::Raise(GameObject* remove1, GameObject* remove2, GameObject* enable, CardType cardType) {
  if (OnPress) OnPress(*this, remove1, remove2, enable, cardType);
}

void Angle::SelectB() {
  PlayerController* player = UIController::Player();
  // The button for picking a finished card shows only if the player has at least one of that type;
  // with no player it is hidden.
  if (platform::UIButton* pick = fButton.Get())
    SetShown(pick->GetGameObject(), player && !player->GetCardType(CardType::BLOOD_FEUD).empty());
  Raise(selection.Get(), tags.Get(), feuds.Get(), CardType::BLOOD_FEUD);
}

void Angle::SelectT() {
  PlayerController* player = UIController::Player();
  if (platform::UIButton* pick = tButton.Get())
    SetShown(pick->GetGameObject(), player && !player->GetCardType(CardType::TAG_TEAM).empty());
  Raise(selection.Get(), feuds.Get(), tags.Get(), CardType::TAG_TEAM);
}

// Out-of-range heads are clamped and logged, so 5 becomes 3, because cards is indexed with this
// value later.
void Angle::SetIndex(int32_t _index) {
  index = std::clamp(_index, 0, 3);
  if (_index != index) platform::Log("Angle.SetIndex: head {} does not exist; head {} is used", _index, index);
  UISelector* picker = selector.Get();
  if (!picker) return;
  // Fresh from the collection each time a head is chosen, less the characters standing here.
  picker->Fill();
  auto& offered = picker->Cards();
  for (int32_t id : cards) {
    if (id == 0) continue;
    const auto standing = Wrestler(id);
    if (!standing) continue;
    // Compares characterNumber rather than card id, so other cards of a character already standing
    // here are withdrawn too. The chosen head's present occupant is also left out.
    std::erase_if(offered, [&](const std::shared_ptr<BaseCard>& c) {
      const auto* w = dynamic_cast<const WrestlerBaseCard*>(c.get());
      return w && w->characterNumber == standing->characterNumber;
    });
  }
}

void Angle::OpenPicker(UISelector* picker) {
  if (!picker) {
    platform::Log("Angle: the slot has no picker for that head");
    return;
  }
  picker->Open();
}

// Unlike the tag and feud pickers, this one is not filled again here, as that would bring back the
// characters SetIndex removed.
void Angle::SelectWrestler() { OpenPicker(selector.Get()); }
void Angle::SelectTag() {
  if (UISelector* picker = tagSelector.Get()) picker->Fill();
  OpenPicker(tagSelector.Get());
}
void Angle::SelectFeud() {
  if (UISelector* picker = feudSelector.Get()) picker->Fill();
  OpenPicker(feudSelector.Get());
}

// Heads 2 and 3 are the second members of the two feud sides and open up once both first members
// are known.
void Angle::UnlockFeudHeads() {
  for (std::size_t head : {std::size_t{2}, std::size_t{3}}) {
    platform::UIButton* button = feudHeads[head].Get();
    if (!button) continue;
    button->SetInteractable(true);
    GameObject* label = button->GetGameObject()->GetChild(1);
    if (auto* text = label ? label->GetComponent<platform::UILabel>() : nullptr)
      text->SetColor(platform::Color::White());
  }
}

// An id missing from the catalogue leaves the old sprite in place, yet the tint and the child
// object still change as for a filled head.
void Angle::ShowTagHead(std::size_t head) {
  platform::UIImage* image = tagHeads[head].Get();
  const auto wrestler = Wrestler(cards[head]);
  if (!image) return;
  if (wrestler) image->SetSprite(CardArt::Picture(wrestler->SelectedImage(), *wrestler));
  image->SetColor(platform::Color::White());
  SetShown(image->GetGameObject()->GetChild(0), false);
}

void Angle::ShowFeudHead(std::size_t head) {
  platform::UIButton* button = feudHeads[head].Get();
  if (!button) return;
  GameObject* object = button->GetGameObject();
  const bool set = cards[head] != 0;
  if (auto* image = object->GetComponent<platform::UIImage>()) {
    const auto wrestler = set ? Wrestler(cards[head]) : nullptr;
    if (wrestler) {
      image->SetSprite(CardArt::Picture(wrestler->BlackshotImage(), *wrestler));
      image->SetColor(platform::Color::White());
    } else {
      // Empty heads 0 and 3 share one placeholder and heads 1 and 2 the other; an id the catalogue
      // lacks gets a placeholder as well.
      image->SetSprite(head == 0 || head == 3 ? feudA : feudB);
    }
  }
  SetShown(object->GetChild(0), set);
  SetShown(object->GetChild(1), !set);
}

void Angle::SetWrestler(std::shared_ptr<BaseCard> card) {
  if (!card) {
    platform::Log("Angle.SetWrestler: no card picked; head {} stays as it was", index);
    return;
  }
  const auto head = static_cast<std::size_t>(std::clamp(index, 0, 3));
  cards[head] = card->id;
  if (IsFeud()) {
    // Tested after the new id is stored, so the pick that completes the first pair unlocks the
    // other two heads at once.
    if (cards[0] != 0 && cards[1] != 0) UnlockFeudHeads();
    ShowFeudHead(head);
  } else if (head < tagHeads.size()) {
    ShowTagHead(head);
  }
  // With either first head empty there is no pairing to look up, so regVersion and the reveal
  // panel stay as they are.
  if (cards[0] == 0 || cards[1] == 0) return;
  SearchCatalogue();
}

// Needs cards[0] and cards[1] to be non-zero. In a feud, even heads form side A and odd heads side
// B: cards 10, 20, 30, 0 give {10, 30} against {20}. For a tag team both partners go into side A
// and side B is not used.
void Angle::SearchCatalogue() {
  const bool feud = IsFeud();
  FlavorBaseCard::Team sideA{cards[0]};
  FlavorBaseCard::Team sideB{cards[1]};
  if (feud) {
    if (cards[2] != 0) sideA.insert(cards[2]);
    if (cards[3] != 0) sideB.insert(cards[3]);
  } else {
    sideA.insert(cards[1]);
  }
  std::shared_ptr<FlavorBaseCard> match;
  for (const auto& [id, flavor] : DataLoader::Instance().flavors) {
    if (!flavor) continue;
    if (feud && flavor->cardType == CardType::BLOOD_FEUD && flavor->IsSetRequirements(sideA, sideB)) {
      match = flavor;
      break;
    }
    // Membership ignores order, so partners 10 and 20 match a card listing 20 on side A and 10 on
    // side B. A card with an empty side yields 0, which sideA cannot contain here.
    if (!feud && flavor->cardType == CardType::TAG_TEAM && sideA.contains(First(flavor->CardsA())) &&
        sideA.contains(First(flavor->CardsB()))) {
      match = flavor;
      break;
    }
  }
  ShakeTransformS* reveal = feud ? fShake.Get() : tShake.Get();
  if (!match) {
    if (reveal) {
      reveal->Revert();
      // No card's bonuses to show for these wrestlers.
      reveal->GetGameObject()->SetActive(false);
    }
    regVersion = 0;
    return;
  }
  PlayerController* player = UIController::Player();
  // A matching card the player does not own is offered through the pop-up instead of being
  // revealed. Without a player the ownership test is skipped and the card is revealed.
  if (player && !player->IsOwned(match->id)) {
    const DataLoader& data = DataLoader::Instance();
    if (UIPopUp* popUp = UIPopUp::Current()) {
      popUp->giftCards = std::vector<int32_t>{match->id};
      popUp->Show(feud ? data.feudUnlockMessage : data.teamUnlockMessage);
    } else {
      platform::Log("Angle: no pop-up to give card {} in", match->id);
    }
    return;
  }
  if (reveal) Reveal(*reveal, *match);
  regVersion = match->id;
}

// A null card fails the cast too, so it is refused before anything changes. No catalogue search
// follows, since the picked card itself supplies the result.
void Angle::SetTag(std::shared_ptr<BaseCard> card) {
  const auto* tag = dynamic_cast<const FlavorBaseCard*>(card.get());
  if (!tag) {
    platform::Log("Angle.SetTag: the pick is not a tag team card; the slot stays as it was");
    return;
  }
  cards[0] = First(tag->CardsA());
  cards[1] = First(tag->CardsB());
  ShowTagHead(0);
  ShowTagHead(1);
  if (ShakeTransformS* reveal = tShake.Get()) Reveal(*reveal, *tag);
  regVersion = tag->id;
}

void Angle::SetFeud(std::shared_ptr<BaseCard> card) {
  const auto* feud = dynamic_cast<const FlavorBaseCard*>(card.get());
  if (!feud) {
    platform::Log("Angle.SetFeud: the pick is not a blood feud card; the slot stays as it was");
    return;
  }
  cards[0] = First(feud->CardsA());
  cards[1] = First(feud->CardsB());
  // A side with one member gives 0, which clears any wrestler left in that head: sides {10} and
  // {20, 40} become cards 10, 20, 0, 40. That is why all heads are redrawn below.
  cards[2] = Second(feud->CardsA());
  cards[3] = Second(feud->CardsB());
  UnlockFeudHeads();
  for (std::size_t head = 0; head < feudHeads.size(); ++head) ShowFeudHead(head);
  if (ShakeTransformS* reveal = fShake.Get()) Reveal(*reveal, *feud);
  regVersion = feud->id;
}

// The card has to be handed over by Begin before the panel is activated, because activation starts
// the animation.
void Angle::Reveal(ShakeTransformS& reveal, const FlavorBaseCard& card) {
  reveal.Begin(card);
  // The panel is built hidden: showing it is what starts the reveal, now when the slot is on
  // screen, or when the screen comes back from the collection.
  reveal.GetGameObject()->SetActive(true);
}

void Angle::DestroyTarget(GameObject* target) {
  if (target) platform::Destroy(target);
}

}  // namespace tuvex
