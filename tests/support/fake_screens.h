#pragma once
// Stand-in screens for the tests of the game data: every question the data asks of the screens
// above it (the screen manager, the show setup, the tutorial) is answered from a plain public
// field a test sets. Its answers are registered for as long as it lives.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/session/BookingSession.h"
#include "data/session/ScreenState.h"
#include "data/session/TutorialState.h"
#include "data/show/Week.h"

namespace tuvex::test {

struct FakeScreens {
  // UIController: the rival results screen is current; the mic-spot setup is or was.
  bool& otherFed = ScreenState::Instance().isCurrentOtherFed;
  bool& previousMic = ScreenState::Instance().isPreviousMic;
  // UIController::fedBelts: belt pictures by federation, then by title type; naming a federation
  // makes room for it.
  struct Belts {
    std::vector<std::string>& operator[](int32_t federation) {
      auto& all = ScreenState::Instance().fedBelts;
      if (all.size() <= static_cast<std::size_t>(federation)) all.resize(static_cast<std::size_t>(federation) + 1);
      return all[static_cast<std::size_t>(federation)];
    }
  } belts;
  // UIShowSetup: the week being booked, and whether the crossover match is.
  std::optional<Week>& bookedWeek = BookingSession::Instance().week;
  // The match being booked is the crossover card.
  void SetCrossover(bool on) {
    BookingSession::Instance().currentMatchId = on ? BookingSession::CROSSOVER_MATCH : BookingSession::STANDARD_MATCH;
  }
  // UITutorial::isTutorial.
  bool& tutorial = TutorialState::Instance().running;

  FakeScreens() {
    ScreenState::Instance() = {};
    BookingSession::Instance() = {};
    TutorialState::Instance() = {};
  }

  ~FakeScreens() {
    ScreenState::Instance() = {};
    BookingSession::Instance() = {};
    TutorialState::Instance() = {};
  }

  FakeScreens(const FakeScreens&) = delete;
  FakeScreens& operator=(const FakeScreens&) = delete;
};

}  // namespace tuvex::test
