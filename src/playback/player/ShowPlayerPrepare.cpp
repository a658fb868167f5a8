// The show player's preparation of a segment: the set piece and the X-factor props at ringside,
// the weapons, the referee, the ending, and the staging that plays the segment (a match script,
// a tag match, a battle royal, a mic spot or skit, or a quick view).
#include <algorithm>
#include <string>
#include <vector>

#include "data/cards/BaseCard.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/cards/XFactorBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/session/TutorialState.h"
#include "data/show/Segment.h"
#include "data/show/Show.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "playback/player/QuickBackdrops.h"
#include "playback/player/QuickSim.h"
#include "playback/player/QuickSimTemplates.h"
#include "playback/player/ShowPlayer.h"
#include "playback/ring/WAniationManager.h"

namespace tuvex {
namespace {

using Type = Segment::SegmentType;

// Logs the line the first time only. The caller owns the flag, so the silence lasts as long as
// that flag stays true.
void Once(bool& said, std::string_view line) {
  if (said) return;
  said = true;
  platform::Log(line);
}

std::string Turned(const std::string& side) { return side == "A" ? "B" : "A"; }

// Counts the filled entries; a team may hold null places, so its size alone can be larger than the
// number of wrestlers.
int Count(const ShowPlayer::Team& team) {
  return static_cast<int>(std::count_if(team.begin(), team.end(), [](const auto& w) { return w != nullptr; }));
}

// Null for a slot outside the segment's cards as well as for an empty slot, so callers need a
// single check.
const BaseCard* Slot(const Segment& segment, int slot) {
  if (slot < 0 || slot >= static_cast<int>(segment.cards.size())) return nullptr;
  return segment.cards[static_cast<std::size_t>(slot)].get();
}

// The wrestler card of a team's first entry, known to the catalogue; null otherwise.
const WrestlerBaseCard* First(const ShowPlayer::Team& team) {
  if (team.empty() || !team[0]) return nullptr;
  return DataLoader::Instance().FindWrestler(team[0]->id) ? team[0].get() : nullptr;
}

// Maps a mic spot card to the index of its quick view in sims. Cards 1203 to 1205 also depend on
// the head count: card 1204 gives 9 with one or three speakers and 26 with two. Unlisted ids,
// including the 0 used for no card, give 9.
int MicSpotTemplate(int id, int speakers) {
  switch (id) {
    case 301: case 553: return 10;
    case 302: return 11;
    case 303: return 12;
    case 304: return 13;
    case 305: return 14;
    case 313: return 15;
    case 314: return 16;
    case 782: case 783: return 8;
    case 1203: case 1204: case 1205: return speakers == 1 || speakers == 3 ? 9 : 26;
    default: return 9;
  }
}

// The skit counterpart of MicSpotTemplate, with the same fallback of 9. The two tables differ for
// most ids, so a new card must be entered in the table of its own segment type.
int SkitTemplate(int id, int speakers) {
  switch (id) {
    case 291: return 11;
    case 292: return 23;
    case 293: case 294: return 24;
    case 295: case 296: return 25;
    case 323: return 17;
    case 324: return 18;
    case 325: return 19;
    case 500: return 20;
    case 548: return 21;
    case 550: case 551: case 799: return 22;
    case 782: case 783: return 8;
    case 1206: return speakers == 1 || speakers == 3 ? 9 : 26;
    case 1207: return 26;
    case 1208: return 27;
    case 1219: return 28;
    default: return 9;
  }
}

}  // namespace

// A disqualification value of 1 to 5 decides the ending before the slot is looked at, so the
// answer is then the same for every slot. Otherwise the card in the slot decides, and an empty
// slot gives NONE.
FinisherType ShowPlayer::GetFinisherType(int slot) const {
  const Segment* segment = segment_;
  if (!segment) return FinisherType::NONE;
  switch (segment->DisQualify) {
    case 1: return FinisherType::TLD;
    case 2: return FinisherType::CO;
    case 3: return FinisherType::DDQ;
    case 4: return FinisherType::DCO;
    case 5: return FinisherType::DQ;
    default: break;
  }
  const BaseCard* card = Slot(*segment, slot);
  if (!card) return FinisherType::NONE;
  // An X-factor card counts only if it passed. Cards of other types go straight on to the id
  // check.
  if (card->cardType == CardType::XFACTOR) {
    const auto* xfactor = dynamic_cast<const XFactorBaseCard*>(card);
    if (!xfactor || !xfactor->isPass) return FinisherType::NONE;
  }
  switch (card->id) {
    case 811: return FinisherType::STOLEN;
    case 835: return FinisherType::X835;
    case 836: return FinisherType::X836;
    case 837: return FinisherType::X837;
    default: return FinisherType::NONE;
  }
}

// Slot 11 belongs to team 1 and slot 12 to team 2. The winning side's slot is asked first; the
// losing side's slot matters only for STOLEN. If team 2 won and slot 12 gives nothing, a passed
// 811 in slot 11 still ends the match as STOLEN, while an 835 there is ignored.
FinisherType ShowPlayer::MatchEnding() const {
  const Segment* segment = segment_;
  if (!segment) return FinisherType::NONE;
  const bool firstWon = !segment->winners.empty() && segment->winners[0] && !segment->team1.empty() &&
                        segment->team1[0] && segment->winners[0]->id == segment->team1[0]->id;
  const int own = firstWon ? 11 : 12;
  const FinisherType f = GetFinisherType(own);
  if (f != FinisherType::NONE) return f;
  return GetFinisherType(firstWon ? 12 : 11) == FinisherType::STOLEN ? FinisherType::STOLEN : FinisherType::NONE;
}

// Chooses where the speakers stand, by the id of the card in slot 0. A layout made for that card
// wins, except that cards 1203 to 1206 with exactly two speakers take the two-speaker layout.
// Cards without their own layout also take it for two speakers, and otherwise get micskitLayout
// under the default id.
ShowPlayer::CustomLayout ShowPlayer::ChooseLayout(int defaultId) {
  micskitLayout.id = defaultId;
  const int c = segment_ ? (Slot(*segment_, 0) ? Slot(*segment_, 0)->id : 0) : 0;
  auto own = std::find_if(customLayouts.begin(), customLayouts.end(), [c](const CustomLayout& l) { return l.id == c; });
  const bool hasOwn = own != customLayouts.end();
  if (!hasOwn || (c >= 1203 && c <= 1206)) {
    if (segment_ && Count(segment_->team1) == 2) {
      auto two = std::find_if(customLayouts.begin(), customLayouts.end(),
                              [](const CustomLayout& l) { return l.id == TWO_SPEAKERS; });
      CustomLayout layout = two != customLayouts.end() ? *two : micskitLayout;
      // Only the places and sizes are borrowed; the id still names the card or the default. Card
      // 1203 with two speakers and a layout of its own therefore returns the TWO_SPEAKERS
      // positions with id 1203.
      layout.id = hasOwn ? own->id : defaultId;
      return layout;
    }
  }
  if (hasOwn) return *own;
  return micskitLayout;
}

// The end is put off through CallLater rather than run here, so PrepearSegment can finish and fire
// SegmentPrepared before the segment is over.
void ShowPlayer::EndUnstaged(const char* why) {
  platform::Log("ShowPlayer.PrepearSegment: segment {} is not staged ({}); it ends on the next frame", segmentNum, why);
  if (WAniationManager* manager = animManger.Get()) manager->CallLater("SegmentDone", 0);
}

// Puts the match's set piece and each X-factor card's prop into the scene. It also collects the
// weapons the match will use and may change the script, so it has to run before either is read.
void ShowPlayer::PlaceProps(std::vector<XWeapon>& weapons, int& script) {
  Segment& segment = *segment_;
  platform::GameObject* container = specialContainer.Get() ? specialContainer->GetGameObject() : nullptr;
  const BaseCard* main = Slot(segment, 0);
  if (main && main->cardType == CardType::MATCH && DataLoader::CheckMatch(main->id))
    specialMatch = platform::Instantiate("Matches/" + std::to_string(main->id), container);
  for (int a = 0; a < static_cast<int>(segment.cards.size()); ++a) {
    const BaseCard* card = Slot(segment, a);
    if (!card || card->cardType != CardType::XFACTOR) continue;
    const auto* xfactor = dynamic_cast<const XFactorBaseCard*>(card);
    const bool backfired = xfactor && xfactor->isBackfire;
    // Slot 11 gives side A and any other slot side B, and a backfire swaps them. A backfired card
    // in slot 11 works out as true != true, which is false, so its weapon goes to side B.
    const std::string side = (a == 11) != backfired ? "A" : "B";
    const int id = card->id;
    // These entries are for a match staged in the ring. A quick view gets none of them, though the
    // WeaponPunch entry further down is added in both cases.
    if (!isQuick()) {
      if (id == 808 || id == 809) {
        weapons.push_back({std::to_string(id), side, nullptr, 0});
        // These two cards force the first script, replacing the random choice made in
        // PrepearSegment.
        script = 0;
      } else if (id == 810 || id == 812 || id == 813 || id == 814) {
        weapons.push_back({std::to_string(id), side, nullptr, 0});
      } else if (id == 815) {
        weapons.push_back({"Table", "A", nullptr, 0});
      } else if (id == 816) {
        weapons.push_back({"Botch", "A", nullptr, 0});
      }
    }
    platform::GameObject* prop = platform::Instantiate("Matches/" + std::to_string(id), container);
    // A card without a prop has nothing to scatter, but a weapon entry added for it above stays in
    // the list.
    if (!prop) continue;
    xFactor.emplace_back(prop);
    if (id >= 823 && id <= 833) {
      // The entry below hands the prop's transform to the staging as the source of the weapons, so
      // a set without parts is left out.
      if (prop->ChildCount() == 0)
        platform::Log("ShowPlayer.PrepearSegment: the weapon set {} has no parts; no weapon is swung", id);
      else
        weapons.push_back({"WeaponPunch", side, platform::Transform::Of(prop), 0});
    }
    // This prop stays whole where it was instantiated; the others have their parts spread around
    // the ring.
    if (id == 834) continue;
    // The pool is filled afresh for each prop and a place is removed once used. Parts of one prop
    // therefore never share a place, but parts of two different props can.
    std::vector<platform::Transform*> pool;
    for (auto& point : points)
      if (point.Get()) pool.push_back(point.Get());
    for (int i = 0; i < prop->ChildCount(); ++i) {
      if (pool.empty()) {
        platform::Log("ShowPlayer.PrepearSegment: prop {} has more parts than ringside places; the rest stay put", id);
        break;
      }
      const auto at = static_cast<std::size_t>(platform::RandomInt(0, static_cast<int32_t>(pool.size())));
      platform::Transform::Of(prop->GetChild(i))->SetPosition(pool[at]->Position());
      pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    }
  }
}

// Stages every kind of match, as a quick view or in the ring. It returns false when a needed
// wrestler card or the winner is missing, and PrepearSegment then ends the segment. The manager
// must not be null, and a full MATCH outside the tutorial needs at least one entry in randomPaths;
// the caller checks both.
bool ShowPlayer::StageMatch(std::vector<XWeapon> weapons, int script) {
  Segment& segment = *segment_;
  WAniationManager* manager = animManger.Get();
  const bool tutorialOn = TutorialState::IsRunning();
  const FinisherType f = MatchEnding();
  const bool firstWon = !segment.winners.empty() && segment.winners[0] && !segment.team1.empty() &&
                        segment.team1[0] && segment.winners[0]->id == segment.team1[0]->id;
  // Zero stands for no winner in a quick view request.
  const auto winner = [&] { return segment.winners.empty() || !segment.winners[0] ? 0 : segment.winners[0]->id; };
  const auto quick = [&](int index, std::vector<Team> teams, std::vector<XWeapon> given, FinisherType ending) {
    QuickSim({index, winner(), std::move(given), ending, std::move(teams)});
  };
  switch (segment.segmentType) {
    case Type::MATCH: {
      // The quick view receives the teams in their own order together with the winner's id, so the
      // weapon sides are not turned here.
      if (isQuick()) return quick(0, {segment.team1, segment.team2}, weapons, f), true;
      // In the tutorial, segment 0 plays text 0 and any other single match plays text 2; text 1 is
      // kept for the tag match.
      const std::string& text = tutorialOn ? tutorial[segmentNum == 0 ? 0 : 2]
                                           : randomPaths[static_cast<std::size_t>(script)];
      // The sequence takes the winner first and the loser second, whichever team they came from.
      const WrestlerBaseCard* one = First(firstWon ? segment.team1 : segment.team2);
      const WrestlerBaseCard* two = First(firstWon ? segment.team2 : segment.team1);
      if (!one || !two || segment.winners.empty() || !segment.winners[0]) return false;
      // Side A has to mean the winner, who is now passed first. If team 2 won, its weapon from
      // slot 12 was marked B and becomes A here.
      if (!firstWon)
        for (XWeapon& w : weapons) w.side = Turned(w.side);
      const BaseCard* card = Slot(segment, 0);
      const bool cage = card && (card->id == 228 || card->id == 238);
      // Reversal is a coin toss, switched off in the tutorial so that its match plays the same way
      // each time.
      const bool reverse = !tutorialOn && platform::RandomFraction() > 0.5f;
      manager->PlayMatchSequence(*one, *two, text, cage, reverse, std::move(weapons), f);
      return true;
    }
    case Type::TAG_MATCH:
    case Type::TAG3_MATCH: {
      if (isQuick())
        return quick(segment.segmentType == Type::TAG_MATCH ? 3 : 4, {segment.team1, segment.team2}, weapons, f), true;
      const WrestlerBaseCard* one = First(firstWon ? segment.team1 : segment.team2);
      const WrestlerBaseCard* two = First(firstWon ? segment.team2 : segment.team1);
      if (!one || !two || segment.winners.empty() || !segment.winners[0]) return false;
      if (!firstWon)
        for (XWeapon& w : weapons) w.side = Turned(w.side);
      manager->PlayMatchSequence(*one, *two, tutorialOn ? tutorial[1] : tagteam, false, false, std::move(weapons), f);
      // The match sequence starts with the two lead wrestlers, then the full teams follow in the
      // same winner-first order.
      PlayTagTeam(firstWon ? segment.team1 : segment.team2, firstWon ? segment.team2 : segment.team1, !tutorialOn);
      return true;
    }
    // Matches of three or four sides have no ring staging here, so they are quick views even when
    // isQuick() is false. The same goes for TAG2_MATCH below.
    case Type::MATCH3:
    case Type::MATCH4:
      quick(segment.segmentType == Type::MATCH3 ? 1 : 2, {segment.team1, segment.team2, segment.team3, segment.team4},
            weapons, f);
      return true;
    case Type::TAG2_MATCH:
      quick(7, {segment.team1, segment.team2}, weapons, f);
      return true;
    case Type::BATTLE_ROYAL_10:
    case Type::BATTLE_ROYAL_20:
      if (isQuick())
        return quick(segment.segmentType == Type::BATTLE_ROYAL_10 ? 5 : 6, {segment.team1}, {}, FinisherType::NONE),
               true;
      if (segment.winners.empty() || !segment.winners[0] || !First(segment.team1)) return false;
      // Set before the call because PlayBattleRoyal clears it again when it falls back to a quick
      // view.
      isBR = true;
      PlayBattleRoyal(segment.team1, segment.winners[0]);
      return true;
    default: return true;
  }
}

void ShowPlayer::StageMicSkit() {
  Segment& segment = *segment_;
  const BaseCard* card = Slot(segment, 0);
  const int id = card ? card->id : 0;
  const int speakers = Count(segment.team1);
  const bool mic = segment.segmentType == Type::MIC_SPOT;
  if (isQuick()) {
    QuickRequest request;
    request.templateIndex = mic ? MicSpotTemplate(id, speakers) : SkitTemplate(id, speakers);
    // These two cards are shown without wrestlers, so the request carries an empty team.
    const bool silent = id == 782 || id == 783;
    const bool reversed = !mic && id >= 292 && id <= 296;
    Team team = silent ? Team{} : segment.team1;
    if (reversed) {
      std::reverse(team.begin(), team.end());
      // The last of the original order stands first after the reversal, and is named as the
      // winner. For a team of A, B, C the view gets C, B, A with C's id.
      if (!segment.team1.empty() && segment.team1.back()) request.winner = segment.team1.back()->id;
    }
    request.teams = {team};
    QuickSim(std::move(request));
    // The type is written with its namespace because plain QuickSim means the method inside this
    // class. If no view could be made, sim is null and the backdrop is skipped.
    if (tuvex::QuickSim* view = sim.Get() ? sim->GetComponent<tuvex::QuickSim>() : nullptr)
      QuickBackdrops::Show(*view, id, mic ? QuickBackdrops::MIC_SPOT_DEFAULT : QuickBackdrops::SKIT_DEFAULT);
    const WrestlerBaseCard* seller = segment.team1.empty() ? nullptr : segment.team1[0].get();
    if (!mic && id == 1208 && sim.Get() && (!seller || !QuickSimTemplates::ShowMerch(sim.Get(), seller->FrontImage())))
      platform::Log("ShowPlayer.PrepearSegment: the merch skit has no wrestler or no board; its board stays empty");
    return;
  }
  if (mic) {
    const CustomLayout layout = ChooseLayout(297);
    // A mic spot card that is not in the catalogue's mic spots is played as a skit, with the
    // layout already chosen for it.
    if (DataLoader::Instance().micSpots.Find(id)) PlayMicSpot(segment.team1, layout);
    else PlaySkit(segment.team1, layout);
  } else {
    PlaySkit(segment.team1, ChooseLayout(id));
  }
}

// Clears what the last segment left, points segment_ at the new one, sets up the props and then
// chooses the staging. The order matters: the helpers read segment_, and PlaceProps may overwrite
// the script before scriptNumber_ records it. A segmentNum out of range makes at() throw.
void ShowPlayer::PrepearSegment() {
  if (platform::GameObject* view = sim.Get()) platform::Destroy(view);
  sim = nullptr;
  quickRequest.reset();
  stagedLayout.reset();
  segment_ = &show()->segments.at(static_cast<std::size_t>(segmentNum));
  ++preparations_;
  int script = randomPaths.empty() ? 0 : platform::RandomInt(0, static_cast<int32_t>(randomPaths.size()));
  std::vector<XWeapon> weapons;
  PlaceProps(weapons, script);
  scriptNumber_ = script;
  WAniationManager* manager = animManger.Get();
  const Type type = segment_->segmentType;
  // A battle royal is shown without the referee; any other type brings him back after one.
  if (manager && manager->referee.Get())
    manager->referee->GetGameObject()->SetActive(type != Type::BATTLE_ROYAL_10 && type != Type::BATTLE_ROYAL_20);
  if (!manager) {
    Once(stagingTold_, "ShowPlayer.PrepearSegment: no animation manager in the ring; each segment waits for its skip");
  } else if (type == Type::MIC_SPOT || type == Type::SKIT) {
    // The empty script list is tested first, since StageMatch would index it for a full match.
    // Quick views and the other match types do not read it and may go on without scripts.
    StageMicSkit();
  } else if ((type == Type::MATCH && !isQuick() && randomPaths.empty()) || !StageMatch(std::move(weapons), script)) {
    EndUnstaged(randomPaths.empty() ? "no match script" : "a wrestler card is missing");
  }
  // Fires on every path that gets here, even if nothing could be staged, so listeners must not
  // take it as proof that something is playing.
  SegmentPrepared.Invoke();
}

// Builds the view from the template at the request's index and hands it the wrestlers as one flat
// list of ids, team after team, with null entries dropped.
void ShowPlayer::QuickSim(QuickRequest request) {
  std::vector<int> ids;
  for (const Team& team : request.teams)
    for (const auto& w : team)
      if (w) ids.push_back(w->id);
  const int index = request.templateIndex;
  platform::GameObject* source =
      index >= 0 && index < static_cast<int>(sims.size()) ? sims[static_cast<std::size_t>(index)].Get() : nullptr;
  platform::GameObject* container = simContainer.Get() ? simContainer->GetGameObject() : nullptr;
  platform::GameObject* view = source && container ? platform::Instantiate(source, container) : nullptr;
  tuvex::QuickSim* quickView = view ? view->GetComponent<tuvex::QuickSim>() : nullptr;
  if (!quickView) {
    platform::Log("ShowPlayer.QuickSim: no quick view {} in the ring; the segment ends on the next frame", index);
    // An object without the QuickSim component is of no use and would otherwise stay in the
    // container.
    if (view) platform::Destroy(view);
    // The request is kept on failure too, so quickRequest tells what was asked for even when sim
    // is null.
    quickRequest = std::move(request);
    CallLater(SKIP_SEGMENT_CALL, 0);
    return;
  }
  view->SetAsFirstSibling();
  view->SetActive(true);
  sim = view;
  quickView->Setup(request.winner, ids, request.weapons, request.finisherType);
  // The move comes last because Setup above still reads the request's fields.
  quickRequest = std::move(request);
}

void ShowPlayer::QuickSim(int index, int winner, std::vector<XWeapon> xWeapons, FinisherType finisher, const Team& team1,
                          const Team& team2, const Team& team3, const Team& team4) {
  QuickSim({index, winner, std::move(xWeapons), finisher, {team1, team2, team3, team4}});
}

void ShowPlayer::QuickSim(int index, int winner, const Team& team1, const Team& team2, const Team& team3,
                          const Team& team4) {
  QuickSim(index, winner, {}, FinisherType::NONE, team1, team2, team3, team4);
}

void ShowPlayer::PlayTagTeam(const Team& team1, const Team& team2, bool isCustom) {
  if (WAniationManager* manager = animManger.Get()) manager->PlayTagTeam(team1, team2, isCustom);
}

// Tries the ring first and falls back to a quick view if the manager refuses the field or there is
// no winner. A field of 8 gets view 5 and one of 12 gets view 6.
void ShowPlayer::PlayBattleRoyal(const Team& team, const std::shared_ptr<WrestlerBaseCard>& winner) {
  WAniationManager* manager = animManger.Get();
  if (manager && winner && manager->PlayBattleRoyal(team, *winner)) return;
  // Only ten or twenty make the ring's pairs: any other field is shown as a quick view.
  const int size = Count(team);
  platform::Log("ShowPlayer.PlayBattleRoyal: {} wrestlers are not staged in the ring; quick view {}", size,
                size <= 10 ? 5 : 6);
  isBR = false;
  QuickSim({size <= 10 ? 5 : 6, winner ? winner->id : 0, {}, FinisherType::NONE, {team}});
}

void ShowPlayer::PlayMicSpot(const Team& team, const CustomLayout& layout) {
  // Recorded before the manager is asked, so stagedLayout holds the chosen layout even when there
  // is no manager.
  stagedLayout = layout;
  if (WAniationManager* manager = animManger.Get()) manager->PlayMicSpot(team, {layout.id, layout.positions, layout.sizes});
}

void ShowPlayer::PlaySkit(const Team& team, const CustomLayout& layout) {
  stagedLayout = layout;
  if (WAniationManager* manager = animManger.Get()) manager->PlaySkit(team, {layout.id, layout.positions, layout.sizes});
}

}  // namespace tuvex
