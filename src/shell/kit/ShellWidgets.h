#pragma once
// The shell's building blocks in the game's look, for screens built in code: insets, the modal
// dimmer, the rounded box, titles, body text, currency pills and the large buttons of a
// screen's bottom row.
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Math.h"

namespace platform {
class GameObject;
class RectTransform;
class UIButton;
class UIImage;
class UILabel;
}  // namespace platform

namespace tuvex {

class ShellWidgets {
 public:
  // The arena's colours (LOOK: a near-black blue; panels a shade lighter).
  static platform::Color Night();
  static platform::Color PanelColor();
  static platform::Color DimText();

  // Stretches rt over its parent, inset from each edge.
  static void Inset(platform::RectTransform* rt, float left, float bottom, float right, float top);
  // Stretches rt across its parent's width (inset left and right), height units high, its top
  // edge `fromTop` below the parent's top.
  static void TopBand(platform::RectTransform* rt, float fromTop, float height, float side = 0);
  // The same measured from the bottom edge.
  static void BottomBand(platform::RectTransform* rt, float fromBottom, float height, float side = 0);
  // The sorting order of the modal layer: above the screens, the currency bar (10), the cash
  // animation (40) and the sound manager's layer (45), below the hand-over fade (50).
  static constexpr int MODAL_ORDER = 46;
  // A full-screen 60 % black image that stops taps reaching what lies behind a modal; it puts
  // the modal (parent) on the modal layer.
  static platform::UIImage* Dimmer(platform::GameObject* parent, const std::string& name);
  // A rounded panel with a lighter rim and a soft shadow.
  static platform::UIImage* Box(platform::GameObject* parent, const std::string& name, platform::Color color);
  static platform::UILabel* Title(platform::GameObject* parent, const std::string& name, const std::string& text,
                                  float size = 88);
  static platform::UILabel* Body(platform::GameObject* parent, const std::string& name, const std::string& text,
                                 float size = 44);
  // A dark pill with a currency's inline icon ("cash", "token", "gimmick") on the left and its
  // amount on the right, as the currency bar and the priced dialogs show them; returns the
  // amount's label. The caller places the pill (named name) where it belongs.
  static platform::UILabel* CurrencyPill(platform::GameObject* parent, const std::string& name, const std::string& icon,
                                         platform::Vector2 size, float fontSize);
  // Makes a scroll view's content a column of full-width rows at their own heights that grows
  // with them, padded on every side and spaced apart; returns the column's object.
  static platform::GameObject* Column(platform::RectTransform* content, float padding, float spacing);
  // A bottom-row button (at least 120 high) in colour.
  static platform::UIButton* Button(platform::GameObject* parent, const std::string& name, const std::string& text,
                                    platform::Vector2 size, platform::Color color);
};

}  // namespace tuvex
