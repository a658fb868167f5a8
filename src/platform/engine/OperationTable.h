#pragma once
// Named operations per component type ("ShowNextPage" -> a method), so that delayed calls,
// timeline markers and other dispatch by name can reach a method from a text. Unknown names warn.
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>

namespace platform {

class Component;

// The argument a named operation is called with: none, bool, int, float or text.
using OperationArg = std::variant<std::monostate, bool, int, float, std::string>;

class OperationTable {
 public:
  using Fn = std::function<void(Component&, const OperationArg&)>;
  using Matcher = bool (*)(const Component&);

  // Registered for T, the operation is found on T and on every type derived from it.
  template <class T>
  static void Register(std::string name, std::function<void(T&, const OperationArg&)> fn) {
    RegisterRaw(typeid(T), &Matches<T>, std::move(name),
                [fn = std::move(fn)](Component& c, const OperationArg& arg) { fn(static_cast<T&>(c), arg); });
  }
  template <class T>
  static void Register(std::string name, void (T::*method)()) {
    Register<T>(std::move(name), [method](T& t, const OperationArg&) { (t.*method)(); });
  }
  template <class T>
  static void Register(std::string name, void (T::*method)(bool)) {
    Register<T>(std::move(name), [method](T& t, const OperationArg& a) { (t.*method)(AsNumber(a) != 0); });
  }
  template <class T>
  static void Register(std::string name, void (T::*method)(int)) {
    Register<T>(std::move(name), [method](T& t, const OperationArg& a) { (t.*method)(static_cast<int>(AsNumber(a))); });
  }
  template <class T>
  static void Register(std::string name, void (T::*method)(float)) {
    Register<T>(std::move(name),
                [method](T& t, const OperationArg& a) { (t.*method)(static_cast<float>(AsNumber(a))); });
  }
  template <class T>
  static void Register(std::string name, void (T::*method)(const std::string&)) {
    Register<T>(std::move(name), [method](T& t, const OperationArg& a) { (t.*method)(AsText(a)); });
  }

  static bool Has(const Component& target, std::string_view name);
  // Calls it behind the error boundary; false (and a warning) when the name is unknown.
  static bool Invoke(Component& target, std::string_view name, const OperationArg& arg = {});
  static void Clear();

  static double AsNumber(const OperationArg& arg);
  static std::string AsText(const OperationArg& arg);

 private:
  template <class T>
  static bool Matches(const Component& c) {
    return dynamic_cast<const T*>(&c) != nullptr;
  }
  static void RegisterRaw(std::type_index type, Matcher matcher, std::string name, Fn fn);
  static const Fn* Find(const Component& target, std::string_view name);
};

}  // namespace platform
