#pragma once
// Places the characters of a RichText in a rectangle: font sizes and styles from the label and
// its tags, wrapping at spaces (a word wider than the line breaks between letters), alignment,
// margins, character and line spacing, auto-size and overflow. It works in the label's units
// from font metrics alone, so sizes come out the same with a window, headless or in a test.
// Coordinates are from the rectangle's top-left corner, y downwards.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/HtmlColor.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/RichText.h"

namespace platform {

enum class TextAlignH { LEFT, CENTER, RIGHT };
enum class TextAlignV { TOP, MIDDLE, BOTTOM };
// OVERFLOW draws beyond the rectangle; TRUNCATE drops the lines that do not fit; ELLIPSIS does
// that and ends the last line shown with "…"; MASKED draws only what lies inside.
enum class TextOverflow { OVERFLOW, TRUNCATE, ELLIPSIS, MASKED };

struct TextSettings {
  std::string font = "body";
  float fontSize = 40;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool upperCase = false;
  bool wrap = true;
  bool richText = true;
  HtmlColor color{255, 255, 255, 255};
  float characterSpacing = 0;  // units after each character
  float lineSpacing = 0;       // units between lines
  TextAlignH alignH = TextAlignH::LEFT;
  TextAlignV alignV = TextAlignV::TOP;
  TextOverflow overflow = TextOverflow::OVERFLOW;
  float marginLeft = 0, marginTop = 0, marginRight = 0, marginBottom = 0;
  // The largest size between min and max at which the text fits the rectangle (wrapping only at
  // spaces); the minimum when none does.
  bool autoSize = false;
  float minSize = 12;
  float maxSize = 72;
  float outlineWidth = 0;  // units
  HtmlColor outlineColor{0, 0, 0, 255};
};

struct PlacedGlyph {
  float x = 0;  // pen position
  float baseline = 0;
  float advance = 0;
  float size = 0;
  char32_t codepoint = 0;
  FontStyle style = FontStyle::REGULAR;
  HtmlColor color;
  int element = 0;  // index into RichText::elements
  int line = 0;
};

struct PlacedSprite {
  float x = 0, y = 0, width = 0, height = 0;  // y: top
  int spriteIndex = -1;
  std::string spriteName;
  HtmlColor tint{255, 255, 255, 255};
  int element = 0;
  int line = 0;
};

struct TextBox {
  float x = 0, y = 0, width = 0, height = 0;
  HtmlColor color;
  int link = -1;
};

struct TextLine {
  float top = 0, height = 0, baseline = 0;
  float left = 0, width = 0;
  int firstElement = 0, endElement = 0;
};

struct TextLayoutResult {
  std::vector<PlacedGlyph> glyphs;  // visible characters (spaces left out)
  std::vector<PlacedSprite> sprites;
  std::vector<TextBox> underlines;
  std::vector<TextBox> links;  // hit boxes, one per link run per line
  std::vector<TextLine> lines;
  float fontSize = 0;       // after auto-size
  float contentWidth = 0;   // widest line shown
  float contentHeight = 0;  // all lines shown
  bool truncated = false;   // some text was left out
  // Set when a word had to break between letters.
  bool brokeWord = false;
};

class TextLayout {
 public:
  // width/height: the rectangle (margins are inside it).
  static TextLayoutResult Layout(const RichText& text, const TextSettings& settings, float width, float height);
  // The width the text needs on one line per hard break, margins included.
  static float PreferredWidth(const RichText& text, const TextSettings& settings);
  // The height the text needs when laid out atWidth wide, margins included.
  static float PreferredHeight(const RichText& text, const TextSettings& settings, float atWidth);
  // The link under a point of the rectangle (y downwards), if any.
  static std::optional<std::string> LinkAt(const TextLayoutResult& layout, const RichText& text, float x, float y);
  // Upper case of the characters the game writes (Latin, Greek, Cyrillic); others unchanged.
  static char32_t ToUpper(char32_t c);
};

}  // namespace platform
