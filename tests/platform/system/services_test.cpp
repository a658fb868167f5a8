// The desktop services: answers through the frame loop, the device id, the account, the
// clipboard, links and local notifications.
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/system/Account.h"
#include "platform/system/Clipboard.h"
#include "platform/system/Device.h"
#include "platform/system/Links.h"
#include "platform/system/Notifications.h"
#include "platform/system/Paths.h"
#include "platform/system/Services.h"
#include "platform/system/Settings.h"
#include "support/temp_dir.h"

namespace {

using namespace platform;
using namespace tuvex::test;

// Exercises the desktop services in-process, each case with its own data folder. Most run
// headless, and two switch that off to reach a fake launcher or a replaced desktop hook. Answers
// that would come later are posted to Services and run only when a case calls DrainPending, which
// stands for a frame and also delivers notifications that are due. The services keep process-wide
// state, so the fixture resets it on both sides of a case. Settings overrides and a wall clock
// held in a local variable take the place of real configuration and time.
class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetDataDir(data.Path());
    // The remembered device id is dropped after the folder changes, so the next request looks in
    // this case's folder.
    platform::Device::Reset();
    Services::ClearPending();
    Services::SetHeadless(true);
  }
  void TearDown() override {
    Services::ClearPending();
    Services::SetHeadless(false);
    // The cases' clocks capture a local variable by reference, and that variable is gone by now,
    // so the clock must be taken out before anything asks for the time.
    Services::SetWallClock({});
    platform::Notifications::Reset();
    platform::Account::SignOut();
    platform::SetDataDir(std::nullopt);
    platform::Device::Reset();
    // Clearing and then loading again drops the overrides a case made and brings back the ordinary
    // settings for the next one.
    platform::Settings::Clear();
    platform::Settings::Load();
  }
  TempDir data;
};

TEST_F(ServicesTest, PostedAnswersArriveAtTheNextDrainNeverInline) {
  std::vector<std::string> order;
  // Three callbacks are queued, and the first queues a fourth while it runs. The drain runs only
  // the three it started with, so a callback that keeps posting cannot hold up a frame forever.
  Services::Post([&] {
    order.push_back("first");
    Services::Post([&] { order.push_back("posted while draining"); });
  });
  Services::Post([&] { throw std::runtime_error("boom"); });
  Services::Post([&] { order.push_back("after the throw"); });
  EXPECT_TRUE(order.empty());

  LogCapture log;
  Services::DrainPending();
  // The callback after the one that throws still runs; the exception ends up in the log and does
  // not leave DrainPending.
  EXPECT_EQ(order, (std::vector<std::string>{"first", "after the throw"}));
  EXPECT_TRUE(log.Contains("boom"));
  EXPECT_EQ(Services::PendingCount(), 1u);

  int ranByEngine = 0;
  // In this form the drain hands each callback to the caller's function, and the callback runs
  // only because that function calls it.
  Services::DrainPending([&](const Services::Callback& callback) {
    ++ranByEngine;
    callback();
  });
  EXPECT_EQ(ranByEngine, 1);
  EXPECT_EQ(order.back(), "posted while draining");
}

TEST_F(ServicesTest, DeviceIdIsMadeOnceAndKeptInTheDataFolder) {
  const std::string id = platform::DeviceId();
  ASSERT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(platform::DeviceId(), id);
  struct stat info {};
  ASSERT_EQ(stat((data / "device.id").c_str(), &info), 0);
  // The mask strips the file type bits, leaving the permissions: read and write for the owner and
  // nothing for others.
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  // With the remembered value gone, an equal id can only have come from the file.
  platform::Device::Reset();  // as a new run would
  EXPECT_EQ(platform::DeviceId(), id);

  TempDir other;
  // No reset is made here: changing the folder alone is enough to get another id, and changing it
  // back finds the first one again.
  platform::SetDataDir(other.Path());
  EXPECT_NE(platform::DeviceId(), id);
  platform::SetDataDir(data.Path());
  EXPECT_EQ(platform::DeviceId(), id);

  // An override wins even though a valid id is already on disk and in use.
  platform::Settings::Override("device.id", "injected-id");
  EXPECT_EQ(platform::DeviceId(), "injected-id");
}

TEST_F(ServicesTest, DamagedDeviceIdFileIsReplaced) {
  // The temporary stream is closed at the end of this statement, so the text is on disk before
  // DeviceId reads the folder.
  std::ofstream(data / "device.id") << "not an id\n";
  LogCapture log;
  const std::string id = platform::DeviceId();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_TRUE(log.Contains("damaged"));
  std::ifstream in(data / "device.id");
  std::string kept;
  in >> kept;
  // The new id must also be the one saved, or the following run would get a different one.
  EXPECT_EQ(kept, id);
}

TEST_F(ServicesTest, DeviceModelNamesTheMachine) {
  const std::string model = platform::DeviceModel();
  // Only the two ends are fixed; what stands between them depends on the machine running the test.
  EXPECT_TRUE(model.starts_with("Linux ")) << model;
  EXPECT_TRUE(model.ends_with(" Desktop")) << model;
  platform::Settings::Override("device.model", "Test Rig");
  EXPECT_EQ(platform::DeviceModel(), "Test Rig");
}

TEST_F(ServicesTest, AuthenticateAnswersInALaterFrameFromTheSetting) {
  platform::Settings::Override("account.user_id", "player-42");
  std::optional<bool> answer;
  LogCapture log;
  platform::Account::Authenticate([&](bool ok) { answer = ok; });
  // The callback must not run inside Authenticate, and the signed-in state must not change ahead
  // of the answer either.
  EXPECT_FALSE(answer.has_value());
  EXPECT_FALSE(platform::Account::IsAuthenticated());
  Services::DrainPending();
  EXPECT_EQ(answer, true);
  EXPECT_TRUE(platform::Account::IsAuthenticated());
  EXPECT_EQ(platform::Account::UserId(), "player-42");
  // The account id must not appear in any log line, so all lines captured since before the sign-in
  // are searched.
  for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("player-42"), std::string::npos) << line;

  platform::Settings::Override("account.user_id", "");
  // The answer still holds true from the first attempt, so reading false afterwards shows that the
  // second callback ran. A failed attempt also ends the earlier sign-in.
  platform::Account::Authenticate([&](bool ok) { answer = ok; });
  Services::DrainPending();
  EXPECT_EQ(answer, false);
  EXPECT_FALSE(platform::Account::IsAuthenticated());
  EXPECT_EQ(platform::Account::UserId(), "");
}

TEST_F(ServicesTest, HeadlessClipboardKeepsTheTextInMemory) {
  platform::Clipboard::SetText("d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(platform::Clipboard::GetText(), "d41d8cd98f00b204e9800998ecf8427e");
  platform::Clipboard::SetText("");
  EXPECT_EQ(platform::Clipboard::GetText(), "");
}

// The address is a std::string and not a C string so that it can hold a zero byte in the middle.
struct UrlCase {
  std::string url;
  bool safe;
};

TEST(ServicesLinksTest, OnlyHttpAddressesWithAHostAndNoBlanksAreSafe) {
  // Accepted addresses may have a scheme in capitals, a user part, a numeric port or a bracketed
  // IPv6 host. The zero-byte entry passes its length, 20 characters of address plus the zero and
  // the x, because without it the string would end at the zero and become an acceptable address.
  const UrlCase cases[] = {
      {"https://example.com/", true},
      {"http://127.0.0.1:8480/Tuvex/", true},
      {"HTTPS://Example.com/path?q=1#top", true},
      {"https://user@example.com", true},
      {"http://[::1]:8480/", true},
      {"https://example.com/a;b$(touch${IFS}x)`id`", true},  // odd but harmless: never seen by a shell
      {"", false},
      {"example.com", false},
      {"ftp://example.com/", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"mailto:someone@example.com", false},
      {"http://", false},
      {"https:///path", false},
      {"http://:8480/", false},
      {"http://host:port/", false},
      {"http://[]/", false},
      {"http://[::1/", false},
      {"https://exa mple.com/", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n", false},
      {"https://example.com/\tx", false},
      {std::string("https://example.com/\0x", 22), false},
      {"https://example.com/\x7f", false},
      {" https://example.com/", false},
      {"--help https://example.com/", false},
  };
  for (const UrlCase& c : cases) EXPECT_EQ(platform::Links::IsSafeUrl(c.url), c.safe) << "url: " << c.url;
}

TEST_F(ServicesTest, RefusedLinksAreLoggedAndHeadlessLinksOnlyLogged) {
  LogCapture log;
  EXPECT_FALSE(platform::Links::OpenUrl("file:///etc/passwd"));
  EXPECT_TRUE(log.Contains("refused"));
  // A headless run reports success for an acceptable address although no browser starts, so
  // callers take the same path as on a desktop.
  EXPECT_TRUE(platform::Links::OpenUrl("https://example.com/help"));
  EXPECT_TRUE(log.Contains("headless"));

  EXPECT_FALSE(platform::Links::OpenStorePage());
  platform::Settings::Override("store.page_url", "market://details?id=tuvex");
  // The configured store address goes through the same kind of check: a scheme other than http or
  // https is refused even though it came from the settings.
  EXPECT_FALSE(platform::Links::OpenStorePage());
  platform::Settings::Override("store.page_url", "https://store.example/tuvex");
  EXPECT_TRUE(platform::Links::OpenStorePage());

  platform::Links::RequestReview();
  EXPECT_TRUE(log.Contains("review"));
}

// A stand-in xdg-open on PATH records its arguments, showing the address arrives as one argument.
TEST_F(ServicesTest, WindowedLinkStartsXdgOpenWithTheAddressAsOneArgument) {
  TempDir bin;
  const auto record = bin / "args";
  {
    // The inner block closes the script before it is started; until then its text may still sit in
    // the stream's buffer, and Linux refuses to run a file that is open for writing.
    std::ofstream script(bin / "xdg-open");
    // The script writes the argument count and then each argument on its own line. It fills a
    // temporary file and renames it, so once the record exists it is complete and the wait below
    // cannot read half of it.
    script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" << record.string() << ".tmp\"\nmv \"" << record.string()
           << ".tmp\" \"" << record.string() << "\"\n";
  }
  std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  // The folder goes in front of the old path, so this xdg-open is found before an installed one
  // while the script can still find mv.
  setenv("PATH", (bin.Path().string() + ":" + oldPath).c_str(), 1);
  Services::SetHeadless(false);

  const std::string url = "https://example.com/a;b$(touch${IFS}pwned)&c=`id`|d'q'";
  const bool opened = platform::Links::OpenUrl(url);
  // The path is put back before the assertion, which would leave the function on failure.
  setenv("PATH", oldPath.c_str(), 1);
  ASSERT_TRUE(opened);
  // The launcher runs on its own, so its record is awaited for up to 500 * 10 ms = 5 seconds.
  for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  Services::DrainPending();  // reaps the finished launcher
  std::ifstream in(record);
  std::string count, argument;
  std::getline(in, count);
  std::getline(in, argument);
  EXPECT_EQ(count, "1");
  EXPECT_EQ(argument, url);
  // Had a shell expanded the address, its touch command would have left this file in the working
  // folder.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "pwned"));
}

TEST_F(ServicesTest, NotificationsArePendingUntilTheirWallClockTimeThenLogged) {
  int64_t now = 1'800'000'000;
  // The clock reads the local variable by reference, so adding to it moves time for the services
  // without setting the clock again.
  Services::SetWallClock([&] { return now; });
  Notifications::RegisterChannel("game_channel0", "Default Game Channel", "Generic notifications");
  Notifications::RegisterChannel("reminder_channel1", "Reminder Channel", "Reminder notifications");
  ASSERT_EQ(Notifications::Channels().size(), 2u);
  std::optional<bool> ready;
  Notifications::Initialize([&](bool ok) { ready = ok; });
  EXPECT_FALSE(Notifications::IsInitialized());

  const int later = Notifications::Schedule("Come Back and Play", "Your fans are ready for a show!", "game_channel0",
                                            now + 3 * 86400);
  const int sooner = Notifications::Schedule("Daily Shop Refresh", "There are new cards in your Shop!",
                                             "reminder_channel1", now + 1800, "", "", 3);
  EXPECT_NE(later, sooner);
  EXPECT_TRUE(Notifications::SetReschedule(later, true));
  // An id that was never handed out is reported with false.
  EXPECT_FALSE(Notifications::SetReschedule(9999, true));
  auto pending = Notifications::Pending();
  ASSERT_EQ(pending.size(), 2u);
  // The list is ordered by due time and not by when entries were scheduled: the one due in 1800
  // seconds precedes the one due in three days, although it was added second.
  EXPECT_EQ(pending[0].id, sooner);
  EXPECT_EQ(pending[0].notification.badge, 3);
  EXPECT_TRUE(pending[1].reschedule);

  LogCapture log;
  Services::DrainPending();
  EXPECT_EQ(ready, true);
  EXPECT_TRUE(Notifications::IsInitialized());
  EXPECT_EQ(Notifications::Pending().size(), 2u);

  // After 1799 seconds the reminder is one second short and stays pending. One more second makes
  // the time equal, and that already counts as due.
  now += 1799;
  Services::DrainPending();
  EXPECT_EQ(Notifications::Pending().size(), 2u);
  now += 1;
  Services::DrainPending();
  ASSERT_EQ(Notifications::Pending().size(), 1u);
  EXPECT_EQ(Notifications::Pending()[0].id, later);
  EXPECT_EQ(log.Count("There are new cards in your Shop!"), 1);
  EXPECT_EQ(Notifications::Dump().size(), 1u);

  Notifications::CancelAllPending();
  EXPECT_TRUE(Notifications::Pending().empty());
  // Four days is past the three-day due time, so only the cancellation can explain why nothing is
  // logged.
  now += 4 * 86400;
  Services::DrainPending();
  EXPECT_EQ(log.Count("Come Back and Play"), 0);
}

}  // namespace

namespace {

using namespace platform;
using namespace tuvex::test;

TEST_F(ServicesTest, ADeliveredNotificationIsShownOnTheDesktopOnlyWhenWindowed) {
  int64_t now = 1'800'000'000;
  Services::SetWallClock([&] { return now; });
  std::vector<std::string> shown;
  bool desktopAnswers = true;
  // The hook takes the place of the real desktop and records what it is given. Its answer is read
  // through a reference, so the case can later change it without installing another hook.
  Notifications::SetDesktopShow([&](const Notifications::Notification& n) {
    shown.push_back(n.title + ": " + n.body);
    return desktopAnswers;
  });
  LogCapture log;

  Services::SetHeadless(false);
  // Scheduled for the present moment, it is due at the very next drain. No channel is registered
  // and Initialize is not called in this case, and delivery happens all the same.
  Notifications::Schedule("Daily Shop Refresh", "There are new cards in your Shop!", "reminder_channel1", now);
  Services::DrainPending();
  EXPECT_EQ(shown, std::vector<std::string>{"Daily Shop Refresh: There are new cards in your Shop!"});
  EXPECT_EQ(log.Count("notification delivered [reminder_channel1] on the desktop: Daily Shop Refresh"), 1);

  // Without the service the delivery is still logged.
  desktopAnswers = false;
  Notifications::Schedule("Come Back and Play", "Your fans are ready for a show!", "game_channel0", now);
  Services::DrainPending();
  // The hook was asked a second time but answered false, so the log line drops the words about the
  // desktop and the notification still counts as delivered.
  EXPECT_EQ(shown.size(), 2u);
  EXPECT_EQ(log.Count("notification delivered [game_channel0]: Come Back and Play"), 1);

  Services::SetHeadless(true);
  Notifications::Schedule("Headless", "only logged", "game_channel0", now);
  Services::DrainPending();
  // The count stays at 2 because the hook is not called at all, and the log line has the same form
  // as when the desktop refuses.
  EXPECT_EQ(shown.size(), 2u) << "headless runs never reach the desktop";
  EXPECT_EQ(log.Count("notification delivered [game_channel0]: Headless"), 1);
  EXPECT_TRUE(Notifications::Pending().empty());
}

}  // namespace
