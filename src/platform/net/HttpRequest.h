#pragma once
// One exchange with a server (a form post, a text or image download, a content bundle), shared
// between whoever started it and whoever waits on it. It finishes only inside a later
// Http::Pump, never inside the call that started it, so a routine can await IsDone() safely.
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Wait.h"

namespace platform {

class Image;

struct HttpInternals;
struct BundlesInternals;

class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
 public:
  // What the request fetches; decides its size cap and time-out.
  enum class Kind { TEXT, IMAGE, BUNDLE };
  using DoneCallback = std::function<void(HttpRequest&)>;

  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;
  ~HttpRequest();

  bool IsDone() const { return done; }
  // No transport error, a 2xx answer and (images, bundles) content that passed its checks.
  bool Success() const { return success; }
  // The last HTTP status seen; 0 when no answer arrived (refused, no connection, cache hit).
  long Status() const { return status; }
  const std::string& Body() const { return body; }
  // Why the request failed, empty on success. Safe to log: never holds a body or a field value.
  const std::string& Error() const { return error; }
  const std::string& Url() const { return url; }
  Kind GetKind() const { return kind; }
  // Bytes of the final answer's body (bundles: of the file on disk).
  std::size_t BytesReceived() const { return bytesReceived; }
  // A bundle that was served from the content cache without a download.
  bool FromCache() const { return fromCache; }
  // The decoded picture of a successful GetTexture; null otherwise.
  std::shared_ptr<const Image> Texture() const { return texture; }

  // Called once, inside the Pump that completes the request. On a request already done it is
  // queued for the next Pump, so the caller never runs it re-entrantly.
  void OnDone(DoneCallback callback);
  // Abandons the request: a transfer in flight is cut, callbacks are dropped, the body freed.
  // Afterwards IsDone() is true and Success() false, so nobody waits on it forever.
  void Dispose();
  bool IsDisposed() const { return disposed; }
  // Lets a routine `co_await *request`: it resumes in the frame pass after the request is done.
  Wait AsWait() {
    return WaitUntil([self = shared_from_this()] { return self->IsDone(); });
  }

 private:
  friend class Http;
  friend class Bundles;
  friend struct HttpInternals;
  friend struct BundlesInternals;

  HttpRequest(std::string url, Kind kind);
  // Marks the request finished and runs its callbacks; only ever called from inside a Pump.
  void Complete(bool ok, long httpStatus, std::string why);

  std::string url;
  Kind kind;
  bool done = false;
  bool success = false;
  bool disposed = false;
  bool fromCache = false;
  long status = 0;
  std::size_t bytesReceived = 0;
  std::string body;
  std::string error;
  std::shared_ptr<const Image> texture;
  std::vector<DoneCallback> callbacks;
  // Stops whatever still works for this request (a curl transfer, a bundle's download).
  std::function<void()> cancel;
  std::chrono::steady_clock::time_point started;
};

}  // namespace platform
