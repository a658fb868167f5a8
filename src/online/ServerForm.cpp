/*
 * Builds the ordered name and value pairs of a form post. The typed methods turn their value into
 * text and end in Text, which appends one pair and returns the form, so calls can be chained and
 * their order is the order of the fields. A name given twice is added twice. The identity and
 * device values are read at the moment of the call.
 */
#include "online/ServerForm.h"

#include "data/util/Helper.h"
#include "online/GameController.h"
#include "platform/engine/Application.h"
#include "platform/system/Device.h"

namespace tuvex {

ServerForm& ServerForm::Text(std::string_view name, std::string_view value) {
  fields_.emplace_back(std::string(name), std::string(value));
  return *this;
}

ServerForm& ServerForm::Number(std::string_view name, int64_t value) { return Text(name, std::to_string(value)); }

ServerForm& ServerForm::Flag(std::string_view name, bool value) { return Text(name, value ? "1" : "0"); }

ServerForm& ServerForm::Enciphered(std::string_view name, std::string_view text) {
  return Text(name, Helper::Encrypt(text));
}

ServerForm& ServerForm::EncipheredNumber(std::string_view name, int32_t value) {
  return Text(name, Helper::Encrypt(value));
}

ServerForm& ServerForm::List(std::string_view name, std::span<const int32_t> values) {
  return Text(name, JoinList(values));
}

ServerForm& ServerForm::PlayerID() { return Text("PlayerID", GameController::AccountName()); }

ServerForm& ServerForm::SupportID() { return Text("SupportID", GameController::SupportKey()); }

ServerForm& ServerForm::LastDevice() { return Text("LastDevice", platform::Device::Id()); }

ServerForm& ServerForm::DeviceName() { return Text("DeviceName", platform::Device::Model()); }

ServerForm& ServerForm::DeviceOS() { return Text("DeviceOS", platform::Application::AppVersion()); }

std::string ServerForm::JoinList(std::span<const int32_t> values) {
  std::string out;
  for (const int32_t value : values) {
    // The text is empty just before the first value, since a number's text has at least one digit.
    if (!out.empty()) out += ',';
    out += std::to_string(value);
  }
  return out;
}

}  // namespace tuvex
