/*
 * Turns text into one textured quad through a chain of lazily filled caches: parsed tags, then
 * layout, then the baked picture. Setters change text_ or settings_ and call Dirty; the work waits
 * until a getter or PopulateMesh asks for a result. A new layout drops the picture made from the
 * old one. Tags are parsed again only when the text or the rich-text switch has changed.
 */
#include "platform/widgets/UILabel.h"

#include <cmath>

#include "platform/assets/Image.h"
#include "platform/assets/Texture.h"
#include "platform/engine/Engine.h"
#include "platform/render/Mesh.h"
#include "platform/text/RichTextParser.h"
#include "platform/text/TextBaker.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/widgets/UIInputField.h"

namespace platform {
namespace {

// The one-field look setters, through SetSettings: a changed look is laid out and drawn afresh.
template <class T>
void ChangeSetting(UILabel& label, T TextSettings::*field, T value) {
  // Goes through a copy and SetSettings, so Dirty runs but the parsed tags survive unless the
  // field is richText.
  TextSettings settings = label.Settings();
  settings.*field = value;
  label.SetSettings(settings);
}

}  // namespace

void UILabel::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  parsedValid_ = false;
  Dirty();
}

void UILabel::SetSettings(const TextSettings& settings) {
  // Compared before settings_ is overwritten. The colour handed in is replaced by the graphic's
  // own, so SetColor is the way to change it.
  const bool rich = settings.richText != settings_.richText;
  settings_ = settings;
  settings_.color = HtmlColor::FromFractions(color_.r, color_.g, color_.b, 1);
  if (rich) parsedValid_ = false;
  Dirty();
}

// A -1 marks a cached size as absent. The parsed tags stay, since they depend on the text and
// richText alone.
void UILabel::Dirty() {
  layoutValid_ = false;
  bakeValid_ = false;
  preferredWidthCache_ = -1;
  preferredHeightWidth_ = -1;
}

void UILabel::SetFont(std::string face) {
  settings_.font = std::move(face);
  Dirty();
}
void UILabel::SetFontSize(float size) {
  settings_.fontSize = std::max(0.0f, size);
  Dirty();
}
void UILabel::SetBold(bool on) { ChangeSetting(*this, &TextSettings::bold, on); }
void UILabel::SetItalic(bool on) { ChangeSetting(*this, &TextSettings::italic, on); }
void UILabel::SetUnderline(bool on) { ChangeSetting(*this, &TextSettings::underline, on); }
void UILabel::SetUpperCase(bool on) { ChangeSetting(*this, &TextSettings::upperCase, on); }
void UILabel::SetWrap(bool on) { ChangeSetting(*this, &TextSettings::wrap, on); }
void UILabel::SetRichText(bool on) {
  if (settings_.richText == on) return;
  settings_.richText = on;
  parsedValid_ = false;
  Dirty();
}
void UILabel::SetAlignment(TextAlignH h, TextAlignV v) {
  settings_.alignH = h;
  settings_.alignV = v;
  Dirty();
}
void UILabel::SetAlignment(TextAnchor anchor) {
  const int i = static_cast<int>(anchor);
  // Needs anchors numbered row by row, three to a row: 5 gives column 5 % 3 = 2 and row 5 / 3 = 1.
  SetAlignment(static_cast<TextAlignH>(i % 3), static_cast<TextAlignV>(i / 3));
}
void UILabel::SetCharacterSpacing(float units) { ChangeSetting(*this, &TextSettings::characterSpacing, units); }
void UILabel::SetLineSpacing(float units) { ChangeSetting(*this, &TextSettings::lineSpacing, units); }
void UILabel::SetOverflow(TextOverflow overflow) { ChangeSetting(*this, &TextSettings::overflow, overflow); }
void UILabel::SetMargins(float left, float top, float right, float bottom) {
  settings_.marginLeft = left;
  settings_.marginTop = top;
  settings_.marginRight = right;
  settings_.marginBottom = bottom;
  Dirty();
}
void UILabel::SetAutoSize(bool on, float minSize, float maxSize) {
  settings_.autoSize = on;
  settings_.minSize = minSize;
  settings_.maxSize = maxSize;
  Dirty();
}
void UILabel::SetOutline(float width, HtmlColor color) {
  settings_.outlineWidth = std::max(0.0f, width);
  settings_.outlineColor = color;
  Dirty();
}

void UILabel::SetColor(const Color& color) {
  const HtmlColor rgb = HtmlColor::FromFractions(color.r, color.g, color.b, 1);
  Graphic::SetColor(color);
  // Alpha only tints the drawn picture; a new colour means new pixels.
  if (!(rgb == settings_.color)) {
    settings_.color = rgb;
    Dirty();
  }
}

const RichText& UILabel::Parsed() const {
  if (!parsedValid_) {
    parsed_ = RichTextParser::Parse(text_, settings_.richText);
    parsedValid_ = true;
  }
  return parsed_;
}

float UILabel::PreferredWidth() const {
  if (preferredWidthCache_ < 0) preferredWidthCache_ = TextLayout::PreferredWidth(Parsed(), settings_);
  return preferredWidthCache_;
}

float UILabel::GetPreferredHeight(float atWidth) const {
  // Holds one width at a time, so asking for two widths in turn measures the text each time.
  if (preferredHeightWidth_ != atWidth || preferredHeightCache_ < 0) {
    preferredHeightCache_ = TextLayout::PreferredHeight(Parsed(), settings_, atWidth);
    preferredHeightWidth_ = atWidth;
  }
  return preferredHeightCache_;
}

float UILabel::PreferredHeight() const {
  const RectTransform* rt = GetRectTransform();
  return GetPreferredHeight(rt ? rt->GetRect().width : PreferredWidth());
}

void UILabel::EnsureLayout() const {
  const RectTransform* rt = GetRectTransform();
  const Rect rect = rt ? rt->GetRect() : Rect(0, 0, 0, 0);
  // Resizing the rect calls no setter here, so the size is compared on each use.
  if (layoutValid_ && rect.width == layoutWidth_ && rect.height == layoutHeight_) return;
  layout_ = TextLayout::Layout(Parsed(), settings_, rect.width, rect.height);
  layoutWidth_ = rect.width;
  layoutHeight_ = rect.height;
  layoutValid_ = true;
  bakeValid_ = false;
}

const TextLayoutResult& UILabel::Layout() const {
  EnsureLayout();
  return layout_;
}

float UILabel::FontSizeUsed() const { return Layout().fontSize; }

// Pixels per layout unit for the bake, held between 0.25 and 4; without a root canvas it is 1. A
// scale that is not finite becomes 1 first, as clamp would let NaN through.
float UILabel::PixelScale() const {
  const Canvas* canvas = GetCanvas();
  const Canvas* root = canvas ? canvas->RootCanvas() : nullptr;
  if (!root) return 1;
  float scale = root->ScaleFactor();
  if (root->GetRenderMode() != Canvas::RenderMode::SCREEN_SPACE_OVERLAY) {
    // Through a camera: as many pixels per unit as the canvas covers on screen, in steps of
    // an eighth so that a moving camera does not redraw the text every frame.
    const RectTransform* rootRect = root->GetRectTransform();
    const float width = rootRect ? rootRect->GetRect().width : 0;
    // A root 800 wide that covers 1010 pixels gives 1.2625; times 8 is 10.1, rounded to 10, so the
    // scale is 1.25. A zero width keeps the canvas scale factor and avoids the division.
    if (width > 0) scale = std::round(RectTransformUtility::ScreenBounds(rootRect).width / width * 8) / 8;
  }
  // Local scales (a pressed button's 0.95) stretch the picture rather than redraw it.
  return std::clamp(std::isfinite(scale) ? scale : 1.0f, 0.25f, 4.0f);
}

void UILabel::PopulateMesh(Mesh& mesh) const {
  const RectTransform* rt = GetRectTransform();
  if (!rt || text_.empty()) return;
  // Must come before the bakeValid_ test, as a new layout clears that flag.
  EnsureLayout();
  const float scale = PixelScale();
  if (!bakeValid_ || scale != bakeScale_) {
    const BakedText baked = TextBaker::Bake(layout_, settings_, scale, settings_.overflow == TextOverflow::MASKED,
                                            layoutWidth_, layoutHeight_);
    // No image leaves texture_ null, yet the bake still counts as valid, so it is not tried again
    // until something changes.
    texture_ = baked.image ? Texture::FromImage(baked.image, "label") : nullptr;
    bakeX_ = baked.x;
    bakeY_ = baked.y;
    bakeW_ = baked.width;
    bakeH_ = baked.height;
    bakeScale_ = scale;
    bakeValid_ = true;
    ++bakeCount_;
  }
  if (!texture_) return;
  const Rect rect = rt->GetRect();
  const float left = rect.x + bakeX_;
  // bakeY_ counts down from the rect's top while the mesh's y goes up: YMax 100, bakeY_ 10 and
  // bakeH_ 20 give a quad from 70 to 90.
  const float top = rect.YMax() - bakeY_;
  mesh.SetTexture(texture_);
  // Text colours are already in the pixels, so the quad is white and carries just the alpha.
  mesh.AddQuad(Rect(left, top - bakeH_, bakeW_, bakeH_), Rect(0, 0, 1, 1), Color(1, 1, 1, color_.a));
}

std::optional<std::string> UILabel::LinkAtLocal(Vector2 local) const {
  const RectTransform* rt = GetRectTransform();
  if (!rt) return std::nullopt;
  EnsureLayout();
  const Rect rect = rt->GetRect();
  // Converts from the rect's y-up space to the layout's top-left origin: with rect.x -50 and YMax
  // 20, the point (0, 5) becomes (50, 15).
  return TextLayout::LinkAt(layout_, Parsed(), local.x - rect.x, rect.YMax() - local.y);
}

std::optional<std::string> UILabel::LinkAt(Vector2 screen) const {
  const RectTransform* rt = GetRectTransform();
  if (!rt) return std::nullopt;
  auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screen);
  if (!local) return std::nullopt;
  return LinkAtLocal(*local);
}

}  // namespace platform
