#pragma once
// A newly generated key pair for the string cipher, set as the cipher's settings: every test that
// stores enciphered values starts from a cipher that works and that no earlier test shared.
#include <string>

#include "data/util/Helper.h"
#include "platform/system/Settings.h"

namespace tuvex::test {

inline void UseFreshCipher() {
  std::string key, iv;
  Helper::GenerateKeyIV(key, iv);
  platform::Settings::Override("cipher.key", key);
  platform::Settings::Override("cipher.iv", iv);
  Helper::ReloadCipherSettings();
}

}  // namespace tuvex::test
