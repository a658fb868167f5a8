#include "server/GameServer.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <thread>

#include <httplib.h>
#include <sys/socket.h>

#include "platform/core/Log.h"
#include "server/GuardedHttpServer.h"

namespace tuvex::server {

namespace {

constexpr const char* PAGE_PATTERN = R"(/(Tuvex|Pellor|Quenby)/([^/]+))";
constexpr const char* CONTENT_PATTERN = R"(/Tuvex54/(.+))";

std::optional<Site> SiteOf(const std::string& name) {
  if (name == "Tuvex") return Site::TUVEX;
  if (name == "Pellor") return Site::PELLOR;
  if (name == "Quenby") return Site::QUENBY;
  return std::nullopt;
}

void Reply(httplib::Response& res, const Answer& answer) {
  res.status = answer.status;
  res.set_content(answer.body, answer.contentType.c_str());
}

void Reply(httplib::Response& res, int status, const char* text) { Reply(res, Answer{status, text}); }

bool IsFormContentType(std::string type) {
  std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::tolower(c); });
  const std::string_view form = "application/x-www-form-urlencoded";
  if (!type.starts_with(form)) return false;
  return type.size() == form.size() || type[form.size()] == ';' || type[form.size()] == ' ';
}

// The page a request names, answering 404 or 405 itself when there is none for its method.
const Page* PageFor(const httplib::Request& req, httplib::Response& res, Method method) {
  const auto site = SiteOf(req.matches[1].str());
  const Page* page = site ? PageTable::Find(*site, req.matches[2].str()) : nullptr;
  if (!page) {
    Reply(res, 404, "not found");
    return nullptr;
  }
  if (page->method != method) {
    Reply(res, 405, "method not allowed");
    res.set_header("Allow", page->method == Method::GET ? "GET" : "POST");
    return nullptr;
  }
  return page;
}

// The body size a request announces; 0 when it announces none (a chunked body is counted while
// it is read).
std::size_t DeclaredLength(const httplib::Request& req) {
  const std::string text = req.get_header_value("Content-Length");
  std::size_t length = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
  if (error == std::errc::result_out_of_range) return SIZE_MAX;
  return error == std::errc() && end == text.data() + text.size() ? length : 0;
}

}  // namespace

GameServer::GameServer(GamePages& pages, const ContentStore& content, Options options)
    : pages_(pages), content_(content), options_(std::move(options)) {
  ConnectionGate::Limits limits;
  limits.peerConnections = options_.peerConnections;
  limits.headTime = options_.headTime;
  http_ = std::make_unique<GuardedHttpServer>(static_cast<std::size_t>(std::max(1, options_.threads)), limits);
  http_->set_tcp_nodelay(true);
  http_->set_payload_max_length(PageTable::LARGE_BODY);
  // The listening socket is noted while Bind runs, so that Bind can widen its queue.
  http_->set_socket_options([this](socket_t sock) {
    httplib::default_socket_options(sock);
    if (binding_) listenSocket_ = sock;
  });
  AddRoutes();
}

GameServer::~GameServer() { Stop(); }

void GameServer::AddRoutes() {
  http_->Get(PAGE_PATTERN, [this](const httplib::Request& req, httplib::Response& res) {
    if (const Page* page = PageFor(req, res, Method::GET)) Reply(res, pages_.Handle(*page, {}));
  });
  http_->Post(PAGE_PATTERN,
              [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
                const Page* page = PageFor(req, res, Method::POST);
                if (!page) return;
                if (DeclaredLength(req) > page->bodyCap) {
                  Reply(res, 413, "too large");
                  return;
                }
                // Checked before reading: httplib would hand a multipart body to a different reader.
                const bool hasBody = DeclaredLength(req) > 0 || req.has_header("Transfer-Encoding");
                if (hasBody && !IsFormContentType(req.get_header_value("Content-Type"))) {
                  Reply(res, 415, "the body must be application/x-www-form-urlencoded");
                  return;
                }
                std::string body;
                body.reserve(std::min(DeclaredLength(req), page->bodyCap));
                bool tooLarge = false;
                const bool whole = reader([&](const char* data, std::size_t length) {
                  if (body.size() + length > page->bodyCap) {
                    tooLarge = true;
                    return false;
                  }
                  body.append(data, length);
                  return true;
                });
                if (tooLarge) {
                  Reply(res, 413, "too large");
                  return;
                }
                // A body cut short (the client went away, the read timed out) is never taken for a form:
                // cut at the right place it would still pass the checks, with its last value truncated.
                if (!whole) {
                  Reply(res, 400, "incomplete body");
                  return;
                }
                Reply(res, pages_.Handle(*page, body));
              });
  http_->Get(CONTENT_PATTERN, [this](const httplib::Request& req, httplib::Response& res) {
    auto file = content_.Read(req.matches[1].str());
    if (!file) {
      Reply(res, 404, "not found");
      return;
    }
    // A client must ask again for the version file every time; the bundle it names is fixed.
    res.set_header("Cache-Control", "no-cache");
    res.set_content(std::move(file->bytes), file->contentType.c_str());
  });
  http_->set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr error) {
    try {
      if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
      platform::LogError("request failed: {}", e.what());
    } catch (...) {
      platform::LogError("request failed");
    }
    Reply(res, 500, "error");
  });
  if (options_.logRequests) {
    http_->set_logger([](const httplib::Request& req, const httplib::Response& res) {
      platform::Log("{} {} {} ({} bytes in, {} out)", req.method, req.path, res.status, DeclaredLength(req),
                    res.body.size());
    });
  }
}

int GameServer::Bind() {
  binding_ = true;
  const int port = options_.port == 0 ? http_->bind_to_any_port(options_.host)
                                      : (http_->bind_to_port(options_.host, options_.port) ? options_.port : -1);
  binding_ = false;
  if (port < 0) {
    platform::LogError("cannot listen on {}:{}", options_.host, options_.port);
    return -1;
  }
  // httplib listens with a queue of 5 connections: clients that connect together beyond that
  // (16 game clients reconnecting at once) lose their handshake and wait the 1 s retry of TCP.
  // Listening again on the bound socket only resizes its queue.
  if (listenSocket_ < 0 || ::listen(listenSocket_, SOMAXCONN) != 0) {
    platform::LogError("cannot widen the connection queue on {}:{}", options_.host, port);
  }
  port_ = port;
  return port_;
}

void GameServer::Run() {
  running_ = true;
  if (!stopRequested_) http_->listen_after_bind();
  running_ = false;
}

void GameServer::Stop() {
  stopRequested_ = true;
  while (running_ && !http_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  http_->stop();
}

}  // namespace tuvex::server
