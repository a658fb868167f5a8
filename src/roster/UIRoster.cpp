/*
 * Sends wrestlers away on loan, shows their progress, pays them out on return and sells extra
 * slots. cards is a working copy of the player's three fed columns: SetData reads it in, WriteBack
 * puts one slot back and SaveLoans stores the columns. A change must therefore be written back
 * before SetData runs again, or it is lost. Sending and buying go in two steps, where the Try
 * method remembers the choice and opens a dialog, and the Yes button runs AddRoster or BuySegment,
 * which check everything again.
 */
#include "roster/UIRoster.h"

#include <algorithm>
#include <cmath>

#include "data/catalogue/DataLoader.h"
#include "online/GameController.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/system/KeyValueStore.h"
#include "shell/TextSizeScaler.h"
#include "shell/UIController.h"
#include "shell/kit/CardArt.h"

namespace tuvex {

namespace {

using Status = WrestlerBaseCard::Status;
using TitleMatchType = Segment::TitleMatchType;

// Bonus compares a random fraction with this and pays when the fraction is higher, so the chance
// of a bonus is 20%, as the dialog tells the player.
constexpr float BONUS_CHANCE = 0.8f;
// The price step: the first table of a row costs 100000, the second 200000 and so on.
constexpr int32_t TABLE_PRICE = 100000;
// The remaining show count at which a loan's bonuses become visible is drawn between these two,
// both included.
constexpr int32_t FIRST_REVEAL = 10;
constexpr int32_t LAST_REVEAL = 39;

platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }

// The cash reward's range by status, both ends included.
std::pair<int32_t, int32_t> CashRange(Status status) {
  // A status not listed, Opener among them, gets the lowest range. The amounts must agree with the
  // text in CashLine, which the player reads before agreeing.
  switch (status) {
    case Status::Midcard: return {180, 220};
    case Status::Upper_Midcard: return {280, 320};
    case Status::Main_Eventer: return {380, 420};
    case Status::Legendary: return {480, 520};
    default: return {80, 120};
  }
}

std::string CashLine(Status status) {
  switch (status) {
    case Status::Opener: return "<color=#60FFA9>$80</color>-<color=#60FFA9>$ 120</color> upon return";
    case Status::Midcard: return "<color=#60FFA9>$180</color>-<color=#60FFA9>$ 220</color> upon return";
    case Status::Upper_Midcard: return "<color=#60FFA9>$280</color>-<color=#60FFA9>$ 320</color> upon return";
    case Status::Main_Eventer: return "<color=#60FFA9>$380</color>-<color=#60FFA9>$ 420</color> upon return";
    case Status::Legendary: return "<color=#60FFA9>$480</color>-<color=#60FFA9>$ 520</color> upon return";
    default: return "";
  }
}

// Gives the player's own list and not a copy, so WriteBack can change it through the pointer. A
// column other than 0 to 2 gives null.
PlayerController::RosterList* Column(PlayerController& player, int32_t column) {
  if (column == 0) return &player.Fed1RosterCards();
  if (column == 1) return &player.Fed2RosterCards();
  if (column == 2) return &player.Fed3RosterCards();
  return nullptr;
}

void Upload() {
  if (GameController* root = GameController::Controller) root->SaveManagerFocus();
}

}  // namespace

// The row counts from 1 and the table from 0, so the first table's key ends in "10". These keys
// hold the purchases, and changing the form would lose them.
std::string UIRoster::TableKey(int32_t row, int32_t table) {
  return "AddRosterTable" + std::to_string(row) + std::to_string(table);
}

int32_t UIRoster::OpenSlots() {
  int32_t count = OPEN_SLOTS;
  for (int32_t k = 1; k <= TABLE_ROWS; ++k)
    for (int32_t j = 0; j < TABLES; ++j)
      if (Store().GetBool(TableKey(k, j), false)) count += 2;
  return count;
}

// Builds the text under a loaned wrestler from the shows still to go, the cash earned so far and,
// later in the loan, the bonuses.
std::string UIRoster::SlotText(const Roster& loan) {
  std::string text = loan.shows > 0 ? std::to_string(loan.shows) + " shows remaining"
                                     : "<line-height=120%><color=#000000>Ready to Return</color>";
  if (loan.shows == LOAN_SHOWS) text += "\n";
  if (loan.shows <= LOAN_SHOWS - 1) {
    // The cash grows with the shows done and is rounded up. With 36 of 48 shows to go and a reward
    // of 200, the share is 0.25 and 50 is shown; at 0 shows the whole reward is.
    const float share = 1.0f - static_cast<float>(loan.shows) / static_cast<float>(LOAN_SHOWS);
    const auto earned = static_cast<int32_t>(std::ceil(share * static_cast<float>(loan.cash)));
    text += "\n<size=26><color=#60FFA9>+$ " + std::to_string(earned) + "</color> Earned</size>";
  }
  // The bonuses are settled when the wrestler is sent but stay hidden until the countdown reaches
  // loan.show: with 20 drawn, they appear once 20 shows remain.
  if (loan.show >= loan.shows) {
    if (loan.skill > 0) text += " <size=26><color=#FFFF00>+" + std::to_string(loan.skill) + "</color> skill</size>";
    if (loan.mic > 0) text += " <size=26><color=#FFFF00>+" + std::to_string(loan.mic) + "</color> mic</size>";
    if (loan.pop > 0) text += " <size=26><color=#FFFF00>+" + std::to_string(loan.pop) + "</color> pop</size>";
  }
  return text;
}

void UIRoster::OnEnable() {
  Panel::OnEnable();
  if (UIController* screens = UIController::Instance())
    if (platform::UILabel* name = screens->matchName.Get()) name->GetGameObject()->SetActive(false);
  // The News screen that opens this one lives beside it and cannot fill it: it fills itself.
  SetData();
  // Comes after SetData because the buttons are drawn from the cards and the picker it fills.
  UpdateRoster();
}

// Rebuilds the slots and the picker from the player's data. The order counts: champions and cards
// must be current before the picker is filled, since CheckCardPlayable reads both.
void UIRoster::SetData() {
  cards.assign(SLOTS, std::nullopt);
  UpdateChampions();
  PlayerController* player = UIController::Player();
  if (!player) return;
  for (int32_t r = 0; r < SLOTS / 3; ++r)
    for (int32_t c = 0; c < 3; ++c) {
      const PlayerController::RosterList* column = Column(*player, c);
      // Slots run across the three columns, so row 1 of column 2 is slot 3 * 1 + 2 = 5. A column
      // shorter than the grid leaves its slots empty.
      if (column && static_cast<std::size_t>(r) < column->size())
        cards[static_cast<std::size_t>(3 * r + c)] = (*column)[static_cast<std::size_t>(r)];
    }
  if (UISelector* picker = selector.Get()) {
    picker->cards.clear();
    for (const auto& card : player->MyCards())
      if (card && CheckCardPlayable(*card, picker)) picker->cards.push_back(card);
  }
}

// Collects the champions of the first fed and, when it is active, of the second, so that title
// holders cannot be sent away.
void UIRoster::UpdateChampions() {
  champions.clear();
  const PlayerController* player = UIController::Player();
  if (!player) return;
  for (TitleMatchType t : {TitleMatchType::WORLD, TitleMatchType::CONTINENTAL, TitleMatchType::LADIES, TitleMatchType::TAG,
                           player->ChampOneType(), player->ChampTwoType()})
    AddChampion(t, true);
  if (!player->IsSecondActive()) return;
  for (TitleMatchType t : {TitleMatchType::WORLD, TitleMatchType::CONTINENTAL, TitleMatchType::LADIES, TitleMatchType::TAG,
                           player->GetSecondChampOne(), player->GetSecondChampTwo()})
    AddChampion(t, false);
}

void UIRoster::AddChampion(TitleMatchType title, bool isFirstFed) {
  const PlayerController* player = UIController::Player();
  if (!player) return;
  // Stores character numbers and not card ids, so every card version of a champion is barred.
  for (int32_t id : player->GetFedChampion(title, isFirstFed))
    if (const auto* w = DataLoader::Instance().wrestlers.Find(id)) champions.insert((*w)->characterNumber);
}

bool UIRoster::CheckCardPlayable(const BaseCard& card, const UISelector* picker) const {
  // Without a picker the card type is not tested; the other rules still apply.
  if (picker) {
    if (card.cardType != picker->type) return false;
    if (std::find(picker->hideTypes.begin(), picker->hideTypes.end(), card.cardType) != picker->hideTypes.end())
      return false;
  }
  const auto* w = dynamic_cast<const WrestlerBaseCard*>(&card);
  if (!w || champions.count(w->characterNumber)) return false;
  if (w->currentCharacterStatus == Status::Jobber) return false;
  if (!w->IsActiveNow()) return false;
  // Compares characters, so a second card of someone already on loan is refused too.
  return std::none_of(cards.begin(), cards.end(),
                      [&](const auto& loan) { return loan && loan->num == w->characterNumber; });
}

void UIRoster::UpdateRoster() {
  // The table buttons count their rows from 1, as TableKey does.
  for (int32_t row = 1; row <= TABLE_ROWS; ++row) UpdateBonus(row);
  CheckButtons();
}

void UIRoster::UpdateBonus(int32_t row) {
  if (row < 1 || row > TABLE_ROWS) return;
  for (int32_t i = 0; i < TABLES; ++i) {
    platform::UIButton* button = bonus[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(i)].Get();
    if (!button) continue;
    const bool bought = Store().GetBool(TableKey(row, i), false);
    button->SetInteractable(!bought);
    // A sold table's picture turns fully transparent, while its label stays and reads Sold.
    if (bought)
      if (auto* image = button->GetGameObject()->GetComponent<platform::UIImage>()) image->SetColor({0, 0, 0, 0});
    // The price shown for table i is i * 100 + 100 thousand, so table 0 reads 100k. It has to
    // match what TryToBuySegment charges.
    if (auto* label = button->GetGameObject()->GetComponentInChildren<platform::UILabel>(true))
      label->SetText(bought ? "+2 Roster\nSpots\n<size=20><color=#60FFA9>Sold</color></size>"
                            : "+2 Roster\nSpots\n<size=20><color=#FF606C>$ " + std::to_string(i * 100 + 100) +
                                  "k</color></size>");
  }
}

void UIRoster::CheckButtons() {
  // Makes the slot indexing below valid when SetData has not run yet.
  if (cards.size() != SLOTS) cards.assign(SLOTS, std::nullopt);
  const int32_t count = OpenSlots();
  const PlayerController* player = UIController::Player();
  UISelector* picker = selector.Get();
  for (int32_t s = 0; s < SLOTS; ++s) {
    const auto i = static_cast<std::size_t>(s);
    const std::optional<Roster>& loan = cards[i];
    // The return button shows only when a loan has no shows left, the same test that ReturnRoster
    // makes.
    if (platform::UIButton* back = returnButtons[i].Get()) back->GetGameObject()->SetActive(loan && loan->shows == 0);
    platform::UIButton* pick = optionButtons[i].Get();
    // The slot's object is two levels above its pick button, and either parent may be absent.
    platform::GameObject* slot = pick && pick->GetGameObject()->Parent() ? pick->GetGameObject()->Parent()->Parent() : nullptr;
    if (slot) slot->SetActive(s < count);
    if (s >= count) continue;
    if (pick) {
      pick->SetInteractable(picker && !picker->cards.empty());
      // Pick button and loan picture exclude each other: an empty slot offers the picker, a taken
      // one shows the wrestler.
      pick->GetGameObject()->SetActive(!loan);
    }
    const Logo& logo = logos[i];
    if (platform::UIImage* image = logo.image.Get()) image->GetGameObject()->SetActive(loan.has_value());
    if (platform::UILabel* label = logo.label.Get()) label->GetGameObject()->SetActive(loan.has_value());
    if (!loan) continue;
    // The picture needs the owned card; when it is gone the loan's text is still updated.
    const auto card = player ? player->GetWrestlerCard(loan->id) : nullptr;
    if (platform::UIImage* image = logo.image.Get(); image && card)
      image->SetSprite(CardArt::Picture(card->HeadshotImage(), *card));
    if (platform::UILabel* label = logo.label.Get()) label->SetText(SlotText(*loan));
    if (picker)
      std::erase_if(picker->cards, [&](const auto& c) {
        // Removes the loaned character under each of its cards, not only the card that was sent.
        const auto* w = dynamic_cast<const WrestlerBaseCard*>(c.get());
        return w && w->characterNumber == loan->num;
      });
  }
}

void UIRoster::Pick(int32_t slot) {
  UISelector* picker = selector.Get();
  if (!picker) return;
  // The picker is told which slot it is choosing for before it opens.
  picker->optionIndex = slot;
  picker->Open();
}

void UIRoster::TryToAddRoster(int32_t slot, std::shared_ptr<BaseCard> card) {
  auto wrestler = std::dynamic_pointer_cast<WrestlerBaseCard>(card);
  if (!wrestler || slot < 0 || slot >= SLOTS) {
    platform::Log("UIRoster.TryToAddRoster: slot {} was given no wrestler: nothing sent", slot);
    return;
  }
  // The choice is kept in members because the sending happens later, when Yes is pressed.
  rosterIndex = slot;
  rosterCard = wrestler;
  const std::string message =
      "This will send your wrestler to ZEV for 48 shows! <color=#FFD700>You can not use wrestler during this "
      "time!</color>\n\nTraining Chances:\n<size=28>20% chance to get +1 SKILL upon return\n20% chance to get +1 MIC "
      "upon return\n20% chance to get +1 POP upon return\n</size>\nCash Reward Chance:\n<size=28>" +
      CashLine(wrestler->currentCharacterStatus) +
      "</size>\n\nThis wrestler will get Debut Bonus upon returning to action in your fed.\n\nProceed?";
  UIController* screens = UIController::Instance();
  TextSizeScaler* dialog = screens ? TextSizeScaler::Copy(screens->verifyTextFast, GetGameObject(), message) : nullptr;
  platform::UIButton* yes = dialog ? dialog->yes.Get() : nullptr;
  // Without a Yes button there is no way to agree, so nothing is sent.
  if (!yes) {
    platform::LogWarning("UIRoster: no confirmation dialog; {} stays", wrestler->name);
    return;
  }
  platform::Ref<UIRoster> self(this);
  // The dialog's handler reaches the screen through a Ref and does nothing when that gives null.
  yes->onClick.Add([self] {
    if (UIRoster* s = self.Get()) s->AddRoster();
  });
}

int32_t UIRoster::GetCash() const {
  const auto [low, high] = CashRange(rosterCard ? rosterCard->currentCharacterStatus : Status::Opener);
  // high + 1 is passed so that the top amount can come up as well: a Midcard draws from 180 to 220
  // with 221 given.
  return platform::RandomInt(low, high + 1);
}

int32_t UIRoster::Bonus(int32_t current, int32_t most) {
  // A stat already at its limit gets no bonus, and no random number is drawn for it.
  if (current >= most) return 0;
  return platform::RandomFraction() > BONUS_CHANCE ? 1 : 0;
}

void UIRoster::AddRoster() {
  PlayerController* player = UIController::Player();
  if (!player || !rosterCard || rosterIndex < 0 || rosterIndex >= SLOTS) return;
  if (cards.size() != SLOTS) SetData();
  // A second confirm, or a character sent meanwhile with another card, sends nobody twice.
  const int32_t character = rosterCard->characterNumber;
  // The slot must still be empty and the character not on loan in any slot.
  if (cards[static_cast<std::size_t>(rosterIndex)] ||
      std::any_of(cards.begin(), cards.end(), [&](const auto& loan) { return loan && loan->num == character; })) {
    platform::Log("UIRoster.AddRoster: slot {} is taken or {} is on loan already: nothing sent", rosterIndex, character);
    return;
  }
  Roster loan;
  loan.id = rosterCard->id;
  loan.num = character;
  loan.shows = LOAN_SHOWS;
  // Cash, bonuses and reveal point are fixed at sending and stored with the loan, so returning
  // later draws nothing anew.
  loan.cash = GetCash();
  loan.skill = Bonus(rosterCard->CurrentSkill(), rosterCard->MaxSkill());
  loan.mic = Bonus(rosterCard->CurrentMic(), rosterCard->MaxMic());
  loan.pop = Bonus(rosterCard->CurrentPop(), rosterCard->MaxPop());
  loan.show = platform::RandomInt(FIRST_REVEAL, LAST_REVEAL + 1);
  cards[static_cast<std::size_t>(rosterIndex)] = loan;
  // Written to the player's column before SetData, which would otherwise rebuild cards from the
  // old column and drop the new loan.
  WriteBack(rosterIndex);
  SaveLoans();
  SetData();
  CheckButtons();
  Upload();
  // The show is cleared by character number, not by card id.
  player->ClearShow(character);
}

void UIRoster::ReturnRoster(int32_t slot) {
  PlayerController* player = UIController::Player();
  if (!player || slot < 0 || slot >= SLOTS || cards.size() != SLOTS) return;
  // A copy of the loan, so the payout reads it independently of the slot that is emptied below.
  const std::optional<Roster> loan = cards[static_cast<std::size_t>(slot)];
  // Only a finished loan pays out. A second press finds the slot empty and ends here.
  if (!loan || loan->shows != 0) return;
  if (const auto card = player->GetWrestlerCard(loan->id)) {
    WrestlerBaseCard::Stats& now = card->currentStats;
    // Adds the bonus but keeps the stat between the card's starting value and its limit: 84 + 1
    // with a limit of 85 gives 85. The inner max keeps the upper bound from falling under the
    // lower one, which std::clamp requires.
    now.SkillBase = std::clamp(now.SkillBase + loan->skill, card->stats.SkillBase, std::max(card->stats.SkillBase, card->MaxSkill()));
    now.PopBase = std::clamp(now.PopBase + loan->pop, card->stats.PopBase, std::max(card->stats.PopBase, card->MaxPop()));
    now.MicBase = std::clamp(now.MicBase + loan->mic, card->stats.MicBase, std::max(card->stats.MicBase, card->MaxMic()));
    player->DebutBonus().insert(loan->id);
    player->SaveDebutBonus();
  } else {
    platform::Log("UIRoster.ReturnRoster: card {} is no longer owned: the loan pays its cash, no stats or Debut Bonus",
                  loan->id);
  }
  // The cash is paid in either case, even when the card has left the player's collection.
  player->AddCash(loan->cash);
  cards[static_cast<std::size_t>(slot)].reset();
  // Clears the player's column as well; otherwise SetData would bring the finished loan back to be
  // paid again.
  WriteBack(slot);
  SaveLoans();
  player->SaveMyCards();
  SetData();
  CheckButtons();
  Upload();
}

void UIRoster::TryToBuySegment(int32_t n) {
  // The row comes from key and the table from n, both counted from 1; a value out of range opens
  // no dialog.
  if (key < 1 || key > TABLE_ROWS || n < 1 || n > TABLES) return;
  // Tables are stored from 0, so n = 2 becomes table 1 at a price of 200000, shown in the dialog
  // as 200k.
  table_ = n - 1;
  price = n * TABLE_PRICE;
  const std::string message =
      "This will <color=#FFD700>permanently</color> add 2 additional spots to the <color=#FFD700>ZEV roster</color> for "
      "the cost of\n<color=#FF606C>$ " +
      std::to_string(price / 1000) + "k</color>\n\nProceed?";
  UIController* screens = UIController::Instance();
  TextSizeScaler* dialog = screens ? TextSizeScaler::Copy(screens->verifyTextCash, GetGameObject(), message) : nullptr;
  platform::UIButton* yes = dialog ? dialog->yes.Get() : nullptr;
  if (!yes) {
    platform::LogWarning("UIRoster: no confirmation dialog; table {}{} stays for sale", key, table_);
    return;
  }
  platform::Ref<UIRoster> self(this);
  yes->onClick.Add([self] {
    if (UIRoster* s = self.Get()) s->BuySegment();
  });
}

void UIRoster::BuySegment() {
  PlayerController* player = UIController::Player();
  if (!player || key < 1 || key > TABLE_ROWS) return;
  const std::string table = TableKey(key, table_);
  // Stops a second Yes from charging again for a table that is already stored as bought.
  if (Store().GetBool(table, false)) {
    platform::Log("UIRoster.BuySegment: {} is bought already: nothing charged", table);
    return;
  }
  // Having exactly the price is enough.
  if (player->Cash() < price) {
    if (UIController* screens = UIController::Instance()) screens->NoEnoughCash();
    return;
  }
  Store().SetBool(table, true);
  player->AddCash(-price);
  // Redraws the table as sold and opens the two new slots, since CheckButtons counts the stored
  // tables again.
  UpdateRoster();
  Upload();
}

// Puts the wrestler loaned in this slot back among the picker's choices, unless that card is
// listed already. An empty slot adds nothing.
void UIRoster::AddCurrentRoster(int32_t slot) {
  UISelector* picker = selector.Get();
  if (!picker || slot < 0 || static_cast<std::size_t>(slot) >= cards.size() || !cards[static_cast<std::size_t>(slot)]) return;
  const int32_t id = cards[static_cast<std::size_t>(slot)]->id;
  const bool listed = std::any_of(picker->cards.begin(), picker->cards.end(), [&](const auto& c) { return c && c->id == id; });
  if (listed) return;
  if (auto card = DataLoader::Instance().GetCard(id)) picker->cards.push_back(card);
}

// Copies one slot into the player's column, the reverse of the reading in SetData: slot 5 goes to
// column 5 % 3 = 2, row 5 / 3 = 1. An emptied slot is copied too, which is how a finished loan
// leaves the column.
void UIRoster::WriteBack(int32_t slot) {
  PlayerController* player = UIController::Player();
  PlayerController::RosterList* column = player ? Column(*player, slot % 3) : nullptr;
  const auto row = static_cast<std::size_t>(slot / 3);
  if (!column) return;
  // A column too short for the row is lengthened to the full grid, with the added rows empty.
  if (column->size() <= row) column->resize(SLOTS / 3);
  (*column)[row] = cards[static_cast<std::size_t>(slot)];
}

// Stores the player's columns and not cards, so WriteBack has to come first.
void UIRoster::SaveLoans() {
  if (PlayerController* player = UIController::Player()) player->SaveFedsCards();
}

}  // namespace tuvex
