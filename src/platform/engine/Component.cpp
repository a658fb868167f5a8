/*
 * Carries out what a component needs the engine for: changes of the enabled flag, names for dumps,
 * and forwards to the routine and delayed-call services. The forwards pass this component as the
 * owner, except where a routine handle is given. They go through Engine::Current, which aborts
 * when no engine runs.
 */
#include "platform/engine/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "platform/engine/Engine.h"
#include "platform/engine/ErrorBoundary.h"
#include "platform/engine/GameObject.h"

namespace platform {

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // A component not yet attached only records the flag; the engine reads it when it later syncs
  // the component.
  if (!gameObject_ || !IsAlive()) return;
  {
    ErrorBoundary::Scope scope(this);
    Engine::Current().SyncComponent(this);
  }
  ErrorBoundary::AfterDispatch();
}

bool Component::IsActiveAndEnabled() const {
  return IsAlive() && enabled_ && gameObject_ && gameObject_->ActiveInHierarchy();
}

std::string Component::Path() const {
  const std::string owner = gameObject_ ? gameObject_->Path() : std::string("-");
  return owner + " (" + TypeName() + ")";
}

std::string Component::TypeName() const {
  int status = 0;
  char* name = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status);
  std::string out = status == 0 && name ? name : typeid(*this).name();
  // The demangler allocates its result with malloc, so free must release it; on failure the
  // pointer is null and free does nothing.
  std::free(name);
  // Dumps show the bare class name: namespaces and template arguments would only add noise.
  const auto angle = out.find('<');
  // The search runs backwards from the first '<', so a "::" inside a template argument is not
  // taken for the class's own. Without a '<' it covers the whole name: a::b::Box gives Box.
  const auto colon = out.rfind("::", angle);
  if (colon != std::string::npos) out.erase(0, colon + 2);
  return out;
}

// A null result makes Engine::CloneTree log a warning and leave the component out of the copy.
std::unique_ptr<Component> Component::Clone() const { return copier_ ? copier_(*this) : nullptr; }

RoutineHandle Component::StartRoutine(Routine routine) {
  return Engine::Current().Routines().Start(this, "", std::move(routine));
}

RoutineHandle Component::StartRoutine(std::string name, Routine routine) {
  return Engine::Current().Routines().Start(this, std::move(name), std::move(routine));
}

void Component::StopRoutine(std::string_view name) { Engine::Current().Routines().Stop(this, name); }
void Component::StopRoutine(const RoutineHandle& handle) { Engine::Current().Routines().Stop(handle); }
void Component::StopAllRoutines() { Engine::Current().Routines().StopAll(this); }

void Component::CallLater(std::string_view name, double delay) {
  Engine::Current().Calls().CallLater(this, name, delay);
}
void Component::CallRepeating(std::string_view name, double first, double period) {
  Engine::Current().Calls().CallRepeating(this, name, first, period);
}
void Component::CancelCall(std::string_view name) { Engine::Current().Calls().Cancel(this, name); }
void Component::CancelAllCalls() { Engine::Current().Calls().CancelAll(this); }
bool Component::IsCallPending(std::string_view name) const { return Engine::Current().Calls().IsPending(this, name); }

}  // namespace platform
