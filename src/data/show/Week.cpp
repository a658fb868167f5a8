/*
 * Finds the show for a calendar week, preferring a stored one and otherwise building one from the
 * templates. Generated shows are handed back without being stored, so repeated calls build
 * separate objects. The week itself keeps only two integers, which are saved in binary and JSON.
 */
#include "data/show/Week.h"

#include "data/catalogue/ShowTemplates.h"
#include "data/seams/IPlayerController.h"
#include "platform/core/Log.h"

namespace tuvex {

int32_t Week::ShowTypeID() const { return IPlayerController::Instance().GetCurrentShowType(); }

std::optional<Show> Week::GenerateShow() const {
  const ShowSO* source = ShowTemplates::Instance().Find(ShowTypeID(), number);
  if (!source) return std::nullopt;
  return source->Clone(number);
}

Show Week::GenerateHouseShow() const {
  Show show = ShowTemplates::Instance().houseShow.Clone(number);
  // Months of successive years get distinct ids: month 5 of year 2 gives 5 + 24 = 29.
  // ShowHistory::FindHouseShow searches by this id.
  show.id = IPlayerController::Instance().Month() + IPlayerController::Instance().Year() * 12;
  return show;
}

std::shared_ptr<Show> Week::GetShow() const {
  // Handled before showID is looked at, since that indexes the weekly list only.
  if (number == HOUSE_SHOW) {
    if (auto current = IPlayerController::Instance().CurrentHouseShow()) return current;
    return std::make_shared<Show>(GenerateHouseShow());
  }
  const ShowList& shows = IPlayerController::Instance().MyShows();
  if (showID >= 0 && static_cast<std::size_t>(showID) < shows.size()) return shows[static_cast<std::size_t>(showID)];
  if (ShowTypeID() == -1) return nullptr;
  auto generated = GenerateShow();
  return generated ? std::make_shared<Show>(std::move(*generated)) : nullptr;
}

void Week::Write(platform::BinaryWriter& writer) const {
  writer.Write(number);
  writer.Write(showID);
}

// Reads in the order Write used, because the binary form has no field names.
std::optional<Week> Week::Read(platform::BinaryReader& reader) {
  Week week;
  week.number = reader.Read<int32_t>();
  week.showID = reader.Read<int32_t>();
  return week;
}

void Week::WriteJson(platform::Json::Value& out) const {
  out["number"] = number;
  out["showID"] = showID;
}

Week Week::ReadJson(const platform::Json::Value& in) {
  return Week(platform::Json::GetInt(in, "number"), platform::Json::GetInt(in, "showID"));
}

}  // namespace tuvex
