// The server's write queue: writes asked from many workers run one at a time on the queue's own
// thread, each worker gets its own answer, and a write that throws gives its exception to its
// worker only.
#include <atomic>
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

}  // namespace
