#pragma once
// One message of the operators' inbox, as the server lists it. Its id also names its opened flag
// in the key-value store ("Inbox" + id), which travels with the cloud save.
#include <cstdint>
#include <string>

namespace tuvex {

struct Inbox {
  int32_t id = 0;
  std::string header;
  std::string date;
  std::string message;
  int32_t cash = 0;
  int32_t token = 0;
  int32_t gimmick = 0;
  // Gift card ids separated by commas, or empty.
  std::string cards;
};

}  // namespace tuvex
