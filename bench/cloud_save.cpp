// The cloud save's texts of a late-game save (1,000 owned cards, ten years of weekly shows, a
// house show a month, both brands' champions): written as the full upload carries them, and read
// back through their readers onto a player state that owns the same cards.
#include <benchmark/benchmark.h>

#include <unordered_map>

#include "data/util/Helper.h"
#include "online/CloudSaveForm.h"
#include "player/CloudSaveTexts.h"
#include "player/CloudShowList.h"
#include "player/PlayerController.h"
#include "support/late_game.h"

namespace {

using tuvex::CloudSaveTexts;
using tuvex::CloudShowList;
using tuvex::PlayerController;

// The texts of the full upload that are more than a number, in their sent forms.
struct UploadTexts {
  std::string cards, stats, calendar, shows, houseShows, champions, segments, merch, roster, streaks, storeIDs,
      storePurchases, xfactorIDs, xfactorPurchases, finishers;
};

UploadTexts WriteTexts(const PlayerController& p) {
  using tuvex::Helper;
  UploadTexts t;
  t.cards = Helper::Encrypt(p.GetCardsString());
  t.stats = Helper::Encrypt(p.GetStatsString() + "," + p.GetVenueString());
  t.calendar = CloudSaveTexts::WriteCalendar(p.Calendar());
  t.shows = p.GetShowsString();
  t.houseShows = p.GetHouseShowsString();
  t.champions = Helper::Encrypt(p.GetChampionsString());
  t.segments = Helper::Encrypt(CloudSaveTexts::WriteFlags(CloudSaveTexts::AddSegmentsKeys()));
  t.merch = Helper::Encrypt(CloudSaveTexts::WriteFlags(CloudSaveTexts::AddMerchKeys()));
  t.roster = Helper::Encrypt(CloudSaveTexts::WriteFlags(CloudSaveTexts::AddRosterKeys()));
  t.streaks = Helper::Encrypt(CloudSaveTexts::WriteFlags(CloudSaveTexts::StreaksKeys()));
  t.storeIDs = Helper::Encrypt(CloudSaveTexts::WriteSlotIDs(CloudSaveTexts::CARD_SHOP));
  t.storePurchases = Helper::Encrypt(CloudSaveTexts::WriteSlotPurchases(CloudSaveTexts::CARD_SHOP));
  t.xfactorIDs = Helper::Encrypt(CloudSaveTexts::WriteSlotIDs(CloudSaveTexts::XFACTOR_SHOP));
  t.xfactorPurchases = Helper::Encrypt(CloudSaveTexts::WriteSlotPurchases(CloudSaveTexts::XFACTOR_SHOP));
  t.finishers = Helper::Encrypt(p.GetFinishersString());
  return t;
}

// Every reader over the texts; false when any refuses.
bool ReadTexts(PlayerController& p, const UploadTexts& t) {
  using tuvex::Helper;
  using Kind = CloudShowList::Kind;
  // The catalogue's maps stand behind the restore's lookup; the owned cards stand in for them.
  static const auto cards = [&p] {
    std::unordered_map<int32_t, std::shared_ptr<tuvex::BaseCard>> byId;
    for (const auto& card : p.MyCards()) byId.emplace(card->id, card);
    return byId;
  }();
  const auto lookup = [](int32_t id) {
    const auto it = cards.find(id);
    return it == cards.end() ? nullptr : it->second;
  };
  bool ok = p.SetCardsString(Helper::Decrypt(t.cards), lookup);
  ok = p.SetStatsString(Helper::Decrypt(t.stats)) && ok;
  ok = CloudSaveTexts::ReadCalendar(t.calendar).has_value() && ok;
  ok = CloudShowList::Read(t.shows, Kind::MAIN).has_value() && ok;
  ok = CloudShowList::Read(t.houseShows, Kind::HOUSE).has_value() && ok;
  ok = CloudSaveTexts::ReadChampions(Helper::Decrypt(t.champions), "", p.ChampOneType(), p.ChampTwoType()) && ok;
  ok = CloudSaveTexts::ReadFlags("AddSegments", Helper::Decrypt(t.segments), CloudSaveTexts::AddSegmentsKeys(), 16) &&
       ok;
  ok = CloudSaveTexts::ReadFlags("AddMerch", Helper::Decrypt(t.merch), CloudSaveTexts::AddMerchKeys(), 0) && ok;
  ok = CloudSaveTexts::ReadFlags("AddRoster", Helper::Decrypt(t.roster), CloudSaveTexts::AddRosterKeys(), 0) && ok;
  ok = CloudSaveTexts::ReadFlags("Streaks", Helper::Decrypt(t.streaks), CloudSaveTexts::StreaksKeys(), 3) && ok;
  ok = CloudSaveTexts::ReadSlots(CloudSaveTexts::CARD_SHOP, Helper::Decrypt(t.storeIDs),
                                 Helper::Decrypt(t.storePurchases)) &&
       ok;
  ok = CloudSaveTexts::ReadSlots(CloudSaveTexts::XFACTOR_SHOP, Helper::Decrypt(t.xfactorIDs),
                                 Helper::Decrypt(t.xfactorPurchases)) &&
       ok;
  ok = CloudSaveTexts::StoreFinishers(Helper::Decrypt(t.finishers)) && ok;
  return ok;
}

PlayerController& LateGame() {
  static PlayerController* player = [] {
    tuvex::test::PrepareLateGame();
    auto* p = new PlayerController;
    p->Start();
    p->Init();
    tuvex::test::BuildLateGame(*p);
    p->LoadChampions();
    return p;
  }();
  return *player;
}

void BM_CloudTextsWriteLateGame(benchmark::State& state) {
  PlayerController& p = LateGame();
  for (auto _ : state) benchmark::DoNotOptimize(WriteTexts(p));
}
BENCHMARK(BM_CloudTextsWriteLateGame)->Unit(benchmark::kMillisecond);

void BM_CloudTextsReadLateGame(benchmark::State& state) {
  PlayerController& p = LateGame();
  const UploadTexts texts = WriteTexts(p);
  for (auto _ : state) {
    if (!ReadTexts(p, texts)) {
      state.SkipWithError("a reader refused its text");
      break;
    }
  }
}
BENCHMARK(BM_CloudTextsReadLateGame)->Unit(benchmark::kMillisecond);

// The full upload's form as the game posts it, every value read and enciphered afresh.
void BM_FullUploadFormLateGame(benchmark::State& state) {
  PlayerController& p = LateGame();
  for (auto _ : state) benchmark::DoNotOptimize(tuvex::CloudSaveForm::Build(p, tuvex::CloudSaveForm::FULL_FIELDS));
}
BENCHMARK(BM_FullUploadFormLateGame)->Unit(benchmark::kMillisecond);

}  // namespace
