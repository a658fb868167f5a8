/*
 * Carries HTTP requests over libcurl's multi interface without a thread of its own: transfers move
 * only while Pump runs. Start checks the address and puts a Transfer into the shared HttpState;
 * Pump runs the queued tasks, lets curl work and hands finished transfers to Finish, which follows
 * a redirect or completes the request. Refused requests complete through the same task queue, so a
 * caller has its handle before any callback runs. A curl handle must leave the multi handle before
 * the Transfer that owns it is destroyed.
 */
#include "platform/net/Http.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <span>
#include <unordered_map>

#include <curl/curl.h>

#include "platform/assets/Image.h"
#include "platform/core/AsciiText.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace platform {

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr long CONNECT_TIMEOUT_MS = 10'000;
// Covers all hops of a request together, while the connect limit above applies to each connection
// anew.
constexpr long TOTAL_TIMEOUT_MS = 60'000;
constexpr long BUNDLE_TIMEOUT_MS = 300'000;
// A transfer slower than this many bytes a second for the whole window counts as stalled.
constexpr long STALL_BYTES_PER_SECOND = 16;
constexpr long STALL_SECONDS = 30;

// Every engine pumps the transfers at its HTTP step; a headless run waits on the sockets there
// instead of sleeping.
const bool PUMP_INSTALLED = [] {
  Engine::AddStartHook([](Engine& engine) {
    const int block = engine.IsHeadless() ? Http::MAX_PUMP_BLOCK_MS : 0;
    engine.AddPumpHook([block] { Http::Pump(block); });
  });
  return true;
}();

struct UrlParts {
  std::string scheme;
  std::string host;
  std::string path;
};

// Uses curl's own parser, so an address is judged as curl will read it for the transfer. With
// flags 0 curl refuses an address without a scheme instead of guessing one.
std::optional<UrlParts> ParseUrl(std::string_view url) {
  if (url.empty() || url.size() > 8192) return std::nullopt;
  CURLU* handle = curl_url();
  if (!handle) return std::nullopt;
  std::optional<UrlParts> parts;
  const std::string text(url);
  if (curl_url_set(handle, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK) {
    char* scheme = nullptr;
    char* host = nullptr;
    char* path = nullptr;
    if (curl_url_get(handle, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(handle, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
      parts = UrlParts{scheme, host, "/"};
      if (curl_url_get(handle, CURLUPART_PATH, &path, 0) == CURLUE_OK && path) parts->path = path;
    }
    curl_free(scheme);
    curl_free(host);
    curl_free(path);
  }
  curl_url_cleanup(handle);
  if (parts) {
    parts->scheme = AsciiText::Lower(parts->scheme);
    parts->host = AsciiText::Lower(parts->host);
  }
  return parts;
}

// Looks at the text only and resolves no names, so apart from localhost no host name counts as
// loopback. An IPv6 literal loses its brackets because inet_pton does not accept them.
bool IsLoopbackHost(std::string host) {
  if (host == "localhost") return true;
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
    host = host.substr(1, host.size() - 2);
  }
  in_addr v4{};
  if (inet_pton(AF_INET, host.c_str(), &v4) == 1) {
    // ntohl puts the first octet at the top: 0x7F000001 shifted right by 24 is 127, so the whole
    // 127 network counts.
    return (ntohl(v4.s_addr) >> 24) == 127;
  }
  in6_addr v6{};
  if (inet_pton(AF_INET6, host.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
  return false;
}

bool IsHttps(std::string_view url) {
  auto parts = ParseUrl(url);
  return parts && parts->scheme == "https";
}

std::size_t CapFor(HttpRequest::Kind kind) {
  switch (kind) {
    case HttpRequest::Kind::IMAGE: return Http::IMAGE_CAP;
    case HttpRequest::Kind::BUNDLE: return Http::BUNDLE_CAP;
    case HttpRequest::Kind::TEXT: break;
  }
  return Http::TEXT_CAP;
}

const char* KindName(HttpRequest::Kind kind) {
  switch (kind) {
    case HttpRequest::Kind::IMAGE: return "image";
    case HttpRequest::Kind::BUNDLE: return "bundle";
    case HttpRequest::Kind::TEXT: break;
  }
  return "text";
}

// Keeps one throwing task from ending the pump and losing the tasks behind it.
void RunGuarded(const std::function<void()>& task) {
  try {
    task();
  } catch (const std::exception& e) {
    LogError("HTTP pump task threw: {}", e.what());
  } catch (...) {
    LogError("HTTP pump task threw a non-standard exception");
  }
}

}  // namespace

// One curl transfer and what it needs across redirect hops.
struct Transfer {
  // Keeps the handle alive while the transfer runs, even if the caller lets go of it.
  std::shared_ptr<HttpRequest> request;
  CURL* easy = nullptr;
  std::string url;  // the current hop
  bool isPost = false;
  // curl does not copy the form body but reads it from here, so it must stay unchanged while the
  // transfer runs.
  std::string postBody;
  std::size_t cap = 0;
  long totalTimeoutMs = TOTAL_TIMEOUT_MS;
  std::FILE* sink = nullptr;
  std::filesystem::path sinkPath;
  // Counts the body of the current hop and stays at or below cap, which OnWrite relies on.
  std::size_t received = 0;
  bool capExceeded = false;
  bool sinkFailed = false;
  int redirects = 0;
  // curl holds pointers to this buffer and to the Transfer itself, so a Transfer must not move in
  // memory; the map owns it through a unique_ptr.
  char errorBuffer[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    if (sink) std::fclose(sink);
    if (easy) curl_easy_cleanup(easy);
  }
};

struct HttpState {
  CURLM* multi = nullptr;
  std::unordered_map<CURL*, std::unique_ptr<Transfer>> transfers;
  std::vector<std::function<void()>> nextPump;

  ~HttpState() { Reset(); }

  // Creates the multi handle on first use and again after Reset, so requests work after a
  // shutdown. The global curl set-up runs once, and a failure there lasts for the rest of the run.
  bool EnsureMulti() {
    if (multi) return true;
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialised) return false;
    multi = curl_multi_init();
    if (!multi) return false;
    // Like a browser: a handful of connections per server, further requests queue for them.
    // A small threaded server (the local game server) would otherwise park the extra
    // connections until its kept-alive ones time out.
    curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, 6L);
    return true;
  }

  void Reset();
};

struct HttpInternals {
  // Ends a request without running its callbacks (quit: no game code may run any more).
  static void Abort(HttpRequest& r, std::string why) {
    // The cancel function refers to a curl handle that Reset is about to free.
    r.cancel = nullptr;
    r.callbacks.clear();
    r.done = true;
    r.success = false;
    r.error = std::move(why);
  }

  static HttpState& State() {
    static HttpState state;
    return state;
  }

  // curl calls this for each piece of body, that of a redirect answer included. Returning a number
  // other than bytes makes curl end the transfer.
  static std::size_t OnWrite(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // Written as a subtraction so that nothing overflows: with cap 100 and 90 received, 10 more
    // bytes pass and 11 are refused.
    if (bytes > t->cap - t->received) {
      t->capExceeded = true;
      return 0;  // aborts the transfer with a write error
    }
    if (t->sink) {
      if (std::fwrite(data, 1, bytes, t->sink) != bytes) {
        t->sinkFailed = true;
        return 0;
      }
    } else {
      t->request->body.append(data, bytes);
    }
    t->received += bytes;
    return bytes;
  }

  static long RemainingMs(const Transfer& t) {
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - t.request->started).count();
    // At least 1, because curl takes a timeout of 0 as no limit. A text request that has used
    // 12,000 ms has 48,000 left; one past its 60,000 gets 1.
    return std::max<long>(1, t.totalTimeoutMs - static_cast<long>(elapsed));
  }

  // The options that change per hop: address, what is left of the total time, proxy use.
  static void ConfigureHop(Transfer& t) {
    curl_easy_setopt(t.easy, CURLOPT_URL, t.url.c_str());
    curl_easy_setopt(t.easy, CURLOPT_TIMEOUT_MS, RemainingMs(t));
    // A loopback address is this machine; never hand it to a proxy from the environment.
    const bool https = IsHttps(t.url);
    // nullptr brings back curl's default, the proxy from the environment; an empty string turns
    // proxies off. Both cases are set because the handle is reused across hops. Plain http means
    // loopback here only because CheckUrl has passed the address.
    curl_easy_setopt(t.easy, CURLOPT_PROXY, https ? nullptr : "");
  }

  static bool ConfigureTransfer(Transfer& t) {
    CURL* e = t.easy;
    bool ok = true;
    // A single refused option fails the whole set-up, so no transfer runs with, say, the
    // certificate checks unset.
    const auto set = [&](CURLcode code) { ok = ok && code == CURLE_OK; };
    set(curl_easy_setopt(e, CURLOPT_PRIVATE, &t));
    set(curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer));
    set(curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L));
    set(curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https"));
    // Redirects are followed here, hop by hop, so that every hop passes CheckUrl; curl itself
    // follows none, and would only ever follow to https.
    set(curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L));
    set(curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https"));
    set(curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L));
    set(curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L));
    set(curl_easy_setopt(e, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2)));
    set(curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, CONNECT_TIMEOUT_MS));
    set(curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, STALL_BYTES_PER_SECOND));
    set(curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, STALL_SECONDS));
    set(curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.cap)));
    set(curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &HttpInternals::OnWrite));
    set(curl_easy_setopt(e, CURLOPT_WRITEDATA, &t));
    if (t.isPost) {
      set(curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.postBody.size())));
      set(curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.postBody.c_str()));
    }
    ConfigureHop(t);
    return ok;
  }

  // Sends nothing itself, as bytes move only in Pump. On an early return the unique_ptr closes the
  // file and frees the curl handle.
  static std::shared_ptr<HttpRequest> Start(HttpRequest::Kind kind, std::string_view url, bool isPost,
                                            std::string postBody, const std::filesystem::path* file) {
    auto request = std::shared_ptr<HttpRequest>(new HttpRequest(std::string(url), kind));
    if (auto why = Http::CheckUrl(url)) return Http::FailLater(request, *why);
    HttpState& s = State();
    if (!s.EnsureMulti()) return Http::FailLater(request, "HTTP client unavailable");

    auto t = std::make_unique<Transfer>();
    t->request = request;
    t->url = std::string(url);
    t->isPost = isPost;
    t->postBody = std::move(postBody);
    t->cap = CapFor(kind);
    t->totalTimeoutMs = kind == HttpRequest::Kind::BUNDLE ? BUNDLE_TIMEOUT_MS : TOTAL_TIMEOUT_MS;
    if (file) {
      t->sinkPath = *file;
      t->sink = std::fopen(file->c_str(), "wb");
      if (!t->sink) return Http::FailLater(request, "cannot create the download file");
    }
    t->easy = curl_easy_init();
    if (!t->easy || !ConfigureTransfer(*t)) {
      return Http::FailLater(request, "HTTP transfer setup failed");
    }
    if (curl_multi_add_handle(s.multi, t->easy) != CURLM_OK) {
      return Http::FailLater(request, "HTTP transfer could not be queued");
    }
    // Copied out before t is moved into the map. The cancel function holds just this key, and
    // Cancel does nothing when the map no longer has it.
    CURL* easy = t->easy;
    request->cancel = [easy] { Cancel(easy); };
    s.transfers.emplace(easy, std::move(t));
    return request;
  }

  static void Cancel(CURL* easy) {
    HttpState& s = State();
    auto it = s.transfers.find(easy);
    if (it == s.transfers.end()) return;
    // Held in a local, so that the handle leaves the multi before the destructor frees it at the
    // end of the function.
    std::unique_ptr<Transfer> t = std::move(it->second);
    s.transfers.erase(it);
    curl_multi_remove_handle(s.multi, easy);
    Log("HTTP {} {} abandoned", t->isPost ? "POST" : "GET", Http::LogName(t->url));
  }

  // Reopening with wb empties the file; otherwise the body of the redirect answer would stand
  // before the real data.
  static bool RestartSink(Transfer& t) {
    if (!t.sink) return true;
    std::fclose(t.sink);
    t.sink = std::fopen(t.sinkPath.c_str(), "wb");
    return t.sink != nullptr;
  }

  // Sends the transfer on to location; an error text when that is not allowed.
  static std::optional<std::string> Redirect(HttpState& s, Transfer& t, long status, const std::string& location) {
    if (t.redirects >= Http::MAX_REDIRECTS) return "too many redirects";
    // Judged from the current hop: once a transfer is on https, each later hop must be https too.
    if (auto why = Http::CheckUrl(location, IsHttps(t.url))) return "redirect refused: " + *why;
    curl_multi_remove_handle(s.multi, t.easy);
    ++t.redirects;
    t.url = location;
    // Browsers turn a redirected form post into a plain get except on 307 and 308.
    if (t.isPost && status != 307 && status != 308) {
      t.isPost = false;
      curl_easy_setopt(t.easy, CURLOPT_HTTPGET, 1L);
    }
    // The cap starts afresh for each hop; the total time does not, as ConfigureHop sets only what
    // is left.
    t.received = 0;
    t.request->body.clear();
    t.errorBuffer[0] = '\0';
    if (!RestartSink(t)) return "cannot rewrite the download file";
    ConfigureHop(t);
    if (curl_multi_add_handle(s.multi, t.easy) != CURLM_OK) return "redirect could not be queued";
    return std::nullopt;
  }

  // The flags set by OnWrite come first, since curl reports those cases only as a general write
  // error. CURLE_FILESIZE_EXCEEDED is the early form, when the server announces a size above the
  // cap.
  static std::string TransportError(const Transfer& t, CURLcode code) {
    if (t.capExceeded || code == CURLE_FILESIZE_EXCEEDED) {
      return fmt::format("answer larger than the {} cap of {} bytes", KindName(t.request->kind), t.cap);
    }
    if (t.sinkFailed) return "could not write the download file";
    if (code == CURLE_OPERATION_TIMEDOUT) return "timed out";
    if (t.errorBuffer[0] != '\0') return Clip(t.errorBuffer);
    return curl_easy_strerror(code);
  }

  static void Finish(HttpState& s, CURL* easy, CURLcode code) {
    auto it = s.transfers.find(easy);
    if (it == s.transfers.end()) return;  // disposed by an earlier callback of this pump
    Transfer& t = *it->second;
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);

    std::string error;
    // A 3xx without a target, as 304 usually is, is not followed and ends below as an HTTP error.
    if (code == CURLE_OK && status >= 300 && status < 400) {
      char* location = nullptr;
      curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location);
      if (location && *location) {
        auto refused = Redirect(s, t, status, location);
        // The transfer stays in the map under the same handle, and the request is still open.
        if (!refused) return;
        error = *refused;
      }
    }

    // Leaves the map before the callbacks run, since a callback may start or cancel requests and
    // so change the map.
    std::unique_ptr<Transfer> done = std::move(it->second);
    s.transfers.erase(it);
    curl_multi_remove_handle(s.multi, easy);
    if (done->sink) {
      // fclose writes out what is still buffered, so a full disk may show only here. It must come
      // before Complete, whose callback may read the file.
      if (std::fclose(done->sink) != 0) done->sinkFailed = true;
      done->sink = nullptr;
    }
    HttpRequest& r = *done->request;
    r.bytesReceived = done->received;

    // The first cause found is kept, and an image is decoded only from a complete 2xx answer.
    if (error.empty() && code != CURLE_OK) error = TransportError(*done, code);
    if (error.empty() && done->sinkFailed) error = "could not write the download file";
    if (error.empty() && (status < 200 || status > 299)) error = fmt::format("HTTP {}", status);
    if (error.empty() && r.kind == HttpRequest::Kind::IMAGE) {
      // Decode checks the header (format, at most 4096x4096) before any decoder runs.
      const auto* bytes = reinterpret_cast<const uint8_t*>(r.body.data());
      r.texture = Image::Decode(std::span<const uint8_t>(bytes, r.body.size()), Http::LogName(done->url));
      if (!r.texture) error = "not a usable PNG or JPEG image";
    }

    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - r.started).count();
    const char* method = done->isPost ? "POST" : "GET";
    if (error.empty()) {
      Log("HTTP {} {} -> {} ({} bytes, {} ms)", method, Http::LogName(done->url), status, done->received, ms);
    } else {
      LogWarning("HTTP {} {} failed -> {} ({} bytes, {} ms): {}", method, Http::LogName(done->url), status,
                 done->received, ms, error);
    }
    // Keeps the request past its transfer, so that the curl handle is freed before the callbacks
    // run.
    auto keep = done->request;
    done.reset();
    const bool ok = error.empty();
    keep->Complete(ok, status, std::move(error));
  }

  // Completes what curl reports finished; true when anything did.
  static bool CollectFinished(HttpState& s) {
    // Gathered first, because Finish removes handles, after which curl's message pointers are no
    // longer valid.
    std::vector<std::pair<CURL*, CURLcode>> finished;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(s.multi, &queued)) {
      if (message->msg == CURLMSG_DONE) finished.emplace_back(message->easy_handle, message->data.result);
    }
    for (auto& [easy, code] : finished) Finish(s, easy, code);
    return !finished.empty();
  }
};

// The order matters to curl: handles leave the multi, then they are freed with their transfers,
// and the multi goes last. Queued tasks are dropped unrun, so requests waiting in FailLater do not
// complete.
void HttpState::Reset() {
  for (auto& [easy, transfer] : transfers) {
    if (multi) curl_multi_remove_handle(multi, easy);
    HttpInternals::Abort(*transfer->request, "HTTP client shut down");
  }
  transfers.clear();
  nextPump.clear();
  if (multi) curl_multi_cleanup(multi);
  multi = nullptr;
}

std::shared_ptr<HttpRequest> Http::PostForm(std::string_view url, const FormFields& fields) {
  return HttpInternals::Start(HttpRequest::Kind::TEXT, url, true, EncodeForm(fields), nullptr);
}

std::shared_ptr<HttpRequest> Http::Get(std::string_view url) {
  return HttpInternals::Start(HttpRequest::Kind::TEXT, url, false, {}, nullptr);
}

std::shared_ptr<HttpRequest> Http::GetTexture(std::string_view url) {
  return HttpInternals::Start(HttpRequest::Kind::IMAGE, url, false, {}, nullptr);
}

// Applies the bundle cap and time limit, and overwrites an existing file. A failed download may
// leave its file behind for the caller to remove.
std::shared_ptr<HttpRequest> Http::Download(std::string_view url, const std::filesystem::path& file) {
  return HttpInternals::Start(HttpRequest::Kind::BUNDLE, url, false, {}, &file);
}

std::shared_ptr<HttpRequest> Http::FailLater(std::shared_ptr<HttpRequest> request, std::string why) {
  LogWarning("HTTP {} refused: {}", LogName(request->url), why);
  request->cancel = nullptr;
  // Waiting for the pump lets the caller attach its callbacks before the failure arrives.
  RunNextPump([request, why = std::move(why)]() mutable {
    if (!request->disposed) request->Complete(false, 0, std::move(why));
  });
  return request;
}

void Http::Pump(int maxBlockMs) {
  HttpState& s = HttpInternals::State();
  // Only what was queued before this pump runs now; what these tasks queue waits a pump.
  auto tasks = std::move(s.nextPump);
  s.nextPump.clear();
  // Tasks go before the transfers, so a download started by one gets its first curl step in this
  // same pump.
  for (auto& task : tasks) RunGuarded(task);

  if (!s.multi || s.transfers.empty()) return;
  int running = 0;
  curl_multi_perform(s.multi, &running);
  const bool finished = HttpInternals::CollectFinished(s);
  // Waits only when nothing has finished yet and the caller allows it. The poll ends early on
  // socket activity, and the second round picks up what arrived.
  if (finished || running == 0 || maxBlockMs <= 0 || s.transfers.empty()) return;
  curl_multi_poll(s.multi, nullptr, 0, std::min(maxBlockMs, MAX_PUMP_BLOCK_MS), nullptr);
  curl_multi_perform(s.multi, &running);
  HttpInternals::CollectFinished(s);
}

// A cached bundle waiting for its check counts as well; tasks already taken by a running Pump do
// not.
std::size_t Http::PendingCount() {
  const HttpState& s = HttpInternals::State();
  return s.transfers.size() + s.nextPump.size();
}

void Http::RunNextPump(std::function<void()> task) {
  if (task) HttpInternals::State().nextPump.push_back(std::move(task));
}

void Http::Shutdown() { HttpInternals::State().Reset(); }

// Gives the reason for a refusal, or nullopt when the address is allowed. The afterHttps test
// stands before the loopback one, so an https answer may not lead to http even on this machine.
std::optional<std::string> Http::CheckUrl(std::string_view url, bool afterHttps) {
  auto parts = ParseUrl(url);
  if (!parts || parts->host.empty()) return "malformed address";
  if (parts->scheme == "https") return std::nullopt;
  if (parts->scheme != "http") return "only http and https addresses are allowed";
  if (afterHttps) return "an https address may not lead to plain http";
  if (!IsLoopbackHost(parts->host)) return "plain http is allowed only to this machine";
  return std::nullopt;
}

std::string Http::EncodeForm(const FormFields& fields) {
  static constexpr char HEX[] = "0123456789ABCDEF";
  std::string out;
  const auto append = [&out](std::string_view text) {
    // A signed char could be negative and give a negative index into HEX. In UTF-8, field q with
    // value "a b&é" becomes q=a+b%26%C3%A9.
    for (unsigned char c : text) {
      const bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
      if (alnum || c == '*' || c == '-' || c == '.' || c == '_') {
        out += static_cast<char>(c);
      } else if (c == ' ') {
        out += '+';
      } else {
        out += '%';
        out += HEX[c >> 4];
        out += HEX[c & 0x0F];
      }
    }
  };
  for (const auto& [name, value] : fields) {
    // Works even after an empty name and value, because each field leaves at least its equals
    // sign.
    if (!out.empty()) out += '&';
    append(name);
    out += '=';
    append(value);
  }
  return out;
}

std::string Http::LogName(std::string_view url) {
  auto parts = ParseUrl(url);
  if (!parts) return "<malformed address>";
  // Leaves out user, port and query, so these do not reach the log.
  return Clip(parts->host + parts->path, 160);
}

}  // namespace platform
