#pragma once
// httplib's server with its connections taken through a ConnectionGate: a worker is given a
// connection only with a whole, checked request head, serves that one request and gives the
// connection back to wait for the next. Multi-range requests are answered with the whole body,
// since httplib would build one part per listed range in memory, overlaps included.
#include <cstddef>

#include <httplib.h>

#include "server/ConnectionGate.h"

namespace tuvex::server {

class GuardedHttpServer : public httplib::Server {
 public:
  static constexpr int KEEP_ALIVE_REQUESTS = 1000;

  GuardedHttpServer(std::size_t threads, ConnectionGate::Limits limits);

 private:
  bool process_and_close_socket(socket_t sock) override;
  void Serve(ConnectionGate::Connection connection);

  ConnectionGate::Limits limits_;
  // Made by httplib as it starts listening and deleted by it as it stops.
  ConnectionGate* gate_ = nullptr;
};

}  // namespace tuvex::server
