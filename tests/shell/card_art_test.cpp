// The card pictures drawn in code: a wrestler's portrait is the same person in every version of
// the character, the version changes the attire, women and men differ in build, the rim marks
// locals; every other kind shows its kind's emblem, and a picture that nothing draws
// falls back to the card's emblem.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/cards/MatchBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture.h"
#include "player/player_support.h"
#include "shell/kit/CardArt.h"

namespace tuvex::test {
namespace {

// Points of the 128-unit portrait, top row first: the neck (skin, which no mask covers), the
// attire on the shoulders, a point that only a man's broad shoulders reach, and the rim at the top
// edge.
constexpr int NECK_X = 64, NECK_Y = 88;
constexpr int ATTIRE_X = 40, ATTIRE_Y = 118;
constexpr int SHOULDER_X = 22, SHOULDER_Y = 118;
constexpr int RIM_X = 64, RIM_Y = 2;

class CardArtTest : public PlayerTest {
 protected:
  void LoadCatalogue() override { ASSERT_TRUE(LoadCatalogueFiles(BookingCatalogue())); }

  // The character number of the catalogue wrestler of that name.
  static int32_t Character(const std::string& name) {
    for (const auto& [id, card] : DataLoader::Instance().wrestlers)
      if (card && card->Name() == name) return card->characterNumber;
    ADD_FAILURE() << name << " is not in the catalogue";
    return -1;
  }

  static std::shared_ptr<const platform::Sprite> Portrait(int32_t character, const std::string& version) {
    auto sprite = CardArt::Generate("Dravik2_0/" + std::to_string(character) + version + "_head");
    EXPECT_NE(sprite, nullptr) << character << version;
    return sprite;
  }

  static uint32_t Pixel(const std::shared_ptr<const platform::Sprite>& sprite, int x, int y) {
    return sprite ? sprite->GetTexture()->PixelAt(x, y) : 0;
  }
};

TEST_F(CardArtTest, EveryVersionIsTheSamePersonInOtherAttire) {
  struct Case {
    const char* name;
    bool man;
  };
  for (const Case& c : {Case{"Brannoc Ives", true}, Case{"Rosar Ambra", false}}) {
    SCOPED_TRACE(c.name);
    const int32_t character = Character(c.name);
    const auto first = Portrait(character, "a");
    const auto again = Portrait(character, "a");
    const auto second = Portrait(character, "b");
    for (int y = 0; y < 128; y += 7)
      for (int x = 0; x < 128; x += 7)
        ASSERT_EQ(Pixel(first, x, y), Pixel(again, x, y)) << "drawn alike, " << x << "," << y;
    EXPECT_EQ(Pixel(first, NECK_X, NECK_Y), Pixel(second, NECK_X, NECK_Y)) << "the same face";
    EXPECT_NE(Pixel(first, ATTIRE_X, ATTIRE_Y), Pixel(second, ATTIRE_X, ATTIRE_Y)) << "other attire";
    // Only a man's shoulders reach out to the side.
    EXPECT_EQ(Pixel(first, SHOULDER_X, SHOULDER_Y) == Pixel(first, ATTIRE_X, ATTIRE_Y), c.man);
  }
  EXPECT_NE(Pixel(Portrait(Character("Brannoc Ives"), "a"), NECK_X, NECK_Y),
            Pixel(Portrait(Character("Tolvar Reed"), "a"), NECK_X, NECK_Y))
      << "two characters are two people";
}

TEST_F(CardArtTest, TheRimIsGreyForALocalAndSteelBlueOtherwise) {
  ASSERT_NE(DataLoader::Instance().wrestlers.Find(10000), nullptr) << "the local's card";
  ASSERT_EQ((*DataLoader::Instance().wrestlers.Find(10000))->characterNumber, 10000);
  EXPECT_EQ(Pixel(Portrait(10000, "a"), RIM_X, RIM_Y), 0x8A8F99FFu);
  EXPECT_EQ(Pixel(Portrait(Character("Brannoc Ives"), "a"), RIM_X, RIM_Y), 0x4682B4FFu);
}

TEST_F(CardArtTest, OtherKindsShowTheirEmblemAndAMissingPictureFallsBackToIt) {
  CardArt::Register();
  MatchBaseCard match;
  match.cardType = CardType::MATCH;
  const std::string emblem = "CardEmblems/" + std::to_string(static_cast<int>(CardType::MATCH));
  EXPECT_EQ(CardArt::TileImage(match), emblem);
  const auto wrestler = CatalogueWrestler(11);
  ASSERT_NE(wrestler, nullptr);
  EXPECT_EQ(CardArt::TileImage(*wrestler), wrestler->HeadshotImage());
  const auto fallback = CardArt::Picture("Nothing/draws/this", match);
  ASSERT_NE(fallback, nullptr);
  EXPECT_EQ(fallback, platform::Sprite::Load(emblem));
  const auto skit = CardArt::Generate("CardEmblems/" + std::to_string(static_cast<int>(CardType::SKIT)));
  EXPECT_NE(Pixel(fallback, 8, 64), Pixel(skit, 8, 64)) << "each kind on its own colour";
  for (const char* key : {"CardEmblems/999", "CardEmblems/-1", "Dravik2_0/abc", "Elsewhere/1a"})
    EXPECT_EQ(CardArt::Generate(key), nullptr) << key;
}

}  // namespace
}  // namespace tuvex::test
