// The request rules every server operation shares: addresses, the two request forms, the form
// encoding of enciphered values, usable answers and the answer cap.
#include "online/ServerForm.h"
#include "online/ServerRequest.h"
#include "online_support.h"
#include "platform/engine/Application.h"
#include "platform/engine/RoutineScheduler.h"

namespace {

using namespace tuvex;
using namespace tuvex::test;

// Checks single requests from address to answer, without the upload cycle around them. A request
// is built by Get or Post, driven by Await frame by frame until done, and then asked for its
// success, usability, text and error. What the server received is compared with what the form was
// given. Tests that change an address setting do so before building the request, since the address
// is put together from the settings.
class ServerRequestTest : public OnlineTest {
 protected:
  // Sends the request now and frames until it is done.
  ServerRequest Await(ServerRequest request) {
    // The limit of 300 frames turns a request that never ends into a failed expectation instead of
    // a test that hangs.
    for (int i = 0; i < 300 && !request.IsDone(); ++i) Frame();
    EXPECT_TRUE(request.IsDone());
    return request;
  }
};

TEST_F(ServerRequestTest, AddressesAreTheSitesBaseAddressAndThePage) {
  // This base address has no closing slash and the next one has. Both must give exactly one slash
  // before the page name.
  platform::Settings::Override("server.base_url", "http://127.0.0.1:8480/Tuvex");
  EXPECT_EQ(ServerRequest::Address(ServerSite::TUVEX, "player_check.php"),
            "http://127.0.0.1:8480/Tuvex/player_check.php");
  platform::Settings::Override("server.first_sibling_url", "http://127.0.0.1:8480/Pellor/");
  EXPECT_EQ(ServerRequest::Address(ServerSite::PELLOR, "player_get_tuvex.php"),
            "http://127.0.0.1:8480/Pellor/player_get_tuvex.php");
  // This site keeps the address from the fixture's set-up, which shows that overriding the other
  // two leaves it alone.
  EXPECT_EQ(ServerRequest::Address(ServerSite::QUENBY, "player_promo.php"),
            server.Url("/game/quenby/player_promo.php"));
}

TEST_F(ServerRequestTest, AMissingAddressIsAFailedRequestNotACrash) {
  platform::Settings::Override("server.base_url", "");
  // With no address there is nothing to connect to, yet the request must still reach its done
  // state, or Await would run through all its frames and fail.
  ServerRequest request = Await(ServerRequest::Get(ServerSite::TUVEX, "time_get.php"));
  EXPECT_FALSE(request.Succeeded());
  EXPECT_FALSE(request.IsUsable());
}

TEST_F(ServerRequestTest, UsableAnswersAreSuccessfulAndNeitherEmptyNorNull) {
  // Success and usability are separate: a 200 answer with an empty body or "null" succeeded but
  // carries nothing to read. The comparison is exact, so "NULL" counts as usable text.
  struct Case {
    HttpTestServer::Answer answer;
    bool succeeded;
    bool usable;
  };
  const std::vector<Case> cases = {
      {{"1700000000"}, true, true}, {{"null"}, true, false},       {{""}, true, false},
      {{"NULL"}, true, true},       {{"oops", 500}, false, false}, {{"gone", 404}, false, false},
  };
  for (const Case& c : cases) {
    Script("time_get.php", {c.answer});
    ServerRequest request = Await(ServerRequest::Get(ServerSite::TUVEX, "time_get.php"));
    EXPECT_EQ(request.Succeeded(), c.succeeded) << c.answer.body;
    EXPECT_EQ(request.IsUsable(), c.usable) << c.answer.body;
    // The body of a failed request is withheld, so "oops" sent with HTTP 500 reads as an empty
    // text.
    EXPECT_EQ(request.Text(), c.succeeded ? c.answer.body : "") << c.answer.body;
  }
  EXPECT_EQ(server.ReceivedAt("time_get.php")[0].method, "GET");
  EXPECT_EQ(server.ReceivedAt("time_get.php")[0].body, "");
}

TEST_F(ServerRequestTest, AnAnswerOverItsCapIsAFailedRequest) {
  // The same 2048-byte body is asked for twice, with a cap of 1024 and then of 4096, so only the
  // cap can explain the different outcomes.
  Script("inbox_new.php", std::string(2048, 'x'));
  ServerRequest small = Await(ServerRequest::Get(ServerSite::TUVEX, "inbox_new.php", 1024));
  EXPECT_FALSE(small.Succeeded());
  EXPECT_FALSE(small.IsUsable());
  // An answer over the cap is dropped whole. No cut-off beginning is handed out that a reader
  // could take for a complete answer.
  EXPECT_EQ(small.Text(), "");
  EXPECT_NE(small.Error().find("cap"), std::string::npos);
  ServerRequest large = Await(ServerRequest::Get(ServerSite::TUVEX, "inbox_new.php", 4096));
  EXPECT_TRUE(large.IsUsable());
  EXPECT_EQ(large.Text().size(), 2048u);
}

TEST_F(ServerRequestTest, FormsKeepTheirOrderAndEveryValueArrivesAsSent) {
  Script("player_finisher.php", "OK");
  // The cipher's Base64 uses "+", "/" and "=", which a form decoder would turn into other text
  // unless they are escaped.
  std::string enciphered;
  std::string plain;
  // Tries "finishers-0", "finishers-1" and so on until one cipher text holds all three characters
  // at once. The plain text is kept too, because the form enciphers it again itself.
  for (int i = 0; i < 10'000 && enciphered.empty(); ++i) {
    const std::string text = "finishers-" + std::to_string(i);
    const std::string cipher = Helper::Encrypt(text);
    if (cipher.find('+') != std::string::npos && cipher.find('/') != std::string::npos &&
        cipher.find('=') != std::string::npos) {
      enciphered = cipher;
      plain = text;
    }
  }
  ASSERT_FALSE(enciphered.empty());
  // The chain order is the order the fields must arrive in, so moving a call here means changing
  // the list of names below. The Note value holds the form's own separators, and the second list
  // is empty to show that its field is still sent.
  const ServerForm form = ServerForm()
                              .PlayerID()
                              .SupportID()
                              .Enciphered("Finishers", plain)
                              .Text("Note", "a b&c=d+e/f%")
                              .Number("Year", -3)
                              .Flag("IsNewDraft", true)
                              .Flag("House", false)
                              .EncipheredNumber("Cash", 1500)
                              .List("Cards", std::vector<int32_t>{5, 12, 40})
                              .List("Empty", std::vector<int32_t>{})
                              .LastDevice()
                              .DeviceName()
                              .DeviceOS();
  ServerRequest request = Await(ServerRequest::Post(ServerSite::TUVEX, "player_finisher.php", form.GetFields()));
  ASSERT_TRUE(request.IsUsable());
  const auto sent = server.ReceivedAt("player_finisher.php").at(0);
  EXPECT_EQ(sent.method, "POST");
  EXPECT_EQ(sent.Names(),
            (std::vector<std::string>{"PlayerID", "SupportID", "Finishers", "Note", "Year", "IsNewDraft", "House",
                                      "Cash", "Cards", "Empty", "LastDevice", "DeviceName", "DeviceOS"}));
  EXPECT_EQ(sent.Field("PlayerID"), ACCOUNT);
  EXPECT_EQ(sent.Field("SupportID"), GameController::SupportKey());
  // Comparing with the cipher text found above relies on Encrypt giving the same output for the
  // same input. The next check decrypts the received field, which proves that it survived the form
  // encoding.
  EXPECT_EQ(sent.Field("Finishers"), enciphered);
  EXPECT_EQ(Helper::TryDecrypt(sent.Field("Finishers")), plain);
  EXPECT_EQ(sent.Field("Note"), "a b&c=d+e/f%");
  EXPECT_EQ(sent.Field("Year"), "-3");
  EXPECT_EQ(sent.Field("IsNewDraft"), "1");
  EXPECT_EQ(sent.Field("House"), "0");
  // An enciphered number is the cipher of its decimal text, so 1500 decrypts to "1500".
  EXPECT_EQ(Helper::TryDecrypt(sent.Field("Cash")), "1500");
  EXPECT_EQ(sent.Field("Cards"), "5,12,40");
  EXPECT_EQ(sent.Field("Empty"), "");
  EXPECT_EQ(sent.Field("LastDevice"), THIS_DEVICE);
  EXPECT_EQ(sent.Field("DeviceName"), platform::Device::Model());
  EXPECT_EQ(sent.Field("DeviceOS"), platform::Application::AppVersion());
  // Nothing of the form reaches the log.
  for (const std::string& line : platform::RecentLogLines()) {
    EXPECT_EQ(line.find(ACCOUNT), std::string::npos) << line;
    EXPECT_EQ(line.find(enciphered), std::string::npos) << line;
    EXPECT_EQ(line.find(GameController::SupportKey()), std::string::npos) << line;
  }
}

TEST_F(ServerRequestTest, AStoppedRoutineLetsItsRequestArriveAllTheSame) {
  Script("token_event.php", "OK");
  platform::GameObject* owner = platform::CreateObject("Owner");
  // The coroutine is a static function with no captures, so its frame depends on no object that
  // could go away before it.
  struct Sender {
    static platform::Routine Send() {
      ServerRequest request = ServerRequest::Post(ServerSite::TUVEX, "token_event.php", {{"Event", "Gift"}});
      co_await request;
    }
  };
  const auto routine = platform::StartRoutine(owner, Sender::Send());
  // The stop comes before any frame has run. The routine has by then run to its co_await and the
  // request has been made, so ending the routine only gives up the wait for the answer.
  platform::StopRoutine(routine);
  Frame();
  EXPECT_EQ(server.Count("token_event.php"), 1);
}

}  // namespace
