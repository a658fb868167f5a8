#pragma once
// The game's type faces by role name ("display", "heading", "body", faction entries): finds the
// installed font files at run time, opens them through SDL_ttf at any pixel size, and caches
// glyph metrics and coverage bitmaps. Measuring works without a window; missing glyphs fall back
// along the face's chain, and missing bold or italic cuts are synthesised.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

namespace platform {

enum class FontStyle { REGULAR = 0, BOLD = 1, ITALIC = 2, BOLD_ITALIC = 3 };

inline FontStyle MakeFontStyle(bool bold, bool italic) {
  return static_cast<FontStyle>((bold ? 1 : 0) | (italic ? 2 : 0));
}

// One face entry: a file name per cut (any may be empty) and the faces tried, in order, for a
// character this one lacks.
struct FontFaceSpec {
  std::vector<std::string> regular, bold, italic, boldItalic;  // candidate file names, first found wins
  std::vector<std::string> fallbacks;                          // face names
};

// In the font's units scaled to the asked size; y grows downwards from the baseline.
struct FontMetrics {
  float ascent = 0;   // above the baseline, positive
  float descent = 0;  // below the baseline, positive
  float lineSkip = 0;
};

struct GlyphMetrics {
  float advance = 0;
  bool provided = false;  // false: no face of the chain has it (drawn as the primary's box)
};

// A glyph's coverage at one pixel size, placed relative to the pen on the baseline.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;  // pixels right of the pen
  int top = 0;   // pixels below the baseline of the top row (negative: above)
  std::vector<uint8_t> coverage;
};

class FontLibrary {
 public:
  static FontLibrary& Instance();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // Adds or replaces a face entry; open fonts of that name are dropped.
  void RegisterFace(std::string name, FontFaceSpec spec);
  bool HasFace(std::string_view name) const;
  // The file a cut resolves to, and whether bold/italic must be synthesised on it.
  struct Resolved {
    std::filesystem::path file;
    bool synthBold = false;
    bool synthItalic = false;
  };
  std::optional<Resolved> Resolve(std::string_view face, FontStyle style) const;

  // Sizes are in units (the layout's scale); fractional sizes measure the nearest whole size
  // scaled, so measurement does not depend on the renderer's pixel scale.
  FontMetrics Metrics(std::string_view face, FontStyle style, float size);
  GlyphMetrics Glyph(std::string_view face, FontStyle style, float size, char32_t codepoint);
  float Kerning(std::string_view face, FontStyle style, float size, char32_t previous, char32_t codepoint);
  // The coverage of the glyph at a whole pixel size (the face that provides it); null when no
  // font could be opened at all.
  const GlyphBitmap* Bitmap(std::string_view face, FontStyle style, int pixelSize, char32_t codepoint);

  // Folders searched for font files, first match wins: the content folder's "fonts", then the
  // system font folders. Tests may put their own first.
  void SetSearchRoots(std::vector<std::filesystem::path> roots);
  std::size_t OpenFontCount() const;

 private:
  FontLibrary();

  struct CachedGlyph {
    GlyphMetrics metrics;
    bool bitmapReady = false;
    GlyphBitmap bitmap;
  };
  struct OpenFont {
    _TTF_Font* font = nullptr;
    float ascent = 0, descent = 0, lineSkip = 0;
    std::unordered_map<char32_t, CachedGlyph> glyphs;
    std::unordered_map<char32_t, bool> provides;
  };

  void ScanRoots() const;
  std::optional<std::filesystem::path> FindFile(const std::vector<std::string>& names) const;
  // The open font of face/style at a whole pixel size, or null.
  OpenFont* Open(std::string_view face, FontStyle style, int pixelSize);
  bool Provides(OpenFont& font, char32_t codepoint);
  // The face of the chain that draws codepoint (the primary when none does).
  OpenFont* ForGlyph(std::string_view face, FontStyle style, int pixelSize, char32_t codepoint, bool* provided);
  static int WholeSize(float size);

  std::map<std::string, FontFaceSpec, std::less<>> faces_;
  std::vector<std::filesystem::path> roots_;
  mutable bool scanned_ = false;
  mutable std::map<std::string, std::filesystem::path> files_;  // file name -> first path found
  struct FaceFonts {
    std::unordered_map<int, std::unique_ptr<OpenFont>> bySize[4];  // per style
  };
  std::map<std::string, FaceFonts, std::less<>> fonts_;
  std::map<std::string, bool, std::less<>> reportedMissing_;
  bool ttfReady_ = false;
};

}  // namespace platform
