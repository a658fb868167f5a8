// The HTTP client against a real loopback server: what reaches the wire, what comes back, the
// address policy, redirects, caps, and that nothing ever completes inside the starting call.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "platform/assets/Image.h"
#include "platform/net/Http.h"
#include "support/http_test_server.h"

namespace {

using namespace platform;
using namespace tuvex::test;

// Requests go through the client's static calls to a test server owned by the fixture, and the
// results are read from the shared request object. Nothing moves until the client is pumped, so a
// test can attach callbacks after starting a request without missing its end. Finish covers the
// common path; tests about timing, disposal or several requests pump by themselves. The form
// encoding and the address policy are pure functions and are checked from tables, without a
// server. Routes such as /redirect/5 and /sized/N make the server produce the exact limit a test
// needs.
class HttpClientTest : public ::testing::Test {
 protected:
  // Hands the same request back, so a call that starts a request can be wrapped in one expression.
  // It must not have been pumped to its end before.
  std::shared_ptr<HttpRequest> Finish(std::shared_ptr<HttpRequest> request) {
    EXPECT_FALSE(request->IsDone()) << "completed inside the starting call";
    EXPECT_TRUE(PumpUntil([&] { return request->IsDone(); }));
    return request;
  }

  HttpTestServer server;
};

TEST_F(HttpClientTest, GetReturnsStatusAndBody) {
  int calls = 0;
  auto request = Http::Get(server.Url("/text"));
  // By the time a callback runs the request already counts as done, so its result can be read
  // inside.
  request->OnDone([&](HttpRequest& r) {
    ++calls;
    EXPECT_TRUE(r.IsDone());
  });
  EXPECT_EQ(calls, 0);
  Finish(request);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(request->Success());
  EXPECT_EQ(request->Status(), 200);
  EXPECT_EQ(request->Body(), "hello");
  EXPECT_EQ(request->BytesReceived(), 5u);
  EXPECT_TRUE(request->Error().empty());
  // Callbacks run once only, however often the client is pumped afterwards.
  Http::Pump();
  Http::Pump();
  EXPECT_EQ(calls, 1);
}

TEST_F(HttpClientTest, NotFoundIsNotSuccessButKeepsTheAnswer) {
  auto request = Finish(Http::Get(server.Url("/missing")));
  EXPECT_FALSE(request->Success());
  EXPECT_EQ(request->Status(), 404);
  // The body of an error answer stays readable, so callers must test Success rather than look for
  // an empty body.
  EXPECT_EQ(request->Body(), "nope");
  EXPECT_NE(request->Error().find("404"), std::string::npos);
}

TEST_F(HttpClientTest, PostSendsFieldsInOrderUrlEncoded) {
  // The order is part of the contract: zeta stays ahead of alpha, nothing is sorted. The alpha
  // value holds two-byte UTF-8 letters, a space and a quote; the amp value holds the form's own
  // separators.
  const Http::FormFields fields = {
      {"zeta", "1"}, {"alpha", "\xC3\xA9t\xC3\xA9 d'or"}, {"amp", "a&b=c+d"}, {"empty", ""}};
  auto request = Finish(Http::PostForm(server.Url("/echo"), fields));
  ASSERT_TRUE(request->Success()) << request->Error();
  const auto seen = server.LastSeen();
  EXPECT_EQ(seen.method, "POST");
  EXPECT_EQ(seen.contentType, "application/x-www-form-urlencoded");
  // Each UTF-8 byte is escaped by itself, C3 A9 becoming %C3%A9, and a space becomes a plus. A
  // plus in the data must therefore turn into %2B, or it would be read back as a space.
  EXPECT_EQ(seen.body, "zeta=1&alpha=%C3%A9t%C3%A9+d%27or&amp=a%26b%3Dc%2Bd&empty=");
  EXPECT_EQ(seen.value, "\xC3\xA9t\xC3\xA9 d'or");
  EXPECT_EQ(request->Body(), seen.body);
}

TEST(HttpFormEncoding, EscapesAllButTheSafeSet) {
  struct Case {
    Http::FormFields fields;
    const char* expected;
  };
  // Letters, digits and -._* pass unchanged, while ~ is escaped, unlike in ordinary URL escaping.
  // The zero byte needs the explicit length 3, as a plain literal would end after the a.
  const Case cases[] = {
      {{}, ""},
      {{{"a", "1"}}, "a=1"},
      {{{"b", "2"}, {"a", "1"}}, "b=2&a=1"},
      {{{"k", "x y"}}, "k=x+y"},
      {{{"k", "-._*~"}}, "k=-._*%7E"},
      {{{"k", "/?#[]@!$'()"}}, "k=%2F%3F%23%5B%5D%40%21%24%27%28%29"},
      {{{"n\xE2\x82\xAC", "\n"}}, "n%E2%82%AC=%0A"},
      {{{"k", std::string("a\0b", 3)}}, "k=a%00b"},
  };
  for (const auto& c : cases) EXPECT_EQ(Http::EncodeForm(c.fields), c.expected);
}

TEST(HttpAddressPolicy, PlainHttpOnlyToThisMachine) {
  struct Case {
    const char* url;
    bool afterHttps;
    bool allowed;
  };
  const Case cases[] = {
      {"https://example.com/Tuvex/x", false, true},
      {"https://example.com/", true, true},
      {"http://127.0.0.1:8080/", false, true},
      {"http://127.4.5.6/", false, true},
      {"http://localhost/", false, true},
      {"http://LOCALHOST:99/a", false, true},
      {"http://[::1]:8080/", false, true},
      {"http://example.com/", false, false},
      {"http://10.0.0.1/", false, false},
      {"http://128.0.0.1/", false, false},
      {"http://localhost.example.com/", false, false},
      {"http://127.0.0.1.example.com/", false, false},
      {"http://[::2]/", false, false},
      {"http://127.0.0.1/", true, false},
      {"ftp://127.0.0.1/", false, false},
      {"file:///etc/passwd", false, false},
      {"not an address", false, false},
      {"", false, false},
  };
  for (const auto& c : cases) {
    // CheckUrl returns a reason when it refuses, so no value means allowed.
    EXPECT_EQ(!Http::CheckUrl(c.url, c.afterHttps).has_value(), c.allowed)
        << c.url << (c.afterHttps ? " after https" : "");
  }
}

TEST_F(HttpClientTest, RemotePlainHttpIsRefusedInALaterPump) {
  bool called = false;
  auto request = Http::Get("http://example.com/Tuvex/login");
  request->OnDone([&](HttpRequest&) { called = true; });
  EXPECT_FALSE(request->IsDone());
  EXPECT_FALSE(called);
  // A single pump suffices, because the refusal involves no network. Status stays 0, as no server
  // answered.
  Http::Pump();
  EXPECT_TRUE(request->IsDone());
  EXPECT_TRUE(called);
  EXPECT_FALSE(request->Success());
  EXPECT_EQ(request->Status(), 0);
  EXPECT_NE(request->Error().find("only to this machine"), std::string::npos);
}

TEST_F(HttpClientTest, FollowsAtMostFiveRedirects) {
  // The number in the route is how many redirects come before the final answer, so 5 sits exactly
  // on the limit.
  auto five = Finish(Http::Get(server.Url("/redirect/5")));
  EXPECT_TRUE(five->Success()) << five->Error();
  EXPECT_EQ(five->Body(), "arrived");

  auto six = Finish(Http::Get(server.Url("/redirect/6")));
  EXPECT_FALSE(six->Success());
  // The sixth redirect is not followed, and its own 302 remains as the status.
  EXPECT_EQ(six->Status(), 302);
  EXPECT_NE(six->Error().find("too many redirects"), std::string::npos);
}

TEST_F(HttpClientTest, RedirectToARemotePlainHttpHostIsRefused) {
  // Each redirect target has to pass the address policy as well; checking only the first address
  // would let a permitted server send the client anywhere.
  auto request = Finish(Http::Get(server.Url("/away")));
  EXPECT_FALSE(request->Success());
  EXPECT_NE(request->Error().find("redirect refused"), std::string::npos);
}

TEST_F(HttpClientTest, SeeOtherTurnsAPostIntoAGet) {
  // The body is the method that reached the redirect's target: a 303 answer asks for a GET,
  // whatever was sent first.
  auto request = Finish(Http::PostForm(server.Url("/post-moved"), {{"a", "1"}}));
  ASSERT_TRUE(request->Success()) << request->Error();
  EXPECT_EQ(request->Body(), "GET");
}

TEST_F(HttpClientTest, TextCapHoldsWithAndWithoutALength) {
  const std::size_t cap = Http::TEXT_CAP;
  // Exactly the cap is still accepted; one byte more, below, is not.
  auto exact = Finish(Http::Get(server.Url(fmt::format("/sized/{}", cap))));
  EXPECT_TRUE(exact->Success()) << exact->Error();
  EXPECT_EQ(exact->Body().size(), cap);

  // The sized route announces its length, so the excess can be seen up front. The chunked one does
  // not, so the cap must also hold while bytes are counted as they arrive. The format string is a
  // variable here, hence fmt::runtime.
  for (const char* route : {"/sized/{}", "/chunked/{}"}) {
    auto over = Finish(Http::Get(server.Url(fmt::format(fmt::runtime(route), cap + 1))));
    EXPECT_FALSE(over->Success()) << route;
    EXPECT_NE(over->Error().find("cap"), std::string::npos) << route << ": " << over->Error();
  }
}

TEST_F(HttpClientTest, ManyRequestsInFlightAtOnce) {
  std::vector<std::shared_ptr<HttpRequest>> requests;
  // Odd numbers are GETs and even ones are POSTs carrying their own number, so number 4 must get
  // "i=4" back and swapped answers would show.
  for (int i = 0; i < 24; ++i) {
    requests.push_back(i % 2 ? Http::Get(server.Url("/text"))
                             : Http::PostForm(server.Url("/echo"), {{"i", std::to_string(i)}}));
  }
  EXPECT_GT(Http::PendingCount(), 0u);
  for (const auto& r : requests) EXPECT_FALSE(r->IsDone());
  ASSERT_TRUE(PumpUntil([&] {
    for (const auto& r : requests) {
      if (!r->IsDone()) return false;
    }
    return true;
  }));
  for (int i = 0; i < 24; ++i) {
    EXPECT_TRUE(requests[i]->Success()) << i << ": " << requests[i]->Error();
    EXPECT_EQ(requests[i]->Body(), i % 2 ? std::string("hello") : "i=" + std::to_string(i));
  }
  EXPECT_EQ(Http::PendingCount(), 0u);
}

TEST_F(HttpClientTest, DisposeCutsTheTransferAndDropsCallbacks) {
  bool called = false;
  auto request = Http::Get(server.Url("/slow"));
  request->OnDone([&](HttpRequest&) { called = true; });
  // One pump first, so that the disposal meets a transfer already handed to the client rather than
  // one still waiting to start.
  Http::Pump(Http::MAX_PUMP_BLOCK_MS);
  request->Dispose();
  EXPECT_TRUE(request->IsDone());
  EXPECT_FALSE(request->Success());
  EXPECT_TRUE(request->IsDisposed());
  // Disposal takes the request off the pending list right away, not at the next pump.
  EXPECT_EQ(Http::PendingCount(), 0u);
  // Half a second of further pumping gives a late answer the chance to reach the dropped callback,
  // which would set the flag.
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
  while (std::chrono::steady_clock::now() < until) Http::Pump(Http::MAX_PUMP_BLOCK_MS);
  EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, CallbackAddedAfterCompletionRunsAtTheNextPump) {
  auto request = Finish(Http::Get(server.Url("/text")));
  int calls = 0;
  request->OnDone([&](HttpRequest& r) {
    ++calls;
    EXPECT_EQ(r.Body(), "hello");
  });
  EXPECT_EQ(calls, 0);
  // Even on a finished request the callback waits for a pump, so OnDone never calls back into the
  // code that is registering it.
  Http::Pump();
  EXPECT_EQ(calls, 1);
}

TEST_F(HttpClientTest, ThrowingCallbackDoesNotStopTheOthers) {
  auto first = Http::Get(server.Url("/text"));
  auto second = Http::Get(server.Url("/text"));
  bool secondRan = false;
  // The exception has to be caught inside the client: if it escaped the pump it would end this
  // test before the second callback was checked.
  first->OnDone([](HttpRequest&) { throw std::runtime_error("boom"); });
  second->OnDone([&](HttpRequest&) { secondRan = true; });
  ASSERT_TRUE(PumpUntil([&] { return first->IsDone() && second->IsDone(); }));
  EXPECT_TRUE(secondRan);
}

TEST(HttpClient, ClosedPortFailsWithoutStatus) {
  // A port that was free a moment ago and that nobody listens on.
  int port = 0;
  {
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(probe, 0);
    // The zeroed address leaves the port at 0, which makes the kernel pick a free one; getsockname
    // then tells which.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length), 0);
    port = ntohs(address.sin_port);
    ::close(probe);
  }
  // The socket was bound but never listened and is closed by now, so the connection fails before
  // any HTTP answer exists.
  auto request = Http::Get(fmt::format("http://127.0.0.1:{}/x", port));
  EXPECT_FALSE(request->IsDone());
  ASSERT_TRUE(PumpUntil([&] { return request->IsDone(); }));
  EXPECT_FALSE(request->Success());
  EXPECT_EQ(request->Status(), 0);
  EXPECT_FALSE(request->Error().empty());
}

// Goes through a temporary file that is removed again, and returns an empty string if no surface
// could be made. The caller checks the size before relying on the bytes.
std::string MakePng(int width, int height) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  EXPECT_NE(surface, nullptr);
  if (!surface) return {};
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 40, 10, 255));
  const auto file = std::filesystem::temp_directory_path() / fmt::format("http_png_{}.png", ::getpid());
  EXPECT_EQ(IMG_SavePNG(surface, file.c_str()), 0);
  SDL_FreeSurface(surface);
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(file);
  return bytes;
}

TEST_F(HttpClientTest, TextureIsCheckedAndDecoded) {
  const std::string png = MakePng(3, 2);
  // The header edits below write up to byte 23, so the picture must be longer than that.
  ASSERT_GT(png.size(), 24u);
  std::string huge = png;  // the header claims 5000x5000; never handed to a decoder
  // 0x1388 is 5000, high byte first as PNG stores it. Width sits at offset 16, after the 8-byte
  // signature and the chunk's length and type; height follows at 20.
  const unsigned char side[4] = {0x00, 0x00, 0x13, 0x88};
  huge.replace(16, 4, reinterpret_cast<const char*>(side), 4);
  huge.replace(20, 4, reinterpret_cast<const char*>(side), 4);
  server.Serve("ok.png", png);
  server.Serve("huge.png", huge);
  server.Serve("junk.png", "GIF89a not what it claims");
  // The first 40 bytes hold the whole 33-byte signature and header, so the size looks fine and
  // only the decoding can fail.
  server.Serve("cut.png", png.substr(0, 40));

  auto ok = Finish(Http::GetTexture(server.Url("/files/ok.png")));
  ASSERT_TRUE(ok->Success()) << ok->Error();
  ASSERT_NE(ok->Texture(), nullptr);
  EXPECT_EQ(ok->Texture()->Width(), 3);
  EXPECT_EQ(ok->Texture()->Height(), 2);

  for (const char* bad : {"/files/huge.png", "/files/junk.png", "/files/cut.png"}) {
    auto r = Finish(Http::GetTexture(server.Url(bad)));
    EXPECT_FALSE(r->Success()) << bad;
    // The transfer itself worked, so the status stays 200; only Success and the null texture tell
    // that the picture was refused.
    EXPECT_EQ(r->Status(), 200) << bad;
    EXPECT_EQ(r->Texture(), nullptr) << bad;
  }
}

}  // namespace
