/*
 * Maps a component type and a name to a callable, in one table shared by the whole program.
 * Registration fills one entry per type; Invoke looks the name up for the target's dynamic type
 * and its bases, then runs the callable behind the error boundary. AsNumber and AsText convert the
 * loosely typed argument to what a method takes.
 */
#include "platform/engine/OperationTable.h"

#include <map>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/Component.h"
#include "platform/engine/ErrorBoundary.h"

namespace platform {
namespace {

struct TypeEntry {
  std::type_index type;
  OperationTable::Matcher matcher;
  std::map<std::string, OperationTable::Fn, std::less<>> operations;
};

std::vector<TypeEntry>& Table() {
  static std::vector<TypeEntry> table;
  return table;
}

}  // namespace

void OperationTable::RegisterRaw(std::type_index type, Matcher matcher, std::string name, Fn fn) {
  auto& table = Table();
  for (auto& entry : table) {
    if (entry.type == type) {
      // Registering the same name again for a type replaces the earlier operation.
      entry.operations[std::move(name)] = std::move(fn);
      return;
    }
  }
  TypeEntry entry{type, matcher, {}};
  entry.operations[std::move(name)] = std::move(fn);
  table.push_back(std::move(entry));
}

// The result points into the table, so it must not be kept across a change to it.
const OperationTable::Fn* OperationTable::Find(const Component& target, std::string_view name) {
  auto& table = Table();
  const std::type_index exact(typeid(target));
  // The exact type first, then the types it derives from, in registration order.
  for (const auto& entry : table) {
    if (entry.type != exact) continue;
    if (auto it = entry.operations.find(name); it != entry.operations.end()) return &it->second;
  }
  for (const auto& entry : table) {
    // Among several matching bases the one registered first wins, even if another is closer to the
    // target's type.
    if (entry.type == exact || !entry.matcher(target)) continue;
    if (auto it = entry.operations.find(name); it != entry.operations.end()) return &it->second;
  }
  return nullptr;
}

bool OperationTable::Has(const Component& target, std::string_view name) { return Find(target, name) != nullptr; }

bool OperationTable::Invoke(Component& target, std::string_view name, const OperationArg& arg) {
  const Fn* fn = Find(target, name);
  if (!fn) {
    LogWarning("no operation {} on {}", name, target.Path());
    return false;
  }
  const Fn call = *fn;  // the table may change while it runs
  const std::string kind = "operation " + std::string(name);
  ErrorBoundary::Run(kind, &target, [&] { call(target, arg); });
  // True means the name was found; an operation that threw still counts as invoked.
  return true;
}

void OperationTable::Clear() { Table().clear(); }

double OperationTable::AsNumber(const OperationArg& arg) {
  if (auto* b = std::get_if<bool>(&arg)) return *b ? 1 : 0;
  if (auto* i = std::get_if<int>(&arg)) return *i;
  if (auto* f = std::get_if<float>(&arg)) return *f;
  // No argument and text both count as 0, even the text "5", so a bool method called without an
  // argument receives false.
  return 0;
}

std::string OperationTable::AsText(const OperationArg& arg) {
  if (auto* s = std::get_if<std::string>(&arg)) return *s;
  if (auto* b = std::get_if<bool>(&arg)) return *b ? "true" : "false";
  if (auto* i = std::get_if<int>(&arg)) return std::to_string(*i);
  // std::to_string writes six decimals: 1.5 becomes "1.500000".
  if (auto* f = std::get_if<float>(&arg)) return std::to_string(*f);
  return "";
}

}  // namespace platform
