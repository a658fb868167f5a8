// The desktop notifier against a session bus of its own: none at all, a bus without a
// notification service, and a bus with a stand-in service that records what it is shown.
// The notifier looks for the bus once per run, so each case runs in a child process of its own.
#include <gio/gio.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/system/DesktopNotifier.h"

namespace {

using platform::DesktopNotifier;

// Tests the notifier over real D-Bus traffic without touching the user's own session. StartBus
// launches a private daemon and reports its address and pid, and RunService, in a forked process,
// plays the notification service on that bus. The service reports back through a pipe that
// ReadLine reads: first that it is ready, then what it was shown. The address must be in the
// environment before the notifier is first used. Distinct exit codes tell which step failed.
constexpr const char* DBUS_DAEMON = "/usr/bin/dbus-daemon";

// The pid is kept because the daemon detaches itself and has to be stopped by a signal.
struct PrivateBus {
  std::string address;
  pid_t pid = 0;
};

// Starts a bus daemon of our own; the caller stops it by its pid.
bool StartBus(PrivateBus& bus) {
  // Both values go to descriptor 1, the pipe read here, address first and pid second, a line each.
  // With --fork the launching process ends once the daemon is up, so pclose does not wait for the
  // daemon itself.
  FILE* out = popen("/usr/bin/dbus-daemon --session --fork --print-address=1 --print-pid=1", "r");
  if (!out) return false;
  char address[512] = {};
  char pid[32] = {};
  const bool read = fgets(address, sizeof address, out) && fgets(pid, sizeof pid, out);
  pclose(out);
  if (!read) return false;
  // fgets keeps the line break, which would otherwise become part of the address.
  address[strcspn(address, "\n")] = '\0';
  bus.address = address;
  bus.pid = static_cast<pid_t>(std::atol(pid));
  // atol gives 0 for text that is no number. A pid of 0 must not get through, since kill with 0
  // signals the caller's whole process group.
  return bus.pid > 0;
}

// A line from fd within the time-out, or "" when none came.
std::string ReadLine(int fd, int timeoutMs) {
  std::string line;
  char c = 0;
  while (true) {
    pollfd p{fd, POLLIN, 0};
    // One byte is read at a time so that nothing after the line break is swallowed; the next call
    // finds the next line whole. The wait starts anew for each byte, and a closed pipe or a
    // partial line also gives an empty string.
    if (poll(&p, 1, timeoutMs) <= 0 || read(fd, &c, 1) != 1) return "";
    if (c == '\n') return line;
    line += c;
  }
}

// GDBus checks incoming calls against these signatures before the handler runs, so the handler can
// unpack its arguments without testing their types.
constexpr const char* SERVICE_XML =
    "<node><interface name='org.freedesktop.Notifications'>"
    "<method name='GetServerInformation'><arg type='s' direction='out'/><arg type='s' direction='out'/>"
    "<arg type='s' direction='out'/><arg type='s' direction='out'/></method>"
    "<method name='GetCapabilities'><arg type='as' direction='out'/></method>"
    "<method name='Notify'><arg type='s' direction='in'/><arg type='u' direction='in'/><arg type='s' direction='in'/>"
    "<arg type='s' direction='in'/><arg type='s' direction='in'/><arg type='as' direction='in'/>"
    "<arg type='a{sv}' direction='in'/><arg type='i' direction='in'/><arg type='u' direction='out'/></method>"
    "<method name='CloseNotification'><arg type='u' direction='in'/></method>"
    "</interface></node>";

void OnServiceCall(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method, GVariant* params,
                   GDBusMethodInvocation* invocation, gpointer data) {
  const int fd = *static_cast<int*>(data);
  if (g_str_equal(method, "GetServerInformation")) {
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(ssss)", "stand-in", "tuvex", "1", "1.2"));
  } else if (g_str_equal(method, "GetCapabilities")) {
    const gchar* caps[] = {"body", nullptr};
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(^as)", caps));
  } else if (g_str_equal(method, "Notify")) {
    const gchar* summary = nullptr;
    const gchar* body = nullptr;
    // Arguments count from 0, so 3 and 4 are the fourth and fifth of Notify, the summary and the
    // body. The & form borrows the text from params, so it is neither copied nor freed here.
    g_variant_get_child(params, 3, "&s", &summary);
    g_variant_get_child(params, 4, "&s", &body);
    const std::string line = std::string(summary) + "|" + body + "\n";
    // The line is written before the reply goes out, so it is already in the pipe when the caller
    // gets its answer.
    if (write(fd, line.data(), line.size()) < 0) _exit(5);
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", 1u));
  } else {
    // CloseNotification, the one method left, has no output, and a null value sends an empty
    // reply.
    g_dbus_method_invocation_return_value(invocation, nullptr);
  }
}

// The stand-in service: owns the notification name on the bus, says "ready" and then writes
// "summary|body" for every notification it is shown. Runs until killed.
[[noreturn]] void RunService(const std::string& address, int fd) {
  // Connecting by address avoids the process-wide shared connection. The message bus flag makes
  // GLib introduce itself to the daemon, which it must do before it can ask for a name.
  GDBusConnection* connection = g_dbus_connection_new_for_address_sync(
      address.c_str(),
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, nullptr);
  if (!connection) _exit(2);
  GDBusNodeInfo* info = g_dbus_node_info_new_for_xml(SERVICE_XML, nullptr);
  static const GDBusInterfaceVTable table{OnServiceCall, nullptr, nullptr, {}};
  // The object is registered before the name is requested, so whoever finds the name also finds
  // the object. The table is static, and fd lives on because this function never returns, so both
  // outlast the registration.
  if (!info || !g_dbus_connection_register_object(connection, "/org/freedesktop/Notifications", info->interfaces[0],
                                                  &table, &fd, nullptr, nullptr))
    _exit(3);
  GVariant* owned =
      g_dbus_connection_call_sync(connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                  "RequestName", g_variant_new("(su)", "org.freedesktop.Notifications", 4u),
                                  G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
  if (!owned) _exit(4);
  // Written only after the bus has answered the name request. Calls that arrive before the loop
  // starts wait in its context and are handled once it runs.
  if (write(fd, "ready\n", 6) != 6) _exit(5);
  g_main_loop_run(g_main_loop_new(nullptr, FALSE));
  _exit(0);
}

TEST(DesktopNotifierTest, WithoutASessionBusNothingIsShown) {
  // The changed environment stays in the child process. Unsetting the address is not enough,
  // because GLib also looks for a bus socket in the runtime folder, so that is pointed at a path
  // that does not exist.
  EXPECT_EXIT(
      {
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
        setenv("XDG_RUNTIME_DIR", "/nonexistent-tuvex-runtime", 1);
        const bool shown = DesktopNotifier::Available() || DesktopNotifier::Show("Title", "Body");
        std::_Exit(shown ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(DesktopNotifierTest, ABusWithoutANotificationServiceShowsNothing) {
  if (access(DBUS_DAEMON, X_OK) != 0) GTEST_SKIP() << "no dbus-daemon on this machine";
  // Exit code 2 means the bus did not start and 1 that something claimed to be shown. The || tries
  // Show only after Available said no, so 0 needs both to refuse.
  EXPECT_EXIT(
      {
        PrivateBus bus;
        if (!StartBus(bus)) std::_Exit(2);
        setenv("DBUS_SESSION_BUS_ADDRESS", bus.address.c_str(), 1);
        const bool shown = DesktopNotifier::Available() || DesktopNotifier::Show("Title", "Body");
        kill(bus.pid, SIGTERM);
        std::_Exit(shown ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(DesktopNotifierTest, ANotificationServiceIsShownTitleAndBody) {
  if (access(DBUS_DAEMON, X_OK) != 0) GTEST_SKIP() << "no dbus-daemon on this machine";
  // Waiting for the ready line matters because the notifier looks for the bus only once: a look
  // before the name is taken would settle on no service. This process also keeps the pipe's write
  // end open, so a service that dies early shows up as a time-out and not as end of file.
  EXPECT_EXIT(
      {
        PrivateBus bus;
        if (!StartBus(bus)) std::_Exit(2);
        int fds[2];
        if (pipe(fds) != 0) std::_Exit(3);
        const pid_t service = fork();
        if (service == 0) RunService(bus.address, fds[1]);
        const auto stop = [&](int code) {
          kill(service, SIGTERM);
          // The service is a direct child and is reaped here. The daemon detached itself when it
          // started, so it only gets a signal.
          waitpid(service, nullptr, 0);
          kill(bus.pid, SIGTERM);
          std::_Exit(code);
        };
        if (ReadLine(fds[0], 5000) != "ready") stop(4);
        setenv("DBUS_SESSION_BUS_ADDRESS", bus.address.c_str(), 1);
        if (!DesktopNotifier::Available()) stop(5);
        if (!DesktopNotifier::Show("Daily Shop Refresh", "There are new cards in your Shop!")) stop(6);
        stop(ReadLine(fds[0], 5000) == "Daily Shop Refresh|There are new cards in your Shop!" ? 0 : 7);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
