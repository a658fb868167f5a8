#pragma once
// The common base of everything in the object tree (objects and their components). It carries
// the life token that weak references watch, so that a reference reads null the moment its
// target dies, even while the memory waits for the current dispatch to unwind.
#include <memory>
#include <string>

namespace platform {

class Object;
class GameObject;

// Shared between an object and every reference to it. target is cleared when the object dies
// (references read null at once); memory is cleared only when the object is freed.
struct LifeToken {
  Object* target = nullptr;
  Object* memory = nullptr;
};

class Object {
 public:
  virtual ~Object();
  Object& operator=(const Object&) = delete;

  // False once destroyed.
  bool IsAlive() const { return token_->target != nullptr; }
  const std::shared_ptr<LifeToken>& Token() const { return token_; }
  // Where the object sits in its scene ("Main/Panel/Button"), for log lines and scripts.
  virtual std::string Path() const = 0;
  // The object in the tree that owns this one (itself for an object, the holder for a component).
  virtual GameObject* OwningObject() const = 0;

 protected:
  Object();
  // A copy gets a token of its own, or inside Instantiate the one reserved for it.
  Object(const Object& other);
  // Takes a token reserved beforehand (Instantiate); a fresh one when null.
  explicit Object(std::shared_ptr<LifeToken> reserved);
  void MarkDead() { token_->target = nullptr; }

 private:
  std::shared_ptr<LifeToken> token_;
};

// While alive, copies of objects take the tokens reserved for them and references copied along
// are pointed at the copies: this is how Instantiate remaps references inside a subtree.
class CloneScope {
 public:
  CloneScope();
  ~CloneScope();
  CloneScope(const CloneScope&) = delete;
  CloneScope& operator=(const CloneScope&) = delete;

  // Reserves the token that the copy of source's holder will take.
  void Reserve(const std::shared_ptr<LifeToken>& source);
  // The reserved token for source, or null.
  std::shared_ptr<LifeToken> Reserved(const std::shared_ptr<LifeToken>& source) const;

  // The token a copied reference should hold: the copy's when the source lies in the subtree.
  static std::shared_ptr<LifeToken> Remap(const std::shared_ptr<LifeToken>& token);
  static CloneScope* Active();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  CloneScope* previous_ = nullptr;
};

}  // namespace platform
