/*
 * Draws a tape-like glitch over the camera's picture on the CPU. Register ties the Glitch function
 * to the shader's name, MakeMaterial creates a material of it and hands it to the camera, and
 * LateUpdate copies the fields into the properties that Glitch reads by name. The property names
 * in LateUpdate and Glitch must therefore match. Disabling takes the material off the camera and
 * drops it, and the next enabling makes a new one.
 */
#include "playback/ring/GlitchCameraShader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/PostMaterial.h"

namespace tuvex {
namespace {

// The effect's own small generator, seeded by the frame, so that the game's shared one is never
// drawn from and the same frame always glitches the same way.
class Scatter {
 public:
  explicit Scatter(uint32_t seed) : state_(seed * 2654435761U + 0x9E3779B9U) {}
  // A xorshift step: each draw changes the state the next one starts from, so the order of the
  // draws in Glitch is part of the look of a frame.
  uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  float Fraction() { return static_cast<float>(Next() % 10000) / 10000.f; }
  int Below(int n) { return n > 0 ? static_cast<int>(Next() % static_cast<uint32_t>(n)) : 0; }

 private:
  uint32_t state_;
};

// The clamp comes before the cast because converting a float outside the byte's range is undefined
// in C++.
uint8_t Channel(float v) { return static_cast<uint8_t>(std::clamp(v, 0.f, 255.f)); }

// Shifts row y of the picture by dx pixels (the edge pixel repeats into the gap).
void ShiftRow(uint32_t* row, std::vector<uint32_t>& scratch, int width, int dx) {
  if (dx == 0) return;
  // The row is copied first, since writing in place would overwrite pixels still to be read. With
  // dx 3, pixels 0 to 3 all take the old pixel 0.
  scratch.assign(row, row + width);
  for (int x = 0; x < width; ++x) row[x] = scratch[static_cast<std::size_t>(std::clamp(x - dx, 0, width - 1))];
}

void Glitch(uint32_t* pixels, int width, int height, int pitch, const platform::PostMaterial& m, uint32_t frame) {
  // Time is counted as 30 frames to the second, whatever the real frame rate. With interval 5 and
  // rate 0.9 the burst covers about the last half second of each five; at rate 1 there is none.
  const float time = static_cast<float>(frame) / 30.f;
  // The lower bound keeps the division and the remainder below away from zero.
  const float interval = std::max(0.1f, m.GetFloat("_GlitchInterval", 5));
  // A burst fills the last part of each interval: the higher the rate, the shorter it is.
  const bool burst = std::fmod(time, interval) / interval > std::clamp(m.GetFloat("_GlitchRate", 0.9f), 0.f, 1.f);
  Scatter scatter(frame);
  std::vector<uint32_t> scratch;
  const float white = m.GetFloat("_WhiteNoiseIntensity", 1) * 18.f;
  const float wave = m.GetFloat("_WaveNoiseIntensity", 1);
  const float lines = std::max(1.f, m.GetFloat("_ResVertical", 480));
  const float columns = std::max(1.f, m.GetFloat("_ResHorizontal", 640));
  const platform::Color tint = m.GetColor("_GlitchColor");
  const bool scanlines = m.GetFloat("_ScanlineGlitchEnabled", 1) > 0.5f;
  const bool blocks = m.GetFloat("_BlockGlitchEnabled", 1) > 0.5f;
  const bool shake = m.GetFloat("_ShakeGlitchEnabled", 1) > 0.5f;
  // The shake moves the whole picture down a few rows during a burst.
  if (burst && shake) {
    const int dy = 2 + scatter.Below(6);
    // Rows are copied from the last one up, so that each source row is read before it is
    // overwritten. The first dy rows keep their old content.
    for (int y = height - 1; y >= dy; --y) std::copy_n(pixels + (y - dy) * pitch, width, pixels + y * pitch);
  }
  // Sizes are given in the footage's lines and scaled to the picture: 960 rows at 480 lines make
  // blocks of 24 rows.
  const int blockRows = std::max(1, static_cast<int>(static_cast<float>(height) / lines * 12));
  const int pixel = std::max(1, static_cast<int>(static_cast<float>(width) / columns));
  int blockLeft = 0, blockShift = 0;
  for (int y = 0; y < height; ++y) {
    uint32_t* row = pixels + y * pitch;
    if (burst && blocks && y % blockRows == 0) {
      // At each block boundary there is a 30 percent chance that the whole block slides sideways,
      // by 8 to 47 pixels either way.
      blockLeft = scatter.Fraction() < 0.3f ? blockRows : 0;
      blockShift = (scatter.Below(2) ? 1 : -1) * (8 + scatter.Below(40));
    }
    // The wave runs outside bursts too. At intensity 1 the sine spans -2 to 2 before the cast cuts
    // it towards zero, so most rows move by a pixel at most.
    int dx = static_cast<int>(std::sin(static_cast<float>(y) * 0.05f + time * 6.f) * wave * 2.f);
    if (blockLeft > 0) {
      dx += blockShift;
      --blockLeft;
    }
    ShiftRow(row, scratch, width, dx);
    // With 960 rows and 480 lines the dark bands are two rows high: rows 0 and 1 stay bright, 2
    // and 3 are darkened.
    const bool dark = scanlines && static_cast<int>(static_cast<float>(y) * lines / static_cast<float>(height)) % 2 == 1;
    const float shade = dark ? 0.82f : 1.f;
    for (int x = 0; x < width; ++x) {
      auto* p = reinterpret_cast<uint8_t*>(row + x);
      // White noise is drawn per block of the footage's own resolution, as the old tape's grain.
      const float grain = white > 0 && x % pixel == 0 ? (scatter.Fraction() - 0.5f) * white : 0;
      // One grain value serves all three channels, so the noise is grey before the tint; at
      // intensity 1 it lies within 9 levels either way. The fourth byte is left as it is.
      p[0] = Channel((static_cast<float>(p[0]) * shade + grain) * tint.r);
      p[1] = Channel((static_cast<float>(p[1]) * shade + grain) * tint.g);
      p[2] = Channel((static_cast<float>(p[2]) * shade + grain) * tint.b);
    }
  }
}

}  // namespace

void GlitchCameraShader::Register() {
  if (!platform::PostMaterial::HasShader(SHADER)) platform::PostMaterial::RegisterShader(SHADER, Glitch);
}

void GlitchCameraShader::MakeMaterial() {
  // Start and OnEnable both come here, so an existing material is kept and only handed to the
  // camera again.
  if (!material) {
    Register();
    material = platform::PostMaterial::Create(SHADER);
  }
  if (auto* camera = GetGameObject()->GetComponent<platform::Camera>()) camera->SetPostProcess(material);
}

void GlitchCameraShader::Start() { MakeMaterial(); }

void GlitchCameraShader::OnEnable() { MakeMaterial(); }

void GlitchCameraShader::OnDisable() {
  // The camera lets go of the material before this component drops its own hold on it.
  if (auto* camera = GetGameObject()->GetComponent<platform::Camera>()) camera->SetPostProcess(nullptr);
  material.reset();
}

void GlitchCameraShader::LateUpdate() {
  if (!material) return;
  material->SetFloat("_GlitchInterval", GlitchInterval);
  material->SetFloat("_GlitchRate", GlitchRate);
  material->SetFloat("_ResHorizontal", HorizontalResolution);
  material->SetFloat("_ResVertical", VerticalResolution);
  material->SetFloat("_WhiteNoiseIntensity", WhiteNoiseIntensity);
  material->SetFloat("_WaveNoiseIntensity", WaveNoiseIntensity);
  material->SetColor("_GlitchColor", GlitchTint);
  // Switches travel as floats; Glitch takes anything above 0.5 as on.
  material->SetFloat("_ScanlineGlitchEnabled", EnableScanlineGlitch ? 1.f : 0.f);
  material->SetFloat("_BlockGlitchEnabled", EnableBlockGlitch ? 1.f : 0.f);
  material->SetFloat("_ShakeGlitchEnabled", EnableShakeGlitch ? 1.f : 0.f);
}

}  // namespace tuvex
