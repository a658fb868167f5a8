#pragma once
// The command line of tuvex-server: the serving options and the operator's subcommand with its
// own arguments. Options that say where the data lives (--db, --content, --clock) may stand
// before or after the subcommand.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tuvex::server {

struct ServerCommandLine {
  std::string host = "127.0.0.1";
  int port = 8480;
  int threads = 32;
  std::optional<std::filesystem::path> db;
  std::optional<std::filesystem::path> content;
  std::optional<std::filesystem::path> portFile;
  std::optional<std::string> clock;
  bool logRequests = false;
  // The pages name no player credential (an account id is the whole identity), so a host other
  // than loopback is only taken with this flag.
  bool allowRemote = false;
  // Stop once standard input ends: the game that started the server holds the other end of a
  // pipe, so the server goes with it however it ended.
  bool watchStdin = false;
  bool help = false;
  // Empty: serve. Otherwise the subcommand's words and options, in order ("inbox", "add", ...).
  std::vector<std::string> command;

  // Missing (with error set) on an unknown or incomplete serving option.
  static std::optional<ServerCommandLine> Parse(const std::vector<std::string>& args, std::string& error);
  static std::string Usage();
  // 127.0.0.0/8, ::1 and "localhost".
  static bool IsLoopbackHost(const std::string& host);
};

}  // namespace tuvex::server
