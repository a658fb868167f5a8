// The wrestler card end to end, in the game executable against the test's own tuvex-server: a
// stored career owning two versions of one character (the first hardcore) is entered by
// CONTINUE; from the calendar's CARDS the character's card is centred, its second tab tapped,
// the card turned, its alignment slider moved and the turn confirmed, its hardcore switch
// flipped; turned back, the skin panel is opened, unlocked for a coin and a skin chosen. The
// server must hold the turned alignment and the unlocked skins.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "cards/CardListing.h"
#include "data/catalogue/DataLoader.h"
#include "platform/system/KeyValueStore.h"
#include "data/util/Helper.h"
#include "player/PlayerController.h"
#include "support/card_picking.h"
#include "support/played_month.h"
#include "support/pixels.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

const fs::path SCREENS_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";

class WrestlerCardEndToEndTest : public PlayedMonthFixture {
 protected:
  WrestlerCardEndToEndTest() : PlayedMonthFixture("G:5454", "54") {}

  // The stored career's player state, loaded from the run's store, changed and saved.
  void ChangeStoredCareer(const std::function<void(PlayerController&)>& change) {
    auto previous =
        platform::KeyValueStore::SwapInstance(platform::KeyValueStore::Open(home.Path() / "game/store.sqlite"));
    DataLoader::Instance().LoadCatalogue();
    {
      PlayerController player;
      player.Start();
      player.Init();
      change(player);
    }
    platform::KeyValueStore::SwapInstance(std::move(previous));
  }

  // Versions A and B of the first four-version character the player does not own yet, A
  // hardcore; cash and coins to pay with. Leaves the character, its two ids and its place in
  // the collection's browse list.
  void OwnTwoVersions(PlayerController& player) {
    const DataLoader& loader = DataLoader::Instance();
    for (const auto& [number, versions] : loader.gimmicks) {
      if (versions.size() != 4 || player.IsOwned(versions[0]) || player.IsOwned(versions[1])) continue;
      const WrestlerBaseCard* a = loader.FindWrestler(versions[0]);
      const WrestlerBaseCard* b = loader.FindWrestler(versions[1]);
      if (!a || !b || a->IsLocal()) continue;
      character = number;
      versionA = versions[0];
      versionB = versions[1];
      break;
    }
    if (character == 0) return;
    auto a = std::make_shared<WrestlerBaseCard>(*loader.FindWrestler(versionA));
    a->hardcore = true;
    player.AddCard(a, true);
    player.AddCard(std::make_shared<WrestlerBaseCard>(*loader.FindWrestler(versionB)), true);
    if (auto owned = std::dynamic_pointer_cast<WrestlerBaseCard>(player.GetCard(versionA))) {
      owned->hardcore = true;
      align = static_cast<int>(owned->currentCharacterAllignment);
    }
    player.SaveMyCards();
    player.SetCash(200000);
    player.SetGimmicks(5);
    std::set<int32_t> ids;
    for (const auto& card : player.MyCards())
      if (card) ids.insert(card->id);
    const CardListing::CardList listed =
        CardListing::Collapse(CardListing::Ordered(player.MyCards(), CardListing::State{}, ids, player.MyCards()));
    for (std::size_t i = 0; i < listed.size(); ++i) {
      const auto* w = dynamic_cast<const WrestlerBaseCard*>(listed[i].get());
      if (w && w->characterNumber == character) place = static_cast<int>(i);
    }
  }

  // The alignment the server holds for a card, from the uploaded progress list; -1 when none.
  int StoredAlign(int32_t id) const {
    const WrestlerBaseCard* card = DataLoader::Instance().FindWrestler(id);
    if (!card) return -1;
    std::stringstream entries(Helper::Decrypt(StoredField("Stats")));
    for (std::string entry; std::getline(entries, entry, ',');) {
      std::istringstream fields(entry);
      std::string stringID;
      int values[6] = {};
      if (!(fields >> stringID) || stringID != card->stringID) continue;
      for (int& v : values) fields >> v;
      return values[5];
    }
    return -1;
  }

  int32_t character = 0, versionA = 0, versionB = 0;
  int align = -1;
  int place = -1;
};

TEST_F(WrestlerCardEndToEndTest, ACardsVersionsAlignmentHardcoreAndSkinsAreChangedByTaps) {
  ASSERT_FALSE(RunGame(NewCareer(), "new").empty());
  ChangeStoredCareer([this](PlayerController& player) { OwnTwoVersions(player); });
  ASSERT_NE(character, 0) << "the catalogue has no four-version character to own";
  ASSERT_GE(place, 0);
  ASSERT_GE(align, 0);
  const int target = align >= 3 ? align - 1 : align + 1;

  const std::string screen = CardPicking::SCREEN;
  const std::string cell = std::string(CardPicking::CAROUSEL) + "/Viewport/Content/Card " + std::to_string(place);
  const std::string face = cell + "/Face";
  const std::string back = face + "/Back/WrestlerBack(Clone)";
  const std::string skin = face + "/SkinPanel(Clone)";
  // The cells' names hold a blank: their paths are quoted.
  const auto q = [](const std::string& path) { return "\"" + path + "\""; };
  // The press lands on the track's middle (Tweener, 3); a step is a sixth of the 400-unit track,
  // on a card drawn at 0.9.
  const int step = (target - 3) * 400 * 9 / 10 / 6 + 1;
  const std::string script =
      Continue(false) + "tap " + std::string(CALENDAR) + "Cards\nframes 2\n" + CardPicking::CentreListed(place) +
      "assert-active " + q(face + "/Front/Tabs/Tab3") + "\n"
      "screenshot " + Shot("wrestler_front") + "\n"
      // Version B's tab: remembered for the character.
      "tap " + q(face + "/Front/Tabs/Tab1") + "\nframes 2\n"
      "assert-store CurrentVersion" + std::to_string(character) + " " + std::to_string(versionB) + "\n"
      "tap " + q(face + "/Front/Tabs/Tab0") + "\nframes 2\n"
      "assert-store CurrentVersion" + std::to_string(character) + " " + std::to_string(versionA) + "\n"
      // Turned over; the hardcore switch and the alignment panel.
      "tap " + CardPicking::CAROUSEL + "\nadvance 1.5\n"
      "assert-active " + q(back) + "\n"
      "screenshot " + Shot("wrestler_back") + "\n"
      "tap " + q(back + "/Data/TurnButton") + "\nframes 2\n"
      "assert-active " + q(back + "/StatusPanel/HardcoreSwitch") + "\n"
      "tap " + q(back + "/StatusPanel/HardcoreSwitch") + "\nframes 2\n"
      "drag " + q(back + "/StatusPanel/AlignSlider") + " " + std::to_string(step) + " 0 0.5\nframes 2\n"
      "assert-active " + q(back + "/StatusPanel/AlignButton") + "\n"
      "tap " + q(back + "/StatusPanel/AlignButton") + "\nframes 2\n"
      "assert-active " + screen + "/FanVerify\n"
      "tap " + screen + "/FanVerify/Box/AlignYes\nadvance 1\nwait-until net-idle 20\n"
      // Back to the front, the skins unlocked for a coin and version B's picture chosen.
      "tap " + q(back + "/StatusPanel/StatusNow") + "\nadvance 1.5\n"
      "assert-inactive " + q(face + "/Back") + "\n"
      "tap " + q(face + "/Front/SkinButton") + "\nframes 2\n"
      "assert-active " + q(skin + "/NotOwned") + "\n"
      "screenshot " + Shot("wrestler_skins") + "\n"
      "tap " + q(skin + "/NotOwned/Unlock") + "\nframes 2\n"
      "tap " + screen + "/SkinVerify/Box/Yes\nframes 2\n"
      "assert-inactive " + q(skin + "/NotOwned") + "\n"
      "tap " + q(skin + "/Skin2") + "\nframes 2\n"
      "assert-store Skin" + std::to_string(versionA) + "Id 1\n"
      "wait-until net-idle 20\n"
      "tap " + q(skin + "/Back") + "\nframes 2\n"
      "dump-store My\n";
  const std::string output = RunGame(script, "card");
  ASSERT_FALSE(output.empty());
  const auto store = DumpedStore(output);
  EXPECT_TRUE(store.count("MyHardcore")) << "the hardcore switch was not stored";

  EXPECT_EQ(StoredAlign(versionA), target) << "the server does not hold the turned alignment";
  const auto skins = Helper::Deserialize<PlayerController::IntSetRecord>(Helper::Decrypt(StoredField("Skins")));
  ASSERT_TRUE(skins.has_value()) << "the server holds no skins: " << StoredField("Skins");
  EXPECT_EQ(skins->value.count(character), 1u);

  const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
  for (const char* name : {"wrestler_front", "wrestler_back", "wrestler_skins"})
    ExpectLikeReference(Shot(name), SCREENS_DIR / ("ref_" + std::string(name) + ".png"), update,
                        "TUVEX_UPDATE_SCREEN_REFS");
}

}  // namespace
}  // namespace tuvex::test
