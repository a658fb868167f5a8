// What the server refuses: forms that break their page's field list, bodies over their page's
// cap (announced or not), records that would outgrow a restore, unknown pages and methods; and
// that nothing secret reaches the log on the way.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "data/util/Helper.h"
#include "platform/net/Http.h"
#include "server/PageTable.h"
#include "support/server_fixture.h"

namespace {

using namespace tuvex::test;
using tuvex::Helper;
using tuvex::server::PageTable;

using RefusalsTest = ServerFixture;

Fields With(Fields form, const std::string& name, const std::string& value) {
  for (auto& field : form) {
    if (field.first == name) field.second = value;
  }
  return form;
}

Fields Without(Fields form, const std::string& name) {
  std::erase_if(form, [&](const auto& field) { return field.first == name; });
  return form;
}

std::string FieldValue(const Fields& form, const std::string& name) {
  for (const auto& [key, value] : form) {
    if (key == name) return value;
  }
  return {};
}

// Sends bytes as they stand on a fresh connection and gives back whatever the server answers
// until it closes or has sent a whole head, so that a request can be cut short on purpose.
std::string RawExchange(int port, const std::string& request, bool endAfterSending = false) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (fd < 0 || connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    if (fd >= 0) close(fd);
    return {};
  }
  timeval timeout{10, 0};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  for (std::size_t sent = 0; sent < request.size();) {
    const ssize_t n = send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) break;
    sent += static_cast<std::size_t>(n);
  }
  if (endAfterSending) shutdown(fd, SHUT_WR);
  std::string answer;
  char buffer[4096];
  while (answer.find("\r\n\r\n") == std::string::npos) {
    const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    answer.append(buffer, static_cast<std::size_t>(n));
  }
  close(fd);
  return answer;
}

int StatusOf(const std::string& answer) {
  if (!answer.starts_with("HTTP/1.1 ") || answer.size() < 12) return 0;
  return std::stoi(answer.substr(9, 3));
}

struct BadForm {
  const char* what;
  Fields form;
};

TEST_F(RefusalsTest, FormsOutsideTheFieldListAreRefusedAndStoreNothing) {
  const Fields full = FullUpload(PLAYER, DEVICE_A, 10, 10);
  Fields twice = full;
  twice.emplace_back("Cash", Helper::Encrypt(1));
  Fields extra = full;
  extra.emplace_back("Admin", "1");
  std::string cashWithBlank = Helper::Encrypt(77);
  cashWithBlank[3] = ' ';  // what an unescaped "+" becomes
  const BadForm cases[] = {
      {"unknown field", extra},
      {"field twice", twice},
      {"missing field", Without(full, "Skins")},
      {"empty account id", With(full, "PlayerID", "")},
      {"upper-case support id", With(full, "SupportID", "0123456789ABCDEF0123456789ABCDEF")},
      {"short support id", With(full, "SupportID", "0123")},
      {"device with a blank", With(full, "LastDevice", "my phone")},
      {"cipher with a blank", With(full, "Cash", cashWithBlank)},
      {"cipher cut short", With(full, "Cash", Helper::Encrypt(77).substr(0, 43))},
      {"padding inside", With(full, "Cash", "ab==cdef")},
      {"number with a letter", With(full, "Mode", "1a")},
      {"empty number", With(full, "Year", "")},
      {"number too long", With(full, "Power", "1234567890123456789")},
      {"invalid UTF-8", With(full, "DeviceName", "Phone \xC3")},
      {"control character", With(full, "DeviceName", "Phone\n9")},
      {"label too long", With(full, "DeviceOS", std::string(PageTable::LABEL_LENGTH + 1, 'v'))},
      {"account id too long", With(full, "PlayerID", std::string(PageTable::ID_LENGTH + 1, 'p'))},
  };
  for (const BadForm& c : cases) {
    const Reply reply = Post("player_save_latest.php", c.form);
    EXPECT_EQ(reply.status, 400) << c.what;
    EXPECT_EQ(reply.body.find("bad form"), 0u) << c.what;
  }
  EXPECT_EQ(Post("player_check.php", {{"PlayerID", PLAYER}}).body, "null");
  EXPECT_EQ(Post("player_check.php", {{"PlayerID", PLAYER}, {"LastDevice", DEVICE_A}}).status, 400);
  EXPECT_EQ(Post("redeem.php", {{"email", ""}}).status, 400);
  EXPECT_EQ(Post("token_event.php", {{"SupportID", SupportId(PLAYER)}}).status, 400);
}

TEST_F(RefusalsTest, BodiesThatAreNotFormsAreRefused) {
  const std::string body = platform::Http::EncodeForm({{"PlayerID", PLAYER}});
  EXPECT_EQ(PostRaw("/Tuvex/player_check.php", body, "application/json").status, 415);
  EXPECT_EQ(PostRaw("/Tuvex/player_check.php", body, "multipart/form-data; boundary=x").status, 415);
  EXPECT_EQ(PostRaw("/Tuvex/player_check.php", body, "application/x-www-form-urlencoded; charset=UTF-8").status, 200);
}

TEST_F(RefusalsTest, BodiesOverThePageCapAreRefusedBeforeTheyAreRead) {
  struct CapCase {
    const char* page;
    std::size_t cap;
  };
  const CapCase cases[] = {
      {"player_check.php", PageTable::READ_BODY},
      {"player_seven.php", PageTable::SMALL_BODY},
      {"player_save_latest.php", PageTable::LARGE_BODY},
  };
  for (const CapCase& c : cases) {
    // Only the head is sent: the answer must come without the server waiting for the body.
    const std::string head = fmt::format(
        "POST /Tuvex/{} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
        "Content-Length: {}\r\n\r\n",
        c.page, c.cap + 1);
    EXPECT_EQ(StatusOf(RawExchange(port, head)), 413) << c.page;
    const std::string atCap = "PlayerID=" + std::string(c.cap - 9, 'x');
    EXPECT_NE(PostRaw(std::string("/Tuvex/") + c.page, atCap).status, 413) << c.page;
  }
  // A chunked body announces no length; it is cut off at the first byte past the cap. The
  // request ends with that byte, so that nothing unread is left when the server closes.
  std::string chunked =
      "POST /Tuvex/player_seven.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
      "Content-Type: application/x-www-form-urlencoded\r\nTransfer-Encoding: chunked\r\n\r\n";
  const std::string block(4096, 'x');
  for (std::size_t sent = 0; sent < PageTable::SMALL_BODY; sent += block.size()) {
    chunked += fmt::format("{:x}\r\n{}\r\n", block.size(), block);
  }
  chunked += "1\r\nx";
  EXPECT_EQ(StatusOf(RawExchange(port, chunked)), 413);
}

// A client that goes away mid-upload leaves a body that could pass every check with its last
// value cut short; it must not be stored.
TEST_F(RefusalsTest, ABodyCutShortIsNotTakenForAForm) {
  const Fields full = FullUpload(PLAYER, DEVICE_A, 10, 10);
  const std::string body = platform::Http::EncodeForm(full);
  // "Skins" comes last; cut after 40 of its 44 characters it is still whole Base64.
  const std::string cut = platform::Http::EncodeForm(With(full, "Skins", FieldValue(full, "Skins").substr(0, 40)));
  ASSERT_EQ(body.rfind(cut, 0), 0u);
  const std::string head = fmt::format(
      "POST /Tuvex/player_save_latest.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
      "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n",
      body.size());
  // httplib may drop the connection before the refusal goes out; either way nothing is kept.
  const int status = StatusOf(RawExchange(port, head + cut, true));
  EXPECT_TRUE(status == 0 || status == 400) << status;
  EXPECT_EQ(Post("player_check.php", {{"PlayerID", PLAYER}}).body, "null");
  // The same bytes as a whole body are a form the server takes.
  EXPECT_EQ(PostRaw("/Tuvex/player_save_latest.php", cut).body, "ok");
}

// A record the game could not take back in one answer would leave the restore asking for ever.
TEST_F(RefusalsTest, UploadsThatWouldOutgrowARestoreAreRefusedAndTheRecordStays) {
  const std::size_t big = PageTable::RECORD_CAP / 2;
  Fields full = FullUpload(PLAYER, DEVICE_A, 10, 10);
  full = With(full, "Shows", std::string(big - 4096, 'A'));
  ASSERT_EQ(Post("player_save_latest.php", full).body, "ok");
  Fields shop;
  for (const auto& spec : PageTable::Find(tuvex::server::Site::TUVEX, "player_shop.php")->fields) {
    for (const auto& [name, value] : full) {
      if (name == spec.name) shop.emplace_back(name, value);
    }
  }
  const Reply reply = Post("player_shop.php", With(shop, "Cards", std::string(big + 8192, 'B')));
  EXPECT_EQ(reply.status, 413);
  const auto record = Record(Post("player_get.php", {{"PlayerID", PLAYER}, {"LastDevice", DEVICE_A}}));
  EXPECT_TRUE(platform::Json::Text(record, "Cards") == FieldValue(full, "Cards"));
  // Just under the cap the same upload goes through.
  EXPECT_EQ(Post("player_shop.php", With(shop, "Cards", std::string(big, 'B'))).status, 200);
  EXPECT_EQ(platform::Json::Text(record, "Shows").size(), big - 4096);
}

TEST_F(RefusalsTest, UnknownPagesAndWrongMethodsAreRefused) {
  EXPECT_EQ(Get("/Tuvex/player_delete.php").status, 404);
  EXPECT_EQ(PostRaw("/Tuvex/player_delete.php", "PlayerID=x").status, 404);
  EXPECT_EQ(PostRaw("/Other/player_check.php", "PlayerID=x").status, 404);
  EXPECT_EQ(PostRaw("/Pellor/player_save_latest.php", "PlayerID=x").status, 404);
  EXPECT_EQ(Get("/").status, 404);
  EXPECT_EQ(Get("/Tuvex/player_check.php").status, 405);
  EXPECT_EQ(PostRaw("/Tuvex/time_get.php", "").status, 405);
}

TEST_F(RefusalsTest, NothingSecretIsLogged) {
  LogCapture log;
  const Fields full = FullUpload(PLAYER, DEVICE_A, 10, 10);
  ASSERT_EQ(Post("player_save_latest.php", full).body, "ok");
  EXPECT_EQ(Post("player_save_latest.php", With(full, "Cash", "not base64")).status, 400);
  EXPECT_EQ(Post("player_update.php", {{"PlayerID", PLAYER}, {"LastDevice", DEVICE_B}}).body, "ok");
  EXPECT_EQ(Post("player_save_latest.php", full).body, "disconnect");
  ASSERT_FALSE(log.Lines().empty());
  for (const std::string& line : log.Lines()) {
    for (const std::string& secret :
         {std::string(PLAYER), SupportId(PLAYER), std::string(DEVICE_A), std::string(DEVICE_B), std::string(TEST_KEY),
          std::string(TEST_IV), full[5].second, std::string("not base64")}) {
      EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
  }
}

}  // namespace
