/*
 * Draws one catalogue faction at a time and lets the player page through the list. Forward and
 * Backward move currentFaction and call UpdateFaction, which reloads members and then redraws the
 * logos, venue, texts, tune and list. The list asks for its rows through the delegate methods, so
 * members has to be filled before ReloadData. A tap on the venue goes through OpenCard to
 * OpenCardView, which leaves this screen for the card view. Art, fonts and tunes go by a faction's
 * position from 0, members and venues by the text of its id.
 */
#include "roster/UIFactions.h"

#include <algorithm>

#include "cards/UICards.h"
#include "data/catalogue/DataLoader.h"
#include "data/seams/UICardsSeam.h"
#include "data/session/CardHandOver.h"
#include "platform/assets/Sprite.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/system/KeyValueStore.h"
#include "player/PlayerController.h"
#include "roster/FactionMember.h"
#include "roster/UIStables.h"
#include "shell/UIController.h"
#include "shell/kit/CardArt.h"
#include "shell/kit/Look.h"

namespace tuvex {

// This is a reference, not a copy: paging here changes the value CardHandOver holds, and a value
// set there shows at the next UpdateFaction.
int32_t& UIFactions::currentFaction = CardHandOver::Instance().currentFaction;

namespace {

constexpr platform::Color GREY_NAME{0.5f, 0.5f, 0.5f, 1};

const std::vector<BaseFaction>& Factions() { return DataLoader::Instance().factions; }

}  // namespace

// The key uses the position in the list, not the faction's id, so the first faction gives
// "FactionBackgrounds/0".
std::string UIFactions::BackgroundKey(int32_t faction) { return "FactionBackgrounds/" + std::to_string(faction); }
std::string UIFactions::TuneKey(int32_t faction) { return "Themes/" + std::to_string(faction); }

// Feud numbers count from 1 while the list counts from 0, so number 1 names factions[0].
std::string UIFactions::FeudText(const std::vector<int32_t>& feud) {
  const auto& factions = Factions();
  std::vector<std::string> names;
  for (int32_t number : feud) {
    // In a list of 8 the numbers 1 to 8 pass; 0 and 9 would index outside the vector.
    if (number < 1 || number > static_cast<int32_t>(factions.size())) {
      platform::Log("UIFactions: feud names faction number {}, which the list does not hold; it is left out", number);
      continue;
    }
    names.push_back(factions[static_cast<std::size_t>(number - 1)].name);
  }
  // Also covers a feud whose numbers were all left out, where front() would have nothing to read.
  if (names.empty()) return "";
  std::string text = "FEUD: " + names.front();
  for (std::size_t k = 1; k < names.size(); ++k) text += " & " + names[k];
  return text;
}

std::vector<FactionArt::Faction> UIFactions::FactionArtTable() {
  const auto& factions = Factions();
  const PlayerController* player = UIController::Player();
  if (!player && !factions.empty())
    platform::Log("UIFactions: no player to list the factions' members; the feud fronts show none");
  std::vector<FactionArt::Faction> table;
  for (std::size_t f = 0; f < factions.size(); ++f) {
    // The entry is added even without a player or members, so position f in the table stays
    // faction f of the catalogue.
    FactionArt::Faction entry{BackgroundKey(static_cast<int32_t>(f)), {}};
    if (player)
      for (const auto& wrestler : player->GetFactionWrestlers(std::to_string(factions[f].id)))
        if (wrestler) entry.members.push_back(std::to_string(wrestler->id));
    table.push_back(std::move(entry));
  }
  return table;
}

void UIFactions::OnEnable() {
  // Build sets this already; the lookup serves a browser whose reference is empty.
  if (!audioSource.Get()) audioSource = GetGameObject()->GetComponent<platform::AudioSource>();
  UpdateFaction();
}

void UIFactions::UpdateFaction() {
  const auto& factions = Factions();
  if (factions.empty()) {
    platform::Log("UIFactions: the catalogue has no factions; the browser shows nothing");
    // The old members go before the reload, so the list counts zero rows.
    members.clear();
    if (platform::UIRecyclingList* list = scroller.Get()) list->ReloadData(0);
    return;
  }
  // The shared value can be set from outside, so its range is checked before it indexes the list,
  // and the correction is written back for its other readers.
  if (currentFaction < 0 || currentFaction >= static_cast<int32_t>(factions.size())) {
    platform::Log("UIFactions: faction {} is not in the list; the first shows", currentFaction);
    currentFaction = 0;
  }
  const int32_t f = currentFaction;
  const BaseFaction& faction = factions[static_cast<std::size_t>(f)];
  const PlayerController* player = UIController::Player();
  const std::string factionId = std::to_string(faction.id);
  // Loaded before any drawing, because DrawLogos and the list's rows both read it. Without a
  // player the page still draws, with no members.
  members = player ? player->GetFactionWrestlers(factionId) : std::vector<std::shared_ptr<WrestlerBaseCard>>{};
  DrawLogos(f);
  // Cleared for each page because DrawVenue sets it only when it finds a venue; otherwise OpenCard
  // could still open the last faction's venue.
  venueID = 0;
  if (platform::UILabel* name = header.Get()) {
    if (const Look* look = Look::Instance()) look->GetFactionFont(f, name);
    name->SetText(faction.name);
  }
  if (platform::UILabel* text = description.Get()) text->SetText(faction.flavor);
  if (platform::UIImage* picture = background.Get()) {
    auto sprite = platform::Sprite::Load(BackgroundKey(f));
    if (!sprite) platform::Log("UIFactions: no background for faction {}; none is drawn", f);
    picture->SetSprite(sprite);
    // Without a sprite the image is switched off, and the next page that has one switches it on
    // again.
    picture->SetEnabled(sprite != nullptr);
  }
  DrawVenue(factionId);
  if (platform::UILabel* rivals = feud.Get()) rivals->SetText(faction.feud.empty() ? "" : FeudText(faction.feud));
  PlayTune(f);
  if (platform::UIRecyclingList* list = scroller.Get()) list->ReloadData(0);
}

void UIFactions::DrawLogos(int32_t) {
  const PlayerController* player = UIController::Player();
  logoIds.clear();
  for (const auto& card : members)
    if (card && static_cast<int32_t>(logoIds.size()) < LOGOS) logoIds.push_back(card->id);
  for (std::size_t i = 0; i < logos.size(); ++i) {
    platform::UIImage* logo = logos[i].Get();
    if (!logo) continue;
    // With four members, logos 0 to 3 show and 4 and 5 are hidden, even if the previous page used
    // all six.
    const bool used = i < logoIds.size();
    logo->GetGameObject()->SetActive(used);
    if (!used) continue;
    const auto& card = members[i];
    logo->SetSprite(CardArt::Picture(card->HeadshotImage(), *card));
    // Without a player no card counts as owned, so the portraits shown are all grey.
    logo->SetGray(!(player && player->IsOwned(logoIds[i])));
  }
}

void UIFactions::DrawVenue(const std::string& factionId) {
  const PlayerController* player = UIController::Player();
  std::shared_ptr<VenueBaseCard> venue;
  // A venue belongs to the faction whose id, as text, equals its focus. The first match wins and
  // the rest are not looked at.
  for (const auto& [id, card] : DataLoader::Instance().venues)
    if (card && !card->focus.empty() && card->focus == factionId) {
      venue = card;
      break;
    }
  platform::UIImage* picture = venueBonus.Get();
  if (!picture) return;
  if (venue) venueID = venue->id;
  // With no match venueID is still 0 here, which hides the picture.
  picture->GetGameObject()->SetActive(venueID > 0);
  if (!venue) return;
  const bool owned = player && player->IsOwned(venue->id);
  picture->SetSprite(CardArt::Picture(venue->HeadshotImage(), *venue));
  picture->SetGray(!owned);
  // The picture of a venue the player lacks stays visible in grey but takes no taps.
  if (auto* button = picture->GetGameObject()->GetComponent<platform::UIButton>()) button->SetInteractable(owned);
}

void UIFactions::PlayTune(int32_t faction) {
  platform::AudioSource* source = audioSource.Get();
  if (!source) return;
  // Stopping comes before the setting and the clip are checked, so the last faction's tune ends
  // even when no new one starts.
  source->Stop();
  // A setting that was not stored yet counts as on.
  if (!platform::KeyValueStore::Instance().GetBool("Audio", true)) return;
  auto clip = platform::AudioClip::Load(TuneKey(faction));
  if (!clip) {
    platform::Log("UIFactions: no theme tune for faction {}; none plays", faction);
    return;
  }
  source->SetClip(std::move(clip));
  source->Play();
}

void UIFactions::Forward() {
  const auto count = static_cast<int32_t>(Factions().size());
  // With 8 factions, position 6 moves on to 7, and 7 falls through to the player's first team.
  if (currentFaction + 1 < count) {
    ++currentFaction;
    UpdateFaction();
    return;
  }
  // The browser stays on its last faction; max keeps the position at 0 when the catalogue is
  // empty.
  currentFaction = std::max(count - 1, 0);
  UIStables::currentStable = 0;
  if (platform::AudioSource* source = audioSource.Get()) source->Stop();
  if (UIStables* editor = playerFactions.Get()) editor->ShowEditor();
}

void UIFactions::Backward() {
  if (currentFaction > 0) {
    --currentFaction;
    UpdateFaction();
    return;
  }
  currentFaction = 0;
  const PlayerController* player = UIController::Player();
  // Paging back enters the teams from their end: three teams open at 2, and none at 0.
  UIStables::currentStable = player ? std::max(player->StablesCount() - 1, 0) : 0;
  if (platform::AudioSource* source = audioSource.Get()) source->Stop();
  if (UIStables* editor = playerFactions.Get()) editor->ShowEditor();
}

void UIFactions::OpenCard() {
  const PlayerController* player = UIController::Player();
  // Repeats the ownership check that DrawVenue applied to the button, and turns away a page
  // without a venue.
  if (venueID <= 0 || !player || !player->IsOwned(venueID)) return;
  OpenCardView(venueID);
}

UICards* UIFactions::SwitchToCardView() {
  UIController* screens = UIController::Instance();
  UICards* cards = UICards::Instance();
  // Checked before anything closes, so a null result leaves the current screen as it was.
  if (!screens || !cards) return nullptr;
  // After a pick the collection hands back by showing this screen itself, so the manager may
  // still count the card view as current: then the panels are switched here, not through it.
  if (screens->IsCurrentFactions()) {
    screens->Close();
    screens->Open(ScreenType::CardView);
    return cards;
  }
  if (Panel* factions = screens->GetScreen(ScreenType::Factions)) factions->Close();
  cards->Open();
  return cards;
}

void UIFactions::OpenCardView(int32_t id) {
  UIController* screens = UIController::Instance();
  const PlayerController* player = UIController::Player();
  if (!screens || !player || !UICards::Instance()) {
    platform::Log("UIFactions.OpenCardView: no card view to show card {}", id);
    return;
  }
  if (!player->IsOwned(id)) {
    platform::Log("UIFactions.OpenCardView: card {} is not owned; it does not open", id);
    return;
  }
  // From the backstage screen the collection keeps its filter; otherwise it starts afresh.
  const bool fromBackstage = screens->IsCalendarFactionPrevious() && !screens->IsPreviousCalendar();
  UICards* cards = SwitchToCardView();
  if (!cards) return;
  if (fromBackstage)
    cards->OpenCardRegular(player->MyCards());
  else
    cards->OpenCardRegular();
  // The card is selected after the collection has opened with its list, whichever way it opened.
  cards->SwitchToSelected(id, false);
  UICardsSeam::showFactionButton.Call();
}

int UIFactions::GetNumberOfCells(platform::UIRecyclingList&) { return static_cast<int>(members.size()); }

float UIFactions::GetCellViewSize(platform::UIRecyclingList&, int) { return CELL; }

platform::UIRecyclingCell* UIFactions::GetCellView(platform::UIRecyclingList& list, int dataIndex, int) {
  FactionMember* prefab = member.Get();
  // Null is returned for an index outside members as well as for a missing template.
  if (!prefab || dataIndex < 0 || static_cast<std::size_t>(dataIndex) >= members.size()) return nullptr;
  auto* cell = static_cast<FactionMember*>(list.GetCellView(prefab));
  if (!cell) return nullptr;
  cell->GetGameObject()->SetName("Cell " + std::to_string(dataIndex));
  const auto& card = members[static_cast<std::size_t>(dataIndex)];
  cell->id = card->id;
  const PlayerController* player = UIController::Player();
  const bool owned = player && player->IsOwned(card->id);
  if (platform::UILabel* name = cell->label.Get()) {
    if (const Look* look = Look::Instance()) look->GetFactionFont(currentFaction, name);
    name->SetText(card->Name());
    // The colour is set for both cases because a recycled cell may still carry the last row's
    // grey.
    name->SetColor(owned ? platform::Color::White() : GREY_NAME);
  }
  if (platform::UIButton* button = cell->wrestler.Get()) button->SetInteractable(owned);
  return cell;
}

}  // namespace tuvex
