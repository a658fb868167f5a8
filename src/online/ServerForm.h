#pragma once
// The fields of one form post, in the order they go on the wire and in the text forms the
// servers read: texts as they are, whole numbers in decimal, truth values "1" or "0", enciphered
// values as the string cipher's Base64, lists joined with ",". An upload is described as its page
// and one chain of these calls.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/net/Http.h"

namespace tuvex {

class ServerForm {
 public:
  using Fields = platform::Http::FormFields;

  ServerForm& Text(std::string_view name, std::string_view value);
  ServerForm& Number(std::string_view name, int64_t value);
  ServerForm& Flag(std::string_view name, bool value);
  // The text enciphered with the string cipher.
  ServerForm& Enciphered(std::string_view name, std::string_view text);
  // The number's decimal text, enciphered.
  ServerForm& EncipheredNumber(std::string_view name, int32_t value);
  // "5,12,40".
  ServerForm& List(std::string_view name, std::span<const int32_t> values);

  // The identity and device fields, under their own names.
  // "PlayerID": the platform account's player id.
  ServerForm& PlayerID();
  // "SupportID": the support key, 32 lower-case hexadecimal digits.
  ServerForm& SupportID();
  // "LastDevice": this device's unique identifier.
  ServerForm& LastDevice();
  // "DeviceName": the device model name.
  ServerForm& DeviceName();
  // "DeviceOS": the game's own version.
  ServerForm& DeviceOS();

  const Fields& GetFields() const { return fields_; }

  // "5,12,40"; the empty text for no values.
  static std::string JoinList(std::span<const int32_t> values);

 private:
  Fields fields_;
};

}  // namespace tuvex
