/*
 * Each showing counts the login day, then redraws the calendar, the federation parts and the
 * ratings from the player state and the key-value store. Week cells are drawn in order, because
 * later cells look at the first one and the house show looks at the weeks already stored in the
 * cells. Paging writes the new month and year to the player and redraws. A purchase goes through a
 * confirmation dialog, checks again whether it is already owned and affordable, and then pays,
 * stores the unlock and asks the game root to save.
 */
#include "calendar/UICalendar.h"

#include <fmt/format.h>

#include "calendar/UIReminder.h"
#include "data/catalogue/DataLoader.h"
#include "data/seams/UICalendarSeam.h"
#include "data/seams/UIPopUpSeam.h"
#include "data/session/TutorialState.h"
#include "data/show/Calendar.h"
#include "online/GameController.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Log.h"
#include "platform/engine/Transform.h"
#include "platform/system/KeyValueStore.h"
#include "platform/ui/CanvasGroup.h"
#include "player/PlayerController.h"
#include "shell/SoundController.h"
#include "shell/TextSizeScaler.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"
#include "shell/screens/RateUs.h"
#include "shell/screens/UIStars.h"

namespace tuvex {

// Static, so a request made through the seam waits for the next OnEnable, which uses it up.
bool UICalendar::isSecondFed = false;
// False until the first OnEnable of the run has finished, and true from then on.
bool UICalendar::isReminder = false;

namespace {

platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }

void SetActive(const platform::Ref<platform::GameObject>& ref, bool on) {
  if (platform::GameObject* object = ref.Get()) object->SetActive(on);
}

// An index outside the list or an empty slot counts as not finished, so callers may pass n - 1 or
// size - 1 unchecked; Finished(shows, -1) is false.
bool Finished(const ShowList& shows, int32_t index) {
  return index >= 0 && index < static_cast<int32_t>(shows.size()) && shows[static_cast<std::size_t>(index)] &&
         shows[static_cast<std::size_t>(index)]->showFinished;
}

// The pulse of a call-to-action or the news button, restarted from full size.
void Pulse(platform::GameObject* object, float to) {
  if (!object) return;
  platform::Transform* transform = platform::Transform::Of(object);
  // The old loop is stopped before the scale is reset. Otherwise two loops would fight over one
  // transform, and the new one could start from a half-shrunk size.
  platform::Tweens::KillByTarget(transform);
  transform->SetLocalScale({1, 1, 1});
  // Shrinks to the given scale over 1.5 seconds and swings back, without end. SetTarget is what
  // lets KillByTarget find the loop again.
  platform::Tweens::Scale(transform, to, 1.5)
      .SetLoops(-1, platform::LoopType::YOYO)
      .SetEase(platform::Ease::LINEAR)
      .SetTarget(transform);
}

}  // namespace

// Returns at least 1, so the wrap-around in Paged has a year to land on.
int32_t UICalendar::YearsFrom(int32_t startYear) {
  const int32_t years = Calendar::END_YEAR - Calendar::ClampStartYear(startYear);
  if (years >= 1) return years;
  platform::Log("UICalendar: start year {} leaves the calendar no year; paging keeps to one", startYear);
  return 1;
}

// Year is a zero-based offset and month runs from 0 to 11. Paging wraps at both ends: with 3
// years, forward from {2, 11} gives {0, 0}, and backward from {0, 0} gives {2, 11}.
std::pair<int32_t, int32_t> UICalendar::Paged(int32_t year, int32_t month, int32_t years, bool forward) {
  if (years < 1) years = 1;
  month += forward ? 1 : -1;
  if (month > 11) {
    month = 0;
    if (++year >= years) year = 0;
  } else if (month < 0) {
    month = 11;
    if (--year < 0) year = years - 1;
  }
  return {year, month};
}

void UICalendar::Awake() {
  Store().SetBool("IsGameStarted", true);
  // The handler captures this, so it must not outlive the screen; OnDestroy unregisters it.
  UICalendarSeam::switchFed.Register([this] { SwitchFed(); });
  UICalendarSeam::setSecondFed.Register([](bool value) { isSecondFed = value; });
}

void UICalendar::OnDestroy() {
  UICalendarSeam::switchFed.Unregister();
  UICalendarSeam::setSecondFed.Unregister();
}

void UICalendar::OnEnable() {
  CountLogin();
  if (isSecondFed && Store().GetBool("SecondFedPurchased", false)) SetActive(secondpopup, true);
  // Cleared whether or not the pop-up opened, so one request affects one showing.
  isSecondFed = false;
  UpdateCalendar();
  UpdateFed();
  UpdateRatings();
  PlayerController* player = UIController::Player();
  // The overview needs a finished first show, no tutorial, the stored setting on, and no earlier
  // showing in this run.
  if (player && !TutorialState::IsRunning() && !isReminder && Store().GetBool("FedOverview", true) &&
      Finished(player->MyShows(), 0))
    PlaceOverview(player->IsSecondActive());
  // Climbs to the topmost ancestor, so the rate-us prompt is given the root object and not this
  // screen.
  platform::GameObject* top = GetGameObject();
  while (top && top->Parent()) top = top->Parent();
  RateUs::ShowIfDue(top);
  // Set last, because the overview check above reads it. It is set even when no overview was
  // placed, so a later showing in the same run does not offer it.
  isReminder = true;
}

void UICalendar::CountLogin() {
  const DataLoader& loader = DataLoader::Instance();
  // Before the server's time arrives the clock reads the first days of 1970: no day is counted.
  if (!loader.HasServerTime()) {
    platform::Log("UICalendar: no server time yet; the login day is not counted");
    return;
  }
  UIStars::CountDay(loader.ServerTime());
}

void UICalendar::PlaceOverview(bool twoBrands) { UIReminder::Place(GetGameObject(), twoBrands); }

void UICalendar::UpdateCalendar() {
  PlayerController* player = UIController::Player();
  if (!player) {
    platform::Log("UICalendar.UpdateCalendar: no player state; nothing drawn");
    return;
  }
  if (platform::UILabel* label = year.Get()) label->SetText(player->YearString());
  if (platform::UILabel* label = month.Get()) label->SetText(player->MonthString());
  const bool tutorial = TutorialState::IsRunning();
  const bool purchased = Store().GetBool("SecondFedPurchased", false);
  const bool second = player->IsSecondActive();
  // Not purchased shows the purchase button, purchased but not active shows take-over, and active
  // shows the switch. The tutorial hides all three.
  SetActive(purchaseFed, !tutorial && !purchased);
  SetActive(takeFed, !tutorial && purchased && !second);
  SetActive(switchFed, !tutorial && second);
  if (platform::UIButton* button = roster.Get()) button->SetInteractable(!tutorial && second);
  // The angle flag is stored under the managed brand's key prefix, so the brands do not share it.
  const bool anglesSet = Store().GetBool(player->SecondFedKey() + "IsAngle", false);
  // Cell 0 must be drawn first, because UpdateCell asks for its button state when it draws the
  // later cells.
  for (int i = 0; i < 4; ++i) UpdateCell(i, *player, anglesSet);
  // Comes after the cells, because IsHousePlayable reads the show IDs that UpdateCell has just
  // stored in them.
  UpdateHouse(*player);
}

// Decides whether the cell can be tapped and whether its message covers it, from the show ID's
// place in the brand's list: an existing show, the next one to create, or one further ahead.
void UICalendar::UpdateCell(int i, PlayerController& player, bool anglesSet) {
  UIWeek* cell = weeks[static_cast<std::size_t>(i)].Get();
  if (!cell) return;
  const std::optional<Week> week = player.GetWeek(i);
  platform::GameObject* message = cell->message.Get();
  platform::GameObject* face = message && message->ChildCount() > 0 ? message->GetChild(0) : nullptr;
  // Stops the pulse up front, so that a message hidden below does not keep an endless tween
  // running.
  if (face) platform::Tweens::KillByTarget(platform::Transform::Of(face));
  if (!week) {
    cell->SetButton(false);
    if (message) message->SetActive(false);
    return;
  }
  cell->week = *week;
  const ShowList& shows = player.MyShows();
  const int32_t n = week->showID;
  const auto count = static_cast<int32_t>(shows.size());
  // Stays null when the ID is at or past the end of the list, which means the show has not been
  // created yet.
  const std::shared_ptr<Show> show = n < count ? shows[static_cast<std::size_t>(n)] : nullptr;
  const int32_t type = week->ShowTypeID();
  bool button = false;
  bool shown = false;
  if (show && show->segments.empty()) {
  } else if (n == 0) {
    // The very first show has no predecessor to wait for, so it can be tapped at once.
    button = true;
    shown = type == -1 || (!Finished(shows, 0) && !anglesSet);
  } else if (n > count) {
    const UIWeek* first = weeks[0].Get();
    // A show more than one step ahead opens only while the month has no type yet and the first
    // cell is open. With 4 shows and show 3 finished, ID 4 opens through the branch below, and IDs
    // 5 to 7 follow it here, so any box can start the choice.
    button = type == -1 && i > 0 && first && first->ButtonOn();
    shown = button;
  } else {
    // Covers existing shows and the next new one: with 5 shows in the list, ID 5 opens once show 4
    // is finished.
    const bool previous = Finished(shows, n - 1);
    button = previous;
    // Asks for a type on any open cell that has none. The request for angles appears on the first
    // cell alone, and only until its show is finished or the angles are set.
    shown = previous && (type == -1 || (i == 0 && !(show && show->showFinished) && !anglesSet));
  }
  cell->SetButton(button);
  if (message) message->SetActive(shown);
  if (shown) {
    Pulse(face, 0.95f);
    if (platform::UILabel* text = cell->selectType.Get()) {
      const bool program = player.GameMode() == GameMode::PROGRAMM;
      // A type that is already set leaves the angles to choose; without one, the game mode picks
      // between the program and the pay-per-view wording.
      text->SetText(std::string(type != -1 ? ANGLES_MESSAGE : program ? PROGRAM_MESSAGE : P4V_MESSAGE));
      if (const Look* look = Look::Instance()) text->SetColor(look->CurrentPurpleScheme(0));
    }
  }
  cell->SetupShow();
  // The button's canvas groups turn transparent while the message shows and opaque again when it
  // does not, so the two are not drawn over each other.
  if (platform::UIButton* face = cell->weekButton.Get())
    for (platform::CanvasGroup* group : face->GetGameObject()->GetComponentsInChildren<platform::CanvasGroup>(true))
      group->SetAlpha(shown ? 0 : 1);
}

// The house show fits between the second and third weekly shows. With IDs 1 and 2 in those cells,
// it opens when show 1 is finished and closes when show 2 is. A missing player or cell gives
// false.
bool UICalendar::IsHousePlayable() const {
  const PlayerController* player = UIController::Player();
  const UIWeek* second = weeks[1].Get();
  const UIWeek* third = weeks[2].Get();
  if (!player || !second || !third) return false;
  const ShowList& shows = player->MyShows();
  return Finished(shows, second->week.showID) && !Finished(shows, third->week.showID);
}

void UICalendar::UpdateHouse(PlayerController& player) {
  UIWeek* cell = house.Get();
  if (!cell) return;
  const std::shared_ptr<Show> show = player.CurrentHouseShow();
  const bool unlocked = Store().GetBool("HousePurchased", false);
  const bool played = show && show->showFinished;
  const bool playable = IsHousePlayable();
  // The unlock is offered just while the house show could be played, and not once it is bought or
  // played.
  SetActive(unlockHouse, !unlocked && playable && !played);
  cell->SetButton(playable || played);
  cell->SetupShow();
  // The lock is applied after SetupShow, which has run with the state set above. A show already
  // played stays open even when the purchase flag is off.
  if (!unlocked && !played) cell->SetButton(false);
}

void UICalendar::UpdateFed() {
  PlayerController* player = UIController::Player();
  // The news pulse and glow need no player state, so they are handled before the null check.
  if (!TutorialState::IsRunning()) Pulse(claimNews.Get(), 0.9f);
  SetActive(newsGlow, Store().GetBool("CanRedeemPower", false));
  if (!player) return;
  const Look* look = Look::Instance();
  if (player->IsSecondActive() && look) {
    const int32_t first = Store().GetInt("ColorScheme", 0);
    const int32_t second = player->SFed() ? player->SFed()->color : -1;
    // A scheme outside the palette, such as the -1 used when there is no second federation, gives
    // white instead of reading past the array.
    const auto colour = [look](int32_t scheme) {
      return scheme >= 0 && scheme < static_cast<int32_t>(look->schemeA.size())
                 ? look->schemeA[static_cast<std::size_t>(scheme)]
                 : platform::Color::White();
    };
    // The second arrow takes the colour of the brand being managed and the first arrow that of the
    // other brand, so a switch swaps them.
    if (platform::UIImage* arrow = fed1Arrow.Get()) arrow->SetColor(colour(player->IsSecondFed() ? first : second));
    if (platform::UIImage* arrow = fed2Arrow.Get()) arrow->SetColor(colour(player->IsSecondFed() ? second : first));
  }
  const int32_t fed = player->IsSecondFed() ? player->SecondFederation() : player->Federation();
  if (UIFedImage* logo = newsFed.Get()) ShowLogo(*logo, fed, std::nullopt);
}

void UICalendar::MonthForward() {
  PlayerController* player = UIController::Player();
  if (!player) return;
  const auto [y, m] = Paged(player->Year(), player->Month(), YearsFrom(player->StartYear()), true);
  // Month and year are both stored before the redraw, which reads them back from the player.
  player->SetMonth(m);
  player->SetYear(y);
  UpdateCalendar();
}

void UICalendar::MonthBackward() {
  PlayerController* player = UIController::Player();
  if (!player) return;
  const auto [y, m] = Paged(player->Year(), player->Month(), YearsFrom(player->StartYear()), false);
  player->SetMonth(m);
  player->SetYear(y);
  UpdateCalendar();
}

// Moves back a month if the page now lies beyond what the newly managed brand can reach, then
// redraws and spins the icon.
void UICalendar::SwitchFed() {
  PlayerController* player = UIController::Player();
  if (!player) return;
  const ShowList& shows = player->MyShows();
  if (!shows.empty()) {
    // The ID of the page's first show, at 4 shows a month and 48 a year: month 2 of year 1 gives 8
    // + 48 = 56.
    const int32_t first = player->Month() * 4 + player->Year() * 48;
    // IDs below this value can be reached: the existing shows, plus one more when the last is
    // finished. With 8 shows, a page starting at ID 8 stays if show 7 is finished (8 < 9) and goes
    // back if it is not (8 >= 8). The value is at least 1, so the first month never pages back.
    const int32_t next =
        static_cast<int32_t>(shows.size()) + (Finished(shows, static_cast<int32_t>(shows.size()) - 1) ? 1 : 0);
    if (first >= next) MonthBackward();
  }
  UpdateCalendar();
  UpdateFed();
  if (platform::GameObject* icon = rotateFed.Get()) {
    platform::Transform* transform = platform::Transform::Of(icon);
    platform::Tweens::KillByTarget(transform);
    // Starts from no rotation, so a quick second switch does not begin at a half-turned angle.
    transform->SetLocalRotation(platform::Quaternion::Identity());
    platform::Tweens::RotateLocal(transform, platform::Vector3{0, 0, -180}, 0.5, platform::RotateMode::BEYOND_360)
        .SetTarget(transform);
  }
}

// Runs the action when the player answers yes. Without a dialog or its yes button nothing is run,
// so a missing template cannot cause an unasked purchase.
void UICalendar::Confirm(const std::string& templateName, const std::string& question, void (UICalendar::*action)()) {
  TextSizeScaler* dialog = TextSizeScaler::Copy(templateName, GetGameObject(), question);
  platform::UIButton* yes = dialog ? dialog->yes.Get() : nullptr;
  if (!yes) {
    platform::LogWarning("UICalendar: no confirmation dialog \"{}\"; nothing asked", templateName);
    return;
  }
  // The dialog may be answered after the calendar is gone, so the handler checks a Ref first.
  platform::Ref<UICalendar> self(this);
  yes->onClick.Add([self, action] {
    if (UICalendar* calendar = self.Get()) (calendar->*action)();
  });
}

void UICalendar::TryToPurchaseFed() {
  PlayerController* player = UIController::Player();
  if (!player) return;
  // Having enough wrestlers is checked here, before the price is shown; the payment itself waits
  // for PurchaseFed.
  if (static_cast<int32_t>(player->GetWrestlers().size()) < SECOND_FED_WRESTLERS) {
    UIPopUpSeam::ShowMessage(WRESTLERS_REQUIRED);
    return;
  }
  if (platform::UILabel* label = secondpurchaseLabel.Get()) label->SetText(std::to_string(SECOND_FED_PRICE));
  SetActive(purchasesecondpopup, true);
}

void UICalendar::PurchaseConfirmFed() {
  if (UIController* screens = UIController::Instance())
    Confirm(screens->verifyTextFast, std::string(UNLOCK_SECOND), &UICalendar::PurchaseFed);
}

void UICalendar::PurchaseFed() {
  PlayerController* player = UIController::Player();
  if (!player) return;
  // A second yes (a dialog answered twice) finds the brand unlocked and pays nothing.
  if (Store().GetBool("SecondFedPurchased", false)) {
    platform::Log("UICalendar.PurchaseFed: the second brand is unlocked already; nothing paid");
    return;
  }
  // Funds are checked at the moment of payment, because the balance may have changed while the
  // dialog was open.
  if (player->Gimmicks() < SECOND_FED_PRICE) {
    if (UIController* screens = UIController::Instance()) screens->NoEnoughGimmick();
    return;
  }
  player->AddGimmicks(-SECOND_FED_PRICE);
  if (SoundController* sound = SoundController::Instance()) sound->PlayPurchase();
  Store().SetBool("SecondFedPurchased", true);
  SetActive(purchasesecondpopup, false);
  // The buttons are swapped by hand, since no calendar redraw follows the purchase.
  SetActive(purchaseFed, false);
  SetActive(takeFed, true);
  SetActive(secondpopup, true);
  if (GameController* game = GameController::Controller)
    game->SaveSecondPurchase();
  else
    platform::Log("UICalendar.PurchaseFed: no game root; the unlock is stored but not uploaded");
}

void UICalendar::TryToTakeOver() {
  UIController* screens = UIController::Instance();
  if (!screens) return;
  TextSizeScaler* dialog = TextSizeScaler::Copy(screens->verifyTextFast, GetGameObject(), std::string(TAKE_OVER));
  // Does not use Confirm, because the action belongs to the player and not to this class; the
  // player is looked up when yes is tapped.
  if (platform::UIButton* yes = dialog ? dialog->yes.Get() : nullptr) {
    yes->onClick.Add([] {
      if (PlayerController* player = UIController::Player()) player->TakeControl();
    });
  }
}

void UICalendar::TryToPurchaseHouse() {
  PlayerController* player = UIController::Player();
  UIController* screens = UIController::Instance();
  if (!player || !screens) return;
  // PurchaseHouse reads the same flag to set the charge. The 4 and 5 thousand in the question are
  // written out separately from the price constants, so a price change has to be made in both
  // places.
  const bool discount = Store().GetBool("UsedInternalCheatMARBLEFEN", false);
  const std::string question = fmt::format(
      "Are you sure you want to unlock this House Show for\n<color=#FF606C>$ {}k</color>?\n\nThis applies to only {} "
      "{}.",
      discount ? 4 : 5, player->MonthString(), player->YearString());
  Confirm(screens->verifyText, question, &UICalendar::PurchaseHouse);
}

void UICalendar::PurchaseHouse() {
  PlayerController* player = UIController::Player();
  if (!player) return;
  if (Store().GetBool("HousePurchased", false)) {
    platform::Log("UICalendar.PurchaseHouse: this month's house show is unlocked already; nothing paid");
    return;
  }
  // The price is worked out again at payment: 4500 cash is enough for the discounted 4000 but not
  // for the full 5000.
  const int32_t price = Store().GetBool("UsedInternalCheatMARBLEFEN", false) ? HOUSE_DISCOUNT_PRICE : HOUSE_PRICE;
  if (player->Cash() < price) {
    if (UIController* screens = UIController::Instance()) screens->NoEnoughCash();
    return;
  }
  SetActive(unlockHouse, false);
  // Opens the house cell directly, as no redraw follows.
  if (UIWeek* cell = house.Get()) cell->SetButton(true);
  player->AddCash(-price);
  Store().SetBool("HousePurchased", true);
  if (GameController* game = GameController::Controller)
    game->SaveTeams();
  else
    platform::Log("UICalendar.PurchaseHouse: no game root; the unlock is stored but not uploaded");
  if (SoundController* sound = SoundController::Instance()) sound->PlayPurchase();
}

}  // namespace tuvex
