#pragma once
// The shared look that every screen asks for: the colour roles of the player's colour scheme,
// the fonts that dress a wrestler's name by faction or wrestler type, the federations' belts and
// scheme buttons, the segment icons, the price-caption colours and the grey materials.
// ShellPalette::Apply fills it as the main scene is built; it lives on the game root beside the
// screen manager.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/show/Segment.h"
#include "platform/core/Color.h"
#include "platform/engine/Component.h"
#include "platform/render/DrawMaterial.h"
#include "platform/widgets/UILabel.h"
#include "shell/kit/FactionFonts.h"
#include "shell/kit/FedBelts.h"

namespace platform {
class Sprite;
}

namespace tuvex {

class Look : public platform::Component {
 public:
  Look() = default;
  Look(const Look&) = default;

  // The one look while it lives (the game root's).
  static Look* Instance();

  std::vector<platform::Color> schemeA;
  std::vector<platform::Color> schemeB;
  std::vector<platform::Color> schemeC;
  platform::Color defaultA;
  platform::Color textPurple;
  std::vector<platform::Color> schemeAlign;
  std::vector<FactionFonts> fonts;
  std::vector<FactionFonts> typeFonts;
  std::string font = "display";
  std::string xfactor_font = "heading";
  std::vector<FedBelts> fedBelts;
  std::vector<FedBelts> fedButtons;
  std::vector<std::string> fedColors;
  std::vector<std::string> segments;
  platform::Color cashColor;
  platform::Color decashColor;
  // The fixed accents that stay the same in every colour scheme: the gold of a notice's heading
  // and the green of a control that goes on (buy, open the store).
  static constexpr platform::Color NOTICE_GOLD = platform::Color::FromHex(0xFFD24A);
  static constexpr platform::Color GO_GREEN = platform::Color::FromHex(0x2E8B57);
  // The neutral steel blue of a control that goes back or says no, in every scheme.
  static constexpr platform::Color BACK_STEEL = platform::Color::FromHex(0x4682B4);
  // The grey of a wrestler not yet given to a federation, and of its rim and arrow.
  static constexpr platform::Color POOL_BOX = platform::Color(0.8f, 0.8f, 0.8f, 1);
  static constexpr platform::Color POOL_RIM = platform::Color(0.5f, 0.5f, 0.5f, 1);
  // The tint of a draft tab that is not selected.
  static constexpr platform::Color TAB_WHITE = platform::Color(1, 1, 1, 0.85f);

  // This renderer has one grey material; both names serve the screens that ask for either.
  platform::MaterialKind gray = platform::MaterialKind::GRAYSCALE;
  platform::MaterialKind grayscale = platform::MaterialKind::GRAYSCALE;

  // Colour role 0, 1 or 2 of the player's colour scheme.
  platform::Color CurrentScheme(int type) const;
  platform::Color CurrentPurpleScheme(int type) const;
  void GetFactionFont(std::string_view faction, std::string_view wrestlerType, platform::UILabel* label) const;
  void GetFactionFont(int position, platform::UILabel* label) const;
  int GetFactionFontID(std::string_view faction, std::string_view wrestlerType) const;
  std::string GetFactionFontName(std::string_view faction, std::string_view wrestlerType) const;
  // The belt picture of the title in the federation being played, or in the given one.
  std::shared_ptr<const platform::Sprite> SetBelt(Segment::TitleMatchType type) const;
  std::shared_ptr<const platform::Sprite> SetBelt(int type) const;
  std::shared_ptr<const platform::Sprite> SetBelt(Segment::TitleMatchType type, int federation) const;
  // The federation whose belts and colours are in force.
  int CurrentFederation() const;

  std::string TypeName() const override { return "Look"; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  const FactionFonts* FontEntry(std::string_view faction, std::string_view wrestlerType) const;
  static void Dress(const FactionFonts& entry, platform::UILabel* label);
  std::shared_ptr<const platform::Sprite> BeltOf(int federation, int type) const;
};

}  // namespace tuvex
