/*
 * Sends a request to one of the game's servers and judges the answer. Get and Post build the
 * address and pass the request to Track, which adds the page, the size cap and the deadline in one
 * shared state. The wait from AsWait watches that deadline and marks a timeout there, where
 * Succeeded, Text and Error find it. Retry sends a new request each round until the caller's test
 * accepts one.
 */
#include "online/ServerRequest.h"

#include <algorithm>

#include "data/catalogue/DataLoader.h"
#include "online/RetryWait.h"
#include "platform/core/Log.h"
#include "platform/engine/Time.h"
#include "platform/system/Settings.h"

namespace tuvex {
namespace {

// A new site needs a case here, or it falls through to the main server's key.
std::string_view BaseKey(ServerSite site) {
  switch (site) {
    case ServerSite::PELLOR: return "server.first_sibling_url";
    case ServerSite::QUENBY: return "server.second_sibling_url";
    case ServerSite::TUVEX: break;
  }
  return "server.base_url";
}

double TimeoutSeconds() {
  const int seconds = platform::Settings::GetInt("server.timeout_seconds", ServerRequest::DEFAULT_TIMEOUT_SECONDS);
  // A setting of zero or less counts as unset, as it would make requests time out at once.
  return seconds > 0 ? seconds : ServerRequest::DEFAULT_TIMEOUT_SECONDS;
}

}  // namespace

std::string ServerRequest::Address(ServerSite site, std::string_view page) {
  std::string base = platform::Settings::GetString(BaseKey(site));
  if (base.empty()) {
    platform::LogWarning("setting {} is missing: {} cannot be reached", BaseKey(site), page);
    return {};
  }
  // The base gains a slash if it lacks one and the page loses its leading ones, so "base" and
  // "/a.php" give "base/a.php".
  if (base.back() != '/') base += '/';
  while (page.starts_with('/')) page.remove_prefix(1);
  return base + std::string(page);
}

ServerRequest ServerRequest::Get(ServerSite site, std::string_view page, std::size_t answerCap) {
  return Track(platform::Http::Get(Address(site, page)), page, answerCap);
}

ServerRequest ServerRequest::Post(ServerSite site, std::string_view page, const Fields& fields, std::size_t answerCap) {
  return Track(platform::Http::PostForm(Address(site, page), fields), page, answerCap);
}

ServerRequest ServerRequest::Track(std::shared_ptr<platform::HttpRequest> request, std::string_view page,
                                   std::size_t answerCap) {
  auto state = std::make_shared<State>();
  state->request = std::move(request);
  state->page = std::string(page);
  state->cap = answerCap;
  // The time runs from the sending, not from the first wait on the request.
  state->deadline = platform::RealtimeSinceStartup() + TimeoutSeconds();
  return ServerRequest(std::move(state));
}

bool ServerRequest::IsDone() const { return state_->request->IsDone(); }

// A body of exactly the cap still passes: with a cap of 1024 bytes, 1025 is the first size
// refused.
bool ServerRequest::OverCap() const { return state_->request->Body().size() > state_->cap; }

bool ServerRequest::Succeeded() const {
  const auto& request = *state_->request;
  return request.IsDone() && request.Success() && !state_->timedOut && !OverCap();
}

bool ServerRequest::IsUsable() const { return Succeeded() && !Text().empty() && Text() != "null"; }

// Returns a reference, so the empty text has to be a static that outlives the call. The body of a
// failed or oversized answer is not handed out.
const std::string& ServerRequest::Text() const {
  static const std::string NONE;
  return Succeeded() ? state_->request->Body() : NONE;
}

std::string ServerRequest::Error() const {
  if (state_->timedOut) return "no answer in time";
  // The transfer itself succeeded here, so the request has no error of its own to report.
  if (state_->request->IsDone() && state_->request->Success() && OverCap()) {
    return "answer over its cap of " + std::to_string(state_->cap) + " bytes";
  }
  return state_->request->Error();
}

platform::Wait ServerRequest::AsWait() const {
  // The condition holds its own share of the state, so it stays valid when this object is gone
  // before the wait ends.
  return platform::WaitUntil([state = state_] {
    // Tested before the deadline, so an answer that is already in counts even if this check comes
    // late.
    if (state->request->IsDone()) {
      if (state->request->Success() && state->request->Body().size() > state->cap) {
        platform::LogWarning("{} failed: the answer is over its cap of {} bytes", state->page, state->cap);
      }
      return true;
    }
    if (platform::RealtimeSinceStartup() < state->deadline) return false;
    state->timedOut = true;
    state->request->Dispose();
    platform::LogWarning("{} failed: no answer in {} s", state->page, TimeoutSeconds());
    return true;
  });
}

platform::Routine ServerRequest::GetUntilUsable(ServerSite site, std::string page,
                                                std::function<bool(const ServerRequest&)> usable, std::string* answer) {
  return Retry([site, page] { return Get(site, page); }, std::move(usable), answer);
}

platform::Routine ServerRequest::PostUntilAccepted(ServerSite site, std::string page, Fields fields,
                                                   std::function<bool(const ServerRequest&)> accepted,
                                                   std::string* answer, std::size_t answerCap) {
  // Captured by value, since each round sends the same page and fields again.
  return Retry([site, page, fields, answerCap] { return Post(site, page, fields, answerCap); }, std::move(accepted),
               answer);
}

// The answer pointer is written after waits of unknown length, so its target must live until the
// routine ends; null means the text is not wanted.
platform::Routine ServerRequest::Retry(std::function<ServerRequest()> send,
                                       std::function<bool(const ServerRequest&)> accepted, std::string* answer) {
  RetryWait wait;
  while (true) {
    ServerRequest request = send();
    co_await request;
    co_await platform::WaitForSeconds(wait.Next());
    // Every start-up step asks by this rule: the loading screen tells the player while it waits.
    DataLoader& loader = DataLoader::Instance();
    // The test also sees failed and timed-out requests, for which Text is empty, so it must refuse
    // those itself.
    if (accepted(request)) {
      loader.waitingForServer = false;
      if (answer) *answer = request.Text();
      co_return;
    }
    loader.waitingForServer = true;
    platform::Log("{} gave no usable answer ({}): asking again", request.Page(),
                  request.Succeeded() ? "unusable text" : request.Error());
  }
}

}  // namespace tuvex
