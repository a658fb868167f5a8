/*
 * Turns a segment into a visible result panel by copying the template listed for its kind. Place
 * and PlaceCopy both go through Copy, then give the panel its segment and have it fill itself;
 * PlaceCopyFitted adds scaling on top of PlaceCopy. A missing template or parent yields null all
 * the way up, so callers must be ready for no panel.
 */
#include "results/ResultsTypeDisplay.h"

#include <set>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace tuvex {

UIResultDisplay* ResultsTypeDisplay::TemplateFor(const std::vector<ResultsTypeDisplay>& displays,
                                                 Segment::SegmentType type) {
  for (const ResultsTypeDisplay& entry : displays)
    if (entry.resultType == type) return entry.resultDisplay.Get();
  // One set serves every list for the life of the program, so a kind is logged once even when
  // several screens lack it.
  static std::set<Segment::SegmentType> logged;
  if (logged.insert(type).second)
    platform::Log("ResultsTypeDisplay: no result panel template for segment type {}; such segments get no panel",
                  static_cast<int>(type));
  return nullptr;
}

UIResultDisplay* ResultsTypeDisplay::Copy(const std::vector<ResultsTypeDisplay>& displays, Segment::SegmentType type,
                                          platform::GameObject* parent) {
  UIResultDisplay* source = TemplateFor(displays, type);
  if (!source || !parent) return nullptr;
  platform::GameObject* object = platform::Instantiate(source->GetGameObject(), parent);
  if (!object) return nullptr;
  // The copy is switched on here because its template may be inactive.
  object->SetActive(true);
  return object->GetComponent<UIResultDisplay>();
}

UIResultDisplay* ResultsTypeDisplay::Place(const std::vector<ResultsTypeDisplay>& displays, Segment& segment,
                                           platform::GameObject* parent) {
  UIResultDisplay* panel = Copy(displays, segment.segmentType, parent);
  if (!panel) return nullptr;
  // The segment has to be set before the update, since a panel such as the battle royal's returns
  // without filling anything when it has none.
  panel->SetSegment(&segment);
  panel->UpdateResultData();
  return panel;
}

UIResultDisplay* ResultsTypeDisplay::PlaceCopy(const std::vector<ResultsTypeDisplay>& displays,
                                               const Segment& segment, platform::GameObject* parent) {
  UIResultDisplay* panel = Copy(displays, segment.segmentType, parent);
  if (!panel) return nullptr;
  panel->ShowCopy(segment);
  panel->UpdateResultData();
  return panel;
}

// With a template height of 400 and a room of 200 the panel is drawn at scale 0.5. The result is
// the holder when scaling was needed and the panel itself otherwise; either way it is the object
// to destroy or move.
platform::GameObject* ResultsTypeDisplay::PlaceCopyFitted(const std::vector<ResultsTypeDisplay>& displays,
                                                          const Segment& segment, platform::GameObject* parent) {
  platform::RectTransform* band = parent ? platform::RectTransform::Of(parent) : nullptr;
  UIResultDisplay* source = TemplateFor(displays, segment.segmentType);
  if (!band || !source) return nullptr;
  const auto* layout = source->GetGameObject()->GetComponent<platform::LayoutElement>();
  const float height = layout ? layout->PreferredHeight() : 0;
  float room = band->GetRect().height;
  // The group's vertical padding is not available to the panel, so it comes off the band's height.
  if (const auto* group = parent->GetComponent<platform::LayoutGroup>()) room -= group->GetPadding().Vertical();
  // No scaling when the template states no preferred height, when the band has no usable height
  // yet, or when the panel already fits.
  if (height <= 0 || room <= 0 || room >= height) {
    UIResultDisplay* panel = PlaceCopy(displays, segment, parent);
    return panel ? panel->GetGameObject() : nullptr;
  }
  platform::RectTransform* holder = platform::RectTransform::Create("ResultPanel", parent);
  // The holder reports the reduced height to the layout, while the panel inside keeps its full
  // size and is only scaled.
  holder->GetGameObject()->AddComponent<platform::LayoutElement>()->SetPreferredHeight(room);
  UIResultDisplay* panel = PlaceCopy(displays, segment, holder->GetGameObject());
  if (!panel) {
    // Without this an empty holder would stay behind and take up room in the band.
    platform::Destroy(holder->GetGameObject());
    return nullptr;
  }
  platform::RectTransform* rect = platform::RectTransform::Of(panel->GetGameObject());
  // Centred in the holder at the template's own width and full height, so that the scale below
  // shrinks it evenly about the middle.
  rect->Place({0.5f, 0.5f}, {0, 0}, {platform::RectTransform::Of(source->GetGameObject())->SizeDelta().x, height});
  const float scale = room / height;
  rect->SetLocalScale({scale, scale, 1});
  return holder->GetGameObject();
}

}  // namespace tuvex
