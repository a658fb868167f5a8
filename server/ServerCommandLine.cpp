/*
 * Reads the arguments once from left to right into a ServerCommandLine. The first word that is not
 * an option starts the subcommand, and what follows is collected for it untouched, apart from the
 * options that say where the data lives. The host is judged only after the loop, when all flags
 * are known.
 */
#include "server/ServerCommandLine.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <charconv>

namespace tuvex::server {

namespace {

// Anything but a complete number in range is missing: "80x" leaves characters over, and a number
// too large for int sets the error code.
std::optional<int> WholeNumber(const std::string& text, int low, int high) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<ServerCommandLine> ServerCommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
  ServerCommandLine line;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Turns false once the subcommand has begun, so in "inbox add --port 5" all four words go to
    // the command, and an option unknown here is no error there.
    const bool serving = line.command.empty();
    // Moves i onto the value, so the loop does not read it again as an argument. It sets the error
    // itself; callers only have to return.
    const auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return std::nullopt;
      }
      return args[++i];
    };
    // Not tied to serving: "inbox list --db x" yields the command "inbox list" and the database x.
    // When an option is repeated, the last value wins.
    if (arg == "--db" || arg == "--content" || arg == "--clock") {
      auto text = value();
      if (!text) return std::nullopt;
      if (arg == "--db") line.db = *text;
      if (arg == "--content") line.content = *text;
      if (arg == "--clock") line.clock = *text;
    } else if (serving && (arg == "--port" || arg == "--threads")) {
      auto text = value();
      if (!text) return std::nullopt;
      const auto number = arg == "--port" ? WholeNumber(*text, 0, 65535) : WholeNumber(*text, 1, 1024);
      if (!number) {
        error = arg + " takes a whole number" + (arg == "--port" ? " from 0 to 65535" : " from 1 to 1024");
        return std::nullopt;
      }
      (arg == "--port" ? line.port : line.threads) = *number;
    } else if (serving && (arg == "--host" || arg == "--port-file")) {
      auto text = value();
      if (!text) return std::nullopt;
      if (arg == "--host") line.host = *text;
      if (arg == "--port-file") line.portFile = *text;
    } else if (serving && arg == "--log-requests") {
      line.logRequests = true;
    } else if (serving && arg == "--allow-remote") {
      line.allowRemote = true;
    } else if (serving && arg == "--watch-stdin") {
      line.watchStdin = true;
    } else if (serving && (arg == "--help" || arg == "-h")) {
      line.help = true;
    } else if (serving && arg.starts_with("-")) {
      error = "unknown option " + arg;
      return std::nullopt;
    } else {
      line.command.push_back(arg);
    }
  }
  // Checked after the loop so that --allow-remote may stand before or after --host. A subcommand
  // skips the check.
  if (line.command.empty() && !line.allowRemote && !IsLoopbackHost(line.host)) {
    error = "--host " + line.host +
            " is not a loopback address: anyone who reaches it can read and overwrite every account; add "
            "--allow-remote to serve it anyway";
    return std::nullopt;
  }
  return line;
}

// No name is looked up: apart from the exact text "localhost", only a numeric address can count as
// loopback.
bool ServerCommandLine::IsLoopbackHost(const std::string& host) {
  if (host == "localhost") return true;
  in6_addr v6{};
  if (inet_pton(AF_INET6, host.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
  in_addr v4{};
  return inet_pton(AF_INET, host.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127;
}

std::string ServerCommandLine::Usage() {
  return R"(usage: tuvex-server [--port N] [--host 127.0.0.1] [--db FILE] [--content DIR]
                    [--port-file FILE] [--clock SECONDS|ISO-TIME] [--threads N] [--log-requests]
                    [--allow-remote] [--watch-stdin]
       tuvex-server [--db FILE] [--content DIR] COMMAND ... (each COMMAND takes --help)

Serves the game's pages under /Tuvex/, /Pellor/ and /Quenby/ and the content store under
/Tuvex54/. --port 0 takes any free port; once listening, the port is written to --port-file and
"listening on HOST:PORT" is printed. SIGTERM or SIGINT stops it. A --host other than loopback
is refused without --allow-remote: the pages know no credential, so anyone who can reach the
server can read, claim and overwrite any account. --watch-stdin stops it once its standard input
ends (the game starts it so, with a pipe of its own).

commands:
  inbox add|remove|list        the inbox that inbox_new.php serves
  promo add|remove|list        promo codes: listed slots (cheat_get.php) and redeemable codes
  publish [--from DIR]         bundle a catalogue folder as the next content version
  set-version VERSION          the version that gameversion.php answers
  seed-sibling pellor|quenby   a sibling game's save for one player
)";
}

}  // namespace tuvex::server
