/*
 * Drives the championship setup: it loads the player's champions, fills one row per holder and
 * takes the changes to holders and optional belts. OnEnable assigns and loads the champions before
 * any row is filled, and OnDisable hides the rows again so that the next opening shows only the
 * titles then held. Outside a first setup the controls stay locked until PurchaseChamp sets a
 * stored flag. Proceed, reached through the confirmation dialog, completes the belts, clears that
 * flag, opens the calendar and saves.
 */
#include "calendar/UIChampSelect.h"

#include "calendar/UIChamp.h"
#include "calendar/UIChampAdd.h"
#include "data/seams/UIChampSelectSeam.h"
#include "online/GameController.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/system/KeyValueStore.h"
#include "player/PlayerController.h"
#include "shell/HUDController.h"
#include "shell/ScreenRegistry.h"
#include "shell/SoundController.h"
#include "shell/TextSizeScaler.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"
#include "shell/kit/UISelector.h"

namespace tuvex {
namespace {

using Title = Segment::TitleMatchType;

platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }

// The second brand exists and this is its first setup.
bool SettingUpSecond(const PlayerController& player) {
  // Turns false as soon as init is set, which Proceed does at the end of the second brand's setup.
  return player.IsSecondActive() && player.SFed() && !player.SFed()->init;
}

// The slot types a title's widgets stand for, slot by slot.
std::vector<Title> SlotsOf(Title title) {
  // Tag titles have two holders and trios three, each with a row of its own: TAG gives TAG and
  // TAG2, and TAGTRIOS gives three types. Any other title below TAG2 is its own single slot. A
  // partner type such as TAG2 gives an empty list, so it cannot be filled as if it were a title.
  switch (title) {
    case Title::TAG: return {Title::TAG, Title::TAG2};
    case Title::TAGLADIES: return {Title::TAGLADIES, Title::TAGLADIES2};
    case Title::POWER: return {Title::POWER, Title::POWER2};
    case Title::TAGTV: return {Title::TAGTV, Title::TAGTV2};
    case Title::TAGTVLADIES: return {Title::TAGTVLADIES, Title::TAGTVLADIES2};
    case Title::TAGTRIOS: return {Title::TAGTRIOS, Title::TAGTRIOS2, Title::TAGTRIOS3};
    case Title::TAGLADIESTRIOS: return {Title::TAGLADIESTRIOS, Title::TAGLADIESTRIOS2, Title::TAGLADIESTRIOS3};
    default: return title < Title::TAG2 ? std::vector<Title>{title} : std::vector<Title>{};
  }
}

// The holder element a slot widget shows.
std::size_t HolderIndex(Title slot) {
  // Depends on the order of the enum: first holders below TAG2, second holders from TAG2 up, third
  // holders from TAGTRIOS3 up. So TAGTRIOS gives 0, TAGTRIOS2 gives 1 and TAGTRIOS3 gives 2. A new
  // type put in the wrong range would show another holder.
  const int value = static_cast<int>(slot);
  if (value >= static_cast<int>(Title::TAGTRIOS3)) return 2;
  return value >= static_cast<int>(Title::TAG2) ? 1 : 0;
}

// The belt an unchosen optional belt shows and gets: the default the other belt does not use.
Title DefaultBelt(Title other, Title preferred, Title fallback) { return other == preferred ? fallback : preferred; }

}  // namespace

bool UIChampSelect::isShow = false;

void UIChampSelect::Register(ScreenRegistry& screens) {
  screens.Register(ScreenType::ChampSelect,
                   [](platform::GameObject* parent) -> Panel* { return UIChampSelect::Build(parent); });
  screens.Register(ScreenType::ChampAdd,
                   [](platform::GameObject* parent) -> Panel* { return UIChampAdd::Build(parent); });
  // Lets other code read and set the flag through the seam without including this screen.
  UIChampSelectSeam::isShow.Register([] { return isShow; });
  UIChampSelectSeam::setShow.Register([](bool value) { isShow = value; });
}

// The setup is open for free in year 0 and during the second brand's first setup. At other times
// it needs the stored purchase, which lasts until Proceed clears it.
bool UIChampSelect::IsLocked(const PlayerController& player) {
  return player.Year() != 0 && !SettingUpSecond(player) && !Store().GetBool(PURCHASED_KEY, false);
}

void UIChampSelect::OnEnable() {
  PlayerController* player = UIController::Player();
  if (!player) {
    platform::Log("UIChampSelect: no player state; the setup shows nothing");
    return;
  }
  if (HUDController* hud = HUDController::Instance()) hud->Disable();
  if (UIController* screens = UIController::Instance())
    if (platform::UILabel* name = screens->matchName.Get()) name->GetGameObject()->SetActive(false);
  secondFedKey = player->SecondFedKey();
  // Uses the same two conditions that leave the setup unlocked without a purchase, so the heading
  // and the lock agree.
  if (platform::UILabel* label = header.Get())
    label->SetText(player->Year() == 0 || SettingUpSecond(*player) ? STARTING : REASSIGN);
  if (platform::UIScrollView* view = scroll.Get()) view->SetVerticalNormalizedPosition(1);
  if (platform::GameObject* panel = unlock.Get()) panel->SetActive(false);
  // The order matters: holders are assigned first, then the champions are loaded, and only then
  // does the loop read them to fill the rows.
  AssignInitialChamps(*player);
  player->LoadChampions();
  for (const auto& [title, holders] : player->champions) SetupChamp(title);
  ShowBelts(*player);
}

void UIChampSelect::OnDisable() {
  for (const auto& champ : champs)
    if (UIChamp* widget = champ.Get()) widget->GetGameObject()->SetActive(false);
}

UIChamp* UIChampSelect::SlotWidget(Title slot) const {
  // The rows are indexed by the numeric value of their slot type. A value outside the list gives
  // null, and callers treat that as a slot without a row.
  const auto index = static_cast<std::size_t>(slot);
  return index < champs.size() ? champs[index].Get() : nullptr;
}

void UIChampSelect::SetupChamp(Title title) {
  const auto slots = SlotsOf(title);
  for (std::size_t slot = 0; slot < slots.size(); ++slot) FillChamp(title, static_cast<int>(slot));
}

// The slot counts within the title, from 0. For TAG, slot 1 maps to TAG2, whose row is filled with
// the second element of TAG's holders; a slot past the title's last one does nothing.
void UIChampSelect::FillChamp(Title title, int slot) {
  const auto slots = SlotsOf(title);
  PlayerController* player = UIController::Player();
  if (!player || slot < 0 || static_cast<std::size_t>(slot) >= slots.size()) return;
  const Title slotType = slots[static_cast<std::size_t>(slot)];
  UIChamp* widget = SlotWidget(slotType);
  if (!widget) return;
  widget->GetGameObject()->SetActive(true);
  // Holders are stored under the title and not under the slot type, so looking up TAG2 here would
  // miss them.
  const auto* holders = player->champions.Find(title);
  const std::size_t index = HolderIndex(slotType);
  // A title without an entry and a list that is too short both end as a null holder, which the
  // rest of the method draws as a vacant slot.
  const auto holder = holders && index < holders->size() ? (*holders)[index] : nullptr;
  const Look* look = Look::Instance();
  if (platform::UIImage* belt = widget->belt.Get(); belt && look) belt->SetSprite(look->SetBelt(title));
  if (platform::UIImage* head = widget->headshot.Get()) {
    // An empty head: the slot's plain frame, dimmed.
    if (holder)
      head->SetSprite(holder->BlackshotImage());
    else
      head->SetSprite(std::shared_ptr<const platform::Sprite>{});
    head->SetColor(holder ? platform::Color::White() : platform::Color(1, 1, 1, 0.2f));
  }
  if (platform::UILabel* name = widget->banner.Get()) {
    if (holder) {
      name->SetText(holder->Name());
      if (look) look->GetFactionFont(holder->faction, holder->WrestlerType(), name);
    } else {
      platform::Log("UIChampSelect: {} has no holder to show; the slot reads {}", Segment::TitleName(slotType),
                    UIChamp::VACANT);
      name->SetText(UIChamp::VACANT);
    }
  }
  // The flag is kept per slot, so one partner of a tag title can be free to change while the other
  // still has a price. Reassign reads the same key, which keeps the label in step with the check.
  const bool changed = Store().GetBool(PlayerController::ChangedChampionKey(slotType), false);
  if (platform::UILabel* label = widget->price.Get()) label->SetText(changed ? FREE_PRICE : PAID_PRICE);
}

void UIChampSelect::ShowBelts(const PlayerController& player) {
  const Look* look = Look::Instance();
  const Title one = player.ChampOneType();
  const Title two = player.ChampTwoType();
  // For an unchosen belt this draws the default as a preview and stores nothing; Proceed applies
  // the same rule when it sets the type.
  const auto show = [look](platform::UIImage* image, platform::UILabel* label, Title chosen, Title shown) {
    if (image && look) image->SetSprite(look->SetBelt(chosen == Title::NONE ? shown : chosen));
    if (label) label->SetText(chosen == Title::NONE ? "Select" : "Change");
  };
  // With neither belt chosen, the first shows CRUISERWEIGHT and the second TAGLADIES. If belt two
  // is already CRUISERWEIGHT, the first shows TAGLADIES instead, so the two never preview the same
  // default.
  show(beltOne.Get(), buttonOne.Get(), one, DefaultBelt(two, Title::CRUISERWEIGHT, Title::TAGLADIES));
  show(beltTwo.Get(), buttonTwo.Get(), two, DefaultBelt(one, Title::TAGLADIES, Title::CRUISERWEIGHT));
}

// ---- controls ----

void UIChampSelect::Reassign(UISelector& selector) {
  PlayerController* player = UIController::Player();
  UIController* screens = UIController::Instance();
  if (!player || !screens) return;
  // A locked setup offers the unlock panel before any talk of cash.
  if (IsLocked(*player)) {
    if (platform::GameObject* panel = unlock.Get()) panel->SetActive(true);
    return;
  }
  const bool changed = Store().GetBool(PlayerController::ChangedChampionKey(selector.champType), false);
  // Only tests that the player can pay; nothing is deducted here.
  if (player->Cash() < (changed ? 0 : REASSIGN_PRICE)) {
    screens->NoEnoughCash();
    return;
  }
  // The picker is built disabled and does not fill itself, so its candidates have to be gathered
  // before it opens.
  selector.Fill();
  selector.Open();
}

void UIChampSelect::OpenChampAdd() {
  PlayerController* player = UIController::Player();
  UIController* screens = UIController::Instance();
  if (!player || !screens) return;
  if (IsLocked(*player)) {
    if (platform::GameObject* panel = unlock.Get()) panel->SetActive(true);
    return;
  }
  // The belt being chosen is not passed along: UIChampAdd reads it from its own option, which
  // OptionBelt must have set.
  screens->Open(ScreenType::ChampAdd);
}

void UIChampSelect::PurchaseChamp() {
  PlayerController* player = UIController::Player();
  if (!player) return;
  // Paid already in this setup: the panel only closes.
  if (Store().GetBool(PURCHASED_KEY, false)) return CloseUnlock();
  if (player->Gimmicks() < UNLOCK_PRICE) {
    if (UIController* screens = UIController::Instance()) screens->NoEnoughGimmick();
    return;
  }
  CloseUnlock();
  player->AddGimmicks(-UNLOCK_PRICE);
  // Kept in the store and not in a field, so the purchase still counts after the screen is closed
  // and reopened, for example on the way back from the extra-belt screen.
  Store().SetBool(PURCHASED_KEY, true);
  if (SoundController* sound = SoundController::Instance()) sound->PlayPurchase();
}

void UIChampSelect::CloseUnlock() {
  if (platform::GameObject* panel = unlock.Get()) panel->SetActive(false);
}

void UIChampSelect::SelectToken() {
  UIController* screens = UIController::Instance();
  if (!screens) return;
  // The shop has to open first, because the search that follows finds active objects only.
  screens->Open(ScreenType::Shop);
  platform::Engine* engine = platform::Engine::TryCurrent();
  platform::GameObject* tab = engine ? engine->FindActive("Tokenshop") : nullptr;
  auto* button = tab ? tab->GetComponent<platform::UIButton>() : nullptr;
  if (!button) {
    platform::Log("UIChampSelect.SelectToken: the shop shows no token tab; the shop stays as it opened");
    return;
  }
  // Runs the tab's own click handlers, so the shop changes tab just as it would on a press.
  button->onClick.Invoke();
}

void UIChampSelect::ChampVerify() {
  UIController* screens = UIController::Instance();
  TextSizeScaler* dialog = screens ? TextSizeScaler::Copy(screens->verifyTextFast, GetGameObject(), VERIFY) : nullptr;
  platform::UIButton* yes = dialog ? dialog->yes.Get() : nullptr;
  if (!yes) {
    platform::LogWarning("UIChampSelect.ChampVerify: no confirmation dialog; the setup stays open");
    return;
  }
  // The dialog's button may be pressed when this screen is gone, so the handler checks its
  // reference before going on.
  platform::Ref<UIChampSelect> self(this);
  yes->onClick.Add([self] {
    if (UIChampSelect* setup = self.Get()) setup->Proceed();
  });
}

void UIChampSelect::AddBelts(int option, Title belt) {
  PlayerController* player = UIController::Player();
  if (!player) return;
  if (!IsExtraBelt(belt)) {
    platform::Log("UIChampSelect.AddBelts: {} cannot be an optional belt; refused", static_cast<int>(belt));
    return;
  }
  // An option other than 1 or 2 changes nothing.
  if (option == 1) player->SetChampOneType(belt);
  if (option == 2) player->SetChampTwoType(belt);
}

void UIChampSelect::Proceed() {
  PlayerController* player = UIController::Player();
  if (!player) return;
  // Read once at the start, because init is set further down and the test would then give a
  // different answer.
  const bool settingUpSecond = SettingUpSecond(*player);
  if (player->ChampOneType() == Title::NONE || player->ChampTwoType() == Title::NONE) {
    if (player->ChampOneType() == Title::NONE)
      player->SetChampOneType(DefaultBelt(player->ChampTwoType(), Title::CRUISERWEIGHT, Title::TAGLADIES));
    // Reads belt one after the lines above may have set it. With both unset, belt one becomes
    // CRUISERWEIGHT and belt two TAGLADIES; if belt one was chosen as TAGLADIES, belt two falls
    // back to CRUISERWEIGHT.
    if (player->ChampTwoType() == Title::NONE)
      player->SetChampTwoType(DefaultBelt(player->ChampOneType(), Title::TAGLADIES, Title::CRUISERWEIGHT));
    // Repeated here because the call in OnEnable ran before these default types were set.
    AssignInitialChamps(*player);
  }
  if (settingUpSecond)
    for (const char* key : {"CanRedeemTVRating", "FloatFed1", "FloatFed2", "FloatFed3", "FloatFed4"})
      Store().DeleteKey(key);
  player->LoadChampions();
  // Ends the purchase with this setup, so a later visit outside a first setup is locked again.
  Store().SetBool(PURCHASED_KEY, false);
  if (HUDController* hud = HUDController::Instance()) {
    hud->Close();
    hud->Enable();
  }
  if (UIController* screens = UIController::Instance()) screens->Open(ScreenType::MainCalendar);
  GameController* root = GameController::Controller;
  // A first setup marks the second brand as done, switches brand and saves the second. A later
  // setup while the second brand is in use stores that brand and saves the second as well, and any
  // other case takes the ordinary save. Without a game root the root's saves are skipped.
  if (settingUpSecond) {
    player->SFed()->init = true;
    player->SwitchFed();
    if (root) root->SaveSecond();
  } else if (player->IsSecondFed()) {
    player->SaveFed();
    if (root) root->SaveSecond();
  } else if (root) {
    root->Save();
  }
  if (!root) platform::Log("UIChampSelect.Proceed: no game root; the setup is stored but not uploaded");
}

}  // namespace tuvex
