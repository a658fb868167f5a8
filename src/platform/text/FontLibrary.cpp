/*
 * Turns a face name, style and size into an open SDL_ttf font, and answers questions about
 * metrics, kerning and glyph images from it. A face lists candidate file names, which are looked
 * up in an index of the font directories built on first use. Fonts are opened only at whole pixel
 * sizes and cached by face, style and size, with glyph results cached inside each font; fractional
 * sizes are served by scaling. Characters a face lacks are looked for in its fallback faces.
 */
#include "platform/text/FontLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include <SDL_ttf.h>
#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/system/Paths.h"

namespace platform {
namespace {

// Upper limit for opened fonts. Larger requests to Metrics, Glyph and Kerning are scaled up from
// this size.
constexpr int MAX_PIXEL_SIZE = 512;
constexpr const char* DEFAULT_FACE = "body";

// The faces the game's look is built on (Debian's font packages), each with the others and
// DejaVu behind it for characters it lacks.
void AddBuiltInFaces(std::map<std::string, FontFaceSpec, std::less<>>& faces) {
  // Each entry gives the files for regular, bold, italic and bold italic, then the fallback faces.
  // Within a list the first file found wins. An empty list makes Resolve imitate that style from
  // another cut.
  faces["display"] = {{"BebasNeue-Regular.otf", "BebasNeue-Regular.ttf", "BebasNeue-Book.otf"},
                      {"BebasNeue-Bold.otf", "BebasNeue-Bold.ttf"},
                      {},
                      {},
                      {"body", "fallback"}};
  faces["heading"] = {{"LeagueSpartan-Bold.otf", "LeagueSpartan-Bold.ttf", "Lato-Bold.ttf"},
                      {"LeagueSpartan-ExtraBold.otf", "LeagueSpartan-Black.otf", "Lato-Black.ttf"},
                      {"Lato-BoldItalic.ttf"},
                      {"Lato-BlackItalic.ttf"},
                      {"body", "fallback"}};
  // Fallbacks are not followed from face to face, so the faces above name both this one and the
  // last resort themselves.
  faces["body"] = {{"OpenSans-Regular.ttf", "Lato-Regular.ttf"},
                   {"OpenSans-Bold.ttf", "Lato-Bold.ttf"},
                   {"OpenSans-Italic.ttf", "Lato-Italic.ttf"},
                   {"OpenSans-BoldItalic.ttf", "Lato-BoldItalic.ttf"},
                   {"fallback"}};
  faces["text"] = {{"Lato-Regular.ttf", "OpenSans-Regular.ttf"},
                   {"Lato-Bold.ttf", "OpenSans-Bold.ttf"},
                   {"Lato-Italic.ttf", "OpenSans-Italic.ttf"},
                   {"Lato-BoldItalic.ttf", "OpenSans-BoldItalic.ttf"},
                   {"body", "fallback"}};
  faces["fallback"] = {
      {"DejaVuSans.ttf"}, {"DejaVuSans-Bold.ttf"}, {"DejaVuSans-Oblique.ttf"}, {"DejaVuSans-BoldOblique.ttf"}, {}};
}

// Order is priority: if two directories hold the same file name, the one listed earlier supplies
// it. So fonts shipped with the content win over the user's, and those over the system's.
std::vector<std::filesystem::path> DefaultRoots() {
  std::vector<std::filesystem::path> roots;
  roots.push_back(ContentDir() / "fonts");
  // A variable that is set but empty is treated as unset; otherwise the path would become a
  // relative "fonts".
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
    roots.emplace_back(std::filesystem::path(data) / "fonts");
  if (const char* home = std::getenv("HOME"); home && *home) {
    roots.emplace_back(std::filesystem::path(home) / ".local/share/fonts");
    roots.emplace_back(std::filesystem::path(home) / ".fonts");
  }
  roots.emplace_back("/usr/local/share/fonts");
  roots.emplace_back("/usr/share/fonts");
  return roots;
}

// The reference leads into spec, so it must not be kept beyond it.
const std::vector<std::string>& CutFiles(const FontFaceSpec& spec, FontStyle style) {
  switch (style) {
    case FontStyle::BOLD: return spec.bold;
    case FontStyle::ITALIC: return spec.italic;
    case FontStyle::BOLD_ITALIC: return spec.boldItalic;
    default: return spec.regular;
  }
}

}  // namespace

FontLibrary& FontLibrary::Instance() {
  static FontLibrary library;
  return library;
}

FontLibrary::FontLibrary() {
  AddBuiltInFaces(faces_);
  if (TTF_WasInit() || TTF_Init() == 0) {
    ttfReady_ = true;
  } else {
    LogError("fonts: SDL_ttf could not start: {}", TTF_GetError());
  }
}

// Fonts are closed before TTF_Quit, since SDL_ttf needs its library running to release them.
FontLibrary::~FontLibrary() {
  for (auto& [name, face] : fonts_)
    for (auto& sizes : face.bySize)
      for (auto& [size, font] : sizes)
        if (font->font) TTF_CloseFont(font->font);
  fonts_.clear();
  if (ttfReady_) TTF_Quit();
}

// Replacing a face also closes its open fonts, in all styles and sizes, so that the next Open uses
// the new files. Pointers obtained earlier from Bitmap for glyphs of this face are invalid
// afterwards.
void FontLibrary::RegisterFace(std::string name, FontFaceSpec spec) {
  if (auto it = fonts_.find(name); it != fonts_.end()) {
    for (auto& sizes : it->second.bySize)
      for (auto& [size, font] : sizes)
        if (font->font) TTF_CloseFont(font->font);
    fonts_.erase(it);
  }
  faces_[std::move(name)] = std::move(spec);
}

std::size_t FontLibrary::OpenFontCount() const {
  std::size_t n = 0;
  for (const auto& [name, face] : fonts_)
    for (const auto& sizes : face.bySize) n += sizes.size();
  return n;
}

bool FontLibrary::HasFace(std::string_view name) const { return faces_.find(name) != faces_.end(); }

void FontLibrary::SetSearchRoots(std::vector<std::filesystem::path> roots) {
  roots_ = std::move(roots);
  // Only forgets the index; the next FindFile builds it again from the new roots. An empty list
  // selects the default ones.
  scanned_ = false;
  files_.clear();
}

void FontLibrary::ScanRoots() const {
  if (scanned_) return;
  scanned_ = true;
  const auto roots = roots_.empty() ? DefaultRoots() : roots_;
  for (const auto& root : roots) {
    std::error_code ec;
    // Many of the default directories do not exist on a given machine, so a missing one is passed
    // over quietly.
    if (!std::filesystem::is_directory(root, ec)) continue;
    std::filesystem::recursive_directory_iterator it(root, std::filesystem::directory_options::skip_permission_denied,
                                                     ec);
    const std::filesystem::recursive_directory_iterator end;
    int visited = 0;
    // Stops after 20000 entries in each root, directories included, so a huge tree cannot stall
    // the first lookup. An iteration error ends this root only.
    for (; !ec && it != end && visited < 20000; it.increment(ec), ++visited) {
      if (!it->is_regular_file(ec)) continue;
      const std::string name = it->path().filename().string();
      files_.emplace(name, it->path());  // the earlier root keeps its file
    }
  }
}

// The order of names outranks the order of roots: the first name found anywhere is preferred to
// the second name in an earlier root.
std::optional<std::filesystem::path> FontLibrary::FindFile(const std::vector<std::string>& names) const {
  ScanRoots();
  for (const auto& name : names) {
    auto it = files_.find(name);
    if (it != files_.end()) return it->second;
  }
  return std::nullopt;
}

std::optional<FontLibrary::Resolved> FontLibrary::Resolve(std::string_view face, FontStyle style) const {
  auto it = faces_.find(face);
  if (it == faces_.end()) return std::nullopt;
  const FontFaceSpec& spec = it->second;
  const bool bold = style == FontStyle::BOLD || style == FontStyle::BOLD_ITALIC;
  const bool italic = style == FontStyle::ITALIC || style == FontStyle::BOLD_ITALIC;
  // The nearest real cut, synthesising what it lacks.
  struct Try {
    FontStyle cut;
    bool synthBold, synthItalic;
  };
  std::vector<Try> order;
  // Bold italic with only regular and bold files available uses the bold file and slants it. The
  // italic file with added weight comes next, and the regular file with both effects last.
  if (bold && italic)
    order = {{FontStyle::BOLD_ITALIC, false, false},
             {FontStyle::BOLD, false, true},
             {FontStyle::ITALIC, true, false},
             {FontStyle::REGULAR, true, true}};
  else if (bold)
    order = {{FontStyle::BOLD, false, false}, {FontStyle::REGULAR, true, false}};
  else if (italic)
    order = {{FontStyle::ITALIC, false, false}, {FontStyle::REGULAR, false, true}};
  else
    order = {{FontStyle::REGULAR, false, false}};
  for (const Try& t : order) {
    // A cut without any file names finds nothing here, so the next one is tried.
    if (auto file = FindFile(CutFiles(spec, t.cut))) return Resolved{*file, t.synthBold, t.synthItalic};
  }
  return std::nullopt;
}

int FontLibrary::WholeSize(float size) {
  // Written as a negation so that NaN also ends up here, along with zero and negative sizes.
  if (!(size > 0)) return 1;
  // 13.6 becomes 14 and 700 becomes 512. Callers divide the size they wanted by this result to get
  // their scale.
  return std::clamp(static_cast<int>(std::lround(size)), 1, MAX_PIXEL_SIZE);
}

// Returns null if no font can be had. Failures are cached as entries with a null font, so a
// missing file is neither searched for nor logged again at every glyph.
FontLibrary::OpenFont* FontLibrary::Open(std::string_view face, FontStyle style, int pixelSize) {
  if (!ttfReady_) return nullptr;
  if (faces_.find(face) == faces_.end()) {
    if (!reportedMissing_.contains(face)) {
      reportedMissing_[std::string(face)] = true;
      LogWarning("fonts: no face named \"{}\", using {}", Clip(face, 60), DEFAULT_FACE);
    }
    // From here on the request shares the cache of the default face instead of getting its own
    // under the unknown name.
    face = DEFAULT_FACE;
  }
  pixelSize = std::clamp(pixelSize, 1, MAX_PIXEL_SIZE);
  auto faceIt = fonts_.find(face);
  if (faceIt == fonts_.end()) faceIt = fonts_.emplace(std::string(face), FaceFonts{}).first;
  // The mask keeps the index between 0 and 3, one slot for each style.
  auto& sizes = faceIt->second.bySize[static_cast<int>(style) & 3];
  if (auto it = sizes.find(pixelSize); it != sizes.end()) return it->second->font ? it->second.get() : nullptr;

  auto entry = std::make_unique<OpenFont>();
  const auto resolved = Resolve(face, style);
  if (!resolved) {
    // The size is left out of the key, so a face without files is reported once for each style and
    // not for every size.
    const std::string missingKey = fmt::format("{}|{}", face, static_cast<int>(style));
    if (!reportedMissing_.contains(missingKey)) {
      reportedMissing_[missingKey] = true;
      LogError("fonts: no font file found for face \"{}\"", face);
    }
  } else {
    entry->font = TTF_OpenFont(resolved->file.string().c_str(), pixelSize);
    if (!entry->font) {
      LogError("fonts: cannot open {}: {}", resolved->file.string(), TTF_GetError());
    } else {
      int ttfStyle = TTF_STYLE_NORMAL;
      if (resolved->synthBold) ttfStyle |= TTF_STYLE_BOLD;
      if (resolved->synthItalic) ttfStyle |= TTF_STYLE_ITALIC;
      TTF_SetFontStyle(entry->font, ttfStyle);
      TTF_SetFontHinting(entry->font, TTF_HINTING_LIGHT);
      TTF_SetFontKerning(entry->font, 1);
      entry->ascent = static_cast<float>(TTF_FontAscent(entry->font));
      // SDL_ttf gives the descent as a negative number below the baseline; it is stored here as a
      // positive distance.
      entry->descent = static_cast<float>(-TTF_FontDescent(entry->font));
      entry->lineSkip = static_cast<float>(TTF_FontLineSkip(entry->font));
    }
  }
  // The map owns the object through a unique_ptr, so this address stays the same when more sizes
  // are added.
  OpenFont* raw = entry.get();
  sizes.emplace(pixelSize, std::move(entry));
  return raw->font ? raw : nullptr;
}

// The answer is remembered for each character, because text layout asks for the same ones
// repeatedly. Values above 0x10FFFF are not Unicode and never reach SDL_ttf.
bool FontLibrary::Provides(OpenFont& font, char32_t codepoint) {
  if (auto it = font.provides.find(codepoint); it != font.provides.end()) return it->second;
  const bool has = codepoint <= 0x10FFFF && TTF_GlyphIsProvided32(font.font, static_cast<Uint32>(codepoint)) != 0;
  font.provides.emplace(codepoint, has);
  return has;
}

FontLibrary::OpenFont* FontLibrary::ForGlyph(std::string_view face, FontStyle style, int pixelSize, char32_t codepoint,
                                             bool* provided) {
  OpenFont* primary = Open(face, style, pixelSize);
  if (primary && Provides(*primary, codepoint)) {
    *provided = true;
    return primary;
  }
  auto it = faces_.find(face);
  if (it != faces_.end()) {
    const std::vector<std::string> chain = it->second.fallbacks;  // copy: Open may add entries
    for (const auto& next : chain) {
      // A face that lists itself has already been tried as the primary one.
      if (next == face) continue;
      OpenFont* font = Open(next, style, pixelSize);
      if (font && Provides(*font, codepoint)) {
        *provided = true;
        return font;
      }
    }
  }
  *provided = false;
  // Nobody has the character, so the primary font is returned with provided false and its own
  // missing-glyph shape can stand in. It can be null if that font did not open.
  return primary;
}

FontMetrics FontLibrary::Metrics(std::string_view face, FontStyle style, float size) {
  const int whole = WholeSize(size);
  OpenFont* font = Open(face, style, whole);
  if (!font) return {};
  // Size 13.6 opens at 14, so k is about 0.971 and an ascent of 15 becomes about 14.57. Size 0
  // opens at 1 and scales everything to 0.
  const float k = std::max(size, 0.0f) / static_cast<float>(whole);
  return {font->ascent * k, font->descent * k, font->lineSkip * k};
}

GlyphMetrics FontLibrary::Glyph(std::string_view face, FontStyle style, float size, char32_t codepoint) {
  const int whole = WholeSize(size);
  bool provided = false;
  OpenFont* font = ForGlyph(face, style, whole, codepoint, &provided);
  if (!font) return {};
  const float k = std::max(size, 0.0f) / static_cast<float>(whole);
  // The entry may already exist because Bitmap made it, in which case its advance has been filled
  // in there.
  auto [it, inserted] = font->glyphs.try_emplace(codepoint);
  if (inserted) {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    // Values outside Unicode are measured as the replacement character U+FFFD.
    const Uint32 ch = codepoint <= 0x10FFFF ? static_cast<Uint32>(codepoint) : 0xFFFDu;
    if (TTF_GlyphMetrics32(font->font, ch, &minX, &maxX, &minY, &maxY, &advance) == 0) {
      it->second.metrics.advance = static_cast<float>(advance);
    }
  }
  // A copy is scaled; the cached advance stays at the whole size, so the same entry serves every
  // fractional size that rounds to it.
  GlyphMetrics out = it->second.metrics;
  out.advance *= k;
  out.provided = provided;
  return out;
}

float FontLibrary::Kerning(std::string_view face, FontStyle style, float size, char32_t previous, char32_t codepoint) {
  // Zero means there is no previous character, as at the start of a line.
  if (previous == 0) return 0;
  const int whole = WholeSize(size);
  bool providedA = false, providedB = false;
  OpenFont* a = ForGlyph(face, style, whole, previous, &providedA);
  OpenFont* b = ForGlyph(face, style, whole, codepoint, &providedB);
  // Kerning pairs exist only within one font, so two characters served by different fonts get
  // none.
  if (!a || a != b || previous > 0x10FFFF || codepoint > 0x10FFFF) return 0;
  const int kern =
      TTF_GetFontKerningSizeGlyphs32(a->font, static_cast<Uint32>(previous), static_cast<Uint32>(codepoint));
  return static_cast<float>(kern) * std::max(size, 0.0f) / static_cast<float>(whole);
}

const GlyphBitmap* FontLibrary::Bitmap(std::string_view face, FontStyle style, int pixelSize, char32_t codepoint) {
  bool provided = false;
  OpenFont* font = ForGlyph(face, style, std::clamp(pixelSize, 1, MAX_PIXEL_SIZE), codepoint, &provided);
  if (!font) return nullptr;
  // The reference leads into the font's glyph cache, and so does the returned pointer, which
  // therefore lasts no longer than the open font.
  CachedGlyph& glyph = font->glyphs[codepoint];
  if (glyph.bitmapReady) return &glyph.bitmap;
  // Set before the work starts: a glyph that fails or has no ink keeps its empty bitmap and is not
  // rendered again.
  glyph.bitmapReady = true;
  const Uint32 ch = codepoint <= 0x10FFFF ? static_cast<Uint32>(codepoint) : 0xFFFDu;
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  if (TTF_GlyphMetrics32(font->font, ch, &minX, &maxX, &minY, &maxY, &advance) != 0) return &glyph.bitmap;
  // Glyph measures only entries it creates itself, so an entry first created here has to receive
  // its advance here.
  glyph.metrics.advance = static_cast<float>(advance);
  // Drawn in white because only the alpha channel is kept, as coverage.
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font->font, ch, SDL_Color{255, 255, 255, 255});
  if (!rendered) return &glyph.bitmap;  // blank glyphs (space) render nothing
  // RGBA32 means the bytes R, G, B, A in memory on any machine, which is what makes byte 3 of a
  // pixel its alpha below.
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!surface) return &glyph.bitmap;
  // The rendered box starts at the pen (or at the ink when it reaches left of the pen) with the
  // baseline at the font's ascent; keep only the inked rows and columns.
  const int w = surface->w, h = surface->h;
  // The box starts inside out, so if no pixel has ink x1 stays below x0 and the bitmap stays
  // empty.
  int x0 = w, x1 = -1, y0 = h, y1 = -1;
  SDL_LockSurface(surface);
  const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
  for (int y = 0; y < h; ++y) {
    // Rows are stepped by pitch, since SDL may pad them beyond four bytes for each pixel.
    const uint8_t* row = pixels + y * surface->pitch;
    for (int x = 0; x < w; ++x) {
      if (row[x * 4 + 3] == 0) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  }
  if (x1 >= x0 && y1 >= y0) {
    GlyphBitmap& b = glyph.bitmap;
    // Both ends are included: ink in columns 2 to 9 is 8 wide.
    b.width = x1 - x0 + 1;
    b.height = y1 - y0 + 1;
    // With minX -2 the image starts two pixels left of the pen, so ink in column 0 gives left -2.
    // With minX 3 it starts at the pen, and ink in column 3 gives left 3.
    const int originX = std::min(0, minX);
    b.left = x0 + originX;
    // Measured from the baseline with y pointing down: first inked row 5 and ascent 20 give -15,
    // which is 15 pixels above it.
    b.top = y0 - static_cast<int>(font->ascent);
    b.coverage.resize(static_cast<std::size_t>(b.width) * b.height);
    for (int y = 0; y < b.height; ++y) {
      const uint8_t* row = pixels + (y0 + y) * surface->pitch;
      // One byte for each pixel, rows packed without padding.
      for (int x = 0; x < b.width; ++x) b.coverage[static_cast<std::size_t>(y) * b.width + x] = row[(x0 + x) * 4 + 3];
    }
  }
  SDL_UnlockSurface(surface);
  SDL_FreeSurface(surface);
  return &glyph.bitmap;
}

}  // namespace platform
