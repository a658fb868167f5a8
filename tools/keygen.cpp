// Prints a fresh key and vector for the string cipher in the settings file's form, to paste
// into deploy.ini (and into the game server's configuration, which must hold the same pair).
#include <cstdio>
#include <string>

#include "data/util/Helper.h"

int main() {
  std::string key;
  std::string iv;
  tuvex::Helper::GenerateKeyIV(key, iv);
  if (key.empty() || iv.empty()) {
    std::fprintf(stderr, "tuvex-keygen: the system's random generator failed\n");
    return 1;
  }
  std::printf("[cipher]\nkey = %s\niv = %s\n", key.c_str(), iv.c_str());
  return 0;
}
