/*
 * Fills a pop-up with the current brand's state and answers its buttons. Fill scales the box,
 * shows the World and Tag Team champions, then has two seams place a panel for each recent main
 * event and busy feud, and words the headings by how many were placed. Fill only adds to the
 * lists, so UpdateFed switches the player's brand, empties them and then fills again. The arrows
 * walk the player's champions with one position for singles and another for teams. Close and
 * OpenUI both end by destroying the pop-up's object.
 */
#include "calendar/UIReminder.h"

#include <algorithm>

#include "data/seams/CardViewSeam.h"
#include "data/seams/UIResultDisplaySeam.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "player/PlayerController.h"
#include "shell/SoundController.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"

namespace tuvex {
namespace {

using Title = Segment::TitleMatchType;

// A null holder is an accepted input: it is logged, the old sprite is removed and the image stays
// as a faint white shape at a fifth of full opacity.
void ShowHead(platform::UIImage* image, const std::shared_ptr<WrestlerBaseCard>& holder, Title title) {
  if (!image) return;
  if (holder) {
    image->SetSprite(holder->BlackshotImage());
    // The colour has to be set back here, because an earlier title without a holder may have left
    // this same image faint.
    image->SetColor(platform::Color::White());
    return;
  }
  platform::Log("UIReminder: {} has a holder slot without a card; it shows an empty head", Segment::TitleName(title));
  image->SetSprite(std::shared_ptr<const platform::Sprite>{});
  image->SetColor(platform::Color(1, 1, 1, 0.2f));
}

// Without a Look the belt image keeps whatever picture it had.
void ShowBelt(platform::UIImage* image, Title title) {
  const Look* look = Look::Instance();
  if (image && look) image->SetSprite(look->SetBelt(title));
}

void ClearChildren(platform::RectTransform* holder) {
  if (!holder) return;
  // The children are collected before the first one is destroyed, because removing them while
  // counting through the live list would shift the indexes and skip some. They go at once, not
  // later, as UpdateFed refills the same holders straight afterwards.
  platform::GameObject* object = holder->GetGameObject();
  std::vector<platform::GameObject*> children;
  for (int i = 0; i < object->ChildCount(); ++i) children.push_back(object->GetChild(i));
  for (platform::GameObject* child : children) platform::DestroyImmediate(child);
}

}  // namespace

// The wording is tied to the enum value and not to its name: CONTINENTAL reads TV and POWER reads
// Couple. A value without a case gives an empty label.
std::string UIReminder::GetShortTitle(Title title) {
  switch (title) {
    case Title::TAG: return "Tag Team";
    case Title::CONTINENTAL: return "TV";
    case Title::WORLD: return "World";
    case Title::CRUISERWEIGHT: return "Cruiser";
    case Title::LADIES: return "Ladies";
    case Title::TAGLADIES: return "Ladies Tag";
    case Title::HARDCORE: return "Hardcore";
    case Title::UNISEX: return "Unisex";
    case Title::TECHNICAL: return "Technical";
    case Title::POWER: return "Couple";
    case Title::TAGTV: return "TV Tag";
    case Title::TAGTVLADIES: return "Ladies TV Tag";
    case Title::TAGTRIOS: return "Trios";
    case Title::TAGLADIESTRIOS: return "Ladies Trios";
    default: return "";
  }
}

float UIReminder::FitScale(float safeWidth, float safeHeight) {
  if (safeHeight <= 0) return 1;
  return std::min(1.0f, 0.5f + safeWidth / safeHeight / 1.125f);
}

// The result points into the shows' own segment lists, so it holds only as long as those lists are
// not changed. A show's main event is taken to be its last segment.
std::vector<const Segment*> UIReminder::MainEvents(const ShowList& shows) {
  std::vector<const Segment*> events;
  for (auto it = shows.rbegin(); it != shows.rend(); ++it) {
    const Show* show = it->get();
    // Unfinished and empty shows are passed over before the P4V test, so a P4V still to be played
    // does not end the walk.
    if (!show || !show->showFinished || show->segments.empty()) continue;
    // An older P4V closes the period without being added. With finished shows P4V, A, B from
    // oldest to newest, the result is B, A.
    if (show->isP4V && !events.empty()) break;
    events.push_back(&show->segments.back());
    if (show->isP4V) break;
  }
  return events;
}

std::vector<std::shared_ptr<BaseCard>> UIReminder::LatestFeuds(const PlayerController& player) {
  std::vector<std::pair<std::shared_ptr<BaseCard>, int32_t>> played;
  for (const auto& card : player.GetCardType(CardType::BLOOD_FEUD))
    if (card) played.emplace_back(card, card->GetShowsPlayed(FEUD_SHOWS, player.MyShows()));
  // The sort is stable, so feuds with equal counts keep the order they have in the player's
  // collection.
  std::stable_sort(played.begin(), played.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  std::vector<std::shared_ptr<BaseCard>> feuds;
  for (const auto& [card, count] : played) {
    // The counts fall from here on, so the first zero ends the search: 4, 2, 2, 1, 0 yields the
    // first three cards.
    if (count <= 0 || static_cast<int>(feuds.size()) >= MAX_FEUDS) break;
    feuds.push_back(card);
  }
  return feuds;
}

// Gives both logos their federation, and does nothing unless a second brand is active. The second
// logo's colour comes from the SFed record, or is -1 without one.
void UIReminder::InitSecondFed() {
  const PlayerController* player = UIController::Player();
  if (!player || !player->IsSecondActive()) return;
  if (UIFedImage* logo = fedOne.Get()) logo->Init(player->Federation());
  if (UIFedImage* logo = fedTwo.Get())
    logo->Init(player->SecondFederation(), player->SFed() ? player->SFed()->color : -1);
}

std::vector<Title> UIReminder::Titles(bool singles) const {
  std::vector<Title> titles;
  const PlayerController* player = UIController::Player();
  if (!player) return titles;
  // The split goes by the number of holders at this moment, not by the kind of title: none or one
  // puts it among the singles, two or more among the teams.
  for (const auto& [title, holders] : player->champions)
    if ((holders.size() <= 1) == singles) titles.push_back(title);
  return titles;
}

void UIReminder::ShowSingle(Title title) {
  const PlayerController* player = UIController::Player();
  const auto* holders = player ? player->champions.Find(title) : nullptr;
  // A missing player, a title without an entry and an empty holder list all end up as a null
  // holder, which ShowHead draws as the faint head.
  ShowHead(single.Get(), holders && !holders->empty() ? holders->front() : nullptr, title);
  ShowBelt(singleBelt.Get(), title);
  if (platform::UILabel* label = singleLabel.Get()) label->SetText(GetShortTitle(title));
}

void UIReminder::ShowTeam(Title title) {
  const PlayerController* player = UIController::Player();
  const auto* holders = player ? player->champions.Find(title) : nullptr;
  const std::size_t count = holders ? holders->size() : 0;
  for (std::size_t k = 0; k < team.size(); ++k) {
    platform::UIImage* head = team[k].Get();
    if (!head) continue;
    // Slots beyond the holder count are switched off together with their belt. With no holder list
    // the count is 0, so the list is not read below.
    const bool shown = k < count;
    head->GetGameObject()->SetActive(shown);
    if (platform::UIImage* belt = teamBelt[k].Get()) belt->GetGameObject()->SetActive(shown);
    if (!shown) continue;
    // The shown heads stand centred, a head's width apart.
    const float x = (static_cast<float>(k) - static_cast<float>(count - 1) / 2) * TEAM_SPACING;
    // Head and belt share the new x and keep the height the template gave them. Two holders stand
    // at -100 and 100, three at -200, 0 and 200.
    for (platform::UIImage* image : {head, teamBelt[k].Get()}) {
      if (!image) continue;
      platform::RectTransform* rect = platform::RectTransform::Of(image->GetGameObject());
      rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
    }
    ShowHead(head, (*holders)[k], title);
    ShowBelt(teamBelt[k].Get(), title);
  }
  if (platform::UILabel* label = teamLabel.Get()) label->SetText(GetShortTitle(title));
}

void UIReminder::Fill() {
  const platform::ScreenRect safe = platform::Screen::SafeArea();
  const float s = FitScale(safe.width, safe.height);
  // The scale does not depend on the player, so it is applied even when the rest stays empty.
  if (platform::RectTransform* box = fit.Get()) box->SetLocalScale({s, s, s});
  PlayerController* player = UIController::Player();
  if (!player) {
    platform::Log("UIReminder: no player state; the overview stays empty");
    return;
  }
  ShowSingle(Title::WORLD);
  ShowTeam(Title::TAG);

  int events = 0;
  for (const Segment* segment : MainEvents(player->MyShows())) {
    // Only panels that were really placed are counted, so the heading below matches what is on
    // screen. The parent passed is null when the list area is gone.
    if (UIResultDisplaySeam::place.Ask(*segment, container.Get() ? container->GetGameObject() : nullptr))
      ++events;
    else
      platform::Log("UIReminder: no result panel for segment type {}; that main event is skipped",
                    static_cast<int>(segment->segmentType));
  }
  if (platform::UILabel* label = eventLabel.Get(); label && events == 1) label->SetText(LAST_EVENT);

  int feuds = 0;
  for (const auto& card : LatestFeuds(*player)) {
    if (CardViewSeam::place.Ask(card, feudainer.Get() ? feudainer->GetGameObject() : nullptr))
      ++feuds;
    else
      platform::Log("UIReminder: feud card {} could not be shown", card->id);
  }
  if (platform::UILabel* label = feudLabel.Get()) {
    if (feuds == 1) label->SetText(ONE_FEUD);
    if (feuds == 0) label->SetText(NO_FEUDS);
  }
}

void UIReminder::ClearLists() {
  ClearChildren(container.Get());
  ClearChildren(feudainer.Get());
}

void UIReminder::UpdateFed(int fed) {
  // SwitchFed takes no argument saying which brand to go to, so a second tap on the brand already
  // shown must not reach it, or findex and the player would disagree.
  if (fed == findex) return;
  findex = fed;
  const Look* look = Look::Instance();
  const platform::Color scheme = look ? look->CurrentScheme(1) : platform::Color::White();
  // The coloured frame is the logo's parent, the way the template nests them; a one-brand pop-up
  // has no logos and gets null here.
  const auto frame = [](UIFedImage* logo) -> platform::UIImage* {
    platform::GameObject* parent = logo ? logo->GetGameObject()->Parent() : nullptr;
    return parent ? parent->GetComponent<platform::UIImage>() : nullptr;
  };
  if (platform::UIImage* f = frame(fedOne.Get())) f->SetColor(findex == 0 ? gold : scheme);
  if (platform::UIImage* f = frame(fedTwo.Get())) f->SetColor(findex == 1 ? gold : scheme);
  // The player has to change brand before Fill runs, because Fill reads shows, champions and feuds
  // from the player.
  if (PlayerController* player = UIController::Player()) player->SwitchFed();
  ClearLists();
  Fill();
}

void UIReminder::SwitchSingle(bool isRight) {
  // The list is rebuilt on each tap. An empty list must leave early, as the wrap below would
  // otherwise produce index -1.
  const auto titles = Titles(true);
  if (titles.empty()) return;
  index += isRight ? 1 : -1;
  // Stepping past either end wraps round. With four titles, right from 3 gives 4 and becomes 0,
  // left from 0 gives -1 and becomes 3.
  if (index >= static_cast<int>(titles.size())) index = 0;
  if (index < 0) index = static_cast<int>(titles.size()) - 1;
  ShowSingle(titles[static_cast<std::size_t>(index)]);
}

void UIReminder::SwitchTeam(bool isRight) {
  const auto titles = Titles(false);
  if (titles.empty()) return;
  // The team titles keep their own position, so stepping here does not move the singles.
  tindex += isRight ? 1 : -1;
  if (tindex >= static_cast<int>(titles.size())) tindex = 0;
  if (tindex < 0) tindex = static_cast<int>(titles.size()) - 1;
  ShowTeam(titles[static_cast<std::size_t>(tindex)]);
}

void UIReminder::Close() {
  if (SoundController* sound = SoundController::Instance()) sound->PlaySound();
  platform::Destroy(GetGameObject());
}

// The pop-up removes itself even when there is no screen manager to open the named screen.
void UIReminder::OpenUI(const std::string& ui) {
  if (SoundController* sound = SoundController::Instance()) sound->PlaySound();
  if (UIController* screens = UIController::Instance()) screens->Open(ui);
  platform::Destroy(GetGameObject());
}

}  // namespace tuvex
