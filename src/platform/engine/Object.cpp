/*
 * Gives each object its life token and, while a clone scope is active, swaps in tokens reserved
 * beforehand. Copied objects and copied references look up the same reserved token, so they meet
 * whichever of them is copied first. This needs Reserve to have run for a source before it is
 * copied.
 */
#include "platform/engine/Object.h"

#include <unordered_map>

namespace platform {
namespace {
CloneScope* activeScope = nullptr;
}  // namespace

struct CloneScope::Impl {
  std::unordered_map<const LifeToken*, std::shared_ptr<LifeToken>> reserved;
};

Object::Object() : token_(std::make_shared<LifeToken>()) {
  token_->target = this;
  token_->memory = this;
}

Object::Object(const Object& other) {
  if (activeScope) token_ = activeScope->Reserved(other.token_);
  if (!token_) token_ = std::make_shared<LifeToken>();
  token_->target = this;
  token_->memory = this;
}

Object::Object(std::shared_ptr<LifeToken> reserved) : token_(std::move(reserved)) {
  if (!token_) token_ = std::make_shared<LifeToken>();
  token_->target = this;
  token_->memory = this;
}

Object::~Object() {
  // References share the token and may outlive the object, so it is emptied here rather than left
  // pointing at freed memory.
  token_->target = nullptr;
  token_->memory = nullptr;
}

CloneScope::CloneScope() : impl_(std::make_unique<Impl>()), previous_(activeScope) { activeScope = this; }

// Scopes nest like a stack, so they must end in the reverse order of their creation.
CloneScope::~CloneScope() { activeScope = previous_; }

void CloneScope::Reserve(const std::shared_ptr<LifeToken>& source) {
  // A source reserved twice keeps its first token.
  if (source) impl_->reserved.emplace(source.get(), std::make_shared<LifeToken>());
}

std::shared_ptr<LifeToken> CloneScope::Reserved(const std::shared_ptr<LifeToken>& source) const {
  if (!source) return nullptr;
  auto it = impl_->reserved.find(source.get());
  return it == impl_->reserved.end() ? nullptr : it->second;
}

std::shared_ptr<LifeToken> CloneScope::Remap(const std::shared_ptr<LifeToken>& token) {
  if (!activeScope || !token) return token;
  auto mapped = activeScope->Reserved(token);
  return mapped ? mapped : token;
}

CloneScope* CloneScope::Active() { return activeScope; }

}  // namespace platform
