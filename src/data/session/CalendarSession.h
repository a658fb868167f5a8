#pragma once
// What the calendar, the results commit and the news page share between shows: whether the next
// showing of the calendar works out the TV rating bonus (the commit sets it, the calendar reads
// and clears it), and whether the rivals' news has been generated since the month turned (the
// roll-over clears it, the news page sets it when it gathers).
namespace tuvex {

class CalendarSession {
 public:
  static CalendarSession& Instance();

  // UICalendar.isTVReward: the latest show's TV placing is still to be counted.
  bool isTVReward = false;
  // UIActivity.isFedGenerated: the rival federations' news is current.
  bool isFedGenerated = false;
};

}  // namespace tuvex
