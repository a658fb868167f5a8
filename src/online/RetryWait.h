#pragma once
// The wait of the start-up retry rule: nothing before judging the first answer, then one second
// more for each further answer, up to five, so that a server that is down is asked again at a
// calm pace and without limit.
namespace tuvex {

class RetryWait {
 public:
  static constexpr double MAX_SECONDS = 5;

  // The seconds to wait before judging the next answer: 0, 1, 2, 3, 4, 5, 5, ...
  double Next() {
    const double wait = next_;
    if (next_ < MAX_SECONDS) next_ += 1;
    return wait;
  }

 private:
  double next_ = 0;
};

}  // namespace tuvex
