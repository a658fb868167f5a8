/*
 * Runs a text script of commands against the engine and reports the result as an exit code. Each
 * line is split into a name and arguments, looked up in a table and checked; only when the whole
 * script has passed does the first handler run. Checkers and handlers come in pairs: a handler
 * reads its arguments without testing them again, relying on its checker having accepted the same
 * command. Both tables, of commands and of wait conditions, are shared by the whole process and
 * can be extended. Failures go through Fail, whose count decides between exit codes 0 and 1, while
 * 2 means that nothing was run.
 */
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/UIHeadlessCommands.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/StrictNumber.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ErrorBoundary.h"
#include "platform/engine/Scene.h"
#include "platform/net/Http.h"
#include "platform/system/KeyValueStore.h"
#include "platform/system/Notifications.h"
#include "platform/widgets/UISelectable.h"

namespace platform {
namespace {

// The checker may be empty, which accepts any arguments. The handler must be set, since Execute
// calls it without a test.
struct CommandEntry {
  HeadlessRunner::Checker checker;
  HeadlessRunner::Handler handler;
};

// Declared early because the wait-until functions use the wait table, whose accessor is defined
// after the functions that fill the tables.
std::map<std::string, CommandEntry, std::less<>>& Commands();
std::map<std::string, HeadlessRunner::WaitCondition, std::less<>>& WaitConditions();

// ---- argument parsing ----

// A script may put a "+" before any number.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  if (text.starts_with('+')) text.remove_prefix(1);
  return StrictNumber::Parse<T>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
  // Only these spellings count; "TRUE" or "yes" gives nullopt.
  if (text == "true" || text == "1" || text == "True") return true;
  if (text == "false" || text == "0" || text == "False") return false;
  return std::nullopt;
}

std::optional<std::vector<uint8_t>> ParseHex(std::string_view text) {
  // Two digits make a byte, so an odd length cannot be valid. Empty text is valid and gives no
  // bytes, which lets a script store an empty byte value.
  if (text.size() % 2 != 0) return std::nullopt;
  std::vector<uint8_t> out;
  out.reserve(text.size() / 2);
  for (std::size_t i = 0; i < text.size(); i += 2) {
    uint8_t byte = 0;
    auto [end, ec] = std::from_chars(text.data() + i, text.data() + i + 2, byte, 16);
    // The end is checked as well because from_chars stops quietly at the first bad character: "1g"
    // would otherwise read as the byte 1.
    if (ec != std::errc() || end != text.data() + i + 2) return std::nullopt;
    out.push_back(byte);
  }
  return out;
}

std::string Hex(const std::vector<uint8_t>& bytes) {
  std::string out;
  for (uint8_t b : bytes) out += fmt::format("{:02x}", b);
  return out;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Builds a checker that looks only at the argument count, with both bounds included. Handlers that
// index args directly depend on the lower bound given here.
HeadlessRunner::Checker Args(std::size_t min, std::size_t max) {
  return [min, max](const HeadlessRunner::Command& c) -> std::optional<std::string> {
    if (c.args.size() < min || c.args.size() > max) {
      if (min == max) return fmt::format("{} takes {} argument(s), got {}", c.name, min, c.args.size());
      return fmt::format("{} takes {} to {} arguments, got {}", c.name, min, max, c.args.size());
    }
    return std::nullopt;
  };
}

HeadlessRunner::Checker AtLeast(std::size_t min) { return Args(min, SIZE_MAX); }

// Returns the complaint, or nullopt when the value fits. Each type is tested with the same parser
// RunSetStore uses to read it, so the two must change together.
std::optional<std::string> CheckStoreValue(StoreType type, const std::string& value) {
  switch (type) {
    case StoreType::INT:
      if (!ParseNumber<int32_t>(value)) return "not a 32-bit whole number: " + value;
      break;
    case StoreType::FLOAT:
      if (!ParseNumber<float>(value)) return "not a number: " + value;
      break;
    case StoreType::BOOL:
      if (!ParseBool(value)) return "not true or false: " + value;
      break;
    case StoreType::BYTES:
      if (!ParseHex(value)) return "not hex bytes: " + value;
      break;
    case StoreType::STRING: break;
  }
  return std::nullopt;
}

// The stored value as scripts and dumps write it ("int 5", "string hello").
std::optional<std::pair<StoreType, std::string>> StoredValue(std::string_view key) {
  KeyValueStore& store = KeyValueStore::Instance();
  // The type is asked for first, so a missing key is told apart from one that holds zero or an
  // empty string.
  auto type = store.TypeOf(key);
  if (!type) return std::nullopt;
  switch (*type) {
    case StoreType::INT: return std::pair{*type, std::to_string(store.GetInt(key))};
    case StoreType::FLOAT: return std::pair{*type, fmt::format("{}", store.GetFloat(key))};
    case StoreType::BOOL: return std::pair{*type, std::string(store.GetBool(key) ? "true" : "false")};
    case StoreType::STRING: return std::pair{*type, store.GetString(key)};
    case StoreType::BYTES: return std::pair{*type, Hex(store.GetBytes(key))};
  }
  return std::nullopt;
}

// Compares by value where the type has one, not by spelling: a stored "5" matches "+5", and a
// stored "true" matches "1". Text that does not parse as the stored type simply does not match.
bool StoreValueMatches(StoreType type, const std::string& stored, const std::string& expected) {
  switch (type) {
    case StoreType::INT: {
      auto a = ParseNumber<int64_t>(stored), b = ParseNumber<int64_t>(expected);
      return a && b && *a == *b;
    }
    case StoreType::FLOAT: {
      // Both sides are read as float and compared exactly. The stored side was printed in its
      // shortest round-trip form, so 0.1f comes back as the same float that "0.1" gives.
      auto a = ParseNumber<float>(stored), b = ParseNumber<float>(expected);
      return a && b && *a == *b;
    }
    case StoreType::BOOL: {
      auto a = ParseBool(stored), b = ParseBool(expected);
      return a && b && *a == *b;
    }
    case StoreType::BYTES: return Lower(stored) == Lower(expected);
    case StoreType::STRING: return stored == expected;
  }
  return false;
}

// Writes one line for the object and then its children below it, two spaces deeper per level. The
// object must not be null.
void DumpObject(std::ostream& out, const GameObject* object, int depth) {
  std::string line(static_cast<std::size_t>(depth) * 2, ' ');
  line += object->Name();
  // This is the object's own flag. A child that is off only because of its parent carries no mark;
  // the mark is on the ancestor's line.
  if (!object->ActiveSelf()) line += " [inactive]";
  const auto components = object->Components();
  if (!components.empty()) {
    line += " {";
    for (std::size_t i = 0; i < components.size(); ++i) {
      if (i) line += ", ";
      line += components[i]->TypeName();
      if (!components[i]->IsEnabled()) line += " (disabled)";
      // A greyed-out control takes a tap and does nothing: a script planned from a dump needs to
      // tell it from a live one.
      if (const auto* control = dynamic_cast<const UISelectable*>(components[i]); control && !control->Interactable())
        line += " (locked)";
    }
    line += "}";
  }
  out << line << '\n';
  for (int i = 0; i < object->ChildCount(); ++i) DumpObject(out, object->GetChild(i), depth + 1);
}

// Goes by the whole chain of parents, unlike the dump, so an object switched on under an inactive
// parent is "inactive".
std::string ObjectState(const GameObject* object) {
  if (!object) return "missing";
  return object->ActiveInHierarchy() ? "active" : "inactive";
}

// ---- the built-in commands ----

using Command = HeadlessRunner::Command;

// One number not below zero, of the unit named: the seconds to advance, the frames to run.
template <class T>
std::optional<std::string> CheckNotNegative(const std::string& arg, std::string_view unit) {
  auto n = ParseNumber<T>(arg);
  // Text that is no number and a number below zero get the same message; zero is accepted.
  if (!n || *n < 0) return fmt::format("not a number of {}: {}", unit, arg);
  return std::nullopt;
}

std::optional<std::string> CheckAdvance(const Command& c) {
  if (c.args.size() != 1) return "advance takes the seconds to run";
  return CheckNotNegative<double>(c.args[0], "seconds");
}

bool RunAdvance(HeadlessRunner& r, const Command& c) {
  // The dereference relies on CheckAdvance having parsed this same argument with the same type;
  // the other handlers rely on their checkers in the same way.
  r.GetEngine().Advance(*ParseNumber<double>(c.args[0]));
  return true;
}

std::optional<std::string> CheckFrames(const Command& c) {
  if (c.args.size() != 1) return "frames takes the number of frames";
  return CheckNotNegative<int64_t>(c.args[0], "frames");
}

bool RunFrames(HeadlessRunner& r, const Command& c) {
  r.GetEngine().RunFrames(*ParseNumber<int64_t>(c.args[0]));
  return true;
}

std::optional<std::string> CheckSeed(const Command& c) {
  if (c.args.size() != 1 || !ParseNumber<uint64_t>(c.args[0])) return "seed takes a whole number";
  return std::nullopt;
}

bool RunSeed(HeadlessRunner&, const Command& c) {
  SeedRandom(*ParseNumber<uint64_t>(c.args[0]));
  return true;
}

std::optional<std::string> CheckFocus(const Command& c) {
  if (c.args.size() != 1 || (c.args[0] != "on" && c.args[0] != "off")) return "focus takes on or off";
  return std::nullopt;
}

bool RunFocus(HeadlessRunner& r, const Command& c) {
  r.GetEngine().SetFocus(c.args[0] == "on");
  return true;
}

std::optional<std::string> CheckSetStore(const Command& c) {
  if (c.args.size() < 2) return "set-store takes KEY TYPE VALUE";
  auto type = ParseStoreType(c.args[1]);
  if (!type) return "unknown store type: " + c.args[1];
  // A string or byte value may be left out: "set-store name string" stores an empty string,
  // because Rest(2) gives "" when there is no third argument.
  if (c.args.size() < 3 && *type != StoreType::STRING && *type != StoreType::BYTES) return "set-store needs a value";
  return CheckStoreValue(*type, c.Rest(2));
}

bool RunSetStore(HeadlessRunner&, const Command& c) {
  KeyValueStore& store = KeyValueStore::Instance();
  const std::string& key = c.args[0];
  // Rest rather than args[2], so an unquoted value may hold blanks: "set-store greeting string
  // hello world" stores "hello world".
  const std::string value = c.Rest(2);
  switch (*ParseStoreType(c.args[1])) {
    case StoreType::INT: store.SetInt(key, *ParseNumber<int32_t>(value)); break;
    case StoreType::FLOAT: store.SetFloat(key, *ParseNumber<float>(value)); break;
    case StoreType::BOOL: store.SetBool(key, *ParseBool(value)); break;
    case StoreType::STRING: store.SetString(key, value); break;
    case StoreType::BYTES: store.SetBytes(key, *ParseHex(value)); break;
  }
  return true;
}

// "int 5", as a failed store check reports what it found.
std::string Described(const std::pair<StoreType, std::string>& stored) {
  return std::string(StoreTypeName(stored.first)) + " " + stored.second;
}

std::optional<std::string> CheckAssertStore(const Command& c) {
  if (c.args.size() < 2) return "assert-store takes KEY VALUE";
  return std::nullopt;
}

bool RunAssertStore(HeadlessRunner& r, const Command& c) {
  const std::string expected = c.Rest(1);
  auto stored = StoredValue(c.args[0]);
  // A missing key is reported apart from a wrong value, which is shown with its type because the
  // type decides how the two were compared.
  if (!stored) return r.Fail(c, c.args[0] + " = " + expected, "missing");
  if (StoreValueMatches(stored->first, stored->second, expected)) return true;
  return r.Fail(c, c.args[0] + " = " + expected, Described(*stored));
}

bool RunAssertStoreMissing(HeadlessRunner& r, const Command& c) {
  auto stored = StoredValue(c.args[0]);
  if (!stored) return true;
  return r.Fail(c, c.args[0] + " missing", Described(*stored));
}

// Looks for the text as a case-sensitive part of a line, among the lines RecentLogLines returns.
// Everything after the command name is the text, blanks included.
bool RunAssertLog(HeadlessRunner& r, const Command& c) {
  const std::string text = c.Rest(0);
  for (const auto& line : RecentLogLines()) {
    if (line.find(text) != std::string::npos) return true;
  }
  return r.Fail(c, "a log line containing \"" + text + "\"", "none");
}

bool RunDumpStore(HeadlessRunner& r, const Command& c) {
  for (const auto& line : KeyValueStore::Instance().Dump(c.args.empty() ? "" : c.args[0])) r.Out() << line << '\n';
  r.Out().flush();
  return true;
}

// One line per pending notification, soonest first: id, due time (UTC), channel, title, body.
bool RunDumpNotifications(HeadlessRunner& r, const Command&) {
  for (const auto& line : Notifications::Dump()) r.Out() << line << '\n';
  r.Out().flush();
  return true;
}

void DumpScenes(std::ostream& out, Engine& engine) {
  for (Scene* scene : engine.Scenes().LoadedScenes()) {
    out << "scene " << scene->Index() << ' ' << scene->Name() << '\n';
    // Roots start at depth 1 so that they sit indented under their scene's line; a single object
    // dumped by path starts at depth 0.
    for (GameObject* root : scene->Roots()) DumpObject(out, root, 1);
  }
}

bool RunDumpTree(HeadlessRunner& r, const Command& c) {
  Engine& engine = r.GetEngine();
  if (c.args.empty()) {
    DumpScenes(r.Out(), engine);
  } else {
    GameObject* object = engine.FindPath(c.args[0]);
    if (!object) return r.Fail(c, "object " + c.args[0], "missing");
    DumpObject(r.Out(), object, 0);
  }
  r.Out().flush();
  return true;
}

bool RunAssertActive(HeadlessRunner& r, const Command& c) {
  GameObject* object = r.GetEngine().FindPath(c.args[0]);
  if (object && object->ActiveInHierarchy()) return true;
  return r.Fail(c, c.args[0] + " active", ObjectState(object));
}

bool RunAssertInactive(HeadlessRunner& r, const Command& c) {
  GameObject* object = r.GetEngine().FindPath(c.args[0]);
  // The object has to exist: a path that finds nothing fails here too, with "missing" as the state
  // found.
  if (object && !object->ActiveInHierarchy()) return true;
  return r.Fail(c, c.args[0] + " inactive", ObjectState(object));
}

std::optional<std::string> CheckWaitUntil(const Command& c) {
  if (c.args.empty()) return "wait-until takes a condition";
  auto& conditions = WaitConditions();
  auto it = conditions.find(c.args[0]);
  if (it == conditions.end()) return "unknown wait-until condition: " + c.args[0];
  // The condition's checker gets the whole command, so args[0] is the name of the condition and
  // its own arguments start at args[1].
  if (it->second.checker) return it->second.checker(c);
  return std::nullopt;
}

// Runs the engine frame by frame until the condition holds, the time is used up or the engine is
// asked to quit. Time is counted in frames, not by a clock.
bool RunWaitUntil(HeadlessRunner& r, const Command& c) {
  const auto& condition = WaitConditions().find(c.args[0])->second;
  // The default applies both when a condition has no timeout function and when that function finds
  // no seconds in the command.
  const double timeout = condition.timeout ? condition.timeout(c).value_or(r.Options().defaultWaitTimeout)
                                           : r.Options().defaultWaitTimeout;
  Engine& engine = r.GetEngine();
  // Part frames round up: 0.05 s at 30 frames a second is 1.5, so 2 frames. The small subtraction
  // absorbs floating-point error: 0.07 * 100 comes out just above 7 and would otherwise give 8
  // frames instead of 7.
  const auto frames = static_cast<int64_t>(std::ceil(timeout * engine.Options().frameRate - 1e-9));
  // Tested once before any frame runs, so a condition that already holds costs no frame, and a
  // timeout of 0 is a single test of the present state.
  auto [met, got] = condition.test(r, c);
  for (int64_t i = 0; !met && i < frames && !engine.QuitRequested(); ++i) {
    engine.RunFrame();
    std::tie(met, got) = condition.test(r, c);
  }
  if (met) return true;
  // Reached after a quit request as well as after a timeout; `got` is what the last test saw.
  return r.Fail(c, fmt::format("{} within {}s", condition.expected(c), timeout), got);
}

void RegisterBuiltIns(std::map<std::string, CommandEntry, std::less<>>& commands) {
  commands["advance"] = {CheckAdvance, RunAdvance};
  commands["frames"] = {CheckFrames, RunFrames};
  commands["seed"] = {CheckSeed, RunSeed};
  commands["focus"] = {CheckFocus, RunFocus};
  commands["set-store"] = {CheckSetStore, RunSetStore};
  commands["assert-store"] = {CheckAssertStore, RunAssertStore};
  commands["assert-store-missing"] = {Args(1, 1), RunAssertStoreMissing};
  commands["assert-log"] = {AtLeast(1), RunAssertLog};
  commands["dump-store"] = {Args(0, 1), RunDumpStore};
  commands["dump-tree"] = {Args(0, 1), RunDumpTree};
  commands["dump-notifications"] = {Args(0, 0), RunDumpNotifications};
  commands["assert-active"] = {Args(1, 1), RunAssertActive};
  commands["assert-inactive"] = {Args(1, 1), RunAssertInactive};
  commands["wait-until"] = {CheckWaitUntil, RunWaitUntil};
}

void RegisterBuiltInWaits(std::map<std::string, HeadlessRunner::WaitCondition, std::less<>>& waits) {
  // The four functions are, in order: the argument checker, the timeout, the test with the state
  // it found, and the text of what was expected. Here args[1] is the path and args[2] the optional
  // seconds.
  waits["active"] = {[](const Command& c) -> std::optional<std::string> {
                       if (c.args.size() < 2 || c.args.size() > 3) return "wait-until active takes PATH [SECONDS]";
                       if (c.args.size() == 3) return CheckNotNegative<double>(c.args[2], "seconds");
                       return std::nullopt;
                     },
                     [](const Command& c) -> std::optional<double> {
                       if (c.args.size() == 3) return ParseNumber<double>(c.args[2]);
                       return std::nullopt;
                     },
                     [](HeadlessRunner& r, const Command& c) -> std::pair<bool, std::string> {
                       GameObject* object = r.GetEngine().FindPath(c.args[1]);
                       return {object && object->ActiveInHierarchy(), ObjectState(object)};
                     },
                     [](const Command& c) { return c.args[1] + " active"; }};
  // Every request made so far has its answer (or failure), delivered to whoever waits on it.
  waits["net-idle"] = {[](const Command& c) -> std::optional<std::string> {
                         // The count includes the condition's name, so two arguments mean
                         // "net-idle" and its seconds.
                         if (c.args.size() > 2) return "wait-until net-idle takes [SECONDS]";
                         if (c.args.size() == 2) return CheckNotNegative<double>(c.args[1], "seconds");
                         return std::nullopt;
                       },
                       [](const Command& c) -> std::optional<double> {
                         if (c.args.size() == 2) return ParseNumber<double>(c.args[1]);
                         return std::nullopt;
                       },
                       [](HeadlessRunner&, const Command&) -> std::pair<bool, std::string> {
                         const std::size_t pending = Http::PendingCount();
                         return {pending == 0, fmt::format("{} request(s) pending", pending)};
                       },
                       [](const Command&) { return std::string("no request pending"); }};
}

std::map<std::string, CommandEntry, std::less<>>& Commands() {
  // Built on the first call, so a registration finds the built-ins in place whenever it comes. The
  // built-ins are written to a local map, since going through Commands() here would re-enter the
  // initialisation of the static.
  static std::map<std::string, CommandEntry, std::less<>> commands = [] {
    std::map<std::string, CommandEntry, std::less<>> m;
    RegisterBuiltIns(m);
    return m;
  }();
  return commands;
}

std::map<std::string, HeadlessRunner::WaitCondition, std::less<>>& WaitConditions() {
  static std::map<std::string, HeadlessRunner::WaitCondition, std::less<>> waits = [] {
    std::map<std::string, HeadlessRunner::WaitCondition, std::less<>> m;
    RegisterBuiltInWaits(m);
    return m;
  }();
  return waits;
}

// The table scripts are checked and run against: the built-ins and, added once, the UI commands.
std::map<std::string, CommandEntry, std::less<>>& CommandTable() {
  static bool uiAdded = false;
  if (!uiAdded) {
    // Set before the call, so that coming back here while the UI commands are being added does not
    // start adding them again. They cannot be added inside Commands(), because RegisterCommand
    // itself goes through that function.
    uiAdded = true;
    RegisterUICommands();
  }
  return Commands();
}

}  // namespace

// Gives everything from argument i to the end of the line as one text. Inner blanks are kept as
// typed and trailing ones dropped: for "a  b   c", Rest(1) is "b   c".
std::string HeadlessRunner::Command::Rest(std::size_t i) const {
  if (i >= args.size()) return "";
  // A single quoted argument at the end is returned decoded, without its quotes. With more
  // arguments after it the raw text is used, so the quotes and backslashes stay in.
  if (i + 1 == args.size() && text[argStarts[i]] == '"') return args[i];
  std::string_view rest = std::string_view(text).substr(argStarts[i]);
  while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t')) rest.remove_suffix(1);
  return std::string(rest);
}

void HeadlessRunner::RegisterCommand(std::string name, Checker checker, Handler handler) {
  // A name that is already present is replaced, built-ins included. Scripts are checked against
  // the table as it stands when Run reads them, so register beforehand.
  Commands()[std::move(name)] = {std::move(checker), std::move(handler)};
}

void HeadlessRunner::RegisterWaitCondition(std::string kind, WaitCondition condition) {
  WaitConditions()[std::move(kind)] = std::move(condition);
}

// The streams are held by reference and must outlive the runner.
HeadlessRunner::HeadlessRunner(Engine& engine, HeadlessOptions options, std::ostream& out, std::ostream& err)
    : engine_(engine), options_(options), out_(out), err_(err) {}

// Splits a line into name, raw text and arguments; on failure it sets `error` and returns nullopt.
// For set-store k string "a b" the text is everything from k on, the arguments are k, string and a
// b, and argStarts holds 0, 2 and 9.
std::optional<HeadlessRunner::Command> HeadlessRunner::ParseLine(std::string_view line, int number,
                                                                 std::string& error) {
  Command command;
  command.line = number;
  std::size_t pos = 0;
  auto skipBlanks = [&] {
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
  };
  skipBlanks();
  const std::size_t nameStart = pos;
  while (pos < line.size() && line[pos] != ' ' && line[pos] != '\t') ++pos;
  command.name = std::string(line.substr(nameStart, pos - nameStart));
  skipBlanks();
  command.text = std::string(line.substr(pos));
  std::string_view text = command.text;
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    if (at >= text.size()) break;
    // Counted from the start of command.text, not of the line, and taken before any opening quote
    // is skipped. Rest needs both: it cuts the text at this offset and looks there for a quote.
    // One entry is added per argument, so argStarts and args stay the same length.
    command.argStarts.push_back(at);
    std::string arg;
    // A quote is special only as the first character of an argument; inside a bare word, as in
    // a"b, it is kept as typed, and so are backslashes.
    if (text[at] == '"') {
      ++at;
      bool closed = false;
      while (at < text.size()) {
        const char c = text[at++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c == '\\' && at < text.size()) {
          const char e = text[at++];
          // Only n and t have a meaning of their own. Any other character stands for itself, which
          // is how a quote or a backslash gets into a quoted argument.
          arg += e == 'n' ? '\n' : e == 't' ? '\t' : e;
        } else {
          arg += c;
        }
      }
      if (!closed) {
        error = "unclosed quote";
        return std::nullopt;
      }
    } else {
      while (at < text.size() && text[at] != ' ' && text[at] != '\t') arg += text[at++];
    }
    command.args.push_back(std::move(arg));
  }
  return command;
}

int HeadlessRunner::RunText(std::string_view script) {
  std::istringstream in{std::string(script)};
  return Run(in);
}

// Works in two passes: read and check every line, then execute. Returns 2 for a malformed script,
// 1 if a failure was counted and 0 otherwise.
int HeadlessRunner::Run(std::istream& script) {
  std::vector<Command> commands;
  bool malformed = false;
  std::string line;
  int number = 0;
  while (std::getline(script, line)) {
    ++number;
    // getline leaves the carriage return of a CRLF line, which would otherwise become part of the
    // last argument.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto first = line.find_first_not_of(" \t");
    // Skipped lines still count towards the number, so messages match the file. A "#" starts a
    // comment only as the first non-blank character; later in the line it is ordinary text.
    if (first == std::string::npos || line[first] == '#') continue;
    std::string error;
    auto command = ParseLine(line, number, error);
    if (command) {
      auto it = CommandTable().find(command->name);
      if (it == CommandTable().end()) {
        error = "unknown command " + command->name;
      } else if (it->second.checker) {
        // An empty `error` means the line is good, so a checker that returns an empty message
        // accepts the command.
        error = it->second.checker(*command).value_or("");
      }
    }
    if (!error.empty()) {
      err_ << "line " << number << ": syntax error: " << error << '\n';
      malformed = true;
      // Reading goes on after a bad line, so one run reports the errors of the whole script.
      continue;
    }
    commands.push_back(std::move(*command));
  }
  // Returns before anything has executed, so a typo in the last line cannot leave the engine or
  // the store half changed by the earlier ones.
  if (malformed) return 2;

  for (const Command& command : commands) {
    const bool passed = Execute(command);
    if (!passed && options_.stopOnFail) break;
  }
  out_.flush();
  // Run does not reset the count, so a failure from an earlier script on the same runner still
  // gives 1.
  return failures_ > 0 ? 1 : 0;
}

bool HeadlessRunner::Execute(const Command& command) {
  // The counter covers more than this command, so the difference before and after is what belongs
  // to it. It also catches exceptions that were stopped at another boundary while the command ran
  // frames and never reached the handler.
  const uint64_t exceptionsBefore = ErrorBoundary::ExceptionCount();
  // The lookup is not tested, because Run keeps only commands whose names it found in the table.
  const auto& entry = CommandTable().find(command.name)->second;
  bool passed = true;
  // A command handler is engine code, but one registered by a module may reach game code.
  const bool ran = ErrorBoundary::Run("script command", nullptr, [&] { passed = entry.handler(*this, command); });
  // A handler that threw never assigned `passed`, which still holds true, so the failure is
  // recorded here.
  if (!ran) passed = Fail(command, command.name + " to run", "an exception");
  if (options_.failOnException && ErrorBoundary::ExceptionCount() > exceptionsBefore) {
    const uint64_t count = ErrorBoundary::ExceptionCount() - exceptionsBefore;
    // Only a command that has passed so far is failed for exceptions, so a handler that threw or
    // already called Fail is not counted twice.
    if (passed) passed = Fail(command, "no exception", fmt::format("{} exception(s)", count));
  }
  return passed;
}

// Always returns false so that a handler can end with "return r.Fail(...)". A handler has to
// report through here: returning a bare false can stop the script but does not raise the count
// behind the exit code.
bool HeadlessRunner::Fail(const Command& command, std::string_view expected, std::string_view got) {
  ++failures_;
  out_ << "FAIL line " << command.line << ": expected " << expected << " got " << got << '\n';
  // Flushed at once, so the line is already written if a later command brings the process down.
  out_.flush();
  Log("FAIL line {}: expected {} got {}", command.line, Clip(expected), Clip(got));
  return false;
}

}  // namespace platform
