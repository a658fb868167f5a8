/*
 * Turns the elements of a rich text into positioned glyphs, sprites, underlines, link boxes and
 * lines. Measure makes one item per element at a given size, BreakLines splits the items into
 * ranges, Stack gives the ranges heights and baselines, and Place applies overflow and alignment
 * and fills the result. Auto-size tries several sizes through Fits, which runs the first three
 * stages, before Place runs once at the chosen size. The stages share the measured items, so
 * Measure has to come before the others. The preferred sizes reuse Place with one or both sides
 * unbounded.
 */
#include "platform/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/assets/Image.h"
#include "platform/text/TextSpriteAtlas.h"

namespace platform {
namespace {

constexpr float UNBOUNDED = std::numeric_limits<float>::infinity();
// Absorbs float rounding in the sums of advances: text measured at 100.004 still fits a width of
// 100 instead of wrapping or shrinking.
constexpr float FIT_SLACK = 0.01f;
constexpr char32_t ELLIPSIS = U'\u2026';
constexpr char32_t NO_BREAK_SPACE = U'\u00A0';
constexpr char32_t ZERO_WIDTH_SPACE = U'\u200B';

// One element measured at one size.
struct Item {
  RichTextKind kind = RichTextKind::CHARACTER;
  char32_t codepoint = 0;  // after case mapping
  FontStyle style = FontStyle::REGULAR;
  float size = 0;
  float advance = 0;  // spacing included; tabs measure when placed
  float ascent = 0, descent = 0, lineSkip = 0;
  // Percent of lineSkip: 150 makes a line one and a half times as high.
  float lineHeight = 100;
  bool whitespace = false;  // a break opportunity that takes no room at a line end
  bool breakAfter = false;  // a hyphen: the line may end after it
  HtmlColor color;
  bool underline = false;
  int link = -1;
  // Below 0 the sprite is not placed.
  int spriteIndex = -1;
  float spriteWidth = 0;
};

// Half-open. A hard break is the item at `end`, outside its own line, and Stack reads it there
// when the line is empty.
struct Range {
  int begin = 0, end = 0;  // items
};

// Holds references to the text and settings, so both must outlive the pass. Measure may be called
// again at another size and replaces all the items.
class LayoutPass {
 public:
  LayoutPass(const RichText& text, const TextSettings& settings) : text_(text), settings_(settings) {}

  // Measures every element at base size `size` (tag sizes scale with it under auto-size).
  void Measure(float size) {
    items_.clear();
    elementIndex_.clear();
    items_.reserve(text_.elements.size());
    FontLibrary& fonts = FontLibrary::Instance();
    // How far the trial size is from the label's own; a font size of 0 gives 1 instead of a
    // division by zero.
    const float ratio = settings_.fontSize > 0 ? size / settings_.fontSize : 1;
    char32_t previous = 0;
    float previousSize = -1;
    FontStyle previousStyle = FontStyle::REGULAR;
    for (const RichTextElement& e : text_.elements) {
      const RichTextStyle& st = text_.styles[std::clamp<std::size_t>(e.style, 0, text_.styles.size() - 1)];
      Item item;
      item.kind = e.kind;
      // An absolute tag size knows nothing of the trial size, so it is multiplied by the ratio:
      // with a label of 40 tried at 30, a tag that resolves to 20 becomes 15. The other kinds
      // resolve against `size`, which carries the scaling already.
      item.size = st.size
                      ? std::max(0.0f, st.size->kind == TextSizeSpec::Kind::ABSOLUTE ? st.size->Resolve(size) * ratio
                                                                                     : st.size->Resolve(size))
                      : size;
      item.style = MakeFontStyle(settings_.bold || st.bold, settings_.italic || st.italic);
      item.lineHeight = st.lineHeightPercent;
      item.color = st.color.value_or(settings_.color);
      item.underline = settings_.underline || st.underline;
      item.link = st.link;
      const FontMetrics m = fonts.Metrics(settings_.font, item.style, item.size);
      item.ascent = m.ascent;
      item.descent = m.descent;
      item.lineSkip = m.lineSkip;
      switch (e.kind) {
        case RichTextKind::CHARACTER: {
          char32_t c = settings_.upperCase ? TextLayout::ToUpper(e.codepoint) : e.codepoint;
          item.codepoint = c;
          // Breaks out before `previous` changes, so the letters on either side are still kerned
          // as neighbours.
          if (c == ZERO_WIDTH_SPACE) {
            item.whitespace = true;
            break;
          }
          // Measured as a plain space but not marked as whitespace below, so it keeps its width at
          // a line end and never offers a break.
          const char32_t measured = c == NO_BREAK_SPACE ? U' ' : c;
          float advance = fonts.Glyph(settings_.font, item.style, item.size, measured).advance;
          // Kerning needs both characters in the same size and style. It goes onto the item
          // before, whose advance decides where this one's pen starts.
          if (previous != 0 && previousSize == item.size && previousStyle == item.style && !items_.empty()) {
            items_.back().advance += fonts.Kerning(settings_.font, item.style, item.size, previous, measured);
          }
          item.advance = advance + settings_.characterSpacing;
          item.whitespace = c == U' ' || c == U'\u3000';
          item.breakAfter = c == U'-' || c == U'\u2014' || c == U'\u2013' || c == U'/';
          previous = measured;
          previousSize = item.size;
          previousStyle = item.style;
          break;
        }
        case RichTextKind::SPRITE: {
          std::shared_ptr<const Image> image = e.spriteName.empty() ? TextSpriteAtlas::Instance().Find(e.spriteIndex)
                                                                    : TextSpriteAtlas::Instance().Find(e.spriteName);
          if (!e.spriteName.empty())
            item.spriteIndex = TextSpriteAtlas::Instance().IndexOf(e.spriteName).value_or(-1);
          else
            item.spriteIndex = e.spriteIndex;
          // Without a usable picture the index is reset and the advance stays 0, so the sprite
          // takes no room and Place skips it.
          if (image && image->Height() > 0) {
            // As tall as the capitals, keeping the picture's aspect.
            const float height = item.size * 1.0f;
            item.spriteWidth = height * static_cast<float>(image->Width()) / static_cast<float>(image->Height());
            // The extra 0.08 of the size is padding that Place splits evenly: at size 50 it is 4
            // units, 2 on each side.
            item.advance = item.spriteWidth + item.size * 0.08f + settings_.characterSpacing;
          } else {
            item.spriteIndex = -1;
          }
          previous = 0;
          break;
        }
        case RichTextKind::TAB:
          item.whitespace = true;
          previous = 0;
          break;
        case RichTextKind::LINE_BREAK: previous = 0; break;
      }
      items_.push_back(item);
    }
  }

  // Four spaces wide; the floor of 1 keeps Advance from dividing by zero in a font whose space has
  // no width.
  float TabStop(const Item& item) const {
    const float space = FontLibrary::Instance().Glyph(settings_.font, item.style, item.size, U' ').advance;
    return std::max(1.0f, space * 4);
  }

  // A tab's width depends on where it starts: with stops every 40, one at x = 50 is 30 wide and
  // ends at 80, and one exactly on 40 also goes on to 80. The small term counts an x a rounding
  // error short of a stop as being on it, which would otherwise give a tab of almost no width.
  float Advance(const Item& item, float x) const {
    if (item.kind != RichTextKind::TAB) return item.advance;
    const float stop = TabStop(item);
    return (std::floor(x / stop + 1e-4f) + 1) * stop - x;
  }

  // Visible width of items [begin, end): trailing whitespace and the last character's spacing
  // take no room.
  float Width(int begin, int end) const {
    float x = 0, visible = 0;
    for (int i = begin; i < end; ++i) {
      const Item& it = items_[i];
      if (it.kind == RichTextKind::LINE_BREAK) continue;
      x += Advance(it, x);
      if (!it.whitespace)
        visible =
            x -
            (it.kind == RichTextKind::CHARACTER || it.kind == RichTextKind::SPRITE ? settings_.characterSpacing : 0);
    }
    return std::max(0.0f, visible);
  }

  // Greedy breaking in one pass. With width 100 and items 20 wide, "aaa bbb" reaches exactly 100
  // with the first b; the second would reach 120, so the line ends after the space as {0, 4} and x
  // restarts at 20 for the b carried over. An empty text gives one empty range, and a break at the
  // very end adds an empty last line.
  std::vector<Range> BreakLines(float maxWidth, bool* brokeWord) const {
    std::vector<Range> lines;
    const int n = static_cast<int>(items_.size());
    int start = 0;
    int breakAt = -1;  // the item where the next line would start
    float x = 0;
    for (int i = 0; i < n; ++i) {
      const Item& it = items_[i];
      if (it.kind == RichTextKind::LINE_BREAK) {
        lines.push_back({start, i});
        start = i + 1;
        breakAt = -1;
        x = 0;
        continue;
      }
      const float w = Advance(it, x);
      // Whitespace never causes a wrap itself, however far it runs past the edge; it only marks
      // where the next line may start.
      if (it.whitespace) {
        x += w;
        breakAt = i + 1;
        continue;
      }
      const float ink = it.kind == RichTextKind::TAB ? w : w - settings_.characterSpacing;
      // Repeats because the part carried over from a soft break can still be too wide, in which
      // case the word is split. The test i > start leaves at least one item on each line, so an
      // item wider than the whole line cannot loop forever.
      while (settings_.wrap && i > start && x + ink > maxWidth + FIT_SLACK) {
        if (breakAt > start && breakAt <= i) {
          lines.push_back({start, breakAt});
          start = breakAt;
        } else {
          lines.push_back({start, i});
          start = i;
          if (brokeWord) *brokeWord = true;
        }
        breakAt = -1;
        x = 0;
        // Added up again from the new start rather than by subtraction, since the advance of a tab
        // depends on its x.
        for (int k = start; k < i; ++k) x += Advance(items_[k], x);
      }
      x += Advance(it, x);
      if (it.breakAfter) breakAt = i + 1;
    }
    lines.push_back({start, n});
    return lines;
  }

  // Line boxes for the given ranges; height of all of them.
  std::vector<TextLine> Stack(const std::vector<Range>& ranges, float baseSize) const {
    std::vector<TextLine> out;
    const FontMetrics base =
        FontLibrary::Instance().Metrics(settings_.font, MakeFontStyle(settings_.bold, settings_.italic), baseSize);
    float top = 0;
    for (const Range& r : ranges) {
      float ascent = 0, descent = 0, skip = 0, height = 0;
      bool any = false;
      for (int i = r.begin; i < r.end; ++i) {
        const Item& it = items_[i];
        if (it.kind == RichTextKind::LINE_BREAK) continue;
        any = true;
        ascent = std::max(ascent, it.ascent);
        descent = std::max(descent, it.descent);
        skip = std::max(skip, it.lineSkip);
        height = std::max(height, it.lineSkip * it.lineHeight / 100.0f);
      }
      // The break is at r.end when there is one; after a final break the item before the range is
      // that break. Only a text without items falls back to the label's own font.
      if (!any) {
        // An empty line keeps the height of the break that ends it.
        const bool hasBreak = r.end < static_cast<int>(items_.size());
        const Item* it = hasBreak ? &items_[r.end] : (r.begin > 0 ? &items_[r.begin - 1] : nullptr);
        ascent = it ? it->ascent : base.ascent;
        descent = it ? it->descent : base.descent;
        skip = it ? it->lineSkip : base.lineSkip;
        height = it ? it->lineSkip * it->lineHeight / 100.0f : base.lineSkip;
      }
      TextLine line;
      line.top = top;
      line.height = height;
      // The ascent is scaled like the line height, so extra height is shared above and below the
      // letters: ascent 30, skip 40 and height 60 put the baseline 45 below the top.
      line.baseline = top + (skip > 0 ? ascent * height / skip : ascent);
      line.width = Width(r.begin, r.end);
      line.firstElement = r.begin;
      line.endElement = r.end;
      out.push_back(line);
      // Spacing is added between lines only, as Height ends at the bottom of the last line.
      top += height + settings_.lineSpacing;
    }
    return out;
  }

  static float Height(const std::vector<TextLine>& lines) {
    return lines.empty() ? 0 : lines.back().top + lines.back().height;
  }

  // Leaves the items measured at the tried size, so whoever uses them next has to measure again.
  bool Fits(float size, float innerW, float innerH) {
    Measure(size);
    bool broke = false;
    const auto ranges = BreakLines(settings_.wrap ? innerW : UNBOUNDED, &broke);
    // A word split between letters counts as not fitting, so auto-size goes on shrinking until
    // words stay whole or the minimum is reached.
    if (broke) return false;
    const auto lines = Stack(ranges, size);
    for (const auto& l : lines)
      if (l.width > innerW + FIT_SLACK) return false;
    return Height(lines) <= innerH + FIT_SLACK;
  }

  // With fixedRect false no line is cut, whatever the overflow mode. An infinite width or height
  // is allowed when only the content sizes are read.
  TextLayoutResult Place(float size, float width, float height, bool fixedRect) {
    TextLayoutResult out;
    out.fontSize = size;
    const float innerW = std::max(0.0f, width - settings_.marginLeft - settings_.marginRight);
    const float innerH = std::max(0.0f, height - settings_.marginTop - settings_.marginBottom);
    // Needed even after auto-size, because the last size tried by Fits is often not the one
    // chosen.
    Measure(size);
    auto ranges = BreakLines(settings_.wrap ? innerW : UNBOUNDED, &out.brokeWord);
    auto lines = Stack(ranges, size);

    const bool cut =
        fixedRect && (settings_.overflow == TextOverflow::TRUNCATE || settings_.overflow == TextOverflow::ELLIPSIS);
    if (cut) {
      std::size_t keep = lines.size();
      for (std::size_t k = 1; k < lines.size(); ++k) {
        if (lines[k].top + lines[k].height > innerH + FIT_SLACK) {
          keep = k;
          break;
        }
      }
      if (keep < lines.size()) {
        out.truncated = true;
        lines.resize(keep);
        ranges.resize(keep);
      }
      if (settings_.overflow == TextOverflow::ELLIPSIS && !lines.empty()) {
        TextLine& last = lines.back();
        Range& r = ranges.back();
        // The dots also appear when no line was dropped but the last one is too wide, as happens
        // without wrapping.
        if (out.truncated || last.width > innerW + FIT_SLACK) {
          out.truncated = true;
          AddEllipsis(r, innerW);
          last.width = Width(r.begin, r.end);
        }
      }
    }

    // Taken after the cut, so only the lines kept are aligned. Content higher than the rectangle
    // gives a negative offset: MIDDLE then spills over both edges and BOTTOM over the top.
    float contentH = Height(lines);
    float offsetY = 0;
    if (settings_.alignV == TextAlignV::MIDDLE)
      offsetY = (innerH - contentH) / 2;
    else if (settings_.alignV == TextAlignV::BOTTOM)
      offsetY = innerH - contentH;
    out.contentHeight = contentH;

    for (std::size_t li = 0; li < lines.size(); ++li) {
      TextLine& line = lines[li];
      const Range& r = ranges[li];
      line.left = 0;
      if (settings_.alignH == TextAlignH::CENTER)
        line.left = (innerW - line.width) / 2;
      else if (settings_.alignH == TextAlignH::RIGHT)
        line.left = innerW - line.width;
      line.left += settings_.marginLeft;
      // Top and baseline get their final values before the items are walked, as glyphs, sprites,
      // underlines and link boxes all copy them.
      line.top += settings_.marginTop + offsetY;
      line.baseline += settings_.marginTop + offsetY;
      out.contentWidth = std::max(out.contentWidth, line.width);

      // Trailing whitespace draws nothing and adds no underline or link room.
      int visibleEnd = r.end;
      while (visibleEnd > r.begin &&
             (items_[visibleEnd - 1].whitespace || items_[visibleEnd - 1].kind == RichTextKind::LINE_BREAK))
        --visibleEnd;
      float x = 0;
      for (int i = r.begin; i < r.end; ++i) {
        const Item& it = items_[i];
        if (it.kind == RichTextKind::LINE_BREAK) continue;
        const float advance = Advance(it, x);
        const float penX = line.left + x;
        const float ink =
            advance -
            ((it.kind == RichTextKind::CHARACTER || it.kind == RichTextKind::SPRITE) ? settings_.characterSpacing : 0);
        if (it.kind == RichTextKind::CHARACTER && !it.whitespace && it.codepoint != NO_BREAK_SPACE) {
          PlacedGlyph g;
          g.x = penX;
          g.baseline = line.baseline;
          g.advance = advance;
          g.size = it.size;
          g.codepoint = it.codepoint;
          g.style = it.style;
          g.color = it.color;
          g.element = ElementOf(i);
          g.line = static_cast<int>(li);
          out.glyphs.push_back(g);
        } else if (it.kind == RichTextKind::SPRITE && it.spriteIndex >= 0) {
          PlacedSprite s;
          s.width = it.spriteWidth;
          s.height = it.size;
          s.x = penX + it.size * 0.04f;
          // Lets 18% of the sprite hang below the baseline: at size 50 it reaches 41 units above
          // and 9 below.
          s.y = line.baseline - it.size * 0.82f;
          s.spriteIndex = it.spriteIndex;
          s.element = ElementOf(i);
          s.line = static_cast<int>(li);
          out.sprites.push_back(s);
        }
        if (i < visibleEnd) {
          if (it.underline)
            AddRun(out.underlines, penX, line.baseline + it.size * 0.1f, ink, std::max(1.0f, it.size * 0.06f), it.color,
                   -1);
          if (it.link >= 0) AddRun(out.links, penX, line.top, ink, line.height, it.color, it.link);
        }
        x += advance;
      }
    }
    out.lines = std::move(lines);
    return out;
  }

 private:
  int ElementOf(int item) const { return item < static_cast<int>(elementIndex_.size()) ? elementIndex_[item] : item; }

  // Extends the previous box when this run continues it on the same row.
  void AddRun(std::vector<TextBox>& boxes, float x, float y, float width, float height, HtmlColor color,
              int link) const {
    if (!boxes.empty()) {
      TextBox& b = boxes.back();
      // Links join even when the colour changes; underlines need the same colour. Runs leave out
      // the character spacing, so neighbours lie that far apart and the tolerance has to include
      // it: with spacing 3, a box from 10 to 30 and a run from 33 to 45 become one box 35 wide.
      if (b.link == link && b.y == y && (link >= 0 || b.color == color) &&
          std::abs(b.x + b.width - x) < 0.5f + std::abs(settings_.characterSpacing)) {
        b.width = std::max(b.width, x + width - b.x);
        b.height = std::max(b.height, height);
        return;
      }
    }
    boxes.push_back({x, y, width, height, color, link});
  }

  // Replaces the end of the line with "…" so that the whole fits innerW.
  void AddEllipsis(Range& r, float innerW) {
    Item dots;
    const Item* styleFrom = nullptr;
    for (int i = r.end - 1; i >= r.begin; --i)
      if (items_[i].kind == RichTextKind::CHARACTER) {
        styleFrom = &items_[i];
        break;
      }
    // Copied by value, because the insertion below can move the items styleFrom points to.
    dots = styleFrom ? *styleFrom : (items_.empty() ? Item{} : items_.front());
    dots.kind = RichTextKind::CHARACTER;
    dots.codepoint = ELLIPSIS;
    dots.whitespace = false;
    dots.breakAfter = false;
    dots.advance = FontLibrary::Instance().Glyph(settings_.font, dots.style, dots.size, ELLIPSIS).advance +
                   settings_.characterSpacing;
    int end = r.end;
    // Drops items from the end until the dots fit, and then any space just before them. With 100
    // available, a line of 95 and dots of 15, removing an item of 12 leaves 83 + 15 = 98. If
    // nothing fits beside them, the dots stand alone.
    while (end > r.begin && (Width(r.begin, end) + dots.advance - settings_.characterSpacing > innerW + FIT_SLACK ||
                             items_[end - 1].whitespace))
      --end;
    // The dots go in place of the first item cut (or after the line when nothing was cut).
    items_.insert(items_.begin() + end, dots);
    // Inserting an item shifts those after it, so items no longer match elements by position. The
    // map starts as the identity, and the dots take the element before them: put in at 5 they map
    // to 4, and item 6 maps to 5.
    if (elementIndex_.empty()) {
      elementIndex_.resize(items_.size() - 1);
      for (std::size_t k = 0; k < elementIndex_.size(); ++k) elementIndex_[k] = static_cast<int>(k);
    }
    elementIndex_.insert(elementIndex_.begin() + end,
                         end > r.begin ? elementIndex_[end - 1]
                                       : (end < static_cast<int>(elementIndex_.size()) ? elementIndex_[end] : 0));
    r.end = end + 1;
  }

  const RichText& text_;
  const TextSettings& settings_;
  std::vector<Item> items_;
  std::vector<int> elementIndex_;  // item -> element, once an ellipsis was inserted
};

// Margins wider than the rectangle give 0. Place computes the same values, and the two must agree
// or auto-size would test another rectangle than the one filled.
float InnerWidth(const TextSettings& s, float width) { return std::max(0.0f, width - s.marginLeft - s.marginRight); }
float InnerHeight(const TextSettings& s, float height) { return std::max(0.0f, height - s.marginTop - s.marginBottom); }

}  // namespace

TextLayoutResult TextLayout::Layout(const RichText& text, const TextSettings& settings, float width, float height) {
  LayoutPass engine(text, settings);
  float size = std::max(0.0f, settings.fontSize);
  if (settings.autoSize) {
    // Works with the minimum and maximum given in either order.
    const float lo = std::max(0.0f, std::min(settings.minSize, settings.maxSize));
    const float hi = std::max(settings.minSize, settings.maxSize);
    const float innerW = InnerWidth(settings, width), innerH = InnerHeight(settings, height);
    if (engine.Fits(hi, innerW, innerH)) {
      size = hi;
    } else {
      // The largest half-unit step that fits; the minimum when none does.
      int good = static_cast<int>(std::ceil(lo * 2)), bad = static_cast<int>(std::floor(hi * 2));
      if (bad <= good || !engine.Fits(good / 2.0f, innerW, innerH)) {
        size = lo;
      } else {
        // `good` has been seen to fit and `bad` is taken not to. From 24 and 144 the first try is
        // 84, size 42, and about seven tries settle it, each measuring the whole text.
        while (bad - good > 1) {
          const int mid = good + (bad - good) / 2;
          if (engine.Fits(mid / 2.0f, innerW, innerH))
            good = mid;
          else
            bad = mid;
        }
        size = good / 2.0f;
      }
    }
  }
  return engine.Place(size, width, height, true);
}

float TextLayout::PreferredWidth(const RichText& text, const TextSettings& settings) {
  TextSettings single = settings;
  single.wrap = false;
  single.autoSize = false;
  single.overflow = TextOverflow::OVERFLOW;
  LayoutPass engine(text, single);
  // Centred or right-aligned lines get infinite positions here, but contentWidth comes from the
  // line widths alone and stays finite.
  const auto result = engine.Place(std::max(0.0f, settings.fontSize), UNBOUNDED, UNBOUNDED, false);
  return result.contentWidth + settings.marginLeft + settings.marginRight;
}

float TextLayout::PreferredHeight(const RichText& text, const TextSettings& settings, float atWidth) {
  TextSettings open = settings;
  open.autoSize = false;
  open.overflow = TextOverflow::OVERFLOW;
  // The height is unbounded, so any other vertical alignment would give an infinite offset.
  open.alignV = TextAlignV::TOP;
  LayoutPass engine(text, open);
  const auto result = engine.Place(std::max(0.0f, settings.fontSize), atWidth, UNBOUNDED, false);
  return result.contentHeight + settings.marginTop + settings.marginBottom;
}

// Expects the layout made from this same text, since boxes hold only an index into its links.
// Right and bottom edges are exclusive, so a point where two boxes touch belongs to one of them.
std::optional<std::string> TextLayout::LinkAt(const TextLayoutResult& layout, const RichText& text, float x, float y) {
  for (const TextBox& box : layout.links) {
    if (x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height && box.link >= 0 &&
        box.link < static_cast<int>(text.links.size()))
      return text.links[box.link];
  }
  return std::nullopt;
}

// Maps one code point to one code point, so items keep matching elements; a letter whose upper
// case is two letters stays as it is.
char32_t TextLayout::ToUpper(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 32;
  if (c < 0x80) return c;
  // 0xF7 is the division sign, in the middle of the letters.
  if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
  if (c == 0xFF) return 0x178;
  if (c >= 0x100 && c <= 0x17F) {
    // Latin Extended-A pairs upper/lower, with the odd-start runs at 0x139-0x148 and 0x179-0x17E.
    const bool oddRun = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    // These have no upper case partner next to them, so the odd and even rule must not reach them.
    if (c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
    // In these runs the capital is the odd one: 0x142 gives 0x141, while elsewhere in the block
    // 0x101 gives 0x100.
    if (oddRun) return (c % 2 == 0) ? c - 1 : c;
    return (c % 2 == 1) ? c - 1 : c;
  }
  // Final sigma, 0x3C2, is left alone because no capital lies 32 below it.
  if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;
  if (c >= 0x430 && c <= 0x44F) return c - 32;
  if (c >= 0x450 && c <= 0x45F) return c - 80;
  return c;
}

}  // namespace platform
