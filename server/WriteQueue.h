#pragma once
// The server's writes, run one at a time in the order they were asked for by a thread of its
// own rather than by SQLite's sleeping busy handler: the worker that asked waits for its own
// write only, and the thread goes straight on to the next one instead of waiting until a woken
// worker gets a core.
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

#include "server/ServerStore.h"

namespace tuvex::server {

class WriteQueue {
 public:
  using Job = std::function<StoreStatus()>;

  WriteQueue();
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

  std::mutex mutex_;
  std::condition_variable filled_;
  std::deque<Entry*> entries_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace tuvex::server
