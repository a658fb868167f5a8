/*
 * Turns tagged text into a RichText in a single left-to-right scan. Parse cuts out each piece
 * between angle brackets and offers it to a Builder, which either takes it as a tag or refuses it,
 * in which case the bracket is emitted as an ordinary character. Opening and closing tags only
 * change the Builder's stacks and counters; a style entry is worked out later, when the next
 * element is emitted. The size, percentage and step rules read here are applied by
 * TextSizeSpec::Resolve once the label's own size is known.
 */
#include "platform/text/RichTextParser.h"

#include <algorithm>
#include <unordered_map>

#include "platform/core/AsciiText.h"
#include "platform/core/StrictNumber.h"
#include "platform/core/Utf8Text.h"

namespace platform {
namespace {

// Longer than any tag the game writes; a "<" with no ">" this close is plain text.
constexpr std::size_t MAX_TAG_LENGTH = 256;
// Bounds both the number read from a size tag and the final result of Resolve.
constexpr float MAX_TAG_SIZE = 1000;

// Tags are trimmed of spaces and tabs only.
constexpr auto Trim = &AsciiText::TrimSpacesAndTabs;

// A value as written after "=": quotes removed when they match; nullopt for an unbalanced quote.
std::optional<std::string_view> Unquote(std::string_view v) {
  v = Trim(v);
  if (!v.empty() && (v.front() == '"' || v.front() == '\'')) {
    // The length test catches a lone quote character, which would otherwise match itself as both
    // opening and closing quote.
    if (v.size() < 2 || v.back() != v.front()) return std::nullopt;
    return v.substr(1, v.size() - 2);
  }
  return v;
}

// The last character is looked at before the first, so a percent sign decides the kind ahead of
// any sign. "150%" gives PERCENT 150, "-4" gives DELTA -4, and "24px" or "24" gives ABSOLUTE 24.
std::optional<TextSizeSpec> ParseSize(std::string_view v) {
  v = Trim(v);
  TextSizeSpec spec;
  if (!v.empty() && v.back() == '%') {
    spec.kind = TextSizeSpec::Kind::PERCENT;
    v.remove_suffix(1);
  } else if (!v.empty() && (v.front() == '+' || v.front() == '-')) {
    spec.kind = TextSizeSpec::Kind::DELTA;
    // Only the plus is removed; a minus stays so that the parsed number carries it.
    if (v.front() == '+') v.remove_prefix(1);
  }
  if (v.size() > 2 && AsciiText::EqualsNoCase(v.substr(v.size() - 2), "px") &&
      spec.kind == TextSizeSpec::Kind::ABSOLUTE)
    v.remove_suffix(2);
  auto number = StrictNumber::Parse<float>(v);
  if (!number) return std::nullopt;
  // A negative value has a meaning only as a step from the label's size.
  if (spec.kind != TextSizeSpec::Kind::DELTA && *number < 0) return std::nullopt;
  // Percentages may reach 10000, other kinds 1000 either way; larger numbers are cut to the limit
  // and the tag still counts as understood.
  spec.value = std::clamp(*number, -MAX_TAG_SIZE, MAX_TAG_SIZE * (spec.kind == TextSizeSpec::Kind::PERCENT ? 10 : 1));
  return spec;
}

// The tag name (lower case) and what follows it: "color=#fff" -> ("color", "=#fff").
std::pair<std::string, std::string_view> SplitName(std::string_view content) {
  std::size_t end = 0;
  while (end < content.size() && content[end] != '=' && content[end] != ' ') ++end;
  return {AsciiText::Lower(content.substr(0, end)), content.substr(end)};
}

// "=value" -> value; nullopt when there is no "=".
std::optional<std::string_view> AssignedValue(std::string_view rest) {
  rest = Trim(rest);
  if (rest.empty() || rest.front() != '=') return std::nullopt;
  return Unquote(rest.substr(1));
}

// Attributes "index=4 name=x" into pairs; nullopt when malformed.
std::optional<std::vector<std::pair<std::string, std::string_view>>> Attributes(std::string_view rest) {
  std::vector<std::pair<std::string, std::string_view>> out;
  rest = Trim(rest);
  while (!rest.empty()) {
    std::size_t eq = rest.find('=');
    // A leading "=" has no key before it. This also refuses a sprite tag whose direct value had an
    // unbalanced quote, since AssignedValue gives nullopt for it and the text then arrives here.
    if (eq == std::string_view::npos || eq == 0) return std::nullopt;
    std::string key = AsciiText::Lower(Trim(rest.substr(0, eq)));
    // A space inside the key means a word without a value came before it, as in "a index=4".
    if (key.empty() || key.find(' ') != std::string::npos) return std::nullopt;
    rest = Trim(rest.substr(eq + 1));
    std::string_view value;
    if (!rest.empty() && (rest.front() == '"' || rest.front() == '\'')) {
      const std::size_t close = rest.find(rest.front(), 1);
      if (close == std::string_view::npos) return std::nullopt;
      // A quoted value may hold spaces, and is taken as written between the quotes. The views
      // point into the parsed text, so they must not outlive it.
      value = rest.substr(1, close - 1);
      rest = rest.substr(close + 1);
    } else {
      const std::size_t space = rest.find(' ');
      // With no space left, the npos length takes the whole remainder.
      value = rest.substr(0, space);
      rest = space == std::string_view::npos ? std::string_view() : rest.substr(space);
    }
    out.emplace_back(std::move(key), value);
    rest = Trim(rest);
  }
  return out;
}

// Holds the tags in force while the text is read. Value tags keep a stack per kind, so a close
// brings back the enclosing value, and kinds may overlap freely: "<b><color=#fff></b>" ends only
// the bold. Code that changes a stack or counter must set dirty_, or later elements keep the old
// style.
class Builder {
 public:
  // The untagged style goes in first, so that index 0 is valid before any tag is read and current_
  // can start there.
  explicit Builder(RichText& out) : out_(out) { out_.styles.emplace_back(); }

  // True when the tag content was understood and applied (or was a stray close, dropped).
  bool ApplyTag(std::string_view content) {
    if (content.empty()) return false;
    if (content.front() == '/') return Close(Trim(content.substr(1)));
    // The short colour form shares the stack of the long one, so it is closed by "</color>".
    if (content.front() == '#') {
      auto color = HtmlColor::Parse(Trim(content));
      if (!color) return false;
      colors_.push_back(*color);
      dirty_ = true;
      return true;
    }
    auto [name, rest] = SplitName(content);
    // These are counted, not switched: after "<b><b>x</b>" the text is still bold until a second
    // close.
    if (name == "b" || name == "i" || name == "u") {
      if (!Trim(rest).empty()) return false;
      (name == "b" ? bold_ : name == "i" ? italic_ : underline_)++;
      dirty_ = true;
      return true;
    }
    if (name == "br") {
      if (!Trim(rest).empty()) return false;
      Emit(RichTextKind::LINE_BREAK, 0);
      return true;
    }
    if (name == "color") {
      auto value = AssignedValue(rest);
      auto color = value ? HtmlColor::Parse(*value) : std::nullopt;
      if (!color) return false;
      colors_.push_back(*color);
      dirty_ = true;
      return true;
    }
    if (name == "size") {
      auto value = AssignedValue(rest);
      auto size = value ? ParseSize(*value) : std::nullopt;
      if (!size) return false;
      sizes_.push_back(*size);
      dirty_ = true;
      return true;
    }
    if (name == "line-height") {
      auto value = AssignedValue(rest);
      // Only a percentage is accepted; a plain number leaves the tag in the text.
      if (!value || value->empty() || value->back() != '%') return false;
      auto percent = StrictNumber::Parse<float>(Trim(value->substr(0, value->size() - 1)));
      if (!percent || *percent < 0) return false;
      lineHeights_.push_back(std::min(*percent, 1000.0f));
      dirty_ = true;
      return true;
    }
    if (name == "link") {
      auto value = AssignedValue(rest);
      if (!value || value->empty()) return false;
      links_.push_back(InternLink(*value));
      dirty_ = true;
      return true;
    }
    if (name == "sprite") return Sprite(rest);
    return false;
  }

  void Emit(RichTextKind kind, char32_t codepoint, int spriteIndex = -1, std::string spriteName = {}) {
    RichTextElement element;
    element.kind = kind;
    element.codepoint = codepoint;
    element.style = CurrentStyle();
    element.spriteIndex = spriteIndex;
    element.spriteName = std::move(spriteName);
    out_.elements.push_back(std::move(element));
  }

 private:
  // Returns false only for a name that has no closing form here, such as "</sprite>", which then
  // stays visible as text.
  bool Close(std::string_view name) {
    auto pop = [&](auto& stack) {
      if (!stack.empty()) {
        stack.pop_back();
        dirty_ = true;
      }
      return true;  // a close with nothing open is dropped
    };
    auto down = [&](int& count) {
      if (count > 0) {
        --count;
        dirty_ = true;
      }
      return true;
    };
    if (AsciiText::EqualsNoCase(name, "color")) return pop(colors_);
    if (AsciiText::EqualsNoCase(name, "size")) return pop(sizes_);
    if (AsciiText::EqualsNoCase(name, "line-height")) return pop(lineHeights_);
    if (AsciiText::EqualsNoCase(name, "link")) return pop(links_);
    if (AsciiText::EqualsNoCase(name, "b")) return down(bold_);
    if (AsciiText::EqualsNoCase(name, "i")) return down(italic_);
    if (AsciiText::EqualsNoCase(name, "u")) return down(underline_);
    return false;
  }

  bool Sprite(std::string_view rest) {
    int index = -1;
    std::string spriteName;
    if (auto direct = AssignedValue(rest)) {
      // <sprite=4> or <sprite="name">
      if (auto n = StrictNumber::Parse<int>(*direct); n && *n >= 0)
        index = *n;
      else if (!direct->empty() && direct->find(' ') == std::string_view::npos)
        spriteName = std::string(*direct);
      else
        return false;
    } else {
      auto attributes = Attributes(rest);
      if (!attributes) return false;
      // If a key is repeated, the last value wins. An index and a name may both be given, and both
      // are passed on.
      for (const auto& [key, value] : *attributes) {
        if (key == "index") {
          auto n = StrictNumber::Parse<int>(value);
          if (!n || *n < 0) return false;
          index = *n;
        } else if (key == "name") {
          if (value.empty()) return false;
          spriteName = std::string(value);
        } else if (key != "tint" && key != "color") {
          return false;
        }
      }
      // A bare "<sprite>", or one with only a tint, names no picture and stays as text.
      if (index < 0 && spriteName.empty()) return false;
    }
    Emit(RichTextKind::SPRITE, 0, index, std::move(spriteName));
    return true;
  }

  // Equal ids share one index, so two separate links to the same target compare as equal styles.
  int InternLink(std::string_view id) {
    auto it = linkIds_.find(std::string(id));
    if (it != linkIds_.end()) return it->second;
    const int index = static_cast<int>(out_.links.size());
    out_.links.emplace_back(id);
    linkIds_.emplace(std::string(id), index);
    return index;
  }

  // Builds the style only when an element needs it, so "<b><i>x" adds one entry and not two. Only
  // the current, first and last entries are compared, which keeps the cost per element constant
  // however many styles there are. The list can therefore hold equal entries: red, blue, then red
  // again stores red twice.
  int CurrentStyle() {
    if (!dirty_) return current_;
    dirty_ = false;
    RichTextStyle style;
    if (!colors_.empty()) style.color = colors_.back();
    if (!sizes_.empty()) style.size = sizes_.back();
    if (!lineHeights_.empty()) style.lineHeightPercent = lineHeights_.back();
    style.bold = bold_ > 0;
    style.italic = italic_ > 0;
    style.underline = underline_ > 0;
    style.link = links_.empty() ? -1 : links_.back();
    if (style == out_.styles[current_]) return current_;
    if (style == out_.styles[0]) return current_ = 0;
    if (style == out_.styles.back()) return current_ = static_cast<int>(out_.styles.size()) - 1;
    out_.styles.push_back(style);
    return current_ = static_cast<int>(out_.styles.size()) - 1;
  }

  RichText& out_;
  std::vector<HtmlColor> colors_;
  std::vector<TextSizeSpec> sizes_;
  std::vector<float> lineHeights_;
  std::vector<int> links_;
  std::unordered_map<std::string, int> linkIds_;
  int bold_ = 0, italic_ = 0, underline_ = 0;
  int current_ = 0;
  bool dirty_ = false;
};

}  // namespace

float TextSizeSpec::Resolve(float base) const {
  float size = base;
  switch (kind) {
    case Kind::ABSOLUTE: size = value; break;
    case Kind::PERCENT: size = base * value / 100.0f; break;
    case Kind::DELTA: size = base + value; break;
  }
  // A step can go below zero: base 20 with "-30" gives 0. "150%" of 20 gives 30.
  return std::clamp(size, 0.0f, MAX_TAG_SIZE);
}

std::string RichText::PlainText() const {
  std::string out;
  for (const auto& e : elements) {
    switch (e.kind) {
      case RichTextKind::CHARACTER: Utf8Text::Append(out, e.codepoint); break;
      case RichTextKind::LINE_BREAK: out += '\n'; break;
      case RichTextKind::TAB: out += '\t'; break;
      case RichTextKind::SPRITE: break;
    }
  }
  return out;
}

RichText RichTextParser::Parse(std::string_view text, bool richText) {
  RichText out;
  Builder builder(out);
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '<' && richText) {
      // The bounded search keeps a text full of unclosed brackets linear in time.
      const std::size_t limit = std::min(text.size(), i + 1 + MAX_TAG_LENGTH);
      std::size_t close = i + 1;
      while (close < limit && text[close] != '>' && text[close] != '<') ++close;
      // The search also stops at another "<", so in "a < b <i>c" the first bracket becomes text
      // and the italic tag is still read.
      if (close < limit && text[close] == '>' && builder.ApplyTag(text.substr(i + 1, close - i - 1))) {
        i = close + 1;
        continue;
      }
      builder.Emit(RichTextKind::CHARACTER, U'<');
      // Steps past the bracket alone, so the rest of a refused tag is read as normal text.
      ++i;
      continue;
    }
    // Texts written in data files spell line breaks and tabs as "\n" and "\t".
    if (c == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == 't')) {
      builder.Emit(text[i + 1] == 'n' ? RichTextKind::LINE_BREAK : RichTextKind::TAB, 0);
      i += 2;
      continue;
    }
    if (c == '\n') {
      builder.Emit(RichTextKind::LINE_BREAK, 0);
      ++i;
      continue;
    }
    if (c == '\t') {
      builder.Emit(RichTextKind::TAB, 0);
      ++i;
      continue;
    }
    const std::size_t length = Utf8Text::CharLength(text, i);
    if (length == 0) {
      builder.Emit(RichTextKind::CHARACTER, 0xFFFD);
      // Skips one byte of a malformed sequence, which guarantees progress and lets reading pick up
      // at the next valid character.
      ++i;
      continue;
    }
    const char32_t codepoint = Utf8Text::DecodeAt(text, i, length);
    i += length;
    // A carriage return is dropped here, so "\r\n" yields a single line break.
    if (codepoint < 0x20 || codepoint == 0x7F) continue;  // other control characters draw nothing
    builder.Emit(RichTextKind::CHARACTER, codepoint);
  }
  return out;
}

// Going through the full parse keeps both results in agreement: refused tags remain, and "<br>"
// becomes a newline.
std::string RichTextParser::StripTags(std::string_view text) { return Parse(text, true).PlainText(); }

}  // namespace platform
