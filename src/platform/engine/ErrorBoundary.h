#pragma once
// The wall around every entry into game code (hooks, updates, handlers, routine steps, delayed
// calls): an exception is caught, logged with the kind of call and the object's path, and ends
// only that one operation. It also tracks how deep the dispatch is, so that objects destroyed
// inside their own callbacks are freed only once the call has unwound.
#include <cstdint>
#include <exception>
#include <string_view>
#include <utility>

namespace platform {

class Object;

class ErrorBoundary {
 public:
  // Runs f; true when it returned normally. where may be null.
  template <class F>
  static bool Run(std::string_view kind, const Object* where, F&& f) {
    bool ok = true;
    {
      Scope scope(where);
      try {
        std::forward<F>(f)();
      } catch (const std::exception& e) {
        ok = false;
        Report(kind, where, &e);
      } catch (...) {
        ok = false;
        Report(kind, where, nullptr);
      }
    }
    AfterDispatch();
    return ok;
  }

  // Marks a stretch of engine work that may hand out raw pointers into the tree.
  class Scope {
   public:
    explicit Scope(const Object* where = nullptr);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    int previousScene_;
  };

  // Logs a caught exception and counts it.
  static void Report(std::string_view kind, const Object* where, const std::exception* e);
  // Frees what was destroyed during the dispatch once nothing is on the stack any more.
  static void AfterDispatch();

  static int Depth();
  static uint64_t ExceptionCount();
  static void ResetExceptionCount();
  // The scene that parentless objects made now join (the scene of the calling object).
  static int CurrentScene();
  static void SetCurrentScene(int scene);
};

}  // namespace platform
