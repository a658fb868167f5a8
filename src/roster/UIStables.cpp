/*
 * Shows the player's teams one at a time and edits their members, slots, name, colours and
 * background. UpdateStable points the shared stable at the entry of the player's list picked by
 * currentStable and redraws it; the editing methods then change that entry in place and save it.
 * Paid choices open a dialog first, and its Yes runs a second method that checks again before
 * charging. Paging past either end of the teams leads to the faction browser, which takes turns
 * with the editor. Most edits are refused unless the screen was entered in its editing mode.
 */
#include "roster/UIStables.h"

#include <algorithm>
#include <cmath>

#include "data/session/CardHandOver.h"
#include "data/catalogue/DataLoader.h"
#include "data/seams/UICardsSeam.h"
#include "data/seams/UIPopUpSeam.h"
#include "online/GameController.h"
#include "online/TokenReport.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIColorPicker.h"
#include "roster/StableMember.h"
#include "roster/UIFactions.h"
#include "shell/SoundController.h"
#include "shell/TextSizeScaler.h"
#include "shell/UIController.h"
#include "shell/kit/CardArt.h"
#include "shell/widgets/ListBox.h"
#include "shell/widgets/ListPositionCtrl.h"

namespace tuvex {

// Static, so the team last shown is remembered when the screen is built anew. UpdateStable clamps
// it before use.
int32_t UIStables::currentStable = 0;
UIStables* UIStables::instance_ = nullptr;

namespace {

// The row of an unbought slot, in the game's purple.
constexpr platform::Color UNBOUGHT_ROW{116.0f / 255.0f, 80.0f / 255.0f, 116.0f / 255.0f, 1};
// A no-break space in UTF-8. It keeps the words on both sides of it on the same line when the
// dialog text wraps.
constexpr const char* NBSP = "\xC2\xA0";

// Teams store colours as three numbers without alpha, so a colour read back is opaque and ToVector
// drops any alpha.
platform::Color ToColor(platform::Vector3 c) { return {c.x, c.y, c.z, 1}; }
platform::Vector3 ToVector(platform::Color c) { return {c.r, c.g, c.b}; }

void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* o = object.Get()) o->SetActive(shown);
}

void Tint(const platform::Ref<platform::UIImage>& image, platform::Color color) {
  if (platform::UIImage* i = image.Get()) i->SetColor(color);
}

// Whether the factions screen was last entered in its editing mode, kept while the card view
// it opened comes and goes (the card view stands between, so the manager no longer knows).
bool& EditingMode() {
  static bool editing = false;
  return editing;
}

// A confirmation dialog of the manager with that text whose Yes runs the action on the screen.
template <class Action>
void Confirm(UIStables* screen, const std::string& dialogName, const std::string& text, Action action) {
  // Without a dialog or its Yes button the action does not run, so nothing is bought unasked. Yes
  // may be pressed more than once while the dialog stands, which is why the actions passed in
  // check for work already done.
  UIController* screens = UIController::Instance();
  TextSizeScaler* dialog = screens ? TextSizeScaler::Copy(dialogName, screen->GetGameObject(), text) : nullptr;
  platform::UIButton* yes = dialog ? dialog->yes.Get() : nullptr;
  if (!yes) {
    platform::Log("UIStables: no confirmation dialog \"{}\"; nothing is offered", dialogName);
    return;
  }
  platform::Ref<UIStables> self(screen);
  yes->onClick.Add([self, action] {
    if (UIStables* s = self.Get()) action(*s);
  });
}

}  // namespace

PlayerController* UIStables::Player() const { return UIController::Player(); }

// Gives the player's own list, not a copy, so changes made through it are changes to the player's
// data. Null without a player.
std::vector<UIStables::Stable>* UIStables::Teams() const {
  PlayerController* player = Player();
  return player ? &player->Stables() : nullptr;
}

bool UIStables::IsEditing() { return EditingMode(); }

void UIStables::Awake() {
  Panel::Awake();
  instance_ = this;
}

void UIStables::OnDestroy() {
  // Cleared only if it still points here, so that an old screen destroyed late does not wipe the
  // entry of a newer one.
  if (instance_ == this) instance_ = nullptr;
  Panel::OnDestroy();
}

// The order matters: the mode is settled and the last team opened up before anything is drawn, and
// only then is it decided whether browser or editor shows.
void UIStables::OnEnable() {
  Panel::OnEnable();
  UIController* screens = UIController::Instance();
  const Panel* before = screens ? screens->previous.Get() : nullptr;
  const bool viaCardView = before && before->screenType == ScreenType::CardView;
  // Read only on a true entry. Coming back from the card view keeps the earlier mode, as the
  // previous screen then says nothing about editing.
  if (screens && screens->IsCurrentFactions() && !viaCardView) EditingMode() = screens->IsCalendarFactionPrevious();
  if (screens)
    if (platform::UILabel* name = screens->matchName.Get()) name->GetGameObject()->SetActive(false);
  SetShown(tokenConfirm, false);
  if (std::vector<Stable>* teams = Teams(); teams && !teams->empty()) {
    // The last team in the list needs no token and no slot purchase: it is marked unlocked with
    // all its slots bought each time the screen is enabled.
    Stable& last = teams->back();
    last.unlocked = last.fouth = last.fifth = last.sixth = true;
  }
  FillNames();
  CardHandOver& handOver = CardHandOver::Instance();
  // A one-time request from another screen to start in the browser. It is cleared at once, or the
  // next visit would land there as well.
  if (handOver.openFactions) {
    handOver.openFactions = false;
    ShowBrowser();
    return;
  }
  const platform::GameObject* browser = gameFactions.Get() ? gameFactions->GetGameObject() : nullptr;
  // The browser was left open when the screen was hidden, so it stays as it was. On this path
  // UpdateStable is not called and stable may still be null.
  if (browser && browser->ActiveSelf()) return;
  ShowEditor();
}

void UIStables::ShowBrowser() {
  SetShown(editor, false);
  if (UIFactions* browser = gameFactions.Get()) {
    browser->GetGameObject()->SetActive(true);
    browser->UpdateFaction();
  }
}

void UIStables::ShowEditor() {
  if (UIFactions* browser = gameFactions.Get()) browser->GetGameObject()->SetActive(false);
  SetShown(editor, true);
  UpdateStable();
}

// ---- drawing ----

std::string UIStables::NameText(const Stable& team, int32_t index, int32_t count) {
  // A saved name wins. Otherwise the index, which counts from zero, is shown from one: index 0 of
  // 5 gives "Team 1 of 5" with the hint below.
  if (!team.name.empty()) return team.name;
  // The hint under the number is the smallest text the look allows, 32 units.
  return "Team " + std::to_string(index + 1) + " of " + std::to_string(count) +
         "\n<size=32>Tap to Edit Name and Color</size>";
}

// Finds the month in which a lock of that many shows runs out, counted from the shows already on
// the player's list. The remainder wraps past the year's end, and the check for 12 keeps the
// result within the twelve month names.
int32_t UIStables::GetMonth(int32_t locked) const {
  const PlayerController* player = Player();
  const auto shows = player ? static_cast<int32_t>(player->MyShows().size()) : 0;
  const int32_t m = ((locked + shows) % SHOWS_PER_YEAR) / SHOWS_PER_MONTH;
  return m == 12 ? 0 : m;
}

// Slots count from zero here: 0 to 2 come with the team and 3 to 5 are sold one by one. With no
// team chosen the answer is true, so callers that act on it check stable as well.
bool UIStables::SlotBought(int32_t slot) const {
  if (!stable || slot < 3) return true;
  if (slot == 3) return stable->fouth;
  if (slot == 4) return stable->fifth;
  return stable->sixth;
}

// Sets the team's lasting flag and clears the screen's matching lock flag together, so the two
// agree until the next redraw. Slots 0 to 2 have no flag and are ignored.
void UIStables::SetSlotBought(int32_t slot) {
  if (!stable) return;
  if (slot == 3) stable->fouth = true, fourthLocked = false;
  if (slot == 4) stable->fifth = true, fifthLocked = false;
  if (slot == 5) stable->sixth = true, sixthLocked = false;
}

// An id of 0 marks a free slot. Null also comes back when the player no longer has the card, so
// such a slot is treated as free although its id is still stored.
std::shared_ptr<WrestlerBaseCard> UIStables::OwnedMember(int32_t id) const {
  const PlayerController* player = Player();
  if (id == 0 || !player) return nullptr;
  return player->GetWrestlerCard(id);
}

// Picks one of four texts: the price of an unbought slot, a free slot, a member alone, or a member
// with the month the lock ends. A price of 5000 would read "$ 5k"; the division drops anything
// below a thousand.
std::string UIStables::SlotText(const Stable& team, int32_t slot) const {
  const bool bought = slot < 3 || (slot == 3 ? team.fouth : slot == 4 ? team.fifth : team.sixth);
  if (!bought)
    return "<color=#FF606C>$ " + std::to_string(SLOT_PRICES[slot - 3] / 1000) + "k</color> Wrestler Slot " +
           std::to_string(slot + 1);
  const auto i = static_cast<std::size_t>(slot);
  const auto card = OwnedMember(team.members[i]);
  if (!card) return "Free Wrestler Slot " + std::to_string(slot + 1);
  if (team.msShows[i] == 0) return "<size=40>" + card->Name() + "</size>";
  return "<size=40>" + card->Name() + "</size>\n<size=25>locked until " +
         months[static_cast<std::size_t>(GetMonth(team.msShows[i]))] + "</size>";
}

// Has to run after the list or currentStable changes, because stable is a plain pointer into the
// player's vector and would go stale if that vector moved its entries.
void UIStables::UpdateStable() {
  std::vector<Stable>* teams = Teams();
  if (!teams || teams->empty()) {
    platform::Log("UIStables.UpdateStable: no teams to show");
    stable = nullptr;
    return;
  }
  // Brings a remembered index back into range: index 6 with four teams becomes 3. The empty list
  // was turned away above, so the upper bound is not negative.
  currentStable = std::clamp(currentStable, 0, static_cast<int32_t>(teams->size()) - 1);
  stable = &(*teams)[static_cast<std::size_t>(currentStable)];
  // Reset here and set again by DrawSlot for each unbought slot, so the flags describe the team
  // now shown and not the one before.
  fourthLocked = fifthLocked = sixthLocked = false;
  if (stable->background >= BACKGROUNDS) {
    platform::Log("UIStables: team {} has background {}, which is not drawn; picture 0 shows", currentStable,
                  stable->background);
  }
  // A background of -1 means none was chosen yet and quietly shows picture 0. A number past the
  // last picture shows 0 too, but is logged; the stored value is not changed.
  const int32_t picture = stable->background >= 0 && stable->background < BACKGROUNDS ? stable->background : 0;
  if (platform::UIImage* image = background.Get())
    image->SetSprite(platform::Sprite::Load("StableBackgrounds/" + std::to_string(picture)));
  // The colours being edited start from the saved ones, so choices left unconfirmed on another
  // team do not carry over.
  nameColor = pointerNameColor = ToColor(stable->NColor());
  backColor = pointerBackColor = ToColor(stable->BColor());
  for (const auto* part : {&rightArrow, &leftArrow, &stableBackground, &selection}) Tint(*part, backColor);
  if (platform::UILabel* name = stableName.Get()) {
    name->SetColor(nameColor);
    // The spacing is a share of a line; the label takes what it leaves out of the small hint
    // line, which draws the hint close under the title.
    nameSpacing = stable->name.empty() ? NO_NAME_SPACING : 1;
    name->SetLineSpacing((nameSpacing - 1) * HINT_SIZE);
    name->SetText(NameText(*stable, currentStable, static_cast<int32_t>(teams->size())));
  }
  for (int32_t i = 0; i < SLOTS; ++i) DrawSlot(i);
  const bool locked = !stable->unlocked;
  // Tests the stored ids, not the owned cards, so a slot that keeps the id of a lost card still
  // counts as filled and holds back the unlock picture.
  const bool empty = std::all_of(stable->members.begin(), stable->members.end(), [](int32_t id) { return id == 0; });
  SetShown(confirmStable, locked);
  SetShown(unlockImage, locked && empty);
  if (platform::UIButton* b = backgroundButton.Get()) b->SetInteractable(!locked);
  if (platform::UIButton* b = nameButton.Get()) b->SetInteractable(!locked);
}

// Needs stable to be set. The picture is handled before the row is checked, so it is right even
// when the row itself is missing.
void UIStables::DrawSlot(int32_t slot) {
  const auto i = static_cast<std::size_t>(slot);
  StableMember* row = members[i].Get();
  const int32_t id = stable->members[i];
  const auto card = OwnedMember(id);
  if (id != 0 && !card)
    platform::Log("UIStables: card {} of team {} slot {} is no longer owned; the slot draws as free and keeps it", id,
                  currentStable, slot + 1);
  if (platform::UIImage* picture = wrestlers[i].Get()) {
    picture->GetGameObject()->SetActive(card != nullptr);
    if (card) picture->SetSprite(CardArt::Picture(card->SelectedImage(), *card));
  }
  if (!row) return;
  row->characterNumber = card ? card->characterNumber : -1;
  const bool memberLocked = card && stable->msShows[i] >= 1;
  // A locked-in member cannot be tapped while editing, as he may not be replaced. Outside editing
  // the button stays live, because there it opens his card.
  if (platform::UIButton* button = row->wrestler.Get()) button->SetInteractable(!(memberLocked && IsEditing()));
  // The remove button appears only for an owned member whose lock has run down to 0.
  if (platform::GameObject* cancel = row->cancel.Get()) cancel->SetActive(card && stable->msShows[i] == 0);
  platform::UILabel* label = row->label.Get();
  platform::UIImage* face = row->wrestler.Get() ? row->wrestler->GetGameObject()->GetComponent<platform::UIImage>()
                                                 : nullptr;
  if (label) label->SetText(SlotText(*stable, slot));
  // An unbought slot gets its own fixed colours and returns early, so the team's colours below do
  // not cover them.
  if (!SlotBought(slot)) {
    if (slot == 3) fourthLocked = true;
    if (slot == 4) fifthLocked = true;
    if (slot == 5) sixthLocked = true;
    if (label) label->SetColor(platform::Color::White());
    if (face) face->SetColor(UNBOUGHT_ROW);
    return;
  }
  if (label) label->SetColor(nameColor);
  if (face) face->SetColor(backColor);
}

// ---- paging ----

void UIStables::Forward() {
  // Past the last team the browser opens at the first faction. currentStable stays on the last
  // team, so with three teams it remains 2; the lower bound of 0 covers an empty list.
  const std::vector<Stable>* teams = Teams();
  const auto count = teams ? static_cast<int32_t>(teams->size()) : 0;
  if (currentStable + 1 < count) {
    ++currentStable;
    UpdateStable();
    return;
  }
  currentStable = std::max(count - 1, 0);
  CardHandOver::Instance().currentFaction = 0;
  ShowBrowser();
}

void UIStables::Backward() {
  // The mirror of Forward: before the first team comes the last faction, so teams and factions
  // page as one loop. The lower bound of 0 covers a catalogue without factions.
  if (currentStable > 0) {
    --currentStable;
    UpdateStable();
    return;
  }
  currentStable = 0;
  const auto factions = static_cast<int32_t>(DataLoader::Instance().factions.size());
  CardHandOver::Instance().currentFaction = std::max(factions - 1, 0);
  ShowBrowser();
}

// ---- members ----

void UIStables::Adjust(UISelector& slotPicker) {
  // The tapped slot comes from the picker's optionIndex. What follows depends on it: an unbought
  // slot offers the purchase, editing opens the card picker, and otherwise the member's card is
  // shown.
  const int32_t slot = slotPicker.optionIndex;
  if (!stable || slot < 0 || slot >= SLOTS) {
    platform::Log("UIStables.Adjust: slot {} of no team; nothing opens", slot);
    return;
  }
  const auto i = static_cast<std::size_t>(slot);
  if (!SlotBought(slot)) {
    const std::string text = std::string("This will permanently add one additional wrestler slot to") + NBSP +
                             "this team" + NBSP + "for the cost of\n<color=#FF606C>$ " +
                             std::to_string(SLOT_PRICES[slot - 3] / 1000) + "k</color>\n\nProceed?";
    UIController* screens = UIController::Instance();
    // The dialog is answered later, so it holds Refs to the picker and the screen instead of the
    // reference, which may no longer be valid by then.
    platform::Ref<UISelector> slotRef(&slotPicker);
    if (screens)
      Confirm(this, screens->verifyTextCash, text, [slotRef](UIStables& s) {
        if (UISelector* p = slotRef.Get()) s.AddSlot(*p);
      });
    return;
  }
  const auto member = OwnedMember(stable->members[i]);
  if (IsEditing()) {
    if (member && stable->msShows[i] >= 1) {
      platform::Log("UIStables.Adjust: the member of slot {} is locked in; he is not replaced", slot + 1);
      return;
    }
    // The picker is filled first and thinned out afterwards, since the cards to remove must be
    // there; it opens only once the list is final.
    slotPicker.Fill();
    std::erase_if(slotPicker.cards, [&](const std::shared_ptr<BaseCard>& c) {
      const auto* w = dynamic_cast<const WrestlerBaseCard*>(c.get());
      if (!w) return false;
      for (int32_t k = 0; k < SLOTS; ++k) {
        // The slot's own member is left out of the comparison, so he can be replaced by another
        // card of the same character.
        if (k == slot) continue;
        const auto other = OwnedMember(stable->members[static_cast<std::size_t>(k)]);
        // Compares characters, not card ids, so two versions of one wrestler cannot share a team.
        // Stored cards no longer owned do not block anyone.
        if (other && other->characterNumber == w->characterNumber) return true;
      }
      return false;
    });
    UIFactions::SwitchToCardView();
    slotPicker.Open();
    // Comes after the switch to the card view and gives that screen its button back to the team.
    UICardsSeam::showFactionButton.Call();
    return;
  }
  if (!member) {
    UIPopUpSeam::ShowMessage(EDIT_REFUSED);
    return;
  }
  ShowCard(member->id);
}

void UIStables::ShowCard(int32_t id) { UIFactions::OpenCardView(id); }

// Takes the card chosen in the picker that Adjust opened. The slot, lock and duplicate rules are
// checked again here, because this method relies on nothing having been filtered before.
void UIStables::AddMember(UISelector& slotPicker, std::shared_ptr<BaseCard> card) {
  PlayerController* player = Player();
  const auto wrestler = std::dynamic_pointer_cast<WrestlerBaseCard>(card);
  const int32_t slot = slotPicker.optionIndex;
  // The screen can be enabled without drawing the editor, which leaves stable unset, so the team
  // is looked up here first.
  if (!stable) UpdateStable();
  if (!player || !stable || !wrestler || slot < 0 || slot >= SLOTS) {
    platform::Log("UIStables.AddMember: slot {} was given no wrestler; the team stays", slot);
    return;
  }
  const auto i = static_cast<std::size_t>(slot);
  if (!SlotBought(slot) || (OwnedMember(stable->members[i]) && stable->msShows[i] >= 1)) {
    platform::Log("UIStables.AddMember: slot {} is not bought or its member is locked in; {} is not added", slot + 1,
                  wrestler->id);
    return;
  }
  for (int32_t k = 0; k < SLOTS; ++k) {
    const auto other = k == slot ? nullptr : OwnedMember(stable->members[static_cast<std::size_t>(k)]);
    if (other && other->characterNumber == wrestler->characterNumber) {
      platform::Log("UIStables.AddMember: character {} is in slot {} already; {} is not added",
                    wrestler->characterNumber, k + 1, wrestler->id);
      return;
    }
  }
  const auto& shows = player->MyShows();
  auto n = static_cast<int32_t>(shows.size());
  // Only finished shows count. If the last one on the list is still open, or is null, it is left
  // out.
  if (n > 0 && !(shows.back() && shows.back()->showFinished)) --n;
  stable->members[i] = wrestler->id;
  // Locks the new member in until the current month's shows are done. Were a month 4 shows long, 6
  // finished ones would give 4 - 2 = 2, and 8 would give a full 4. The result is at least 1, so a
  // new member is not removable at once.
  stable->msShows[i] = SHOWS_PER_MONTH - (n % SHOWS_PER_MONTH);
  GameController::CountPromo("PromoWStable");
  player->CheckMomentAchievements(AchievementMoment::STABLE_MEMBER_ADDED);
  // Saved before the redraw, after both the id and the lock are set, so the two are stored as a
  // pair.
  SaveAndUpload();
  UpdateStable();
}

void UIStables::RemoveMember(int32_t slot) {
  if (!IsEditing()) {
    UIPopUpSeam::ShowMessage(EDIT_REFUSED);
    return;
  }
  if (!stable || slot < 0 || slot >= SLOTS) return;
  const auto i = static_cast<std::size_t>(slot);
  // The lock holds only for a card still owned. A slot that keeps the id of a lost card can be
  // emptied whatever its count says.
  if (stable->msShows[i] >= 1 && OwnedMember(stable->members[i])) {
    platform::Log("UIStables.RemoveMember: the member of slot {} is locked in; he stays", slot + 1);
    return;
  }
  stable->members[i] = 0;
  stable->msShows[i] = 0;
  // The row is emptied by hand rather than through UpdateStable, so picture, label, number and
  // remove button must each be reset here.
  if (platform::UIImage* picture = wrestlers[i].Get()) {
    picture->SetSprite(std::shared_ptr<const platform::Sprite>{});
    picture->GetGameObject()->SetActive(false);
  }
  if (StableMember* row = members[i].Get()) {
    row->characterNumber = -1;
    if (platform::UILabel* label = row->label.Get()) label->SetText("Free Wrestler Slot " + std::to_string(slot + 1));
    if (platform::GameObject* cancel = row->cancel.Get()) cancel->SetActive(false);
  }
  // Calls only SaveMyStables, unlike the additions and purchases, which go through SaveAndUpload.
  if (PlayerController* player = Player()) player->SaveMyStables();
}

void UIStables::AddSlot(UISelector& slotPicker) {
  PlayerController* player = Player();
  const int32_t slot = slotPicker.optionIndex;
  // Slots below 3 are not for sale, and letting one through would read before the start of the
  // price table.
  if (!player || !stable || slot < 3 || slot >= SLOTS) return;
  // Guards against a second Yes in the same dialog: the first one marks the slot bought, so the
  // second ends here without a charge.
  if (SlotBought(slot)) {
    platform::Log("UIStables.AddSlot: slot {} of team {} is bought already; nothing charged", slot + 1, currentStable);
    return;
  }
  const int32_t price = SLOT_PRICES[slot - 3];
  // Cash equal to the price is enough. When it falls short, neither the slot nor the cash has been
  // touched yet.
  if (player->Cash() < price) {
    if (UIController* screens = UIController::Instance()) screens->NoEnoughCash();
    return;
  }
  SetSlotBought(slot);
  player->AddCash(-price);
  // Only this row changes, so it is repainted directly from the unbought look to a free slot in
  // the team's colours.
  if (StableMember* row = members[static_cast<std::size_t>(slot)].Get()) {
    if (platform::UILabel* label = row->label.Get()) {
      label->SetText("Free Wrestler Slot " + std::to_string(slot + 1));
      label->SetColor(nameColor);
    }
    if (platform::UIButton* button = row->wrestler.Get())
      if (auto* face = button->GetGameObject()->GetComponent<platform::UIImage>()) face->SetColor(backColor);
  }
  SaveAndUpload();
  if (SoundController* sound = SoundController::Instance()) sound->PlayPurchase();
}

void UIStables::OfferStable() {
  // The unlock button gives way to the token question. AddStable hides the question again and
  // brings the button back if the player has no token.
  SetShown(confirmStable, false);
  SetShown(tokenConfirm, true);
}

// The question closes whatever the outcome. A team already unlocked takes no token, so pressing
// twice costs one only.
void UIStables::AddStable() {
  PlayerController* player = Player();
  SetShown(tokenConfirm, false);
  if (!player || !stable) return;
  if (stable->unlocked) {
    platform::Log("UIStables.AddStable: team {} is unlocked already; no token taken", currentStable);
    return;
  }
  if (player->Tokens() < 1) {
    if (UIController* screens = UIController::Instance()) screens->NoEnoughTokens();
    SetShown(confirmStable, true);
    return;
  }
  // Unlocks the team as a whole. Its extra slots keep their own flags and are still bought singly
  // through AddSlot.
  stable->unlocked = true;
  SetShown(unlockImage, false);
  SetShown(confirmStable, false);
  if (platform::UIButton* b = backgroundButton.Get()) b->SetInteractable(true);
  if (platform::UIButton* b = nameButton.Get()) b->SetInteractable(true);
  player->AddTokens(-1);
  // Sent after the token is taken, so the player passed along already carries the lower count.
  TokenReport::Send(*player, "UnlockTeam");
  SaveAndUpload();
  if (SoundController* sound = SoundController::Instance()) sound->PlayPurchase();
}

void UIStables::SaveAndUpload() {
  // The player's own save comes first and the controller's SaveTeams after it. Each is skipped on
  // its own if its owner is missing.
  if (PlayerController* player = Player()) player->SaveMyStables();
  if (GameController* root = GameController::Controller) root->SaveTeams();
}

// ---- name and colours ----

void UIStables::FillNames() {
  // Runs once. Without a wheel it returns before setting the flag, so a later OnEnable tries
  // again.
  ListPositionCtrl* wheel = namesPanel.Get();
  if (namesFilled_ || !wheel) return;
  const std::vector<std::string>& names = DataLoader::Instance().factionNames;
  std::size_t k = 0;
  for (const auto& box : wheel->listBoxes) {
    ListBox* b = box.Get();
    // A missing box is skipped without using up a name, so the names stay in order over the boxes
    // that exist.
    if (!b) continue;
    const bool used = k < names.size();
    if (platform::UILabel* label = b->label.Get()) label->SetText(used ? names[k] : "");
    b->GetGameObject()->SetActive(used);
    ++k;
  }
  // Boxes left without a name are taken out of the wheel's list: with 30 names and 40 boxes, the
  // last 10 go. Otherwise the loop would turn through blank entries.
  std::erase_if(wheel->listBoxes, [](const auto& box) { return !box.Get() || !box->GetGameObject()->ActiveSelf(); });
  if (names.empty()) platform::Log("UIStables: the catalogue has no team names; the name list is empty");
  namesFilled_ = true;
}

void UIStables::AddName() {
  if (!IsEditing()) {
    UIPopUpSeam::ShowMessage(EDIT_REFUSED);
    return;
  }
  if (!stable) return;
  SetShown(factionEdit, true);
  IsBackground = false;
  const std::vector<std::string>& names = DataLoader::Instance().factionNames;
  // The choice starts from the team's name, or from the first catalogue name when it has none yet.
  namestable = !stable->name.empty() ? stable->name : names.empty() ? std::string() : names.front();
  // Any colours tried earlier and not confirmed are dropped in favour of those now shown on the
  // team.
  pointerNameColor = nameColor;
  pointerBackColor = backColor;
  Tint(selection, pointerBackColor);
  if (platform::UIColorPicker* colours = picker.Get()) colours->SetColor(pointerNameColor);
  ListPositionCtrl* wheel = namesPanel.Get();
  if (!wheel) return;
  // The panel was switched on above, so the wheel can be measured now. Its boxes are set only if
  // it reports itself ready.
  wheel->MeasureLayout();
  if (!wheel->IsInit()) return;
  wheel->InitBoxes();
  // The wheel comes to the chosen name from wherever it stands (it loops, either way round).
  const auto indexOf = [&names](const std::string& n) {
    const auto at = std::find(names.begin(), names.end(), n);
    return at == names.end() ? -1 : static_cast<int>(at - names.begin());
  };
  const int target = indexOf(namestable);
  const int closest = indexOf(wheel->GetClosest());
  if (target >= 0 && closest >= 0 && target != closest) {
    // Tries the turn in one direction and checks the result. From name 2 to name 5 it moves by 3;
    // if that went the wrong way, the second move of 2 * (2 - 5) = -6 undoes it and leaves -3, the
    // same distance the other way.
    wheel->moveContent(target - closest);
    if (wheel->GetClosest() != namestable) wheel->moveContent(2 * (closest - target));
  }
  // What the middle box shows is what a confirmation takes.
  if (const std::string shown = wheel->GetClosest(); !shown.empty()) namestable = shown;
  wheel->ColorClosest(pointerNameColor);
}

void UIStables::SwitchFilter(const std::string& name) {
  // An empty name is ignored and the earlier choice stands.
  if (name.empty()) return;
  namestable = name;
  if (ListPositionCtrl* wheel = namesPanel.Get()) wheel->ColorClosest(pointerNameColor);
}

// Only previews the colour. IsBackground decides whether the picker is setting the back colour or
// the name's colour, and the team keeps its saved colours until ConfirmName.
void UIStables::UpdateColor() {
  const platform::UIColorPicker* colours = picker.Get();
  if (!colours) return;
  const platform::Color chosen = colours->GetColor();
  Tint(pointer, chosen);
  if (IsBackground) {
    pointerBackColor = chosen;
    Tint(selection, chosen);
    return;
  }
  pointerNameColor = chosen;
  if (ListPositionCtrl* wheel = namesPanel.Get()) wheel->ColorClosest(chosen);
}

void UIStables::SelectName() {
  UIController* screens = UIController::Instance();
  if (!stable || !screens) return;
  // Set before the dialog opens and cleared by the first Yes, so one request can be carried out
  // once only.
  namePending_ = true;
  // A team without a name is being named for the first time, which is free; the text warns of the
  // later cost. ConfirmName makes the same test before charging.
  if (stable->name.empty()) {
    Confirm(this, screens->verifyTextFast,
            "Are you sure on Team Name and Screen Colors?\n\nThere is a <color=#FF606C>$ 500</color> cost for future "
            "edits.",
            [](UIStables& s) { s.ConfirmName(); });
    return;
  }
  Confirm(this, screens->verifyTextCash,
          "Do you want to select new team name, background and colors for the cost of\n<color=#FF606C>$ "
          "500</color>?",
          [](UIStables& s) { s.ConfirmName(); });
}

void UIStables::ConfirmName() {
  PlayerController* player = Player();
  SetShown(factionEdit, false);
  // A repeated Yes or one after CloseName arrives with the flag cleared, and ends here with no
  // charge.
  if (!namePending_) {
    platform::Log("UIStables.ConfirmName: the name was confirmed already; nothing charged");
    return;
  }
  namePending_ = false;
  if (!player || !stable) return;
  // Must come before the new name is stored, since the old name tells a paid change from the free
  // first one. If the cash is short, the name and both colours stay as they were.
  if (!stable->name.empty()) {
    if (player->Cash() < RENAME_PRICE) {
      if (UIController* screens = UIController::Instance()) screens->NoEnoughCash();
      return;
    }
    player->AddCash(-RENAME_PRICE);
    if (SoundController* sound = SoundController::Instance()) sound->PlayPurchase();
  }
  stable->SetNColor(ToVector(pointerNameColor));
  stable->SetBColor(ToVector(pointerBackColor));
  stable->name = namestable;
  GameController::CountPromo("PromoStable");
  SaveAndUpload();
  // A full redraw, because the new colours touch the arrows, the frame and the slot rows as well
  // as the title.
  UpdateStable();
}

void UIStables::CloseName() {
  SetShown(factionEdit, false);
  namePending_ = false;
}

// ---- background ----

void UIStables::AddBackground() {
  if (!IsEditing()) {
    UIPopUpSeam::ShowMessage(EDIT_REFUSED);
    SetShown(backgroundPanel, false);
    return;
  }
  if (!stable) return;
  // Starts from the saved picture, so confirming without a new pick keeps it.
  backgroundStable = stable->background;
  SetShown(backgroundPanel, true);
}

void UIStables::SelectBackground(int32_t index) {
  if (index < 0 || index >= BACKGROUNDS) {
    platform::Log("UIStables.SelectBackground: there is no background {}", index);
    return;
  }
  // Remembered and shown as a preview only. The team's own value is set in ConfirmBackground, and
  // DeclineBackground puts the saved picture back.
  backgroundStable = index;
  if (platform::UIImage* image = background.Get())
    image->SetSprite(platform::Sprite::Load("StableBackgrounds/" + std::to_string(index)));
}

void UIStables::SelectFreeBackground() {
  UIController* screens = UIController::Instance();
  if (!stable || !screens) return;
  backgroundPending_ = true;
  // The value -1 means no background was ever chosen, so the first choice is free.
  // ConfirmBackground tests it again before it charges.
  if (stable->background == -1) {
    Confirm(this, screens->verifyTextFast,
            "<size=40>Are you sure on Team Background?</size>\n\nThere is a <color=#FF606C>$ 500</color> cost for "
            "future edits.",
            [](UIStables& s) { s.ConfirmBackground(); });
    return;
  }
  Confirm(this, screens->verifyTextCash,
          "Do you want to select new Team Background for the cost of <color=#FF606C>$ 500</color>?",
          [](UIStables& s) { s.ConfirmBackground(); });
}

void UIStables::ConfirmBackground() {
  PlayerController* player = Player();
  if (!backgroundPending_) {
    platform::Log("UIStables.ConfirmBackground: the background was confirmed already; nothing charged");
    SetShown(backgroundPanel, false);
    return;
  }
  backgroundPending_ = false;
  if (!player || !stable) return;
  if (stable->background != -1) {
    if (player->Cash() < RENAME_PRICE) {
      SetShown(backgroundPanel, false);
      // The preview is still on the screen at this point, so the saved picture is restored before
      // the message about cash appears.
      DeclineBackground();
      if (UIController* screens = UIController::Instance()) screens->NoEnoughCash();
      return;
    }
    player->AddCash(-RENAME_PRICE);
    if (SoundController* sound = SoundController::Instance()) sound->PlayPurchase();
  }
  // If the first choice is confirmed without a pick, the value is still -1 and becomes 0, the
  // picture already on show. From then on changes are paid for.
  stable->background = std::clamp(backgroundStable, 0, BACKGROUNDS - 1);
  SaveAndUpload();
  SetShown(backgroundPanel, false);
}

void UIStables::DeclineBackground() {
  // Clearing the flag also disarms a dialog still open, as a later Yes then finds nothing pending.
  backgroundPending_ = false;
  SetShown(backgroundPanel, false);
  if (!stable) return;
  const int32_t picture = stable->background >= 0 && stable->background < BACKGROUNDS ? stable->background : 0;
  if (platform::UIImage* image = background.Get())
    image->SetSprite(platform::Sprite::Load("StableBackgrounds/" + std::to_string(picture)));
}

// ---- member order ----

bool UIStables::IndexLocked(int32_t slot) const {
  // Only the sold slots can be locked. A number outside the team counts as not locked, so callers
  // must check the range themselves.
  if (slot < 3 || slot >= SLOTS) return false;
  return !SlotBought(slot);
}

// The preview during a drag: it swaps pictures and row positions but leaves the team's members
// alone. EndChangeIndex makes the real change.
void UIStables::ChangeIndex(int32_t from, int32_t to) {
  if (from < 0 || from >= SLOTS || to < 0 || to >= SLOTS || from == to) return;
  platform::UIImage* a = wrestlers[static_cast<std::size_t>(from)].Get();
  platform::UIImage* b = wrestlers[static_cast<std::size_t>(to)].Get();
  if (a && b) {
    const auto sa = a->GetSprite();
    const bool shownA = a->GetGameObject()->ActiveSelf();
    a->SetSprite(b->GetSprite());
    a->GetGameObject()->SetActive(b->GetGameObject()->ActiveSelf());
    b->SetSprite(sa);
    b->GetGameObject()->SetActive(shownA);
  }
  StableMember* moving = nullptr;
  StableMember* other = nullptr;
  // Both rows are found before either is moved. Moving one first would put two rows at the same
  // position and the search could pick the wrong one.
  for (const auto& m : members) {
    StableMember* row = m.Get();
    if (!row) continue;
    if (row->Position() == from) moving = row;
    if (row->Position() == to) other = row;
  }
  if (other) other->SetPosition(from);
  if (moving) moving->SetPosition(to);
}

// Moves the member by swapping him along, so those between shift by one: A, B, C moved from 0 to 2
// becomes B, C, A. Unbought slots on the way are stepped over.
void UIStables::EndChangeIndex(int32_t from, int32_t to) {
  if (stable && from >= 0 && from < SLOTS && to >= 0 && to < SLOTS) {
    const int32_t step = to > from ? 1 : -1;
    int32_t at = from;
    while (at != to) {
      int32_t next = at + step;
      while (next != to && IndexLocked(next)) next += step;
      // The target itself is unbought, so the member stops at the last usable slot: from 1 towards
      // a locked 3 he ends in 2.
      if (IndexLocked(next)) break;
      std::swap(stable->members[static_cast<std::size_t>(at)], stable->members[static_cast<std::size_t>(next)]);
      // The lock count travels with its member. Left behind, it would hold the wrong wrestler.
      std::swap(stable->msShows[static_cast<std::size_t>(at)], stable->msShows[static_cast<std::size_t>(next)]);
      at = next;
    }
  }
  // The rows return to their own places, since the members have moved in the data instead.
  // UpdateStable then draws the new order into them, and this also undoes the drag when the
  // indexes were out of range.
  for (const auto& m : members)
    if (StableMember* row = m.Get()) row->SetPosition(row->id);
  UpdateStable();
  if (PlayerController* player = Player()) player->SaveMyStables();
}

void UIStables::OpenCards() {
  if (!IsEditing()) return;
  UICardsSeam::openCardRegular.Call();
}

}  // namespace tuvex
