/*
 * Merges settings from ini files, TUVEX_* environment variables and run-time overrides into
 * separate maps, and looks them up in order of precedence. Get does the lookup, and the typed
 * getters, RequireKeys and Listing build on it. The first access loads the sources unless
 * LoadFiles or Clear has already run. Keys are lowercased both when stored and when looked up, so
 * their case does not matter. The environment is read at load time, so later changes to it need a
 * new load.
 */
#include "platform/system/Settings.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <unistd.h>

#include "platform/core/AsciiText.h"
#include "platform/core/Log.h"
#include "platform/core/StrictNumber.h"
#include "platform/system/Paths.h"

extern char** environ;

namespace platform {
namespace {

namespace fs = std::filesystem;

// A settings file larger than this is not a settings file; it is skipped rather than read.
constexpr std::uintmax_t MAX_SETTINGS_FILE = 1024 * 1024;

// Each source has its own map, so a reload can replace files and variables while overrides stay,
// and SourceOf can tell where a value came from. files and fileLayer always hold the same keys.
struct SettingsState {
  bool loaded = false;
  std::map<std::string, std::string, std::less<>> files;      // deploy.ini layers, later file wins
  std::map<std::string, std::size_t, std::less<>> fileLayer;  // which file (0 = first) set each
  std::map<std::string, std::string, std::less<>> variables;  // TUVEX_* by variable name
  std::map<std::string, std::string, std::less<>> overrides;
  std::set<std::string, std::less<>> reportedMissing;
};

SettingsState& State() {
  static SettingsState state;
  return state;
}

// Lines, names and values lose every ASCII blank at either end.
constexpr auto Trim = &AsciiText::TrimBlanks;

// "server.base_url" -> "TUVEX_SERVER_BASE_URL": dots and dashes become underscores.
std::string VariableName(std::string_view key) {
  // Different keys can share a variable: "a.b", "a-b" and "a_b" all give "TUVEX_A_B".
  std::string out = "TUVEX_";
  for (char c : key) {
    if (c == '.' || c == '-')
      out += '_';
    else
      out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return out;
}

void ReadIni(const fs::path& file, std::map<std::string, std::string, std::less<>>& into) {
  std::error_code ec;
  // A file that does not exist is a normal case and is passed over without a warning.
  if (!fs::is_regular_file(file, ec)) return;
  const auto size = fs::file_size(file, ec);
  if (ec || size > MAX_SETTINGS_FILE) {
    LogWarning("settings file {} skipped: unreadable or larger than 1 MiB", file.string());
    return;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    LogWarning("settings file {} cannot be opened", file.string());
    return;
  }
  std::string section;
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    std::string_view text = Trim(line);
    // A UTF-8 byte order mark can stand only at the start of the file. Left in place, it would
    // become part of the first name or hide a section header.
    if (lineNumber == 1 && text.starts_with("\xEF\xBB\xBF")) text = Trim(text.substr(3));
    if (text.empty() || text.front() == '#' || text.front() == ';') continue;
    if (text.front() == '[') {
      // An unclosed header leaves the previous section in force, so the keys below it are filed
      // there. The test also rejects a lone "[", which guarantees two characters for the size - 2
      // below.
      if (text.back() != ']') {
        LogWarning("settings file {} line {}: unclosed section header ignored", file.string(), lineNumber);
        continue;
      }
      // "[ Server ]" becomes "server", and "[]" returns to keys without a section prefix.
      section = AsciiText::Lower(Trim(text.substr(1, text.size() - 2)));
      continue;
    }
    // The first '=' splits the line, so a value may contain more of them: "url = a?b=c" gives the
    // value "a?b=c".
    const auto equals = text.find('=');
    std::string_view name = equals == std::string_view::npos ? std::string_view() : Trim(text.substr(0, equals));
    if (name.empty()) {
      // The line itself could hold a secret, so only its position is reported.
      LogWarning("settings file {} line {}: not a \"key = value\" line, ignored", file.string(), lineNumber);
      continue;
    }
    std::string_view value = Trim(text.substr(equals + 1));
    // One pair of quotes is removed after trimming, which lets a value keep blanks at its ends. A
    // lone quote stays, as it is shorter than two characters.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    const std::string key = section.empty() ? AsciiText::Lower(name) : section + "." + AsciiText::Lower(name);
    // A key repeated within one file takes its last value.
    into[key] = std::string(value);
  }
}

void EnsureLoaded() {
  if (!State().loaded) Settings::Load();
}

}  // namespace

// The order sets the precedence: the file beside the executable is layer 0, and the one in the
// config folder replaces its values key by key.
void Settings::Load() { LoadFiles({ExecutableDir() / "config" / "deploy.ini", ConfigDir() / "deploy.ini"}); }

void Settings::LoadFiles(std::initializer_list<std::filesystem::path> files) {
  SettingsState& s = State();
  // Overrides are deliberately absent from this list of resets: values set for this run outlast a
  // reload. Clearing reportedMissing lets a key that is still missing be reported again.
  s.files.clear();
  s.fileLayer.clear();
  s.variables.clear();
  s.reportedMissing.clear();
  std::size_t layer = 0;
  for (const fs::path& file : files) {
    std::map<std::string, std::string, std::less<>> read;
    ReadIni(file, read);
    for (auto& [name, value] : read) {
      s.files[name] = std::move(value);
      s.fileLayer[name] = layer;
    }
    // The layer advances even when a file is absent or skipped, so a value from the second file is
    // never taken for one from the first.
    ++layer;
  }
  for (char** env = environ; env && *env; ++env) {
    std::string_view entry(*env);
    if (!entry.starts_with("TUVEX_")) continue;
    const auto equals = entry.find('=');
    if (equals == std::string_view::npos) continue;
    // The variable's name is kept exactly as written, while lookups use the uppercase form from
    // VariableName, so "TUVEX_server_port" would not be found.
    s.variables[std::string(entry.substr(0, equals))] = std::string(entry.substr(equals + 1));
  }
  s.loaded = true;
}

void Settings::Override(std::string_view key, std::string_view value) {
  // Loading first keeps the order of sources settled; the override itself would survive a later
  // load too.
  EnsureLoaded();
  State().overrides[AsciiText::Lower(key)] = std::string(value);
}

void Settings::Clear() {
  SettingsState& s = State();
  s.files.clear();
  s.fileLayer.clear();
  s.variables.clear();
  s.overrides.clear();
  s.reportedMissing.clear();
  // Marked as loaded so that the next Get sees empty settings and does not read the files and
  // environment again.
  s.loaded = true;
}

std::optional<std::string> Settings::Get(std::string_view key) {
  EnsureLoaded();
  const SettingsState& s = State();
  const std::string name = AsciiText::Lower(key);
  // An entry with an empty value still counts as set: "TUVEX_SERVER_PORT=" hides the files'
  // server.port and yields an empty string.
  if (auto it = s.overrides.find(name); it != s.overrides.end()) return it->second;
  if (auto it = s.variables.find(VariableName(name)); it != s.variables.end()) return it->second;
  if (auto it = s.files.find(name); it != s.files.end()) return it->second;
  return std::nullopt;
}

Settings::Source Settings::SourceOf(std::string_view key) {
  EnsureLoaded();
  const SettingsState& s = State();
  const std::string name = AsciiText::Lower(key);
  // The tests must keep the same order as in Get, or the reported source would differ from the one
  // that supplied the value.
  if (s.overrides.contains(name)) return Source::OVERRIDE;
  if (s.variables.contains(VariableName(name))) return Source::ENVIRONMENT;
  const auto it = s.fileLayer.find(name);
  if (it == s.fileLayer.end()) return Source::NONE;
  return it->second == 0 ? Source::FIRST_FILE : Source::LATER_FILE;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
  auto value = Get(key);
  return value ? *value : std::string(fallback);
}

int Settings::GetInt(std::string_view key, int fallback) {
  auto value = Get(key);
  if (!value) return fallback;
  // Blanks are trimmed because a variable or an override arrives untrimmed, unlike a file's value.
  const auto result = StrictNumber::Parse<int>(Trim(*value));
  if (!result) {
    LogWarning("setting {} is not a whole number; using {}", key, fallback);
    return fallback;
  }
  return *result;
}

bool Settings::GetBool(std::string_view key, bool fallback) {
  auto value = Get(key);
  if (!value) return fallback;
  const std::string text = AsciiText::Lower(Trim(*value));
  if (text == "1" || text == "true" || text == "yes" || text == "on") return true;
  if (text == "0" || text == "false" || text == "no" || text == "off") return false;
  // The message names the key but not the value, which might be private.
  LogWarning("setting {} is not true or false; using {}", key, fallback);
  return fallback;
}

bool Settings::RequireKeys(std::initializer_list<std::string_view> keys) {
  bool all = true;
  for (std::string_view key : keys) {
    auto value = Get(key);
    // A value of nothing but blanks counts as missing here, although Get would return it.
    if (value && !Trim(*value).empty()) continue;
    all = false;
    auto& reported = State().reportedMissing;
    // insert reports whether the key was new, which limits the error to one per key until the next
    // load or Clear. The result is still false on each call.
    if (reported.insert(AsciiText::Lower(key)).second) {
      LogError("required setting {} is missing: set it in deploy.ini or {}", key, VariableName(AsciiText::Lower(key)));
    }
  }
  return all;
}

bool Settings::IsSecret(std::string_view key) {
  const std::string name = AsciiText::Lower(key);
  if (name == "cipher.key" || name == "cipher.iv") return true;
  // The account's id and name are the player's identity and are never shown either.
  if (name.starts_with("account.user")) return true;
  // "key" is looked for in the last part only: "store.api_key" is masked, while "keyboard.layout"
  // is not. The other words count anywhere in the name, section included.
  const auto last = name.rfind('.');
  const std::string_view leaf =
      last == std::string::npos ? std::string_view(name) : std::string_view(name).substr(last + 1);
  return name.find("secret") != std::string::npos || name.find("password") != std::string::npos ||
         name.find("token") != std::string::npos || leaf.find("key") != std::string::npos;
}

std::vector<std::string> Settings::Listing() {
  EnsureLoaded();
  const SettingsState& s = State();
  // A set sorts the names and merges those found in both maps.
  std::set<std::string> names;
  for (const auto& [name, value] : s.files) names.insert(name);
  for (const auto& [name, value] : s.overrides) names.insert(name);
  std::vector<std::string> lines;
  for (const std::string& name : names) {
    // Get cannot come back empty here, as each name is in files or overrides. Going through it
    // shows the value in force, so an environment variable replaces the file's text.
    lines.push_back(name + " = " + (IsSecret(name) ? std::string("***") : *Get(name)));
  }
  return lines;
}

}  // namespace platform
