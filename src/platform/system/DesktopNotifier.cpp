/*
 * Finds out once whether desktop notifications can work, and sends them through function pointers
 * taken from the loaded library. The checks run from cheap to costly: a session bus, the library,
 * its entry points, then an answer from the service. The first failure leaves the library marked
 * not ready, and Show then returns false without calling into it.
 */
#include "platform/system/DesktopNotifier.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include <libnotify/notify.h>

#include "platform/core/Log.h"

namespace platform {
namespace {

constexpr const char* LIBRARY = "libnotify.so.4";
constexpr const char* APP_NAME = "tuvex";

// The few entry points of libnotify (and of GLib, reached through it) that are used.
struct Library {
  // The decltypes take only the signatures from the headers, so the calls are type-checked without
  // linking to the library.
  decltype(&notify_init) init = nullptr;
  decltype(&notify_get_server_info) serverInfo = nullptr;
  decltype(&notify_notification_new) create = nullptr;
  decltype(&notify_notification_show) show = nullptr;
  decltype(&g_object_unref) unref = nullptr;
  decltype(&g_error_free) freeError = nullptr;
  decltype(&g_free) free = nullptr;
  // Set last, after every step has succeeded; the pointers may be used only when it is true.
  bool ready = false;
};

// Without an address or the per-user socket, GLib would try to start a bus of its own.
bool HasSessionBus() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address && *address) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime || !*runtime) return false;
  // With a runtime folder of /run/user/1000 this looks for /run/user/1000/bus, and an ordinary
  // file of that name does not count.
  struct stat info {};
  const std::string socket = std::string(runtime) + "/bus";
  return stat(socket.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

template <class F>
bool Bind(void* handle, const char* name, F& slot) {
  // A missing symbol leaves the slot null and returns false, which stops the caller's chain of &&
  // there.
  slot = reinterpret_cast<F>(dlsym(handle, name));
  return slot != nullptr;
}

// Asking for the server's details needs a reply over the bus, so success shows that a service is
// really there.
bool AskServer(const Library& lib) {
  char* name = nullptr;
  char* vendor = nullptr;
  char* version = nullptr;
  char* spec = nullptr;
  if (!lib.serverInfo(&name, &vendor, &version, &spec)) return false;
  Log("desktop notifications: shown by {} {}", name ? name : "?", version ? version : "?");
  // The caller owns these four strings; g_free accepts null, so unset ones need no check.
  for (char* text : {name, vendor, version, spec}) lib.free(text);
  return true;
}

Library Load() {
  Library lib;
  if (!HasSessionBus()) {
    Log("desktop notifications: no session bus, notifications are only logged");
    return lib;
  }
  // RTLD_NOW makes unresolved symbols fail here rather than at a later call. The GLib functions
  // are found through the same handle because dlsym also searches the library's dependencies.
  void* handle = dlopen(LIBRARY, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    Log("desktop notifications: {} not loaded ({}), notifications are only logged", LIBRARY, dlerror());
    return lib;
  }
  // The library stays loaded for the rest of the run: GLib does not support being unloaded.
  const bool bound = Bind(handle, "notify_init", lib.init) && Bind(handle, "notify_get_server_info", lib.serverInfo) &&
                     Bind(handle, "notify_notification_new", lib.create) &&
                     Bind(handle, "notify_notification_show", lib.show) && Bind(handle, "g_object_unref", lib.unref) &&
                     Bind(handle, "g_error_free", lib.freeError) && Bind(handle, "g_free", lib.free);
  if (!bound) {
    Log("desktop notifications: {} lacks an entry point, notifications are only logged", LIBRARY);
    return lib;
  }
  // The order matters: libnotify must be initialised before the server can be asked.
  if (!lib.init(APP_NAME) || !AskServer(lib)) {
    Log("desktop notifications: no notification service on the session bus, notifications are only logged");
    return lib;
  }
  lib.ready = true;
  return lib;
}

const Library& Get() {
  // A local static runs Load once, even with several threads calling, and a failed result is kept
  // for the rest of the run too.
  static const Library lib = Load();
  return lib;
}

}  // namespace

bool DesktopNotifier::Available() { return Get().ready; }

bool DesktopNotifier::Show(std::string_view title, std::string_view body) {
  const Library& lib = Get();
  if (!lib.ready) return false;
  // Copies, because the C functions need null-terminated text.
  const std::string summary(title);
  const std::string text(body);
  NotifyNotification* notification = lib.create(summary.c_str(), text.c_str(), nullptr);
  if (!notification) return false;
  GError* error = nullptr;
  const bool shown = lib.show(notification, &error);
  if (error) {
    LogWarning("desktop notification not shown: {}", error->message ? error->message : "unknown error");
    lib.freeError(error);
  }
  // Drops our reference to the local object; this does not close the notification on the desktop.
  lib.unref(notification);
  return shown;
}

}  // namespace platform
