#pragma once
// Built-in resources by key ("Cards/226", "catalogue/allwrestlers.xml"): a file under the
// content root, else a registered generator. A key is a name, never a path: anything that could
// leave the root is refused. A miss gives null and is logged once per key.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Image;

struct TextResource {
  std::string text;
};

struct BinaryResource {
  std::vector<uint8_t> bytes;
};

class Resources {
 public:
  // True when key is a safe relative name ("a/b.c"): no "..", leading "/", "\\", ":", NUL or
  // control characters, no empty segment.
  static bool IsSafeKey(std::string_view key);

  // The key with an extension tried in order when the bare key has no file (".txt", ".xml"...).
  static std::shared_ptr<const TextResource> LoadText(std::string_view key);
  static std::shared_ptr<const BinaryResource> LoadBytes(std::string_view key);
  // A PNG or JPEG picture (".png", ".jpg" tried), header-checked and decoded.
  static std::shared_ptr<const Image> LoadImage(std::string_view key);
  // The encoded bytes of a sound clip (".ogg", ".wav" tried) for the audio module to decode.
  static std::shared_ptr<const BinaryResource> LoadSound(std::string_view key);
  // The resolved file for key inside the content root, if it exists and stays inside it.
  static std::optional<std::string> ResolveFile(std::string_view key);

  using TextGenerator = std::function<std::optional<std::string>(std::string_view key)>;
  // Serves keys beginning with prefix when no file exists.
  static void RegisterTextGenerator(std::string prefix, TextGenerator generator);

  static void UnloadUnused();
  static void ClearCache();
};

}  // namespace platform
