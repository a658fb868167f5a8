// The server's write queue: writes asked from many workers run one at a time on the queue's own
// thread, each worker gets its own answer, and a write that throws gives its exception to its
// worker only. Given a group runner, the writes found waiting go to it together, each worker
// gets its own write's outcome.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "server/WriteQueue.h"

namespace {

using tuvex::server::StoreStatus;
using tuvex::server::WriteQueue;

TEST(WriteQueueTest, WritesFromManyWorkersRunOneAtATimeOnTheQueuesThread) {
  WriteQueue queue;
  std::atomic<int> running = 0;
  std::atomic<int> mostAtOnce = 0;
  std::atomic<int> ran = 0;
  std::vector<std::thread::id> threads(8 * 50);
  std::vector<StoreStatus> answers(threads.size(), StoreStatus::FAILED);
  std::vector<std::thread> workers;
  for (int w = 0; w < 8; ++w) {
    workers.emplace_back([&, w] {
      for (int i = 0; i < 50; ++i) {
        const auto slot = static_cast<std::size_t>(w * 50 + i);
        answers[slot] = queue.Run([&, slot] {
          const int now = ++running;
          int most = mostAtOnce.load();
          while (now > most && !mostAtOnce.compare_exchange_weak(most, now)) {}
          threads[slot] = std::this_thread::get_id();
          ++ran;
          --running;
          return slot % 2 == 0 ? StoreStatus::OK : StoreStatus::NOT_FOUND;
        });
      }
    });
  }
  for (auto& worker : workers) worker.join();
  EXPECT_EQ(ran.load(), 400);
  EXPECT_EQ(mostAtOnce.load(), 1);
  for (std::size_t slot = 0; slot < answers.size(); ++slot) {
    EXPECT_EQ(answers[slot], slot % 2 == 0 ? StoreStatus::OK : StoreStatus::NOT_FOUND) << slot;
    EXPECT_EQ(threads[slot], threads[0]) << "every write runs on the one thread";
    EXPECT_NE(threads[slot], std::this_thread::get_id());
  }
}

TEST(WriteQueueTest, AThrowingWriteFailsItsOwnWorkerOnly) {
  WriteQueue queue;
  EXPECT_THROW(queue.Run([]() -> StoreStatus { throw std::runtime_error("disk gone"); }), std::runtime_error);
  EXPECT_EQ(queue.Run([] { return StoreStatus::OK; }), StoreStatus::OK);
}

// The first write holds the queue's thread until the rest of the workers have asked for theirs,
// so that those are all waiting when it comes back for more.
struct HeldQueue {
  static constexpr int WAITING = 5;
  std::mutex mutex;
  std::condition_variable released;
  bool release = false;
  std::vector<std::size_t> groups;

  std::vector<WriteQueue::Outcome> Run(std::span<const WriteQueue::Job* const> jobs) {
    groups.push_back(jobs.size());
    std::vector<WriteQueue::Outcome> outcomes;
    for (const WriteQueue::Job* job : jobs) {
      WriteQueue::Outcome outcome;
      try {
        outcome.status = (*job)();
      } catch (...) {
        outcome.error = std::current_exception();
      }
      outcomes.push_back(outcome);
    }
    // The fifth write of the waiting ones is given no outcome.
    if (jobs.size() == WAITING) outcomes.pop_back();
    return outcomes;
  }
  void Hold() {
    std::unique_lock lock(mutex);
    released.wait(lock, [this] { return release; });
  }
};

TEST(WriteQueueTest, WritesFoundWaitingRunAsOneGroupAndEachWorkerGetsItsOwnOutcome) {
  struct Case {
    std::size_t maxGroup;
    std::vector<std::size_t> groups;
  };
  for (const Case& c : {Case{32, {1, 5}}, Case{2, {1, 2, 2, 1}}, Case{0, {1, 1, 1, 1, 1, 1}}}) {
    SCOPED_TRACE(c.maxGroup);
    HeldQueue held;
    std::vector<StoreStatus> answers(HeldQueue::WAITING + 1, StoreStatus::NOT_FOUND);
    std::vector<bool> threw(answers.size(), false);
    {
      WriteQueue queue([&](std::span<const WriteQueue::Job* const> jobs) { return held.Run(jobs); }, c.maxGroup);
      std::vector<std::thread> workers;
      const auto ask = [&](std::size_t slot) {
        workers.emplace_back([&, slot] {
          try {
            answers[slot] = queue.Run([&, slot]() -> StoreStatus {
              if (slot == 0) held.Hold();
              if (slot == 2) throw std::runtime_error("disk gone");
              return slot % 2 == 0 ? StoreStatus::OK : StoreStatus::WRONG_DEVICE;
            });
          } catch (const std::runtime_error&) {
            threw[slot] = true;
          }
        });
      };
      ask(0);
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      for (std::size_t slot = 1; slot <= HeldQueue::WAITING; ++slot) {
        ask(slot);
        // In order, so that the groups are cut the same way every run.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      {
        std::lock_guard lock(held.mutex);
        held.release = true;
      }
      held.released.notify_all();
      for (auto& worker : workers) worker.join();
    }
    EXPECT_EQ(held.groups, c.groups);
    EXPECT_EQ(answers[0], StoreStatus::OK);
    EXPECT_EQ(answers[1], StoreStatus::WRONG_DEVICE);
    EXPECT_TRUE(threw[2]);
    EXPECT_FALSE(threw[1] || threw[3] || threw[4] || threw[5]);
    EXPECT_EQ(answers[3], StoreStatus::WRONG_DEVICE);
    EXPECT_EQ(answers[4], StoreStatus::OK);
    // Left without an outcome by a group of five, it failed; otherwise it ran as asked.
    EXPECT_EQ(answers[5], c.maxGroup >= 5 ? StoreStatus::FAILED : StoreStatus::WRONG_DEVICE);
  }
}

TEST(WriteQueueTest, AThrowingGroupRunnerFailsEveryWorkerOfItsGroupOnly) {
  int groups = 0;
  WriteQueue queue(
      [&](std::span<const WriteQueue::Job* const> jobs) -> std::vector<WriteQueue::Outcome> {
        if (++groups == 1) throw std::runtime_error("no transaction");
        return {{(*jobs[0])(), nullptr}};
      },
      8);
  EXPECT_THROW(queue.Run([] { return StoreStatus::OK; }), std::runtime_error);
  EXPECT_EQ(queue.Run([] { return StoreStatus::NOT_FOUND; }), StoreStatus::NOT_FOUND);
}

}  // namespace
