#pragma once
// The shell's widgets in the development gallery ("tuvex --gallery"): the looping wheels, the
// hold buttons, the countdown and motions, the category tabs, the move-list dropdown and the
// scene scripts, each with a label that shows what it did, so that scripts can drive and check
// them headless.
namespace tuvex {

class ShellGallery {
 public:
  // Adds the shell's sections to the gallery (before the gallery is registered).
  static void AddSections();
};

}  // namespace tuvex
