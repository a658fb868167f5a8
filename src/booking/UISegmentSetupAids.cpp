// The booking aids beside the setup screen's core flow: the rules that refuse a pick (the Loser
// Leaves Town match, the once-a-month icons, a faction feud card that can no longer be filled),
// the tag team and blood feud cards earned by booking the right wrestlers together, the quick
// pick, the floating bonus labels, the title contender choice and the referee control.
#include <algorithm>
#include <array>
#include <utility>

#include "booking/SegmentSlots.h"
#include "booking/UISegmentSetup.h"
#include "booking/UIShowSetup.h"
#include "data/catalogue/DataLoader.h"
#include "data/seams/UIPopUpSeam.h"
#include "data/session/BookingSession.h"
#include "data/session/ScreenState.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Ease.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "player/PlayerController.h"
#include "shell/SoundController.h"
#include "shell/UIController.h"
#include "shell/screens/UIPopUp.h"

namespace tuvex {

namespace {

using SegmentType = Segment::SegmentType;
using TitleMatchType = Segment::TitleMatchType;

// LoserLeavesTownChecks refuses below these counts, so 17 eligible men pass and 16 do not; for
// women the line lies between 8 and 7.
constexpr std::size_t LOSER_MEN = 17;
constexpr std::size_t LOSER_WOMEN = 8;
// IconRule rounds a show's ID down to a multiple of this to find where its month begins.
constexpr int32_t MONTH_SHOWS = 4;

// Gives null for an empty slot as well as for another type of card, so callers need one test. The
// pointer does not own the card: it holds good while the slot or a shared pointer keeps the card.
const WrestlerBaseCard* AsWrestler(const std::shared_ptr<BaseCard>& card) {
  return card && card->cardType == CardType::WRESTLER ? dynamic_cast<const WrestlerBaseCard*>(card.get()) : nullptr;
}

// Which genders a Loser Leaves Town match of this filter needs enough of.
std::pair<bool, bool> LoserNeeds(CardFilter filter) {
  // The pair reads {men, women}. Filters not named here ask for men alone.
  switch (filter) {
    case CardFilter::WRESTLERS_ALL:
    case CardFilter::WRESTLERS_MIXED:
    case CardFilter::WRESTLERS_OPENER:
    case CardFilter::WRESTLERS_MIDCARDER: return {true, true};
    case CardFilter::WRESTLERS_LADIES: return {false, true};
    default: return {true, false};
  }
}

}  // namespace

// Offsets for the bonus labels. ShowBonuses starts at the first entry and then draws from the rest
// at random, so a lone bonus appears around {0, -175}.
const std::vector<platform::Vector2> UISegmentSetup::BONUS_ANCHORS{
    {0, -175}, {-80, -50}, {80, -300}, {80, -50}, {-80, -300}, {80, 75}, {-80, 75}, {80, 200}, {-80, 200}};

// The search ends at the first entry of this title, even when that entry has no holders.
std::shared_ptr<WrestlerBaseCard> UISegmentSetup::FirstHolder(TitleMatchType title) {
  const PlayerController* player = Player();
  if (!player) return nullptr;
  for (const auto& slots : player->Champions())
    if (slots.type == title) return slots.holders.empty() ? nullptr : slots.holders.front();
  return nullptr;
}

// The test flips with the brand being booked: on the second brand a wrestler outside its roster is
// kept out, on the main brand one inside it is. Locals and crossover shows are exempt, and with no
// second brand nobody is kept out.
bool UISegmentSetup::OffBrand(const WrestlerBaseCard& wrestler) {
  const PlayerController* player = Player();
  if (!player || !player->IsSecondActive() || wrestler.IsLocal() || UIShowSetup::IsCrossover()) return false;
  const bool onSecondRoster = player->SFedWrestlers().count(wrestler.characterNumber) != 0;
  return player->IsSecondFed() ? !onSecondRoster : onSecondRoster;
}

// The slot is set to null rather than erased, because slot numbers carry meaning and the cards
// behind it must keep theirs.
void UISegmentSetup::EmptySlot(int32_t slot) {
  CardList* cards = Cards();
  if (cards && slot >= 0 && slot < static_cast<int32_t>(cards->size())) (*cards)[static_cast<std::size_t>(slot)] = nullptr;
}

const WrestlerBaseCard* UISegmentSetup::WrestlerAt(int32_t slot) const { return AsWrestler(CardAt(slot)); }

Segment::TitleMatchType UISegmentSetup::StipulationTitle(int32_t cardId) {
  const PlayerController* player = Player();
  // Cards 620 and 623 stand for belts that depend on the player, so without a player they give
  // NONE like an unknown card.
  switch (cardId) {
    case 618: return TitleMatchType::WORLD;
    case 619: return TitleMatchType::CONTINENTAL;
    case 620: return player ? player->ChampOneType() : TitleMatchType::NONE;
    case 622: return TitleMatchType::LADIES;
    case 623: return player ? player->ChampTwoType() : TitleMatchType::NONE;
    default: return TitleMatchType::NONE;
  }
}

bool UISegmentSetup::IsPopUpShowing() {
  const UIController* screens = UIController::Instance();
  const Panel* popUp = screens ? screens->GetScreen(ScreenType::PopUp) : nullptr;
  return popUp && popUp->GetGameObject() && popUp->GetGameObject()->ActiveSelf();
}

bool UISegmentSetup::ManagerRefusesAny(const FlavorBaseCard& manager,
                                       const std::vector<const WrestlerBaseCard*>& wrestlers) {
  // An empty type counts as no demand, the same as "All". In the test below a blockManager of 0
  // likewise blocks nobody, and an empty list of wrestlers is not refused.
  const bool anyType = manager.characterType.empty() || manager.characterType == "All";
  return std::any_of(wrestlers.begin(), wrestlers.end(), [&](const WrestlerBaseCard* w) {
    return (manager.blockManager != 0 && w->characterNumber == manager.blockManager) ||
           (manager.characterAlignment != WrestlerBaseCard::Align::All &&
            w->currentCharacterAllignment != manager.characterAlignment) ||
           (manager.characterStatus != WrestlerBaseCard::Status::All &&
            w->currentCharacterStatus != manager.characterStatus) ||
           (!anyType && w->WrestlerType() != manager.characterType);
  });
}

bool UISegmentSetup::CollectsBonuses() {
  const UIController* screens = UIController::Instance();
  // With no screen controller there is no board to be bound from, so bonuses are collected.
  if (!screens) return true;
  const bool boardCurrent = screens->Current() && screens->Current()->screenType == ScreenType::ShowSetup;
  return !screens->IsPreviousShowSetup() && !boardCurrent;
}

bool UISegmentSetup::Offers(int32_t slot, std::size_t n) const {
  const UISelector* picker = PickerAt(slot);
  // A slot without a picker fails even for n = 0, while a picker with an empty list passes for 0.
  // UpdateFeud relies on this for sides that are already full.
  return picker && picker->cards.size() >= n;
}

void UISegmentSetup::GiftCards(const std::string& message, const std::vector<int32_t>& ids) {
  // There are two routes to the same result: the pop-up is handed the ids before it is shown,
  // since it adds them while showing; without it the cards are added here.
  if (UIPopUp* popUp = UIPopUp::Current()) {
    // The pop-up adds the cards and saves the collection as it shows.
    popUp->giftCards = ids;
    popUp->Show(message);
  } else {
    PlayerController* player = Player();
    const DataLoader& loader = DataLoader::Instance();
    // An id the catalogue lacks is logged and skipped, so the rest of the gift still arrives. The
    // collection is saved once, after the loop.
    if (player) {
      for (const int32_t id : ids)
        if (auto card = loader.GetCard(id))
          player->AddCard(card, false);
        else
          platform::Log("UISegmentSetup: gift card {} is not in the catalogue; skipped", id);
      player->SaveMyCards();
    }
    ShowLoserMessage(message);
  }
  if (SoundController* sound = SoundController::Instance()) sound->StopAllRoutines();
}

// ---- refusals ----

bool UISegmentSetup::LoserLeavesTownChecks(const BaseCard& matchCard) {
  // The checks run from the kind of segment to the roster to the booked wrestlers and stop at the
  // first failure, so the player gets one message. The slots are left as they are; the result
  // tells the caller whether the pick may stay.
  Segment* segment = Edited();
  PlayerController* player = Player();
  if (!segment || !player) return false;
  if (segment->segmentType != SegmentType::MATCH) {
    ShowLoserMessage("Loser Leaves Town Match must be 1v1!");
    return false;
  }
  if (segment->isTournamentMatch) {
    ShowLoserMessage("Loser Leaves Town Match cannot occur in a tournament!");
    return false;
  }
  std::size_t men = 0;
  std::size_t women = 0;
  for (const auto& w : player->GetWrestlers()) {
    // Only wrestlers who could take part count towards the minimum: jobbers, locals, champions and
    // inactive wrestlers are passed over.
    if (!w || w->IsJobber() || w->IsLocal() || player->IsChampChar(w->id) || !w->IsActiveNow()) continue;
    ++(w->gender ? men : women);
  }
  // With 17 men and 7 women the default filters pass, but WRESTLERS_LADIES and the mixed ones are
  // refused because 7 is below 8.
  const auto [needMen, needWomen] = LoserNeeds(segment->segmentFilter);
  if ((needMen && men < LOSER_MEN) || (needWomen && women < LOSER_WOMEN)) {
    ShowLoserMessage("You must have enough wrestlers to use Loser Leaves Town Match!");
    return false;
  }
  const CardList& cards = segment->cards;
  for (std::size_t slot = 0; slot < cards.size(); ++slot) {
    const WrestlerBaseCard* w = AsWrestler(cards[slot]);
    // Empty slots and other cards are passed over, so the check also works on a half-filled row.
    if (!w) continue;
    if (w->currentCharacterStatus == WrestlerBaseCard::Status::Jobber) {
      ShowLoserMessage("Jobbers can\u2019t compete in a Loser Leaves Town Match!");
      return false;
    }
    // Outside a title match a champion is refused in whichever slot he stands. In a title match
    // slot 2 may hold a champion whose AllChampChar count is 1, but not 2 or more, and a champion
    // in slot 4 is still refused.
    const bool champion = player->IsChampChar(w->id);
    if ((!segment->isTitleMatch && champion) || (segment->isTitleMatch && slot == 2 && player->AllChampChar(w->id) > 1) ||
        (slot == 4 && champion)) {
      ShowLoserMessage("Champions cannot compete in a Loser Leaves Town Match!");
      return false;
    }
  }
  (void)matchCard;
  return true;
}

void UISegmentSetup::IconRule(int32_t index) {
  CardList* cards = Cards();
  PlayerController* player = Player();
  // This copy of the pointer keeps the icon alive after his slot is emptied below, where his id is
  // still read for the title's name. It also proves that the index lies within the row.
  const auto card = CardAt(index);
  const WrestlerBaseCard* icon = AsWrestler(card);
  if (!cards || !player || !icon || !icon->isIcon) return;
  auto& slot = (*cards)[static_cast<std::size_t>(index)];
  // A reigning icon is refused before the earlier shows are searched, so this applies even at the
  // first show of a month.
  if (player->IsChamp(icon->id)) {
    const std::string name = icon->Name();
    slot = nullptr;
    ShowLoserMessage("An Quenby Icon can appear as a WRESTLER once per in-game month.\n\n" + name +
                     " will be defending the " + std::string(Segment::TitleName(player->ChampName(icon->id))) +
                     " Title later this month.");
    return;
  }
  if (!UIShowSetup::week) return;
  const int32_t showID = UIShowSetup::week->showID;
  const ShowList& shows = player->MyShows();
  // Searches the shows of the same month before this one, using the show ID as the list index. For
  // show 10 the start is 10 - 2 = 8, so shows 8 and 9 are read; for show 8 nothing is read and the
  // icon may stay.
  for (int32_t i = std::max(0, showID - showID % MONTH_SHOWS); i < showID && i < static_cast<int32_t>(shows.size());
       ++i) {
    const auto& show = shows[static_cast<std::size_t>(i)];
    if (!show) continue;
    for (const Segment& seg : show->segments) {
      if (std::find(seg.cardIDs.begin(), seg.cardIDs.end(), icon->id) == seg.cardIDs.end()) continue;
      const std::string name = icon->Name();
      slot = nullptr;
      ShowLoserMessage("Quenby Icons can wrestle once per in-game month.\n\n" + name + " has already appeared this month.");
      return;
    }
  }
}

void UISegmentSetup::UpdateFeud() {
  Segment* segment = Edited();
  const auto flavor = CardAt(SegmentSlots::FLAVOR_CARD);
  if (!segment || !flavor || flavor->cardType != CardType::FACTION_FEUD) return;
  // Counts the slots of one side that still need a wrestler.
  const auto empties = [this](std::initializer_list<int32_t> slots) {
    std::size_t n = 0;
    for (const int32_t s : slots) n += CardAt(s) == nullptr;
    return n;
  };
  bool enough = true;
  switch (segment->segmentType) {
    case SegmentType::MATCH:
    case SegmentType::MATCH3:
    case SegmentType::MATCH4:
      // In a title match slot 2 is exempt from needing a candidate. The three-way and four-way
      // kinds are judged by slots 2 and 4 as well.
      enough = (segment->isTitleMatch || Offers(2, 1)) && Offers(4, 1);
      break;
    case SegmentType::TAG_MATCH: {
      // Partners may share the same candidates, so each picker of a side must offer as many as the
      // side has empty slots. With 2 and 3 both empty, one common candidate could not fill both,
      // so two are asked for; once one slot is filled, one is enough.
      const std::size_t e1 = empties({2, 3});
      const std::size_t e2 = empties({6, 7});
      enough = Offers(2, e1) && Offers(3, e1) && Offers(6, e2) && Offers(7, e2);
      break;
    }
    case SegmentType::TAG3_MATCH: {
      const std::size_t e1 = empties({2, 3, 4});
      const std::size_t e2 = empties({6, 7, 8});
      enough = Offers(2, e1) && Offers(3, e1) && Offers(4, e1) && Offers(6, e2) && Offers(7, e2) && Offers(8, e2);
      break;
    }
    case SegmentType::TAG2_MATCH: {
      const std::size_t e1 = empties({2, 3});
      // Here two partners face a single wrestler in slot 6, so that picker needs one candidate.
      enough = Offers(2, e1) && Offers(3, e1) && Offers(6, 1);
      break;
    }
    default: break;
  }
  if (enough) return;
  // The feud card must go before the tile is bound again, so that the pickers are filled without
  // its restrictions. The empty slot also makes a further call of UpdateFeud return at its first
  // test.
  segment->cards[SegmentSlots::FLAVOR_CARD] = nullptr;
  if (UISegment* tile = segmentDisplay.Get()) SetData(*tile);
  ShowLoserMessage(
      "You don't have enough selectable Wrestlers to use this Faction Feud card. The Wrestlers needed may be injured or "
      "currently booked in other segments on this show.");
}

// ---- cards earned by booking ----

void UISegmentSetup::CheckUnlocks() {
  Segment* segment = Edited();
  PlayerController* player = Player();
  // While a message is up nothing is given. The card stays unowned, so a later call can still
  // award it.
  if (!segment || !player || IsPopUpShowing()) return;
  const SegmentType kind = segment->segmentType;
  const bool tag = Segment::IsTagKind(kind);
  if (!tag && kind != SegmentType::MATCH && kind != SegmentType::MATCH3) return;
  std::array<FlavorBaseCard::Team, 3> teams;
  const auto add = [this](FlavorBaseCard::Team& team, std::initializer_list<int32_t> slots) {
    for (const int32_t s : slots)
      if (const auto card = CardAt(s)) team.insert(card->id);
  };
  // Tag kinds are read as two sides. Empty slots add nothing, so smaller teams pass through the
  // same slot lists.
  if (tag) {
    add(teams[0], {2, 3, 4});
    add(teams[1], {6, 7, 8});
  } else {
    // In singles and three-way matches each wrestler stands alone as a team; the third set stays
    // empty when slot 6 is.
    add(teams[0], {2});
    add(teams[1], {4});
    add(teams[2], {6});
  }
  const DataLoader& loader = DataLoader::Instance();
  for (const auto& [id, card] : loader.flavors) {
    if (!card || player->IsOwned(id)) continue;
    bool earned = false;
    if (card->cardType == CardType::BLOOD_FEUD) {
      // A three-way match can hold the feud between two of its wrestlers, so the three pairings
      // are tried in turn.
      earned = card->IsMetRequirements(teams[0], teams[1]) || card->IsMetRequirements(teams[0], teams[2]) ||
               card->IsMetRequirements(teams[1], teams[2]);
    } else if (card->cardType == CardType::TAG_TEAM && !card->CardsA().empty() && !card->CardsB().empty()) {
      const int32_t a = card->CardsA().front();
      const int32_t b = card->CardsB().front();
      // Both lead members must be on the same side. If the card names 10 and 22, a side of {10,
      // 22, 35} earns it, but 10 facing 22 does not. The third set is left out because it holds
      // one wrestler at most.
      earned = std::any_of(teams.begin(), teams.begin() + 2,
                           [&](const FlavorBaseCard::Team& t) { return t.count(a) && t.count(b); });
    }
    if (!earned) continue;
    GiftCards(card->cardType == CardType::TAG_TEAM ? loader.teamUnlockMessage : loader.feudUnlockMessage, {id});
    // One gift per call: the pop-up carries a single message. Another card earned by the same
    // booking can follow on a later call, when this one is owned and skipped.
    return;
  }
}

// ---- the quick pick ----

int32_t UISegmentSetup::QuickTarget() const {
  // The answer rests on the row views as last worked out, so these must be up to date before a
  // quick pick is offered or booked.
  for (int32_t s = 0; s < SlotCount() && s < static_cast<int32_t>(options.size()); ++s) {
    const UISelector* picker = PickerAt(s);
    const OptionView& view = options[static_cast<std::size_t>(s)];
    if (picker && picker->type == CardType::WRESTLER && !CardAt(s) && view.buttonShown && view.buttonInteractable)
      return s;
  }
  return -1;
}

void UISegmentSetup::QuickShuffle() {
  // Keeps one id per button, so the button's index can be used directly in QuickBook.
  if (titleWrestlersID.size() != QUICK_PICKS) titleWrestlersID.resize(QUICK_PICKS, 0);
  quickPictures.resize(QUICK_PICKS);
  const int32_t target = QuickTarget();
  UISelector* picker = target >= 0 ? PickerAt(target) : nullptr;
  if (!picker) {
    std::fill(quickPictures.begin(), quickPictures.end(), std::string());
    return;
  }
  // This is a reference, so the shuffle reorders the picker's own candidates and not a copy.
  auto& list = picker->cards;
  // Shuffles from the back: with five cards, index 4 swaps with one of 0 to 4, then index 3 with
  // one of 0 to 3. This counts on RandomInt leaving out its upper bound.
  for (std::size_t n = list.size(); n >= 2; --n)
    std::swap(list[n - 1], list[static_cast<std::size_t>(platform::RandomInt(0, static_cast<int32_t>(n)))]);
  // The position carries over from button to button, so one list entry is not suggested twice, and
  // inactive wrestlers are stepped over.
  std::size_t next = 0;
  for (std::size_t b = 0; b < QUICK_PICKS; ++b) {
    while (next < list.size() && !(list[next] && list[next]->IsActiveNow())) ++next;
    // With two active candidates the first two buttons are filled and the third is hidden by its
    // empty picture.
    if (next >= list.size()) {
      quickPictures[b].clear();
      continue;
    }
    quickPictures[b] = list[next]->HeadshotImage();
    titleWrestlersID[b] = list[next]->id;
    ++next;
  }
}

void UISegmentSetup::QuickBook(int32_t index) {
  // The target is worked out afresh, so it may differ from the slot the suggestions were drawn
  // for. That is why the id is looked up again among this picker's candidates before it is booked.
  const int32_t target = QuickTarget();
  UISelector* picker = target >= 0 ? PickerAt(target) : nullptr;
  if (!picker) return;
  if (index < 0 || index >= static_cast<int32_t>(titleWrestlersID.size())) {
    platform::Log("UISegmentSetup.QuickBook: no quick pick button {}; nothing changes", index);
    return;
  }
  const int32_t id = titleWrestlersID[static_cast<std::size_t>(index)];
  const auto it = std::find_if(picker->cards.begin(), picker->cards.end(),
                               [id](const std::shared_ptr<BaseCard>& c) { return c && c->id == id; });
  if (it == picker->cards.end()) {
    platform::Log("UISegmentSetup.QuickBook: suggestion {} is no longer offered for slot {}; the slot stays", id,
                  target);
    return;
  }
  // UpdateOption takes the pointer by value, so the card stays alive even if the picker's list is
  // refilled during the call.
  UpdateOption(target, *it);
}

// ---- the floating bonus labels ----

void UISegmentSetup::ShowBonuses() {
  bonusLabels.clear();
  // Works on a copy, since used anchors are struck from the list.
  std::vector<platform::Vector2> anchors = BONUS_ANCHORS;
  std::size_t pick = 0;
  std::size_t u = 0;
  platform::UILabel* source = feudText.Get();
  // The labels become siblings of this screen rather than its children, so hiding the screen does
  // not hide them.
  platform::GameObject* parent = GetGameObject() ? GetGameObject()->Parent() : nullptr;
  for (const std::string& text : bonuses) {
    // More labels than anchors: the later ones take the anchors again in list order.
    const platform::Vector2 anchor = anchors.empty() ? BONUS_ANCHORS[(u - BONUS_ANCHORS.size()) % BONUS_ANCHORS.size()]
                                                     : anchors[pick];
    BonusLabel label;
    label.text = text;
    // The labels follow one another 0.2 seconds apart. The fourth has u = 3, so it starts at 0.6
    // and is destroyed at 2.6.
    label.delay = 0.2 * static_cast<double>(u);
    label.destroyAfter = label.delay + 2;
    // Shifts the label by up to 40 sideways and 15 up or down around its anchor.
    label.position = {anchor.x + platform::RandomRange(-1, 1) * 40, anchor.y + platform::RandomRange(-1, 1) * 15};
    // Without a template or a parent no object is made, but the label's text, place and times are
    // still recorded.
    if (source && parent) {
      platform::GameObject* copy = platform::Instantiate(source->GetGameObject(), parent);
      copy->SetActive(true);
      if (auto* shown = copy->GetComponent<platform::UILabel>()) {
        shown->SetText(text);
        shown->SetAlpha(0);
        platform::Tweens::Fade(shown, 1, 0.25)
            .SetDelay(label.delay)
            .SetEase(platform::Ease::LINEAR)
            .OnStart([] {
              // The sound hangs on the start of the fade, so it comes with its own label and not
              // with the first one.
              if (SoundController* sound = SoundController::Instance()) sound->PlayBonus(0);
            });
        // The fade out runs from 1.5 to 1.75 seconds after the label's start, which ends before
        // the object is destroyed at 2.
        platform::Tweens::Fade(shown, 0, 0.25).SetDelay(label.delay + 1.5).SetEase(platform::Ease::LINEAR);
      }
      platform::RectTransform* rect = platform::RectTransform::Of(copy);
      rect->SetLocalPosition({label.position.x, label.position.y, 0});
      platform::Tweens::Scale(rect, 1.1f, 0.25).SetDelay(label.delay);
      // Begins as the growth to 1.1 ends, so the two scalings do not pull against each other.
      platform::Tweens::Scale(rect, 1, 0.1).SetDelay(label.delay + 0.25);
      platform::Destroy(copy, label.destroyAfter);
      label.object = copy;
    }
    bonusLabels.push_back(std::move(label));
    // A used anchor is removed and the next is drawn from those left, so the first nine labels
    // have different anchors. After that pick is no longer read: label ten has u = 9 and takes
    // anchor 0 again.
    if (!anchors.empty()) {
      anchors.erase(anchors.begin() + static_cast<std::ptrdiff_t>(pick));
      pick = anchors.empty() ? 0 : static_cast<std::size_t>(platform::RandomInt(0, static_cast<int32_t>(anchors.size())));
    }
    ++u;
  }
  // The collected texts are used up here, so a second call does not announce them again;
  // bonusLabels keeps the record.
  bonuses.clear();
}

// ---- the title contender ----

void UISegmentSetup::BeltForward() {
  const PlayerController* player = Player();
  // The third and sixth places depend on the player. BeltBackward must hold the same order, or a
  // step back would not undo a step forward.
  const std::array<TitleMatchType, 6> cycle{TitleMatchType::WORLD,  TitleMatchType::CONTINENTAL,
                                            player ? player->ChampOneType() : TitleMatchType::NONE,
                                            TitleMatchType::LADIES, TitleMatchType::TAG,
                                            player ? player->ChampTwoType() : TitleMatchType::NONE};
  const auto it = std::find(cycle.begin(), cycle.end(), contenderIndex);
  // The last belt leads round to WORLD. An index that is not in the cycle stays as it is.
  if (it != cycle.end()) contenderIndex = std::next(it) == cycle.end() ? cycle.front() : *std::next(it);
  const int32_t fed = std::max(0, player ? (player->IsSecondFed() ? player->SecondFederation() : player->Federation()) : 0);
  const auto belts = ScreenState::Instance().FedBelts(fed);
  // The title's enum value serves as the index into the belt pictures, so both must keep the same
  // order. A value past the list gives an empty picture.
  const auto i = static_cast<std::size_t>(contenderIndex);
  contender = i < belts.size() ? belts[i] : std::string();
}

void UISegmentSetup::BeltBackward() {
  const PlayerController* player = Player();
  const std::array<TitleMatchType, 6> cycle{TitleMatchType::WORLD,  TitleMatchType::CONTINENTAL,
                                            player ? player->ChampOneType() : TitleMatchType::NONE,
                                            TitleMatchType::LADIES, TitleMatchType::TAG,
                                            player ? player->ChampTwoType() : TitleMatchType::NONE};
  const auto it = std::find(cycle.begin(), cycle.end(), contenderIndex);
  // WORLD leads round to the last belt of the cycle.
  if (it != cycle.end()) contenderIndex = it == cycle.begin() ? cycle.back() : *std::prev(it);
  const int32_t fed = std::max(0, player ? (player->IsSecondFed() ? player->SecondFederation() : player->Federation()) : 0);
  const auto belts = ScreenState::Instance().FedBelts(fed);
  const auto i = static_cast<std::size_t>(contenderIndex);
  contender = i < belts.size() ? belts[i] : std::string();
}

void UISegmentSetup::OpenTitleContender() {
  Segment* segment = Edited();
  const PlayerController* player = Player();
  if (!segment) return;
  BookingSession::ContenderRequest request;
  request.kind = segment->segmentType;
  if (player && player->IsSecondFed() && player->SFed()) request.currentFed = player->SFed()->activity;
  const auto empty = [this](int32_t s) { return CardAt(s) == nullptr; };
  // The order of the list decides which slot is filled first; -1 means that they are all taken.
  const auto firstEmpty = [&](std::initializer_list<int32_t> slots) {
    for (const int32_t s : slots)
      if (empty(s)) return s;
    return -1;
  };
  switch (segment->segmentType) {
    case SegmentType::MATCH: request.selector = firstEmpty({2, 4}); break;
    case SegmentType::MATCH3: request.selector = firstEmpty({2, 4, 6}); break;
    case SegmentType::MATCH4: request.selector = firstEmpty({2, 4, 6, 8}); break;
    case SegmentType::TAG_MATCH:
      request.selector = firstEmpty({2, 3, 6, 7});
      // A pair is asked for when a side is wholly free: 3 goes with slot 2, and 7 with slot 6 once
      // the first side is full. If just slot 2 is taken, selector is 3 and tagselector keeps its
      // default.
      if (empty(2) && empty(3))
        request.tagselector = 3;
      else if (!empty(2) && !empty(3) && empty(6) && empty(7))
        request.tagselector = 7;
      break;
    case SegmentType::TAG2_MATCH:
      request.selector = firstEmpty({2, 3, 6});
      if (empty(2) && empty(3)) request.tagselector = 3;
      break;
    case SegmentType::TAG3_MATCH: {
      request.selector = firstEmpty({2, 3, 4, 6, 7, 8});
      const int32_t a = empty(2) + empty(3) + empty(4);
      const int32_t b = empty(6) + empty(7) + empty(8);
      if (a >= 2) {
        request.tagselector = 3;
        // A third slot is named for a side with three free places: 4 for the first side, or 8 when
        // the first has two free and the second three.
        request.trioselector = a == 3 ? 4 : b == 3 ? 8 : -1;
      } else if (b >= 2) {
        request.tagselector = 7;
        if (b == 3) request.trioselector = 8;
      }
      break;
    }
    case SegmentType::MIC_SPOT:
    case SegmentType::SKIT: {
      const auto* talk = dynamic_cast<const TalkBaseCard*>(CardAt(0).get());
      // The card in slot 0 sets how many wrestlers can take part, so without it there is no slot
      // to choose.
      if (!talk) break;
      const int32_t most = segment->segmentType == SegmentType::MIC_SPOT ? SegmentSlots::MIC_SPOT_MOST : SegmentSlots::SKIT_MOST;
      // The card's maximum is capped by the kind's own limit, and both ends count: a maximum of 3
      // within that limit searches slots 1, 2 and 3.
      for (int32_t s = 1; s <= std::min(talk->wrestlerMax, most); ++s)
        if (empty(s)) {
          request.selector = s;
          break;
        }
      break;
    }
    case SegmentType::BATTLE_ROYAL_10:
    case SegmentType::BATTLE_ROYAL_20: {
      // The last slot is included in the search, hence 11 and 21.
      const int32_t last = segment->segmentType == SegmentType::BATTLE_ROYAL_10 ? 11 : 21;
      for (int32_t s = SegmentSlots::BATTLE_ROYAL_FIRST; s <= last; ++s)
        if (empty(s)) {
          request.selector = s;
          break;
        }
      break;
    }
  }
  // Without a programme text the belt chosen with the arrows picks the page. LADIES and
  // CONTINENTAL are tested before the player's own two belts, and a belt that fits no branch
  // leaves the page at its default.
  if (programDescription.empty()) {
    const TitleMatchType one = player ? player->ChampOneType() : TitleMatchType::NONE;
    const TitleMatchType two = player ? player->ChampTwoType() : TitleMatchType::NONE;
    if (contenderIndex == TitleMatchType::LADIES)
      request.page = 3;
    else if (contenderIndex == TitleMatchType::CONTINENTAL)
      request.page = 1;
    else if (contenderIndex == one)
      request.page = 2;
    else if (contenderIndex == two)
      request.page = 5;
    else if (contenderIndex == TitleMatchType::TAG)
      request.page = 4;
  } else {
    static const std::pair<std::string_view, int32_t> PHRASES[] = {{"TV Champion", 1},
                                                                   {"Ladies Champion", 3},
                                                                   {"Cruiserweight Champion", 2},
                                                                   {"Ladies Tag Team Champions", 5},
                                                                   {"World Champion", -1}};
    // Page 4 stands unless a phrase is found. The first match in the table's order wins, so a text
    // with both "TV Champion" and "World Champion" gives page 1.
    request.page = 4;
    for (const auto& [phrase, page] : PHRASES)
      if (programDescription.find(phrase) != std::string::npos) {
        request.page = page;
        break;
      }
  }
  // The request must be stored before the screen opens, so that it is there to be read.
  BookingSession::Instance().contender = request;
  if (UIController* screens = UIController::Instance()) screens->Open(std::string_view("News"));
}

// ---- the referee ----

void UISegmentSetup::RemoveReferee() {
  Segment* segment = Edited();
  PlayerController* player = Player();
  if (!segment) return;
  // With no referee booked, the control instead puts the standard match card back in the main
  // slot, through UpdateOption like an ordinary pick.
  if (!segment->referee) {
    if (auto standard = player ? player->GetCard(BookingSession::STANDARD_MATCH) : nullptr)
      UpdateOption(SegmentSlots::MAIN_CARD, standard);
    else
      platform::Log("UISegmentSetup.RemoveReferee: the standard match card is not in the collection; nothing changes");
    return;
  }
  segment->referee = nullptr;
  refereeBookingShown = true;
  refereeImageShown = false;
  // The fields are set before Redraw because the widgets are drawn from them. The book button
  // stays off until its check is run again.
  bookItInteractable = false;
  Redraw();
}

}  // namespace tuvex
