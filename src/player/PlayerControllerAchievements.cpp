// Achievement progress and the reminder notifications. Filled in with the achievement work; until
// then the player has no achievement progress and no reminders are scheduled.
#include <set>
#include <string>

#include "platform/core/Log.h"
#include "player/PlayerController.h"

namespace tuvex {

namespace {

void NotYet(std::string_view step) {
  static std::set<std::string, std::less<>> told;
  if (told.emplace(step).second) platform::Log("PlayerController.{}: achievements are not kept yet", step);
}

}  // namespace

void PlayerController::LoadMyAchievements() { NotYet("LoadMyAchievements"); }

void PlayerController::CheckAchievements() { NotYet("CheckAchievements"); }

void PlayerController::CreateBaseNotifications() { NotYet("CreateBaseNotifications"); }

void PlayerController::CheckProgressAchievement(AchievementType) { NotYet("CheckProgressAchievement"); }

void PlayerController::CheckSwitchAchievements() { NotYet("CheckSwitchAchievements"); }

}  // namespace tuvex
