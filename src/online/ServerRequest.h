#pragma once
// One request to the game server or to a sibling game's server, made by the rules that every
// server operation shares: the address from the deployment settings, a form post or a plain get,
// a generous time-out, a cap on the answer and what counts as a usable answer. A routine awaits
// it (`co_await request;`) and then reads the answer. Dropping it leaves a transfer in flight to
// finish by itself, so a report that has gone out still arrives after its routine stopped.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Routine.h"
#include "platform/engine/Wait.h"
#include "platform/net/Http.h"

namespace tuvex {

// The servers the game talks to: its own and the two sibling games'.
enum class ServerSite { TUVEX, PELLOR, QUENBY };

class ServerRequest {
 public:
  using Fields = platform::Http::FormFields;

  // Most answers are a line or a short list; the cloud save's reading pages pass a larger cap.
  static constexpr std::size_t DEFAULT_ANSWER_CAP = 64 * 1024;
  // Seconds of real time after which an unanswered request counts as failed (setting
  // "server.timeout_seconds"), so that a hung connection cannot hold a routine for ever.
  static constexpr int DEFAULT_TIMEOUT_SECONDS = 60;

  // The page's address: the site's base address from the settings ("server.base_url",
  // "server.first_sibling_url", "server.second_sibling_url", each ending in its folder) + page.
  static std::string Address(ServerSite site, std::string_view page);

  // A plain get of the page, without parameters.
  static ServerRequest Get(ServerSite site, std::string_view page, std::size_t answerCap = DEFAULT_ANSWER_CAP);
  // A form post of the fields in their order (URL-encoded UTF-8, so "+", "/" and "=" arrive as
  // sent).
  static ServerRequest Post(ServerSite site, std::string_view page, const Fields& fields,
                            std::size_t answerCap = DEFAULT_ANSWER_CAP);

  // Answered, failed or timed out.
  bool IsDone() const;
  // The request succeeded (no connection or protocol error, a success status, in time) and its
  // answer is within its cap.
  bool Succeeded() const;
  // Succeeded, and the answer is neither empty nor "null".
  bool IsUsable() const;
  // The answer of a request that succeeded; empty otherwise.
  const std::string& Text() const;
  // Why the request failed, safe to log (never a body or a field value); empty on success.
  std::string Error() const;
  const std::string& Page() const { return state_->page; }

  // Resumes the awaiting routine once the request is done or its time is up (it is then cut
  // and fails).
  platform::Wait AsWait() const;

  // The start-up retry rule: gets the page, and after each answer waits 0, 1, 2, 3, 4 and from
  // then on 5 seconds before judging it; asks again until `usable` accepts one, whose text then
  // lands in *answer. No limit on the attempts. From the first refused answer until one is
  // accepted, DataLoader's waitingForServer is set, for the loading screen to say so.
  static platform::Routine GetUntilUsable(ServerSite site, std::string page,
                                          std::function<bool(const ServerRequest&)> usable, std::string* answer);
  // The same rule for a form post of the fields: asked again until `accepted` takes an answer.
  static platform::Routine PostUntilAccepted(ServerSite site, std::string page, Fields fields,
                                             std::function<bool(const ServerRequest&)> accepted, std::string* answer,
                                             std::size_t answerCap = DEFAULT_ANSWER_CAP);

 private:
  struct State {
    std::shared_ptr<platform::HttpRequest> request;
    std::string page;
    std::size_t cap = DEFAULT_ANSWER_CAP;
    double deadline = 0;
    bool timedOut = false;
  };

  explicit ServerRequest(std::shared_ptr<State> state) : state_(std::move(state)) {}
  static ServerRequest Track(std::shared_ptr<platform::HttpRequest> request, std::string_view page,
                             std::size_t answerCap);
  bool OverCap() const;
  static platform::Routine Retry(std::function<ServerRequest()> send,
                                 std::function<bool(const ServerRequest&)> accepted, std::string* answer);

  std::shared_ptr<State> state_;
};

}  // namespace tuvex
