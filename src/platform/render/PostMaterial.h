#pragma once
// A camera's post-process: a material made from a named screen shader, whose float and colour
// properties the owner sets every frame, drawn over what the camera has drawn. Shaders are
// functions of the finished pixels registered by name; the software renderer runs them (the
// window's renderer leaves the picture as it is). Effects draw from their own generator, never
// the game's.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Color.h"

namespace platform {

class PostMaterial {
 public:
  // The camera's pixels (RGBA, rows of `pitch` pixels, top row first) changed in place; frame
  // counts the pictures this material has drawn.
  using Shader = std::function<void(uint32_t* pixels, int width, int height, int pitch, const PostMaterial& material,
                                    uint32_t frame)>;

  static void RegisterShader(std::string name, Shader shader);
  static bool HasShader(const std::string& name);
  // Null, and logged, when no shader has that name.
  static std::shared_ptr<PostMaterial> Create(const std::string& shader);

  const std::string& ShaderName() const { return shaderName_; }
  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  // fallback when the property was never set.
  float GetFloat(const std::string& name, float fallback = 0) const;
  void SetColor(const std::string& name, const Color& value) { colors_[name] = value; }
  Color GetColor(const std::string& name, const Color& fallback = Color::White()) const;

  // Runs the shader over the pixels.
  void Apply(uint32_t* pixels, int width, int height, int pitch) const;

 private:
  PostMaterial(std::string name, Shader shader) : shaderName_(std::move(name)), shader_(std::move(shader)) {}

  std::string shaderName_;
  Shader shader_;
  std::map<std::string, float> floats_;
  std::map<std::string, Color> colors_;
  mutable uint32_t frame_ = 0;
};

}  // namespace platform
