#pragma once
// The game's text encodings for saved and uploaded values: the string cipher shared with the
// game server (Rijndael, 256-bit block and key, CBC, PKCS7, Base64), the binary object encoding
// of saved records, and the {"Items": [...]} JSON wrapper of record lists. Holds nothing but the
// cipher's key and vector, read once from the settings "cipher.key" and "cipher.iv".
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/util/CodecError.h"
#include "platform/codecs/BinaryEncoding.h"
#include "platform/codecs/Json.h"

namespace tuvex {

// A record that the JSON wrapper can carry: it writes its fields into a JSON object in
// declaration order (enums as numbers) and reads them back leniently (missing = default).
template <class T>
concept JsonRecord = requires(const T& record, platform::Json::Value& out, const platform::Json::Value& in) {
  record.WriteJson(out);
  { T::ReadJson(in) } -> std::same_as<T>;
};

class Helper {
 public:
  // The list wrapper whose JSON form is {"Items": [...]}, each element written by its record.
  template <JsonRecord T>
  struct Wrapper {
    std::vector<T> Items;

    void WriteJson(platform::Json::Value& out) const {
      platform::Json::Value array = platform::Json::Value::array();
      for (const T& item : Items) {
        platform::Json::Value element = platform::Json::Value::object();
        item.WriteJson(element);
        array.push_back(std::move(element));
      }
      out["Items"] = std::move(array);
    }
    // Missing when the value is no wrapper: not an object, or "Items" neither an array nor
    // absent (null or missing reads as an empty list, as the writer treats an absent one).
    static std::optional<Wrapper> ReadJson(const platform::Json::Value& in) {
      if (!in.is_object()) return std::nullopt;
      const platform::Json::Value* items = platform::Json::Find(in, "Items");
      Wrapper out;
      if (!items || items->is_null()) return out;
      if (!items->is_array()) return std::nullopt;
      out.Items.reserve(items->size());
      for (const auto& element : *items) out.Items.push_back(T::ReadJson(element));
      return out;
    }
  };

  // Non-ASCII characters become "?" (one per character). Empty when the cipher settings are
  // missing or malformed (logged once); TryEncrypt gives missing then.
  static std::string Encrypt(std::string_view text);
  static std::string Encrypt(int32_t value);
  static std::optional<std::string> TryEncrypt(std::string_view text);
  // Missing on text that is not Base64, a ciphertext that is not whole blocks, wrong padding,
  // or unusable cipher settings. Bytes above 127 read as "?"; trailing NULs are dropped.
  // An empty text holds no blocks and deciphers to "".
  static std::optional<std::string> TryDecrypt(std::string_view text);
  // As TryDecrypt, throwing CodecError where that gives missing.
  static std::string Decrypt(std::string_view text);
  // A fresh random key and vector as Base64 texts, for a new settings pair; both are left
  // empty if the system's random generator fails.
  static void GenerateKeyIV(std::string& key, std::string& IV);
  // Reads the cipher settings again at the next use (tests and tools that override them).
  static void ReloadCipherSettings();

  template <platform::BinaryWritable T>
  static std::string Serialize(const T& value) {
    return platform::SerializeToBase64(value);
  }
  // Missing (never an error) for anything but a blob that Serialize wrote for this type.
  template <platform::BinaryReadable T>
  static std::optional<T> Deserialize(std::string_view text) {
    return platform::DeserializeFromBase64<T>(text);
  }

  template <JsonRecord T>
  static std::string ToJson(const std::vector<T>& items, bool prettyPrint = false) {
    platform::Json::Value root = platform::Json::Value::object();
    Wrapper<T>{items}.WriteJson(root);
    return platform::Json::Write(root, prettyPrint);
  }
  // Missing when the text is not JSON (or passes the parser's caps) or holds no wrapper.
  template <JsonRecord T>
  static std::optional<std::vector<T>> TryFromJson(std::string_view text) {
    auto root = platform::Json::Parse(text);
    if (!root) return std::nullopt;
    auto wrapper = Wrapper<T>::ReadJson(*root);
    if (!wrapper) return std::nullopt;
    return std::move(wrapper->Items);
  }
  // As TryFromJson, but text that is not JSON throws CodecError; no wrapper still gives missing.
  template <JsonRecord T>
  static std::optional<std::vector<T>> FromJson(std::string_view text) {
    auto root = platform::Json::Parse(text);
    if (!root) throw CodecError("the text is not JSON");
    auto wrapper = Wrapper<T>::ReadJson(*root);
    if (!wrapper) return std::nullopt;
    return std::move(wrapper->Items);
  }
};

}  // namespace tuvex
