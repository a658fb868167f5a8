#pragma once
// The federation screens' tests: the shell's main scene with these screens registered, on the
// small catalogue with more wrestlers: every default member of the player's side in the draft
// (16 men and 7 ladies with the catalogue's own 2 and 571), 40 more men and 10 more ladies, and a
// character with three versions.
#include <string>
#include <vector>

#include "data/cards/WrestlerBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "federations/FederationContent.h"
#include "federations/FederationScreens.h"
#include "shell/shell_fixture.h"

namespace tuvex::test {

// The default members the small catalogue lacks: the first fifteen men, the last six ladies.
inline const std::vector<int32_t> DEFAULT_MEN{6, 8, 11, 12, 21, 22, 27, 30, 34, 43, 46, 47, 48, 49, 58};
inline const std::vector<int32_t> DEFAULT_LADIES{121, 124, 128, 130, 132, 135};
// 40 men from 700 and 10 ladies from 800, named so that the pool sorts them by number.
inline constexpr int32_t EXTRA_MEN = 700;
inline constexpr int32_t EXTRA_LADIES = 800;
// A character with four versions.
inline constexpr int32_t THREE_VERSIONS = 950;
// Five names that sort before every letter, then the first name starting with "A".
inline constexpr int32_t DIGIT_NAMES = 900;
inline constexpr int32_t FIRST_A = 905;

inline std::string Single(int32_t id, const std::string& name, bool male, const std::string& status = "Midcard") {
  CatalogueCharacter c;
  c.number = id;
  c.versions = {{id, name, "Heroic", "Technician", "0"}};
  c.statuses = {status, "", ""};
  c.stats = {{{20, 20, 20, 5, 40, 40, 40}}};
  c.male = male;
  c.weight = male ? 230 : 140;
  return CharacterCard(c);
}

inline CatalogueFiles FederationCatalogue() {
  CatalogueFiles files = ShellCatalogue();
  std::string extra;
  for (std::size_t i = 0; i < DEFAULT_MEN.size(); ++i)
    extra += Single(DEFAULT_MEN[i], "Keeper Man " + std::to_string(10 + i), true);
  for (std::size_t i = 0; i < DEFAULT_LADIES.size(); ++i)
    extra += Single(DEFAULT_LADIES[i], "Keeper Lady " + std::to_string(10 + i), false);
  for (int32_t i = 0; i < 40; ++i) extra += Single(EXTRA_MEN + i, "Pool Man " + std::to_string(10 + i), true);
  for (int32_t i = 0; i < 10; ++i) extra += Single(EXTRA_LADIES + i, "Pool Lady " + std::to_string(10 + i), false);
  for (int32_t i = 0; i < 5; ++i) extra += Single(DIGIT_NAMES + i, std::to_string(i) + " Digit Man", true);
  extra += Single(FIRST_A, "Ash Ferron", true);
  CatalogueCharacter three;
  three.number = THREE_VERSIONS;
  three.versions = {{950, "Triple Vantor", "Heroic", "Flyer", "0"},
                    {951, "Triple Vantor B", "Tweener", "Flyer", "0"},
                    {952, "Triple Vantor C", "Dirty", "Flyer", "0"},
                    {953, "Triple Vantor D", "Dirty", "Flyer", "0"}};
  three.statuses = {"Midcard", "Midcard", "Midcard"};
  extra += CharacterCard(three);
  std::string& wrestlers = files["allwrestlers.xml"];
  wrestlers.insert(wrestlers.rfind("</data-set>"), extra);
  return files;
}

class FederationTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ASSERT_TRUE(LoadCatalogueFiles(FederationCatalogue()));
    FederationContent::Fill(DataLoader::Instance());
    player->Start();
    player->Init();
  }
  void BeforeScene(MainScene& s) override { FederationScreens::Register(s.Screens()); }

  // The player owns these catalogue wrestlers (without the commissioner's bonuses).
  void Own(const std::vector<int32_t>& ids) {
    for (int32_t id : ids)
      if (const auto* w = DataLoader::Instance().wrestlers.Find(id))
        player->AddCard(std::make_shared<WrestlerBaseCard>(**w), true);
  }
  template <class S>
  S* Screen(ScreenType type) {
    return controller->GetScreen(type)->GetComponent<S>();
  }
  void Open(ScreenType type) {
    controller->Open(type);
    Frames(2);
  }
};

}  // namespace tuvex::test
