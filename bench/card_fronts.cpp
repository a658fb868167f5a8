// The special card fronts, the shop slot and the checklist on a late-game save, headless in the
// game's main scene at 1080x1920: a slot's ShowCurrentCard, the sponsor group's AdjustCard, the
// checklist built over every catalogue wrestler, the checklist's frame while it scrolls and a
// front's frame during its reveal, those frames also rendered by the software renderer.
// Expected: a slot under 1 ms, the sponsor group under 0.2 ms, the checklist under 5 ms, a frame
// under 1 ms, a rendered frame under 10 ms.
#include <memory>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "cards/CardScreens.h"
#include "cards/CardTemplates.h"
#include "cards/CardViewShop.h"
#include "cards/SponsorCardView.h"
#include "cards/TagTeamCardView.h"
#include "cards/UICards.h"
#include "cards/UIList.h"
#include "data/cards/FlavorBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/engine/Engine.h"
#include "platform/ui/UIRuntime.h"
#include "shell/UIController.h"
#include "support/late_scene.h"

namespace {

using tuvex::BaseCard;
using tuvex::CardType;

struct LateFronts : tuvex::test::LateScene {
  LateFronts() : LateScene([](tuvex::MainScene& s) { tuvex::CardScreens::Register(s.Screens()); }) {
    cards = tuvex::UICards::Instance();
    cards->OpenCardRegular();
    engine->RunFrames(3);
    SDL_FreeSurface(platform::UIRuntime::Get().RenderToSurface());
  }
  template <class T>
  T* Copy(T* prefab) {
    platform::GameObject* copy = platform::Instantiate(prefab->GetGameObject(), cards->GetGameObject());
    copy->SetActive(true);
    return copy->GetComponent<T>();
  }
  std::shared_ptr<BaseCard> Wrestler() const {
    const auto& all = tuvex::DataLoader::Instance().wrestlers;
    return all.empty() ? nullptr : all.begin()->second;
  }
  tuvex::UICards* cards = nullptr;
};

std::shared_ptr<BaseCard> Sponsor(int32_t id) {
  auto card = std::make_shared<tuvex::FlavorBaseCard>();
  card->id = id;
  card->cardType = CardType::SPONSOR;
  card->name = "Sponsor";
  return card;
}

void BM_ShowCurrentCard(benchmark::State& state) {
  LateFronts f;
  tuvex::CardView* front = tuvex::CardTemplates::Front(f.cards->GetGameObject(), CardType::WRESTLER, {});
  tuvex::CardViewShop* slot = f.Copy(tuvex::CardViewShop::Template(f.cards->GetGameObject(), true));
  const std::shared_ptr<BaseCard> card = f.Wrestler();
  for (auto _ : state) slot->ShowCurrentCard(card, front, tuvex::CardViewShop::REGULAR_SCALE);
}
BENCHMARK(BM_ShowCurrentCard)->Unit(benchmark::kMicrosecond);

void BM_SponsorAdjustCard(benchmark::State& state) {
  LateFronts f;
  tuvex::SponsorCardView* view = f.Copy(tuvex::SponsorCardView::Template(f.cards->GetGameObject(), {}));
  tuvex::CardView::CardList owned = f.player->MyCards();
  for (int32_t id : {618, 619, 620, 621, 622, 623}) owned.push_back(Sponsor(id));
  view->SelectCard(owned.back());
  for (auto _ : state) view->AdjustCard(&owned);
  state.counters["cards"] = static_cast<double>(owned.size());
}
BENCHMARK(BM_SponsorAdjustCard)->Unit(benchmark::kMicrosecond);

void BM_PopulateCheckList(benchmark::State& state) {
  LateFronts f;
  auto* list = dynamic_cast<tuvex::UIList*>(f.screens->GetScreen(tuvex::ScreenType::CheckList));
  f.screens->Open(tuvex::ScreenType::CheckList);
  f.engine->RunFrames(2);
  for (auto _ : state) list->PopulateCheckList(tuvex::UIList::CheckType::WRESTLER, false);
  state.counters["lines"] = static_cast<double>(list->count);
}
BENCHMARK(BM_PopulateCheckList)->Unit(benchmark::kMicrosecond);

// The list scrolls down and back a line a frame.
void Scrolling(benchmark::State& state, bool draw) {
  LateFronts f;
  auto* list = dynamic_cast<tuvex::UIList*>(f.screens->GetScreen(tuvex::ScreenType::CheckList));
  f.screens->Open(tuvex::ScreenType::CheckList);
  f.engine->RunFrames(2);
  platform::UIScrollView* view = list->scroll.Get();
  float at = 1;
  float step = -0.01f;
  for (auto _ : state) {
    at += step;
    if (at <= 0 || at >= 1) step = -step;
    view->SetVerticalNormalizedPosition(at);
    f.engine->RunFrame();
    if (draw) SDL_FreeSurface(platform::UIRuntime::Get().RenderToSurface());
  }
}
void BM_FrameCheckListScrolling(benchmark::State& state) { Scrolling(state, false); }
BENCHMARK(BM_FrameCheckListScrolling)->Unit(benchmark::kMicrosecond);
void BM_FrameCheckListScrollingRendered(benchmark::State& state) { Scrolling(state, true); }
BENCHMARK(BM_FrameCheckListScrollingRendered)->Unit(benchmark::kMillisecond);

// A tag team front starts its reveal again every 75 frames (its 2.5 s).
void Revealing(benchmark::State& state, bool draw) {
  LateFronts f;
  tuvex::TagTeamCardView* view = f.Copy(tuvex::TagTeamCardView::Template(f.cards->GetGameObject(), {}));
  auto team = std::make_shared<tuvex::FlavorBaseCard>();
  team->id = 640;
  team->cardType = CardType::TAG_TEAM;
  team->name = "Team";
  for (const auto& [id, card] : tuvex::DataLoader::Instance().flavors)
    if (card->cardType == CardType::TAG_TEAM) {
      team = card;
      break;
    }
  view->SelectCard(team);
  view->AdjustCard(&f.player->MyCards());
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % 75 == 0) view->Animation();
    f.engine->RunFrame();
    if (draw) SDL_FreeSurface(platform::UIRuntime::Get().RenderToSurface());
  }
}
void BM_FrameFrontReveal(benchmark::State& state) { Revealing(state, false); }
BENCHMARK(BM_FrameFrontReveal)->Unit(benchmark::kMicrosecond);
void BM_FrameFrontRevealRendered(benchmark::State& state) { Revealing(state, true); }
BENCHMARK(BM_FrameFrontRevealRendered)->Unit(benchmark::kMillisecond);

}  // namespace
