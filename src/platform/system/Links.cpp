/*
 * Checks a web address and hands it to xdg-open as a child process. OpenStorePage reads its
 * address from the settings and goes through OpenUrl, so it meets the same check. The pid of each
 * started child goes into one function-local list, and ReapLaunchers removes those that have
 * ended. It does not block, so it has to be called again and again; Services::DrainPending does
 * that at the end of a pass.
 */
#include "platform/system/Links.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>

#include "platform/core/AsciiText.h"
#include "platform/core/Log.h"
#include "platform/system/Services.h"
#include "platform/system/Settings.h"

extern char** environ;

namespace platform {
namespace {

std::vector<pid_t>& Launchers() {
  static std::vector<pid_t> launchers;
  return launchers;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && AsciiText::EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

std::string Loggable(std::string_view url) {
  std::string out = Clip(url, 200);
  for (char& c : out) {
    // A refused address can hold line breaks, which would split the log entry. The cast keeps
    // bytes from 0x80 up from comparing as negative and being replaced.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  }
  return out;
}

}  // namespace

bool Links::IsSafeUrl(std::string_view url) {
  for (char c : url) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7f) return false;
  }
  std::string_view rest;
  if (StartsWithNoCase(url, "http://"))
    rest = url.substr(7);
  else if (StartsWithNoCase(url, "https://"))
    rest = url.substr(8);
  else
    return false;
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority = authority.substr(at + 1);
  if (authority.empty()) return false;
  std::string_view host = authority;
  std::string_view port;
  bool hasPort = false;
  // Brackets are tested before the colon because an IPv6 host contains colons itself: "[::1]:8080"
  // gives host "::1" and port "8080".
  if (authority.front() == '[') {
    const auto close = authority.find(']');
    if (close == std::string_view::npos || close == 1) return false;
    host = authority.substr(1, close - 1);
    std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return false;
      hasPort = true;
      port = after.substr(1);
    }
  } else if (const auto colon = authority.find(':'); colon != std::string_view::npos) {
    host = authority.substr(0, colon);
    hasPort = true;
    port = authority.substr(colon + 1);
  }
  if (host.empty()) return false;
  return !hasPort || AllDigits(port);
}

bool Links::OpenUrl(std::string_view url) {
  if (!IsSafeUrl(url)) {
    LogWarning("link refused (only http and https addresses with a host open): {}", Loggable(url));
    return false;
  }
  if (Services::IsHeadless()) {
    Log("link not opened (headless): {}", Loggable(url));
    return true;
  }
  // The view need not end in a null byte and argv needs writable text, hence the copy.
  std::string address(url);
  char program[] = "xdg-open";
  char* argv[] = {program, address.data(), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, program, nullptr, nullptr, argv, environ);
  // posix_spawnp returns the error number itself, so rc is used and not errno. Zero means that the
  // launcher started, not that a page was shown.
  if (rc != 0) {
    LogWarning("link not opened: cannot start xdg-open: {}", std::strerror(rc));
    return false;
  }
  Launchers().push_back(pid);
  Log("link opened in the browser: {}", Loggable(url));
  return true;
}

bool Links::OpenStorePage() {
  const std::string url = Settings::GetString("store.page_url");
  if (url.empty()) {
    LogWarning("store page not opened: the setting store.page_url is missing");
    return false;
  }
  return OpenUrl(url);
}

void Links::RequestReview() { Log("review requested: the desktop has no review prompt"); }

void Links::ReapLaunchers() {
  auto& launchers = Launchers();
  std::erase_if(launchers, [](pid_t pid) {
    int status = 0;
    const pid_t done = waitpid(pid, &status, WNOHANG);
    // waitpid with WNOHANG gives 0 while the child still runs, which keeps the entry. ECHILD means
    // there is no such child left to wait for, so the pid is dropped too.
    return done == pid || (done < 0 && errno == ECHILD);
  });
}

}  // namespace platform
