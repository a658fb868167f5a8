// The records screens on a ten-year career (a thousand cards, ten years of shows), headless in the
// game's main scene at 1080x1920: the wrestlers' win/loss list sorted by wins with its counts, the
// world title's lineage panel, the achievements list rebuilt with every row measured, a frame of
// the open records and of the open achievements, and those frames rendered by the software
// renderer.
// Expected: the list under 20 ms, a title panel under 5 ms, the achievements under 10 ms, a frame
// under 1 ms and a rendered frame under 10 ms.
#include <memory>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "platform/ui/UIRuntime.h"
#include "data/catalogue/DataLoader.h"
#include "data/session/RivalWorld.h"
#include "roster/RosterScreens.h"
#include "roster/UIRoster.h"
#include "roster/UIRosterList.h"
#include "roster/UIAchievements.h"
#include "roster/StableMember.h"
#include "roster/UIFactions.h"
#include "roster/UIStables.h"
#include "roster/UIStats.h"
#include "support/late_scene.h"

namespace {

struct LateRecords : tuvex::test::LateScene {
  LateRecords() : LateScene([](tuvex::MainScene& s) { tuvex::RosterScreens::Register(s.Screens()); }) {
    stats = dynamic_cast<tuvex::UIStats*>(screens->GetScreen(tuvex::ScreenType::StatSelect));
    achievements = dynamic_cast<tuvex::UIAchievements*>(screens->GetScreen(tuvex::ScreenType::Achievements));
    screens->Open(tuvex::ScreenType::StatSelect);
    engine->RunFrames(2);
  }
  tuvex::UIStats* stats = nullptr;
  tuvex::UIAchievements* achievements = nullptr;
};

void BM_RecordsWrestlersByWins(benchmark::State& state) {
  LateRecords r;
  r.stats->OpenWLRecords();
  r.stats->statOrder = tuvex::StatOrder::Win;
  for (auto _ : state) {
    r.stats->PopulateWLRecordsPanel(tuvex::test::YEARS - 1);
    r.engine->RunFrame();
  }
  state.counters["rows"] = static_cast<double>(r.stats->wrestlers.size());
}
BENCHMARK(BM_RecordsWrestlersByWins)->Unit(benchmark::kMillisecond);

void BM_RecordsTitlePanel(benchmark::State& state) {
  LateRecords r;
  r.stats->OpenTitlesRecords();
  for (auto _ : state) {
    r.stats->PopulateTitlesRecordsPanel(r.stats->World.Get());
    r.engine->RunFrame();
  }
}
BENCHMARK(BM_RecordsTitlePanel)->Unit(benchmark::kMillisecond);

void BM_AchievementsRebuild(benchmark::State& state) {
  LateRecords r;
  r.screens->Open(tuvex::ScreenType::Achievements);
  r.engine->RunFrames(2);
  for (auto _ : state) r.achievements->Rebuild();
  state.counters["rows"] = static_cast<double>(r.achievements->achievements.size());
}
BENCHMARK(BM_AchievementsRebuild)->Unit(benchmark::kMillisecond);

void Frame(benchmark::State& state, tuvex::ScreenType type, bool draw) {
  LateRecords r;
  if (type == tuvex::ScreenType::StatSelect) {
    r.stats->OpenWLRecords();
  } else {
    r.screens->Open(type);
  }
  r.engine->RunFrames(3);
  for (auto _ : state) {
    r.engine->RunFrame();
    if (draw) SDL_FreeSurface(platform::UIRuntime::Get().RenderToSurface());
  }
}

void BM_RecordsFrame(benchmark::State& state) { Frame(state, tuvex::ScreenType::StatSelect, false); }
BENCHMARK(BM_RecordsFrame)->Unit(benchmark::kMicrosecond);
void BM_RecordsFrameRendered(benchmark::State& state) { Frame(state, tuvex::ScreenType::StatSelect, true); }
BENCHMARK(BM_RecordsFrameRendered)->Unit(benchmark::kMillisecond);
void BM_AchievementsFrame(benchmark::State& state) { Frame(state, tuvex::ScreenType::Achievements, false); }
BENCHMARK(BM_AchievementsFrame)->Unit(benchmark::kMicrosecond);
void BM_AchievementsFrameRendered(benchmark::State& state) { Frame(state, tuvex::ScreenType::Achievements, true); }
BENCHMARK(BM_AchievementsFrameRendered)->Unit(benchmark::kMillisecond);

}  // namespace

// Trading with a rival and the development loans on the same career: the hiring list of a rival
// with 60 characters rebuilt, the loan screen's SetData over the collection, and a frame of each
// trading screen, updated and rendered.
// Expected: the hiring list under 2 ms, SetData under 2 ms, a frame under 1 ms and a rendered
// frame under 10 ms.
namespace {

struct LateTrading : tuvex::test::LateScene {
  LateTrading() : LateScene([](tuvex::MainScene& s) { tuvex::RosterScreens::Register(s.Screens()); }) {
    tuvex::RivalWorld& world = tuvex::RivalWorld::Instance();
    world.currentFed = 1;
    world.otherFeds[0].charNumbers.clear();
    for (const auto& [id, wrestler] : tuvex::DataLoader::Instance().wrestlers) {
      if (world.otherFeds[0].charNumbers.size() >= 60) break;
      world.otherFeds[0].charNumbers.insert(wrestler->characterNumber);
    }
  }
  ~LateTrading() { tuvex::RivalWorld::Instance() = tuvex::RivalWorld{}; }
};

void BM_HiringList(benchmark::State& state) {
  LateTrading r;
  r.screens->Open(tuvex::ScreenType::RosterList);
  r.engine->RunFrames(2);
  auto* hire = r.screens->GetScreen(tuvex::ScreenType::RosterList)->GetComponent<tuvex::UIRosterList>();
  for (auto _ : state) hire->OpenCheckListScreen();
  state.counters["listed"] = static_cast<double>(hire->notOwned.size());
}
BENCHMARK(BM_HiringList)->Unit(benchmark::kMillisecond);

void BM_LoansSetData(benchmark::State& state) {
  LateTrading r;
  r.screens->Open(tuvex::ScreenType::Roster);
  r.engine->RunFrames(2);
  auto* roster = r.screens->GetScreen(tuvex::ScreenType::Roster)->GetComponent<tuvex::UIRoster>();
  for (auto _ : state) roster->SetData();
  state.counters["candidates"] = static_cast<double>(roster->selector->cards.size());
}
BENCHMARK(BM_LoansSetData)->Unit(benchmark::kMillisecond);

void TradingFrame(benchmark::State& state, tuvex::ScreenType type, bool draw) {
  LateTrading r;
  r.screens->Open(type);
  r.engine->RunFrames(3);
  for (auto _ : state) {
    r.engine->RunFrame();
    if (draw) SDL_FreeSurface(platform::UIRuntime::Get().RenderToSurface());
  }
}

void BM_HiringFrame(benchmark::State& state) { TradingFrame(state, tuvex::ScreenType::RosterList, false); }
BENCHMARK(BM_HiringFrame)->Unit(benchmark::kMicrosecond);
void BM_HiringFrameRendered(benchmark::State& state) { TradingFrame(state, tuvex::ScreenType::RosterList, true); }
BENCHMARK(BM_HiringFrameRendered)->Unit(benchmark::kMillisecond);
void BM_ShipOutFrame(benchmark::State& state) { TradingFrame(state, tuvex::ScreenType::RosterSellList, false); }
BENCHMARK(BM_ShipOutFrame)->Unit(benchmark::kMicrosecond);
void BM_ShipOutFrameRendered(benchmark::State& state) { TradingFrame(state, tuvex::ScreenType::RosterSellList, true); }
BENCHMARK(BM_ShipOutFrameRendered)->Unit(benchmark::kMillisecond);
void BM_LoansFrame(benchmark::State& state) { TradingFrame(state, tuvex::ScreenType::Roster, false); }
BENCHMARK(BM_LoansFrame)->Unit(benchmark::kMicrosecond);
void BM_LoansFrameRendered(benchmark::State& state) { TradingFrame(state, tuvex::ScreenType::Roster, true); }
BENCHMARK(BM_LoansFrameRendered)->Unit(benchmark::kMillisecond);

}  // namespace

// The Factions screen on the same career: the stables editor redrawing a full team of six, a drag
// frame (a row moved by the pointer and the frame run), a faction page of the shipped catalogue
// with its members and logos, and a frame of either panel rendered by the software renderer.
// Expected: UpdateStable under 1 ms, a drag frame under 1 ms, a faction page under 2 ms and a
// rendered frame under 10 ms.
namespace {

struct LateStables : tuvex::test::LateScene {
  LateStables() : LateScene([](tuvex::MainScene& s) { tuvex::RosterScreens::Register(s.Screens()); }) {
    screens->Open(tuvex::ScreenType::MainCalendar);
    engine->RunFrames(1);
    screens->Open(tuvex::ScreenType::Factions);
    engine->RunFrames(2);
    stables = dynamic_cast<tuvex::UIStables*>(screens->GetScreen(tuvex::ScreenType::Factions));
    // Team 1 full: six owned wrestlers, the last three slots bought, half of them locked in.
    auto& team = player->Stables()[0];
    team.fouth = team.fifth = team.sixth = true;
    std::size_t slot = 0;
    for (const auto& card : player->GetWrestlers()) {
      if (slot >= team.members.size()) break;
      team.members[slot] = card->id;
      team.msShows[slot] = static_cast<int32_t>(slot % 2) * 3;
      ++slot;
    }
    tuvex::UIStables::currentStable = 0;
    stables->UpdateStable();
  }
  tuvex::UIStables* stables = nullptr;
};

void BM_StablesUpdate(benchmark::State& state) {
  LateStables r;
  for (auto _ : state) r.stables->UpdateStable();
}
BENCHMARK(BM_StablesUpdate)->Unit(benchmark::kMicrosecond);

void BM_StablesDragFrame(benchmark::State& state) {
  LateStables r;
  tuvex::StableMember* row = r.stables->members[0].Get();
  platform::PointerEventData data;
  row->OnBeginDrag(data);
  float y = 0;
  for (auto _ : state) {
    // Up and down across one row pitch: every other frame moves the row.
    y = y == 0 ? -tuvex::StableMember::ROW_PITCH : 0;
    data.position = {0, y};
    row->OnDrag(data);
    r.engine->RunFrame();
  }
  row->OnEndDrag(data);
}
BENCHMARK(BM_StablesDragFrame)->Unit(benchmark::kMicrosecond);

void BM_FactionPage(benchmark::State& state) {
  LateStables r;
  r.stables->ShowBrowser();
  r.engine->RunFrames(2);
  tuvex::UIFactions* browser = r.stables->gameFactions.Get();
  const auto count = static_cast<int32_t>(tuvex::DataLoader::Instance().factions.size());
  int32_t f = 0;
  for (auto _ : state) {
    tuvex::UIFactions::currentFaction = f;
    browser->UpdateFaction();
    f = count > 0 ? (f + 1) % count : 0;
  }
  state.counters["members"] = static_cast<double>(browser->members.size());
}
BENCHMARK(BM_FactionPage)->Unit(benchmark::kMicrosecond);

void StablesFrame(benchmark::State& state, bool browser) {
  LateStables r;
  if (browser) r.stables->ShowBrowser();
  r.engine->RunFrames(3);
  for (auto _ : state) {
    r.engine->RunFrame();
    SDL_FreeSurface(platform::UIRuntime::Get().RenderToSurface());
  }
}

void BM_StablesFrameRendered(benchmark::State& state) { StablesFrame(state, false); }
BENCHMARK(BM_StablesFrameRendered)->Unit(benchmark::kMillisecond);
void BM_FactionsFrameRendered(benchmark::State& state) { StablesFrame(state, true); }
BENCHMARK(BM_FactionsFrameRendered)->Unit(benchmark::kMillisecond);

}  // namespace
