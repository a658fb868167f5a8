// The screen manager's shared look: the colour roles of the player's scheme, the faction and
// wrestler-type fonts and their numbers, the belt pictures per federation and the show-type
// pictures per brand.
#include <gtest/gtest.h>

#include <SDL.h>

#include <set>
#include <string>

#include "data/catalogue/DataLoader.h"
#include "data/session/ScreenState.h"
#include "platform/assets/Image.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture.h"
#include "shell/kit/BeltPainter.h"
#include "shell/kit/Look.h"
#include "shell/kit/ShellPalette.h"
#include "shell/kit/ShowIconPainter.h"
#include "shell/shell_fixture.h"

namespace tuvex::test {
namespace {

using TMT = Segment::TitleMatchType;

const platform::Color BLACK(0, 0, 0, 1);
const platform::Color WHITE(1, 1, 1, 1);

TEST_F(ShellTest, TheSchemeColoursFollowThePlayersChoice) {
  ASSERT_EQ(player->ColorScheme(), -1);
  // Before a choice: role 0 the default, the others white, or the first scheme's second colour
  // in the tutorial.
  EXPECT_EQ(Look::Instance()->CurrentScheme(0), Look::Instance()->defaultA);
  EXPECT_EQ(Look::Instance()->CurrentScheme(1), WHITE);
  EXPECT_EQ(Look::Instance()->CurrentScheme(2), WHITE);
  fakes->tutorial = true;
  EXPECT_EQ(Look::Instance()->CurrentScheme(1), Look::Instance()->schemeB[0]);
  EXPECT_EQ(Look::Instance()->CurrentScheme(0), Look::Instance()->defaultA);
  fakes->tutorial = false;

  for (int scheme = 0; scheme < static_cast<int>(Look::Instance()->schemeA.size()); ++scheme) {
    player->SetColorScheme(scheme);
    EXPECT_EQ(Look::Instance()->CurrentScheme(0), Look::Instance()->schemeA[scheme]) << scheme;
    EXPECT_EQ(Look::Instance()->CurrentScheme(1), Look::Instance()->schemeB[scheme]) << scheme;
    EXPECT_EQ(Look::Instance()->CurrentScheme(2), Look::Instance()->schemeC[scheme]) << scheme;
    EXPECT_EQ(Look::Instance()->CurrentScheme(3), BLACK) << "any other role";
    EXPECT_EQ(Look::Instance()->CurrentScheme(-1), BLACK);
    // The purple variant differs only in role 0 of scheme 3.
    EXPECT_EQ(Look::Instance()->CurrentPurpleScheme(0),
              scheme == 3 ? Look::Instance()->textPurple : Look::Instance()->schemeA[scheme]);
    EXPECT_EQ(Look::Instance()->CurrentPurpleScheme(1), Look::Instance()->schemeB[scheme]);
  }
  EXPECT_NE(Look::Instance()->textPurple, Look::Instance()->schemeA[3]);

  // A stored scheme beyond the lists reads as no choice (and says so once).
  player->SetColorScheme(99);
  EXPECT_EQ(Look::Instance()->CurrentScheme(0), Look::Instance()->defaultA);
  EXPECT_EQ(Look::Instance()->CurrentScheme(1), WHITE);
  EXPECT_TRUE(LogContains("colour scheme 99 is not in the lists"));
}

TEST_F(ShellTest, TheListsCoverEveryIndexTheRulesProduce) {
  EXPECT_EQ(Look::Instance()->fonts.size(), 24u);
  EXPECT_EQ(Look::Instance()->typeFonts.size(), 10u);
  EXPECT_EQ(Look::Instance()->schemeAlign.size(), 10u) << "one per alignment, All, Good and Bad included";
  EXPECT_EQ(Look::Instance()->fedColors.size(), Look::Instance()->schemeA.size());
  EXPECT_EQ(Look::Instance()->fedButtons.size(), 9u) << "entry 8 serves while no scheme is chosen";
  for (const auto& belts : Look::Instance()->fedBelts) EXPECT_EQ(belts.belts.size(), 24u);
  for (const auto& code : Look::Instance()->fedColors) EXPECT_EQ(code.size(), 6u) << "written without the #";
  EXPECT_EQ(Look::Instance()->decashColor, platform::Color::FromHex(0xFF606C));
}

TEST_F(ShellTest, TheRulesReadTheSameBeltPicturesAsTheScreens) {
  // Cards name their stipulation belts from the screen state, which the look fills.
  const auto& belts = Look::Instance()->fedBelts;
  ASSERT_EQ(ScreenState::Instance().fedBelts.size(), belts.size());
  for (std::size_t fed = 0; fed < belts.size(); ++fed)
    EXPECT_EQ(ScreenState::Instance().FedBelts(static_cast<int32_t>(fed)), belts[fed].belts) << fed;
  EXPECT_EQ(ScreenState::Instance().FedBelts(1)[3], BeltPainter::Key(1, 3));
}

TEST_F(ShellTest, AWrestlerIsDressedByFactionElseByType) {
  const struct {
    const char* faction;
    const char* type;
    int id;
  } cases[] = {
      {"3,7", "Flyer", 2},        // the first faction counts, numbered from 1
      {"1", "", 0},               //
      {"24", "Loner", 23},        // the last faction
      {"0", "Strong Style", 28},  // no faction: the type's entry
      {"0", "strong style", 24},  // type texts compare exactly: another case is any other text
      {"0", "Bigmouth", 25},      //
      {"0", "Specimen", 33},      //
      {"0", "Brawler", 24},       // a type without an entry of its own
      {"0", "", 24},              //
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Look::Instance()->GetFactionFontID(c.faction, c.type), c.id) << c.faction << " / " << c.type;
    const FactionFonts& entry = c.id < 24 ? Look::Instance()->fonts[static_cast<std::size_t>(c.id)]
                                          : Look::Instance()->typeFonts[static_cast<std::size_t>(c.id - 24)];
    EXPECT_EQ(Look::Instance()->GetFactionFontName(c.faction, c.type), entry.font) << c.faction << " / " << c.type;
  }
}

TEST_F(ShellTest, DressingALabelSetsFontStyleAndSpacing) {
  platform::UILabel* label = controller->matchName.Get();
  const FactionFonts& third = Look::Instance()->fonts[2];
  Look::Instance()->GetFactionFont("3,7", "Flyer", label);
  EXPECT_EQ(label->Settings().font, third.font);
  EXPECT_EQ(label->Settings().bold, third.bold);
  EXPECT_EQ(label->Settings().italic, third.italic);
  EXPECT_EQ(label->Settings().characterSpacing, third.spacing);
  const FactionFonts& strong = Look::Instance()->typeFonts[4];
  Look::Instance()->GetFactionFont("0", "Strong Style", label);
  EXPECT_EQ(label->Settings().font, strong.font);
  EXPECT_EQ(label->Settings().characterSpacing, strong.spacing);
  // By position: no subtraction.
  Look::Instance()->GetFactionFont(2, label);
  EXPECT_EQ(label->Settings().characterSpacing, third.spacing);
  EXPECT_EQ(label->Settings().font, third.font);
}

TEST_F(ShellTest, FactionTextsThatNameNoEntryFallBackToTheType) {
  for (const char* faction : {"x", "", "99", "-1", ",3"}) {
    EXPECT_EQ(Look::Instance()->GetFactionFontID(faction, "Flyer"), 26) << "\"" << faction << "\"";
  }
}

TEST_F(ShellTest, BeltsComeFromTheFederationBeingPlayed) {
  const auto key = [this](TMT type, int fed) {
    return Look::Instance()->fedBelts[static_cast<std::size_t>(fed)].belts[static_cast<std::size_t>(type)];
  };
  const auto name = [](const std::shared_ptr<const platform::Sprite>& sprite) {
    return sprite ? sprite->Name() : std::string("none");
  };
  player->SetFederation(1);
  player->SetSecondFederation(3);
  EXPECT_EQ(Look::Instance()->CurrentFederation(), 1);
  EXPECT_EQ(name(Look::Instance()->SetBelt(TMT::WORLD)), key(TMT::WORLD, 1));
  EXPECT_EQ(name(Look::Instance()->SetBelt(static_cast<int>(TMT::LADIES))), key(TMT::LADIES, 1));
  EXPECT_EQ(name(Look::Instance()->SetBelt(TMT::WORLD, 2)), key(TMT::WORLD, 2));
  // Playing the second brand, its federation's belts.
  player->SetIsSecondFed(true);
  EXPECT_EQ(Look::Instance()->CurrentFederation(), 3);
  EXPECT_EQ(name(Look::Instance()->SetBelt(TMT::TAG)), key(TMT::TAG, 3));
  // The tutorial always shows the first federation's.
  fakes->tutorial = true;
  EXPECT_EQ(name(Look::Instance()->SetBelt(TMT::WORLD, 2)), key(TMT::WORLD, 0));
  EXPECT_EQ(name(Look::Instance()->SetBelt(TMT::WORLD)), key(TMT::WORLD, 0));
  fakes->tutorial = false;
  // Outside the lists: no picture, logged.
  EXPECT_EQ(Look::Instance()->SetBelt(TMT::WORLD, 40), nullptr);
  EXPECT_EQ(Look::Instance()->SetBelt(99), nullptr);
  EXPECT_TRUE(LogContains("has no belt for title type 99"));
}

TEST_F(ShellTest, BeltsAreDrawnWithTheirTitlesStrap) {
  // A few across the tables (drawing every one of them is the benchmark's work): the belts are
  // pictures of the painter's size.
  const struct {
    TMT type;
    int fed;
  } cases[] = {{TMT::WORLD, 0}, {TMT::TAGLADIES2, 4}, {TMT::NONE, 2}};
  for (const auto& c : cases) {
    const auto belt = Look::Instance()->SetBelt(c.type, c.fed);
    ASSERT_NE(belt, nullptr) << c.fed;
    EXPECT_EQ(belt->GetTexture()->Width(), BeltPainter::WIDTH);
  }
  // A title's second holder slot wears that title's belt; the titles themselves differ.
  EXPECT_EQ(BeltPainter::StrapColor(static_cast<int>(TMT::TAG2)), BeltPainter::StrapColor(static_cast<int>(TMT::TAG)));
  EXPECT_EQ(BeltPainter::StrapColor(static_cast<int>(TMT::POWER2)),
            BeltPainter::StrapColor(static_cast<int>(TMT::POWER)));
  std::set<uint32_t> straps;
  for (int type = 0; type <= static_cast<int>(TMT::TAGLADIESTRIOS); ++type) {
    const platform::Color c = BeltPainter::StrapColor(type);
    straps.insert(static_cast<uint32_t>(c.r * 255) << 16 | static_cast<uint32_t>(c.g * 255) << 8 |
                  static_cast<uint32_t>(c.b * 255));
  }
  EXPECT_EQ(straps.size(), 14u) << "each of the fourteen titles has a strap of its own";
}

// Every show type has a picture of its own for each brand, named by the shipped content and
// drawn by the shell.
TEST_F(ShellTest, EveryShowTypeHasAPictureOfItsOwnForEachBrand) {
  DataLoader& loader = DataLoader::Instance();
  ASSERT_TRUE(loader.LoadShowIcons());
  ASSERT_EQ(loader.showsIcon.size(), 24u);
  ASSERT_EQ(loader.secondShowIcon.size(), 24u);
  std::set<std::string> looks;
  for (const auto* list : {&loader.showsIcon, &loader.secondShowIcon}) {
    for (const std::string& key : *list) {
      const auto sprite = platform::Sprite::Load(key);
      ASSERT_NE(sprite, nullptr) << key;
      const SDL_Surface* surface = sprite->GetTexture()->GetImage()->Surface();
      ASSERT_EQ(surface->w, ShowIconPainter::SIDE) << key;
      const auto* bytes = static_cast<const char*>(surface->pixels);
      looks.insert(std::string(bytes, bytes + static_cast<std::size_t>(surface->pitch * surface->h)));
    }
  }
  EXPECT_EQ(looks.size(), 48u) << "no two show types or brands look alike";
  // The brand being played picks the list.
  EXPECT_EQ(loader.ShowIcon(7), ShowIconPainter::Key(0, 7));
  player->SetIsSecondFed(true);
  EXPECT_EQ(loader.ShowIcon(7), ShowIconPainter::Key(1, 7));
  EXPECT_EQ(ShowIconPainter::Paint(2, 0), nullptr);
  EXPECT_EQ(ShowIconPainter::Paint(0, 24), nullptr);
}

}  // namespace
}  // namespace tuvex::test
