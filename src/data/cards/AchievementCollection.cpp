/*
 * Parses the achievement file in two passes: the first turns each record into a shared Achievement
 * in the array, the second derives its type from its id and indexes it in the map that is
 * returned. Progress and the claimed flag are not read here, so they keep their defaults of zero
 * and false. The first bad id ends the load with an empty result.
 */
#include "data/cards/AchievementCollection.h"

#include <string>

#include "data/cards/CardCollectionLoad.h"

namespace tuvex {

namespace {
// One past the highest accepted id; a type numbered above ProductPlacement is refused until this
// line names it.
constexpr int32_t ACHIEVEMENT_TYPES = static_cast<int32_t>(AchievementType::ProductPlacement) + 1;
constexpr std::string_view ACHIEVEMENT_ITEM = "achievement";
}  // namespace

std::optional<OrderedMap<AchievementType, std::shared_ptr<Achievement>>> AchievementCollection::Load(
    std::string_view data, std::string_view fileName) {
  platform::XmlObjectReader reader{std::string(fileName)};
  AchievementCollection collection;
  const bool read = ReadRecords(reader, data, ACHIEVEMENT_ITEM, collection.achievementArray,
                                [](platform::XmlRecord& r, std::shared_ptr<Achievement>& achievement) {
                                  achievement = std::make_shared<Achievement>();
                                  r.Read("id", achievement->id);
                                  r.Read("name", achievement->name);
                                  r.Read("description", achievement->description);
                                  r.Read("goal", achievement->goal);
                                  r.Read("reward", achievement->reward);
                                });
  if (!read) return std::nullopt;
  for (std::size_t i = 0; i < collection.achievementArray.size(); ++i) {
    const auto& achievement = collection.achievementArray[i];
    const std::string record = ItemLabel(ACHIEVEMENT_ITEM, i);
    // An id past the enumeration would be a type no rule knows.
    if (achievement->id < 0 || achievement->id >= ACHIEVEMENT_TYPES) {
      reader.Fail(record, "id", std::to_string(achievement->id) + " is not an achievement type");
      return std::nullopt;
    }
    // The id doubles as the type's number, so the range check has to come before this cast.
    achievement->type = static_cast<AchievementType>(achievement->id);
    if (!collection.achievements.Add(achievement->type, achievement)) {
      reader.Fail(record, "id", "id " + std::to_string(achievement->id) + " is already in the collection");
      return std::nullopt;
    }
  }
  // A member of a local is not moved implicitly; without std::move the map would be copied.
  return std::move(collection.achievements);
}

}  // namespace tuvex
