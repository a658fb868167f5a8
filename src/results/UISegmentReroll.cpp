/*
 * Runs one reroll from the button press to the saved choice. Start fits the control into its panel
 * and decides whether to offer it; Reroll, WatchReroll and DoReroll pass through a dialog and an
 * ad into the Rerolling routine, whose Rerun replaces the panel's segment in place. From then on
 * the show's entry holds the result on display, rerollSegment holds the first result, and
 * storedSegment is filled while the first one is displayed. Preroll swaps the two and Select
 * commits whichever is showing, so Select depends on Rerun having filled rerollSegment.
 */
#include "results/UISegmentReroll.h"

#include <algorithm>
#include <cmath>

#include "data/cards/FlavorBaseCard.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/cards/XFactorBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/seams/UIPopUpSeam.h"
#include "data/session/ResultsSession.h"
#include "data/session/TutorialState.h"
#include "data/show/Show.h"
#include "data/show/Week.h"
#include "online/GameController.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/system/KeyValueStore.h"
#include "platform/system/StagedStore.h"
#include "player/PlayerController.h"
#include "results/ResultsEarnings.h"
#include "results/UIResult.h"
#include "shell/AdController.h"
#include "shell/Panel.h"
#include "shell/TextSizeScaler.h"
#include "shell/UIController.h"

namespace tuvex {
namespace {

using SegmentType = Segment::SegmentType;
using TitleType = Segment::TitleMatchType;

// A missing wrestler becomes id 0 instead of being dropped, so position k in the ids still matches
// position k in the team.
std::vector<int32_t> IdsOf(const std::vector<std::shared_ptr<WrestlerBaseCard>>& team) {
  std::vector<int32_t> ids;
  ids.reserve(team.size());
  for (const auto& wrestler : team) ids.push_back(wrestler ? wrestler->id : 0);
  return ids;
}

bool Contains(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

bool IsSingleSideMatch(SegmentType type) {
  return type == SegmentType::MATCH || type == SegmentType::MATCH3 || type == SegmentType::MATCH4;
}

platform::EventSystem* Events() {
  UIController* screens = UIController::Instance();
  return screens ? screens->eventSystem : nullptr;
}

// Does nothing when there is no event system. Rerolling blocks input through this, and
// EndAnimation enables the event system again.
void BlockInput(bool blocked) {
  if (platform::EventSystem* events = Events()) events->SetEnabled(!blocked);
}

}  // namespace

platform::Ref<UISegmentReroll> UISegmentReroll::instance;
std::function<void()> UISegmentReroll::saveHook;

// The search includes inactive objects because EndAnimation deactivates the control's own object
// while its select button, which lies outside that object, is still waiting for a press.
bool UISegmentReroll::IsSelectPending(platform::GameObject* root) {
  if (!root) return false;
  for (UISegmentReroll* control : root->GetComponentsInChildren<UISegmentReroll>(true)) {
    const platform::GameObject* shown = control->select.Get();
    if (shown && shown->ActiveSelf()) return true;
  }
  return false;
}

Show* UISegmentReroll::CurrentShow() const {
  UIResult* results = UIResult::Instance();
  return results ? results->showData.get() : nullptr;
}

Segment* UISegmentReroll::PanelSegment() const {
  UIResultDisplay* panel = resultDisplay.Get();
  return panel ? panel->GetSegment() : nullptr;
}

// Runs its body once, since a second pass would grow the panel by ROW_GROWTH again. A panel that
// cannot offer a reroll hides the control before any size has been touched.
void UISegmentReroll::Start() {
  if (started_) return;
  started_ = true;
  UIResult* results = UIResult::Instance();
  Show* show = CurrentShow();
  UIResultDisplay* panel = GetGameObject()->GetComponentInParent<UIResultDisplay>();
  // The order of these tests matters: CurrentShow gives a show only when the results screen
  // exists, so results can be dereferenced in the last test once show has passed.
  if (TutorialState::IsRunning() || !UIResult::isFromBattle || !show || !panel || panel->IsCopy() ||
      results->Slot() == Week::HOUSE_SHOW) {
    GetGameObject()->SetActive(false);
    return;
  }
  // The animation's copy of a panel is made while input is blocked: it stays as it is.
  if (platform::EventSystem* events = Events(); events && !events->Enabled()) return;
  resultDisplay = panel;
  platform::GameObject* parent = GetGameObject()->Parent();
  if (platform::RectTransform* message = parent ? platform::RectTransform::Of(parent) : nullptr) {
    // The parent is the band that Attach built. It starts at height 0, so this makes it 136 high,
    // and the zero width delta leaves it as wide as its anchors.
    message->SetSizeDelta({0, message->SizeDelta().y + ROW_GROWTH});
    resultMessage = message;
  }
  // What the panel keeps along its bottom edge (its line and stars) moves up over the new band.
  platform::GameObject* row = panel->GetGameObject();
  for (int i = 0; i < row->ChildCount(); ++i) {
    platform::GameObject* child = row->GetChild(i);
    platform::RectTransform* rect = platform::RectTransform::Of(child);
    // An upper anchor above 0 means the child is not pinned to the bottom edge, so it stays put.
    // The band is skipped because it must remain at the bottom while the others rise.
    if (!rect || child == parent || rect->AnchorMax().y > 0) continue;
    rect->SetAnchoredPosition(rect->AnchoredPosition() + platform::Vector2{0, ROW_GROWTH});
  }
  if (auto* box = panel->GetGameObject()->GetComponent<platform::LayoutElement>()) {
    box->SetPreferredHeight(box->PreferredHeight() + ROW_GROWTH);
    // Remembered so that Redraw can tell whether the panel has since set its height back to one
    // without the band.
    grownHeight_ = box->PreferredHeight();
    resultBox = box;
  }
  // The segment is matched by address, not by id, so the panel has to point into the show's own
  // vector. Preroll later reaches the same entry through the index found here.
  const auto at = std::find_if(show->segments.begin(), show->segments.end(),
                               [segment = panel->GetSegment()](const Segment& s) { return &s == segment; });
  segmentIndex = at == show->segments.end() ? -1 : static_cast<int32_t>(at - show->segments.begin());
  if (segmentIndex < 0) platform::Log("UISegmentReroll: the panel's segment is not in the show; no reroll offered");
  offered_ = segmentIndex >= 0;
  // The button stays visible but dead when the segment was not found; Reroll checks offered_ as
  // well.
  if (platform::UIButton* b = button.Get()) b->SetInteractable(offered_);
}

// Tests run in order and the first that applies decides the message. Reroll calls this on each
// press, so the answer reflects the segment and the player's belts at that moment.
std::string UISegmentReroll::Refusal() const {
  const Segment* s = PanelSegment();
  if (!s) return GONE_BELT;
  // Tournament matches are refused except in the two final rounds.
  if (s->isTournamentMatch && s->segmentTournament != Segment::Tournament::FINAL &&
      s->segmentTournament != Segment::Tournament::ABFINAL)
    return TOURNAMENT;
  if (Segment::IsBattleRoyal(s->segmentType) && s->segmentProgram) return AFFECTS_OTHERS;
  const int32_t sponsor = UIResultDisplay::At(s->cardIDs, 1);
  if (sponsor != 0) {
    // Find gives a pointer to the catalogue's entry, which may itself be null, so both levels are
    // checked before the card is asked anything.
    const auto* flavor = DataLoader::Instance().flavors.Find(sponsor);
    if (flavor && *flavor && (*flavor)->IsDrawSponsor()) return NO_CONTEST;
  }
  const TitleType type = s->titleMatchType;
  PlayerController* player = UIController::Player();
  const bool fixed = type == TitleType::TAG || type == TitleType::CONTINENTAL || type == TitleType::WORLD ||
                     type == TitleType::LADIES;
  const bool chosen = player && (type == player->ChampOneType() || type == player->ChampTwoType());
  if (!fixed && !chosen) return GONE_BELT;
  return {};
}

// Changes no result by itself: it shows either a refusal or the dialog, and the work starts when
// yes is pressed. Without a dialog the reroll stays on offer.
void UISegmentReroll::Reroll() {
  if (!offered_) return;
  if (const std::string refusal = Refusal(); !refusal.empty()) return UIPopUpSeam::ShowMessage(refusal);
  UIController* screens = UIController::Instance();
  TextSizeScaler* dialog =
      screens ? TextSizeScaler::Copy(screens->verifyTextFast, UIResult::Instance()->GetGameObject(), QUESTION) : nullptr;
  platform::UIButton* yes = dialog ? dialog->yes.Get() : nullptr;
  if (!yes) return platform::LogWarning("UISegmentReroll.Reroll: no confirmation dialog; no reroll");
  // The dialog's handler holds a reference that is checked again on the press, because the control
  // may be gone by then.
  platform::Ref<UISegmentReroll> self(this);
  yes->onClick.Add([self] {
    if (UISegmentReroll* control = self.Get()) control->WatchReroll();
  });
}

void UISegmentReroll::WatchReroll() {
  // The reward callback captures nothing and finds its control through this static, so it has to
  // be set before the ad is requested.
  instance = this;
  // The reroll is granted when the ad's reward is earned; an ad closed early grants nothing.
  AdController* ads = AdController::Instance();
  if (!ads) return platform::LogWarning("UISegmentReroll.WatchReroll: no ad controller; no reroll");
  ads->ShowRewardedAd(
      [] {
        if (UISegmentReroll* control = instance.Get()) control->DoReroll();
      },
      AdController::PayOn::EARNED_AND_CLOSED);
}

void UISegmentReroll::DoReroll() {
  // Cleared first, so the waiting control is forgotten on the early return too.
  instance = nullptr;
  UIController* screens = UIController::Instance();
  UIResult* results = UIResult::Instance();
  // On this return offered_ keeps its value, so an unused reroll can still be asked for when the
  // player is back on the results.
  if (!offered_ || !results || (screens && screens->Current() != results)) {
    platform::Log("UISegmentReroll: the reward came while the results are not on screen; no reroll");
    return;
  }
  // Cleared before the routine starts, which stops a second reward from rerolling the same control
  // again.
  offered_ = false;
  StartRoutine("Rerolling", Rerolling(this));
}

void UISegmentReroll::Disable() {
  offered_ = false;
  if (platform::UIButton* b = button.Get()) b->SetInteractable(false);
}

bool UISegmentReroll::IsChoosing() const {
  const platform::GameObject* shown = select.Get();
  return shown && shown->ActiveSelf();
}

// Animate has to come before Rerun: it copies the panel while that still shows the first result,
// and Rerun then redraws the original underneath with the new one. Input is blocked first, since
// Start uses the blocked state to recognise the copied control and leave it alone.
platform::Routine UISegmentReroll::Rerolling(UISegmentReroll* self) {
  BlockInput(true);
  // The panels share one parent, so searching it reaches the other controls. Disabling them here
  // is what limits the show to a single reroll.
  if (platform::GameObject* list = self->resultDisplay.Get() ? self->resultDisplay->GetGameObject()->Parent() : nullptr)
    for (UISegmentReroll* other : list->GetComponentsInChildren<UISegmentReroll>(true))
      if (other != self) other->Disable();
  co_await platform::EndOfFrame();
  self->Animate();
  self->Rerun();
}

// The order is fixed. Resimulate fills the teams and winners, SetUpSegmentID turns them into ids,
// and the rating and redraw then read the finished segment.
void UISegmentReroll::Rerun() {
  Segment* segment = PanelSegment();
  Show* show = CurrentShow();
  if (!segment || !show) return platform::Log("UISegmentReroll: the panel lost its segment; nothing rerolled");
  Resimulate(*segment);
  CenterElement();
  SetUpSegmentID(*segment);
  SetupChampions();
  // Has to be read before SetupShowRating overwrites showEarnings. Select measures the cash
  // difference from this figure.
  firstEarnings_ = show->showEarnings;
  SetupShowRating();
  // Stays set while the player is choosing; SaveChoice clears it.
  UIResult::isFinisherBlock = true;
  Redraw();
}

// First takes back what the old result did to the player's wrestlers, then stores a copy of that
// result, and finally simulates the segment again. The copy has to be taken before the flags below
// are reset, or the first result could not be restored.
void UISegmentReroll::Resimulate(Segment& segment) {
  PlayerController* player = UIController::Player();
  // Sized to match cardIDs so each card keeps its booked slot; an id of 0 leaves a null there.
  std::vector<std::shared_ptr<BaseCard>> cards(segment.cardIDs.size());
  // Counts wrestlers, not slots, because teamSkillChange and teamInjured have one place per
  // wrestler. With slots 0, 0, A, companion, B in a single match, A reads place 0 and B reads
  // place 1.
  std::size_t n = 0;
  for (std::size_t i = 0; i < segment.cardIDs.size(); ++i) {
    const int32_t id = segment.cardIDs[i];
    if (id == 0) continue;
    cards[i] = GetCard(segment, i, id);
    auto wrestler = std::dynamic_pointer_cast<WrestlerBaseCard>(cards[i]);
    if (wrestler && wrestler->cardType == CardType::WRESTLER) {
      if (UIResultDisplay::At(segment.teamSkillChange, n) > 0) wrestler->DecreaseSkillRating();
      // Only the injury this result caused is healed; one from another segment stays.
      if (player && UIResultDisplay::At(segment.teamInjured, n, false)) player->HealInjured(wrestler->characterNumber);
      // Finisher progress belongs to the first winner alone, so the other members of a winning
      // team are left as they are.
      if (player && segment.isFinisherUpgrade && !segment.winnerIDs.empty() && segment.winnerIDs[0] == id) {
        const auto* printed = DataLoader::Instance().wrestlers.Find(id);
        // The record is keyed by the finisher followed by the character number. ApplyResult builds
        // the same key, and the two have to stay alike.
        const std::string key = (printed && *printed ? (*printed)->WrestlerFinisher() : std::string{}) +
                                std::to_string(wrestler->characterNumber);
        auto record = player->MyFinishers().find(key);
        if (record != player->MyFinishers().end()) --record->second.progress;
        else platform::Log("UISegmentReroll: no finisher record \"{}\" to take the first result's progress from", key);
      }
      ++n;
    }
    // Winners are swapped for weakened copies after the undo steps, so skill and injury are
    // corrected on the player's own card while the push cut touches just the copy.
    if (cards[i] && Contains(segment.winnerIDs, id))
      if (const auto* w = dynamic_cast<const WrestlerBaseCard*>(cards[i].get())) cards[i] = CopyWrestler(*w);
  }
  segment.cards = std::move(cards);
  // Saved before GetResults so that the new rating is based on the first one.
  const float kept = segment.segmentRating;
  rerollSegment = CopySegment(segment);
  segment.DisQualify = 0;
  segment.segmentFinished = false;
  // The first result's finisher mark went with it; the new result grants none.
  segment.isFinisherUpgrade = false;
  segment.GetResults(CurrentShow()->venueCard);
  // The upper bound of the draw is exclusive, hence the + 1. A first rating of 70 gives a new one
  // from 66 to 74, whatever rating the simulation itself left.
  segment.segmentRating = kept + static_cast<float>(platform::RandomInt(-RATING_SPREAD, RATING_SPREAD + 1));
}

// Tests go from the most specific to the most general. A wrestler id in a companion slot must be
// caught before the player's own cards are asked, or the companion would enter the match as a
// wrestler of its own.
std::shared_ptr<BaseCard> UISegmentReroll::GetCard(const Segment& segment, std::size_t index, int32_t id) const {
  const DataLoader& data = DataLoader::Instance();
  if (const auto* xfactor = data.xfactors.Find(id); xfactor && *xfactor) return *xfactor;
  const SegmentType type = segment.segmentType;
  const bool wrestler = data.wrestlers.Contains(id);
  const bool companionSlot = index == 3 || index == 5 || index == 7 || index == 9;
  if (wrestler && ((IsSingleSideMatch(type) && companionSlot) || (type == SegmentType::TAG2_MATCH && index == 9)))
    return GetWrestlerManager(id);
  const auto* flavor = data.flavors.Find(id);
  if (flavor && *flavor && (*flavor)->cardType == CardType::TAG_TEAM) {
    // The tag card's partner depends on the wrestler booked just before it, so index 0, which has
    // no slot before it, is excluded.
    if (IsSingleSideMatch(type) && index > 0) return GetTagTeamManager(segment.cardIDs[index - 1], id);
    if (type == SegmentType::TAG2_MATCH && index == 9) return GetTagTeamManager(UIResultDisplay::At(segment.cardIDs, 6), id);
  }
  PlayerController* player = UIController::Player();
  return player ? player->GetCard(id) : nullptr;
}

// Copies ids and outcomes but not the card pointers; ApplyResult looks the cards up again from
// cardIDs. A Segment field not listed here is lost when the player switches back to the first
// result.
Segment UISegmentReroll::CopySegment(const Segment& s) {
  Segment copy;
  copy.segmentType = s.segmentType;
  copy.segmentFilter = s.segmentFilter;
  copy.isTournamentMatch = s.isTournamentMatch;
  copy.isEliminationMatch = s.isEliminationMatch;
  copy.segmentTournament = s.segmentTournament;
  copy.isTitleMatch = s.isTitleMatch;
  copy.titleMatchType = s.titleMatchType;
  copy.id = s.id;
  copy.cardIDs = s.cardIDs;
  copy.team1IDs = s.team1IDs;
  copy.team2IDs = s.team2IDs;
  copy.team3IDs = s.team3IDs;
  copy.team4IDs = s.team4IDs;
  copy.winnerIDs = s.winnerIDs;
  copy.segmentRating = s.segmentRating;
  copy.segmentPassed = s.segmentPassed;
  copy.teamSkillChange = s.teamSkillChange;
  copy.teamInjured = s.teamInjured;
  copy.DisQualify = s.DisQualify;
  copy.isFinisherUpgrade = s.isFinisherUpgrade;
  // Only a finished segment reaches the results; the copy is shown and saved as one.
  copy.segmentFinished = true;
  return copy;
}

// Gives the simulation a card it can use without the push cut reaching the player's collection.
// The current status and alignment are written into the base fields too, so the copy starts from
// how the wrestler stands now.
std::shared_ptr<WrestlerBaseCard> UISegmentReroll::CopyWrestler(const WrestlerBaseCard& w) {
  auto copy = std::make_shared<WrestlerBaseCard>();
  copy->id = w.id;
  copy->stringID = w.stringID;
  copy->name = w.name;
  copy->flavorText = w.flavorText;
  copy->cardType = w.cardType;
  copy->characterNumber = w.characterNumber;
  copy->wrestlerType = w.wrestlerType;
  copy->characterWeight = w.characterWeight;
  copy->gender = w.gender;
  copy->hardcore = w.hardcore;
  copy->faction = w.faction;
  copy->characterFinisher = w.characterFinisher;
  copy->victoryLine = w.victoryLine;
  copy->isIcon = w.isIcon;
  copy->stats = w.stats;
  copy->currentStats = w.currentStats;
  copy->maxCharacterStatus = w.maxCharacterStatus;
  copy->characterStatus = w.currentCharacterStatus;
  copy->currentCharacterStatus = w.currentCharacterStatus;
  copy->characterAllignment = w.currentCharacterAllignment;
  copy->currentCharacterAllignment = w.currentCharacterAllignment;
  copy->stats.Push -= WINNER_PUSH_CUT;
  return copy;
}

// Stands in for a wrestler who is at ringside instead of in the match: an event card open to every
// status, alignment and type, whose one bonus is 1 push. It keeps the wrestler's id, so cardIDs
// comes out the same when rebuilt.
std::shared_ptr<FlavorBaseCard> UISegmentReroll::Companion(const BaseCard& wrestler, const char* cardClass) {
  auto card = std::make_shared<FlavorBaseCard>();
  card->id = wrestler.id;
  card->stringID = wrestler.stringID;
  card->name = wrestler.Name();
  card->cashCost = wrestler.cashCost;
  card->flavorText = wrestler.flavorText;
  card->cardType = CardType::EVENT;
  card->cardClass = cardClass;
  card->characterStatus = WrestlerBaseCard::Status::All;
  card->characterAlignment = WrestlerBaseCard::Align::All;
  card->characterType = "All";
  card->bonuses = BaseCard::Bonuses{};
  card->bonuses.Push = 1;
  return card;
}

// Built from the catalogue's card, not the player's, so it works for a wrestler the player does
// not own. Null when the id is unknown.
std::shared_ptr<FlavorBaseCard> UISegmentReroll::GetWrestlerManager(int32_t id) const {
  const auto* printed = DataLoader::Instance().wrestlers.Find(id);
  if (!printed || !*printed) return nullptr;
  auto card = Companion(**printed, "Faction");
  card->blockManager = (*printed)->characterNumber;
  return card;
}

// Given one member of the team, finds the other through the team card and turns that partner into
// the companion. Null when the team, the player or the partner's card is missing.
std::shared_ptr<FlavorBaseCard> UISegmentReroll::GetTagTeamManager(int32_t wrestlerId, int32_t id) const {
  const auto* team = DataLoader::Instance().flavors.Find(id);
  PlayerController* player = UIController::Player();
  if (!team || !*team || !player) return nullptr;
  const auto partner = player->GetCard((*team)->SecondTagTeamID(wrestlerId));
  return partner ? Companion(*partner, "Tag") : nullptr;
}

// Brings the id lists in line with the cards after a simulation. Later steps work from ids, so
// this has to run before the result is shown, switched or saved.
void UISegmentReroll::SetUpSegmentID(Segment& s) const {
  if (s.isEliminationMatch && !s.isEliminated) {
    const float r = platform::RandomFraction();
    // One survivor in about 48 percent of draws, two in 40 and three in the remaining 12. A draw
    // of 0.60 gives two.
    const std::size_t survivors = r <= 0.48f ? 1 : (r <= 0.88f ? 2 : 3);
    // Null entries go first, which also makes the IsLocal call valid for those left. The loop
    // below then removes wrestlers at random: four left with a draw of two loses two, while a list
    // already short enough is unchanged.
    std::erase_if(s.winners, [](const auto& wrestler) { return !wrestler || wrestler->IsLocal(); });
    while (s.winners.size() > survivors)
      s.winners.erase(s.winners.begin() + platform::RandomInt(0, static_cast<int32_t>(s.winners.size())));
    // With nobody left the match has no winner, so it is marked as a disqualification unless it
    // already was one.
    if (s.winners.empty() && s.DisQualify == 0) s.DisQualify = 1;
  }
  if (Segment::IsMatchKind(s.segmentType) && !Segment::IsBattleRoyal(s.segmentType)) {
    s.winnerIDs = IdsOf(s.winners);
    s.team2IDs = IdsOf(s.team2);
    if (s.segmentType == SegmentType::MATCH3 || s.segmentType == SegmentType::MATCH4) s.team3IDs = IdsOf(s.team3);
    if (s.segmentType == SegmentType::MATCH4) s.team4IDs = IdsOf(s.team4);
  } else if (Segment::IsBattleRoyal(s.segmentType)) {
    s.winnerIDs = IdsOf(s.winners);
  }
  // Rebuilt slot by slot with 0 for an empty place, because GetCard and Refusal read meaning from
  // a card's position.
  s.cardIDs.clear();
  for (const auto& card : s.cards) s.cardIDs.push_back(card ? card->id : 0);
  s.team1IDs = IdsOf(s.team1);
}

// Drops the pending new champions written for the first result; Select sets the holders once the
// choice is made.
void UISegmentReroll::SetupChampions() const {
  PlayerController* player = UIController::Player();
  if (!player) return;
  platform::KeyValueStore& store = platform::KeyValueStore::Instance();
  // A belt without holders still has slot 0 checked, hence the minimum of 1.
  for (const auto& [type, holders] : player->champions)
    for (std::size_t slot = 0; slot < std::max<std::size_t>(holders.size(), 1); ++slot) {
      const std::string pending = PlayerController::NewChampionKey(type, static_cast<int32_t>(slot));
      if (store.GetInt(pending, 0) != 0) store.DeleteKey(pending);
    }
}

// Works from whatever the show's segments hold at the moment, so it has to run after each change
// of the panel's entry. Both Rerun and Preroll call it before redrawing.
void UISegmentReroll::SetupShowRating() {
  Show* show = CurrentShow();
  if (!show) return;
  // Keeps the figure from before this recomputation, so after a switch it holds the earnings of
  // the other result.
  showEarnings = show->showEarnings;
  float sum = 0;
  for (const Segment& s : show->segments) sum += s.segmentRating;
  const float mean = show->segments.empty() ? 0 : sum / static_cast<float>(show->segments.size());
  // The mean is held at 2 or more, and this comes before GetMultRating is called below. Ratings of
  // 60, 70 and 80 give 70; a show without segments gives 2.
  show->showRating = std::max(mean, LOWEST_SHOW_RATING);
  // Worked out as the show worked its earnings out when it was played, so that the first result
  // comes back to exactly what was credited for it.
  const int64_t income = int64_t{show->ticketCost} + ResultsEarnings::CommissionerBonus(true) + show->sponsorCost;
  const float product = show->GetMultRating() * static_cast<float>(income);
  // Clamped while still a float, so the cast stays in range and the doubling below fits in 64
  // bits.
  int64_t gross = static_cast<int64_t>(std::clamp(product, -2.0e9f, 2.0e9f));
  if (show->isP4V) gross *= 2;
  // Adds a tenth and rounds up: 505 becomes 555.5 and then 556. Doing this after the doubling
  // matters, since rounding first could change the total.
  gross = static_cast<int64_t>(std::ceil(1.1f * static_cast<float>(gross)));
  const int64_t earnings = gross + show->merchEarnings - show->venueCost - show->matchesCost;
  show->showEarnings = static_cast<int32_t>(std::clamp<int64_t>(earnings, INT32_MIN, INT32_MAX));
}

// Each call flips between the two results. The first call stores the new result and puts the first
// in the show's entry; the next moves the new one back. rerollSegment is copied, not moved, so it
// can be restored again and is still there for Select.
void UISegmentReroll::Preroll() {
  Show* show = CurrentShow();
  UIResultDisplay* panel = resultDisplay.Get();
  if (!show || !panel || !rerollSegment || segmentIndex < 0 ||
      static_cast<std::size_t>(segmentIndex) >= show->segments.size())
    return platform::Log("UISegmentReroll.Preroll: nothing rerolled to switch");
  Segment& entry = show->segments[static_cast<std::size_t>(segmentIndex)];
  if (storedSegment) {
    entry = std::move(*storedSegment);
    storedSegment.reset();
  } else {
    storedSegment = entry;
    entry = *rerollSegment;
  }
  // The entry's content was replaced in place, so the panel is handed it again before the figures
  // and the redraw.
  panel->SetSegment(&entry);
  SetupShowRating();
  Redraw();
}

void UISegmentReroll::Redraw() {
  // Runs before the height test, because this call is what may reset the height. For a grown
  // height of 436, a panel back at 300 gets its 136 added again; half a unit of slack absorbs
  // rounding.
  if (UIResultDisplay* panel = resultDisplay.Get()) panel->UpdateResultData();
  // A panel that sizes itself to its wrestlers sets its height afresh: the band is added again.
  if (platform::LayoutElement* box = resultBox.Get(); box && box->PreferredHeight() + 0.5f < grownHeight_)
    box->SetPreferredHeight(box->PreferredHeight() + ROW_GROWTH);
  if (UIResult* results = UIResult::Instance()) results->UpdateResultsOutputReroll();
}

// Commits the result on display. The new result's effects are already on the player's wrestlers,
// so keeping it needs the cash difference and the belt, while going back to the first means
// undoing one result and applying the other.
void UISegmentReroll::Select() {
  PlayerController* player = UIController::Player();
  Show* show = CurrentShow();
  const Segment* shown = PanelSegment();
  if (!player || !show || !shown || !rerollSegment) return platform::Log("UISegmentReroll.Select: nothing rerolled to keep");
  int64_t cashChange = 0;
  // An empty storedSegment means the new result is the one in the show's entry.
  const bool keepNew = !storedSegment;
  // The kept result, the cash and the saves go in as one write: a failure part way leaves the
  // store as it was, and the player state is read back from it.
  const bool kept = platform::StagedStore::Run([&] {
    if (keepNew) {
      // The first result's earnings are what the results screen credited.
      cashChange = int64_t{show->showEarnings} - firstEarnings_;
      // Widened to 64 bits above because the difference of two 32-bit values may not fit. The
      // change can be negative: 9500 against a first 12000 takes 2500 back.
      if (shown->isTitleMatch) SetChampions(*shown);
    } else {
      // Undo first, then apply. A wrestler hurt in both results is healed and injured again; the
      // other way round he would end up healthy. Cash is left alone here, as the first result's
      // earnings were already credited.
      ApplyResult(*storedSegment, -1);
      ApplyResult(*rerollSegment, +1);
      if (rerollSegment->isTitleMatch) SetChampions(*rerollSegment);
    }
    if (cashChange != 0) player->AddCash(cashChange);
    if (saveHook) saveHook();
    SaveChoice(*player);
    return true;
  });
  if (!kept) {
    platform::LogError("UISegmentReroll.Select: the kept result was not saved; the stored career is read back");
    // Memory already carries the changes that failed to save, so the player's state is loaded
    // again from the store.
    platform::StagedStore::Run([player] {
      player->ReadSavedValues();
      player->Init();
      player->LoadChampions();
      return false;
    });
  }
  // IsSelectPending and IsChoosing look at this button, so hiding it is what ends the choice for
  // them.
  if (platform::GameObject* s = select.Get()) s->SetActive(false);
  if (platform::GameObject* p = preroll.Get()) p->SetActive(false);
  storedSegment.reset();
  rerollSegment.reset();
  GameController* root = GameController::Controller;
  if (!root) return platform::Log("UISegmentReroll: no game root; the kept result is not uploaded");
  if (player->IsSecondFed()) root->SaveSecond();
  else root->Save();
  root->SaveFinishers();
}

// Expects a player, which Select has checked. Cards are found again from the ids, so it works on
// the copied first result, which carries no card pointers.
void UISegmentReroll::ApplyResult(const Segment& result, int direction) const {
  PlayerController* player = UIController::Player();
  std::size_t n = 0;
  for (std::size_t i = 0; i < result.cardIDs.size(); ++i) {
    const int32_t id = result.cardIDs[i];
    if (id == 0 || !DataLoader::Instance().wrestlers.Contains(id)) continue;
    auto wrestler = std::dynamic_pointer_cast<WrestlerBaseCard>(GetCard(result, i, id));
    // Companions are flavor cards and fail the cast. They are skipped before n moves on, as in
    // Resimulate, so the flags stay lined up with their wrestlers.
    if (!wrestler || wrestler->cardType != CardType::WRESTLER) continue;
    const bool gained = UIResultDisplay::At(result.teamSkillChange, n) > 0;
    const bool hurt = UIResultDisplay::At(result.teamInjured, n, false);
    // Advanced before the finisher test, whose continue would otherwise skip it and shift the
    // flags of later wrestlers.
    ++n;
    if (gained) direction < 0 ? wrestler->DecreaseSkillRating() : wrestler->IncreaseSkillRating();
    // Only the injury this result caused is healed; one from another segment stays.
    if (hurt) direction < 0 ? player->HealInjured(wrestler->characterNumber) : player->SetInjured(wrestler->characterNumber);
    if (!result.isFinisherUpgrade || result.winnerIDs.empty() || result.winnerIDs[0] != id) continue;
    const auto* printed = DataLoader::Instance().wrestlers.Find(id);
    const std::string key = (*printed)->WrestlerFinisher() + std::to_string(wrestler->characterNumber);
    auto record = player->MyFinishers().find(key);
    if (record == player->MyFinishers().end()) {
      platform::Log("UISegmentReroll: no finisher record \"{}\"; its progress is left", key);
      continue;
    }
    record->second.progress += direction;
  }
}

// Writes the holders both to the player's table and to the store. Called inside Select's write, so
// the belt is saved or dropped together with the rest of the choice.
void UISegmentReroll::SetChampions(const Segment& result) const {
  PlayerController* player = UIController::Player();
  auto* holders = player->champions.Find(result.titleMatchType);
  if (!holders) return platform::Log("UISegmentReroll: no belt {} in play; no champions set", Segment::TitleName(result.titleMatchType));
  // After a disqualification the belt goes by the first team instead of the winners.
  const std::vector<int32_t>& ids = result.DisQualify != 0 ? result.team1IDs : result.winnerIDs;
  platform::KeyValueStore& store = platform::KeyValueStore::Instance();
  for (std::size_t k = 0; k < holders->size(); ++k) {
    // An elimination can leave fewer survivors than the belt has holders; such a slot stays as it is.
    const int32_t id = UIResultDisplay::At(ids, k);
    auto card = id != 0 ? player->GetWrestlerCard(id) : nullptr;
    if (!card) {
      platform::Log("UISegmentReroll: holder {} of {} is missing (card {}); that slot stays as it was", k,
                    Segment::TitleName(result.titleMatchType), id);
      continue;
    }
    (*holders)[k] = card;
    store.SetInt(PlayerController::ChampionKey(player->SecondFedKey(), result.titleMatchType, static_cast<int32_t>(k)), id);
  }
}

void UISegmentReroll::SaveChoice(PlayerController& player) {
  // Runs ahead of the saves so that achievements earned by the kept result are included in
  // SaveMyAchievements.
  if (UIResult* results = UIResult::Instance()) results->CheckAchievements(player);
  UIResult::isFinisherBlock = false;
  if (UIResult* results = UIResult::Instance(); results && results->Slot() == Week::HOUSE_SHOW) player.SaveHouseShows();
  else player.SaveMyShows();
  player.SaveMyCards();
  player.SaveMyFinishers();
  player.SaveMyAchievements();
}

// Scrolls by the panel's rank among the visible rows; hidden ones take no space and are not
// counted.
void UISegmentReroll::CenterElement() {
  UIResult* results = UIResult::Instance();
  UIResultDisplay* panel = resultDisplay.Get();
  platform::UIScrollView* scroll = results ? results->resultScroll.Get() : nullptr;
  if (!scroll || !panel) return;
  platform::GameObject* list = panel->GetGameObject()->Parent();
  if (!list) return;
  int at = -1, rows = 0;
  for (int i = 0; i < list->ChildCount(); ++i) {
    platform::GameObject* row = list->GetChild(i);
    if (!row->ActiveSelf()) continue;
    if (row == panel->GetGameObject()) at = rows;
    ++rows;
  }
  // A single row leaves nothing to scroll, and would make the division below divide by zero.
  if (at < 0 || rows < 2) return;
  const float place = static_cast<float>(at) / static_cast<float>(rows - 1);
  // The scroll position runs from 1 at the top to 0 at the bottom. The third of five rows has
  // place 0.5 and lands in the middle; the first gives 1 and the last 0.
  scroll->SetVerticalNormalizedPosition(1 - place);
}

}  // namespace tuvex
