#include "data/PlayerControllerShowSeam.h"

#include <set>
#include <string_view>

#include "platform/Log.h"

namespace tuvex {
namespace {

struct State {
  PlayerControllerShowSeam::Answers answers;
  std::set<std::string, std::less<>> warned;
};

State& Current() {
  static State state;
  return state;
}

const ShowList& NoShows() {
  static const ShowList empty;
  return empty;
}

// Asks the registered answer, or logs once and gives what a fresh install holds.
template <class F, class R, class... A>
R Ask(const F& answer, std::string_view question, R fallback, A&&... args) {
  if (answer) return answer(std::forward<A>(args)...);
  if (Current().warned.emplace(question).second)
    platform::Log("PlayerController.{} asked before the player state exists: answered as a fresh install", question);
  return fallback;
}

}  // namespace

int32_t PlayerControllerShowSeam::Year() { return Ask(Current().answers.Year, "year", int32_t{0}); }

int32_t PlayerControllerShowSeam::Month() { return Ask(Current().answers.Month, "month", int32_t{0}); }

int32_t PlayerControllerShowSeam::GetCurrentShowType() {
  return Ask(Current().answers.GetCurrentShowType, "GetCurrentShowType", int32_t{-1});
}

const ShowList& PlayerControllerShowSeam::MyShows() {
  const ShowList* list = Ask(Current().answers.MyShows, "MyShows", static_cast<const ShowList*>(nullptr));
  return list ? *list : NoShows();
}

std::shared_ptr<Show> PlayerControllerShowSeam::CurrentHouseShow() {
  return Ask(Current().answers.CurrentHouseShow, "CurrentHouseShow", std::shared_ptr<Show>());
}

Segment::TitleMatchType PlayerControllerShowSeam::ChampOneType() {
  return Ask(Current().answers.ChampOneType, "ChampOneType", Segment::TitleMatchType::NONE);
}

Segment::TitleMatchType PlayerControllerShowSeam::ChampTwoType() {
  return Ask(Current().answers.ChampTwoType, "ChampTwoType", Segment::TitleMatchType::NONE);
}

tuvex::GameMode PlayerControllerShowSeam::GameMode() {
  return Ask(Current().answers.GameMode, "gameMode", tuvex::GameMode::PROGRAMM);
}

std::vector<PlayerControllerShowSeam::ChampionSlots> PlayerControllerShowSeam::Champions() {
  return Ask(Current().answers.Champions, "champions", std::vector<ChampionSlots>{});
}

std::shared_ptr<BaseCard> PlayerControllerShowSeam::GetCard(int32_t cardId) {
  return Ask(Current().answers.GetCard, "GetCard", std::shared_ptr<BaseCard>(), cardId);
}

std::string PlayerControllerShowSeam::SecondFedKey() {
  return Ask(Current().answers.SecondFedKey, "SecondFedKey", std::string());
}

void PlayerControllerShowSeam::Register(Answers answers) { Current().answers = std::move(answers); }

void PlayerControllerShowSeam::Unregister() { Current() = State{}; }

}  // namespace tuvex
