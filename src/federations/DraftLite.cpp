/*
 * Runs a draft screen in which a DraftBoard holds the split and the rest is redrawn from it.
 * OnEnable clears and fills the board, draws both lists and selects slot 0. A single move changes
 * the board and redraws at once. A bulk move changes the board first, then flies copies of the old
 * rows and redraws through Result(false) when they are done. Result(true) is the one way to the
 * commit: it stores the rivals' ids, opens the championship set-up and sets committed_, which
 * shuts out further bulk moves until the screen is enabled again.
 */
#include "federations/DraftLite.h"

#include <algorithm>

#include "federations/DraftFilters.h"
#include "federations/DraftScroll.h"
#include "federations/DraftWreslter.h"
#include "federations/FilterWheel.h"
#include "platform/anim/Tweens.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "platform/engine/Wait.h"
#include "platform/system/KeyValueStore.h"
#include "platform/ui/RectTransform.h"
#include "player/PlayerController.h"
#include "shell/SoundController.h"
#include "shell/UIController.h"
#include "shell/kit/CardArt.h"
#include "shell/kit/Look.h"
#include "shell/widgets/ListPositionCtrl.h"
#include "shell/widgets/UIButtonScheme.h"
#include "shell/widgets/UIFedImage.h"

namespace tuvex {
namespace {

constexpr double HINT_DELAY = 4;
constexpr float BACKDROP_SCALE = 1.4f;
constexpr float BACKDROP_ALPHA = 0.6f;
constexpr int CRUISER_LIMIT = 205;
constexpr int HEAVY_FROM = 245;
// The federation button's entry in a scheme's button set.
constexpr int FED_BUTTON = 2;

void SetText(const platform::Ref<platform::UILabel>& label, const std::string& text) {
  if (platform::UILabel* l = label.Get()) l->SetText(text);
}

// Both limits belong to the outer classes: 205 is still Cruiserweight, 206 to 244 is Light Heavy,
// and 245 is already Heavyweight.
std::string WeightClass(int32_t weight) {
  if (weight <= CRUISER_LIMIT) return "Cruiserweight";
  return weight < HEAVY_FROM ? "Light Heavy" : "Heavyweight";
}

// The delayed half of ScheduleRefresh. It ends in Result(false), so it redraws the lists and
// closes the detail card, but commits nothing.
platform::Routine RefreshLater(DraftLite* screen, double wait) {
  co_await platform::WaitForSeconds(wait);
  screen->ResultFalse();
}

}  // namespace

// Slot 0 is the player's own federation, and -1 stands for a slot with none. Without a player the
// own index is -1 and is passed on as such when the rivals are looked up.
std::array<int, DraftBoard::SLOTS> DraftLite::SlotFederations() const {
  const PlayerController* player = UIController::Player();
  const int own = player ? player->Federation() : -1;
  std::array<int, DraftBoard::SLOTS> feds{own, -1, -1, -1};
  for (int k = 1; k < DraftBoard::SLOTS; ++k)
    feds[static_cast<std::size_t>(k)] = PlayerController::RivalFederation(own, k).value_or(-1);
  return feds;
}

std::array<int, DraftBoard::SLOTS> DraftLite::SlotSchemes() const {
  const PlayerController* player = UIController::Player();
  const int own = player ? player->ColorScheme() : -1;
  const std::vector<int32_t> rivals = PlayerController::RivalSchemes(own);
  std::array<int, DraftBoard::SLOTS> schemes{own, -1, -1, -1};
  // Slot k takes rivals[k - 1], since slot 0 is the player's. A list of two rivals fills slots 1
  // and 2 and leaves slot 3 at -1; entries past the third are ignored.
  for (std::size_t k = 1; k < schemes.size() && k - 1 < rivals.size(); ++k) schemes[k] = rivals[k - 1];
  return schemes;
}

// The order matters. Init empties the board, so the board is opened after it, and Init also sets
// up the logos from which SwitchFed reads the colour at the end. Resetting committed_ lets a
// screen that has finished once take bulk moves again.
void DraftLite::OnEnable() {
  committed_ = false;
  if (platform::GameObject* intro = preverify.Get()) intro->SetActive(true);
  if (platform::GameObject* panel = verify.Get()) panel->SetActive(false);
  Init();
  StyleBackdrop(true);
  const PlayerController* player = UIController::Player();
  board.Open(player ? player->GetWrestlers() : std::vector<Wrestler>{});
  currentCategory = CardFilter::ALL;
  FilterWheel::Reset(categoryPanel.Get());
  DraftWreslter::timer = platform::Time() + HINT_DELAY;
  UpdateList();
  SwitchFed(0);
}

// An unfinished split ends here: the board is emptied without storing anything, and the card and
// both lists let go of their wrestlers.
void DraftLite::OnDisable() {
  StyleBackdrop(false);
  board.Clear();
  wrestler.reset();
  if (DraftScroll* list = draftScroll.Get()) list->Clear();
  if (DraftScroll* list = fedScroll.Get()) list->Clear();
}

void DraftLite::StyleBackdrop(bool open) {
  SoundController* sound = SoundController::Instance();
  platform::UIImage* backdrop = sound ? sound->image.Get() : nullptr;
  if (!backdrop) return;
  const float b = platform::KeyValueStore::Instance().GetFloat("BrightSpeed", 0.5f);
  auto* rect = platform::RectTransform::Of(backdrop->GetGameObject());
  const float scale = open ? BACKDROP_SCALE : 1;
  rect->SetLocalScale({scale, scale, 1});
  rect->SetPivot({0.5f, open ? 0.0f : 0.5f});
  backdrop->SetColor(platform::Color(b, b, b, open ? BACKDROP_ALPHA : 1));
}

// Draws the four tab logos anew. It also clears the board, so a caller that wants wrestlers in it
// must open it afterwards.
void DraftLite::Init() {
  board.Clear();
  const auto federations = SlotFederations();
  const auto schemes = SlotSchemes();
  if (UIFedImage* logo = feds[0].Get()) logo->Init(federations[0]);
  for (std::size_t k = 1; k < feds.size(); ++k)
    if (UIFedImage* logo = feds[k].Get()) logo->Init(federations[k], schemes[k]);
}

// Selects the federation that later moves act on. An index outside the slots is logged and changes
// nothing, so currentFed can be used as an array index elsewhere without another check.
void DraftLite::SwitchFed(int fed) {
  if (fed < 0 || fed >= DraftBoard::SLOTS) {
    platform::Log("DraftLite.SwitchFed: no slot {}", fed);
    return;
  }
  currentFed = fed;
  UIFedImage* logo = feds[static_cast<std::size_t>(fed)].Get();
  // Set before the big logo, the band and UpdateList, which all read it; -1 means that the slot
  // has no logo.
  colorID = logo ? logo->Colr() : -1;
  const Look* look = Look::Instance();
  for (std::size_t k = 0; k < feds.size(); ++k) {
    UIFedImage* tab = feds[k].Get();
    platform::GameObject* parent = tab ? tab->GetGameObject()->Parent() : nullptr;
    auto* background = parent ? parent->GetComponent<platform::UIImage>() : nullptr;
    if (!background) continue;
    const bool selected = static_cast<int>(k) == fed;
    // Without a Look even the selected tab falls back to white.
    background->SetColor(selected && look ? look->CurrentScheme(0) : Look::TAB_WHITE);
  }
  if (UIFedImage* big = backFed.Get()) big->Init(SlotFederations()[static_cast<std::size_t>(fed)], colorID);
  if (platform::UIImage* button = fedButton.Get()) {
    const std::string key = UIButtonScheme::ButtonKey(colorID, FED_BUTTON);
    // An empty key leaves the band with the sprite it had before.
    if (!key.empty()) button->SetSprite(key);
  }
  UpdateList();
  // Besides closing the card of a wrestler from the earlier tab, this brings back the big logo,
  // which RemoveWrestler may have hidden.
  HideWrestler();
}

// Turns the wheel's label into a category. An unknown label keeps the current one, and a repeated
// label returns before the lists are rebuilt.
void DraftLite::SwitchActive(const std::string& filter) {
  const auto named = DraftFilters::FromLabel(filter);
  if (!named) {
    platform::Log("DraftLite: the filter label \"{}\" names no filter; the filter stays", filter);
    return;
  }
  if (*named == currentCategory) return;
  currentCategory = *named;
  UpdateList();
}

// Only turns the wheel. The category follows in SwitchActive, which Build hooks to the wheel's
// selection event.
void DraftLite::NextFilter() { FilterWheel::Step(categoryPanel.Get()); }

bool DraftLite::ApplyFilter(const WrestlerBaseCard& w) const { return DraftFilters::Passes(currentCategory, w); }

// Redraws both lists and all counts from the board. The filter narrows only the lists: if a
// federation has 12 wrestlers and 3 pass, its list shows 3 and its tab still says 12.
void DraftLite::UpdateList() {
  const DraftBoard::Counts available = board.Available(currentFed);
  if (DraftScroll* list = draftScroll.Get())
    list->Init(DraftBoard::Filtered(board.Pool(), currentCategory), available.men, available.ladies, -1, -1);
  if (DraftScroll* list = fedScroll.Get())
    list->Init(DraftBoard::Filtered(board.Slot(currentFed), currentCategory), 1, 1, currentFed, colorID);
  for (int k = 0; k < DraftBoard::SLOTS; ++k)
    SetText(fedAmounts[static_cast<std::size_t>(k)], std::to_string(board.Slot(k).size()));
  SetText(poolAmounts, board.AvailableText(currentFed));
}

// Fills the detail card. A null wrestler leaves the card as it was. The slot matters only for the
// big logo at the end: 0 or more shows it, -1 hides it.
void DraftLite::OpenWrestler(const Wrestler& w, int fed) {
  if (!w) return;
  wrestler = w;
  if (platform::UIImage* picture = image.Get()) {
    picture->SetSprite(CardArt::Picture(w->SelectedImage(), *w));
    picture->GetGameObject()->SetActive(true);
  }
  if (platform::GameObject* group = stats.Get()) group->SetActive(true);
  std::string name = w->Name();
  // Each word of the name gets a line of its own, so a name of two words takes two lines.
  std::replace(name.begin(), name.end(), ' ', '\n');
  SetText(wname, name);
  if (const Look* look = Look::Instance())
    if (platform::UILabel* label = wname.Get()) look->GetFactionFont(w->faction, w->WrestlerType(), label);
  SetText(skill, std::to_string(w->CurrentSkill()));
  SetText(pop, std::to_string(w->CurrentPop()));
  SetText(mic, std::to_string(w->CurrentMic()));
  SetText(push, std::to_string(w->Push()));
  SetText(wclass, WeightClass(w->characterWeight));
  std::string rank(WrestlerBaseCard::StatusName(w->currentCharacterStatus));
  std::replace(rank.begin(), rank.end(), '_', ' ');
  SetText(status, rank);
  SetText(style, w->WrestlerType());
  if (platform::GameObject* icon = hardcore.Get()) icon->SetActive(w->Hardcore());
  if (UIFedImage* big = backFed.Get()) big->GetGameObject()->SetActive(fed >= 0);
}

// Dropping the wrestler also silences PlayWrestler, which plays only for an open card.
void DraftLite::HideWrestler() {
  wrestler.reset();
  if (platform::UIImage* picture = image.Get()) picture->GetGameObject()->SetActive(false);
  if (platform::GameObject* group = stats.Get()) group->SetActive(false);
  if (UIFedImage* big = backFed.Get()) big->GetGameObject()->SetActive(true);
}

void DraftLite::PlayWrestler() {
  SoundController* sound = SoundController::Instance();
  if (!wrestler || !sound) return;
  if (auto clip = platform::AudioClip::Load(wrestler->Sound())) sound->PlaySound(clip);
}

// The board decides whether the move is allowed. On a refusal neither the card nor the lists
// change.
void DraftLite::SelectWrestler(const Wrestler& w) {
  if (!board.Select(w, currentFed)) return;
  OpenWrestler(w, currentFed);
  UpdateList();
}

void DraftLite::RemoveWrestler(const Wrestler& w) {
  if (!board.Remove(w, currentFed)) return;
  // The wrestler is back in the pool, so -1 opens the card without a federation logo.
  OpenWrestler(w, -1);
  UpdateList();
}

// Swaps the wrestler in the given slot and shows the result on the card. The hint disappears from
// the visible rows of both lists, not just from the row that was tapped.
void DraftLite::SwitchWrestler(const Wrestler& w, int fed) {
  board.Replace(w, fed);
  for (DraftScroll* list : {draftScroll.Get(), fedScroll.Get()})
    if (list)
      for (DraftWreslter* row : list->VisibleRows()) row->HideHelp();
  OpenWrestler(w, fed);
}

// The board moves the wrestlers at once, while the list still shows the old rows. FlyOff needs
// those rows for its copies, so the lists are redrawn only after the flight.
void DraftLite::SelectAllSorted() {
  if (committed_) return;
  const auto moved = board.SelectAllSorted(currentFed, currentCategory);
  FlyOff(draftScroll.Get(), moved,
         feds[static_cast<std::size_t>(currentFed)].Get() ? feds[static_cast<std::size_t>(currentFed)]->GetGameObject()
                                                          : nullptr,
         false);
}

void DraftLite::RemoveAllSorted() {
  if (committed_) return;
  const auto moved = board.RemoveAllSorted(currentFed, currentCategory);
  FlyOff(fedScroll.Get(), moved, poolAmounts.Get() ? poolAmounts->GetGameObject() : nullptr, true);
}

// With true, as the question panel calls it, the kept pool is committed at once without a flight.
// With false the rows fly to slot 0's tab, whichever tab is selected, and the screen stays open.
void DraftLite::Keep(bool isContinue) {
  if (committed_) return;
  const auto moved = board.Keep();
  if (isContinue) return Result(true);
  FlyOff(draftScroll.Get(), moved, feds[0].Get() ? feds[0]->GetGameObject() : nullptr, false);
}

void DraftLite::Send(bool isContinue) {
  if (committed_) return;
  const auto dealt = board.Send();
  if (isContinue) return Result(true);
  // Each dealt wrestler's row flies to the tab of the federation that took him.
  DraftScroll* pool = draftScroll.Get();
  int flying = 0;
  // Caps the flights at the rows on show: with 40 wrestlers dealt and 8 rows visible, at most 8
  // copies fly. Without a pool list the cap is 0 and only the refresh is left.
  const int visible = pool ? static_cast<int>(pool->VisibleRows().size()) : 0;
  for (const auto& [w, slot] : dealt) {
    if (flying >= visible) break;
    DraftWreslter* row = pool ? pool->VisibleRow(w) : nullptr;
    UIFedImage* tab = feds[static_cast<std::size_t>(slot)].Get();
    // A wrestler scrolled out of view is skipped without using up a delay step, so the flights
    // follow each other evenly.
    if (!row || !tab) continue;
    // The copy hangs under the screen instead of the list, so it can cross to the tab while its
    // row is switched off.
    platform::GameObject* clone = platform::Instantiate(row->GetGameObject(), GetGameObject(), true);
    if (auto* cell = clone ? clone->GetComponent<DraftWreslter>() : nullptr) cell->flying = true;
    row->GetGameObject()->SetActive(false);
    if (clone) {
      auto* rect = platform::RectTransform::Of(clone);
      const double delay = FLIGHT_STEP * flying;
      platform::Tweens::Move(rect, platform::RectTransform::Of(tab->GetGameObject())->Position(), FLIGHT)
          .SetDelay(delay);
      platform::Tweens::RotateLocal(rect, platform::Vector3{0, 0, 45}, FLIGHT).SetDelay(delay);
      // All three tweens share delay and length, so when the shrinking ends the move and the turn
      // are over too and the copy can be destroyed.
      platform::Tweens::Scale(rect, 0.0f, FLIGHT).SetDelay(delay).OnComplete([clone] { platform::Destroy(clone); });
    }
    ++flying;
  }
  ScheduleRefresh(flying);
}

// The one-target form of the flight in Send. Without a target the copies still turn and shrink,
// but on the spot; backward only reverses the turn.
void DraftLite::FlyOff(DraftScroll* from, const std::vector<Wrestler>& moved, platform::GameObject* to, bool backward) {
  if (!from) return;
  const std::vector<DraftWreslter*> rows = from->VisibleRows();
  int flying = 0;
  for (const Wrestler& w : moved) {
    if (flying >= static_cast<int>(rows.size())) break;
    DraftWreslter* row = from->VisibleRow(w);
    if (!row) continue;
    platform::GameObject* clone = platform::Instantiate(row->GetGameObject(), GetGameObject(), true);
    row->GetGameObject()->SetActive(false);
    if (clone) {
      if (auto* cell = clone->GetComponent<DraftWreslter>()) cell->flying = true;
      auto* rect = platform::RectTransform::Of(clone);
      const double delay = FLIGHT_STEP * flying;
      if (to) platform::Tweens::Move(rect, platform::RectTransform::Of(to)->Position(), FLIGHT).SetDelay(delay);
      platform::Tweens::RotateLocal(rect, platform::Vector3{0, 0, backward ? -45.0f : 45.0f}, FLIGHT).SetDelay(delay);
      platform::Tweens::Scale(rect, 0.0f, FLIGHT).SetDelay(delay).OnComplete([clone] { platform::Destroy(clone); });
    }
    ++flying;
  }
  ScheduleRefresh(flying);
}

// The wait outlasts the last copy. With 8 flights the last one starts after 0.07 and ends at 0.27,
// and the refresh comes at 0.28. A screen that is not active is refreshed at once instead.
void DraftLite::ScheduleRefresh(int flying) {
  if (!GetGameObject()->ActiveInHierarchy()) return ResultFalse();
  platform::StartRoutine(this, "refresh", RefreshLater(this, FLIGHT + FLIGHT_STEP * flying));
}

// Commits straight away if the board allows it, otherwise asks what to do with the wrestlers left
// in the pool. The panel's answers come back through Keep(true) and Send(true).
void DraftLite::Proceed() {
  if (board.CanFinish()) return Result(true);
  if (platform::GameObject* panel = verify.Get()) panel->SetActive(true);
  std::string text = VERIFY_TEXT;
  // The 3 is the length of "{0}". VERIFY_TEXT must contain that mark, as replace throws when find
  // comes back with npos.
  text.replace(text.find("{0}"), 3, std::to_string(board.Pool().size()));
  SetText(fedLabel, text);
}

void DraftLite::DismissIntro() {
  if (platform::GameObject* intro = preverify.Get()) intro->SetActive(false);
}

// False means redraw and close the card, and may be called at any time. True commits, once per
// visit.
void DraftLite::Result(bool isContinue) {
  if (!isContinue) {
    UpdateList();
    HideWrestler();
    return;
  }
  // A second tap while the commit is on its way commits nothing more.
  if (committed_) return;
  committed_ = true;
  if (platform::GameObject* panel = verify.Get()) panel->SetActive(false);
  PlayerController* player = UIController::Player();
  if (player) {
    // The three id groups go to the rivals' sets in slot order. insert adds to what a set already
    // holds, and saving waits until all three are filled.
    const auto ids = board.RivalIds();
    player->Fed1DraftCards().insert(ids[0].begin(), ids[0].end());
    player->Fed2DraftCards().insert(ids[1].begin(), ids[1].end());
    player->Fed3DraftCards().insert(ids[2].begin(), ids[2].end());
    player->SaveFedsCards();
  }
  if (UIController* screens = UIController::Instance()) screens->Open(ScreenType::ChampSelect);
}

}  // namespace tuvex
