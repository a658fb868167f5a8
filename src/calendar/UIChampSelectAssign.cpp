// The championship setup's automatic holders: the roster pool of the brand being set up and the
// holder each title without a stored one takes from it.
#include <algorithm>
#include <optional>
#include <set>

#include "calendar/UIChampSelect.h"
#include "data/catalogue/DataLoader.h"
#include "platform/core/Log.h"
#include "platform/system/KeyValueStore.h"
#include "player/PlayerController.h"

namespace tuvex {
namespace {

using Title = Segment::TitleMatchType;
using Pool = UIChampSelect::Pool;

constexpr int32_t CRUISERWEIGHT_LIMIT = 205;

platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }

enum class Want { MEN, WOMEN, ANY };

bool Matches(const WrestlerBaseCard& w, Want want) { return want == Want::ANY || (want == Want::MEN) == w.gender; }

// The first wrestler of the pool that passes, none when the pool holds none.
template <class Keep>
std::shared_ptr<WrestlerBaseCard> First(const Pool& pool, Keep keep) {
  for (const auto& w : pool)
    if (w && keep(*w)) return w;
  return nullptr;
}

// Takes every version of the wrestler's character out of the pool; locals stay, since every
// brand shares them and one may hold several titles.
void RemoveCharacter(Pool& pool, const WrestlerBaseCard& taken) {
  if (taken.IsLocal()) return;
  std::erase_if(pool, [&](const auto& w) { return w && !w->IsLocal() && w->characterNumber == taken.characterNumber; });
}

void RemoveStoredHolder(Pool& pool, int32_t cardId) {
  const auto* card = DataLoader::Instance().wrestlers.Find(cardId);
  if (card && *card) RemoveCharacter(pool, **card);
}

// `count` wrestlers of the pool that pass, each taken out before the next is looked for; a local
// taken once is not taken again for the same title. Empty (the pool untouched) when it holds too few.
template <class Keep>
Pool TakeSeveral(Pool& pool, int count, Keep keep) {
  Pool taken;
  std::set<int32_t> gone;
  for (int i = 0; i < count; ++i) {
    auto w = First(pool, [&](const WrestlerBaseCard& c) {
      if (!c.IsLocal() && gone.count(c.characterNumber) != 0) return false;
      return keep(c, i) && std::none_of(taken.begin(), taken.end(), [&](const auto& t) { return t.get() == &c; });
    });
    if (!w) return {};
    taken.push_back(w);
    if (!w->IsLocal()) gone.insert(w->characterNumber);
  }
  std::erase_if(pool, [&](const auto& w) { return w && !w->IsLocal() && gone.count(w->characterNumber) != 0; });
  return taken;
}

std::shared_ptr<WrestlerBaseCard> InPool(const Pool& pool, int32_t id) {
  return First(pool, [id](const WrestlerBaseCard& w) { return w.id == id; });
}

// The owned tag team whose two members (the first card of each side) are in the pool and pass
// `pair`: the greatest push sum, then the greater draw sum; the earlier team keeps a full tie.
template <class Pair>
std::optional<std::pair<std::shared_ptr<WrestlerBaseCard>, std::shared_ptr<WrestlerBaseCard>>> BestTeam(
    const PlayerController& player, const Pool& pool, Pair pair) {
  int32_t bestPush = 0;
  int32_t bestDraw = 0;
  std::shared_ptr<WrestlerBaseCard> bestA, bestB;
  for (const auto& team : player.GetTagTeams()) {
    if (!team || team->CardsA().empty() || team->CardsB().empty()) continue;
    const auto* ca = DataLoader::Instance().wrestlers.Find(team->CardsA().front());
    const auto* cb = DataLoader::Instance().wrestlers.Find(team->CardsB().front());
    if (!ca || !cb || !*ca || !*cb || !pair(**ca, **cb)) continue;
    auto a = InPool(pool, (*ca)->id);
    auto b = InPool(pool, (*cb)->id);
    if (!a || !b || a == b) continue;
    const int32_t push = a->Push() + b->Push();
    const int32_t draw = a->TotalDraw() + b->TotalDraw();
    if (push > bestPush || (push == bestPush && draw > bestDraw)) {
      bestPush = push;
      bestDraw = draw;
      bestA = a;
      bestB = b;
    }
  }
  if (!bestA) return std::nullopt;
  return std::make_pair(bestA, bestB);
}

void SaveHolders(const PlayerController& player, Title title, const Pool& holders) {
  for (std::size_t slot = 0; slot < holders.size(); ++slot)
    Store().SetInt(PlayerController::ChampionKey(player.SecondFedKey(), title, static_cast<int32_t>(slot)),
                   holders[slot]->id);
}

void LogVacant(Title title) {
  platform::Log("UIChampSelect: no wrestler of the roster fits {}; it stays without a holder",
                Segment::TitleName(title));
}

std::optional<Want> SinglesWant(Title title) {
  switch (title) {
    case Title::WORLD:
    case Title::CONTINENTAL:
    case Title::CRUISERWEIGHT:
    case Title::HARDCORE:
    case Title::TECHNICAL: return Want::MEN;
    case Title::LADIES: return Want::WOMEN;
    case Title::UNISEX: return Want::ANY;
    default: return std::nullopt;
  }
}

bool FitsSingles(Title title, const WrestlerBaseCard& w) {
  if (!Matches(w, *SinglesWant(title))) return false;
  if (title == Title::CRUISERWEIGHT) return w.characterWeight <= CRUISERWEIGHT_LIMIT;
  if (title == Title::HARDCORE) return !w.IsLocal() && w.Hardcore();
  if (title == Title::TECHNICAL) return !w.Hardcore();
  return true;
}

void SelectSingles(const PlayerController& player, Title title, Pool& pool, bool saved) {
  const auto w = First(pool, [title](const WrestlerBaseCard& c) { return FitsSingles(title, c); });
  if (!w) {
    if (!saved) LogVacant(title);
    return;
  }
  // A stored holder still takes the title's best candidate out of the pool, so the titles after
  // it are filled as they were when that holder was chosen.
  RemoveCharacter(pool, *w);
  if (!saved) SaveHolders(player, title, {w});
}

void SelectGroup(const PlayerController& player, Title title, Pool& pool, int slots, bool saved) {
  if (saved) {
    for (int32_t id : player.GetFedChampion(title, player.SecondFedKey().empty())) RemoveStoredHolder(pool, id);
    return;
  }
  const bool mixed = title == Title::POWER;
  const Want want = title == Title::TAG || title == Title::TAGTV || title == Title::TAGTRIOS ? Want::MEN : Want::WOMEN;
  if (slots == 2) {
    const auto team = BestTeam(player, pool, [&](const WrestlerBaseCard& a, const WrestlerBaseCard& b) {
      return mixed ? a.gender != b.gender : Matches(a, want) && Matches(b, want);
    });
    if (team) {
      RemoveCharacter(pool, *team->first);
      RemoveCharacter(pool, *team->second);
      SaveHolders(player, title, {team->first, team->second});
      return;
    }
  }
  const Pool taken = TakeSeveral(pool, slots, [&](const WrestlerBaseCard& w, int i) {
    if (mixed) return Matches(w, i == 0 ? Want::MEN : Want::WOMEN);
    return Matches(w, want);
  });
  if (taken.empty()) return LogVacant(title);
  SaveHolders(player, title, taken);
}

}  // namespace

bool UIChampSelect::IsExtraBelt(Title belt) {
  switch (belt) {
    case Title::CRUISERWEIGHT:
    case Title::TAGLADIES:
    case Title::HARDCORE:
    case Title::UNISEX:
    case Title::TECHNICAL:
    case Title::POWER:
    case Title::TAGTV:
    case Title::TAGTVLADIES:
    case Title::TAGTRIOS:
    case Title::TAGLADIESTRIOS: return true;
    default: return false;
  }
}

UIChampSelect::Pool UIChampSelect::GetInitialWrestlers(const PlayerController& player) {
  const auto& fed = player.SFed();
  const bool second = player.IsSecondActive() && fed;
  const bool onSecondBrand = second && (player.IsSecondFed() || !fed->init);
  Pool pool;
  for (const auto& w : player.GetWrestlers()) {
    if (!w || !w->IsActiveNow()) continue;
    if (second && !w->IsLocal()) {
      const bool onSecond = fed->wrestlers.count(w->characterNumber) != 0;
      if (onSecond != onSecondBrand) continue;
    }
    pool.push_back(w);
  }
  // Each wrestler's push and draw are read once: a draw sums several looked-up bonuses.
  struct Ranked {
    int32_t push;
    int32_t draw;
    std::shared_ptr<WrestlerBaseCard> card;
  };
  std::vector<Ranked> ranked;
  ranked.reserve(pool.size());
  for (auto& w : pool) ranked.push_back({w->Push(), w->TotalDraw(), std::move(w)});
  std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
    if (a.push != b.push) return a.push > b.push;
    return a.draw > b.draw;
  });
  for (std::size_t i = 0; i < ranked.size(); ++i) pool[i] = std::move(ranked[i].card);
  return pool;
}

void UIChampSelect::SelectInitialChamp(PlayerController& player, Title title, Pool& pool) {
  const bool saved = Store().GetInt(PlayerController::ChampionKey(player.SecondFedKey(), title, 0), 0) != 0;
  if (SinglesWant(title)) return SelectSingles(player, title, pool, saved);
  const int slots = PlayerController::ChampSlots(title);
  if (slots < 2 || title > Title::TAGLADIESTRIOS) return;
  SelectGroup(player, title, pool, slots, saved);
}

void UIChampSelect::AssignInitialChamps(PlayerController& player) {
  Pool pool = GetInitialWrestlers(player);
  for (Title title : {Title::WORLD, Title::CONTINENTAL, Title::LADIES, Title::TAG})
    SelectInitialChamp(player, title, pool);
  for (Title belt : {player.ChampOneType(), player.ChampTwoType()})
    if (belt != Title::NONE) SelectInitialChamp(player, belt, pool);
}

}  // namespace tuvex
