// The saved text of a player-made angle: written and read back, older texts, and texts that are
// not an angle.
#include <gtest/gtest.h>

#include "data/cards/AngleText.h"

namespace tuvex::test {
namespace {

TEST(AngleTextTest, AFeudIsWrittenWithItsDotsEscapedAndReadBack) {
  // The dot separates the five fields, so only the dot in "J. Doe" gets a backslash; line breaks
  // in the name and commas in the id lists are written as they are.
  const AngleText::Fields feud{"J. Doe & Lee\nvs\nKay & Moe", CardType::BLOOD_FEUD, "11,13", "12,14", 0};
  const std::string text = AngleText::Write(feud);
  EXPECT_EQ(text, "J\\. Doe & Lee\nvs\nKay & Moe.BLOOD_FEUD.11,13.12,14.0");
  const auto back = AngleText::Read(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->name, feud.name);
  EXPECT_EQ(back->type, CardType::BLOOD_FEUD);
  EXPECT_EQ(back->cardA, "11,13");
  EXPECT_EQ(back->cardB, "12,14");
  EXPECT_EQ(back->regVersion, 0);
}

TEST(AngleTextTest, NamesRoundTripWhateverTheyHold) {
  // A name ending in a backslash would swallow the separator after it if its own backslash were
  // not told apart from an escape; the last name already looks like an escape and must still come
  // back unchanged.
  for (const std::string name : {"Plain & Simple", "Ends With \\", "A [DOT] B", "Dots. Everywhere...", "\\.\\"}) {
    SCOPED_TRACE(name);
    const auto back = AngleText::Read(AngleText::Write({name, CardType::TAG_TEAM, "3", "4", 700}));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, name);
    EXPECT_EQ(back->cardA, "3");
    EXPECT_EQ(back->regVersion, 700);
  }
}

TEST(AngleTextTest, OlderTextsReadTheSame) {
  struct Case {
    const char* text;
    const char* name;
    CardType type;
  };
  // The kind is read in any of these letter cases. In the second text the bare dot after "Mr"
  // makes six pieces: the last four are the fixed fields, and the name's dot comes back as a
  // space, hence two spaces.
  const Case cases[] = {
      {"Mr\\. Big & Kay.tag_team.5.6.0", "Mr. Big & Kay", CardType::TAG_TEAM},
      {"Mr. Mayhem's Challenge & Bo.TAG_TEAM.5.6.0", "Mr  Mayhem's Challenge & Bo", CardType::TAG_TEAM},
      {"Bo\nvs\nCy.Blood_Feud.7.8.40", "Bo\nvs\nCy", CardType::BLOOD_FEUD},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto back = AngleText::Read(c.text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, c.name);
    EXPECT_EQ(back->type, c.type);
  }
}

TEST(AngleTextTest, TextsThatAreNoAngleGiveNone) {
  // In order: empty, one field short, an unknown kind, a last field that is no number, and an
  // escaped dot that joins "Bo" and the kind, leaving four fields.
  for (const char* text : {"", "Bo.TAG_TEAM.5.6", "Bo.NOT_A_KIND.5.6.0", "Bo.TAG_TEAM.5.6.x", "Bo\\.TAG_TEAM.5.6.0"})
    EXPECT_FALSE(AngleText::Read(text)) << text;
}

TEST(AngleTextTest, TheCardCarriesItsKindsBonuses) {
  // The id comes from the caller, not the text, whose last field, 640, becomes regVersion.
  const auto team = AngleText::Card(100000, "Bo & Cy.TAG_TEAM.7.8.640");
  ASSERT_TRUE(team);
  EXPECT_EQ(team->id, 100000);
  EXPECT_EQ(team->stringID, "100000");
  EXPECT_EQ(team->regVersion, 640);
  EXPECT_EQ(team->bonuses.Push, 4);
  EXPECT_EQ(team->bonuses.Skill, 2);
  const auto feud = AngleText::Card(100003, "Bo\nvs\nCy.BLOOD_FEUD.7.8.0");
  ASSERT_TRUE(feud);
  EXPECT_FLOAT_EQ(feud->bonuses.Match, 1.0f);
  EXPECT_EQ(feud->bonuses.Push, 0);
}

}  // namespace
}  // namespace tuvex::test
