#pragma once
// The game's HTTP client: form posts and downloads over libcurl's multi interface, driven from
// the frame loop by Pump() with no threads of our own. Only verified HTTPS leaves the machine;
// plain http is for a server on this machine (the local game server, tests).
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/net/HttpRequest.h"

namespace platform {

struct HttpInternals;
struct BundlesInternals;

class Http {
 public:
  // Form fields in the order they go on the wire.
  using FormFields = std::vector<std::pair<std::string, std::string>>;

  static constexpr std::size_t TEXT_CAP = 8u << 20;
  static constexpr std::size_t IMAGE_CAP = 16u << 20;
  static constexpr std::size_t BUNDLE_CAP = 64u << 20;
  static constexpr int MAX_REDIRECTS = 5;
  static constexpr int MAX_PUMP_BLOCK_MS = 20;

  // POST with an application/x-www-form-urlencoded UTF-8 body.
  static std::shared_ptr<HttpRequest> PostForm(std::string_view url, const FormFields& fields);
  static std::shared_ptr<HttpRequest> Get(std::string_view url);
  // A PNG or JPEG, header-checked (at most 4096x4096) and decoded into Texture(); a failed
  // check or decode fails the request.
  static std::shared_ptr<HttpRequest> GetTexture(std::string_view url);

  // Frame step 7: moves every transfer on and completes the finished ones (their callbacks run
  // here). With maxBlockMs > 0 and transfers pending it may wait for the sockets that long
  // (capped at MAX_PUMP_BLOCK_MS); headless runs use that instead of sleeping.
  static void Pump(int maxBlockMs = 0);
  // Transfers in flight plus completions waiting for the next pump (0 = network idle).
  static std::size_t PendingCount();
  // Runs task at the start of the next Pump; how completions are kept out of starting calls.
  static void RunNextPump(std::function<void()> task);
  // Cuts every transfer and frees curl (at quit); the client starts afresh if used again.
  static void Shutdown();

  // Empty when url may be fetched; otherwise why not. afterHttps: the hop is a redirect from an
  // https address, which may never lead to plain http.
  static std::optional<std::string> CheckUrl(std::string_view url, bool afterHttps = false);
  // application/x-www-form-urlencoded: "a=1&b=x+y" with UTF-8 percent escapes.
  static std::string EncodeForm(const FormFields& fields);
  // "host/path" without the query, for log lines (queries can carry values).
  static std::string LogName(std::string_view url);

 private:
  friend class Bundles;
  friend struct HttpInternals;
  friend struct BundlesInternals;
  // Streams the answer into file (bundle cap and time-out); Body() stays empty.
  static std::shared_ptr<HttpRequest> Download(std::string_view url, const std::filesystem::path& file);
  // A request that fails at the next pump with why (and is logged now).
  static std::shared_ptr<HttpRequest> FailLater(std::shared_ptr<HttpRequest> request, std::string why);
};

}  // namespace platform
