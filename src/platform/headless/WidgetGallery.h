#pragma once
// The development scene "tuvex --gallery": every widget and rich-text feature on one scrollable
// screen, wired so that scripts can see their handlers run (a click counter, toggle, slider,
// dropdown and typing echoes, link taps, a long recycling list with a jump button). No game
// code: it exercises the platform alone, windowed or headless.
namespace platform {

class WidgetGallery {
 public:
  // Builds the scene's objects (call from a scene builder).
  static void Build();
  // Registers the gallery as scene 0 of the current engine and the label script commands.
  static void Register();
};

}  // namespace platform
