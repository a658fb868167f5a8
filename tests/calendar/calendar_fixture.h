#pragma once
// The calendar's tests run the game's main scene with the calendar's screens registered, a
// started player state with a federation on the small catalogue, and month templates of two
// segments a week (a mic spot, then a match), so that every week of a month with a programme can
// be built.
#include <memory>
#include <string>
#include <vector>

#include "calendar/CalendarScreens.h"
#include "calendar/UICalendar.h"
#include "calendar/UIWeek.h"
#include "data/catalogue/ShowTemplates.h"
#include "data/seams/UIPopUpSeam.h"
#include "data/session/BookingSession.h"
#include "data/session/CalendarSession.h"
#include "data/show/Month.h"
#include "shell/shell_fixture.h"

namespace tuvex::test {

class CalendarTest : public ShellTest {
 protected:
  using SegmentType = Segment::SegmentType;

  void BeforeScene(MainScene& s) override { CalendarScreens::Register(s.Screens()); }

  void SetUp() override {
    ShellTest::SetUp();
    savedTemplates = ShowTemplates::Instance();
    auto& templates = ShowTemplates::Instance();
    templates.months.assign(24, MonthSO{});
    for (auto& month : templates.months)
      for (int32_t week = 0; week < 4; ++week) {
        ShowSO show;
        show.segments.push_back(SegmentSO{SegmentType::MIC_SPOT});
        show.segments.push_back(SegmentSO{SegmentType::MATCH});
        month.shows.push_back(show);
      }
    player->Start();
    player->Init();
    player->SetFederation(0);
    CalendarSession::Instance() = {};
    BookingSession::Instance() = {};
    UICalendar::isReminder = false;
    UICalendar::isSecondFed = false;
    UIPopUpSeam::showMessage.Register([this](std::string_view m) { messages.emplace_back(m); });
  }

  void TearDown() override {
    UIPopUpSeam::showMessage.Unregister();
    ShowTemplates::Instance() = savedTemplates;
    CalendarSession::Instance() = {};
    BookingSession::Instance() = {};
    ShellTest::TearDown();
  }

  UICalendar* Calendar() const { return controller->GetScreen(ScreenType::MainCalendar)->GetComponent<UICalendar>(); }
  UIWeek* Cell(int i) const { return Calendar()->weeks[static_cast<std::size_t>(i)].Get(); }
  UIWeek* House() const { return Calendar()->house.Get(); }

  void OpenCalendar() {
    controller->Open(ScreenType::MainCalendar);
    Frames(1);
  }

  // The month's programme, as the pay-per-view choice leaves it.
  void SetProgramme(int32_t month, int32_t type) {
    if (Month* m = player->Calendar().GetMonth(player->Year(), month)) m->showTypeID = type;
  }

  // A finished show whose main event (its last segment) was won by winners.
  static std::shared_ptr<Show> Finished(std::vector<int32_t> winners = {}, int32_t earnings = 0) {
    auto show = std::make_shared<Show>();
    Segment talk;
    talk.segmentType = SegmentType::MIC_SPOT;
    Segment match;
    match.segmentType = SegmentType::MATCH;
    match.winnerIDs = std::move(winners);
    show->segments = {talk, match};
    show->showFinished = true;
    show->showEarnings = earnings;
    return show;
  }
  void AddFinishedShows(int count) {
    for (int i = 0; i < count; ++i) player->MyShows().push_back(Finished());
  }

  bool MessageShown(int i) const {
    platform::GameObject* message = Cell(i)->message.Get();
    return message && message->ActiveSelf();
  }
  std::string Label(int i) const { return Cell(i)->showName.Get()->Text(); }
  std::string PopUpText() const { return popUp->message->Text(); }
  ScreenType Opened() const { return controller->Current()->screenType; }

  ShowTemplates savedTemplates;
  std::vector<std::string> messages;
};

}  // namespace tuvex::test
