// The game's entry point: reads the command line, opens the log, the settings and the store,
// starts the engine and runs it, in a window or headless (no window, virtual clock, an optional
// test script).
#define SDL_MAIN_HANDLED
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "booking/BookingScreens.h"
#include "calendar/CalendarScreens.h"
#include "cards/CardGallery.h"
#include "cards/CardScreens.h"
#include "federations/FederationScreens.h"
#include "roster/RosterScreens.h"
#include "shops/ShopScreens.h"
#include "online/EmbeddedServer.h"
#include "playback/PlaybackScreens.h"
#include "online/UnsavedSessionNotice.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/StrictNumber.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ErrorBoundary.h"
#include "platform/engine/Screen.h"
#include "platform/format/DateTime.h"
#include "platform/format/DisplayCulture.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/WidgetGallery.h"
#include "platform/render/Window.h"
#include "platform/system/KeyValueStore.h"
#include "platform/system/Paths.h"
#include "platform/system/Settings.h"
#include "platform/ui/UIRuntime.h"
#include "results/ResultsScreens.h"
#include "shell/MainScene.h"
#include "shell/dev/ShellCommands.h"
#include "shell/dev/ShellGallery.h"

namespace {

using platform::StrictNumber;

// A script's own result comes from the headless runner. These codes cover the rest: EXIT_FAIL when
// no window opens or counted exceptions fail the run, EXIT_USAGE for a bad command line or a
// script file that cannot be read.
constexpr int EXIT_PASS = 0;
constexpr int EXIT_FAIL = 1;
constexpr int EXIT_USAGE = 2;

// Portrait 9:16, as the game is laid out.
constexpr int WINDOW_WIDTH = 540;
constexpr int WINDOW_HEIGHT = 960;

// An empty optional means the option was not given, which main must tell apart from a given zero:
// `--seed 0` is a real seed, while no seed at all draws one from the clocks. The two failure
// switches are read by RunHeadless only and change nothing in a window.
struct CommandLine {
  bool headless = false;
  std::optional<int64_t> frames;
  std::optional<std::string> script;
  std::optional<uint64_t> seed;
  std::optional<int64_t> clock;
  std::optional<int> tz;
  std::optional<std::string> dataDir;
  std::optional<std::string> store;
  std::optional<std::pair<int, int>> screen;
  std::optional<platform::ScreenRect> safeArea;
  bool failOnException = false;
  bool stopOnFail = false;
  // The development scene with every widget instead of the game.
  bool gallery = false;
};

const char* USAGE =
    "usage: tuvex [--gallery] [--headless [--frames N] [--script FILE|-] [--seed N] [--clock ISO-UTC]\n"
    "             [--tz +HH:MM] [--screen WxH] [--safe-area X,Y,W,H] [--data-dir DIR]\n"
    "             [--store FILE|:memory:] [--fail-on-exception] [--stop-on-fail]]\n";

// Gives the offset in seconds, positive for "+": "+02:00" is 2 * 3600 = 7200 and "-05:30" is -(5 *
// 3600 + 30 * 60) = -19800. The sign is cut off first so that it covers the minutes as well as the
// hours. Minutes may be left out, so "+2" is 7200 too.
std::optional<int> ParseZone(std::string_view text) {
  if (text == "Z" || text == "UTC") return 0;
  if (text.size() < 2 || (text[0] != '+' && text[0] != '-')) return std::nullopt;
  const int sign = text[0] == '-' ? -1 : 1;
  text.remove_prefix(1);
  const auto colon = text.find(':');
  auto hours = StrictNumber::Parse<int>(text.substr(0, colon));
  auto minutes =
      colon == std::string_view::npos ? std::optional<int>(0) : StrictNumber::Parse<int>(text.substr(colon + 1));
  // Hours and minutes are bounded separately, so the largest offset that passes is 14:59. The
  // tests below zero refuse a second sign, as in "+-2", in case the number parser accepts it.
  if (!hours || !minutes || *hours > 14 || *minutes > 59 || *hours < 0 || *minutes < 0) return std::nullopt;
  return sign * (*hours * 3600 + *minutes * 60);
}

// Cuts one piece off the front in each pass: "540x960" with 'x' and a count of 2 gives {540, 960}.
// When no separator is left, `at` is npos and the substr takes the whole rest as the last piece.
// Too few and too many pieces are both refused at the end, so callers may index up to `count`
// unchecked.
std::optional<std::vector<float>> ParseList(std::string_view text, char separator, std::size_t count) {
  std::vector<float> out;
  while (true) {
    const auto at = text.find(separator);
    // Finite only: a size or an edge of inf or nan means nothing on a screen.
    auto value = StrictNumber::Parse<float>(text.substr(0, at));
    if (!value) return std::nullopt;
    out.push_back(*value);
    if (at == std::string_view::npos) break;
    text.remove_prefix(at + 1);
  }
  if (out.size() != count) return std::nullopt;
  return out;
}

// nullopt (and a message) for an unknown or malformed option.
std::optional<CommandLine> Parse(int argc, char** argv) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Advances the loop's own `i`, so the next pass starts after the value. Call it once per
    // option at most. It returns nothing when the option is the last argument.
    auto value = [&]() -> std::optional<std::string_view> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string_view(argv[++i]);
    };
    // Returns a bare nullopt, which turns into Parse's empty result, so a branch can report and
    // leave in one statement. The length is passed to the format because a string_view need not
    // end in a null byte.
    auto bad = [&](std::string_view what) {
      std::fprintf(stderr, "tuvex: %.*s\n%s", static_cast<int>(what.size()), what.data(), USAGE);
      return std::nullopt;
    };
    if (arg == "--headless") {
      line.headless = true;
    } else if (arg == "--fail-on-exception") {
      line.failOnException = true;
    } else if (arg == "--stop-on-fail") {
      line.stopOnFail = true;
    } else if (arg == "--gallery") {
      line.gallery = true;
    } else if (arg == "--frames") {
      auto v = value();
      // A missing value and a malformed one both end up as nullopt here and share one message; the
      // options below follow the same pattern.
      auto n = v ? StrictNumber::Parse<int64_t>(*v) : std::nullopt;
      if (!n || *n < 0) return bad("--frames takes a number of frames");
      line.frames = n;
    } else if (arg == "--script") {
      auto v = value();
      if (!v) return bad("--script takes a file or -");
      line.script = std::string(*v);
    } else if (arg == "--seed") {
      auto v = value();
      auto n = v ? StrictNumber::Parse<uint64_t>(*v) : std::nullopt;
      if (!n) return bad("--seed takes a whole number");
      line.seed = n;
    } else if (arg == "--clock") {
      auto v = value();
      auto t = v ? platform::DateTime::ParseIso(*v) : std::nullopt;
      if (!t) return bad("--clock takes an ISO time such as 2026-03-01T12:00:00Z");
      // Kept as whole seconds since 1970: 2026-03-01T12:00:00Z becomes 1772366400.
      line.clock = t->EpochSeconds();
    } else if (arg == "--tz") {
      auto v = value();
      auto z = v ? ParseZone(*v) : std::nullopt;
      if (!z) return bad("--tz takes an offset such as +02:00");
      line.tz = z;
    } else if (arg == "--screen") {
      auto v = value();
      auto size = v ? ParseList(*v, 'x', 2) : std::nullopt;
      constexpr float MAX_SIDE = 16384;
      // The range is tested while the sides are still floats, because casting a float that does
      // not fit an int is undefined. The cast below drops fractions, so 540.7 becomes 540, and the
      // lower bound of 1 keeps a side from ending up as 0.
      if (!size || (*size)[0] < 1 || (*size)[1] < 1 || (*size)[0] > MAX_SIDE || (*size)[1] > MAX_SIDE)
        return bad("--screen takes WIDTHxHEIGHT");
      line.screen = std::pair{static_cast<int>((*size)[0]), static_cast<int>((*size)[1])};
    } else if (arg == "--safe-area") {
      auto v = value();
      auto rect = v ? ParseList(*v, ',', 4) : std::nullopt;
      if (!rect) return bad("--safe-area takes X,Y,W,H");
      line.safeArea = platform::ScreenRect{(*rect)[0], (*rect)[1], (*rect)[2], (*rect)[3]};
    } else if (arg == "--data-dir") {
      auto v = value();
      if (!v) return bad("--data-dir takes a folder");
      line.dataDir = std::string(*v);
    } else if (arg == "--store") {
      auto v = value();
      if (!v) return bad("--store takes a file or :memory:");
      line.store = std::string(*v);
    } else if (arg == "--help" || arg == "-h") {
      std::fputs(USAGE, stdout);
      // Leaves at once, so options after it are not looked at, while a bad option before it has
      // already failed.
      std::exit(EXIT_PASS);
    } else {
      return bad("unknown option " + std::string(arg));
    }
  }
  // Tested after the loop so that `--headless` may stand before or after the options that need it.
  if (!line.headless && (line.frames || line.script || line.clock)) {
    std::fprintf(stderr, "tuvex: --frames, --script and --clock need --headless\n%s", USAGE);
    return std::nullopt;
  }
  return line;
}

// Mixes the wall clock with the steady clock, so the seed differs from run to run. value_or
// evaluates its argument first, so main calls this even when a seed was given and then drops the
// result.
uint64_t ClockSeed() {
  return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
         static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// The frames run before the script and on the same engine, so with both options the script starts
// in the state those frames left. With neither option no frame is run here, and the result rests
// on the exception count alone.
int RunHeadless(platform::Engine& engine, const CommandLine& line) {
  if (line.frames) engine.RunFrames(*line.frames);
  int result = EXIT_PASS;
  if (line.script) {
    platform::HeadlessOptions options;
    options.stopOnFail = line.stopOnFail;
    options.failOnException = line.failOnException;
    platform::HeadlessRunner runner(engine, options, std::cout, std::cerr);
    if (*line.script == "-") {
      result = runner.Run(std::cin);
    } else {
      std::ifstream file(*line.script);
      if (!file) {
        std::fprintf(stderr, "tuvex: cannot read script %s\n", line.script->c_str());
        return EXIT_USAGE;
      }
      result = runner.Run(file);
    }
  }
  // Catches exceptions in runs without a script too. Only a pass is turned into a failure, so a
  // code the script runner already returned is kept.
  if (result == EXIT_PASS && line.failOnException && engine.ExceptionCount() > 0) {
    std::printf("FAIL: expected no exception got %llu exception(s)\n",
                static_cast<unsigned long long>(engine.ExceptionCount()));
    result = EXIT_FAIL;
  }
  return result;
}

// Owns the window for the length of the run, while the UI runtime is handed only a raw pointer to
// it. That pointer has to be cleared before the return, which destroys the window.
int RunWindowed(platform::Engine& engine) {
  auto window = platform::Window::Open("Tuvex", WINDOW_WIDTH, WINDOW_HEIGHT);
  if (!window) return EXIT_FAIL;
  // The keep-awake switch may have been set before there was a video system to tell.
  platform::Application::ApplySleepTimeout();
  window->Attach(engine);
  platform::UIRuntime::Get().AttachWindow(window.get());
  engine.Run();
  // The UI lets go of the window's renderer before the window closes.
  platform::UIRuntime::Get().AttachWindow(nullptr);
  return EXIT_PASS;
}

}  // namespace

// The order of the setup matters: the data folder is chosen first, since the log and the default
// store take their paths from it, and it is created before either opens a file there.
int main(int argc, char** argv) {
  const auto line = Parse(argc, argv);
  if (!line) return EXIT_USAGE;

  if (line->dataDir) platform::SetDataDir(std::filesystem::path(*line->dataDir));
  platform::Settings::Load();
  platform::EnsurePrivateDir(platform::DataDir());
  platform::InitLog(platform::DataDir());
  // Scripts assert on recent log lines.
  if (line->headless) platform::SetLogRingSize(4096);
  platform::DisplayCulture::TakeFromEnvironment();

  const uint64_t seed = line->seed.value_or(ClockSeed());
  platform::SeedRandom(seed);
  // Only a seed from the command line is logged; one drawn from the clocks leaves no line.
  if (line->seed) platform::Log("random seed {}", seed);

  const std::filesystem::path storeFile =
      line->store ? std::filesystem::path(*line->store) : platform::DataDir() / "store.sqlite";
  platform::KeyValueStore::SetInstance(platform::KeyValueStore::Open(storeFile));
  // An in-memory store that was asked for is no failure, so it is left out. Any other path whose
  // store is not persistent sets the flag, which later starts the notice about an unsaved session.
  const bool storeUnusable = storeFile != ":memory:" && !platform::KeyValueStore::Instance().IsPersistent();

  // With the development settings the game brings its own server up, and down again at the end.
  std::unique_ptr<tuvex::EmbeddedServer> server = line->gallery ? nullptr : tuvex::EmbeddedServer::StartIfWanted();

  platform::EngineOptions options;
  options.headless = line->headless;
  options.clockStart = line->clock;
  options.localOffsetSeconds = line->tz;
  // A given size wins in both modes. Without one, a window gets 540 by 960 and a headless run
  // keeps the defaults of EngineOptions.
  if (line->screen) {
    options.screenWidth = line->screen->first;
    options.screenHeight = line->screen->second;
  } else if (!line->headless) {
    options.screenWidth = WINDOW_WIDTH;
    options.screenHeight = WINDOW_HEIGHT;
  }

  int result = EXIT_PASS;
  {
    // The enclosing block destroys the engine before the store is committed and the server
    // dropped. The frame hook below holds `server` by reference, so `server` has to stay declared
    // outside this block.
    platform::Engine engine(options);
    if (line->safeArea) platform::Screen::SetSafeArea(*line->safeArea);
    // The game keeps its timers and requests going when the window is in the background.
    engine.SetRunInBackground(true);
    // A local server that ends under the game is started again, as often as its limit allows.
    if (server) engine.AddFrameHook(platform::FrameStep::ASYNC, [&server] { server->KeepRunning(); });
    if (storeUnusable && !line->gallery) tuvex::UnsavedSessionNotice::Watch(engine, storeFile.string());
    if (line->gallery) {
      // The platform's widgets, then the shell's and the card views'.
      tuvex::ShellGallery::AddSections();
      tuvex::CardGallery::AddSections();
      platform::WidgetGallery::Register();
    } else {
      // The game: the shell's scenes with every screen, and its script commands.
      tuvex::MainScene scene;
      // `scene` goes out of scope at the end of this branch, before LoadScene runs, so whatever
      // the registrations leave behind must not refer back to it.
      tuvex::BookingScreens::Register(scene.Screens());
      tuvex::CardScreens::Register(scene.Screens());
      tuvex::ResultsScreens::Register(scene.Screens());
      tuvex::CalendarScreens::Register(scene.Screens());
      tuvex::FederationScreens::Register(scene.Screens());
      tuvex::RosterScreens::Register(scene.Screens());
      tuvex::ShopScreens::Register(scene.Screens());
      tuvex::PlaybackScreens::Register(scene);
      scene.Register(engine);
      tuvex::ShellCommands::Register();
    }
    // Either branch above must have registered its scenes by now, as both are started through
    // index 0.
    engine.Scenes().LoadScene(0);
    result = line->headless ? RunHeadless(engine, *line) : RunWindowed(engine);
  }
  // Runs after the engine is gone, so writes made during its teardown are still committed. The log
  // is flushed last to take in lines logged while the server goes down.
  platform::KeyValueStore::Instance().Commit();
  server.reset();
  platform::FlushLog();
  return result;
}
