/*
 * Keeps the depth, scene and exception count that every dispatch shares, as plain process-wide
 * variables with no locking. A Scope raises the depth and may switch the current scene, then
 * undoes both as it unwinds, and AfterDispatch frees dead objects only at depth zero.
 */
#include "platform/engine/ErrorBoundary.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace platform {
namespace {

int depth = 0;
uint64_t exceptionCount = 0;
int currentScene = 0;

std::string Demangle(const char* name) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
  return status == 0 && out ? std::string(out.get()) : std::string(name);
}

}  // namespace

// A null object, or one whose owner has a negative scene index, leaves the enclosing scope's scene
// in force.
ErrorBoundary::Scope::Scope(const Object* where) : previousScene_(currentScene) {
  ++depth;
  if (!where) return;
  if (GameObject* owner = where->OwningObject()) {
    if (owner->SceneIndex() >= 0) currentScene = owner->SceneIndex();
  }
}

ErrorBoundary::Scope::~Scope() {
  --depth;
  currentScene = previousScene_;
}

// Run calls this while its Scope is still open, so an object that destroyed itself before throwing
// can still give its path.
void ErrorBoundary::Report(std::string_view kind, const Object* where, const std::exception* e) {
  ++exceptionCount;
  const std::string type = e ? Demangle(typeid(*e).name()) : std::string("unknown exception");
  const std::string path = where ? where->Path() : std::string("-");
  LogError("exception in {} at {}: {}: {}", kind, path, type, e ? Clip(e->what()) : std::string("(no message)"));
}

void ErrorBoundary::AfterDispatch() {
  // A nested call still sees its caller's depth here, so only the outermost one frees.
  if (depth != 0) return;
  if (Engine* engine = Engine::TryCurrent()) engine->FreeDestroyed();
}

int ErrorBoundary::Depth() { return depth; }
uint64_t ErrorBoundary::ExceptionCount() { return exceptionCount; }
void ErrorBoundary::ResetExceptionCount() { exceptionCount = 0; }
int ErrorBoundary::CurrentScene() { return currentScene; }
void ErrorBoundary::SetCurrentScene(int scene) { currentScene = scene; }

}  // namespace platform
