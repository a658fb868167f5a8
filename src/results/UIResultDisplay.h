#pragma once
// One segment's result, drawn as a panel: the base of every kind's panel. A screen copies the
// template of the segment's kind, hands it the segment and asks it to fill itself; a reroll can
// swap the segment and ask again. What every kind shares lives here: the star bar with its dud
// mark, the skill gains, the card pictures and the winner's gold.
#include <memory>
#include <string>

#include "data/show/Segment.h"
#include "platform/core/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"

namespace tuvex {

class UIResultDisplay : public platform::Component {
 public:
  static constexpr platform::Color GOLD{1, 0.92156863f, 0.015686275f, 1};
  static constexpr platform::Color RED{1, 0, 0, 1};
  static constexpr platform::Color WHITE{1, 1, 1, 1};

  UIResultDisplay() = default;
  UIResultDisplay(const UIResultDisplay&) = default;

  platform::Ref<platform::UILabel> segmentText;

  // The segment shown, owned by the show it belongs to; the panel writes only its finisher mark.
  Segment* GetSegment() const { return segment_; }
  void SetSegment(Segment* segment);
  // Shows a copy of a segment that the caller only reads (the calendar's overview): a panel over
  // a copy never grants finisher progress, which would be lost with the copy anyway.
  void ShowCopy(const Segment& segment);
  bool IsCopy() const { return copy_ != nullptr; }

  // Fills the panel from its segment; a panel without one is left as it is.
  virtual void UpdateResultData() {}

  // "<color=#FFFFFF>+n SKILL!</color>" for a gain above 0, else nothing.
  static std::string SkillText(int32_t gain);
  // The catalogue picture of a card id, or null when no such card is in the catalogue.
  static std::shared_ptr<const platform::Sprite> PictureOf(int32_t cardId);
  // The entry at i, or the fallback when the list is shorter (logged by the caller).
  template <class T>
  static T At(const std::vector<T>& list, std::size_t i, T fallback = T{}) {
    return i < list.size() ? list[i] : fallback;
  }

  std::string TypeName() const override { return "UIResultDisplay"; }

 protected:
  // The star bar's fill is the segment's stars; its holder shows only above 0, the dud at 0.
  static void ShowStars(platform::UIImage* bar, platform::GameObject* dud, float stars);
  static void Write(const platform::Ref<platform::UILabel>& label, const std::string& text);
  // Logs a fault of the panel's data once per panel kind and message.
  void LogOnce(const std::string& message) const;

 private:
  Segment* segment_ = nullptr;
  std::shared_ptr<Segment> copy_;
};

}  // namespace tuvex
