/*
 * Draws the front of a card whose character can have several cards, and moves between them by
 * tabs. AdjustCard filters the given cards down to that character, sorts them into wcards and
 * picks one, while a tap enters through SwitchTab. Both paths run SelectTab, which moves the
 * highlight and stores prevTab, then Refresh, which binds the card and repaints belts, text lines,
 * badge and greying from it. prevTab is an index into wcards, so a reordered list needs its tab
 * found again. Extras depend on the previous screen, the tutorial and ownership.
 */
#include "cards/WrestlerCardView.h"

#include <algorithm>

#include "cards/UICards.h"
#include "cards/UISkin.h"
#include "data/catalogue/DataLoader.h"
#include "data/session/BookingSession.h"
#include "data/session/EffectsSetting.h"
#include "data/session/ScreenState.h"
#include "data/session/TutorialState.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/system/KeyValueStore.h"
#include "player/PlayerController.h"
#include "shell/SoundController.h"
#include "shell/UIController.h"
#include "shell/kit/CardArt.h"
#include "shell/kit/Look.h"

namespace tuvex {
namespace {

void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* o = object.Get()) o->SetActive(shown);
}

// Overload for widgets: it switches the whole object that carries the graphic, children included,
// and ignores a null pointer, so callers can pass Get() straight in.
void SetShown(platform::Graphic* graphic, bool shown) {
  if (graphic) graphic->GetGameObject()->SetActive(shown);
}

// Asks about the screen on show now, whereas FromShop and FromCalendar ask about the one before
// it. Without a screen controller or a current panel the answer is no.
bool OnShop() {
  const UIController* screens = UIController::Instance();
  const Panel* current = screens ? screens->Current() : nullptr;
  return current && current->screenType == ScreenType::Shop;
}

bool FromShop() {
  const UIController* screens = UIController::Instance();
  return screens && screens->IsPreviousShop();
}

bool FromCalendar() {
  const UIController* screens = UIController::Instance();
  return screens && screens->IsPreviousCalendar();
}

// Takes the colour from the loaded Look when its table reaches this alignment, then from the
// built-in steps, and ends at white for a value past both tables.
platform::Color AlignColor(WrestlerBaseCard::Align align) {
  const auto at = static_cast<std::size_t>(align);
  const Look* look = Look::Instance();
  if (look && at < look->schemeAlign.size()) return look->schemeAlign[at];
  return at < Look::ALIGN_STEPS.size() ? Look::ALIGN_STEPS[at] : platform::Color::White();
}

// The ids of a character's versions in catalogue order, or null for an unknown character. The
// position in this list decides the letter on a tab, and entry 1 is read as the B version.
const std::vector<int32_t>* Versions(int32_t characterNumber) {
  return DataLoader::Instance().gimmicks.Find(characterNumber);
}

}  // namespace

// ---- rules ----

std::string WrestlerCardView::RoleText(CardType kind) {
  switch (kind) {
    case CardType::EVENT: return "Trainer";
    case CardType::BLOOD_FEUD: return "Agent";
    case CardType::SPONSOR: return "Executive";
    case CardType::SKIT: return "Celebrity";
    default: return "";
  }
}

// Looks the card up in the catalogue list, not in wcards. With the list 10, 11, 12, card 12 gives
// 2 and so the letter C, even if it sits on the second tab.
int WrestlerCardView::VersionPosition(const BaseCard& card) {
  const auto* wrestler = dynamic_cast<const WrestlerBaseCard*>(&card);
  const auto* list = wrestler ? Versions(wrestler->characterNumber) : nullptr;
  if (!list) return -1;
  const auto at = std::find(list->begin(), list->end(), card.id);
  return at == list->end() ? -1 : static_cast<int>(at - list->begin());
}

// The singular also covers 0 and below: 1 gives "Injured for 1 Show", 2 gives "Injured for 2
// Shows".
std::string WrestlerCardView::InjuryText(int32_t duration) {
  return "Injured for " + std::to_string(duration) + (duration <= 1 ? " Show" : " Shows");
}

// Each segment type has its own slots in cardIDs that count as booked, and its own icon number: 0
// for matches, 1 for skits, 2 for mic spots. The search stops at the first segment that holds the
// card, so show order decides between two bookings.
std::optional<int> WrestlerCardView::BookedIcon(const Show& show, int32_t cardId) {
  using Type = Segment::SegmentType;
  for (const Segment& segment : show.segments) {
    std::vector<std::size_t> positions;
    int icon = 0;
    switch (segment.segmentType) {
      case Type::MATCH:
      case Type::MATCH3: positions = {2, 4, 6}; break;
      case Type::MATCH4: positions = {2, 4, 6, 8}; break;
      case Type::TAG_MATCH:
      case Type::TAG3_MATCH:
      case Type::TAG2_MATCH: positions = {2, 3, 4, 6, 7, 8}; break;
      case Type::MIC_SPOT:
        positions = {1, 2, 3, 4, 5};
        icon = 2;
        break;
      case Type::SKIT:
        positions = {1, 2, 3, 4, 5, 6};
        icon = 1;
        break;
      default: continue;  // battle royals are not searched
    }
    // Slots past the end of cardIDs are skipped, so a segment with fewer entries than its type
    // allows is searched as far as it goes.
    for (std::size_t at : positions)
      if (at < segment.cardIDs.size() && segment.cardIDs[at] == cardId) return icon;
  }
  return std::nullopt;
}

// Builds two parallel lists and reads both at index. For player federation 2 and scheme 1 without
// a second brand, the federations are 0, 1, 3, 4 and the colours 0, 2, 3, so index 1 gives
// federation 1 with scheme 2.
std::optional<WrestlerCardView::Badge> WrestlerCardView::RivalBadge(int index, int playerFederation, int colorScheme,
                                                                    bool secondActive, int secondColor,
                                                                    int secondActivity, int playerScheme) {
  std::vector<int> others;
  for (int f = 0; f < 5; ++f)
    if (f != playerFederation) others.push_back(f);
  std::vector<int> colors;
  for (int c = 0; c < 4; ++c)
    if (c != colorScheme && !(secondActive && c == secondColor)) colors.push_back(c);
  // The second brand's colour was left out above and goes back in at its activity, counted from 1.
  // With scheme 1, second colour 3 and activity 2, the list 0, 2 becomes 0, 3, 2. An activity one
  // past the end still appends; anything beyond would insert outside the vector, so it is refused.
  if (secondActive) {
    const int at = secondActivity - 1;
    if (at < 0 || at > static_cast<int>(colors.size())) {
      platform::Log("WrestlerCardView: the second brand's activity " + std::to_string(secondActivity) +
                    " places no colour in the badge list; no badge");
      return std::nullopt;
    }
    colors.insert(colors.begin() + at, secondColor);
  }
  // The roster kept by the federations feature (3) takes the player's own scheme, not the list's.
  const bool listColour = index != 3;
  // Index 3 is checked against the federations alone, because the colour list usually holds three
  // entries and that index doesn't read it.
  if (index < 0 || index >= static_cast<int>(others.size()) ||
      (listColour && index >= static_cast<int>(colors.size()))) {
    platform::Log("WrestlerCardView: federation index " + std::to_string(index) + " is past the badge lists; no badge");
    return std::nullopt;
  }
  return Badge{others[static_cast<std::size_t>(index)], listColour ? colors[static_cast<std::size_t>(index)] : playerScheme};
}

// Icon cards carry their character's number in icon, so they sort ahead of cards whose icon is 0.
// Cards given as id 20 icon 0, id 7 icon 5, id 12 icon 0 come out as 7, 12, 20. Entries are
// dereferenced unchecked, so the list must hold no nulls.
void WrestlerCardView::OrderTabs(CardList& cards) {
  std::stable_sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) {
    if (a->icon != b->icon) return a->icon > b->icon;
    return a->id < b->id;
  });
}

// ---- lifecycle ----

void WrestlerCardView::Awake() {
  CardView::Awake();
  // The click handlers capture this Ref and test it on each click instead of holding a raw pointer
  // to the view.
  platform::Ref<WrestlerCardView> self(this);
  // A heart's button is its mark's parent.
  const auto wire = [&](platform::GameObject* object, void (WrestlerCardView::*act)()) {
    auto* button = object ? object->GetComponent<platform::UIButton>() : nullptr;
    if (button)
      button->onClick.Add([self, act] {
        if (WrestlerCardView* v = self.Get()) (v->*act)();
      });
  };
  const auto parentOf = [](platform::UIImage* mark) -> platform::GameObject* {
    auto* parent = mark ? platform::Transform::Of(mark->GetGameObject())->ParentTransform() : nullptr;
    return parent ? parent->GetGameObject() : nullptr;
  };
  wire(parentOf(favorite.Get()), &WrestlerCardView::SwitchFavorite);
  wire(parentOf(favorite2.Get()), &WrestlerCardView::SwitchFavorite2);
  wire(skinbutton.Get(), &WrestlerCardView::SwitchSkin);
  // A tab's place in tabs is also the index of its card in wcards, so the two orders must stay
  // matched.
  for (std::size_t i = 0; i < tabs.size(); ++i)
    if (platform::UIButton* tab = tabs[i].Get())
      tab->onClick.Add([self, i] {
        if (WrestlerCardView* v = self.Get()) v->SwitchTab(static_cast<int>(i));
      });
}

// The skin panel is a separate copied object tracked by the view, so it is destroyed here together
// with its owner.
void WrestlerCardView::OnDestroy() { CloseSkin(); }

// ---- binding ----

void WrestlerCardView::AdjustCard(const CardList* myCards) {
  if (!card) return;
  const auto* shown = dynamic_cast<const WrestlerBaseCard*>(card.get());
  if (myCards) {
    CardList list;
    for (const auto& c : *myCards) {
      if (!c) continue;
      const auto* w = dynamic_cast<const WrestlerBaseCard*>(c.get());
      // A shown wrestler gathers its icon cards and its versions; a shown icon card gathers itself
      // and the versions of the character it belongs to. The test for icon above 0 stops a
      // character numbered 0 from matching cards that belong to nobody.
      const bool same = shown ? (c->icon == shown->characterNumber && c->icon > 0) ||
                                    (w && w->characterNumber == shown->characterNumber)
                              : c->id == card->id || (w && w->characterNumber == card->icon);
      if (same) list.push_back(c);
    }
    OrderTabs(list);
    wcards = std::move(list);
    if (!shown) {
      SwitchTabNoFlip(0);
    } else {
      const int32_t remembered = platform::KeyValueStore::Instance().GetInt(VersionKey(shown->characterNumber), 0);
      // The store holds a card id, not a tab number, since tab positions shift as cards are
      // gained. An id that is missing from the list falls back to tab 0. Opening the card this way
      // writes nothing back to the store.
      const auto at = std::find_if(wcards->begin(), wcards->end(), [&](const auto& c) { return c->id == remembered; });
      SwitchTabWithoutSave(at == wcards->end() ? 0 : static_cast<int>(at - wcards->begin()));
    }
  }
  // Start with the whole strip hidden. LabelTabs turns on one tab per card, so tabs left over from
  // a longer list stay off.
  for (auto& tab : tabs)
    if (platform::UIButton* t = tab.Get()) t->GetGameObject()->SetActive(false);
  if (OnShop()) {
    SetShown(logo.Get(), shown != nullptr);
    if (platform::UIImage* frame = outline.Get())
      frame->SetColor(shown ? AlignColor(shown->currentCharacterAllignment) : platform::Color::White());
  }
  if (!wcards) return;
  // This has to come before LabelTabs, which would otherwise give the added versions no tab.
  if (FromCalendar() && !TutorialState::IsRunning() && !OnShop()) AddMissingVersions();
  LabelTabs();
  // The picture keeps its template's scale: drawn portraits and emblems are made to the frame.
}

// Leaves the selection and the bound card alone, so nothing here rebinds through Refresh or closes
// an open skin panel.
void WrestlerCardView::Readjust() {
  if (!card) return;
  if (wcards) LabelTabs();
  SelectMisc();
}

// Extends wcards with catalogue versions the player does not own, so they can be looked at as grey
// tabs. Needs wcards to be set, which AdjustCard checks before calling.
void WrestlerCardView::AddMissingVersions() {
  const PlayerController* player = UIController::Player();
  const DataLoader& loader = DataLoader::Instance();
  // Remember the card itself, because prevTab will point at another entry once the list is sorted
  // again.
  const std::shared_ptr<BaseCard> showing =
      prevTab >= 0 && prevTab < static_cast<int>(wcards->size()) ? (*wcards)[static_cast<std::size_t>(prevTab)] : card;
  auto listed = [&](int32_t id) {
    return std::any_of(wcards->begin(), wcards->end(), [id](const auto& c) { return c->id == id; });
  };
  if (const auto* wrestler = dynamic_cast<const WrestlerBaseCard*>(card.get())) {
    if (const auto* list = Versions(wrestler->characterNumber))
      for (int32_t id : *list) {
        // An owned version that is absent from the list is skipped too, so a catalogue copy never
        // stands in for the player's own card.
        if (listed(id) || (player && player->IsOwned(id))) continue;
        if (const auto* found = loader.wrestlers.Find(id); found && *found) wcards->push_back(*found);
      }
  } else {
    // An icon card gets at most one version added: the first catalogue wrestler of its character
    // ends the search, whether or not it was already listed. The player's own copy is preferred
    // over the catalogue's.
    for (const auto& [id, w] : loader.wrestlers) {
      if (!w || w->characterNumber != card->icon) continue;
      if (!listed(id)) {
        std::shared_ptr<BaseCard> own = player && player->IsOwned(id) ? player->GetCard(id) : nullptr;
        wcards->push_back(own ? own : w);
      }
      break;
    }
  }
  OrderTabs(*wcards);
  // The tab that holds the card on show stays highlighted, so a tap never stores another version.
  const auto at = std::find(wcards->begin(), wcards->end(), showing);
  // The match is by pointer, not by id. If B was alone on tab 0 and A is added, the sort puts A
  // first and the highlight moves to tab 1. Refresh isn't run, as the bound card hasn't changed.
  if (at != wcards->end()) SelectTab(static_cast<int>(at - wcards->begin()));
}

// Names and colours one tab per card, relying on the tab's layout: child 0 is the coloured image
// and child 1 the letter. Cards beyond the number of tabs get none.
void WrestlerCardView::LabelTabs() {
  const PlayerController* player = UIController::Player();
  SetShown(icontab.Get(), false);
  auto child = [](platform::UIButton* tab, int n) -> platform::GameObject* {
    platform::GameObject* o = tab->GetGameObject();
    return o->ChildCount() > n ? o->GetChild(n) : nullptr;
  };
  // An icon card hides the letter of its tab, and sorting puts icon cards first, so the first
  // tab's letter is restored before labelling again.
  if (!tabs.empty() && tabs[0].Get())
    if (platform::GameObject* letter = child(tabs[0].Get(), 1)) letter->SetActive(true);
  for (std::size_t i = 0; i < wcards->size() && i < tabs.size(); ++i) {
    platform::UIButton* tab = tabs[i].Get();
    if (!tab) continue;
    tab->GetGameObject()->SetActive(true);
    const BaseCard& entry = *(*wcards)[i];
    platform::GameObject* colour = child(tab, 0);
    platform::GameObject* letter = child(tab, 1);
    auto* image = colour ? colour->GetComponent<platform::UIImage>() : nullptr;
    const auto* w = dynamic_cast<const WrestlerBaseCard*>(&entry);
    if (!w) {
      const std::string role = RoleText(entry.cardType);
      // A kind without a role keeps its tab visible but gets neither role text nor a new colour.
      if (role.empty()) continue;
      if (platform::UILabel* label = icontab.Get()) {
        label->SetText(role);
        label->GetGameObject()->SetActive(true);
      }
      if (letter) letter->SetActive(false);
      if (image) image->SetColor(SELECTED_TAB);
      continue;
    }
    const int position = VersionPosition(entry);
    // The letter follows the catalogue position, so a player holding A and C sees those two
    // letters side by side. A fifth or unlisted version gets an empty label.
    if (auto* text = letter ? letter->GetComponent<platform::UILabel>() : nullptr)
      text->SetText(position >= 0 && position < 4 ? tablabel[static_cast<std::size_t>(position)] : "");
    if (!image) continue;
    const bool owned = player && player->IsOwned(entry.id);
    if (!owned) {
      image->SetColor(UNOWNED_TAB);
    } else if (w->currentCharacterAllignment == WrestlerBaseCard::Align::Tweener) {
      image->SetColor(platform::Color(0, 0, 0, 1));
    } else {
      image->SetColor(AlignColor(w->currentCharacterAllignment));
    }
    // The selected tab keeps its highlight whatever its version's colour.
    if (static_cast<int>(i) == prevTab) image->SetColor(SELECTED_TAB);
  }
}

// ---- tabs ----

void WrestlerCardView::SelectTab(int index) {
  auto imageOf = [this](int at) -> platform::UIImage* {
    if (at < 0 || at >= static_cast<int>(tabs.size()) || !tabs[static_cast<std::size_t>(at)].Get()) return nullptr;
    platform::GameObject* o = tabs[static_cast<std::size_t>(at)]->GetGameObject();
    return o->ChildCount() > 0 ? o->GetChild(0)->GetComponent<platform::UIImage>() : nullptr;
  };
  if (prevTab >= 0 && prevTab < static_cast<int>(tabs.size()))
    if (platform::UIButton* old = tabs[static_cast<std::size_t>(prevTab)].Get()) {
      // The old tab is released before the new one is marked, so selecting the same tab again
      // still ends with it highlighted.
      old->SetInteractable(true);
      if (platform::UIImage* image = imageOf(prevTab)) {
        image->SetRaycastTarget(true);
        image->SetColor(platform::Color::White());
      }
      // Puts the released tab back into a fixed overlap order: tab 0 returns to place 3, tab 1 to
      // place 2, tab 3 to place 0. Higher tabs are held at 0.
      old->GetGameObject()->SetSiblingIndex(std::max(0, 3 - prevTab));
    }
  if (index >= 0 && index < static_cast<int>(tabs.size()))
    if (platform::UIButton* now = tabs[static_cast<std::size_t>(index)].Get()) {
      now->SetInteractable(false);
      if (platform::UIImage* image = imageOf(index)) {
        image->SetRaycastTarget(false);
        image->SetColor(SELECTED_TAB);
      }
      now->GetGameObject()->SetAsLastSibling();
    }
  // The icon card's role label stays over the tab it names.
  if (platform::UILabel* role = icontab.Get()) role->GetGameObject()->SetAsLastSibling();
  prevTab = index;
}

// Repaints the front for one entry of wcards; an index outside the list leaves the current card in
// place.
void WrestlerCardView::Refresh(int index) {
  if (!wcards || index < 0 || index >= static_cast<int>(wcards->size())) return;
  // Binding comes first, because the steps below read card rather than taking the entry as a
  // parameter.
  SelectCard((*wcards)[static_cast<std::size_t>(index)]);
  const PlayerController* player = UIController::Player();
  SwitchBelt(player && player->IsChamp(card->id));
  // Hides the belts again and rebuilds them from the title holders, so the final belt display
  // comes from this call, not from the switch before it.
  SelectBelt();
  SelectMisc();
  SelectGimmick();
}

// Out-of-range indexes fall back to the first card: 7 in a list of three becomes 0.
void WrestlerCardView::SwitchTabWithoutSave(int index) {
  if (!wcards) return;
  if (index >= static_cast<int>(wcards->size()) || index < 0) index = 0;
  SelectTab(index);
  Refresh(index);
}

// Sorts again before selecting, so the index refers to the sorted order. Only a negative index is
// corrected; one past the end would move the highlight while Refresh does nothing.
void WrestlerCardView::SwitchTabNoFlip(int index) {
  if (!wcards) return;
  OrderTabs(*wcards);
  if (index < 0) index = 0;
  SelectTab(index);
  Refresh(index);
}

void WrestlerCardView::SwitchTab(int index) {
  if (!wcards) return;
  if (index < 0) index = 0;
  // Unlike SwitchTabWithoutSave, a tap past the end is refused before any state changes, so
  // neither the stored version nor the highlight is touched.
  if (index >= static_cast<int>(wcards->size())) {
    platform::Log("WrestlerCardView: tab " + std::to_string(index) + " has no card; nothing chosen");
    return;
  }
  ScreenState::Instance().isFlip = false;
  const auto& entry = (*wcards)[static_cast<std::size_t>(index)];
  const auto* w = dynamic_cast<const WrestlerBaseCard*>(entry.get());
  // Browsing that began in the shop must not replace the version the player chose, and icon cards
  // have no version to remember.
  if (w && !FromShop()) platform::KeyValueStore::Instance().SetInt(VersionKey(w->characterNumber), entry->id);
  SelectTab(index);
  Refresh(index);
}

// ---- belts ----

void WrestlerCardView::SelectBelt() {
  for (auto& belt : belts) SetShown(belt.Get(), false);
  beltIndex = 0;
  const PlayerController* player = UIController::Player();
  if (!player || !card) return;
  for (const auto& [title, holders] : player->champions)
    if (std::any_of(holders.begin(), holders.end(), [this](const auto& h) { return h && h->id == card->id; }))
      AdjustBelt(title);
}

void WrestlerCardView::AdjustBelt(Segment::TitleMatchType beltID) {
  if (belts.empty()) return;
  // Titles beyond the slots reuse the last one. With two slots and three titles, the third belt
  // replaces the second on show, while beltIndex still ends at 3.
  const std::size_t at = std::min(static_cast<std::size_t>(beltIndex), belts.size() - 1);
  if (platform::UIImage* icon = belts[at].Get()) {
    icon->GetGameObject()->SetActive(true);
    if (const Look* look = Look::Instance()) icon->SetSprite(look->SetBelt(beltID));
  }
  ++beltIndex;
}

void WrestlerCardView::SwitchBelt(bool isEnabled) {
  // beltIndex can exceed the number of slots, hence the cap. The lower bound matters because a
  // negative value cast to an unsigned size would become huge.
  const std::size_t count = std::min(static_cast<std::size_t>(std::max(beltIndex, 0)), belts.size());
  for (std::size_t i = 0; i < count; ++i) SetShown(belts[i].Get(), isEnabled);
}

// ---- the front's lines and marks ----

void WrestlerCardView::SelectMisc() {
  const PlayerController* player = UIController::Player();
  SetShown(animator, EffectsSetting::Instance().isFoilPlasma);
  // Favourites are offered when coming from the calendar, outside the tutorial and the shop, and
  // not for icon cards. The heart's parent is switched because that object is the button.
  const bool hearts = FromCalendar() && !TutorialState::IsRunning() && !OnShop() && card->icon == 0;
  for (platform::UIImage* heart : {favorite.Get(), favorite2.Get()})
    if (heart)
      if (auto* parent = platform::Transform::Of(heart->GetGameObject())->ParentTransform())
        parent->GetGameObject()->SetActive(hearts);
  if (platform::UIImage* heart = favorite.Get()) heart->SetFillAmount(player && player->IsFavorite(card->id) ? 1 : 0);
  if (platform::UIImage* heart = favorite2.Get()) heart->SetFillAmount(player && player->IsFavorite2(card->id) ? 1 : 0);
  const auto* wrestler = dynamic_cast<const WrestlerBaseCard*>(card.get());
  const bool owned = player && player->IsOwned(card->id);
  if (platform::UIImage* frame = outline.Get())
    frame->SetColor(wrestler && owned ? AlignColor(wrestler->currentCharacterAllignment) : platform::Color::White());
  // An icon card has no status, federation or booking mark, so it takes the plain logo and leaves
  // before the wrestler lines.
  if (!wrestler) {
    SetShown(last, false);
    SetShown(label.Get(), true);
    SetShown(income.Get(), false);
    SetShown(fed.Get(), false);
    if (platform::UIImage* l = logo.Get()) l->SetSprite(logoReg);
    return;
  }
  if (platform::UILabel* name = label.Get())
    if (const Look* look = Look::Instance()) look->GetFactionFont(wrestler->faction, wrestler->WrestlerType(), name);
  // DuplicateSegment also sets the booking icon as it answers, so it must run before the booked
  // mark is shown.
  const bool booked = !FromCalendar() && DuplicateSegment();
  SetShown(last, booked);
  SetShown(label.Get(), !booked);
  if (booked)
    if (platform::UILabel* text = lastName.Get(); text && label.Get()) {
      // The booked mark replaces the normal name label, so it copies that label's look and text.
      // This relies on the faction font having been applied to the label above.
      text->SetSettings(label->Settings());
      text->SetText(label->Text());
    }
  SelectStatusLine(*wrestler, owned);
  SelectBadge(*wrestler, owned);
}

// Shows at most one message. For an owned card injury beats a status upgrade, which beats the
// debut bonus: a maxed wrestler out for 3 shows reads "Injured for 3 Shows".
void WrestlerCardView::SelectStatusLine(const WrestlerBaseCard& wrestler, bool owned) {
  platform::UILabel* line = income.Get();
  if (!line) return;
  // The pulse below loops without end, so the old one is stopped first; otherwise each repaint
  // would add another fade on the same label, and a hidden line would keep pulsing.
  platform::Tweens::KillByTarget(line);
  const PlayerController* player = UIController::Player();
  const Look* look = Look::Instance();
  const bool debut = player && player->DebutBonus().count(wrestler.id) != 0;
  bool shown = owned && (debut || wrestler.injured || wrestler.IsMaxed());
  if (shown) {
    if (wrestler.injured) {
      line->SetText(InjuryText(wrestler.injureDuration));
      line->SetColor(look ? look->decashColor : Look::SPEND_RED);
    } else if (wrestler.IsMaxed()) {
      line->SetText("Status Upgrade Eligible");
      line->SetColor(look ? look->cashColor : Look::GAIN_GREEN);
    } else {
      line->SetText("Debut Bonus Eligible");
      line->SetColor(platform::Color(0, 0, 0, 1));
    }
  } else if (!owned && !FromShop()) {
    const auto* list = Versions(wrestler.characterNumber);
    const bool manyVersions = list && list->size() >= 2;
    // Entry 1 is read only after the list is known to have two versions.
    const bool ownsB = manyVersions && player && player->IsOwned((*list)[1]);
    // The shop hint appears for an unowned B at once, but for an unowned C or D only when the
    // player already has B.
    if (wrestler.IsB() || (wrestler.IsCD() && ownsB)) {
      shown = true;
      line->SetText("Collect from the Daily Shop");
      line->SetColor(platform::Color(0, 0, 0, 1));
    }
  }
  line->GetGameObject()->SetActive(shown);
  if (!shown) return;
  // A pulse stopped midway can leave the line half faded, so it restarts from full opacity.
  line->SetAlpha(1);
  platform::Tweens::Fade(line, MARK_LOW, MARK_PULSE).SetEase(platform::Ease::LINEAR).SetLoops(-1, platform::LoopType::YOYO);
}

// Picks the federation picture, its colour and the logo print. A rival roster is tried first, then
// the second brand, then the player's own federation; local wrestlers and unowned cards outside a
// rival roster keep the regular logo.
void WrestlerCardView::SelectBadge(const WrestlerBaseCard& wrestler, bool owned) {
  const PlayerController* player = UIController::Player();
  platform::UIImage* badge = fed.Get();
  platform::UIImage* print = logo.Get();
  const int index = player ? player->IsInCertainFed(wrestler.characterNumber) : -1;
  SetShown(badge, index >= 0);
  if (wrestler.IsLocal()) {
    if (print) print->SetSprite(logoReg);
    return;
  }
  const Look* look = Look::Instance();
  const auto& federations = DataLoader::Instance().federations;
  // Uses the clean logo and turns the badge back on, which was hidden above for wrestlers in no
  // rival roster. A federation or scheme outside its table leaves that part of the badge
  // unchanged.
  auto paint = [&](int federation, int scheme) {
    if (print) print->SetSprite(logoClean);
    if (!badge) return;
    badge->GetGameObject()->SetActive(true);
    if (federation >= 0 && federation < static_cast<int>(federations.size()))
      badge->SetSprite(federations[static_cast<std::size_t>(federation)].sprite);
    if (look && scheme >= 0 && scheme < static_cast<int>(look->schemeA.size()))
      badge->SetColor(look->schemeA[static_cast<std::size_t>(scheme)]);
  };
  // This stored value feeds the rival list and the player's own badge while a second brand runs.
  // Without a second brand, the player's badge uses the player's ColorScheme() instead.
  const int colorScheme = platform::KeyValueStore::Instance().GetInt("ColorScheme", 0);
  if (index >= 0) {
    const bool second = player->IsSecondActive() && player->SFed();
    const auto choice = RivalBadge(index, player->Federation(), colorScheme, second,
                                   second ? player->SFed()->color : -1, second ? player->SFed()->activity : 0,
                                   player->ColorScheme());
    if (!choice) {
      SetShown(badge, false);
      if (print) print->SetSprite(logoReg);
      return;
    }
    return paint(choice->federation, choice->scheme);
  }
  if (!owned || !player) {
    if (print) print->SetSprite(logoReg);
    return;
  }
  if (player->IsSecondActive() && player->SFed()) {
    const auto& second = *player->SFed();
    if (second.wrestlers.count(wrestler.characterNumber) != 0) return paint(player->SecondFederation(), second.color);
    return paint(player->Federation(), colorScheme);
  }
  // With no one in a federation there is no roster to mark, so owned cards keep the regular logo.
  if (!player->IsAnyoneInFed()) {
    if (print) print->SetSprite(logoReg);
    return;
  }
  paint(player->Federation(), player->ColorScheme());
}

bool WrestlerCardView::DuplicateSegment() {
  // The lookup reads the show before the one whose week is being set up: the week's showID
  // counts shows from 1, and the entry before it is last week's booked show.
  const std::optional<Week>& week = BookingSession::Instance().week;
  // A showID of 0 must stop here: the subtraction below is unsigned in effect and would turn it
  // into a huge index. House shows get no booking mark.
  if (!week || week->showID <= 0 || week->number == Week::HOUSE_SHOW || !card) return false;
  const PlayerController* player = UIController::Player();
  if (!player) return false;
  const ShowList& shows = player->MyShows();
  const auto at = static_cast<std::size_t>(week->showID - 1);
  if (at >= shows.size() || !shows[at]) return false;
  const auto icon = BookedIcon(*shows[at], card->id);
  if (!icon) return false;
  if (platform::UIImage* image = lastIcon.Get()) {
    const Look* look = Look::Instance();
    // The icon number from BookedIcon is an index into segments. If the table is too short the old
    // sprite stays, but the card still counts as booked.
    if (look && *icon < static_cast<int>(look->segments.size()))
      image->SetSprite(look->segments[static_cast<std::size_t>(*icon)]);
  }
  return true;
}

void WrestlerCardView::SelectGimmick() {
  const PlayerController* player = UIController::Player();
  const bool owned = player && player->IsOwned(card->id);
  // A card reached from the shop can be turned over and is drawn in colour even when it isn't
  // owned.
  const bool usable = owned || FromShop();
  if (platform::UIButton* button = flipButton.Get()) button->SetInteractable(usable);
  if (platform::UIImage* picture = cardImage.Get()) picture->SetGray(!usable);
  if (platform::UIImage* floor = ring.Get()) floor->SetGray(!usable);
  const auto* wrestler = dynamic_cast<const WrestlerBaseCard*>(card.get());
  if (!wrestler) {
    SetShown(skinbutton, false);
    SetShown(darkening, false);
  } else {
    const auto* list = Versions(wrestler->characterNumber);
    // A character without a version list counts as having a single version.
    const int versions = list ? static_cast<int>(list->size()) : 1;
    int ownedVersions = 0;
    if (list && player)
      for (int32_t id : *list) ownedVersions += player->IsOwned(id) ? 1 : 0;
    const bool tutorial = TutorialState::IsRunning();
    // The skin button needs at least two owned versions, while the darkening is kept for an
    // unusable card of a character with one version. Both stay off during the tutorial.
    SetShown(skinbutton, usable && FromCalendar() && !tutorial && ownedVersions >= 2 && versions > 1);
    SetShown(darkening, !usable && !tutorial && versions == 1);
  }
  // An open skin panel was set up for the view's earlier state, so it is closed on each card
  // change.
  CloseSkin();
}

// Clears the reference after destroying the panel, so calling it with nothing open does nothing.
void WrestlerCardView::CloseSkin() {
  if (UISkin* panel = skin.Get()) platform::Destroy(panel->GetGameObject());
  skin = nullptr;
}

// ---- buttons ----

void WrestlerCardView::SwitchFavorite() {
  PlayerController* player = UIController::Player();
  if (!player || !card) return;
  SoundController* sound = SoundController::Instance();
  if (player->IsFavorite(card->id)) {
    if (platform::UIImage* heart = favorite.Get()) heart->SetFillAmount(0);
    if (sound) sound->PlayFav1Unselected();
    player->RemoveFavorite(card->id);
  } else {
    if (platform::UIImage* heart = favorite.Get()) heart->SetFillAmount(1);
    if (sound) sound->PlayFav1Selected();
    player->AddFavorite(card->id);
  }
}

// The second mark works like the first but is kept separately, so a card can carry both.
void WrestlerCardView::SwitchFavorite2() {
  PlayerController* player = UIController::Player();
  if (!player || !card) return;
  SoundController* sound = SoundController::Instance();
  if (player->IsFavorite2(card->id)) {
    if (platform::UIImage* heart = favorite2.Get()) heart->SetFillAmount(0);
    if (sound) sound->PlayFav2Unselected();
    player->RemoveFavorite2(card->id);
  } else {
    if (platform::UIImage* heart = favorite2.Get()) heart->SetFillAmount(1);
    if (sound) sound->PlayFav2Selected();
    player->AddFavorite2(card->id);
  }
}

// Passes the purchase through UICards' fields, which must be filled before the call. The card is
// the one on show, but the id is that of the first entry in wcards, or the card's own when there
// is no list. Icon cards are ignored.
void WrestlerCardView::BuyWrestlerGimmick() {
  UICards* cards = UICards::Instance();
  auto wrestler = std::dynamic_pointer_cast<WrestlerBaseCard>(card);
  if (!cards || !wrestler) return;
  cards->pdCard = wrestler;
  cards->pdID = wcards && !wcards->empty() ? wcards->front()->id : card->id;
  cards->TryToBuyGimmick();
}

void WrestlerCardView::SwitchSkin() {
  platform::GameObject* prefab = skinPrefab.Get();
  if (!prefab || !card) return;
  // Closing first keeps one panel at a time, since skin can track a single copy.
  CloseSkin();
  // On the face, so the flip face stays the view's second-to-last child.
  platform::GameObject* face = FlipFace();
  platform::GameObject* copy = platform::Instantiate(prefab, face ? face : GetGameObject());
  // The copy is switched on before Init, as the source may be a hidden template.
  copy->SetActive(true);
  skin = copy->GetComponent<UISkin>();
  if (UISkin* panel = skin.Get()) panel->Init(this);
}

}  // namespace tuvex
