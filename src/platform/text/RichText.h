#pragma once
// A label's text after its tags are read: a flat list of characters, inline sprites, line
// breaks and tabs, each pointing at the style in force where it stood (colour, size, bold,
// italic, underline, line height, link). Layout and drawing work from this, never from tags.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/HtmlColor.h"

namespace platform {

// A size written in a tag: absolute units, a percentage of the label's size, or a step from it.
struct TextSizeSpec {
  enum class Kind { ABSOLUTE, PERCENT, DELTA } kind = Kind::ABSOLUTE;
  float value = 0;
  float Resolve(float base) const;
  friend bool operator==(const TextSizeSpec&, const TextSizeSpec&) = default;
};

struct RichTextStyle {
  std::optional<HtmlColor> color;
  std::optional<TextSizeSpec> size;
  // Line height as a percentage of the natural one (100 = unchanged).
  float lineHeightPercent = 100;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int link = -1;  // index into RichText::links

  friend bool operator==(const RichTextStyle&, const RichTextStyle&) = default;
};

enum class RichTextKind { CHARACTER, SPRITE, LINE_BREAK, TAB };

struct RichTextElement {
  RichTextKind kind = RichTextKind::CHARACTER;
  char32_t codepoint = 0;
  int style = 0;           // index into RichText::styles
  int spriteIndex = -1;    // <sprite index=N>
  std::string spriteName;  // <sprite name=X>
};

struct RichText {
  std::vector<RichTextElement> elements;
  std::vector<RichTextStyle> styles;  // styles[0] is the untagged style
  std::vector<std::string> links;

  // The visible characters as UTF-8 (sprites left out, breaks as "\n", tabs as "\t").
  std::string PlainText() const;
};

}  // namespace platform
