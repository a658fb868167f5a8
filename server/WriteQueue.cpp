#include "server/WriteQueue.h"

#include <algorithm>
#include <exception>

namespace tuvex::server {

WriteQueue::WriteQueue() : thread_([this] { RunJobs(); }) {}

WriteQueue::WriteQueue(GroupRunner group, std::size_t maxGroup)
    : group_(std::move(group)), maxGroup_(std::max<std::size_t>(maxGroup, 1)), thread_([this] { RunJobs(); }) {}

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
  std::vector<Entry*> taken;
  while (true) {
    filled_.wait(lock, [this] { return !entries_.empty() || stopping_; });
    if (entries_.empty()) return;
    const auto count = static_cast<std::ptrdiff_t>(group_ ? std::min(maxGroup_, entries_.size()) : 1);
    taken.assign(entries_.begin(), entries_.begin() + count);
    entries_.erase(entries_.begin(), entries_.begin() + count);
    lock.unlock();
    if (group_) {
      RunGroup(taken);
    } else {
      // The asking worker may go on and drop the entry as soon as it is answered.
      Entry* entry = taken.front();
      try {
        entry->done.set_value((*entry->job)());
      } catch (...) {
        entry->done.set_exception(std::current_exception());
      }
    }
    lock.lock();
  }
}

void WriteQueue::RunGroup(std::span<Entry* const> entries) {
  std::vector<const Job*> jobs;
  jobs.reserve(entries.size());
  for (Entry* entry : entries) jobs.push_back(entry->job);
  std::vector<Outcome> outcomes;
  try {
    outcomes = group_(jobs);
  } catch (...) {
    const std::exception_ptr error = std::current_exception();
    for (Entry* entry : entries) entry->done.set_exception(error);
    return;
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    Entry* entry = entries[i];
    if (i >= outcomes.size())
      entry->done.set_value(StoreStatus::FAILED);
    else if (outcomes[i].error)
      entry->done.set_exception(outcomes[i].error);
    else
      entry->done.set_value(outcomes[i].status);
  }
}

}  // namespace tuvex::server
