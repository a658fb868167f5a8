/*
 * Runs the choice between the server's save and the device's. The account check reaches Show
 * through the handler that AnswerShow registers; Show fills the labels and brings the screen to
 * the front. ChooseServer and ChooseLocal only record the side in serverChosen and open the
 * confirmation step, so nothing is kept or restored until Confirm reads that flag. Cancel hides
 * the step and leaves the choice open.
 */
#include "shell/screens/UIDataCollision.h"

#include <string>
#include <string_view>

#include "data/catalogue/DataLoader.h"
#include "data/seams/UIDataCollisionSeam.h"
#include "online/StartupSteps.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/system/KeyValueStore.h"

namespace tuvex {
namespace {

using platform::GameObject;

constexpr std::string_view SAVED_MIDDLE = " Total Cards\n\nLast Saved:\n";
constexpr std::string_view CONFIRM_TAIL = "\n\nAre you sure you want to proceed with this data set?";

std::string CollisionText() {
  return "You have data saved on your device that is different than the data saved on your " +
         StartupSteps::AccountServiceName() + " account.\n\nPlease choose which data set to proceed with:";
}

void SetLabel(const platform::Ref<platform::UILabel>& label, const std::string& text) {
  if (platform::UILabel* target = label.Get()) target->SetText(text);
}

}  // namespace

void UIDataCollision::AnswerShow() {
  // The answer outlives a scene that is loaded again: it shows the screen that registered last,
  // and only while that screen is there.
  UIDataCollisionSeam::show.Register([self = platform::Ref<UIDataCollision>(this)](int64_t cards, int64_t saveTime) {
    UIDataCollision* screen = self.Get();
    if (!screen) {
      platform::LogWarning("the data-collision screen is missing: the player cannot choose this time");
      return;
    }
    screen->Show(cards, saveTime);
  });
}

void UIDataCollision::Show(int64_t serverCards, int64_t serverSaveTime) {
  // Made a std::string so that + can join it below. With 120 cards a side reads "120 Total Cards",
  // a blank line, "Last Saved:" and then the date on its own line.
  const std::string middle(SAVED_MIDDLE);
  SetLabel(accountData, StartupSteps::AccountServiceName());
  SetLabel(serverData, std::to_string(serverCards) + middle + StartupSteps::SaveDate(serverSaveTime));
  SetLabel(localData, std::to_string(platform::KeyValueStore::Instance().GetInt("MyCardsCount", 0)) + middle +
                          StartupSteps::SaveDate(DataLoader::Instance().ServerTime()));
  SetLabel(collisionLabel, CollisionText());
  GetGameObject()->SetActive(true);
  GetGameObject()->SetAsLastSibling();
}

void UIDataCollision::AskToConfirm(const platform::Ref<platform::UILabel>& side) {
  const platform::UILabel* source = side.Get();
  // Copied from the label, so the step repeats exactly what the player saw on that side; without
  // the label only the question remains.
  SetLabel(confirmData, (source ? source->Text() : std::string()) + std::string(CONFIRM_TAIL));
  if (GameObject* step = confirmation.Get()) step->SetActive(true);
}

void UIDataCollision::ChooseServer() {
  serverChosen = true;
  AskToConfirm(serverData);
}

void UIDataCollision::ChooseLocal() {
  serverChosen = false;
  AskToConfirm(localData);
}

void UIDataCollision::Cancel() {
  if (GameObject* step = confirmation.Get()) step->SetActive(false);
}

void UIDataCollision::Confirm() {
  // Hidden first on both paths, so the step is not still open if the screen is shown again.
  Cancel();
  if (serverChosen) {
    platform::Log("the player keeps the account's copy: the game starts afresh to restore it");
    StartupSteps::Restore();
    return;
  }
  // The device's copy stays; the next save ties it to the account and uploads it.
  platform::Log("the player keeps the device's copy");
  StartupSteps::KeepLocalData();
  // Only this path hides the screen; the restoring path returns with it still up.
  GetGameObject()->SetActive(false);
}

}  // namespace tuvex
