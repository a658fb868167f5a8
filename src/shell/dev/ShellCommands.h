#pragma once
// The headless runner's commands for the screens:
//   open-screen NAME              opens a screen by its type's name, as a screen's button would
//   assert-screen NAME            checks the current screen
//   set-gift cash|token|gimmick N the next message pop-up gives that amount
//   show-message TEXT             shows TEXT in the message pop-up over the current screen
//   confirm TEMPLATE TEXT         copies a confirmation template into the current screen, asking TEXT
//   no-enough Cash|Tokens|Gimmick|Power  the screen manager's missing-currency message
//   assert-player Cash|Tokens|Gimmicks|Cards N  checks a balance or the size of the collection
//   assert-owned ID...            checks that the collection holds every one of the cards
namespace tuvex {

class ShellCommands {
 public:
  // Adds them to the runner's table; safe to call more than once.
  static void Register();
};

}  // namespace tuvex
