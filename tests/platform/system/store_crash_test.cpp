// A game killed outright (kill -9) in the middle of saving keeps every frame it committed, and
// the frame it was writing is either all there or not there at all.
#include <csignal>
#include <cstring>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/Random.h"
#include "platform/system/KeyValueStore.h"
#include "support/temp_dir.h"

namespace {

using namespace platform;
using namespace tuvex::test;

constexpr int KEYS_PER_FRAME = 40;

std::string FrameKey(int frame, int i) { return "frame" + std::to_string(frame) + "/k" + std::to_string(i); }
int32_t FrameValue(int frame, int i) { return frame * 1000 + i; }
std::vector<uint8_t> FrameBlob(int frame) { return std::vector<uint8_t>(3000, static_cast<uint8_t>(frame)); }

// The child: writes one burst of keys per frame and reports each frame once its commit returned.
[[noreturn]] void WriteFramesUntilKilled(const std::filesystem::path& file, int reportFd) {
  auto store = KeyValueStore::Open(file);
  if (!store->IsPersistent()) _exit(3);
  for (int frame = 0; frame < 1000000; ++frame) {
    for (int i = 0; i < KEYS_PER_FRAME; ++i) store->SetInt(FrameKey(frame, i), FrameValue(frame, i));
    store->SetInt("last", frame);
    store->SetBytes("blob", FrameBlob(frame));
    if (frame > 0) store->DeleteKey(FrameKey(frame - 1, 0));  // deletes are part of a frame too
    if (!store->Commit()) _exit(4);
    if (write(reportFd, &frame, sizeof frame) != sizeof frame) _exit(5);
  }
  _exit(0);
}

struct RunResult {
  std::vector<int> reported;
  int status = 0;
};

RunResult RunAndKill(const std::filesystem::path& file, int framesBeforeKill, int extraMicroseconds) {
  RunResult result;
  int fds[2];
  if (pipe(fds) != 0) return result;
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    WriteFramesUntilKilled(file, fds[1]);
  }
  close(fds[1]);
  int frame = 0;
  while (static_cast<int>(result.reported.size()) < framesBeforeKill &&
         read(fds[0], &frame, sizeof frame) == sizeof frame) {
    result.reported.push_back(frame);
  }
  usleep(static_cast<useconds_t>(extraMicroseconds));
  kill(child, SIGKILL);
  // Reports already in the pipe are frames whose commit had returned before the kill.
  while (read(fds[0], &frame, sizeof frame) == sizeof frame) result.reported.push_back(frame);
  close(fds[0]);
  waitpid(child, &result.status, 0);
  return result;
}

TEST(ServicesStoreCrashTest, KillNineKeepsEveryCommittedFrameAndNoHalfFrame) {
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    TempDir dir;
    const auto file = dir / "store.sqlite";
    const int framesBeforeKill = platform::RandomInt(5, 120);
    const int extraMicroseconds = platform::RandomInt(0, 4000);
    const RunResult run = RunAndKill(file, framesBeforeKill, extraMicroseconds);
    ASSERT_TRUE(WIFSIGNALED(run.status)) << "child ended by itself with status " << run.status;
    EXPECT_EQ(WTERMSIG(run.status), SIGKILL);
    ASSERT_GE(static_cast<int>(run.reported.size()), framesBeforeKill);
    const int lastReported = run.reported.back();

    auto store = KeyValueStore::Open(file);
    ASSERT_TRUE(store->IsPersistent());
    const int last = store->GetInt("last", -1);
    // The frame being written at the kill may or may not have made it, but nothing older is lost.
    ASSERT_GE(last, lastReported);
    ASSERT_LE(last, lastReported + 1);
    EXPECT_EQ(store->GetBytes("blob"), FrameBlob(last));
    for (int frame = 0; frame <= last; ++frame) {
      for (int i = 0; i < KEYS_PER_FRAME; ++i) {
        const bool deletedByNextFrame = i == 0 && frame < last;
        ASSERT_EQ(store->HasKey(FrameKey(frame, i)), !deletedByNextFrame) << FrameKey(frame, i);
        if (!deletedByNextFrame) {
          ASSERT_EQ(store->GetInt(FrameKey(frame, i), -1), FrameValue(frame, i));
        }
      }
    }
    // No key of a frame after the last complete one.
    for (int i = 0; i < KEYS_PER_FRAME; ++i) EXPECT_FALSE(store->HasKey(FrameKey(last + 1, i)));
  }
}

}  // namespace
