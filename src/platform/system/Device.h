#pragma once
// What the game may know of the machine: an install id made of random bytes at the first run
// (never a hardware id) and a readable model name. Both can be set through settings.
#include <string>

namespace platform {

class Device {
 public:
  // 32 lower-case hex digits kept in the data folder's "device.id"; setting "device.id" wins.
  static std::string Id();
  // "Linux x86_64 Desktop" from uname; setting "device.model" wins.
  static std::string Model();
  // Forgets the remembered id so the next call reads the file again (tests, a changed data dir).
  static void Reset();
};

inline std::string DeviceId() { return Device::Id(); }
inline std::string DeviceModel() { return Device::Model(); }

}  // namespace platform
