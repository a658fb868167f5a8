/*
 * Adds a headless command that brings the current week's show to its finished state and starts it
 * on the card screen. Missing prerequisites are reported through the runner before the show is
 * touched.
 */
#include "playback/cardscreen/CardPlaybackCommands.h"

#include <optional>
#include <string>

#include "data/seams/IPlayerController.h"
#include "data/seams/UIMerchTableSeam.h"
#include "data/show/Show.h"
#include "platform/engine/Engine.h"
#include "platform/headless/HeadlessRunner.h"
#include "playback/cardscreen/UIShow.h"
#include "shell/UIController.h"

namespace tuvex {
namespace {

using Command = platform::HeadlessRunner::Command;

// A returned text is the usage error; nullopt accepts the command.
std::optional<std::string> NoArguments(const Command& c) {
  if (!c.args.empty()) return "usage: " + c.name;
  return std::nullopt;
}

bool PlayCards(platform::HeadlessRunner& runner, const Command& c) {
  if (!UIController::Instance()) return runner.Fail(c, "a screen manager", "none");
  const std::shared_ptr<Show> show = IPlayerController::Instance().CurrentShow();
  if (!show) return runner.Fail(c, "a booked week's show", "none");
  // As the board's START leaves it: champions seated, merch counted, the show simulated once.
  show->CleanChampions();
  // UIShow::Play refuses an unfinished show, so simulation comes first. A finished one keeps its
  // results and its merch is not counted again.
  if (!show->showFinished) {
    UIMerchTableSeam::merchEarnings.Call();
    show->GenerateShowResults();
  }
  UIShow::Play(show);
  runner.GetEngine().RunFrame();
  return true;
}

}  // namespace

void CardPlaybackCommands::Register() {
  platform::HeadlessRunner::RegisterCommand("play-cards", NoArguments, PlayCards);
}

}  // namespace tuvex
