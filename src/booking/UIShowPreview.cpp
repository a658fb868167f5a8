#include "booking/UIShowPreview.h"

#include <memory>
#include <optional>

#include "data/catalogue/ShowTemplates.h"
#include "data/show/Month.h"
#include "platform/core/Log.h"
#include "player/PlayerController.h"
#include "shell/UIController.h"

namespace tuvex {

void UIShowPreview::Setup(int32_t typeID, int32_t week) {
  showTypeID = typeID;
  const auto& months = ShowTemplates::Instance().months;
  segments.clear();
  show = Show{};
  if (typeID < 0 || typeID >= static_cast<int32_t>(months.size()) || week < 0 ||
      week >= static_cast<int32_t>(months[static_cast<std::size_t>(typeID)].shows.size())) {
    platform::Log("UIShowPreview.Setup: no template for show type {} week {}; nothing shown", typeID, week);
  } else {
    show = months[static_cast<std::size_t>(typeID)].shows[static_cast<std::size_t>(week)].Clone(week);
    for (int32_t i = 0; i < static_cast<int32_t>(show.segments.size()); ++i) {
      UISegment& tile = segments[i];
      tile.segmentID = i;
      tile.ShowSegment(&show);
    }
  }
  setupShown = true;
  previewShown = false;
}

void UIShowPreview::Preview(int32_t typeID, int32_t week) {
  Setup(typeID, week);
  setupShown = false;
  previewShown = true;
}

void UIShowPreview::Select() {
  PlayerController* player = UIController::Player();
  if (!player) {
    platform::LogWarning("UIShowPreview.Select: no player state; nothing chosen");
    return;
  }
  player->SetWeek(showTypeID);
  const Month* month = player->CurrentMonth();
  ShowList& shows = player->MyShows();
  if (month && month->weeks.size() == 4) {
    const Week& next = month->weeks[shows.size() % 4];
    if (std::optional<Show> generated = next.GenerateShow()) {
      auto fresh = std::make_shared<Show>(std::move(*generated));
      if (next.showID < 0 || next.showID > static_cast<int32_t>(shows.size())) {
        platform::Log("UIShowPreview.Select: week's show {} is beyond the {} shows; appended", next.showID, shows.size());
        shows.push_back(std::move(fresh));
      } else {
        shows.insert(shows.begin() + next.showID, std::move(fresh));
      }
    }
  } else {
    platform::Log("UIShowPreview.Select: the current month has no four weeks; no show created");
  }
  player->SaveMyShows();
  player->SaveMyCalendar();
  if (UIController* screens = UIController::Instance()) screens->Open(ScreenType::MainCalendar);
}

}  // namespace tuvex
