// Many game clients connecting to tuvex-server at the same moment.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/server_fixture.h"

namespace tuvex::test {
namespace {

using ConnectionsTest = ServerFixture;

constexpr int CLIENTS = 20;

// A loopback connection started without waiting for its handshake; -1 when none was started.
int StartConnecting(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return -1;
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 && errno != EINPROGRESS) {
    close(fd);
    return -1;
  }
  return fd;
}

// Whether the handshake completed: a dropped one is only retried after a second.
bool Connected(int fd) {
  pollfd entry{fd, POLLOUT, 0};
  if (poll(&entry, 1, 500) != 1) return false;
  int error = 0;
  socklen_t size = sizeof error;
  return getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

std::string Answer(int fd) {
  const std::string request = "GET /Tuvex/none.php HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  timeval timeout{10, 0};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  if (send(fd, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size())) return {};
  std::string answer;
  char buffer[1024];
  for (ssize_t n; (n = recv(fd, buffer, sizeof buffer, 0)) > 0;) answer.append(buffer, static_cast<std::size_t>(n));
  return answer;
}

// Clients that all connect before the server takes any (the game's clients reconnecting at
// once) are all let in straight away, and all answered once it serves.
TEST_F(ConnectionsTest, ClientsConnectingTogetherAreAllLetInAndAnswered) {
  tuvex::server::GameServer::Options options;
  options.port = 0;
  tuvex::server::GameServer waiting(*pages, *content, options);
  const int waitingPort = waiting.Bind();
  ASSERT_GT(waitingPort, 0);
  std::vector<int> sockets;
  for (int i = 0; i < CLIENTS; ++i) sockets.push_back(StartConnecting(waitingPort));
  for (int i = 0; i < CLIENTS; ++i) EXPECT_TRUE(sockets[i] >= 0 && Connected(sockets[i])) << "client " << i;
  std::thread serving([&] { waiting.Run(); });
  for (int i = 0; i < CLIENTS; ++i) {
    if (sockets[i] < 0) continue;
    EXPECT_TRUE(Answer(sockets[i]).starts_with("HTTP/1.1 404")) << "client " << i;
    close(sockets[i]);
  }
  waiting.Stop();
  serving.join();
}

}  // namespace
}  // namespace tuvex::test
