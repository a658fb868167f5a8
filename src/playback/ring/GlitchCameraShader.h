#pragma once
// The ring camera's glitch: while it is enabled the camera's picture is drawn through a material
// of the "Custom/Glitchy Footage Shader" (scanlines, shifted blocks, a shake, white and wave
// noise, a tint), whose eleven properties follow the fields every frame. It is off unless a show
// turns it on; the material exists only while it is enabled.
#include <memory>
#include <string>

#include "platform/core/Color.h"
#include "platform/engine/Component.h"

namespace platform {
class PostMaterial;
}  // namespace platform

namespace tuvex {

class GlitchCameraShader : public platform::Component {
 public:
  static constexpr const char* SHADER = "Custom/Glitchy Footage Shader";

  GlitchCameraShader() = default;
  GlitchCameraShader(const GlitchCameraShader&) = default;

  std::shared_ptr<platform::PostMaterial> material;
  float GlitchInterval = 5;
  float GlitchRate = 0.9f;
  float HorizontalResolution = 640;
  float VerticalResolution = 480;
  float WhiteNoiseIntensity = 1;
  float WaveNoiseIntensity = 1;
  platform::Color GlitchTint = platform::Color::White();
  bool EnableScanlineGlitch = true;
  bool EnableBlockGlitch = true;
  bool EnableShakeGlitch = true;

  // Registers the shader the material is made from.
  static void Register();

  std::string TypeName() const override { return "GlitchCameraShader"; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  // The properties are set once a frame, after the updates and before the frame is drawn.
  void LateUpdate() override;

 private:
  void MakeMaterial();
};

}  // namespace tuvex
