#pragma once
// Drives a headless engine from a test script, one command a line ("advance 2", "assert-active
// SafeArea/Main", "assert-store Cash 100"...). The whole script is checked before anything runs:
// a malformed line exits 2. A failed check prints "FAIL line N: expected ... got ..." and makes the
// run exit 1; nothing passes between commands but the frames they run. Other modules add their
// commands (taps, screenshots) and wait-until conditions through the registries below.
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class Engine;

struct HeadlessOptions {
  bool stopOnFail = false;
  // Any exception caught at a callback boundary fails the line that was running.
  bool failOnException = false;
  // wait-until gives up after this many seconds unless the line says otherwise.
  double defaultWaitTimeout = 10;
};

class HeadlessRunner {
 public:
  struct Command {
    int line = 0;
    std::string name;
    std::vector<std::string> args;  // quotes removed
    std::string text;               // everything after the name, as written
    std::vector<std::size_t> argStarts;

    // The line from argument i to its end: free text ("assert-log Loaded the catalogue"). A single
    // quoted argument gives its unquoted content.
    std::string Rest(std::size_t i) const;
  };

  // nullopt when the command is well formed, else what is wrong with it.
  using Checker = std::function<std::optional<std::string>(const Command&)>;
  // True when the command passed; a failing one reports through Fail.
  using Handler = std::function<bool(HeadlessRunner&, const Command&)>;
  static void RegisterCommand(std::string name, Checker checker, Handler handler);

  // "wait-until KIND ...": the condition is tried before each frame until it holds or times out.
  struct WaitCondition {
    Checker checker;
    // Seconds to wait, from the command (defaultWaitTimeout when it names none).
    std::function<std::optional<double>(const Command&)> timeout;
    // Whether it holds, and what was seen instead.
    std::function<std::pair<bool, std::string>(HeadlessRunner&, const Command&)> test;
    std::function<std::string(const Command&)> expected;
  };
  static void RegisterWaitCondition(std::string kind, WaitCondition condition);

  HeadlessRunner(Engine& engine, HeadlessOptions options, std::ostream& out, std::ostream& err);

  // 0 pass, 1 a check failed, 2 the script is malformed.
  int Run(std::istream& script);
  int RunText(std::string_view script);

  // Prints the FAIL line; returns false for handlers to pass on.
  bool Fail(const Command& command, std::string_view expected, std::string_view got);

  Engine& GetEngine() { return engine_; }
  const HeadlessOptions& Options() const { return options_; }
  std::ostream& Out() { return out_; }
  int FailureCount() const { return failures_; }

  // Splits a line into its command; nullopt with a reason for unbalanced quotes.
  static std::optional<Command> ParseLine(std::string_view line, int number, std::string& error);

 private:
  bool Execute(const Command& command);

  Engine& engine_;
  HeadlessOptions options_;
  std::ostream& out_;
  std::ostream& err_;
  int failures_ = 0;
};

}  // namespace platform
