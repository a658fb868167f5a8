// Names and pictures of flavour cards: tag teams named after their members, the optional-belt
// stipulations, belt pictures and the head pictures by kind.
#include <gtest/gtest.h>

#include "data/cards/flavour_support.h"
#include "data/session/BookingSession.h"
#include "data/session/ScreenState.h"

namespace {

using namespace tuvex;
using test::FlavourTest;
using TitleType = Segment::TitleMatchType;

class FlavourNames : public FlavourTest {};

TEST_F(FlavourNames, AmpersandTeamShowsMembersCustomisedNames) {
  CatalogueWrestler(41, true, "Zanic Jaskington");
  CatalogueWrestler(1041, true, "The Masked Zanic", 41);
  CatalogueWrestler(43, true, "Novov Trentford");
  // Groups both cards under character 41. The 1 stored below then picks the second entry, 1041,
  // whose name replaces the printed half of the team.
  DataLoader::Instance().uniqueNames.Add(41, {41, 1041});
  auto team = Flavor(640, CardType::TAG_TEAM, "41", "43", "Zanic Jaskington & Novov Trentford");

  EXPECT_EQ(team->Name(), "Zanic Jaskington & Novov Trentford");
  platform::KeyValueStore::Instance().SetInt(WrestlerBaseCard::NameKey(41), 1);
  // The same card object answers differently once the store has changed, so the name may not be
  // kept from the first call. Member 43 has no stored choice and keeps its catalogue name.
  EXPECT_EQ(team->Name(), "The Masked Zanic & Novov Trentford");
}

TEST_F(FlavourNames, TeamWithoutAmpersandAndOtherKindsKeepPrintedName) {
  CatalogueWrestler(44, true, "Rosek Lennavon");
  CatalogueWrestler(46, true, "Elic Trentington");
  EXPECT_EQ(Flavor(641, CardType::TAG_TEAM, "44", "46", "The Brick Kiln")->Name(), "The Brick Kiln");
  // Only tag-team cards are renamed, even when another kind's name has an "&".
  EXPECT_EQ(Flavor(720, CardType::BLOOD_FEUD, "44", "46", "Salt & Pepper")->Name(), "Salt & Pepper");
}

TEST_F(FlavourNames, AmpersandTeamNamingUnknownWrestlerKeepsPrintedNameAndLogs) {
  CatalogueWrestler(41, true, "Zanic Jaskington");
  // The "&" makes the card look its members up. 41 is found but 4242 is not, and one failed lookup
  // is enough to fall back to the whole printed name, not to half a team.
  auto team = Flavor(643, CardType::TAG_TEAM, "41", "4242", "Printed & Name");
  EXPECT_EQ(team->Name(), "Printed & Name");
  EXPECT_FALSE(LogLinesWith("Flavour card 643 names 4242, which is not a catalogue wrestler").empty());
  // With both sides empty there is no member to look up, so the "&" alone does not change the
  // name.
  EXPECT_EQ(Flavor(644, CardType::TAG_TEAM, "", "", "No & Sides")->Name(), "No & Sides");
}

TEST_F(FlavourNames, OptionalBeltStipulationsNameTheBrandsBelts) {
  auto first = Flavor(620, CardType::SPONSOR, "", "", "#1 Contender Stipulation");
  auto second = Flavor(623, CardType::SPONSOR, "", "", "#1 Contender Stipulation - Second");
  // Card 620 follows champOne and card 623 follows champTwo. The printed "- Second" of 623 is
  // dropped from the shown name.
  player.champOne = TitleType::HARDCORE;
  player.champTwo = TitleType::TAGTVLADIES;
  EXPECT_EQ(first->Name(), "#1 Contender Stipulation - Hardcore Title");
  EXPECT_EQ(second->Name(), "#1 Contender Stipulation - L. TV Tag Title");
  // A belt outside the short-title table leaves the middle empty.
  player.champOne = TitleType::WORLD;
  // The two spaces are intended: the empty short title still stands between "- " and " Title".
  EXPECT_EQ(first->Name(), "#1 Contender Stipulation -  Title");
  // The other stipulations keep their printed names.
  EXPECT_EQ(Flavor(618, CardType::SPONSOR, "", "", "World Stipulation")->Name(), "World Stipulation");
}

TEST_F(FlavourNames, ShortTitles) {
  // The last three rows are belts without a short title. They give an empty string and not a
  // fallback word, which is what the name test above relies on for WORLD.
  const std::vector<std::pair<TitleType, std::string>> table = {
      {TitleType::CRUISERWEIGHT, "Cruiser"},
      {TitleType::TAGLADIES, "L. Tag"},
      {TitleType::HARDCORE, "Hardcore"},
      {TitleType::UNISEX, "Unisex"},
      {TitleType::TECHNICAL, "Tech"},
      {TitleType::POWER, "P. C."},
      {TitleType::TAGTV, "TV Tag"},
      {TitleType::TAGTVLADIES, "L. TV Tag"},
      {TitleType::TAGTRIOS, "Trios"},
      {TitleType::TAGLADIESTRIOS, "L. Trios"},
      {TitleType::TAG, ""},
      {TitleType::TAGTRIOS2, ""},
      {TitleType::NONE, ""},
  };
  for (const auto& [type, text] : table) EXPECT_EQ(FlavorBaseCard::ShortTitle(type), text) << static_cast<int>(type);
}

class FlavourImages : public FlavourTest {
 protected:
  void SetUp() override {
    FlavourTest::SetUp();
    // Each picture name carries its federation and belt index, so a wrong lookup shows in the
    // failed string. Federation 3 is left out on purpose for the missing-picture test.
    for (int32_t federation : {0, 2}) {
      std::vector<std::string> list;
      for (int32_t type = 0; type < 24; ++type)
        list.push_back("Belts/" + std::to_string(federation) + "_" + std::to_string(type));
      screens.belts[federation] = list;
    }
  }
};

TEST_F(FlavourImages, StipulationsShowTheActiveBrandsBelts) {
  player.champOne = TitleType::HARDCORE;
  player.champTwo = TitleType::UNISEX;
  // 620 and 623 show the belts set just above, while the other four cards have a fixed belt index.
  // Both pictures of a stipulation are the same belt.
  const std::vector<std::pair<int32_t, std::string>> table = {{618, "Belts/0_2"}, {619, "Belts/0_1"},
                                                              {620, "Belts/0_6"}, {621, "Belts/0_0"},
                                                              {622, "Belts/0_4"}, {623, "Belts/0_7"}};
  for (const auto& [id, picture] : table) {
    auto card = Flavor(id, CardType::SPONSOR, "", "");
    EXPECT_EQ(card->FrontImage(), picture) << id;
    EXPECT_EQ(card->HeadshotImage(), picture) << id;
  }
  // The second brand shows the belts of the federation it took over.
  player.secondFed = true;
  player.secondFederation = 2;
  // Card 618 keeps belt index 2, and only the federation part moves from 0 to 2.
  EXPECT_EQ(Flavor(618, CardType::SPONSOR, "", "")->FrontImage(), "Belts/2_2");
}

TEST_F(FlavourImages, MissingBeltPictureGivesNoPicture) {
  player.federation = 3;  // no belts registered for it
  EXPECT_EQ(Flavor(619, CardType::SPONSOR, "", "")->FrontImage(), "");
  player.federation = 0;
  // Indexes 0 to 2 remain, so index 4, which card 622 needs, is past the end. The card must check
  // the length before it reads.
  screens.belts[0].resize(3);  // too short for the ladies belt
  EXPECT_EQ(Flavor(622, CardType::SPONSOR, "", "")->FrontImage(), "");
  EXPECT_FALSE(LogLinesWith("Card 622: federation 0 has no belt picture 4").empty());
}

TEST_F(FlavourImages, OtherCardsUseTheirOwnPictures) {
  auto sponsor = Flavor(253, CardType::SPONSOR, "", "");
  EXPECT_EQ(sponsor->FrontImage(), "Cards/253");
  EXPECT_EQ(sponsor->HeadshotImage(), "Heads/253_head");
  EXPECT_EQ(Flavor(640, CardType::TAG_TEAM, "41", "43")->HeadshotImage(), "Tag Icon");
  EXPECT_EQ(Flavor(640, CardType::TAG_TEAM, "41", "43")->FrontImage(), "Cards/640");
  EXPECT_EQ(Flavor(670, CardType::FACTION_FEUD, "1", "2")->HeadshotImage(), "feud_vs 1");
  EXPECT_EQ(Flavor(720, CardType::BLOOD_FEUD, "52", "53")->HeadshotImage(), "feud_vs 1");
  EXPECT_EQ(Flavor(1260, CardType::MERCH, "", "")->HeadshotImage(), "Heads/1260_head");
}

TEST_F(FlavourImages, EventSharingAWrestlersIdShowsThatWrestlersFace) {
  auto wrestler = CatalogueWrestler(607, true, "Old Trainer", 607);
  // The event and the wrestler share id 607, and that match alone makes the event show a face. 608
  // has no catalogue wrestler and falls back to its own head picture.
  DataLoader::Instance().gimmicks.Add(607, {607});
  EXPECT_EQ(Flavor(607, CardType::EVENT, "", "")->HeadshotImage(), wrestler->HeadshotImage());
  EXPECT_EQ(wrestler->HeadshotImage(), "Dravik2_0/607a_head");
  EXPECT_EQ(Flavor(608, CardType::EVENT, "", "")->HeadshotImage(), "Heads/608_head");
}

TEST_F(FlavourImages, UnregisteredScreensGiveNoBeltAndNoCrossover) {
  // Removes the belts that SetUp registered, so the lookup finds no list at all, not just a short
  // one.
  ScreenState::Instance().fedBelts.clear();
  BookingSession::Instance() = {};
  EXPECT_EQ(Flavor(621, CardType::SPONSOR, "", "")->FrontImage(), "");
  EXPECT_FALSE(BookingSession::Instance().IsCrossover());
}

}  // namespace
