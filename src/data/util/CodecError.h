#pragma once
// The error that the throwing codec calls (Decrypt, DecompressToString, FromJson) raise on
// malformed input. Game code calls their Try forms instead; the engine's callback boundary
// catches this where a throwing form is used.
#include <stdexcept>
#include <string>

namespace tuvex {

class CodecError : public std::runtime_error {
 public:
  explicit CodecError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace tuvex
