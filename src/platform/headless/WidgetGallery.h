#pragma once
// The development scene "tuvex --gallery": every widget and rich-text feature on one scrollable
// screen, wired so that scripts can see their handlers run (a click counter, toggle, slider,
// dropdown and typing echoes, link taps, a long recycling list with a jump button). No game
// code of its own: the game's widgets come as sections its higher layers add.
#include <functional>

namespace platform {

class GameObject;

class WidgetGallery {
 public:
  // Builds rows into the gallery's scrolling column (the object passed in).
  using Section = std::function<void(GameObject* content)>;
  // Adds a section below the platform's own, in the order added (before Register).
  static void AddSection(Section section);

  // Builds the scene's objects (call from a scene builder).
  static void Build();
  // Registers the gallery as scene 0 of the current engine and the label script commands.
  static void Register();
};

}  // namespace platform
