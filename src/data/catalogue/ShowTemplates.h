#pragma once
// The authored show data: the templates of every show type by week, the house-show template and
// the tutorial's show, read from the content folder "shows/". Week queries and the tutorial
// build their shows from here.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "data/show/MonthSO.h"
#include "data/show/Show.h"
#include "data/show/ShowSO.h"

namespace tuvex {

class ShowTemplates {
 public:
  // Show types a template file may name; the game authors 24.
  static constexpr int32_t MAX_SHOW_TYPES = 64;

  // Indexed by show type, each with one show template per week number 0 to 3.
  std::vector<MonthSO> months;
  ShowSO houseShow;
  // The rival federations' three pay-per-view templates and ZEV's weekly show.
  std::vector<ShowSO> otherFedsMonths;
  ShowSO zev;
  Show tutorial;

  // The game's one set of show templates.
  static ShowTemplates& Instance();

  // Reads "shows/months", "shows/houseshow", "shows/tutorial", "shows/otherfeds" and
  // "shows/zev". A file that is missing or fails keeps what was held before; true when all
  // five loaded.
  bool Load();
  // Each reads one file's text; false (logged, nothing replaced) when it is not a template file.
  // An item naming a show type or week out of range is skipped with a log line.
  bool LoadMonths(std::string_view text);
  bool LoadHouseShow(std::string_view text);
  bool LoadTutorial(std::string_view text);
  bool LoadOtherFeds(std::string_view text);
  bool LoadZev(std::string_view text);

  // The template of a show type's week, or nullptr (logged) when there is none.
  const ShowSO* Find(int32_t showType, int32_t week) const;
};

}  // namespace tuvex
