/*
 * Builds jointed wrestler figures out of a few white shapes, and the poses that move them. A key
 * such as "Chars1/12" leads to a card, the card to a look and a height, and these to a tree of
 * bones with tinted parts hung on them. The poses turn bones by their path from the figure's root,
 * so the bone names, their nesting and the paths in Poses must change together. Register has to
 * come first, because Build loads the shapes through the sprite generator and Template asks the
 * engine for figures by key. Templates are kept per id under an inactive holder.
 */
#include "playback/ring/RingFigure.h"

#include <charconv>
#include <map>
#include <string>
#include <vector>

#include "data/cards/WrestlerBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/assets/Image.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/SpriteFactory.h"
#include "platform/assets/Texture.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/render/RigRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "playback/ring/RingLook.h"
#include "playback/ring/WCharPrefab.h"
#include "shell/kit/CharacterLook.h"
#include "shell/kit/PaintSurface.h"

namespace tuvex {
namespace {

using platform::AnimatedProperty;
using platform::Color;
using platform::GameObject;
using platform::Transform;
using platform::Vector3;

// Used both to register the generator and to read an id back out of a key; Template spells the
// same prefix out when it asks for a figure.
constexpr std::string_view CHARS = "Chars1/";
constexpr float PPU = 16;
constexpr float FIGURE_SCALE = 1.3f;

// A row's position is the bone's index, so the rows must keep the order of RingFigure's bone
// constants. A parent must also stand before its children, because Build looks it up among the
// bones already made. The position is relative to the parent's joint.
struct BoneSpec {
  const char* name;
  int parent;  // -1: under the body
  Vector3 at;
};

// Feet at the figure's origin, the hips 30 units up; arms hang and legs stand from their joints.
constexpr BoneSpec BONES[RingFigure::BONE_COUNT] = {
    {"Hips", -1, {0, 30, 0}},          {"Chest", RingFigure::HIPS, {0, 2, 0}},
    {"Head", RingFigure::CHEST, {0, 17, 0}},      {"ArmFront", RingFigure::CHEST, {2.5f, 15, 0}},
    {"ForearmFront", RingFigure::ARM_FRONT, {0, -10, 0}}, {"ArmBack", RingFigure::CHEST, {-2.5f, 15, 0}},
    {"ForearmBack", RingFigure::ARM_BACK, {0, -10, 0}},   {"LegFront", RingFigure::HIPS, {2.5f, -1, 0}},
    {"ShinFront", RingFigure::LEG_FRONT, {0, -14.5f, 0}}, {"LegBack", RingFigure::HIPS, {-2.5f, -1, 0}},
    {"ShinBack", RingFigure::LEG_BACK, {0, -14.5f, 0}}};

// Says what a part is made of and not its colour, so one list of parts serves all looks; Colour
// settles the actual tint.
enum class Role { SKIN, HAIR, ATTIRE_A, ATTIRE_B, SHADE, EYE };

struct PartSpec {
  int bone;
  const char* sprite;
  // Where the sprite's pivot sits on the bone: a limb hangs down from this point, a torso stands
  // up from it and a ball is centred on it.
  Vector3 at;
  // Size in figure units before the body's height scale.
  float w, h;
  Role role;
  // Place in the drawing order within the figure, higher in front.
  int order;
};

// Back limbs first, then the body, the head, the front limbs.
std::vector<PartSpec> Parts(const CharacterLook& look) {
  // The hips are cut one unit narrower than the chest, so they follow this width too.
  const float chest = look.woman ? 10.f : 13.f;
  std::vector<PartSpec> parts{
      {RingFigure::LEG_BACK, "Figure/limb", {0, 0, 0}, 5, 15, Role::SKIN, 0},
      {RingFigure::SHIN_BACK, "Figure/limb", {0, 0, 0}, 4.5f, 15, Role::ATTIRE_B, 1},
      {RingFigure::ARM_BACK, "Figure/limb", {0, 0, 0}, 4, 10.5f, Role::SHADE, 2},
      {RingFigure::FOREARM_BACK, "Figure/limb", {0, 0, 0}, 3.6f, 10.5f, Role::SHADE, 3},
      {RingFigure::CHEST, "Figure/torso", {0, 0, 0}, chest, 17, look.woman ? Role::ATTIRE_A : Role::SKIN, 4},
      {RingFigure::HIPS, "Figure/limb", {0, 3, 0}, chest - 1, 7, Role::ATTIRE_A, 5},
      {RingFigure::HEAD, "Figure/ball", {0.5f, 4.5f, 0}, 9, 10, Role::SKIN, 7},
      {RingFigure::LEG_FRONT, "Figure/limb", {0, 0, 0}, 5, 15, Role::SKIN, 8},
      {RingFigure::SHIN_FRONT, "Figure/limb", {0, 0, 0}, 4.5f, 15, Role::ATTIRE_B, 9},
      {RingFigure::ARM_FRONT, "Figure/limb", {0, 0, 0}, 4, 10.5f, Role::SKIN, 10},
      {RingFigure::FOREARM_FRONT, "Figure/limb", {0, 0, 0}, 3.6f, 10.5f, Role::SKIN, 11},
  };
  // Long hair falls behind the head; the round top and the spikes sit on it.
  if (look.woman) parts.push_back({RingFigure::HEAD, "Figure/ball", {-1.5f, 2, 0}, 11, 13, Role::HAIR, 6});
  // Styles other than 0 and 1 add no top piece, which leaves the head bare apart from any long
  // hair.
  if (look.hairStyle == 0) parts.push_back({RingFigure::HEAD, "Figure/ball", {0, 8, 0}, 9, 4.5f, Role::HAIR, 8});
  if (look.hairStyle == 1) parts.push_back({RingFigure::HEAD, "Figure/torso", {0, 6.5f, 0}, 8, 4, Role::HAIR, 8});
  // Slightly wider than the head (9.2 against 9) so that no skin shows at the sides. It covers
  // heights 1.5 to 8.5 of a head reaching from -0.5 to 9.5, leaving chin and crown free. The eye
  // is drawn one step further forward and stays visible.
  if (look.masked) parts.push_back({RingFigure::HEAD, "Figure/ball", {0.5f, 5, 0}, 9.2f, 7, Role::ATTIRE_B, 8});
  // He faces right: the eye is on the right of the head.
  parts.push_back({RingFigure::HEAD, "Figure/ball", {3, 5.5f, 0}, 1.6f, 1.6f, look.masked ? Role::SHADE : Role::EYE, 9});
  return parts;
}

// A null look means that no card was found: the whole figure then takes one plain colour, except
// for the eye.
Color Colour(const CharacterLook* look, Role role) {
  if (!look) return role == Role::EYE ? RingLook::FIGURE_EYE : RingLook::FIGURE_PLAIN;
  switch (role) {
    case Role::SKIN: return look->skin;
    case Role::HAIR: return look->hair;
    case Role::ATTIRE_A: return look->attireA;
    case Role::ATTIRE_B: return look->attireB;
    // The far arm gets a darker skin tone so that it stands apart from the chest and the near arm.
    case Role::SHADE: return PaintSurface::Shade(look->skin, 0.8f);
    case Role::EYE: return RingLook::FIGURE_EYE;
  }
  return look->skin;
}

// Wraps a drawn image as a sprite. The pivot is a fraction of the image, with y 1 at the top, and
// ppu pixels make one unit. A missing image gives null.
std::shared_ptr<const platform::Sprite> Make(std::shared_ptr<const platform::Image> image, std::string_view key,
                                             platform::Vector2 pivot, float ppu) {
  if (!image) return nullptr;
  const std::string name(key);
  return platform::Sprite::Create(platform::Texture::FromImage(image, name), std::nullopt, pivot, ppu, {}, name);
}

// Makes a clip that only turns joints about z, one curve per bone path. Joint positions are left
// alone, so limbs keep their lengths in any pose.
std::shared_ptr<platform::AnimationClip> Pose(const char* name, float length,
                                              std::vector<std::pair<const char*, std::vector<platform::AnimationClip::Keyframe>>> turns) {
  auto clip = std::make_shared<platform::AnimationClip>(name, length);
  for (auto& [path, keys] : turns) clip->AddCurve(path, AnimatedProperty::LOCAL_EULER_Z, std::move(keys));
  return clip;
}

// Accepts a key only if everything after the prefix is one number that fits: "Chars1/12" gives 12,
// while "Chars1/", "Chars1/12a" and a number too large give nothing.
std::optional<int32_t> IdOf(std::string_view key) {
  if (!key.starts_with(CHARS)) return std::nullopt;
  const std::string_view rest = key.substr(CHARS.size());
  int32_t id = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), id);
  if (error != std::errc() || end != rest.data() + rest.size()) return std::nullopt;
  return id;
}

}  // namespace

// Reads a height written as feet, an apostrophe and inches, and returns it relative to six feet:
// 6'2" is 74 inches, so 74/72, about 1.03. Text without the apostrophe, or a total outside 48 to
// 96 inches, gives 1, so a bad entry yields a figure of normal size.
float RingFigure::HeightScale(std::string_view height) {
  int feet = 0, inches = 0;
  const char* p = height.data();
  const char* end = p + height.size();
  auto [afterFeet, e1] = std::from_chars(p, end, feet);
  if (e1 != std::errc() || afterFeet == end || *afterFeet != '\'') return 1;
  // A failed read is allowed here: inches stays 0, so 6' alone counts as 72 inches. Whatever
  // follows the number, such as the inch mark, is ignored.
  std::from_chars(afterFeet + 1, end, inches);
  const int total = feet * 12 + inches;
  if (total < 48 || total > 96) return 1;
  return static_cast<float>(total) / 72.f;
}

// Made once and shared by all figures, which works because every figure has the same bone names.
// Angles are in degrees relative to the parent bone. For a figure facing right, a positive turn
// swings a hanging arm or leg forward, while a negative turn bends the chest forward. Turns add up
// along a limb: in the guard the front arm is at 35 and its forearm at 80 more, 115 from hanging.
std::shared_ptr<const platform::AnimatorController> RingFigure::Poses() {
  static const std::shared_ptr<const platform::AnimatorController> poses = [] {
    constexpr const char* CHEST_PATH = "Body/Hips/Chest";
    constexpr const char* ARM_F = "Body/Hips/Chest/ArmFront";
    constexpr const char* FORE_F = "Body/Hips/Chest/ArmFront/ForearmFront";
    constexpr const char* ARM_B = "Body/Hips/Chest/ArmBack";
    constexpr const char* FORE_B = "Body/Hips/Chest/ArmBack/ForearmBack";
    constexpr const char* LEG_F = "Body/Hips/LegFront";
    constexpr const char* SHIN_F = "Body/Hips/LegFront/ShinFront";
    constexpr const char* LEG_B = "Body/Hips/LegBack";
    constexpr const char* SHIN_B = "Body/Hips/LegBack/ShinBack";
    auto controller = std::make_shared<platform::AnimatorController>();
    const int layer = controller->AddLayer("Base");
    const auto add = [&](std::shared_ptr<platform::AnimationClip> clip, bool loop) {
      // The state takes the clip's own name, so the name given to Pose is the one by which the
      // state is played.
      controller->AddState(layer, {clip->Name(), clip, 1, loop});
    };
    // Standing guard: fists up.
    add(Pose("idle", 1, {{ARM_F, {{0, 35}}}, {FORE_F, {{0, 80}}}, {ARM_B, {{0, 25}}}, {FORE_B, {{0, 70}}},
                         {CHEST_PATH, {{0, 0}}}, {LEG_F, {{0, 0}}}, {LEG_B, {{0, 0}}}, {SHIN_F, {{0, 0}}},
                         {SHIN_B, {{0, 0}}}}),
        true);
    // Like most of the poses that follow, it starts from the guard's angles (35 and 25 for the
    // arms, 0 for the chest), so leaving "idle" causes no jump. It does not loop and ends bent
    // over.
    add(Pose("halfbend", 0.3f, {{CHEST_PATH, {{0, 0}, {0.3f, -45}}}, {ARM_F, {{0, 35}, {0.3f, 60}}},
                                {ARM_B, {{0, 25}, {0.3f, 50}}}}),
        false);
    add(Pose("halfallbend", 0.3f, {{CHEST_PATH, {{0, 0}, {0.3f, -70}}}, {LEG_F, {{0, 0}, {0.3f, 30}}},
                                   {SHIN_F, {{0, 0}, {0.3f, -40}}}, {ARM_F, {{0, 35}, {0.3f, 90}}}}),
        false);
    // The arm reaches 95 just as the forearm straightens to 0, which puts the fist out in front at
    // 0.15 seconds. Both are back in guard at 0.4, ready for "idle".
    add(Pose("punch", 0.4f, {{ARM_F, {{0, 35}, {0.15f, 95}, {0.4f, 35}}}, {FORE_F, {{0, 80}, {0.15f, 0}, {0.4f, 80}}},
                             {CHEST_PATH, {{0, 0}, {0.15f, -10}, {0.4f, 0}}}}),
        false);
    // The shin is keyed at 0 throughout to keep the leg straight, and the chest leans back 15
    // degrees against the raised leg.
    add(Pose("kick", 0.5f, {{LEG_F, {{0, 0}, {0.2f, 80}, {0.5f, 0}}}, {SHIN_F, {{0, 0}, {0.2f, 0}, {0.5f, 0}}},
                            {CHEST_PATH, {{0, 0}, {0.2f, 15}, {0.5f, 0}}}}),
        false);
    add(Pose("grab", 0.3f, {{ARM_F, {{0, 35}, {0.3f, 85}}}, {FORE_F, {{0, 80}, {0.3f, 20}}},
                            {ARM_B, {{0, 25}, {0.3f, 80}}}, {FORE_B, {{0, 70}, {0.3f, 20}}}}),
        false);
    // Arms almost straight overhead, and held there, since there are no keys that bring them down
    // again.
    add(Pose("lift", 0.4f, {{ARM_F, {{0, 35}, {0.4f, 170}}}, {FORE_F, {{0, 80}, {0.4f, 10}}},
                            {ARM_B, {{0, 25}, {0.4f, 165}}}, {FORE_B, {{0, 70}, {0.4f, 10}}},
                            {CHEST_PATH, {{0, 0}, {0.4f, 8}}}}),
        false);
    // The last keys repeat the first ones so that the loop closes without a jerk. The legs are
    // half a cycle apart, and each arm swings against the leg on its own side: at time 0 the front
    // leg is at 35 and the front arm at -30.
    add(Pose("run", 0.5f, {{LEG_F, {{0, 35}, {0.25f, -35}, {0.5f, 35}}}, {LEG_B, {{0, -35}, {0.25f, 35}, {0.5f, -35}}},
                           {SHIN_F, {{0, -20}, {0.25f, -50}, {0.5f, -20}}}, {SHIN_B, {{0, -50}, {0.25f, -20}, {0.5f, -50}}},
                           {ARM_F, {{0, -30}, {0.25f, 40}, {0.5f, -30}}}, {ARM_B, {{0, 40}, {0.25f, -30}, {0.5f, 40}}},
                           {CHEST_PATH, {{0, -12}}}}),
        true);
    add(Pose("jump", 0.3f, {{LEG_F, {{0, 0}, {0.3f, 50}}}, {SHIN_F, {{0, 0}, {0.3f, -80}}}, {LEG_B, {{0, 0}, {0.3f, 40}}},
                            {SHIN_B, {{0, 0}, {0.3f, -70}}}, {ARM_F, {{0, 35}, {0.3f, 150}}},
                            {ARM_B, {{0, 25}, {0.3f, 140}}}}),
        false);
    // Flat on his back: arms and legs out; the move turns the anchor itself.
    add(Pose("down", 0.3f, {{ARM_F, {{0, 35}, {0.3f, 120}}}, {ARM_B, {{0, 25}, {0.3f, -40}}},
                            {FORE_F, {{0, 80}, {0.3f, 0}}}, {FORE_B, {{0, 70}, {0.3f, 0}}},
                            {LEG_F, {{0, 0}, {0.3f, 10}}}, {LEG_B, {{0, 0}, {0.3f, -10}}}}),
        false);
    // Shin and thigh cancel out at each key (70 and -70, 20 and -20), so the shin stays upright
    // while the knee rises and the foot comes straight down.
    add(Pose("stomp", 0.5f, {{LEG_F, {{0, 0}, {0.2f, 70}, {0.35f, 20}, {0.5f, 0}}},
                             {SHIN_F, {{0, 0}, {0.2f, -70}, {0.35f, -20}, {0.5f, 0}}}}),
        false);
    // Bent right down to pick a weapon up or to reach for a tag; "rebendall" is the one a figure
    // takes whose art faces the other way: its scale mirrors it, so it reaches with the back arm.
    add(Pose("bendall", 0.3f, {{CHEST_PATH, {{0, 0}, {0.3f, -85}}}, {LEG_F, {{0, 0}, {0.3f, 25}}},
                               {SHIN_F, {{0, 0}, {0.3f, -30}}}, {ARM_F, {{0, 35}, {0.3f, 100}}},
                               {FORE_F, {{0, 80}, {0.3f, 10}}}}),
        false);
    add(Pose("rebendall", 0.3f, {{CHEST_PATH, {{0, 0}, {0.3f, -85}}}, {LEG_F, {{0, 0}, {0.3f, 25}}},
                                 {SHIN_F, {{0, 0}, {0.3f, -30}}}, {ARM_B, {{0, 25}, {0.3f, 100}}},
                                 {FORE_B, {{0, 70}, {0.3f, 10}}}}),
        false);
    controller->SetDefaultState(layer, "idle");
    return controller;
  }();
  return poses;
}

// Draws the three shapes the parts are made of, in white so that a part's tint gives its colour.
// Other keys give null.
std::shared_ptr<const platform::Sprite> RingFigure::Generate(std::string_view key) {
  if (key == "Figure/limb")
    return Make(platform::SpriteFactory::RoundedRect(16, 32, 6, Color::White(), 0, Color::White(), 0), key, {0.5f, 1},
                PPU);
  if (key == "Figure/ball") return Make(platform::SpriteFactory::Circle(32, Color::White()), key, {0.5f, 0.5f}, 32);
  if (key == "Figure/torso") {
    // Shoulders wider than the waist; drawn 16 x 32 so that the scale gives its size in units.
    PaintSurface p(32, 32);
    p.Polygon({{6, 32}, {26, 32}, {32, 4}, {29, 0}, {3, 0}, {0, 4}}, PaintSurface::Solid(Color::White()));
    // 32 pixels at 32 to the unit make the shape one unit each way, so a part's width and height
    // serve directly as its scale. The pivot at the bottom middle lets the chest stand on its
    // bone.
    return Make(p.TakeImage(), key, {0.5f, 0}, 32);
  }
  return nullptr;
}

GameObject* RingFigure::Build(std::string_view key, GameObject* parent) {
  const std::optional<int32_t> id = IdOf(key);
  if (!id) return nullptr;
  const WrestlerBaseCard* card = nullptr;
  if (const auto* found = DataLoader::Instance().wrestlers.Find(*id)) card = found->get();
  std::optional<CharacterLook> look;
  if (card) look = CharacterLook::OfCard(*card);
  else platform::Log("RingFigure: {} is no wrestler id; a plain grey figure stands in", *id);

  GameObject* root = platform::CreateObject(std::to_string(*id), parent);
  root->AddComponent<Transform>();
  auto* rig = root->AddComponent<platform::RigRenderer>();
  auto* animator = root->AddComponent<platform::Animator>();
  animator->SetController(Poses());
  GameObject* body = platform::CreateObject("Body", root);
  // A little taller than the referee, as wrestlers are.
  const float height = FIGURE_SCALE * (card ? HeightScale(card->characterHeight) : 1.f);
  // The height goes on the body and not on the root, so the root's own scale stays free for
  // whoever places or mirrors the figure. A wrestler of 6'6" gets 1.3 x 78/72, about 1.41; one
  // without a card gets 1.3.
  body->AddComponent<Transform>()->SetLocalScale({height, height, 1});
  GameObject* bones[BONE_COUNT] = {};
  for (int i = 0; i < BONE_COUNT; ++i) {
    bones[i] = platform::CreateObject(BONES[i].name, BONES[i].parent < 0 ? body : bones[BONES[i].parent]);
    bones[i]->AddComponent<Transform>()->SetLocalPosition(BONES[i].at);
    // Bones are handed to the rig in table order, so their order there matches the bone constants.
    rig->AddBone(Transform::Of(bones[i]));
  }
  // Supplies the shapes when there is no card. Its colours are not used, because Colour is then
  // given null.
  const CharacterLook plain = CharacterLook::Of(0, 0);
  const std::vector<PartSpec> parts = Parts(look ? *look : plain);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const PartSpec& spec = parts[i];
    GameObject* part = platform::CreateObject("Part" + std::to_string(i), bones[spec.bone]);
    auto* at = part->AddComponent<Transform>();
    at->SetLocalPosition(spec.at);
    // A limb's sprite is two units tall, the others one.
    const float tall = std::string_view(spec.sprite) == "Figure/limb" ? 2.f : 1.f;
    // A limb 15 units long is therefore scaled by 7.5. Dropping the division would make limbs
    // twice as long as the gaps between their joints.
    at->SetLocalScale({spec.w, spec.h / tall, 1});
    auto* renderer = part->AddComponent<platform::SpriteRenderer>();
    renderer->SetSprite(platform::Sprite::Load(spec.sprite));
    renderer->SetColor(Colour(look ? &*look : nullptr, spec.role));
    renderer->SetSortingOrder(spec.order);
    rig->AddPart(renderer);
  }
  // The grip hangs 10 units down the front forearm, close to the end of its 10.5 length. As a
  // child of that bone it follows the hand through the poses.
  GameObject* hand = platform::CreateObject("Weapon", bones[FOREARM_FRONT]);
  hand->AddComponent<Transform>()->SetLocalPosition({0, -10, 0});
  auto* character = root->AddComponent<WCharPrefab>();
  // Must agree with the art, where the eye and the front limbs are set to the right.
  character->direction = Direction::RIGHT;
  character->spriteRenderer = rig;
  character->weapon = Transform::Of(hand);
  return root;
}

// Returns the one shared figure for an id, building it on first request. Callers get the template
// itself, so a change made to it shows up for everyone who asks for that id later.
GameObject* RingFigure::Template(int32_t id) {
  static platform::Ref<GameObject> holder;
  static std::map<int32_t, platform::Ref<GameObject>> made;
  // The holder is looked up through a reference that can become empty when the object is gone. The
  // figures were its children, so the map is emptied and a new holder is made.
  if (!holder.Get()) {
    made.clear();
    GameObject* kept = platform::CreateObject("FigureTemplates");
    kept->AddComponent<Transform>();
    // An inactive parent keeps the templates from being drawn or animated in the scene.
    kept->SetActive(false);
    holder = kept;
  }
  // The lookup adds an empty entry for a new id, which reads as null and falls through to
  // building. If no figure comes back, the entry stays empty and the next request tries again.
  if (GameObject* known = made[id].Get()) return known;
  GameObject* figure = platform::Instantiate("Chars1/" + std::to_string(id), holder.Get());
  made[id] = figure;
  return figure;
}

void RingFigure::Register() {
  // The shapes are registered even without an engine, while the figures need one. Both are
  // registered by prefix, and the generators read the rest of the key themselves.
  platform::Sprite::RegisterGenerator("Figure/", [](std::string_view key) { return Generate(key); });
  if (platform::Engine* engine = platform::Engine::TryCurrent())
    engine->RegisterTemplateGenerator(std::string(CHARS), [](std::string_view key, GameObject* parent) {
      return Build(key, parent);
    });
}

}  // namespace tuvex
