/*
 * Works out which pictures, names, styles and finishers a wrestler card can take from the versions
 * of its character, shows them as options and stores the player's picks. Init asks OptionsFor for
 * the offer, fills the widgets and marks the stored or default choices; taps wired in Awake then
 * go through Choose, which checks the lock and the offer before it writes. The unlock is kept per
 * character number, while the choices are kept per card id. Unlocking takes two steps: BuySkin
 * opens the question on the collection screen, and SelectSkin takes the coin.
 */
#include "cards/UISkin.h"

#include <algorithm>

#include "cards/UICards.h"
#include "cards/WrestlerCardView.h"
#include "data/catalogue/DataLoader.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/system/KeyValueStore.h"
#include "player/PlayerController.h"
#include "online/GameController.h"
#include "shell/UIController.h"
#include "shell/kit/CardArt.h"
#include "shell/kit/Look.h"

namespace tuvex {
namespace {

// An unset mark gives null, so the helpers that show, scale or wire options simply skip it.
platform::Transform* ParentOf(const platform::Ref<platform::GameObject>& mark) {
  const platform::GameObject* o = mark.Get();
  return o ? platform::Transform::Of(o)->ParentTransform() : nullptr;
}

}  // namespace

// Builds the offer from the catalogue and the owned ids alone, without touching the panel or the
// store. A text that is not offered stays UNKNOWN, and Init relies on that to hide the third name
// and style.
UISkin::Options UISkin::OptionsFor(const WrestlerBaseCard& card, const std::set<int32_t>& ownedIds) {
  Options o;
  const DataLoader& loader = DataLoader::Instance();
  if (const auto* list = loader.gimmicks.Find(card.characterNumber))
    for (std::size_t i = 0; i < list->size() && i < 4; ++i) {
      o.versions[i] = loader.FindWrestler((*list)[i]);
      // The first version counts as owned whether or not its id is in the set, so the panel has at
      // least one choice when the character is listed.
      o.owned[i] = i == 0 || ownedIds.count((*list)[i]) != 0;
    }
  // When the catalogue has no first version, the card itself stands in, so index 0 of each text
  // group is still filled.
  const WrestlerBaseCard* a = o.versions[0] ? o.versions[0] : &card;
  const WrestlerBaseCard* b = o.owned[1] ? o.versions[1] : nullptr;
  // Finds the slot that holds a card id. An id outside the four slots counts as not owned.
  auto ownedId = [&](int32_t id) {
    for (std::size_t i = 0; i < 4; ++i)
      if (o.versions[i] && o.versions[i]->id == id) return o.owned[i];
    return false;
  };
  // Each name option is the name the card's getter takes for that index, offered once the
  // version that carries it is owned.
  o.names[0] = a->name;
  // Starts at 1 because slot 0 already holds the first version's name, and stops at the three name
  // slots.
  if (const auto* unique = loader.uniqueNames.Find(card.characterNumber))
    for (std::size_t i = 1; i < unique->size() && i < 3; ++i)
      if (ownedId((*unique)[i]))
        if (const WrestlerBaseCard* named = loader.FindWrestler((*unique)[i])) o.names[i] = named->name;
  o.types[0] = a->wrestlerType;
  if (b) o.types[1] = b->wrestlerType;
  // The third style is the one the getter takes for index 2: C's when it differs from A's and
  // B's, else D's; offered when that version is owned and its style is a new one.
  const WrestlerBaseCard* allB = o.versions[1];
  const WrestlerBaseCard* c = o.versions[2];
  // The comparison uses B whether owned or not, unlike `b` above. If C repeats A's style, this is
  // false and D is tried; if D repeats A or B as well, the third style stays UNKNOWN. A missing B
  // also sends the choice to D.
  const bool cDistinct = c && allB && c->wrestlerType != a->wrestlerType && c->wrestlerType != allB->wrestlerType;
  const std::size_t third = cDistinct ? 2 : 3;
  const WrestlerBaseCard* pick = o.versions[third];
  if (pick && o.owned[third] && pick->wrestlerType != a->wrestlerType &&
      (!allB || pick->wrestlerType != allB->wrestlerType))
    o.types[2] = pick->wrestlerType;
  o.finishers[0] = a->characterFinisher;
  if (b) o.finishers[1] = b->characterFinisher;
  // A negative index is treated as 0. Index 2 gives picture 2 and finisher 0; an index of 5 would
  // give picture 3, the last one, and finisher 1.
  const int position = std::max(0, card.VersionIndex());
  o.defaultSkin = std::min(position, 3);
  // Tested from the lowest index up, so when two options carry the same text the first one is
  // marked.
  o.defaultName = card.name == o.names[0] ? 0 : (card.name == o.names[1] ? 1 : 2);
  o.defaultType = card.wrestlerType == o.types[0] ? 0 : (card.wrestlerType == o.types[1] ? 1 : 2);
  o.defaultFinisher = position % 2;
  return o;
}

// Connects each option button to its Choose method by way of its mark's parent, so the marks must
// be set by the time this runs. Buttons that are absent are passed over.
void UISkin::Awake() {
  platform::Ref<UISkin> self(this);
  // The handlers keep a Ref to the panel, since Back and ResetSkin can destroy it.
  const auto wire = [&](platform::UIButton* button, auto act) {
    if (button)
      button->onClick.Add([self, act] {
        if (UISkin* s = self.Get()) act(*s);
      });
  };
  const auto options = [&](std::span<platform::Ref<platform::GameObject>> marks, void (UISkin::*choose)(int)) {
    for (std::size_t i = 0; i < marks.size(); ++i) {
      platform::Transform* parent = ParentOf(marks[i]);
      // Copied into the handler by value, so each button keeps its own index after the loop has
      // moved on.
      const int index = static_cast<int>(i);
      wire(parent ? parent->GetGameObject()->GetComponent<platform::UIButton>() : nullptr,
           [choose, index](UISkin& s) { (s.*choose)(index); });
    }
  };
  options(skins, &UISkin::ChooseSkin);
  options(names, &UISkin::ChooseName);
  options(types, &UISkin::ChooseType);
  options(finishers, &UISkin::ChooseFinisher);
  wire(unlockButton.Get(), [](UISkin& s) { s.BuySkin(); });
  // `reset` is held as an object because ShowLock switches it on and off, so its button has to be
  // fetched here.
  wire(reset.Get() ? reset->GetComponent<platform::UIButton>() : nullptr, [](UISkin& s) { s.ResetSkin(); });
  wire(backButton.Get(), [](UISkin& s) { s.Back(); });
}

// Reads characterNumber, so Init must set that before anything asks about the lock. Without a
// player the answer is locked.
bool UISkin::IsUnlocked() const {
  const PlayerController* player = UIController::Player();
  return player && player->MySkins().count(characterNumber) != 0;
}

// Fills the panel for the card the view shows. The ids are set first, because the store keys and
// the lock depend on them, and the marks, lock and option visibility follow.
void UISkin::Init(WrestlerCardView* view) {
  cardView = view;
  const auto* card = view ? dynamic_cast<const WrestlerBaseCard*>(view->card.get()) : nullptr;
  if (!card) {
    platform::Log("UISkin.Init: the card is no wrestler; the panel stays empty");
    return;
  }
  characterId = card->id;
  const PlayerController* player = UIController::Player();
  std::set<int32_t> ownedIds;
  // Without a player the set stays empty, and only the first version is offered.
  if (player)
    if (const auto* list = DataLoader::Instance().gimmicks.Find(card->characterNumber))
      for (int32_t id : *list)
        if (player->IsOwned(id)) ownedIds.insert(id);
  const Options o = OptionsFor(*card, ownedIds);
  characterNumber = o.versions[0] ? o.versions[0]->characterNumber : card->characterNumber;
  for (std::size_t i = 0; i < 4; ++i)
    if (platform::UIImage* image = skin[i].Get()) {
      // A missing version leaves the picture as it was.
      if (o.versions[i]) image->SetSprite(CardArt::Picture(o.versions[i]->FrontImage(), *o.versions[i]));
      image->SetGray(i > 0 && !o.owned[i]);
    }
  for (std::size_t i = 0; i < 3; ++i) {
    if (platform::UILabel* label = name[i].Get()) {
      label->SetText(o.names[i]);
      if (const Look* look = Look::Instance()) look->GetFactionFont(card->faction, card->WrestlerType(), label);
    }
    if (platform::UILabel* label = type[i].Get()) label->SetText(o.types[i]);
  }
  for (std::size_t i = 0; i < 2; ++i)
    if (platform::UILabel* label = finisher[i].Get()) label->SetText(o.finishers[i]);
  platform::KeyValueStore& store = platform::KeyValueStore::Instance();
  // A stored choice wins over the default. The keys use this card's id, so two versions of one
  // character keep separate choices.
  Mark(skins, store.GetInt(WrestlerBaseCard::SkinKey(characterId), o.defaultSkin));
  Mark(names, store.GetInt(WrestlerBaseCard::NameKey(characterId), o.defaultName));
  Mark(types, store.GetInt(WrestlerBaseCard::TypeKey(characterId), o.defaultType));
  Mark(finishers, store.GetInt(WrestlerBaseCard::FinisherKey(characterId), o.defaultFinisher));
  ShowLock();
  // Visibility follows ownership here and is separate from the lock: an option is usable only when
  // it is both active and scaled up. The first option of each group is left alone, as it is
  // offered in any case.
  for (std::size_t i = 1; i < 4; ++i) ShowOption(skins[i], o.owned[i]);
  ShowOption(names[1], o.owned[1]);
  ShowOption(types[1], o.owned[1]);
  ShowOption(finishers[1], o.owned[1]);
  // The third name and style can come from different versions, so the text decides and not one
  // ownership flag.
  ShowOption(names[2], o.names[2] != UNKNOWN);
  ShowOption(types[2], o.types[2] != UNKNOWN);
}

// Brings the panel in line with the current lock state; Init calls it on opening and SelectSkin
// after a purchase. The "Save" caption changes only the word, since the choices are stored as they
// are tapped.
void UISkin::ShowLock() {
  const bool locked = !IsUnlocked();
  if (platform::GameObject* lock = notOwned.Get()) lock->SetActive(locked);
  if (platform::GameObject* button = reset.Get()) button->SetActive(!locked);
  if (platform::UILabel* label = save.Get()) label->SetText(locked ? "Back" : "Save");
  using Marks = std::span<platform::Ref<platform::GameObject>>;
  for (Marks group : {Marks(skins), Marks(names), Marks(types), Marks(finishers)})
    for (const auto& mark : group) ScaleOption(mark, !locked);
}

// Shows the mark at the index and hides the others. An index outside the group hides them all: 3
// in the names group leaves none shown.
void UISkin::Mark(std::span<platform::Ref<platform::GameObject>> marks, int index) {
  for (std::size_t i = 0; i < marks.size(); ++i)
    if (platform::GameObject* mark = marks[i].Get()) mark->SetActive(static_cast<int>(i) == index);
}

// Hides by scale and not by the active flag, because Choose reads that flag as "this option is
// offered". Unlocking can then restore the scale without bringing back options the player does not
// own.
void UISkin::ScaleOption(const platform::Ref<platform::GameObject>& mark, bool shown) {
  if (platform::Transform* button = ParentOf(mark)) button->SetLocalScale(shown ? platform::Vector3{1, 1, 1}
                                                                              : platform::Vector3{0, 0, 0});
}

void UISkin::ShowOption(const platform::Ref<platform::GameObject>& mark, bool shown) {
  if (platform::Transform* button = ParentOf(mark)) button->GetGameObject()->SetActive(shown);
}

// Each pick passes through here. The key and the marks must belong to the same group, and `count`
// must not exceed the number of marks.
bool UISkin::Choose(const char* what, const std::string& key, int id, int count,
                    std::span<platform::Ref<platform::GameObject>> marks) {
  if (!IsUnlocked()) {
    platform::Log(std::string("UISkin.Choose") + what + ": character " + std::to_string(characterNumber) +
                  " is not unlocked; the choice is refused");
    return false;
  }
  // The range test comes first, so a bad id never indexes the marks.
  const platform::Transform* button =
      id >= 0 && id < count ? ParentOf(marks[static_cast<std::size_t>(id)]) : nullptr;
  if (id < 0 || id >= count || (button && !button->GetGameObject()->ActiveSelf())) {
    platform::Log(std::string("UISkin.Choose") + what + ": option " + std::to_string(id) +
                  " is not offered; the choice is refused");
    return false;
  }
  platform::KeyValueStore::Instance().SetInt(key, id);
  Mark(marks, id);
  return true;
}

void UISkin::ChooseSkin(int id) {
  if (Choose("Skin", WrestlerBaseCard::SkinKey(characterId), id, 4, skins)) RefreshCard();
}

void UISkin::ChooseName(int id) {
  if (Choose("Name", WrestlerBaseCard::NameKey(characterId), id, 3, names)) RefreshCard();
}

// The stored style does not repaint the card, so the result is not needed; the same goes for the
// finisher.
void UISkin::ChooseType(int id) { Choose("Type", WrestlerBaseCard::TypeKey(characterId), id, 3, types); }

void UISkin::ChooseFinisher(int id) { Choose("Finisher", WrestlerBaseCard::FinisherKey(characterId), id, 2, finishers); }

void UISkin::RefreshCard() {
  WrestlerCardView* view = cardView.Get();
  if (!view || !view->card) return;
  // The panel is the card's child: a fresh bind repaints the card under it.
  const platform::Ref<UISkin> keep = view->skin;
  view->SelectCard(view->card);
  // Puts the view's reference back after the bind, since Back compares it with this panel.
  view->skin = keep;
}

// Takes no coin. It leaves this panel on the collection screen for the confirmation to find, then
// opens the question.
void UISkin::BuySkin() {
  UICards* cards = UICards::Instance();
  if (!cards) return;
  cards->skin = this;
  if (platform::GameObject* verify = cards->skinVerify.Get()) verify->SetActive(true);
}

void UISkin::SelectSkin() {
  PlayerController* player = UIController::Player();
  if (!player) return;
  // A second confirmation stops here, before any coin is counted or taken.
  if (IsUnlocked()) {
    platform::Log("UISkin.SelectSkin: character " + std::to_string(characterNumber) + " is already unlocked; no coin taken");
    return;
  }
  if (player->Gimmicks() < 1) {
    if (UIController* screens = UIController::Instance()) screens->NoEnoughGimmick();
    return;
  }
  player->AddGimmicks(-1);
  player->MySkins().insert(characterNumber);
  player->SaveMySkins();
  if (GameController* root = GameController::Controller) root->SaveTeams();
  // Comes after the insert, because the lock state is read from the player's set.
  ShowLock();
}

// With the four keys gone, the next Init falls back to the defaults. The keys must go before the
// card is bound again, or the new panel would read the old choices.
void UISkin::ResetSkin() {
  platform::KeyValueStore& store = platform::KeyValueStore::Instance();
  for (const std::string& key : {WrestlerBaseCard::SkinKey(characterId), WrestlerBaseCard::NameKey(characterId),
                                 WrestlerBaseCard::TypeKey(characterId), WrestlerBaseCard::FinisherKey(characterId)})
    store.DeleteKey(key);
  WrestlerCardView* view = cardView.Get();
  if (!view) return Back();
  // The fresh panel replaces this one on the card, which destroys this one.
  view->SelectCard(view->card);
  // Reached after this panel may have been replaced, so it uses the local `view` and none of the
  // panel's own members.
  view->SwitchSkin();
}

void UISkin::Back() {
  // The view's reference is cleared only when it still names this panel, so a newer panel keeps
  // its place.
  if (WrestlerCardView* view = cardView.Get())
    if (view->skin.Get() == this) view->skin = nullptr;
  platform::Destroy(GetGameObject());
}

}  // namespace tuvex
