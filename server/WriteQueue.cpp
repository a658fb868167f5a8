#include "server/WriteQueue.h"

#include <exception>

namespace tuvex::server {

WriteQueue::WriteQueue() : thread_([this] { RunJobs(); }) {}

WriteQueue::~WriteQueue() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  filled_.notify_one();
  thread_.join();
}

StoreStatus WriteQueue::Run(const Job& job) {
  Entry entry{&job, {}};
  std::future<StoreStatus> done = entry.done.get_future();
  {
    std::lock_guard lock(mutex_);
    entries_.push_back(&entry);
  }
  filled_.notify_one();
  return done.get();
}

// The queue is emptied before the thread stops.
void WriteQueue::RunJobs() {
  std::unique_lock lock(mutex_);
  while (true) {
    filled_.wait(lock, [this] { return !entries_.empty() || stopping_; });
    if (entries_.empty()) return;
    Entry* entry = entries_.front();
    entries_.pop_front();
    lock.unlock();
    // The asking worker may go on and drop the entry as soon as it is answered.
    try {
      entry->done.set_value((*entry->job)());
    } catch (...) {
      entry->done.set_exception(std::current_exception());
    }
    lock.lock();
  }
}

}  // namespace tuvex::server
