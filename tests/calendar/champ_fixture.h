#pragma once
// The championship setup's tests: the game's main scene with the calendar's screens and the card
// list, on a catalogue of a few men and women of known push and draw, local wrestlers and tag
// teams, so that every automatic holder is known in advance.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/CalendarScreens.h"
#include "cards/CardScreens.h"
#include "calendar/UIChamp.h"
#include "calendar/UIChampAdd.h"
#include "calendar/UIChampSelect.h"
#include "platform/system/KeyValueStore.h"
#include "shell/shell_fixture.h"
#include "support/card_picking.h"

namespace tuvex::test {

// One wrestler character of the test catalogue: its card id is its character number unless
// versions are given.
struct TestWrestler {
  int32_t number = 0;
  bool male = true;
  int32_t push = 0;
  int32_t skill = 0;
  int32_t weight = 230;
  bool hardcore = false;
  std::vector<int32_t> versions{};
};

inline CatalogueFiles ChampCatalogue() {
  const std::vector<TestWrestler> roster{
      {101, true, 50, 20, 190, false, {101, 1101, 2101, 3101}},  // the best man, in four versions; a cruiserweight
      {102, true, 40, 30},
      {103, true, 40, 30},
      {104, true, 30, 10},
      {105, true, 20, 10, 200, true},  // a hardcore cruiserweight
      {106, true, 10, 40},
      {201, false, 45, 10},
      {202, false, 30, 10},
      {203, false, 30, 20},
      {10000, true, 60, 0},
      {9995, false, 0, 0},  // every collection holds her
  };
  CatalogueFiles files = ShellCatalogue();
  std::string items;
  for (const auto& w : roster) {
    CatalogueCharacter c;
    c.number = w.number;
    const std::vector<int32_t> ids = w.versions.empty() ? std::vector<int32_t>{w.number} : w.versions;
    for (int32_t id : ids) c.versions.push_back({id, "Wrestler " + std::to_string(id), "Heroic", "Specimen", "0"});
    c.statuses = {"Midcard", "Midcard", "Midcard"};
    c.stats[0] = c.stats[1] = c.stats[2] = {w.skill, 0, 0, w.push, w.skill, 10, 10};
    c.weight = w.weight;
    c.hardcore = w.hardcore;
    c.male = w.male;
    items += CharacterCard(c);
  }
  files["allwrestlers.xml"] = DataSet(items);
  files["teams.xml"] =
      FlavorFile({Flavor(640, "Low Team", "104", "106"), Flavor(641, "High Team", "103", "104"),
                  Flavor(642, "Equal Push More Draw", "102", "106"), Flavor(643, "Ladies", "202", "203"),
                  Flavor(644, "Mixed", "102", "202"), Flavor(646, "Equal Push Less Draw", "104", "105")});
  files["blood.xml"] =
      FlavorFile({Flavor(700, "Feud A"), Flavor(701, "Feud B"), Flavor(702, "Feud C"), Flavor(703, "Feud D")});
  return files;
}

class ChampTest : public ShellTest {
 protected:
  using Title = Segment::TitleMatchType;

  void SetUp() override {
    ShellTest::SetUp();
    ASSERT_TRUE(LoadCatalogueFiles(ChampCatalogue()));
    player->Start();
    player->Init();
    player->SetFederation(0);
    setup = dynamic_cast<UIChampSelect*>(controller->GetScreen(ScreenType::ChampSelect));
    add = dynamic_cast<UIChampAdd*>(controller->GetScreen(ScreenType::ChampAdd));
    ASSERT_NE(setup, nullptr);
    ASSERT_NE(add, nullptr);
  }
  void TearDown() override {
    UIChampSelect::isShow = false;
    ShellTest::TearDown();
  }
  void BeforeScene(MainScene& s) override {
    CalendarScreens::Register(s.Screens());
    CardScreens::Register(s.Screens());
  }

  static platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }

  // Owns the catalogue cards, in this order.
  void Own(std::initializer_list<int32_t> ids) {
    for (int32_t id : ids) {
      auto card = DataLoader::Instance().GetCard(id);
      ASSERT_TRUE(card) << id;
      if (auto* w = dynamic_cast<WrestlerBaseCard*>(card.get()))
        player->AddCard(std::make_shared<WrestlerBaseCard>(*w), true);
      else if (auto* f = dynamic_cast<FlavorBaseCard*>(card.get()))
        player->AddCard(std::make_shared<FlavorBaseCard>(*f), true);
    }
  }

  static int32_t Holder(Title title, int32_t slot = 0, const std::string& prefix = "") {
    return Store().GetInt(PlayerController::ChampionKey(prefix, title, slot), 0);
  }
  static void SetHolder(Title title, int32_t slot, int32_t id) {
    Store().SetInt(PlayerController::ChampionKey("", title, slot), id);
  }

  void OpenSetup() {
    controller->Open(ScreenType::ChampSelect);
    Frames(1);
  }
  UIChamp* Slot(Title slot) const { return setup->champs[static_cast<std::size_t>(slot)].Get(); }
  std::string PopUpText() const { return popUp->message->Text(); }

  UIChampSelect* setup = nullptr;
  UIChampAdd* add = nullptr;
};

}  // namespace tuvex::test
