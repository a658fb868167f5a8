#pragma once
// The pictures that rich text places inline with <sprite index=N> and <sprite name=X>: currency
// coins, stars, the result emoji. The game's own set is drawn in code on first use; more can be
// registered (or replaced) under a name, each also reachable by its index in registration order.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Image;

class TextSpriteAtlas {
 public:
  static TextSpriteAtlas& Instance();

  // Returns the index; a known name keeps its index and takes the new picture.
  int Register(std::string name, std::shared_ptr<const Image> image);
  // Null when there is no such sprite (logged once per name or index).
  std::shared_ptr<const Image> Find(int index);
  std::shared_ptr<const Image> Find(std::string_view name);
  std::optional<int> IndexOf(std::string_view name);
  int Count();

 private:
  TextSpriteAtlas() = default;
  void EnsureDefaults();

  struct Entry {
    std::string name;
    std::shared_ptr<const Image> image;
  };
  std::vector<Entry> entries_;
  std::map<std::string, int, std::less<>> byName_;
  std::map<std::string, bool, std::less<>> reported_;
  bool defaultsMade_ = false;
};

}  // namespace platform
