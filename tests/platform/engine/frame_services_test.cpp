// The frame loop carries the answers of the network and the platform services to game code:
// a routine awaiting a request resumes once it is done, and posted answers arrive a frame later
// behind the error boundary.
#include <stdexcept>
#include <string>

#include "platform/engine/Routine.h"
#include "platform/net/Http.h"
#include "platform/system/Services.h"
#include "support/engine_fixture.h"
#include "support/http_test_server.h"

namespace {

using namespace platform;
using namespace tuvex::test;

struct Fetched {
  bool resumed = false;
  bool success = false;
  std::string body;
};

Routine FetchText(std::string url, Fetched* out) {
  auto request = platform::Http::Get(url);
  co_await *request;
  out->resumed = true;
  out->success = request->Success();
  out->body = request->Body();
}

class Host : public platform::Component {};

TEST_F(EngineTest, RoutineAwaitingARequestResumesWithItsAnswer) {
  HttpTestServer server;
  auto* object = platform::CreateObject("Fetcher");
  auto* host = object->AddComponent<Host>();
  Fetched fetched;
  host->StartRoutine(FetchText(server.Url("/text"), &fetched));
  EXPECT_FALSE(fetched.resumed);
  for (int frame = 0; frame < 300 && !fetched.resumed; ++frame) engine->RunFrame();
  ASSERT_TRUE(fetched.resumed);
  EXPECT_TRUE(fetched.success);
  EXPECT_EQ(fetched.body, "hello");
}

TEST_F(EngineTest, PostedServiceAnswersArriveNextFrameAndAThrowIsContained) {
  int delivered = 0;
  platform::Services::Post([&] { throw std::runtime_error("answer handler broke"); });
  platform::Services::Post([&] { ++delivered; });
  EXPECT_EQ(delivered, 0);
  engine->RunFrame();
  EXPECT_EQ(delivered, 1);
  EXPECT_TRUE(LogContains("answer handler broke"));
  EXPECT_EQ(engine->ExceptionCount(), 1u);
}

}  // namespace
