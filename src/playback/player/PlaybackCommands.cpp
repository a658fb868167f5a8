/*
 * Parses, checks and runs the ring-play command. Check and RingPlay both go through Read, so a
 * script is held to the same usage rule before and during the run. RingPlay then needs an open
 * ring, turns the two names into wrestler ids, empties the ring, builds the move under the
 * animation holder and starts it. Wrestlers are looked up before the ring is emptied, so a failed
 * lookup leaves the ring as it was.
 */
#include "playback/player/PlaybackCommands.h"

#include <charconv>
#include <optional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "data/show/Segment.h"
#include "data/show/Show.h"
#include "platform/headless/HeadlessRunner.h"
#include "playback/player/ShowPlayer.h"
#include "playback/ring/MoveTemplate.h"
#include "playback/ring/Referee.h"
#include "playback/ring/RingFigure.h"
#include "playback/ring/WAniationManager.h"
#include "playback/ring/WAnimationItem.h"
#include "playback/ring/WCharPrefab.h"

namespace tuvex {
namespace {

using Command = platform::HeadlessRunner::Command;

std::optional<int32_t> Id(const std::string& text) {
  int32_t id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  // The whole text has to be the number: "12x", an empty text and a value too big for 32 bits all
  // give nothing.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return id;
}

// "A" and "B" stand for the first wrestler of each side of the match being played (the first
// segment from the current one on that has both), so a script can play the booked wrestlers.
std::optional<int32_t> Booked(bool second) {
  const std::shared_ptr<Show>& show = ShowPlayer::show();
  if (!show) return std::nullopt;
  const Segment* current = ShowPlayer::instance ? ShowPlayer::instance->GetSegment() : nullptr;
  // With no current segment the search starts at the show's first. Otherwise segments are skipped
  // until the current one, which is matched by address and not by content.
  bool reached = current == nullptr;
  for (const Segment& segment : show->segments) {
    reached = reached || &segment == current;
    if (!reached || segment.team1.empty() || segment.team2.empty()) continue;
    const auto& side = second ? segment.team2 : segment.team1;
    // A side whose first entry is null doesn't end the search; the next segment with both sides
    // filled is tried.
    if (side[0]) return side[0]->id;
  }
  return std::nullopt;
}

std::optional<int32_t> Wrestler(const std::string& text) {
  if (text == "A" || text == "B") return Booked(text == "B");
  return Id(text);
}

struct Request {
  std::string move;
  std::string first;
  std::string second;
  Direction facing = Direction::LEFT;
  bool blood = false;
};

std::optional<Request> Read(const Command& c, std::string* why) {
  const std::string usage = "usage: ring-play MOVE ID1 ID2 [LEFT|RIGHT] [blood]";
  if (c.args.size() < 3 || c.args.size() > 5) return *why = usage, std::nullopt;
  Request r;
  r.move = c.args[0];
  r.first = c.args[1];
  r.second = c.args[2];
  // Only the form is checked here. Whether "A" or "B" names somebody depends on the show at the
  // time, so RingPlay settles that later.
  for (const std::string& id : {r.first, r.second})
    if (id != "A" && id != "B" && !Id(id)) return *why = usage, std::nullopt;
  if (r.move.empty()) return *why = usage, std::nullopt;
  // The options may come in either order, and a later facing replaces an earlier one.
  for (std::size_t i = 3; i < c.args.size(); ++i) {
    if (c.args[i] == "LEFT") r.facing = Direction::LEFT;
    else if (c.args[i] == "RIGHT") r.facing = Direction::RIGHT;
    else if (c.args[i] == "blood") r.blood = true;
    else return *why = usage, std::nullopt;
  }
  return r;
}

std::optional<std::string> Check(const Command& c) {
  std::string why;
  if (!Read(c, &why)) return why;
  return std::nullopt;
}

bool RingPlay(platform::HeadlessRunner& runner, const Command& c) {
  std::string why;
  const std::optional<Request> r = Read(c, &why);
  if (!r) return runner.Fail(c, "ring-play MOVE ID1 ID2 [LEFT|RIGHT] [blood]", why);
  WAniationManager* manager = WAniationManager::Instance();
  if (!manager || !manager->animationHolder.Get()) return runner.Fail(c, "the ring open", "no ring");
  const std::optional<int32_t> first = Wrestler(r->first);
  const std::optional<int32_t> second = Wrestler(r->second);
  if (!first || !second) return runner.Fail(c, "a match with a wrestler on each side", "none booked");
  manager->Clear();
  // The command takes the ring over: the segment's own quick view gives way with the rest.
  if (ShowPlayer* player = ShowPlayer::instance)
    if (platform::GameObject* view = player->sim.Get()) platform::Destroy(view);
  platform::GameObject* holder = manager->animationHolder->GetGameObject();
  platform::GameObject* object = platform::Instantiate(std::string(MoveTemplate::FOLDER) + r->move, holder);
  WAnimationItem* item = object ? object->GetComponent<WAnimationItem>() : nullptr;
  // The ring has already been emptied by this point, so an unknown move name leaves it without the
  // previous move.
  if (!item) return runner.Fail(c, "a move named " + r->move, "none");
  item->Init(RingFigure::Template(*first), RingFigure::Template(*second), r->facing, Direction::NONE);
  if (r->blood) {
    // As a match marks its bleeders: set before the item is switched on for its turn.
    object->SetActive(false);
    for (WCharPrefab* character : {item->wChar1.Get(), item->wChar2.Get()})
      if (character) character->isBlood = true;
    object->SetActive(true);
  }
  manager->SetCurrentAnimation(item);
  item->PlayAnim();
  if (Referee* referee = manager->referee.Get()) referee->DoMove();
  // One frame is run before returning, so the next command in a script finds the move already
  // under way.
  runner.GetEngine().RunFrame();
  return true;
}

}  // namespace

void PlaybackCommands::Register() { platform::HeadlessRunner::RegisterCommand("ring-play", Check, RingPlay); }

}  // namespace tuvex
