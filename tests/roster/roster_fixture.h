#pragma once
// The records screens' tests: the main scene with the roster screens, on the shell's small
// catalogue plus a few wrestlers (one character in four versions) and a catalogue tag team, and
// a show list the tests write segment by segment.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "roster/RosterScreens.h"
#include "roster/UIAchievements.h"
#include "roster/UISingle.h"
#include "roster/UIStats.h"
#include "shell/shell_fixture.h"

namespace tuvex::test {

inline CatalogueFiles RosterCatalogue() {
  CatalogueFiles files = ShellCatalogue();
  files["allwrestlers.xml"] = DataSet(AceAndThreeSingles());
  files["teams.xml"] = FlavorFile({Flavor(640, "Bo & Cy", "7", "8")});
  return files;
}

class RosterTest : public ShellTest {
 protected:
  using Type = Segment::SegmentType;

  void SetUp() override {
    ShellTest::SetUp();
    ASSERT_TRUE(LoadCatalogueFiles(RosterCatalogue()));
    player->Start();
    player->Init();
    player->SetFederation(0);
    player->SetStartYear(1980);
    stats = dynamic_cast<UIStats*>(controller->GetScreen(ScreenType::StatSelect));
    achievements = dynamic_cast<UIAchievements*>(controller->GetScreen(ScreenType::Achievements));
    ASSERT_NE(stats, nullptr);
    ASSERT_NE(achievements, nullptr);
  }
  void BeforeScene(MainScene& s) override { RosterScreens::Register(s.Screens()); }

  void Own(int32_t id) {
    const auto* found = DataLoader::Instance().wrestlers.Find(id);
    if (found && *found) {
      player->AddCard(std::make_shared<WrestlerBaseCard>(**found), true);
      return;
    }
    const auto* flavor = DataLoader::Instance().flavors.Find(id);
    ASSERT_TRUE(flavor && *flavor) << id;
    player->AddCard(std::make_shared<FlavorBaseCard>(**flavor), true);
  }
  static Segment Match(Type type, std::vector<int32_t> one, std::vector<int32_t> two, std::vector<int32_t> winners) {
    Segment segment;
    segment.segmentType = type;
    segment.team1IDs = std::move(one);
    segment.team2IDs = std::move(two);
    segment.winnerIDs = std::move(winners);
    return segment;
  }
  // The weekly show at that place (a pay-per-view at every fourth), finished, with the segments.
  void PlayShow(int32_t index, std::vector<Segment> segments) {
    auto& shows = player->MyShows();
    while (static_cast<int32_t>(shows.size()) <= index) shows.push_back(std::make_shared<Show>());
    auto show = std::make_shared<Show>();
    show->id = index;
    show->isP4V = index % 4 == 3;
    show->showFinished = true;
    show->segments = std::move(segments);
    shows[static_cast<std::size_t>(index)] = show;
  }
  void PlayHouseShow(int32_t id, std::vector<Segment> segments) {
    auto show = std::make_shared<Show>();
    show->id = id;
    show->showFinished = true;
    show->segments = std::move(segments);
    player->HouseShows().push_back(show);
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& w : stats->wrestlers) names.push_back(w->Name());
    return names;
  }

  UIStats* stats = nullptr;
  UIAchievements* achievements = nullptr;
};

}  // namespace tuvex::test
