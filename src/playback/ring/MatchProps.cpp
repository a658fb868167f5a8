/*
 * Turns prop keys into sprites and scene objects. Register ties two generators to their key
 * prefixes: a template request reaches Build, which makes a root object with child pieces, and
 * each piece loads its picture by a "Props/" key that Generate paints. The sprite generator
 * therefore has to be registered before a piece is built. Cage panels and banners take their place
 * from constants here, and the pictures are mostly white so that the renderer's tint gives the
 * colour.
 */
#include "playback/ring/MatchProps.h"

#include <charconv>
#include <string>

#include "data/catalogue/DataLoader.h"
#include "platform/assets/Image.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "playback/ring/RingLook.h"
#include "shell/kit/PaintSurface.h"

namespace tuvex {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector3;

// Above the ring's group, so the cage's front wall stands before the wrestlers.
constexpr int PROPS_ORDER = 30;

// The pivot {0.5, 0} puts the sprite's origin at the middle of its lower edge, so a piece's
// position is the point it stands on and its scale grows it upwards from there. A null image gives
// a null sprite.
std::shared_ptr<const platform::Sprite> Make(std::shared_ptr<const platform::Image> image, std::string_view key,
                                             float ppu) {
  if (!image) return nullptr;
  const std::string name(key);
  return platform::Sprite::Create(platform::Texture::FromImage(image, name), std::nullopt, {0.5f, 0}, ppu, {}, name);
}

GameObject* Piece(GameObject* parent, const std::string& name, const char* sprite, Vector3 at, Vector3 scale, Color tint,
                  int order) {
  GameObject* piece = platform::CreateObject(name, parent);
  auto* transform = piece->AddComponent<platform::Transform>();
  transform->SetLocalPosition(at);
  transform->SetLocalScale(scale);
  auto* renderer = piece->AddComponent<platform::SpriteRenderer>();
  renderer->SetSprite(platform::Sprite::Load(sprite));
  renderer->SetColor(tint);
  renderer->SetSortingOrder(order);
  return piece;
}

}  // namespace

// The sets cycle through one, two and three parts: 823 has 1, 824 has 2, 825 has 3, 826 has 1
// again, and 833 ends the range with 1 + 10 % 3 = 2. The id 834 is outside the cycle and has one
// part.
int MatchProps::Parts(int id) {
  if (id < 823 || id > 833) return id == 834 ? 1 : 0;
  return 1 + (id - 823) % 3;
}

std::shared_ptr<const platform::Sprite> MatchProps::Generate(std::string_view key) {
  if (key == "Props/cage") {
    // A chain-link wall: a frame and a diagonal mesh, see-through between the wires.
    PaintSurface p(128, 96);
    // Each wire runs 96 pixels sideways over the 96 pixels of height, so the loop starts at -96:
    // without those first steps a corner of the panel would have no mesh. The two polygons of a
    // step lean opposite ways and cross into diamonds.
    for (int i = -96; i < 128; i += 8) {
      const float x = static_cast<float>(i);
      p.Polygon({{x, 0}, {x + 1.5f, 0}, {x + 97.5f, 96}, {x + 96, 96}}, PaintSurface::Solid(Color(1, 1, 1, 0.55f)));
      p.Polygon({{x + 96, 0}, {x + 97.5f, 0}, {x + 1.5f, 96}, {x, 96}}, PaintSurface::Solid(Color(1, 1, 1, 0.55f)));
    }
    p.RoundedRectOutline(0, 0, 128, 96, 2, 4, PaintSurface::Solid(Color::White()));
    return Make(p.TakeImage(), key, 1);
  }
  if (key == "Props/banner") {
    PaintSurface p(32, 64);
    p.RoundedRect(0, 0, 32, 56, 3, PaintSurface::Solid(Color::White()));
    p.Polygon({{0, 56}, {16, 64}, {32, 56}}, PaintSurface::Solid(Color::White()));
    return Make(p.TakeImage(), key, 2);
  }
  if (key == "Props/part") {
    PaintSurface p(16, 32);
    p.RoundedRect(2, 0, 14, 32, 3, PaintSurface::Solid(Color::White()));
    return Make(p.TakeImage(), key, 2);
  }
  return nullptr;
}

// Returns null, with no object created, for a foreign prefix, a malformed number or an id without
// props. A caller has to allow for that.
GameObject* MatchProps::Build(std::string_view key, GameObject* parent) {
  if (!key.starts_with(FOLDER)) return nullptr;
  const std::string_view rest = key.substr(FOLDER.size());
  int id = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), id);
  // The whole rest must be one number: "228" passes, while "228x", an empty rest and a number too
  // large for int are refused.
  if (error != std::errc() || end != rest.data() + rest.size()) return nullptr;
  const bool cage = id == 228 || id == 238;
  const bool setPiece = DataLoader::CheckMatch(id);
  const int parts = Parts(id);
  if (!cage && !setPiece && parts == 0) return nullptr;
  GameObject* root = platform::CreateObject(std::to_string(id), parent);
  root->AddComponent<platform::Transform>();
  // The cage is tested first, so 228 and 238 get walls even if the catalogue also names them as
  // special matches. At one pixel per unit a panel is 128 units wide, so the front wall spans 2.2
  // * 128 = 281.6 units and the back one 224. The back wall's order of -1 sorts it below the other
  // three.
  if (cage) {
    // Back, both sides and the front, round the mat.
    Piece(root, "Back", "Props/cage", {0, 40, 0}, {1.75f, 0.8f, 1}, RingLook::CAGE, -1);
    Piece(root, "Left", "Props/cage", {-125, 0, 0}, {0.35f, 0.9f, 1}, RingLook::CAGE, PROPS_ORDER);
    Piece(root, "Right", "Props/cage", {125, 0, 0}, {0.35f, 0.9f, 1}, RingLook::CAGE, PROPS_ORDER);
    Piece(root, "Front", "Props/cage", {0, -2, 0}, {2.2f, 0.9f, 1}, RingLook::CAGE, PROPS_ORDER);
  } else if (setPiece) {
    // The hue comes from the id alone, so a match keeps its colour each time; ids 17 apart share
    // one.
    const Color colour = RingLook::Hsv(static_cast<float>(id % 17) / 17.f, 0.6f, 0.85f);
    Piece(root, "BannerLeft", "Props/banner", {-140, 38, 0}, {1, 1, 1}, colour, PROPS_ORDER);
    Piece(root, "BannerRight", "Props/banner", {140, 38, 0}, {1, 1, 1}, colour, PROPS_ORDER);
  } else {
    // Dividing by 12 gives 823 to 834 twelve different hues, from 0 to 11/12, short of the full
    // turn that would repeat the first. Parts stand 8 units apart going left: -150, -158, -166.
    const Color colour = RingLook::Hsv(static_cast<float>(id - 823) / 12.f, 0.5f, 0.8f);
    for (int i = 0; i < parts; ++i)
      Piece(root, "Part" + std::to_string(i), "Props/part", {-150.f - 8.f * static_cast<float>(i), -20, 0},
            {1, 1, 1}, colour, PROPS_ORDER);
  }
  return root;
}

void MatchProps::Register() {
  platform::Sprite::RegisterGenerator("Props/", [](std::string_view key) { return Generate(key); });
  if (platform::Engine* engine = platform::Engine::TryCurrent())
    engine->RegisterTemplateGenerator(std::string(FOLDER), [](std::string_view key, GameObject* parent) {
      return Build(key, parent);
    });
}

}  // namespace tuvex
