/*
 * Lets a headless run open screens and check which one is current, both through the UIController
 * singleton. The two handlers read args[0] without a test, so they rely on OneName having turned
 * away any other number of arguments.
 */
#include "shell/ShellCommands.h"

#include <optional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/headless/HeadlessRunner.h"
#include "shell/UIController.h"

namespace tuvex {
namespace {

using Command = platform::HeadlessRunner::Command;

// An empty optional means the arguments are fine; otherwise the text is the complaint.
std::optional<std::string> OneName(const Command& c) {
  if (c.args.size() != 1) return "usage: " + c.name + " NAME";
  return std::nullopt;
}

bool OpenScreen(platform::HeadlessRunner& runner, const Command& c) {
  UIController* controller = UIController::Instance();
  if (!controller) return runner.Fail(c, "a screen manager", "none");
  controller->Open(c.args[0]);
  // One frame runs before the command ends, so a following assert-screen sees the state after it.
  runner.GetEngine().RunFrame();
  return true;
}

bool AssertScreen(platform::HeadlessRunner& runner, const Command& c) {
  UIController* controller = UIController::Instance();
  if (!controller) return runner.Fail(c, "a screen manager", "none");
  const Panel* current = controller->Current();
  // With no current panel the text "no screen" takes part in the comparison and shows up in the
  // failure message.
  const std::string got = current ? std::string(ScreenTypes::Name(current->screenType)) : "no screen";
  if (got != c.args[0]) return runner.Fail(c, "the current screen " + c.args[0], got);
  return true;
}

}  // namespace

void ShellCommands::Register() {
  platform::HeadlessRunner::RegisterCommand("open-screen", OneName, OpenScreen);
  platform::HeadlessRunner::RegisterCommand("assert-screen", OneName, AssertScreen);
}

}  // namespace tuvex
