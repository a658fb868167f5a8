#pragma once
// A wrestler's recent results, opened from the back of the wrestler's card: the last three
// segments the wrestler took part in, newest first, each under a header that dates it. It only
// reads the saved shows.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/show/Segment.h"
#include "data/show/ShowList.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIScrollView.h"
#include "results/ResultsTypeDisplay.h"
#include "shell/Panel.h"

namespace tuvex {

class UIResultSingle : public Panel {
 public:
  static constexpr int MOST = 3;
  // Card id of the wrestler shown; the card's back hands it over before opening the screen.
  static int32_t& id;

  struct Found {
    int32_t position = 0;
    bool houseShow = false;
    const Segment* segment = nullptr;
  };

  static UIResultSingle* Build(platform::GameObject* parent);

  // The wrestler's last segments, newest first: a month's house show counts as newer than its
  // second weekly show and older than its third.
  static std::vector<Found> FindSegments(const ShowList& myShows, const ShowList& houseShows, int32_t wrestler);
  // Year + 1, the month index and week + 1 of a place in the weekly show list.
  static std::array<int32_t, 3> WeekToDate(int32_t weekNum);
  std::string HeaderOf(const Found& found) const;
  // Back to the card view.
  void OpenCards();

  std::array<std::string, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Which panel template shows which kind of segment.
  std::vector<ResultsTypeDisplay> resultsTypeDisplays;
  platform::Ref<platform::GameObject> resultAnchor;
  platform::Ref<platform::UIScrollView> resultScroll;
  std::vector<platform::Ref<platform::GameObject>> results;

  std::string TypeName() const override { return "UIResultSingle"; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void WipeResultsOutput();
  void UpdateResultsOutput();

  // A date header at the end of the list, built as the view builds its rows.
  platform::GameObject* AddHeader(const std::string& text);

};

}  // namespace tuvex
