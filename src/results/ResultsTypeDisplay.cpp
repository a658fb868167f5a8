#include "results/ResultsTypeDisplay.h"

#include <set>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace tuvex {

UIResultDisplay* ResultsTypeDisplay::TemplateFor(const std::vector<ResultsTypeDisplay>& displays,
                                                 Segment::SegmentType type) {
  for (const ResultsTypeDisplay& entry : displays)
    if (entry.resultType == type) return entry.resultDisplay.Get();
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
  object->SetActive(true);
  return object->GetComponent<UIResultDisplay>();
}

UIResultDisplay* ResultsTypeDisplay::Place(const std::vector<ResultsTypeDisplay>& displays, Segment& segment,
                                           platform::GameObject* parent) {
  UIResultDisplay* panel = Copy(displays, segment.segmentType, parent);
  if (!panel) return nullptr;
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

}  // namespace tuvex
