#pragma once
// A real HTTP server on a free loopback port, run on a background thread for the length of one
// test, so the client is exercised over actual sockets. Routes are fixed before it starts;
// served files can be swapped at any time and every path's hits are counted. The pages under
// "/game/" stand in for a game server: each answers from a script the test sets and keeps every
// request it received, its fields decoded as the server decodes them.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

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

  // One answer of a scripted page; a hanging one gives no answer until ReleaseHangs or the end.
  struct Answer {
    std::string body;
    int status = 200;
    bool hang = false;
  };
  // One request a scripted page received.
  struct Received {
    std::string method;
    std::string body;
    // In the order sent, decoded by the server's own form decoding.
    std::vector<std::pair<std::string, std::string>> fields;

    std::string Field(const std::string& name) const {
      for (const auto& [key, value] : fields)
        if (key == name) return value;
      return "";
    }
    std::vector<std::string> Names() const {
      std::vector<std::string> names;
      for (const auto& field : fields) names.push_back(field.first);
      return names;
    }
  };

  HttpTestServer() {
    server.Get(R"(/game/(.+))", [this](const httplib::Request& req, httplib::Response& res) { AnswerPage(req, res); });
    server.Post(R"(/game/(.+))", [this](const httplib::Request& req, httplib::Response& res) { AnswerPage(req, res); });
    server.Get("/text",
               [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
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
      res.set_chunked_content_provider("text/plain", [total](std::size_t offset, httplib::DataSink& sink) {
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
    ReleaseHangs();
    // Drops the client's kept-alive connections, which the server would otherwise wait out.
    platform::Http::Shutdown();
    server.stop();
    if (thread.joinable()) thread.join();
  }

  HttpTestServer(const HttpTestServer&) = delete;
  HttpTestServer& operator=(const HttpTestServer&) = delete;

  std::string Url(const std::string& path) const { return fmt::format("http://127.0.0.1:{}{}", port, path); }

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

  // The answers of page "/game/<page>" from now on, in turn; the last one repeats. An
  // unscripted page answers 404.
  void Script(const std::string& page, std::vector<Answer> answers) {
    std::lock_guard lock(mutex);
    scripts[page] = std::move(answers);
    served[page] = 0;
  }
  void Script(const std::string& page, const std::string& body) { Script(page, std::vector<Answer>{{body}}); }

  std::vector<Received> ReceivedAt(const std::string& page) {
    std::lock_guard lock(mutex);
    auto it = received.find(page);
    return it == received.end() ? std::vector<Received>{} : it->second;
  }
  int Count(const std::string& page) { return static_cast<int>(ReceivedAt(page).size()); }

  // Lets every hanging answer go (it answers 503 then).
  void ReleaseHangs() {
    {
      std::lock_guard lock(mutex);
      released = true;
    }
    wake.notify_all();
  }

 private:
  static std::vector<std::pair<std::string, std::string>> DecodeForm(const std::string& body) {
    std::vector<std::pair<std::string, std::string>> fields;
    std::size_t start = 0;
    while (start < body.size()) {
      std::size_t end = body.find('&', start);
      if (end == std::string::npos) end = body.size();
      const std::string pair = body.substr(start, end - start);
      const std::size_t equals = pair.find('=');
      const std::string name = pair.substr(0, equals);
      const std::string value = equals == std::string::npos ? "" : pair.substr(equals + 1);
      fields.emplace_back(httplib::detail::decode_url(name, true), httplib::detail::decode_url(value, true));
      start = end + 1;
    }
    return fields;
  }

  void AnswerPage(const httplib::Request& req, httplib::Response& res) {
    const std::string page = req.matches[1].str();
    std::unique_lock lock(mutex);
    received[page].push_back(Received{req.method, req.body, DecodeForm(req.body)});
    auto it = scripts.find(page);
    if (it == scripts.end() || it->second.empty()) {
      res.status = 404;
      return;
    }
    std::size_t& next = served[page];
    const Answer answer = it->second[std::min(next, it->second.size() - 1)];
    ++next;
    if (answer.hang) {
      wake.wait(lock, [this] { return released; });
      res.status = 503;
      return;
    }
    res.status = answer.status;
    res.set_content(answer.body, "text/plain");
  }

  void Record(const httplib::Request& req) {
    std::lock_guard lock(mutex);
    seen = Seen{req.method, req.body, req.get_header_value("Content-Type"), req.get_param_value("alpha")};
  }

  httplib::Server server;
  std::thread thread;
  int port = 0;
  std::mutex mutex;
  std::map<std::string, std::string> files;
  std::map<std::string, int> hits;
  Seen seen;
  std::map<std::string, std::vector<Answer>> scripts;
  std::map<std::string, std::size_t> served;
  std::map<std::string, std::vector<Received>> received;
  std::condition_variable wake;
  bool released = false;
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
