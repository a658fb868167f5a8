#pragma once
// The show preview: the segments of a show type's template as tiles that cannot be booked. In
// setup mode (the month's pay-per-view choice) the player may pick the shown type for the month;
// in preview mode (a week marked as a preview) it only looks ahead.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "booking/UISegment.h"
#include "data/show/Show.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "shell/Panel.h"

namespace tuvex {

class UIShowPreview : public Panel {
 public:
  UIShowPreview() = default;
  UIShowPreview(const UIShowPreview&) = default;

  // Builds the preview under parent (hidden): the logo, the list of tiles, the choice and the
  // way back.
  static UIShowPreview* Build(platform::GameObject* parent);

  // The show type being shown, and the tiles: key i is the tile of segment i of `show`.
  int32_t showTypeID = -1;
  std::map<int32_t, platform::Ref<UISegment>> segments;
  // The fresh copy of the template the tiles show; never stored.
  Show show;
  // Which set of controls is shown: the choice (setup) or the look ahead (preview).
  bool setupShown = false;
  bool previewShown = false;

  // ---- the drawn parts (set by Build) ----
  std::vector<std::pair<Segment::SegmentType, platform::Ref<UISegment>>> segmentTypes;
  platform::Ref<platform::UIImage> showTypeImage, showTypeImageB, showTypeImageC;
  // Names the week on the logo's plate while the show type has no picture.
  platform::Ref<platform::UILabel> logoMark;
  platform::Ref<platform::GameObject> segmentContainer;
  platform::Ref<platform::UIScrollView> segmentArea;
  platform::Ref<platform::GameObject> selectShow;
  std::vector<platform::Ref<platform::GameObject>> preview;
  std::vector<platform::Ref<platform::GameObject>> setup;

  // Shows the template of the week number of show type showTypeID, with the choice.
  void Setup(int32_t showTypeID, int32_t week);
  // The same, as a look ahead without the choice.
  void Preview(int32_t showTypeID, int32_t week);
  // Makes the shown type the month's, creates the next week's show, saves, and goes back to the
  // calendar.
  void Select();

  std::string TypeName() const override { return "UIShowPreview"; }

 protected:
  // The choice pulses for as long as the screen lives.
  void Awake() override;
  // Shows what the calendar asked for on the booking session, if anything.
  void OnEnable() override;

 private:
  void ShowModes(bool setupMode);
};

}  // namespace tuvex
