/*
 * Builds a playable move object from a timeline file. Register adds the marker operations and ties
 * Build to the key prefix; Build then loads the timeline, copies its extra flags into the item,
 * gives the player the timeline and hangs two anchors under the root. The item ends up holding
 * references to the player, the sorting group, both anchors and their placeholders, so those links
 * have to be kept when the object's make-up changes.
 */
#include "playback/ring/MoveTemplate.h"

#include <string>

#include "platform/anim/Timeline.h"
#include "platform/anim/TimelinePlayer.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SortingGroup.h"
#include "playback/ring/PlayNumber.h"

namespace tuvex {
namespace {

using Json = platform::Json;
using platform::GameObject;
using platform::Transform;

// Reads an [x, y] pair; z is 0 and further elements are ignored, so [12, -3, 5] gives (12, -3, 0).
// One bad element drops the whole pair for the fallback, never just one coordinate.
platform::Vector3 Place(const Json::Value& item, std::string_view key, platform::Vector3 fallback) {
  const Json::Value* at = Json::Find(item, key);
  if (!at || !at->is_array() || at->size() < 2 || !(*at)[0].is_number() || !(*at)[1].is_number()) return fallback;
  return {(*at)[0].get<float>(), (*at)[1].get<float>(), 0};
}

// Hands back the anchor and writes its child to temp. The child, named "char1Temp" or "char2Temp",
// has a transform of its own under the anchor.
GameObject* Anchor(GameObject* item, const char* name, platform::Vector3 at, platform::Ref<GameObject>& temp) {
  GameObject* anchor = platform::CreateObject(name, item);
  anchor->AddComponent<Transform>()->SetLocalPosition(at);
  GameObject* placeholder = platform::CreateObject(std::string(name) + "Temp", anchor);
  placeholder->AddComponent<Transform>();
  temp = placeholder;
  return anchor;
}

}  // namespace

// The match is exact and case-sensitive. A new sequence type needs a row here, or files that name
// it are logged as unknown.
std::optional<WAnimationItem::SequenceType> MoveTemplate::ReadType(std::string_view name) {
  using Type = WAnimationItem::SequenceType;
  static constexpr std::pair<std::string_view, Type> NAMES[] = {
      {"DROP_OUT", Type::DROP_OUT},       {"ATTACK_FROM_RING", Type::ATTACK_FROM_RING},
      {"ATTACK_FROM_CORNER", Type::ATTACK_FROM_CORNER}, {"ATTACK_RING", Type::ATTACK_RING},
      {"ATTACK_OUT", Type::ATTACK_OUT},   {"BACK_TO_RING", Type::BACK_TO_RING},
      {"SWAP", Type::SWAP}};
  for (const auto& [text, type] : NAMES)
    if (text == name) return type;
  return std::nullopt;
}

GameObject* MoveTemplate::Build(std::string_view key, GameObject* parent) {
  if (!key.starts_with(FOLDER)) return nullptr;
  // Loaded before anything is created, so a failed load leaves no half-built object under the
  // parent.
  const std::shared_ptr<const platform::Timeline> timeline = platform::Timeline::Load(key);
  if (!timeline) return nullptr;
  const Json::Value& flags = timeline->Extra();
  GameObject* root = platform::CreateObject(std::string(key.substr(FOLDER.size())), parent);
  root->AddComponent<Transform>();
  auto* group = root->AddComponent<platform::SortingGroup>();
  auto* item = root->AddComponent<WAnimationItem>();
  if (flags.is_object()) {
    // A file without the key reads as ATTACK_RING and logs nothing; only a text that is present
    // but unknown reaches the log, and the item's type then stays as it was constructed.
    const std::string type = Json::GetString(flags, "sequenceType", "ATTACK_RING");
    if (auto read = ReadType(type)) item->sequenceType = *read;
    else platform::Log("MoveTemplate {}: item.sequenceType \"{}\" is no type; ATTACK_RING", key, type);
    item->isSmall = Json::GetBool(flags, "isSmall");
    item->isPin = Json::GetBool(flags, "isPin");
    item->isJump = Json::GetBool(flags, "isJump");
    item->startFromFloor = Json::GetBool(flags, "startFromFloor");
    item->isHeavyMove = Json::GetBool(flags, "isHeavyMove");
  }
  auto* player = root->AddComponent<platform::TimelinePlayer>();
  player->SetTimeline(timeline);
  root->AddComponent<PlayNumber>();
  item->playableDirector = player;
  item->sortingGroup = group;
  const Json::Value none;
  const Json::Value& places = flags.is_object() ? flags : none;
  // Positions are local to the root. Without a usable pair in the file the two stand 12 units
  // apart, at x -6 and 6.
  item->char1 = Transform::Of(Anchor(root, "char1", Place(places, "char1", {-6, 0, 0}), item->char1Temp));
  item->char2 = Transform::Of(Anchor(root, "char2", Place(places, "char2", {6, 0, 0}), item->char2Temp));
  return root;
}

void MoveTemplate::Register() {
  // Both operation tables are filled even when there is no current engine; only the template
  // generator needs one.
  WAnimationItem::RegisterOperations();
  PlayNumber::RegisterOperations();
  if (platform::Engine* engine = platform::Engine::TryCurrent())
    engine->RegisterTemplateGenerator(std::string(FOLDER), [](std::string_view key, GameObject* parent) {
      return Build(key, parent);
    });
}

}  // namespace tuvex
