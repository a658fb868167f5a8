/*
 * Drives the setup screen of a skit, whose card in slot 0 decides how many of the wrestler slots 1
 * to 6 open and whether slot 7 can keep a flavor card. SetWrestlerButtons turns that card into
 * button flags, row order and picker visibility, which Redraw later places on screen and
 * PlaceTagTeam consults before seating anyone. A changed card goes through CheckCardCompatibility,
 * which empties slots that no longer fit, while CheckReady counts the filled slots and collects
 * the bonuses. The attack skits take their rows and faction groups from one table.
 */
#include "booking/UISkitSegmentSetup.h"

#include <algorithm>
#include <sstream>

#include "data/cards/SkitBaseCard.h"
#include "data/cards/WrestlerBaseCard.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UILabel.h"
#include "player/PlayerController.h"

namespace tuvex {

namespace {

constexpr int32_t FIRST = UISkitSegmentSetup::FIRST;
constexpr int32_t LAST = UISkitSegmentSetup::LAST;
constexpr int32_t FLAVOR = UISkitSegmentSetup::FLAVOR;

// One attack skit's two groups as the screen lays them out, and the faction groups it checks
// (with their team-bonus index).
struct AttackLayout {
  int32_t id;
  const char* label;
  std::vector<int32_t> toSecondRow;
  std::vector<int32_t> toFirstRow;
  std::vector<int32_t> hidden;
  std::vector<std::pair<std::vector<int32_t>, int32_t>> factionGroups;
};

// The default rows are 1 to 3 and 4 to 6, and the moves down are made before the moves up. For
// 294, moving 1 and 2 down and 4 up leaves 3, 4 above and 5, 6, 1, 2 below; hiding 5 and 6 leaves
// 1 and 2 there. Each id that IsAttack accepts needs an entry, since SetWrestlerButtons uses the
// layout it finds without a null test.
const std::vector<AttackLayout>& AttackLayouts() {
  static const std::vector<AttackLayout> layouts{
      {292, "ATTACKS", {1}, {}, {3, 4, 5, 6}, {}},
      {293, "ATTACK", {1}, {}, {4, 5, 6}, {{{2, 3}, 1}}},
      {294, "ATTACK", {1, 2}, {4}, {5, 6}, {{{1, 2}, 1}, {{3, 4}, 2}}},
      {295, "ATTACK", {1, 2}, {4, 5}, {6}, {{{1, 2}, 1}, {{3, 4, 5}, 2}}},
      {296, "ATTACK", {1, 2, 3}, {4, 5, 6}, {}, {{{1, 2, 3}, 1}, {{4, 5, 6}, 2}}},
  };
  return layouts;
}

const AttackLayout* AttackOf(int32_t id) {
  for (const AttackLayout& layout : AttackLayouts())
    if (layout.id == id) return &layout;
  return nullptr;
}

// Compares whole comma-separated parts, so number 1 does not match the text "12,31" as a substring
// search would. Parts are not trimmed: a space after a comma keeps a number from matching.
bool Blocks(const std::string& block, int32_t characterNumber) {
  std::stringstream parts(block);
  std::string part;
  const std::string number = std::to_string(characterNumber);
  while (std::getline(parts, part, ','))
    if (part == number) return true;
  return false;
}

// The slot joins the end of its new row, so the order of the calls decides the order of the
// pickers.
void MoveTo(std::vector<int32_t>& from, std::vector<int32_t>& to, int32_t slot) {
  std::erase(from, slot);
  to.push_back(slot);
}

}  // namespace

// Null when slot 0 is empty or holds another kind of card. The pointer owns nothing, so it is good
// only while something else, such as the slot, keeps the card.
const SkitBaseCard* UISkitSegmentSetup::Skit() const { return dynamic_cast<const SkitBaseCard*>(CardAt(0).get()); }

void UISkitSegmentSetup::SetWrestlerButtons() {
  const SkitBaseCard* skit = Skit();
  const bool attack = skit && IsAttack(skit->id);
  if (options.size() < static_cast<std::size_t>(FLAVOR + 1)) options.resize(static_cast<std::size_t>(FLAVOR + 1));
  for (int32_t k = FIRST; k <= LAST; ++k) {
    OptionView& view = options[static_cast<std::size_t>(k)];
    // An attack skit fills two groups, so its counts add up: minimum 2 and maximum 3 open slots 1
    // to 5, where another skit with the same numbers opens 1 to 3.
    const int32_t open = !skit ? 0 : attack ? skit->wrestlerMin + skit->wrestlerMax : skit->wrestlerMax;
    if (skit && k <= open) {
      // A button the rules left without candidates stays closed.
      const UISelector* picker = PickerAt(k);
      view.buttonInteractable = picker && !picker->cards.empty();
      continue;
    }
    // Slots beyond the open ones lose their card only while a skit is chosen; without one the
    // buttons lock but the cards stay.
    if (skit) EmptySlot(k);
    view.buttonInteractable = false;
  }
  // The default layout is rebuilt before an attack layout changes it, so moves from an earlier
  // call do not pile up.
  pickerShown.assign(FLAVOR + 1, true);
  firstRow = {1, 2, 3};
  secondRow = {4, 5, 6};
  featureShown = true;
  flavorShown = true;
  optionalLabel = "Optional:";
  labelBetweenRows = false;
  teamLayoutHeight = REGULAR_HEIGHT;
  if (!attack) return;
  const AttackLayout* layout = AttackOf(skit->id);
  teamLayoutHeight = ATTACK_HEIGHT;
  featureShown = false;
  flavorShown = false;
  pickerShown[FLAVOR] = false;
  labelBetweenRows = true;
  optionalLabel = layout->label;
  for (int32_t slot : layout->toSecondRow) MoveTo(firstRow, secondRow, slot);
  for (int32_t slot : layout->toFirstRow) MoveTo(secondRow, firstRow, slot);
  for (int32_t slot : layout->hidden) pickerShown[static_cast<std::size_t>(slot)] = false;
}

void UISkitSegmentSetup::ResetWrestlerButtons() {
  for (int32_t k = FIRST; k <= LAST; ++k) {
    pickerShown[static_cast<std::size_t>(k)] = true;
    if (UISelector* picker = PickerAt(k); picker && picker->GetGameObject()) picker->GetGameObject()->SetActive(true);
  }
}

// A group goes to CheckFaction only when its slots are all filled; the ids of a partial group are
// just stored for that team. Outside the attack skits, slots 1 to 6 form one group that needs two
// cards and the skit's maximum: with a maximum of 3, two cards are stored and three are checked.
void UISkitSegmentSetup::TeamBonuses(const SkitBaseCard& skit) {
  const auto idsOf = [this](const std::vector<int32_t>& slots) {
    std::vector<int32_t> ids;
    for (int32_t slot : slots)
      if (const auto card = CardAt(slot)) ids.push_back(card->id);
    return ids;
  };
  if (const AttackLayout* layout = AttackOf(skit.id)) {
    for (const auto& [slots, index] : layout->factionGroups) {
      const std::vector<int32_t> ids = idsOf(slots);
      if (ids.size() == slots.size())
        CheckFaction(ids, index);
      else
        (index == 1 ? teamBonus1 : teamBonus2) = ids;
    }
    return;
  }
  const std::vector<int32_t> ids = idsOf({1, 2, 3, 4, 5, 6});
  if (ids.size() >= 2 && static_cast<int32_t>(ids.size()) >= skit.wrestlerMax)
    CheckFaction(ids, 1);
  else
    teamBonus1 = ids;
}

bool UISkitSegmentSetup::CheckReady() {
  const SkitBaseCard* skit = Skit();
  if (!Cards() || !skit) return false;
  if (CollectsBonuses()) {
    // The venue search stops at the first slot CheckVenue accepts, while debuts are looked at for
    // every slot.
    for (int32_t slot = FIRST; slot <= LAST; ++slot)
      if (CheckVenue(slot, 1)) break;
    for (int32_t slot = FIRST; slot <= LAST; ++slot) CheckDebut(slot, 1);
    TeamBonuses(*skit);
  }
  int32_t filled = 0;
  for (int32_t slot = FIRST; slot <= LAST; ++slot) filled += CardAt(slot) != nullptr;
  return filled >= (IsAttack(skit->id) ? skit->wrestlerMin + skit->wrestlerMax : skit->wrestlerMin);
}

// Outside an attack skit any card passes, even one that is not a wrestler, which is why the caller
// still tests WrestlerAt for null.
bool UISkitSegmentSetup::CheckWrestler(int32_t wrestlerIndex) {
  const WrestlerBaseCard* wrestler = WrestlerAt(wrestlerIndex);
  if (!CardAt(wrestlerIndex)) return false;
  const SkitBaseCard* skit = Skit();
  if (!skit || !IsAttack(skit->id)) return true;
  // Only a wrestler with a character of his own can be attacked or attack.
  if (wrestler && wrestler->characterNumber != 0) return true;
  EmptySlot(wrestlerIndex);
  return false;
}

void UISkitSegmentSetup::CheckCardCompatibility(int32_t index) {
  if (!Cards()) return;
  const SkitBaseCard* skit = Skit();
  if (skit && IsAttack(skit->id)) EmptySlot(FLAVOR);
  // This skit sells the wrestler's merchandise: a wrestler without any cannot lead it.
  if (skit && skit->id == 1208)
    if (const WrestlerBaseCard* lead = WrestlerAt(1); lead && !lead->IsHaveMerch()) EmptySlot(1);
  std::vector<const WrestlerBaseCard*> listed;
  for (int32_t slot = FIRST; slot <= LAST; ++slot)
    if (CheckWrestler(slot))
      if (const WrestlerBaseCard* w = WrestlerAt(slot)) listed.push_back(w);
  if (skit) {
    const auto blocked = std::find_if(listed.begin(), listed.end(),
                                      [&](const WrestlerBaseCard* w) { return Blocks(skit->block, w->characterNumber); });
    if (blocked != listed.end()) {
      // The id and names are read before the slot is emptied, as the card may not outlive its
      // place there. Despite their names, mcspot takes the skit's name and banner the wrestler's.
      const int32_t id = (*blocked)->id;
      mcspot = skit->Name();
      banner = (*blocked)->Name();
      involvedShown = true;
      listed.erase(blocked);
      for (int32_t slot = FIRST; slot <= LAST; ++slot)
        if (const auto card = CardAt(slot); card && card->id == id) {
          EmptySlot(slot);
          break;
        }
    }
  }
  const auto* flavor = dynamic_cast<const FlavorBaseCard*>(CardAt(FLAVOR).get());
  if (!flavor) return;
  if (flavor->cardType == CardType::EVENT) {
    if (ManagerRefusesAny(*flavor, listed)) EmptySlot(FLAVOR);
    return;
  }
  if (flavor->cardType != CardType::TAG_TEAM) return;
  FlavorBaseCard::Team team;
  for (const WrestlerBaseCard* w : listed) team.insert(w->id);
  // Members are seated only when the flavor card itself was just placed. After another change the
  // team is merely tested, and the card leaves if the wrestlers no longer meet it.
  if (index == FLAVOR) PlaceTagTeam(*flavor, team);
  if (!flavor->IsMetRequirementsMS(team)) EmptySlot(FLAVOR);
}

void UISkitSegmentSetup::PlaceTagTeam(const FlavorBaseCard& flavor, FlavorBaseCard::Team& team) {
  PlayerController* player = Player();
  const auto wrestlers = player ? player->GetWrestlers() : std::vector<std::shared_ptr<WrestlerBaseCard>>{};
  std::vector<int32_t> members = flavor.CardsA();
  members.insert(members.end(), flavor.CardsB().begin(), flavor.CardsB().end());
  for (const int32_t id : members) {
    const auto it = std::find_if(wrestlers.begin(), wrestlers.end(),
                                 [id](const auto& w) { return w && w->id == id && w->IsActiveNow(); });
    if (it == wrestlers.end()) continue;
    // The first free slot takes the member. With 10 in slot 1, 30 in slot 2 and slot 3 open and
    // empty, member 10 stops at slot 1 and member 20 goes to slot 3. A closed button ends the
    // search.
    for (int32_t slot = FIRST; slot <= LAST; ++slot) {
      if (slot >= static_cast<int32_t>(options.size()) || !options[static_cast<std::size_t>(slot)].buttonInteractable)
        break;
      const auto held = CardAt(slot);
      if (held && held->id == id) break;
      if (held) continue;
      ClearWrestler(**it, wrestlers);
      (*Cards())[static_cast<std::size_t>(slot)] = *it;
      if (CheckWrestler(slot)) team.insert(id);
      break;
    }
  }
}

void UISkitSegmentSetup::Redraw() {
  UISegmentSetup::Redraw();
  // The attacking group above the label, the attacked group under it; hidden pickers go.
  std::vector<int32_t> order{0};
  order.insert(order.end(), firstRow.begin(), firstRow.end());
  order.insert(order.end(), secondRow.begin(), secondRow.end());
  order.push_back(FLAVOR);
  // Each shown picker pushes the next one down by a row and a gap, and a hidden one takes no room.
  // For 294 the shown order is 0, 3, 4, 1, 2.
  float y = -ROW_GAP;
  for (int32_t slot : order) {
    UISelector* picker = PickerAt(slot);
    if (!picker || !picker->GetGameObject()) continue;
    const bool shown = pickerShown[static_cast<std::size_t>(slot)];
    picker->GetGameObject()->SetActive(shown);
    if (!shown) continue;
    platform::RectTransform::Of(picker->GetGameObject())->SetAnchoredPosition({0, y});
    y -= ROW_HEIGHT + ROW_GAP;
  }
  if (platform::GameObject* notice = involved_.Get()) notice->SetActive(involvedShown);
  if (platform::UILabel* label = involvedLabel_.Get()) label->SetText(banner + " is not wanted in " + mcspot + ".");
}

}  // namespace tuvex
