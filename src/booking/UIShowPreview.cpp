/*
 * Shows one week of a show type's template as a column of tiles, either for choosing that type or
 * as a look ahead. Enabling the panel takes a single request from BookingSession and sends it to
 * Setup or Preview. Preview runs Setup and then flips the mode, so both fill the logo, sound and
 * tiles the same way. The tiles are copies of the templates in segmentTypes and are handed a
 * pointer to the member show. Select relies on the showTypeID left by the last Setup, then updates
 * the player's shows, saves and opens the calendar.
 */
#include "booking/UIShowPreview.h"

#include <array>
#include <memory>
#include <optional>

#include "booking/UIShowSetup.h"
#include "data/catalogue/DataLoader.h"
#include "data/catalogue/ShowTemplates.h"
#include "data/session/BookingSession.h"
#include "data/show/Month.h"
#include "platform/anim/Tweens.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "player/PlayerController.h"
#include "shell/ListRows.h"
#include "shell/SoundController.h"
#include "shell/UIController.h"

namespace tuvex {

// Started once here; in OnEnable each showing of the panel would add another endless tween.
void UIShowPreview::Awake() {
  if (platform::GameObject* pulse = selectShow.Get())
    platform::Tweens::Scale(platform::Transform::Of(pulse), 0.9f, 1)
        .SetLoops(-1, platform::LoopType::YOYO)
        .SetEase(platform::Ease::LINEAR);
}

void UIShowPreview::OnEnable() {
  BookingSession& session = BookingSession::Instance();
  // With no request waiting, the panel keeps whatever it showed before.
  if (!session.preview) return;
  // Copied before the reset, which destroys the stored request; resetting it keeps a later enable
  // from replaying it.
  const BookingSession::PreviewRequest request = *session.preview;
  session.preview.reset();
  if (request.choosing) return Setup(request.showTypeID, request.week);
  Preview(request.showTypeID, request.week);
  // A look ahead from a week cell wears the cell's logo.
  const std::array<platform::UIImage*, 3> images{showTypeImage.Get(), showTypeImageB.Get(), showTypeImageC.Get()};
  // Runs after Preview, because Setup puts its own icon on the first layer and hides the other
  // two. A layer without a sprite leaves Setup's choice in place.
  for (std::size_t i = 0; i < images.size(); ++i) {
    const BookingSession::LogoLayer& layer = session.logo[i];
    if (!images[i] || !layer.sprite) continue;
    images[i]->SetSprite(layer.sprite);
    images[i]->SetColor(layer.color);
    images[i]->GetGameObject()->SetActive(layer.on);
  }
}

// An object listed in both sets ends up as the preview set says, since that loop runs second.
void UIShowPreview::ShowModes(bool setupMode) {
  setupShown = setupMode;
  previewShown = !setupMode;
  for (const auto& object : setup)
    if (platform::GameObject* o = object.Get()) o->SetActive(setupMode);
  for (const auto& object : preview)
    if (platform::GameObject* o = object.Get()) o->SetActive(!setupMode);
}

void UIShowPreview::Setup(int32_t typeID, int32_t week) {
  showTypeID = typeID;
  const auto& months = ShowTemplates::Instance().months;
  // The logo: the show type's icon in white; the other two layers are not used here.
  if (platform::UIImage* image = showTypeImage.Get()) {
    // A negative type has no icon, so the layer is hidden and the mark shows the week: week 0
    // gives W1, week 3 gives P4V.
    const std::string icon = typeID >= 0 ? DataLoader::Instance().ShowIcon(typeID) : std::string();
    image->SetSprite(icon.empty() ? nullptr : platform::Sprite::Load(icon));
    image->SetColor(platform::Color::White());
    // Without a picture the layer stays hidden and the logo's plate shows.
    image->GetGameObject()->SetActive(image->GetSprite() != nullptr);
    if (platform::UILabel* mark = logoMark.Get())
      mark->SetText(image->GetSprite() ? "" : week == 3 ? "P4V" : "W" + std::to_string(week + 1));
  }
  for (const auto* layer : {&showTypeImageB, &showTypeImageC})
    if (platform::UIImage* image = layer->Get()) image->GetGameObject()->SetActive(false);
  // The announce: the same show-name clip the board plays for that week.
  if (UIController* screens = UIController::Instance())
    if (Panel* screen = screens->GetScreen(ScreenType::ShowSetup))
      if (auto* board = screen->GetComponent<UIShowSetup>())
        if (auto clip = board->NameClipFor(week))
          if (SoundController* sound = SoundController::Instance()) sound->PlaySound(clip);
  if (platform::UIScrollView* area = segmentArea.Get()) area->SetVerticalNormalizedPosition(1);
  // The old tiles go before show is replaced, since they were given a pointer to it.
  for (auto& [key, ref] : segments)
    if (UISegment* tile = ref.Get()) platform::Destroy(tile->GetGameObject());
  segments.clear();
  // Emptied first, so a request without a template leaves no trace of the previous show.
  show = Show{};
  // Each index is tested before it is used: with 12 months, type 12 stops here and months[12] is
  // never read.
  if (typeID < 0 || typeID >= static_cast<int32_t>(months.size()) || week < 0 ||
      week >= static_cast<int32_t>(months[static_cast<std::size_t>(typeID)].shows.size())) {
    platform::Log("UIShowPreview.Setup: no template for show type {} week {}; nothing shown", typeID, week);
  } else {
    // A clone, so the tiles work on the panel's own show and not on the shared template.
    show = months[static_cast<std::size_t>(typeID)].shows[static_cast<std::size_t>(week)].Clone(week);
    platform::GameObject* container = segmentContainer.Get();
    // Without a container the loop ends at once and the show has no tiles.
    for (int32_t i = 0; i < static_cast<int32_t>(show.segments.size()) && container; ++i) {
      const UISegment* from = nullptr;
      for (const auto& [type, ref] : segmentTypes)
        if (!from && type == show.segments[static_cast<std::size_t>(i)].segmentType) from = ref.Get();
      if (!from) {
        platform::Log("UIShowPreview.Setup: no tile template for segment {}; it has no tile", i);
        // The skipped position stays free, so a key in segments is still the segment's position in
        // the show.
        continue;
      }
      UISegment* tile = ListRows::Copy(*from, container, "Tile" + std::to_string(i));
      if (!tile) continue;
      segments[i] = platform::Ref<UISegment>(tile);
      // The setup button looks disabled: the preview books nothing.
      if (platform::UIButton* button = tile->setupButton.Get()) {
        button->SetInteractable(false);
        button->SetTintEnabled(true);
      }
      // Set before ShowSegment, which receives the whole show and not which segment to draw.
      tile->segmentID = i;
      tile->ShowSegment(&show);
    }
  }
  ShowModes(true);
}

void UIShowPreview::Preview(int32_t typeID, int32_t week) {
  Setup(typeID, week);
  // Has to follow Setup, which ends by switching to setup mode.
  ShowModes(false);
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
    // The count of shows picks the week in turn: 5 shows give 5 % 4 = 1, the second week.
    const Week& next = month->weeks[shows.size() % 4];
    if (std::optional<Show> generated = next.GenerateShow()) {
      auto fresh = std::make_shared<Show>(std::move(*generated));
      // An ID equal to the count is valid and inserts at the end; a negative or larger one would
      // be outside the list, so that show is appended.
      if (next.showID < 0 || next.showID > static_cast<int32_t>(shows.size())) {
        platform::Log("UIShowPreview.Select: week's show {} is beyond the {} shows; appended", next.showID,
                      shows.size());
        shows.push_back(std::move(fresh));
      } else {
        shows.insert(shows.begin() + next.showID, std::move(fresh));
      }
    }
  } else {
    platform::Log("UIShowPreview.Select: the current month has no four weeks; no show created");
  }
  // Saving and opening the calendar also happen when no show was created.
  player->SaveMyShows();
  player->SaveMyCalendar();
  if (UIController* screens = UIController::Instance()) screens->Open(ScreenType::MainCalendar);
}

}  // namespace tuvex
