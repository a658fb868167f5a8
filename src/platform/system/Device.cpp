/*
 * Supplies the install id and model name, with a non-empty setting taking precedence over both.
 * Without one, Id uses the remembered value, then the file in the data folder, then makes a new id
 * and saves it. The remembered id is tied to its file path, so a different data folder leads to a
 * fresh lookup.
 */
#include "platform/system/Device.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <openssl/rand.h>

#include "platform/core/Log.h"
#include "platform/system/Paths.h"
#include "platform/system/Settings.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

struct DeviceState {
  std::string id;
  fs::path idFile;  // where id came from, so a changed data folder is noticed
};

DeviceState& State() {
  static DeviceState state;
  return state;
}

bool IsIdText(std::string_view text) {
  if (text.size() != 32) return false;
  for (char c : text) {
    // isxdigit accepts A to F as well, so upper case is turned away separately.
    if (!std::isxdigit(static_cast<unsigned char>(c)) || std::isupper(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

std::string ReadId(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  // Room for 32 digits and some trailing white space such as the newline. A file of 100 digits
  // fills all 64 bytes and then fails the length check.
  std::string text(64, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  return IsIdText(text) ? text : std::string();
}

std::string NewId() {
  unsigned char bytes[16];
  // OpenSSL returns 1 only on success; the empty result tells Id that no id could be made.
  if (RAND_bytes(bytes, sizeof bytes) != 1) return {};
  std::string out;
  // Two padded digits per byte, so 10 gives "0a" and 16 bytes always give the 32 digits that
  // IsIdText demands.
  for (unsigned char b : bytes) out += fmt::format("{:02x}", b);
  return out;
}

// Written beside and renamed over, so a crash never leaves half an id.
bool WriteId(const fs::path& file, const std::string& id) {
  const fs::path temp = fs::path(file).concat(".new");
  // Clears a leftover from an interrupted run, as O_EXCL refuses to open an existing file.
  unlink(temp.c_str());
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return false;
  const std::string line = id + "\n";
  // The data must reach the disk before the rename, or a crash could leave the final name on an
  // incomplete file.
  const bool written = write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size()) && fsync(fd) == 0;
  close(fd);
  if (!written || rename(temp.c_str(), file.c_str()) != 0) {
    unlink(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace

std::string Device::Id() {
  // A configured id is returned as it stands, without the 32-digit check, and is not remembered.
  if (auto configured = Settings::Get("device.id"); configured && !configured->empty()) return *configured;
  DeviceState& s = State();
  const fs::path file = DataDir() / "device.id";
  if (!s.id.empty() && s.idFile == file) return s.id;
  s.idFile = file;
  s.id = ReadId(file);
  if (!s.id.empty()) return s.id;
  std::error_code ec;
  // ReadId returns empty for a missing file as well as a bad one; only a file that exists deserves
  // the warning.
  if (fs::exists(file, ec)) LogWarning("device id file in {} is damaged; making a new id", file.parent_path().string());
  s.id = NewId();
  if (s.id.empty()) {
    LogError("no random bytes for a device id; using a fixed stand-in for this run");
    s.id = std::string(32, '0');
    return s.id;
  }
  if (!WriteId(file, s.id)) {
    LogWarning("cannot keep the device id in {}: {}; a new one is made next run", file.parent_path().string(),
               std::strerror(errno));
  }
  return s.id;
}

std::string Device::Model() {
  if (auto configured = Settings::Get("device.model"); configured && !configured->empty()) return *configured;
  utsname name{};
  if (uname(&name) != 0) return "Linux Desktop";
  return fmt::format("{} {} Desktop", name.sysname, name.machine);
}

// Only memory is cleared; an id file on disk stays and gives the same id again.
void Device::Reset() { State() = DeviceState{}; }

}  // namespace platform
