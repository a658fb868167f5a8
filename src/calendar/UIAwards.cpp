/*
 * Proposes the year's award winners from the finished shows, puts them in the screen's pickers,
 * and on confirm records the holders and raises the bonus stats. Prepare empties the screen and
 * has to run before SetAwards, since it would wipe the proposals. SetAwards narrows the roster to
 * the active brand, ranks it once per award and hands the first of each ranking to that award's
 * picker. ConfirmAwards works from awardHolders and statHolders, so choices changed since the
 * proposal count. The bonus mode fixed in SetAwards also decides whether confirming raises stats.
 */
#include "calendar/UIAwards.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "data/cards/FlavorBaseCard.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/show/Calendar.h"
#include "data/show/ShowHistory.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "player/PlayerController.h"
#include "shell/ScreenRegistry.h"
#include "shell/SoundController.h"
#include "shell/UIController.h"
#include "shell/kit/UISelector.h"
#include "shell/screens/UIPopUp.h"

namespace tuvex {
namespace {

using Wrestlers = std::vector<std::shared_ptr<WrestlerBaseCard>>;
using Align = WrestlerBaseCard::Align;

bool IsFace(const WrestlerBaseCard& w) {
  const Align a = w.currentCharacterAllignment;
  return a == Align::Pure_Good || a == Align::Heroic || a == Align::Honorable;
}
bool IsHeel(const WrestlerBaseCard& w) {
  const Align a = w.currentCharacterAllignment;
  return a == Align::Dirty || a == Align::Despicable || a == Align::Pure_Evil;
}
bool IsTweener(const WrestlerBaseCard& w) { return w.currentCharacterAllignment == Align::Tweener; }

// A stable high-to-low ordering by a group first (true before false), then by points.
template <class Group, class Points>
Wrestlers Ordered(Wrestlers list, Group group, Points points) {
  // The points are worked out once per wrestler here, because the sort compares each one many
  // times and a points function may be costly.
  std::vector<std::pair<std::shared_ptr<WrestlerBaseCard>, float>> keyed;
  keyed.reserve(list.size());
  for (auto& w : list) keyed.emplace_back(w, points(*w));
  std::stable_sort(keyed.begin(), keyed.end(), [&group](const auto& a, const auto& b) {
    // The group only orders, it doesn't filter: a man with 0 points stands before a woman with 50
    // when the group is men, but with no man in the list the best woman comes first.
    const bool ga = group(*a.first), gb = group(*b.first);
    if (ga != gb) return ga;
    return a.second > b.second;
  });
  for (std::size_t i = 0; i < keyed.size(); ++i) list[i] = std::move(keyed[i].first);
  return list;
}

// The same answer for everybody makes the group comparison a tie, so points alone decide.
constexpr auto ANYONE = [](const WrestlerBaseCard&) { return false; };

}  // namespace

UIAwards::UIAwards() {
  // The award holders are made once with the screen; SetAwards empties them for each year.
  texts.assign(AWARDS + BONUSES, SELECT);
  // Holders are card ids, with 0 for nobody. Awards and bonuses are held apart here, while texts
  // runs through both: awards at 0-5, bonuses at 6-8.
  awardHolders.assign(AWARDS, 0);
  statHolders.assign(BONUSES, 0);
}

void UIAwards::Register(ScreenRegistry& screens) {
  screens.Register(ScreenType::Awards, [](platform::GameObject* parent) { return UIAwards::Build(parent); });
}

UIAwards* UIAwards::Instance() {
  UIController* screens = UIController::Instance();
  Panel* screen = screens ? screens->GetScreen(ScreenType::Awards) : nullptr;
  return screen ? screen->GetComponent<UIAwards>() : nullptr;
}

void UIAwards::OnEnable() {
  Panel::OnEnable();
  if (platform::UIScrollView* s = scroll.Get()) s->SetVerticalNormalizedPosition(1);
  // The match name label belongs to the controller, not to this screen, so it is hidden each time
  // the screen is enabled.
  if (UIController* screens = UIController::Instance())
    if (platform::UILabel* name = screens->matchName.Get()) name->GetGameObject()->SetActive(false);
}

// Leaves awardHolders and statHolders alone; SetAwards resets those.
void UIAwards::Prepare() {
  for (UISelector* picker : selectors)
    if (picker) picker->selectedCard = nullptr;
  std::fill(texts.begin(), texts.end(), SELECT);
  giveAwardsInteractable = false;
  AwardsChanged();
}

// Copies the state to the widgets, so a change to texts or giveAwardsInteractable shows only after
// this call.
void UIAwards::AwardsChanged() {
  for (std::size_t i = 0; i < textLabels.size() && i < texts.size(); ++i)
    if (platform::UILabel* label = textLabels[i].Get()) label->SetText(texts[i]);
  if (platform::UIButton* button = giveAwardsButton.Get()) button->SetInteractable(giveAwardsInteractable);
}

std::array<Wrestlers, UIAwards::AWARDS> UIAwards::Orderings(Wrestlers candidates, int32_t year) {
  // Each kind of points walks the year's shows once per wrestler: worked out once and looked up,
  // and only for the wrestlers who can score at all.
  const std::unordered_set<int32_t> scorers = Scorers(year);
  // The raw pointers stay valid as keys because the orderings below keep sharing the same
  // wrestlers.
  std::unordered_map<const WrestlerBaseCard*, std::array<float, 4>> points;
  points.reserve(candidates.size());
  for (const auto& w : candidates)
    points[w.get()] = scorers.count(w->id) == 0
                          ? std::array<float, 4>{}
                          : std::array<float, 4>{w->GetWinMatchPoints(year), w->GetWinTagPoints(year),
                                                 w->GetPopularPoints(year), w->GetHatedPoints(year)};
  // The index k follows the array above: 0 match wins, 1 tag wins, 2 popular, 3 hated.
  const auto kind = [&points](std::size_t k) {
    return [&points, k](const WrestlerBaseCard& w) { return points.at(&w)[k]; };
  };
  std::array<Wrestlers, AWARDS> orders;
  const auto men = [](const WrestlerBaseCard& w) { return w.gender; };
  const auto women = [](const WrestlerBaseCard& w) { return !w.gender; };
  // This empties candidates, so the points table has to be filled before it.
  orders[0] = Ordered(std::move(candidates), men, kind(0));
  orders[1] = Ordered(orders[0], ANYONE, kind(1));
  const std::shared_ptr<WrestlerBaseCard> partner = orders[1].empty() ? nullptr : orders[1][0];
  // The partner himself gets 0, so a wrestler who has won points in a team with him moves ahead.
  // If nobody has, all tie and the previous order stands.
  orders[2] = Ordered(orders[1], ANYONE, [year, &partner, &scorers](const WrestlerBaseCard& w) {
    return partner && &w != partner.get() && scorers.count(w.id) != 0 ? w.GetWinTeamPoints(year, *partner) : 0.0f;
  });
  const auto popular = kind(2);
  orders[3] = Ordered(orders[2], IsFace, popular);
  // A first place with 0 points means no face scored, so tweeners are put in front instead: with
  // every face at 0 and a tweener at 12, the tweener wins. Without faces, a heel who has points
  // stays first.
  if (!orders[3].empty() && popular(*orders[3][0]) == 0) orders[3] = Ordered(orders[3], IsTweener, popular);
  const auto hated = kind(3);
  orders[4] = Ordered(orders[3], IsHeel, hated);
  if (!orders[4].empty() && hated(*orders[4][0]) == 0) orders[4] = Ordered(orders[4], IsTweener, hated);
  orders[5] = Ordered(orders[4], women, kind(0));
  return orders;
}

std::unordered_set<int32_t> UIAwards::Scorers(int32_t year) {
  // Every kind of points is earned by winning a match or by talking in a finished show of the
  // year; nobody else has any.
  std::unordered_set<int32_t> ids;
  // A negative year would turn into a huge index in the unsigned arithmetic below.
  if (year < 0) return ids;
  constexpr auto PER_YEAR = static_cast<std::size_t>(Calendar::SHOWS_PER_YEAR);
  const ShowList& shows = ShowHistory::Current().myShows;
  // Years count from 0, so year 1 starts at index PER_YEAR. Both ends are cut to the list's size,
  // which leaves an empty range for a year not reached yet.
  const std::size_t first = std::min(shows.size(), static_cast<std::size_t>(year) * PER_YEAR);
  const std::size_t last = std::min(shows.size(), first + PER_YEAR);
  for (std::size_t i = first; i < last; ++i) {
    if (!shows[i] || !shows[i]->showFinished) continue;
    for (const Segment& seg : shows[i]->segments) {
      // A match counts for its winners only, a mic or skit segment for everyone who appears in it.
      if (Segment::IsMatchKind(seg.segmentType)) ids.insert(seg.winnerIDs.begin(), seg.winnerIDs.end());
      if (Segment::IsMicOrSkit(seg.segmentType)) ids.insert(seg.cardIDs.begin(), seg.cardIDs.end());
    }
  }
  return ids;
}

Wrestlers UIAwards::Candidates(const PlayerController& player) const {
  Wrestlers all = player.GetWrestlers();
  // With a second brand active the roster splits in two, and only the side now being played may
  // win. Membership goes by characterNumber, not by card id.
  if (!player.IsSecondActive()) return all;
  const auto& fed = player.SFed();
  const bool second = player.IsSecondFed();
  std::erase_if(all, [&](const std::shared_ptr<WrestlerBaseCard>& w) {
    const bool inSecond = fed && fed->wrestlers.count(w->characterNumber) != 0;
    return !w || inSecond != second;
  });
  return all;
}

bool UIAwards::SecondBrandHasFullYear(const PlayerController& player) const {
  const ShowList& shows = player.MyShows();
  // With 60 shows this starts at 12 and looks at 12-59. The size check keeps the unsigned
  // subtraction from wrapping when there are fewer than 48.
  const std::size_t from = shows.size() > YEAR_SHOWS ? shows.size() - YEAR_SHOWS : 0;
  int finished = 0;
  for (std::size_t i = from; i < shows.size(); ++i)
    if (shows[i] && shows[i]->showFinished && !shows[i]->segments.empty()) ++finished;
  return finished >= FULL_YEAR_SHOWS;
}

void UIAwards::ShowBonuses(bool shown, const PlayerController& player) {
  // Kept for RaiseBonuses, which raises nothing while the bonuses are hidden.
  bonusesShown_ = shown;
  std::string acronym;
  const auto& feds = DataLoader::Instance().federations;
  if (const int32_t f = player.SecondFederation(); f >= 0 && static_cast<std::size_t>(f) < feds.size())
    acronym = feds[static_cast<std::size_t>(f)].Acronym;
  for (int k = 0; k < BONUSES; ++k) {
    const auto at = static_cast<std::size_t>(k);
    // Bonus pickers follow the award pickers, so bonus 0 is selector 6. Only the picker is hidden;
    // its caption stays to explain how to earn the bonus.
    if (UISelector* picker = at + AWARDS < selectors.size() ? selectors[at + AWARDS] : nullptr)
      picker->GetGameObject()->SetActive(shown);
    const std::string stat = STATS[at];
    const std::string caption = shown ? "Add +1 " + stat + " to this Wrestler"
                                      : "Complete full year of " + acronym + "\nto be able to add\n+1 " + stat +
                                            " to a Wrestler";
    if (platform::UILabel* label = statsTexts[at].Get()) label->SetText(caption);
  }
}

void UIAwards::Choose(int index, const std::shared_ptr<WrestlerBaseCard>& wrestler) {
  UISelector* picker = static_cast<std::size_t>(index) < selectors.size() ? selectors[static_cast<std::size_t>(index)]
                                                                         : nullptr;
  if (!picker || !wrestler) return platform::Log("UIAwards: award {} has no picker; nothing proposed", index);
  picker->SelectCard(wrestler);
}

void UIAwards::SetAwards() {
  PlayerController* player = UIController::Player();
  if (!player) return platform::Log("UIAwards.SetAwards: no player state; nothing proposed");
  statHolders.assign(BONUSES, 0);
  // Last year's winners would otherwise count towards this year's confirm.
  awardHolders.assign(AWARDS, 0);
  const bool second = player->IsSecondActive() && player->IsSecondFed();
  ShowBonuses(!second || SecondBrandHasFullYear(*player), *player);
  Wrestlers candidates = Candidates(*player);
  // From here on each ordering holds at least two wrestlers, which is what lets the loop below
  // take element 0 unchecked.
  if (candidates.size() < 2) {
    platform::Log("UIAwards: {} candidates; the player chooses every award", candidates.size());
    return AwardsChanged();
  }
  const auto orders = Orderings(std::move(candidates), player->Year());
  for (int k = 0; k < AWARDS; ++k) Choose(k, orders[static_cast<std::size_t>(k)][0]);
  const int32_t fed = second ? player->SecondFederation() : player->Federation();
  if (UIFedImage* logo = header.Get()) {
    logo->GetGameObject()->SetActive(true);
    logo->Init(fed);
  }
}

// Returns the merch cards earned without adding them to the collection; the caller hands them out.
std::vector<int32_t> UIAwards::RaiseBonuses(PlayerController& player) {
  std::vector<int32_t> gifts;
  for (int k = 0; k < BONUSES && bonusesShown_; ++k) {
    const int32_t id = statHolders[static_cast<std::size_t>(k)];
    const auto wrestler = id != 0 ? player.GetWrestlerCard(id) : nullptr;
    if (!wrestler) {
      if (id != 0) platform::Log("UIAwards: bonus wrestler {} is no longer in the collection; skipped", id);
      continue;
    }
    // The order matches STATS: skill, mic, pop.
    if (k == 0) wrestler->IncreaseSkillRating();
    if (k == 1) wrestler->IncreaseMicRating();
    if (k == 2) wrestler->IncreasePopRating();
    const WrestlerBaseCard& w = *wrestler;
    // Checked after each raise, so one wrestler may take several bonuses: one point short in both
    // mic and pop, he fails here after the mic bonus and passes after the pop bonus.
    if (w.currentCharacterStatus <= WrestlerBaseCard::Status::Jobber || w.CurrentSkill() < w.MaxSkill() ||
        w.CurrentMic() < w.MaxMic() || w.CurrentPop() < w.MaxPop())
      continue;
    for (const auto& [flavorId, flavor] : DataLoader::Instance().flavors) {
      if (!flavor || flavor->unlockRequirements.MaxOut != wrestler->id) continue;
      // A wrestler already at his maximum can pass the check for more than one bonus, so the list
      // is searched to gift the card once.
      if (!player.IsOwned(flavor->id) && std::find(gifts.begin(), gifts.end(), flavor->id) == gifts.end())
        gifts.push_back(flavor->id);
      break;
    }
  }
  return gifts;
}

void UIAwards::ConfirmAwards() {
  PlayerController* player = UIController::Player();
  if (!player) return platform::Log("UIAwards.ConfirmAwards: no player state; nothing recorded");
  // Stops a second confirm from raising the stats again, so the winners are recorded before the
  // bonuses are applied.
  if (player->AwardExists()) return platform::Log("UIAwards: this year's awards are recorded already; nothing changes");
  player->SetAwards(awardHolders);
  const std::vector<int32_t> gifts = RaiseBonuses(*player);
  UIPopUp* popUp = gifts.empty() ? nullptr : UIPopUp::Current();
  // Covers both no gifts and gifts with no pop-up to show them; in the second case the gifts are
  // only logged, while the cards are still saved.
  if (!popUp) {
    if (!gifts.empty()) platform::LogWarning("UIAwards: no pop-up to give {} merch cards in", gifts.size());
    player->SaveMyCards();
    return;
  }
  // Set before Show, so the pop-up has its cards when it opens.
  popUp->giftCards = gifts;
  popUp->Show(MERCH_UNLOCKED);
  if (SoundController* sound = SoundController::Instance()) sound->PlayUpgrade();
}

}  // namespace tuvex
