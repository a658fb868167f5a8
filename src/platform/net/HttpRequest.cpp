#include "platform/net/HttpRequest.h"

#include <exception>
#include <utility>

#include "platform/assets/Image.h"
#include "platform/core/Log.h"
#include "platform/net/Http.h"

namespace platform {

HttpRequest::HttpRequest(std::string url, Kind kind)
    : url(std::move(url)), kind(kind), started(std::chrono::steady_clock::now()) {}

HttpRequest::~HttpRequest() = default;

void HttpRequest::OnDone(DoneCallback callback) {
  if (!callback || disposed) return;
  if (!done) {
    callbacks.push_back(std::move(callback));
    return;
  }
  // Already finished: run it at the next pump, with the request kept alive until then.
  Http::RunNextPump([self = shared_from_this(), callback = std::move(callback)] {
    if (self->disposed) return;
    try {
      callback(*self);
    } catch (const std::exception& e) {
      LogError("HTTP completion callback threw: {}", e.what());
    } catch (...) {
      LogError("HTTP completion callback threw a non-standard exception");
    }
  });
}

void HttpRequest::Dispose() {
  if (disposed) return;
  // Cutting the transfer may drop the client's own reference; stay alive until we are through.
  auto keep = weak_from_this().lock();
  disposed = true;
  callbacks.clear();
  if (!done) {
    auto stop = std::move(cancel);
    cancel = nullptr;
    if (stop) stop();
    done = true;
    success = false;
    if (error.empty()) error = "disposed";
  }
  cancel = nullptr;
  std::string().swap(body);
  texture.reset();
}

void HttpRequest::Complete(bool ok, long httpStatus, std::string why) {
  if (done) return;
  done = true;
  success = ok;
  status = httpStatus;
  error = ok ? std::string() : std::move(why);
  cancel = nullptr;
  // Moved out first: a callback may register another one (it goes to the next pump) or drop the
  // last reference to a closure that owns this request.
  auto pending = std::move(callbacks);
  callbacks.clear();
  for (auto& callback : pending) {
    if (disposed) break;
    try {
      callback(*this);
    } catch (const std::exception& e) {
      LogError("HTTP completion callback threw: {}", e.what());
    } catch (...) {
      LogError("HTTP completion callback threw a non-standard exception");
    }
  }
}

}  // namespace platform
