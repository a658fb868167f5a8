/*
 * Runs the choice of an optional belt from the list to the setup. A row's press reaches Checkmark,
 * which records the type and shows the confirmation panel; FinishBelt then commits a free belt at
 * once or charges for a paid one and commits after the delay. Commit hands the type to
 * UIChampSelect::AddBelts together with the option, which must have been set through OptionBelt
 * before the screen opens.
 */
#include "calendar/UIChampAdd.h"

#include "calendar/UIChampSelect.h"
#include "platform/core/Log.h"
#include "player/PlayerController.h"
#include "shell/SoundController.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"

namespace tuvex {

void UIChampAdd::OnEnable() {
  if (platform::UIScrollView* view = scroll.Get()) view->SetVerticalNormalizedPosition(1);
  if (platform::GameObject* panel = verify.Get()) panel->SetActive(false);
  // Each opening starts without a choice.
  belt = static_cast<int32_t>(Title::NONE);
  const PlayerController* player = UIController::Player();
  const Title one = player ? player->ChampOneType() : Title::NONE;
  const Title two = player ? player->ChampTwoType() : Title::NONE;
  for (const ChampAdd& entry : checkmarks) {
    platform::GameObject* row = entry.obj.Get();
    if (!row) continue;
    // Hides the type the other optional belt holds. With option 1 and HARDCORE as belt two, the
    // HARDCORE row disappears; if belt two is NONE, every row shows. An option other than 1 or 2
    // hides them all.
    const bool shown = (option == 1 && entry.type != two) || (option == 2 && entry.type != one);
    row->SetActive(shown);
    // The belts of the brand being set up.
    platform::GameObject* art = row->FindChild("Belt");
    auto* image = art ? art->GetComponent<platform::UIImage>() : nullptr;
    if (image && Look::Instance()) image->SetSprite(Look::Instance()->SetBelt(entry.type));
  }
}

void UIChampAdd::OnDisable() { finishing_ = false; }

void UIChampAdd::Checkmark(int32_t id) {
  if (!UIChampSelect::IsExtraBelt(static_cast<Title>(id))) {
    platform::Log("UIChampAdd.Checkmark: {} is no belt an optional belt may take; ignored", id);
    return;
  }
  // Stored before the panel opens, because FinishBelt reads the choice from here.
  belt = id;
  if (platform::UIImage* art = beltArt.Get())
    if (const Look* look = Look::Instance()) art->SetSprite(look->SetBelt(static_cast<Title>(id)));
  if (platform::UILabel* label = price.Get()) label->SetText(IsFree(id) ? FREE : PAID);
  if (platform::GameObject* panel = verify.Get()) panel->SetActive(true);
}

void UIChampAdd::CloseVerify() {
  if (finishing_) return;
  if (platform::GameObject* panel = verify.Get()) panel->SetActive(false);
}

void UIChampAdd::FinishBelt() {
  if (finishing_) return;
  if (!UIChampSelect::IsExtraBelt(static_cast<Title>(belt))) {
    platform::Log("UIChampAdd.FinishBelt: no belt chosen; nothing happens");
    return;
  }
  // Free belts skip the cash check, the sound and the wait.
  if (IsFree(belt)) return Commit();
  PlayerController* player = UIController::Player();
  UIController* screens = UIController::Instance();
  if (!player || !screens) return;
  // Cash equal to the price is enough: 5000 passes and 4999 does not.
  if (player->Cash() < BELT_PRICE) {
    screens->NoEnoughCash();
    return;
  }
  // Raised before the charge, so that FinishBelt and CloseVerify both return early during the
  // wait.
  finishing_ = true;
  player->AddCash(-BELT_PRICE);
  if (SoundController* sound = SoundController::Instance()) sound->PlayPurchase();
  StartRoutine(DelayFinishBelt(this));
}

platform::Routine UIChampAdd::DelayFinishBelt(UIChampAdd* self) {
  co_await platform::WaitForSeconds(PAID_DELAY);
  self->Commit();
}

void UIChampAdd::Commit() {
  // Lowered first, so that the early return below cannot leave the screen refusing further
  // choices.
  finishing_ = false;
  UIController* screens = UIController::Instance();
  auto* setup = screens ? dynamic_cast<UIChampSelect*>(screens->GetScreen(ScreenType::ChampSelect)) : nullptr;
  if (!setup) {
    platform::Log("UIChampAdd: no championship setup to take belt {}; nothing stored", belt);
    return;
  }
  // The belt must be stored before the setup opens, since the setup reads the player's belt types
  // as it is enabled.
  setup->AddBelts(option, static_cast<Title>(belt));
  screens->Open(ScreenType::ChampSelect);
}

}  // namespace tuvex
