#include "server/UrlEncodedForm.h"

namespace tuvex::server {

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string UrlEncodedForm::DecodeComponent(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Runs between escapes are copied whole: Base64 values are long runs with a few %2B and %2F.
  while (!text.empty()) {
    std::size_t special = 0;
    while (special < text.size() && text[special] != '%' && text[special] != '+') ++special;
    out.append(text.substr(0, special));
    if (special == text.size()) break;
    text.remove_prefix(special);
    if (text[0] == '+') {
      out += ' ';
      text.remove_prefix(1);
      continue;
    }
    if (text.size() >= 3 && HexValue(text[1]) >= 0 && HexValue(text[2]) >= 0) {
      out += static_cast<char>(HexValue(text[1]) * 16 + HexValue(text[2]));
      text.remove_prefix(3);
      continue;
    }
    out += '%';
    text.remove_prefix(1);
  }
  return out;
}

Fields UrlEncodedForm::Decode(std::string_view body) {
  Fields fields;
  while (!body.empty()) {
    const std::size_t amp = body.find('&');
    const std::string_view pair = body.substr(0, amp);
    body = amp == std::string_view::npos ? std::string_view() : body.substr(amp + 1);
    if (pair.empty()) continue;
    const std::size_t equals = pair.find('=');
    std::string name = DecodeComponent(pair.substr(0, equals));
    if (name.empty()) continue;
    std::string value = equals == std::string_view::npos ? std::string() : DecodeComponent(pair.substr(equals + 1));
    fields.emplace_back(std::move(name), std::move(value));
  }
  return fields;
}

}  // namespace tuvex::server
