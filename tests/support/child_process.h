#pragma once
// Runs a program as a child process to its end, with an argument vector (no shell), the given
// environment and its standard output and error in one file, as the end-to-end tests run the game
// and the server's operator commands.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace tuvex::test {

// This process's environment without the entries whose names start with one of the prefixes.
inline std::vector<std::string> EnvironmentWithout(const std::vector<std::string>& prefixes) {
  std::vector<std::string> env;
  for (char** entry = environ; entry && *entry; ++entry) {
    const std::string text(*entry);
    bool dropped = false;
    for (const std::string& prefix : prefixes) dropped = dropped || text.starts_with(prefix);
    if (!dropped) env.push_back(text);
  }
  return env;
}

// The whole of a file as text; empty when it cannot be read.
inline std::string ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct ChildResult {
  int exitCode = -1;  // 128 + the signal when one ended it; -1 when it did not start or end in time
  std::string output;
};

// The limit only catches a game that hangs: a run that takes a minute alone can take three times
// that under the sanitizers on a machine busy with other test processes.
inline ChildResult RunToEnd(std::vector<std::string> args, std::vector<std::string> env,
                            const std::filesystem::path& outputFile,
                            std::chrono::seconds limit = std::chrono::seconds(300)) {
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& entry : env) envp.push_back(entry.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = -1;
  const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ChildResult result;
  if (error != 0) return result;
  const auto end = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > end) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      return result;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.output = ReadWholeFile(outputFile);
  return result;
}

}  // namespace tuvex::test
