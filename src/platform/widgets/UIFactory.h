#pragma once
// Builds the standard widgets in code with the game's look (rounded panels, steel-blue
// buttons, the display/heading/body faces), each as a named object tree that scripts and
// screens can reach: "Button/Label", "Toggle/Background/Checkmark", "Slider/Fill Area/Fill",
// "Scroll View/Viewport/Content", "Dropdown/Template", "Input Field/Text Area/Text" ...
// Sizes are the defaults given; callers place the root afterwards.
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/text/TextLayout.h"

namespace platform {

class GameObject;
class RectTransform;
class UIButton;
class UIDropdown;
class UIImage;
class UIInputField;
class UILabel;
class UIScrollView;
class UIScrollbar;
class UISlider;
class UIToggle;

struct UITheme {
  // Before the player picks a colour scheme the game is a neutral steel blue.
  Color accent = Color::FromHex(0x4682B4);
  Color panel = Color::FromHex(0x222A4A);
  Color field = Color::FromHex(0x10142A);
  Color text = Color::White();
  Color dimText = Color::FromHex(0x9AA4C8);
  Color background = Color::FromHex(0x0D1020);
};

class UIFactory {
 public:
  static const UITheme& Theme();

  static RectTransform* Rect(const std::string& name, GameObject* parent, Vector2 size);
  static UILabel* Label(GameObject* parent, const std::string& name, const std::string& text, float size = 40,
                        const std::string& face = "body", Color color = Color::White());
  // A sliced rounded panel ("ui/rounded/R") tinted color.
  static UIImage* Panel(GameObject* parent, const std::string& name, Color color, Vector2 size, int radius = 24);
  static UIButton* Button(GameObject* parent, const std::string& name, const std::string& text,
                          Vector2 size = {360, 120});
  static UIToggle* Toggle(GameObject* parent, const std::string& name, const std::string& text,
                          Vector2 size = {420, 90});
  static UISlider* Slider(GameObject* parent, const std::string& name, Vector2 size = {600, 60});
  // direction: true for a vertical bar (bottom to top).
  static UIScrollbar* Scrollbar(GameObject* parent, const std::string& name, bool vertical, Vector2 size);
  // A vertical (or horizontal) view with a clipped viewport, a content rect and a scroll bar.
  static UIScrollView* ScrollView(GameObject* parent, const std::string& name, Vector2 size, bool vertical = true,
                                  bool horizontal = false);
  static UIDropdown* Dropdown(GameObject* parent, const std::string& name, const std::vector<std::string>& options,
                              Vector2 size = {480, 110}, float listHeight = 420);
  static UIInputField* InputField(GameObject* parent, const std::string& name, const std::string& placeholder,
                                  Vector2 size = {600, 110});
};

}  // namespace platform
