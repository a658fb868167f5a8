#pragma once
// Parses the object paths that scripts and FindChild use: "/"-separated names, "name[n]" for the
// n-th object of that name among its siblings (counting from 0), and an optional "1:" scene prefix.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class GameObject;

class ObjectPath {
 public:
  struct Segment {
    std::string name;
    int index = 0;
  };

  int scene = 0;
  std::vector<Segment> segments;

  // nullopt for an empty path or an empty segment.
  static std::optional<ObjectPath> Parse(std::string_view text, bool allowScene = true);
  // The index-th live object named name among candidates.
  static GameObject* Pick(const std::vector<GameObject*>& candidates, const Segment& segment);
};

}  // namespace platform
