#pragma once
// The server's writes, run one at a time in the order they were asked for by a thread of its
// own rather than by SQLite's sleeping busy handler: the worker that asked waits for its own
// write only, and the thread goes straight on to the next one instead of waiting until a woken
// worker gets a core. Given a group runner, it hands over every write found waiting at once, so
// that the store can make them durable in one commit.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <future>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "server/ServerStore.h"

namespace tuvex::server {

class WriteQueue {
 public:
  using Job = std::function<StoreStatus()>;
  // What one job of a group gave: its status, or what it threw.
  struct Outcome {
    StoreStatus status = StoreStatus::FAILED;
    std::exception_ptr error;
  };
  // Runs the jobs of a group in order and gives each one's outcome (a job without one failed);
  // no worker is answered before it returns.
  using GroupRunner = std::function<std::vector<Outcome>(std::span<const Job* const> jobs)>;

  // Each job alone.
  WriteQueue();
  // Groups of up to maxGroup jobs, as many as are waiting when the thread comes to them.
  WriteQueue(GroupRunner group, std::size_t maxGroup);
  // Runs every write still queued, then stops the thread.
  ~WriteQueue();
  WriteQueue(const WriteQueue&) = delete;
  WriteQueue& operator=(const WriteQueue&) = delete;

  // Runs job on the queue's thread after every job asked for before it and waits for its answer;
  // an exception it throws comes out here.
  StoreStatus Run(const Job& job);

 private:
  struct Entry {
    const Job* job;
    std::promise<StoreStatus> done;
  };
  void RunJobs();
  void RunGroup(std::span<Entry* const> entries);

  GroupRunner group_;
  std::size_t maxGroup_ = 1;

  std::mutex mutex_;
  std::condition_variable filled_;
  std::deque<Entry*> entries_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace tuvex::server
