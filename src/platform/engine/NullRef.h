#pragma once
// Thrown when game code reaches through a reference whose target is gone; the engine catches it
// at the callback boundary, logs it and ends only that operation.
#include <stdexcept>
#include <string>

namespace platform {

class NullRef : public std::runtime_error {
 public:
  explicit NullRef(const std::string& what = "reference to a destroyed or missing object") : std::runtime_error(what) {}
};

}  // namespace platform
