// The records' lists: the wrestlers and tag teams with their counts, a title's lineage rows and
// the year's awards.
#include <algorithm>

#include "data/catalogue/DataLoader.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Wait.h"
#include "platform/system/KeyValueStore.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "player/PlayerController.h"
#include "roster/UIStats.h"
#include "shell/UIController.h"
#include "shell/kit/CardArt.h"
#include "shell/kit/Look.h"

namespace tuvex {
namespace {

// Years count from 0 in the data and from 1 on the screen: year 0 reads "Year 1" and year 4 reads
// "Year 5".
std::string YearText(int32_t year) { return "Year " + std::to_string(year + 1); }

// A null card hides the slot's object and returns before the sprite is touched; a later call with
// a card switches the object on again. List rows are reused, so a slot may still hold the look of
// the row it showed before. That is why the material is set in both cases: a slot that was gray
// has to go back to the default.
void ShowHeadshot(const platform::Ref<platform::UIImage>& slot, const std::shared_ptr<BaseCard>& card, bool gray) {
  platform::UIImage* image = slot.Get();
  if (!image) return;
  image->GetGameObject()->SetActive(card != nullptr);
  if (!card) return;
  image->SetSprite(CardArt::Picture(card->BlackshotImage(), *card));
  image->SetMaterial(gray ? platform::MaterialKind::GRAYSCALE : platform::MaterialKind::DEFAULT);
}

}  // namespace

// ---- win/loss lists ----

void UIStats::PopulateRecordsPanel(int32_t year) {
  // GetNumberOfCells and GetCellView read the same flag, so it has to be set before a list is
  // filled; otherwise the rows of one kind would be counted and drawn from the other vector.
  if (isSingle) {
    PopulateWLRecordsPanel(year);
  } else {
    PopulateWLTRecordsPanel(year);
  }
}

// Names sort ascending and counts descending; an order that is neither Name nor Win counts losses.
// Both sorts are stable, so equal rows keep the order they arrived in: A, B and C with 3, 7 and 3
// wins come out as B, A, C.
template <class Card, class Count>
static void OrderRows(std::vector<std::shared_ptr<Card>>& rows, StatOrder order, Count count) {
  if (order == StatOrder::Name) {
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Name() < b->Name(); });
    return;
  }
  const bool wins = order == StatOrder::Win;
  // Each count is taken once and kept beside its row instead of being taken again in every
  // comparison. The pairs hold shared pointers of their own, so the last loop can overwrite rows
  // from the front without losing a card.
  std::vector<std::pair<int32_t, std::shared_ptr<Card>>> keyed;
  keyed.reserve(rows.size());
  for (auto& row : rows) keyed.emplace_back(count(*row, wins), row);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = std::move(keyed[i].second);
}

// With COMBINED set, the first card met for a characterNumber stands for all of them: cards 11 and
// 12 of one character give a single row, built on card 11, and FillWrestlerRow adds the other
// versions to it. Without a player the vector stays empty, but the list is still reloaded so that
// old rows go away.
void UIStats::PopulateWLRecordsPanel(int32_t year) {
  selectedYear = year;
  if (platform::UILabel* label = yearLabel.Get()) label->SetText(YearText(year));
  wrestlers.clear();
  const bool combined = platform::KeyValueStore::Instance().GetBool(COMBINED, false);
  if (const PlayerController* player = Player()) {
    for (const auto& card : player->GetWrestlers()) {
      if (!card) continue;
      if (combined && std::any_of(wrestlers.begin(), wrestlers.end(),
                                  [&](const auto& listed) { return listed->characterNumber == card->characterNumber; }))
        continue;
      wrestlers.push_back(card);
    }
  }
  OrderRows(wrestlers, statOrder, [this](const WrestlerBaseCard& w, bool win) { return WrestlerCount(w, win); });
  // The reload comes last because the list draws from the vector through GetCellView, which needs
  // it filled and sorted.
  if (platform::UIRecyclingList* list = scroller.Get()) list->ReloadData(0);
}

// Teams are not merged: COMBINED is not read here, and each non-null team gets its own row.
void UIStats::PopulateWLTRecordsPanel(int32_t year) {
  selectedYear = year;
  if (platform::UILabel* label = yearLabel.Get()) label->SetText(YearText(year));
  tagteams.clear();
  if (const PlayerController* player = Player())
    for (const auto& team : player->GetTagTeams())
      if (team) tagteams.push_back(team);
  OrderRows(tagteams, statOrder, [this](const FlavorBaseCard& t, bool win) { return TeamCount(t, win); });
  if (platform::UIRecyclingList* list = scroller.Get()) list->ReloadData(0);
}

int UIStats::GetNumberOfCells(platform::UIRecyclingList&) {
  return static_cast<int>(isSingle ? wrestlers.size() : tagteams.size());
}

platform::UIRecyclingCell* UIStats::GetCellView(platform::UIRecyclingList& list, int dataIndex, int) {
  UIWLUnit* prefab = WLRecordLine.Get();
  if (!prefab) return nullptr;
  auto* row = static_cast<UIWLUnit*>(list.GetCellView(prefab));
  if (!row) return nullptr;
  // A negative index becomes a very large unsigned number and fails the bounds tests below. A row
  // outside the vector is still returned, only without being filled.
  const auto index = static_cast<std::size_t>(dataIndex);
  if (isSingle && index < wrestlers.size()) FillWrestlerRow(*row, *wrestlers[index]);
  if (!isSingle && index < tagteams.size()) FillTeamRow(*row, *tagteams[index]);
  return row;
}

void UIStats::FillWrestlerRow(UIWLUnit& row, const WrestlerBaseCard& wrestler) {
  const bool combined = platform::KeyValueStore::Instance().GetBool(COMBINED, false);
  const PlayerController* player = Player();
  const DataLoader& catalogue = DataLoader::Instance();
  // The card itself is the fallback, so a character with no gimmicks entry, or an empty one, still
  // shows one headshot in combined mode.
  std::vector<int32_t> versions{wrestler.id};
  if (combined)
    if (const auto* list = catalogue.gimmicks.Find(wrestler.characterNumber); list && !list->empty()) versions = *list;
  for (std::size_t j = 0; j < row.headshots.size(); ++j) {
    if (!combined) {
      ShowHeadshot(row.headshots[j], j == 0 ? catalogue.GetCard(wrestler.id) : nullptr, false);
      continue;
    }
    const auto card = j < versions.size() ? catalogue.GetCard(versions[j]) : nullptr;
    // Gray marks a version the player does not own; with no player, every version shown is gray.
    // Two versions fill slots 0 and 1 and hide the rest, while versions beyond the number of slots
    // are not drawn.
    ShowHeadshot(row.headshots[j], card, card && !(player && player->IsOwned(card->id)));
  }
  if (platform::UILabel* name = row.wname.Get()) name->SetText(combined ? "" : wrestler.Name());
  if (platform::UILabel* wins = row.wins.Get()) wins->SetText(std::to_string(WrestlerCount(wrestler, true)));
  if (platform::UILabel* losses = row.losses.Get()) losses->SetText(std::to_string(WrestlerCount(wrestler, false)));
}

void UIStats::FillTeamRow(UIWLUnit& row, const FlavorBaseCard& team) {
  const DataLoader& catalogue = DataLoader::Instance();
  const auto& a = team.CardsA();
  const auto& b = team.CardsB();
  // Slot 0 takes the first card of side A and slot 1 the first of side B. Later slots, and a side
  // with no cards, pass null and are hidden, which also clears what a reused row showed before.
  for (std::size_t j = 0; j < row.headshots.size(); ++j) {
    std::shared_ptr<BaseCard> card;
    if (j == 0 && !a.empty()) card = catalogue.GetCard(a.front());
    if (j == 1 && !b.empty()) card = catalogue.GetCard(b.front());
    ShowHeadshot(row.headshots[j], card, false);
  }
  if (platform::UILabel* name = row.wname.Get()) name->SetText(team.Name());
  if (platform::UILabel* wins = row.wins.Get()) wins->SetText(std::to_string(TeamCount(team, true)));
  if (platform::UILabel* losses = row.losses.Get()) losses->SetText(std::to_string(TeamCount(team, false)));
}

// ---- title lineage ----

void UIStats::PopulateTitlesRecordsPanel(platform::GameObject* selector) {
  if (platform::UILabel* head = defence.Get()) head->SetText("Defenses");
  height = 30;
  platform::GameObject* container = titleRows.Get();
  if (!container) return;
  // Walking from the last child to the first keeps the remaining indexes valid while children
  // vanish at once. The row template survives because BuildTitles places it outside this
  // container.
  for (int i = container->ChildCount() - 1; i >= 0; --i) platform::DestroyImmediate(container->GetChild(i));
  // The selector's object name is the key that picks the title; without a selector the key is an
  // empty string.
  TitleChoice choice = ChooseTitle(selector ? selector->Name() : "");
  if (platform::UILabel* head = defence.Get(); head && !choice.defences) head->SetText("");
  height = choice.rowHeight;
  if (platform::UIImage* picture = belt.Get()) {
    const Look* look = Look::Instance();
    picture->GetGameObject()->SetActive(choice.belt.has_value() && look);
    if (choice.belt && look) picture->SetSprite(look->SetBelt(*choice.belt));
  }
  if (choice.records.empty()) return;
  // The last record of the choice becomes the top row.
  std::reverse(choice.records.begin(), choice.records.end());
  UITLUnit* prefab = titleRecordLine.Get();
  if (!prefab) return;
  for (const Championship& record : choice.records) {
    platform::GameObject* copy = platform::Instantiate(prefab->GetGameObject(), container);
    // The template is kept inactive, and its copies have to be switched on to be seen.
    copy->SetActive(true);
    auto* row = copy->GetComponent<UITLUnit>();
    if (!row) continue;
    if (platform::UILabel* name = row->wname.Get()) name->SetText(HolderName(record));
    if (platform::UILabel* won = row->win.Get()) won->SetText(DateText(record.weekNumber));
    if (platform::UILabel* count = row->defense.Get())
      count->SetText(choice.defences ? std::to_string(record.defenses) : "");
  }
  // The grid's cells take the panel's width once the frame has laid it out.
  StartRoutine(FitTitleRows(this));
}

platform::Routine UIStats::FitTitleRows(UIStats* self) {
  // The screen may be destroyed during the wait, so it is held by a Ref and looked up again
  // afterwards, together with the rows and the frame.
  platform::Ref<UIStats> ref(self);
  co_await platform::EndOfFrame();
  UIStats* s = ref.Get();
  platform::GameObject* rows = s ? s->titleRows.Get() : nullptr;
  platform::GameObject* frame = s ? s->TitlesRecords.Get() : nullptr;
  auto* grid = rows ? rows->GetComponent<platform::GridLayoutGroup>() : nullptr;
  if (!grid || !frame) co_return;
  const float width = platform::RectTransform::Of(frame)->Size().x;
  // The height is read after the wait, so if two titles are chosen within one frame, both routines
  // use the later one's row height. A frame 1040 wide gives cells 1010 wide, the size BuildTitles
  // starts with.
  grid->SetCellSize({width - 30, static_cast<float>(s->height) * TITLE_ROW_SCALE});
}

// ---- awards ----

void UIStats::PopulateAwardsPanel(int32_t year) {
  // The year's label is looked for under the first child of AwardHeads, so BuildAwards has to
  // create that child first.
  if (platform::GameObject* heads = AwardHeads.Get(); heads && heads->ChildCount() > 0)
    if (auto* label = heads->GetChild(0)->GetComponentInChildren<platform::UILabel>(true))
      label->SetText(YearText(year));
  const PlayerController* player = Player();
  // It stays null without a player, without an entry for the year or with an empty entry; every
  // place then shows N/A and nothing is logged.
  const std::vector<int32_t>* winners = nullptr;
  if (player) {
    const auto found = player->Awards().find(year);
    if (found != player->Awards().end() && !found->second.empty()) winners = &found->second;
  }
  const DataLoader& catalogue = DataLoader::Instance();
  bool logged = false;
  // Winners and places are matched by position. With 4 winners and 6 places, places 4 and 5 show
  // N/A, and the short list is logged once, not once per place.
  for (std::size_t i = 0; i < placeHolders.size(); ++i) {
    platform::UILabel* label = placeHolders[i].Get();
    if (!label) continue;
    if (!winners) {
      label->SetText("N/A");
      continue;
    }
    if (i >= winners->size()) {
      if (!logged) {
        logged = true;
        platform::Log("UIStats: the awards of year " + std::to_string(year + 1) + " hold " +
                      std::to_string(winners->size()) + " winners; the missing ones show N/A");
      }
      label->SetText("N/A");
      continue;
    }
    const auto card = catalogue.GetCard((*winners)[i]);
    label->SetText(card ? card->Name() : "N/A");
  }
}

}  // namespace tuvex
