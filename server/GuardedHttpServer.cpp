/*
 * Hands accepted sockets to a ConnectionGate, whose callback serves one request and then closes
 * the connection or returns it to the gate.
 */
#include "server/GuardedHttpServer.h"

#include <sys/socket.h>
#include <unistd.h>

#include "server/ConnectionStream.h"

namespace tuvex::server {

GuardedHttpServer::GuardedHttpServer(std::size_t threads, ConnectionGate::Limits limits) : limits_(limits) {
  new_task_queue = [this, threads]() -> httplib::TaskQueue* {
    gate_ = new ConnectionGate(threads, limits_,
                               [this](ConnectionGate::Connection connection) { Serve(std::move(connection)); });
    return gate_;
  };
}

bool GuardedHttpServer::process_and_close_socket(socket_t sock) {
  // With no gate there is nobody to own the socket, so it is closed here.
  if (!gate_) {
    ::close(sock);
    return false;
  }
  gate_->Admit(sock);
  return true;
}

void GuardedHttpServer::Serve(ConnectionGate::Connection connection) {
  // Counts this request too: the 1000th is served, then the connection closes.
  const bool last = ++connection.served >= KEEP_ALIVE_REQUESTS;
  bool closedByClient = false;
  ConnectionStream stream(connection);
  const bool answered = process_request(stream, last, closedByClient, [](httplib::Request& req) {
    if (req.ranges.size() > 1) req.ranges.clear();
  });
  // Must come before Return, which moves the connection away from under the stream.
  stream.GiveBackUnread();
  if (!answered || last || closedByClient || stream.Broken()) {
    gate_->Close(connection);
    return;
  }
  gate_->Return(std::move(connection));
}

}  // namespace tuvex::server
