/*
 * Supplies the headless runner with script commands that open and check screens, raise messages
 * and test the player's state. Each command is a pair: a check that looks at the arguments and
 * returns a usage text or nothing, and an action that does the work. The actions index their
 * arguments and dereference parsed numbers without testing them, so they lean on the check having
 * passed. They find the screens and the player through UIController, report an absent one through
 * the runner's Fail, and run one engine frame where they have changed what is on screen.
 */
#include "shell/dev/ShellCommands.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

#include "platform/core/StrictNumber.h"
#include "platform/engine/Engine.h"
#include "platform/headless/HeadlessRunner.h"
#include "player/PlayerController.h"
#include "shell/TextSizeScaler.h"
#include "shell/UIController.h"
#include "shell/screens/UIPopUp.h"

namespace tuvex {
namespace {

using Command = platform::HeadlessRunner::Command;

// An empty optional means the arguments will do; a text is the complaint. The usage is built from
// the command's own name because two commands share this check.
std::optional<std::string> OneName(const Command& c) {
  if (c.args.size() != 1) return "usage: " + c.name + " NAME";
  return std::nullopt;
}

// Success means only that the request was made and a frame was run. Which screen came up is for
// assert-screen to tell.
bool OpenScreen(platform::HeadlessRunner& runner, const Command& c) {
  UIController* controller = UIController::Instance();
  if (!controller) return runner.Fail(c, "a screen manager", "none");
  controller->Open(c.args[0]);
  runner.GetEngine().RunFrame();
  return true;
}

bool AssertScreen(platform::HeadlessRunner& runner, const Command& c) {
  UIController* controller = UIController::Instance();
  if (!controller) return runner.Fail(c, "a screen manager", "none");
  const Panel* current = controller->Current();
  // With no current panel the text "no screen" stands in, so the null case fails through the same
  // comparison and still reads well in the report. The comparison is exact, letter case included.
  const std::string got = current ? std::string(ScreenTypes::Name(current->screenType)) : "no screen";
  if (got != c.args[0]) return runner.Fail(c, "the current screen " + c.args[0], got);
  return true;
}

// The count is tested first, since the later tests read both arguments. "cash 500" passes, while
// "gold 500" or "cash many" gets the usage text.
std::optional<std::string> Gift(const Command& c) {
  if (c.args.size() != 2 || (c.args[0] != "cash" && c.args[0] != "token" && c.args[0] != "gimmick") ||
      !platform::StrictNumber::Parse<int32_t>(c.args[1]))
    return "usage: set-gift cash|token|gimmick AMOUNT";
  return std::nullopt;
}

std::optional<std::string> AnyText(const Command& c) {
  if (c.args.empty()) return "usage: " + c.name + " TEXT";
  return std::nullopt;
}

std::optional<std::string> TemplateAndText(const Command& c) {
  if (c.args.size() < 2) return "usage: confirm TEMPLATE TEXT";
  return std::nullopt;
}

// The spellings differ from assert-player's: this one takes "Gimmick" and also "Power", that one
// "Gimmicks" and no power.
std::optional<std::string> Currency(const Command& c) {
  if (c.args.size() != 1 ||
      (c.args[0] != "Cash" && c.args[0] != "Tokens" && c.args[0] != "Gimmick" && c.args[0] != "Power"))
    return "usage: no-enough Cash|Tokens|Gimmick|Power";
  return std::nullopt;
}

// Any null on the way from the controller to the pop-up ends in one failure, reported here.
// Callers just return false on null and must not report it again.
UIPopUp* MessagePopUp(platform::HeadlessRunner& runner, const Command& c) {
  UIController* controller = UIController::Instance();
  Panel* panel = controller ? controller->GetScreen(ScreenType::PopUp) : nullptr;
  UIPopUp* popUp = panel ? panel->GetComponent<UIPopUp>() : nullptr;
  if (!popUp) runner.Fail(c, "a message pop-up", "none");
  return popUp;
}

// Only writes the field and runs no frame. The other two amounts are left alone, so cash 500
// followed by token 3 leaves both set.
bool SetGift(platform::HeadlessRunner& runner, const Command& c) {
  UIPopUp* popUp = MessagePopUp(runner, c);
  if (!popUp) return false;
  const int32_t amount = *platform::StrictNumber::Parse<int32_t>(c.args[1]);
  // The last branch is gimmick without a test, because Gift lets no fourth word through.
  int32_t& gift = c.args[0] == "cash" ? popUp->giftCash : c.args[0] == "token" ? popUp->giftToken : popUp->giftGimmick;
  gift = amount;
  return true;
}

// A script writes a line break as a backslash and an n.
std::string Unescaped(std::string text) {
  // The search goes on one past the line break just written, so each pair is replaced once and the
  // loop ends when no further pair is found.
  for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
    text.replace(at, 2, "\n");
  return text;
}

bool ShowMessage(platform::HeadlessRunner& runner, const Command& c) {
  UIPopUp* popUp = MessagePopUp(runner, c);
  if (!popUp) return false;
  popUp->Show(Unescaped(c.Rest(0)));
  runner.GetEngine().RunFrame();
  return true;
}

// The first argument names the template and the rest is the question. A null from Copy is reported
// under the template's name.
bool Confirm(platform::HeadlessRunner& runner, const Command& c) {
  UIController* controller = UIController::Instance();
  Panel* screen = controller ? controller->Current() : nullptr;
  if (!screen) return runner.Fail(c, "a current screen", "none");
  if (!TextSizeScaler::Copy(c.args[0], screen->GetGameObject(), Unescaped(c.Rest(1))))
    return runner.Fail(c, "a confirmation template " + c.args[0], "none");
  runner.GetEngine().RunFrame();
  return true;
}

bool NoEnough(platform::HeadlessRunner& runner, const Command& c) {
  UIController* controller = UIController::Instance();
  if (!controller) return runner.Fail(c, "a screen manager", "none");
  if (c.args[0] == "Cash") controller->NoEnoughCash();
  if (c.args[0] == "Tokens") controller->NoEnoughTokens();
  if (c.args[0] == "Gimmick") controller->NoEnoughGimmick();
  if (c.args[0] == "Power") controller->NoEnoughPower();
  runner.GetEngine().RunFrame();
  return true;
}

// The balances are stored enciphered and the collection as one record, so a script checks them
// through the player state rather than the store.
constexpr const char* PLAYER_VALUES[] = {"Cash", "Tokens", "Gimmicks", "Cards"};

// The name is looked up only when there are exactly two arguments, and the number is parsed only
// when the name is known, so a short command never reads past its arguments.
std::optional<std::string> PlayerValue(const Command& c) {
  const bool known = c.args.size() == 2 && std::find(std::begin(PLAYER_VALUES), std::end(PLAYER_VALUES), c.args[0]) !=
                                               std::end(PLAYER_VALUES);
  if (!known || !platform::StrictNumber::Parse<int32_t>(c.args[1]))
    return "usage: assert-player Cash|Tokens|Gimmicks|Cards N";
  return std::nullopt;
}

// Looks at the whole list before the action runs, and names the first id that is no number.
std::optional<std::string> CardIds(const Command& c) {
  if (c.args.empty()) return "usage: assert-owned ID...";
  for (const std::string& id : c.args)
    if (!platform::StrictNumber::Parse<int32_t>(id)) return "assert-owned takes card ids, not " + id;
  return std::nullopt;
}

bool AssertPlayer(platform::HeadlessRunner& runner, const Command& c) {
  const PlayerController* player = UIController::Player();
  if (!player) return runner.Fail(c, "a player state", "none");
  const std::string& what = c.args[0];
  // The final branch is Cards, the one name left of those PlayerValue admits. A new entry in
  // PLAYER_VALUES needs its own branch here, or it would be compared with the size of the
  // collection.
  const int64_t got = what == "Cash"       ? player->Cash()
                      : what == "Tokens"   ? player->Tokens()
                      : what == "Gimmicks" ? player->Gimmicks()
                                           : static_cast<int64_t>(player->MyOwnedCards().size());
  if (got != *platform::StrictNumber::Parse<int32_t>(c.args[1]))
    return runner.Fail(c, what + " " + c.args[1], std::to_string(got));
  return true;
}

bool AssertOwned(platform::HeadlessRunner& runner, const Command& c) {
  const PlayerController* player = UIController::Player();
  if (!player) return runner.Fail(c, "a player state", "none");
  std::string missing;
  // Gathers all the absent ids before failing, so one run shows the full gap: with 7 and 9 absent
  // from 3 7 9 the report says "not owned: 7 9".
  for (const std::string& id : c.args)
    if (!player->IsOwned(*platform::StrictNumber::Parse<int32_t>(id))) missing += (missing.empty() ? "" : " ") + id;
  if (!missing.empty()) return runner.Fail(c, "cards " + c.Rest(0) + " owned", "not owned: " + missing);
  return true;
}

}  // namespace

// Check and action have to stay matched: loosening a check lets its action read arguments that
// aren't there or aren't numbers.
void ShellCommands::Register() {
  platform::HeadlessRunner::RegisterCommand("open-screen", OneName, OpenScreen);
  platform::HeadlessRunner::RegisterCommand("assert-screen", OneName, AssertScreen);
  platform::HeadlessRunner::RegisterCommand("set-gift", Gift, SetGift);
  platform::HeadlessRunner::RegisterCommand("show-message", AnyText, ShowMessage);
  platform::HeadlessRunner::RegisterCommand("confirm", TemplateAndText, Confirm);
  platform::HeadlessRunner::RegisterCommand("no-enough", Currency, NoEnough);
  platform::HeadlessRunner::RegisterCommand("assert-player", PlayerValue, AssertPlayer);
  platform::HeadlessRunner::RegisterCommand("assert-owned", CardIds, AssertOwned);
}

}  // namespace tuvex
