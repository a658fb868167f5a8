/*
 * Fills and runs one wrestler's record, a panel that lists either title reigns or pay-per-view
 * wins. Enabling it draws the card's picture and opens the titles tab. Both tabs go through
 * Select, which clears the old rows, sets the headings, fetches the records for the shared card
 * id, orders them and copies a template row for each. The id must therefore be set before the
 * panel is enabled. Closing destroys the panel, after bringing back the card view when it was
 * opened from the factions screen.
 */
#include "roster/UISingle.h"

#include <algorithm>

#include "data/catalogue/DataLoader.h"
#include "data/seams/UICardsSeam.h"
#include "data/session/CardHandOver.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "player/PlayerController.h"
#include "player/TitleLineage.h"
#include "roster/UIStats.h"
#include "shell/SoundController.h"
#include "shell/UIController.h"
#include "shell/kit/CardArt.h"

namespace tuvex {

// A reference to the hand-over's own field, not a copy, so a value written there by an opener is
// what the next OnEnable reads.
int32_t& UISingle::id = CardHandOver::Instance().statSingle;

// A type without a case gives an empty string, and its row then shows no name.
std::string UISingle::TitleName(TitleMatchType type) {
  switch (type) {
    case TitleMatchType::TAG: return "Tag Champ";
    case TitleMatchType::CONTINENTAL: return "TV Champ";
    case TitleMatchType::WORLD: return "World Champ";
    case TitleMatchType::CRUISERWEIGHT: return "Cruiser Champ";
    case TitleMatchType::LADIES: return "Ladies Champ";
    case TitleMatchType::TAGLADIES: return "L. Tag Champ";
    case TitleMatchType::HARDCORE: return "Hardcore Champ";
    case TitleMatchType::UNISEX: return "Unisex Champ";
    case TitleMatchType::TECHNICAL: return "Tech Champ";
    case TitleMatchType::POWER: return "Couple Champ";
    case TitleMatchType::TAGTV: return "TV Tag Champ";
    case TitleMatchType::TAGTVLADIES: return "L. TV Tag Champ";
    case TitleMatchType::TAGTRIOS: return "Trios Champ";
    case TitleMatchType::TAGLADIESTRIOS: return "L. Trios Champ";
    default: return "";
  }
}

// Works on its own copy, so the caller's records keep their order and their entries marked -1.
// Records equal in both week and type stay in the order they came in.
std::vector<Championship> UISingle::Ordered(std::vector<Championship> records) {
  std::erase_if(records, [](const Championship& r) { return r.defenses == -1; });
  std::stable_sort(records.begin(), records.end(), [](const Championship& a, const Championship& b) {
    if (a.weekNumber != b.weekNumber) return a.weekNumber > b.weekNumber;
    return static_cast<int32_t>(a.title) < static_cast<int32_t>(b.title);
  });
  return records;
}

// The third part of the date is printed as the week, as in "Week 2, Jan, Year 1". The month counts
// from zero and must stay within the twelve names, as it indexes them directly.
std::string UISingle::DateText(int32_t week) const {
  const auto [year, month, day] = UIStats::WeekToDate(week);
  return "Week " + std::to_string(day) + ", " + months[static_cast<std::size_t>(month)] + ", Year " +
         std::to_string(year);
}

// Here cardA is read as the week the title was lost, with 0 meaning the reign still runs. The
// colour tag is left open because it tints the rest of the label.
std::string UISingle::TitleDates(const Championship& record) const {
  return DateText(record.weekNumber) +
         (record.cardA != 0 ? " - " + DateText(record.cardA) : std::string(" - <#FFD700>Current Champ"));
}

void UISingle::Awake() {
  // The rows span the record's frame, less its margins.
  if (platform::GameObject* frame = titlesRecords.Get())
    if (auto* grid = container.Get() ? container->GetComponent<platform::GridLayoutGroup>() : nullptr)
      grid->SetCellSize({platform::RectTransform::Of(frame)->Size().x - 20, ROW_HEIGHT * ROW_SCALE});
}

// An id with no card leaves the picture as it was. The tab is chosen through Select, not
// SelectTitles, so opening the record plays no click sound.
void UISingle::OnEnable() {
  if (platform::UIImage* picture = wrestler.Get()) {
    const auto card = DataLoader::Instance().GetCard(id);
    if (card) picture->SetSprite(CardArt::Picture(card->SelectedImage(), *card));
  }
  Select(true);
}

// Runs from the last child to the first, as each removal would shift the indexes of those after
// it. The rows go at once, so the new ones are not laid out beside the old.
void UISingle::ClearRows() {
  platform::GameObject* rows = container.Get();
  if (!rows) return;
  for (int i = rows->ChildCount() - 1; i >= 0; --i) platform::DestroyImmediate(rows->GetChild(i));
}

void UISingle::SelectTitles() {
  if (SoundController* sound = SoundController::Instance()) sound->PlaySound();
  Select(true);
}

void UISingle::SelectP4V() {
  if (SoundController* sound = SoundController::Instance()) sound->PlaySound();
  Select(false);
}

// True lists the titles, false the pay-per-view wins. The chosen tab gets the gray tint and the
// other the white one, which leaves its colour unchanged: a channel of 0.4 becomes 0.4 * 0.75 =
// 0.3 when chosen.
void UISingle::Select(bool titles) {
  const platform::Color white = platform::Color::White();
  // The tabs' own colour is tinted, as a sprite is: a white tint on a white box would hide the label.
  const auto tint = [this](const platform::Color& by) {
    return platform::Color{tabColor_.r * by.r, tabColor_.g * by.g, tabColor_.b * by.b, tabColor_.a * by.a};
  };
  if (platform::UIButton* b = titleButton.Get()) b->GetComponent<platform::UIImage>()->SetColor(tint(titles ? gray : white));
  if (platform::UILabel* l = titleLabel.Get()) l->SetColor(titles ? gray : white);
  if (platform::UIButton* b = p4vButton.Get()) b->GetComponent<platform::UIImage>()->SetColor(tint(titles ? white : gray));
  if (platform::UILabel* l = p4vLabel.Get()) l->SetColor(titles ? white : gray);
  ClearRows();
  if (platform::UILabel* h = header.Get()) h->SetText(titles ? "Title" : "      P4V");
  if (platform::UILabel* w = won.Get()) w->SetText(titles ? "Won On           Lost On" : "Won On");
  if (platform::UILabel* d = defence.Get()) d->SetText(titles ? "Defenses" : "");
  const PlayerController* player = UIController::Player();
  // Without a player the list is simply empty, so the panel still shows its headings and the "yet"
  // message.
  const std::vector<Championship> records = Ordered(
      player ? (titles ? player->GetSingleChampionships(id) : player->GetSingleP4V(id)) : std::vector<Championship>{});
  platform::UILabel* empty = emptyLabel.Get();
  if (empty) {
    empty->SetText(records.empty() ? (titles ? "No Title History yet." : "No Accomplishments yet.") : "");
  }
  UITLUnit* prefab = (titles ? titleRecordLine : p4vRecordLine).Get();
  platform::GameObject* rows = container.Get();
  if (!prefab || !rows) return;
  for (const Championship& record : records) {
    // The template itself is kept inactive, so each copy has to be switched on.
    platform::GameObject* copy = platform::Instantiate(prefab->GetGameObject(), rows);
    copy->SetActive(true);
    auto* row = copy->GetComponent<UITLUnit>();
    if (!row) continue;
    if (platform::UILabel* name = row->wname.Get())
      name->SetText(titles ? TitleName(record.title) : std::string(TitleLineage::EventName(record.title)));
    if (platform::UILabel* date = row->win.Get())
      date->SetText(titles ? TitleDates(record) : DateText(record.weekNumber));
    if (platform::UILabel* count = row->defense.Get()) count->SetText(titles ? std::to_string(record.defenses) : "");
  }
}

void UISingle::Close() { platform::Destroy(GetGameObject()); }

void UISingle::OpenCards() {
  if (SoundController* sound = SoundController::Instance()) sound->PlaySound();
  UIController* screens = UIController::Instance();
  // Opened over the card view, the record only closes; from the factions screen the card view
  // comes back, keeping its way back to the faction when it had one.
  if (screens && screens->IsCurrentFactions()) {
    // Asked before the card view opens, since opening that screen may change the answer, and put
    // back only afterwards.
    const bool toFaction = UICardsSeam::isFactionButtonShown.Ask();
    screens->Open(ScreenType::CardView);
    if (toFaction) UICardsSeam::showFactionButton.Call();
  }
  Close();
}

void UISingle::OpenUI(const std::string& name) {
  if (SoundController* sound = SoundController::Instance()) sound->PlaySound();
  if (UIController* screens = UIController::Instance()) screens->Open(name);
  Close();
}

}  // namespace tuvex
