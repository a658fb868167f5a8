#include "platform/render/PostMaterial.h"

#include "platform/core/Log.h"

namespace platform {
namespace {

std::map<std::string, PostMaterial::Shader>& Shaders() {
  static std::map<std::string, PostMaterial::Shader> shaders;
  return shaders;
}

}  // namespace

void PostMaterial::RegisterShader(std::string name, Shader shader) { Shaders()[std::move(name)] = std::move(shader); }

bool PostMaterial::HasShader(const std::string& name) { return Shaders().count(name) > 0; }

std::shared_ptr<PostMaterial> PostMaterial::Create(const std::string& shader) {
  const auto it = Shaders().find(shader);
  if (it == Shaders().end()) {
    Log("PostMaterial: no shader named \"{}\"; no material", shader);
    return nullptr;
  }
  return std::shared_ptr<PostMaterial>(new PostMaterial(shader, it->second));
}

float PostMaterial::GetFloat(const std::string& name, float fallback) const {
  const auto it = floats_.find(name);
  return it == floats_.end() ? fallback : it->second;
}

Color PostMaterial::GetColor(const std::string& name, const Color& fallback) const {
  const auto it = colors_.find(name);
  return it == colors_.end() ? fallback : it->second;
}

void PostMaterial::Apply(uint32_t* pixels, int width, int height, int pitch) const {
  if (!pixels || width <= 0 || height <= 0 || !shader_) return;
  shader_(pixels, width, height, pitch, *this, frame_++);
}

}  // namespace platform
