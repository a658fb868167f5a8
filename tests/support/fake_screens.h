#pragma once
// Stand-in screens for the tests of the game data: every question the data asks of the screens
// above it (the screen manager, the show setup, the tutorial) is answered from a plain public
// field a test sets. Its answers are registered for as long as it lives.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/seams/UIControllerSeam.h"
#include "data/session/BookingSession.h"
#include "data/session/TutorialState.h"
#include "data/show/Week.h"

namespace tuvex::test {

struct FakeScreens {
  // UIController: the rival results screen is current; the mic-spot setup is or was.
  bool otherFed = false;
  bool previousMic = false;
  // UIController::fedBelts: belt pictures by federation, then by title type.
  std::map<int32_t, std::vector<std::string>> belts;
  // UIShowSetup: the week being booked, and whether the crossover match is.
  std::optional<Week>& bookedWeek = BookingSession::Instance().week;
  // The match being booked is the crossover card.
  void SetCrossover(bool on) {
    BookingSession::Instance().currentMatchId = on ? BookingSession::CROSSOVER_MATCH : BookingSession::STANDARD_MATCH;
  }
  // UITutorial::isTutorial.
  bool& tutorial = TutorialState::Instance().running;

  FakeScreens() {
    UIControllerSeam::isCurrentOtherFed.Register([this] { return otherFed; });
    UIControllerSeam::isPreviousMic.Register([this] { return previousMic; });
    UIControllerSeam::fedBelts.Register([this](int32_t federation) {
      const auto it = belts.find(federation);
      return it == belts.end() ? std::vector<std::string>{} : it->second;
    });
    BookingSession::Instance() = {};
    TutorialState::Instance() = {};
  }

  ~FakeScreens() {
    UIControllerSeam::isCurrentOtherFed.Unregister();
    UIControllerSeam::isPreviousMic.Unregister();
    UIControllerSeam::fedBelts.Unregister();
    BookingSession::Instance() = {};
    TutorialState::Instance() = {};
  }

  FakeScreens(const FakeScreens&) = delete;
  FakeScreens& operator=(const FakeScreens&) = delete;
};

}  // namespace tuvex::test
