#pragma once
// The shared look that every screen asks for: the colour roles of the player's colour scheme,
// the fonts that dress a wrestler's name by faction or wrestler type, the federations' belts and
// scheme buttons, the segment icons, the price-caption colours and the grey materials.
// ShellPalette::Apply fills it as the main scene is built; it lives on the game root beside the
// screen manager.
#include <array>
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
  // The booking screens' fixed colours. The neutral steel blue of a plain control, the red of a
  // control that clears, the gold that invites a venue choice, the browns of the merch table, the
  // field behind a venue's picture, the gold of a belt badge and the grey of an empty face.
  static constexpr platform::Color STEEL_BLUE = platform::Color::FromHex(0x4682B4);
  static constexpr platform::Color CLEAR_RED = platform::Color::FromHex(0x8B2E3C);
  static constexpr platform::Color SLOT_CLEAR_RED = platform::Color::FromHex(0x8B1A1A);
  static constexpr platform::Color REARRANGE_PURPLE = platform::Color::FromHex(0x6A4C9C);
  static constexpr platform::Color VENUE_PICK_GOLD = platform::Color::FromHex(0xB8860B);
  static constexpr platform::Color VENUE_FIELD = platform::Color::FromHex(0x3A5A8C);
  static constexpr platform::Color MERCH_BROWN = platform::Color::FromHex(0x6B4A2E);
  static constexpr platform::Color MERCH_DONE_BROWN = platform::Color::FromHex(0xC08A4A);
  static constexpr platform::Color BELT_GOLD = platform::Color::FromHex(0xC8A028);
  static constexpr platform::Color FACE_GREY = platform::Color::FromHex(0x6E7896);
  // The price colours a screen falls back to while no look is filled in.
  static constexpr platform::Color GAIN_GREEN = platform::Color::FromHex(0x7CFC9A);
  static constexpr platform::Color SPEND_RED = platform::Color::FromHex(0xFF606C);
  // Card frames by rarity (common bronze, uncommon silver, rare gold), the card's face and the
  // band its name sits on.
  static constexpr platform::Color RARITY_BRONZE = platform::Color::FromHex(0xA8703A);
  static constexpr platform::Color RARITY_SILVER = platform::Color::FromHex(0xB8C2CC);
  static constexpr platform::Color RARITY_GOLD = platform::Color::FromHex(0xE0B23A);
  static constexpr platform::Color CARD_FACE = platform::Color::FromHex(0x141A36);
  static constexpr platform::Color CARD_BAND = platform::Color(0, 0, 0, 0.55f);
  // A segment tile's field by kind of segment.
  static constexpr platform::Color KIND_MATCH = platform::Color::FromHex(0x24386E);
  static constexpr platform::Color KIND_TAG_MATCH = platform::Color::FromHex(0x2C4E8E);
  static constexpr platform::Color KIND_MIC_SPOT = platform::Color::FromHex(0x6A3C8C);
  static constexpr platform::Color KIND_SKIT = platform::Color::FromHex(0x2F6E6A);
  static constexpr platform::Color KIND_BATTLE_ROYAL = platform::Color::FromHex(0x8A3A2E);
  // A booked face's disc from pure good (a bright sky blue) through the tweener's amber to pure
  // evil's red, one step per alignment.
  static constexpr std::array<platform::Color, 7> ALIGN_STEPS{
      platform::Color::FromHex(0x3FB8FF), platform::Color::FromHex(0x5AA8E8), platform::Color::FromHex(0x7F9FD0),
      platform::Color::FromHex(0xF0A830), platform::Color::FromHex(0xE07A50), platform::Color::FromHex(0xD8503C),
      platform::Color::FromHex(0xE0283C)};
  // The fixed accents that stay the same in every colour scheme: the gold of a notice's heading
  // and the green of a control that goes on (buy, open the store).
  static constexpr platform::Color NOTICE_GOLD = platform::Color::FromHex(0xFFD24A);
  static constexpr platform::Color GO_GREEN = platform::Color::FromHex(0x2E8B57);
  // The X-Factor shop's countdown: the red of its "X-Factor" heading.
  static constexpr platform::Color XFACTOR_RED = platform::Color::FromHex(0xFF606C);
  // The showcase's countdown: the cyan its heading and timer take.
  static constexpr platform::Color SHOWCASE_CYAN = platform::Color::FromHex(0x00FFFF);
  // The neutral steel blue of a control that only goes somewhere (a page arrow, a way to
  // another screen).
  static constexpr platform::Color NEUTRAL_STEEL = platform::Color::FromHex(0x3A5A8C);
  // The favourite display option's chosen or locked choice.
  static constexpr platform::Color FAVORITE_DISABLE = platform::Color::FromHex(0x5C6178);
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

  // The shell's own fixed colours, the same in every colour scheme. The steel blue above is also
  // the neutral accent of a plain control and of everything the scheme tints before one is chosen.
  // A control that declines (NO), and the warmer red of the priced dialogs' NO.
  static constexpr platform::Color DECLINE_RED = platform::Color::FromHex(0x8B2E3C);
  static constexpr platform::Color CANCEL_RED = platform::Color::FromHex(0xB03A48);
  // NEW GAME+, which ends the running career.
  static constexpr platform::Color NEW_CAREER_PURPLE = platform::Color::FromHex(0x6A4C9C);
  // The main menu's floor: its spotlight and the night around it.
  static constexpr platform::Color MENU_SPOTLIGHT = platform::Color::FromHex(0x6A80E0);
  static constexpr platform::Color MENU_NIGHT = platform::Color::FromHex(0x1A2040);
  // The spotlight over the arena behind every screen, and the currency bar's badge buttons.
  static constexpr platform::Color ARENA_SPOTLIGHT = platform::Color::FromHex(0x2A3470);
  static constexpr platform::Color BADGE_BLUE = platform::Color::FromHex(0x2A3470);
  // The currency bar's band, its plus marks and reward amount, its unread badges and the
  // sparkles over waiting achievements.
  static constexpr platform::Color BAR_BLACK = platform::Color::FromHex(0x05060C);
  static constexpr platform::Color PLUS_GREEN = platform::Color::FromHex(0x7CFC9A);
  static constexpr platform::Color BADGE_RED = platform::Color::FromHex(0xE0384C);
  static constexpr platform::Color SPARKLE_GOLD = platform::Color::FromHex(0xFFE680);
  static constexpr platform::Color SPARKLE_AMBER = platform::Color::FromHex(0xFFB020);
  // The loading bar's empty track.
  static constexpr platform::Color BAR_TRACK = platform::Color::FromHex(0x070914);
  // A reward already taken.
  static constexpr platform::Color CLAIMED_GREEN = platform::Color::FromHex(0x7CFFB0);
  // The pop-up's trade offers, on the box's own colour.
  static constexpr platform::Color TRADE_PANEL = platform::Color::FromHex(0x10142A);
  // The daily streak's checkpoint stars (the 5th, 15th and 30th day).
  static constexpr platform::Color STREAK_CHECKPOINT = platform::Color::FromHex(0xFF7A1A);
  // The News screen's page headlines, one per page: the six titles in gold and silver, the risers
  // green, the feuds red, fresh talent sky blue, the injury report amber.
  static constexpr std::array<platform::Color, 16> NEWS_HEADLINES{
      platform::Color::FromHex(0xFFD24A), platform::Color::FromHex(0xD8DEE8), platform::Color::FromHex(0xFFB84A),
      platform::Color::FromHex(0xFF8AD0), platform::Color::FromHex(0x8AD8FF), platform::Color::FromHex(0xC8A0FF),
      platform::Color::FromHex(0x7CFC9A), platform::Color::FromHex(0x7CFC9A), platform::Color::FromHex(0x7CFC9A),
      platform::Color::FromHex(0xFF606C), platform::Color::FromHex(0xFF606C), platform::Color::FromHex(0xFF606C),
      platform::Color::FromHex(0x87CEFA), platform::Color::FromHex(0x87CEFA), platform::Color::FromHex(0x87CEFA),
      platform::Color::FromHex(0xFFB020)};

  // The card playback's mat and ropes of a weekly show, its dark arena behind the mat and its
  // skip controls.
  static constexpr platform::Color CARD_SHOW_MAT = platform::Color::FromHex(0x2F5FA8);
  static constexpr platform::Color CARD_SHOW_ROPE = platform::Color::FromHex(0xD8313F);
  static constexpr platform::Color CARD_SHOW_ARENA = platform::Color::FromHex(0x0D1020);
  static constexpr platform::Color CARD_SHOW_SKIP = platform::Color::FromHex(0x3A5A8C);
  // The card playback's outline of a highlighted card, the sides of a good-against-bad match and
  // of a tweener match, and the flash of a card that takes a move.
  static constexpr platform::Color CARD_SHOW_HIGHLIGHT = platform::Color::FromHex(0xFFEB04);
  static constexpr platform::Color CARD_SHOW_GOOD_SIDE = platform::Color::FromHex(0x0000FF);
  static constexpr platform::Color CARD_SHOW_BAD_SIDE = platform::Color::FromHex(0xFF0000);
  static constexpr platform::Color CARD_SHOW_TWEENER_SIDE = platform::Color::FromHex(0x000000);
  static constexpr platform::Color CARD_SHOW_FLASH = platform::Color::FromHex(0xFF7A6E);
  // The two ends of a mixed reaction's text: the cheer's blue and the boo's red.
  static constexpr platform::Color CARD_SHOW_GOOD_TEXT = platform::Color::FromHex(0x549CFD);
  static constexpr platform::Color CARD_SHOW_BAD_TEXT = platform::Color::FromHex(0xF93D3E);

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
