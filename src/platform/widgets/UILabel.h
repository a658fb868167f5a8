#pragma once
// The rich-text label: text with tags, laid out in its rect by TextLayout and drawn as one
// picture (redrawn only when the text, the look, the rect size or the canvas scale change).
// It reports its preferred size to layout groups and size fitters and finds the link under a
// tap.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/RichText.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/LayoutGroup.h"

namespace platform {

class Texture;

class UILabel : public Graphic, public ILayoutElement {
 public:
  UILabel() = default;
  UILabel(const UILabel&) = default;

  // Raw, tags included.
  const std::string& Text() const { return text_; }
  void SetText(std::string text);

  // Everything about the look at once; the colour of untagged text is the graphic's colour.
  const TextSettings& Settings() const { return settings_; }
  void SetSettings(const TextSettings& settings);

  void SetFont(std::string face);
  void SetFontSize(float size);
  float FontSize() const { return settings_.fontSize; }
  void SetBold(bool on);
  void SetItalic(bool on);
  void SetUnderline(bool on);
  void SetUpperCase(bool on);
  void SetWrap(bool on);
  void SetRichText(bool on);
  void SetAlignment(TextAlignH h, TextAlignV v);
  // The layout groups' nine-way anchor.
  void SetAlignment(TextAnchor anchor);
  void SetCharacterSpacing(float units);
  void SetLineSpacing(float units);
  void SetOverflow(TextOverflow overflow);
  void SetMargins(float left, float top, float right, float bottom);
  void SetAutoSize(bool on, float minSize, float maxSize);
  void SetOutline(float width, HtmlColor color);
  void SetColor(const Color& color) override;

  // Layout queries, the same with or without a window.
  float PreferredWidth() const override;
  // At the rect's current width.
  float PreferredHeight() const override;
  float GetPreferredHeight(float atWidth) const;
  float MinWidth() const override { return 0; }
  float MinHeight() const override { return 0; }
  // The size used after auto-size.
  float FontSizeUsed() const;
  // The layout in the current rect (top-left origin, y down).
  const TextLayoutResult& Layout() const;
  const RichText& Parsed() const;
  bool IsTruncated() const { return Layout().truncated; }

  // The link under a screen pixel, through the label's canvas; or under a point of its rect.
  std::optional<std::string> LinkAt(Vector2 screen) const;
  std::optional<std::string> LinkAtLocal(Vector2 local) const;

  void PopulateMesh(Mesh& mesh) const override;
  std::string TypeName() const override { return "UILabel"; }

  // How many times the picture was drawn (tests, the benchmark).
  int BakeCount() const { return bakeCount_; }

 private:
  void Dirty();
  float PixelScale() const;
  void EnsureLayout() const;

  std::string text_;
  TextSettings settings_;

  // Caches, rebuilt lazily from the above.
  mutable bool parsedValid_ = false;
  mutable RichText parsed_;
  mutable bool layoutValid_ = false;
  mutable float layoutWidth_ = -1, layoutHeight_ = -1;
  mutable TextLayoutResult layout_;
  mutable bool bakeValid_ = false;
  mutable float bakeScale_ = 0;
  mutable std::shared_ptr<const Texture> texture_;
  mutable float bakeX_ = 0, bakeY_ = 0, bakeW_ = 0, bakeH_ = 0;
  mutable int bakeCount_ = 0;
  mutable float preferredWidthCache_ = -1;
  mutable float preferredHeightWidth_ = -1, preferredHeightCache_ = -1;
};

}  // namespace platform
