#include "shell/kit/ShellPalette.h"

#include <array>
#include <string>

#include "data/session/ScreenState.h"
#include "shell/kit/BeltPainter.h"
#include "shell/kit/Look.h"

namespace tuvex {
namespace {

using platform::Color;

// Crimson and gold, royal blue and silver, emerald and white, purple and amber.
constexpr std::array<std::array<uint32_t, 3>, ShellPalette::SCHEMES> SCHEME_COLORS{{
    {0xC8102E, 0xFFD24A, 0x2A0A12},
    {0x1E5AA8, 0xC9D3E0, 0x0B1A33},
    {0x1F8A4C, 0xF2F2F2, 0x0A2414},
    {0x6A2C91, 0xFFB000, 0x1C0B29},
}};
constexpr std::array<uint32_t, 3> STEEL{0x4682B4, 0xB0C4DE, 0x14203A};
// Purple text on the dark arena needs a lighter shade than the purple scheme's fills.
constexpr uint32_t TEXT_PURPLE = 0xC79BFF;

// Pure good (sky blue) through tweener (amber) to pure evil (red), then All, Good and Bad.
constexpr std::array<uint32_t, 10> ALIGNMENTS{0x3CB4FF, 0x64C8F0, 0x9AD6B0, 0xFFB300, 0xFF8A3D,
                                              0xF2553A, 0xE02929, 0xFFFFFF, 0x3CB4FF, 0xE02929};

FactionFonts FactionEntry(int index) {
  // Three faces, each in four cuts, with two spacings: 24 looks for 24 factions.
  static constexpr std::array<const char*, 3> FACES{"display", "heading", "body"};
  FactionFonts entry;
  entry.font = FACES[static_cast<std::size_t>(index % 3)];
  const int cut = (index / 3) % 4;
  entry.bold = cut == 1 || cut == 3;
  entry.italic = cut >= 2;
  entry.upperCase = entry.font != std::string("display") && index % 2 == 0;
  entry.spacing = index >= 12 ? 4.0f : 1.0f;
  return entry;
}

FactionFonts TypeEntry(int position) {
  // The default, then Bigmouth, Flyer, Ghoulie, Strong Style, Loner, Patriot, Technician,
  // Showman and Specimen.
  static const std::array<FactionFonts, ShellPalette::TYPE_FONTS> TYPES{{
      {"display", false, false, false, 1},
      {"heading", true, false, true, 2},
      {"display", false, true, false, 3},
      {"display", true, true, false, 0},
      {"heading", true, false, true, 0},
      {"body", false, true, true, 2},
      {"display", true, false, false, 4},
      {"body", true, false, false, 1},
      {"heading", false, true, true, 3},
      {"display", true, false, false, 6},
  }};
  return TYPES[static_cast<std::size_t>(position)];
}

std::string Hex(uint32_t rgb) {
  static constexpr char DIGITS[] = "0123456789ABCDEF";
  std::string out(6, '0');
  for (int i = 5; i >= 0; --i, rgb >>= 4) out[static_cast<std::size_t>(i)] = DIGITS[rgb & 0xF];
  return out;
}

}  // namespace

Color ShellPalette::SchemeColor(int scheme, int role) {
  if (role < 0 || role > 2) return Color::Black();
  if (scheme < 0 || scheme >= SCHEMES) return Color::FromHex(STEEL[static_cast<std::size_t>(role)]);
  return Color::FromHex(SCHEME_COLORS[static_cast<std::size_t>(scheme)][static_cast<std::size_t>(role)]);
}

void ShellPalette::Apply(Look& c) {
  c.schemeA.clear();
  c.schemeB.clear();
  c.schemeC.clear();
  c.fedColors.clear();
  for (const auto& scheme : SCHEME_COLORS) {
    c.schemeA.push_back(Color::FromHex(scheme[0]));
    c.schemeB.push_back(Color::FromHex(scheme[1]));
    c.schemeC.push_back(Color::FromHex(scheme[2]));
    c.fedColors.push_back(Hex(scheme[0]));
  }
  c.defaultA = Color::FromHex(STEEL[0]);
  c.textPurple = Color::FromHex(TEXT_PURPLE);
  c.schemeAlign.clear();
  for (uint32_t rgb : ALIGNMENTS) c.schemeAlign.push_back(Color::FromHex(rgb));
  c.fonts.clear();
  for (int i = 0; i < FACTION_FONTS; ++i) c.fonts.push_back(FactionEntry(i));
  c.typeFonts.clear();
  for (int i = 0; i < TYPE_FONTS; ++i) c.typeFonts.push_back(TypeEntry(i));
  c.font = "display";
  c.xfactor_font = "heading";
  c.fedBelts.clear();
  for (int fed = 0; fed < BeltPainter::FEDERATIONS; ++fed) {
    FedBelts belts;
    for (int type = 0; type < BeltPainter::TITLE_TYPES; ++type) belts.belts.push_back(BeltPainter::Key(fed, type));
    c.fedBelts.push_back(std::move(belts));
  }
  // The cards name their stipulation belts by these pictures too.
  ScreenState::Instance().fedBelts.clear();
  for (const FedBelts& belts : c.fedBelts) ScreenState::Instance().fedBelts.push_back(belts.belts);
  c.fedButtons.clear();
  for (int scheme = 0; scheme <= NO_SCHEME_BUTTONS; ++scheme) {
    FedBelts buttons;
    for (int kind = 0; kind < BUTTON_KINDS; ++kind)
      buttons.belts.push_back("SchemeButtons/" + std::to_string(scheme) + "/" + std::to_string(kind));
    c.fedButtons.push_back(std::move(buttons));
  }
  c.segments.clear();
  for (int type = 0; type < SEGMENT_TYPES; ++type) c.segments.push_back("SegmentIcons/" + std::to_string(type));
  // The game's texts colour money gained green and money spent soft red.
  c.cashColor = Color::FromHex(0x60FFA9);
  c.decashColor = Color::FromHex(0xFF606C);
}

}  // namespace tuvex
