/*
 * Builds the new content under a sibling name ending in .new, in the same directory so that rename
 * can replace the target in one step.
 */
#include "server/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/core/Log.h"

namespace tuvex::server {

bool AtomicFile::Write(const std::filesystem::path& file, std::string_view bytes) {
  const std::filesystem::path temp = std::filesystem::path(file).concat(".new");
  // A leftover from an interrupted run would make O_EXCL fail with EEXIST.
  unlink(temp.c_str());
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    platform::LogError("cannot write {}: {}", file.string(), std::strerror(errno));
    return false;
  }
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  const bool ok = written == bytes.size() && fsync(fd) == 0;
  // close may overwrite errno, so the value from a failed write or fsync is kept for the log.
  const int error = errno;
  close(fd);
  if (!ok || rename(temp.c_str(), file.c_str()) != 0) {
    platform::LogError("cannot write {}: {}", file.string(), std::strerror(ok ? errno : error));
    unlink(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace tuvex::server
