#pragma once
// A real HTTP server on a free loopback port, run on a background thread for the length of one
// test, so the client is exercised over actual sockets. Routes are fixed before it starts;
// served files can be swapped at any time and every path's hits are counted.
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

#include "platform/net/Http.h"

namespace tuvex::test {

class HttpTestServer {
 public:
  struct Seen {
    std::string method;
    std::string body;
    std::string contentType;
    std::string value;  // the server's own decoding of the form field "alpha"
  };

  HttpTestServer() {
    server.Get("/text", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("hello", "text/plain");
    });
    server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("nope", "text/plain");
    });
    server.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
      Record(req);
      res.set_content(req.body, "text/plain");
    });
    server.Post("/post-moved", [this](const httplib::Request& req, httplib::Response& res) {
      Record(req);
      res.set_redirect("/method", 303);
    });
    server.Get("/method", [this](const httplib::Request& req, httplib::Response& res) {
      Record(req);
      res.set_content(req.method, "text/plain");
    });
    server.Get(R"(/redirect/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      const int left = std::stoi(req.matches[1].str());
      if (left == 0) {
        res.set_content("arrived", "text/plain");
      } else {
        res.set_redirect(fmt::format("/redirect/{}", left - 1), 302);
      }
    });
    server.Get("/away", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("http://example.com/stolen", 302);
    });
    server.Get(R"(/sized/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(std::string(std::stoul(req.matches[1].str()), 'x'), "text/plain");
    });
    // No Content-Length: only the running count can catch an oversized answer.
    server.Get(R"(/chunked/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      const std::size_t total = std::stoul(req.matches[1].str());
      res.set_chunked_content_provider("text/plain", [total](std::size_t offset,
                                                              httplib::DataSink& sink) {
        if (offset >= total) {
          sink.done();
          return true;
        }
        const std::string block(std::min<std::size_t>(64 * 1024, total - offset), 'y');
        return sink.write(block.data(), block.size());
      });
    });
    server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      res.set_content("late", "text/plain");
    });
    server.Get(R"(/files/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex);
      ++hits[req.path];
      auto it = files.find(req.matches[1].str());
      if (it == files.end()) {
        res.status = 404;
        return;
      }
      res.set_content(it->second, "application/octet-stream");
    });
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    // stop() before the accept loop has begun would leave that loop running for ever.
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  ~HttpTestServer() {
    // Drops the client's kept-alive connections, which the server would otherwise wait out.
    platform::Http::Shutdown();
    server.stop();
    if (thread.joinable()) thread.join();
  }

  HttpTestServer(const HttpTestServer&) = delete;
  HttpTestServer& operator=(const HttpTestServer&) = delete;

  std::string Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", port, path);
  }

  void Serve(const std::string& name, std::string bytes) {
    std::lock_guard lock(mutex);
    files[name] = std::move(bytes);
  }

  int Hits(const std::string& path) {
    std::lock_guard lock(mutex);
    auto it = hits.find(path);
    return it == hits.end() ? 0 : it->second;
  }

  Seen LastSeen() {
    std::lock_guard lock(mutex);
    return seen;
  }

 private:
  void Record(const httplib::Request& req) {
    std::lock_guard lock(mutex);
    seen = Seen{req.method, req.body, req.get_header_value("Content-Type"),
                req.get_param_value("alpha")};
  }

  httplib::Server server;
  std::thread thread;
  int port = 0;
  std::mutex mutex;
  std::map<std::string, std::string> files;
  std::map<std::string, int> hits;
  Seen seen;
};

// Pumps the client as a headless frame loop would until done() holds or the time runs out.
inline bool PumpUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(20)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    platform::Http::Pump(platform::Http::MAX_PUMP_BLOCK_MS);
  }
  return true;
}

}  // namespace tuvex::test
