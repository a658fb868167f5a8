#include "playback/ring/RingScene.h"

#include <string>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "playback/player/PayPerViewLooks.h"
#include "playback/player/QuickBackdrops.h"
#include "playback/player/QuickSimTemplates.h"
#include "playback/ring/CameraFollow.h"
#include "playback/ring/CameraMoverMixerBehaviour.h"
#include "playback/ring/GlitchCameraShader.h"
#include "playback/player/ShowPlayer.h"
#include "playback/ring/AnimSoundController.h"
#include "playback/ring/CrowdAnimator.h"
#include "playback/ring/RingArt.h"
#include "playback/ring/RingEffects.h"
#include "playback/ring/Referee.h"
#include "platform/assets/Resources.h"
#include "playback/ring/BloodDrip.h"
#include "playback/ring/MatchProps.h"
#include "playback/ring/MoveTemplate.h"
#include "playback/ring/RingFigure.h"
#include "playback/ring/RingLook.h"
#include "playback/ring/RingBanner.h"
#include "playback/ring/WAniationManager.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {
namespace {

using platform::GameObject;
using platform::SpriteRenderer;
using platform::Vector3;

// The ring's corners in world units: the mat's back edge is narrower than its front.
constexpr float BACK_X = 110, BACK_Y = 40, FRONT_X = 140, FRONT_Y = 0;
constexpr float ROPE_HEIGHTS[] = {10, 20, 30};
constexpr float POST_HEIGHT = 38;
constexpr float ROPE_WIDTH = 1.2f;
// Sorting orders, back to front. The ring's group sorts as one unit among the arena's pieces.
constexpr int BACKDROP = -100, CROWD = -95, SCREENS = -90, LIGHTS = -88, BARRIERS = -85, FLOOR = -80, MATS = -75,
              SHADE = -70, RING_GROUP = 0;
// Inside the ring's group.
constexpr int APRON = 0, MAT = 1, LOGO = 2, BACK_ROPES = 3, BACK_POSTS = 4, REFEREE = 9, HOLDER = 10, FRONT_ROPES = 20,
              FRONT_POSTS = 21;
constexpr float CONTROL_HEIGHT = 120;
constexpr int CANVAS_ORDER = 100;

GameObject* Piece(GameObject* parent, const std::string& name, Vector3 at, Vector3 scale = {1, 1, 1}) {
  GameObject* object = platform::CreateObject(name, parent);
  auto* transform = object->AddComponent<platform::Transform>();
  transform->SetLocalPosition(at);
  transform->SetLocalScale(scale);
  return object;
}

SpriteRenderer* Sprite(GameObject* parent, const std::string& name, const std::string& key, Vector3 at, int order,
                       platform::Color color = platform::Color::White(), Vector3 scale = {1, 1, 1}) {
  auto* renderer = Piece(parent, name, at, scale)->AddComponent<SpriteRenderer>();
  renderer->SetSprite(platform::Sprite::Load(key));
  renderer->SetSortingOrder(order);
  renderer->SetColor(color);
  return renderer;
}

// A rope from one post to the next: a unit of rope stretched and turned between the two points.
SpriteRenderer* Rope(GameObject* parent, const std::string& name, platform::Vector2 from, platform::Vector2 to,
                     int order, platform::Color color) {
  const float dx = to.x - from.x, dy = to.y - from.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  SpriteRenderer* rope = Sprite(parent, name, "Ring/rope", {(from.x + to.x) / 2, (from.y + to.y) / 2, 0}, order,
                                color, {length, ROPE_WIDTH / 0.375f, 1});
  platform::Transform::Of(rope->GetGameObject())
      ->SetLocalEulerAngles({0, 0, std::atan2(dy, dx) * 57.29578f});
  return rope;
}

// The ropes of a side at rest ("Idle") or wobbling once when a wrestler bounces off them
// ("MOVE"), then at rest again.
std::shared_ptr<const platform::AnimatorController> RopeWobble() {
  static const std::shared_ptr<const platform::AnimatorController> wobble = [] {
    auto controller = std::make_shared<platform::AnimatorController>();
    const int layer = controller->AddLayer("Base");
    auto rest = std::make_shared<platform::AnimationClip>("Idle", 1);
    rest->AddCurve("", platform::AnimatedProperty::LOCAL_POSITION_X, {{0, 0}});
    auto shake = std::make_shared<platform::AnimationClip>("MOVE", 0.6f);
    shake->AddCurve("", platform::AnimatedProperty::LOCAL_POSITION_X,
                    {{0, 0}, {0.1f, -2.5f}, {0.22f, 1.8f}, {0.34f, -1.1f}, {0.46f, 0.5f}, {0.6f, 0}});
    controller->AddState(layer, {"Idle", rest, 1, true});
    controller->AddState(layer, {"MOVE", shake, 1, false});
    controller->SetDefaultState(layer, "Idle");
    platform::AnimatorController::Transition back;
    back.from = "MOVE";
    back.to = "Idle";
    back.hasExitTime = true;
    controller->AddTransition(layer, back);
    return controller;
  }();
  return wobble;
}

// One set of ropes round the ring (back, front, both sides) at the three heights; the ordinary
// set holds each side's ropes under a side that wobbles.
GameObject* Ropes(GameObject* ring, const std::string& name, bool battleRoyal, ShowPlayer* player,
                  WAniationManager& manager) {
  GameObject* set = Piece(ring, name, {0, 0, 0});
  GameObject* leftSide = battleRoyal ? set : Piece(set, "LeftSide", {0, 0, 0});
  GameObject* rightSide = battleRoyal ? set : Piece(set, "RightSide", {0, 0, 0});
  if (!battleRoyal) {
    for (GameObject* side : {leftSide, rightSide}) side->AddComponent<platform::Animator>()->SetController(RopeWobble());
    manager.leftRopes = leftSide->GetComponent<platform::Animator>();
    manager.rightRopes = rightSide->GetComponent<platform::Animator>();
  }
  const platform::Color authored[] = {RingLook::ROPE1, RingLook::ROPE2, RingLook::ROPE3};
  for (int level = 0; level < 3; ++level) {
    const float h = ROPE_HEIGHTS[level] - (battleRoyal ? 2.f : 0.f);
    const platform::Color color = battleRoyal ? RingLook::BR_ROPE : authored[level];
    const std::string at = std::to_string(level + 1);
    SpriteRenderer* pieces[] = {
        Rope(set, "Back" + at, {-BACK_X, BACK_Y + h}, {BACK_X, BACK_Y + h}, BACK_ROPES, color),
        Rope(leftSide, "Left" + at, {-FRONT_X, FRONT_Y + h}, {-BACK_X, BACK_Y + h}, FRONT_ROPES, color),
        Rope(rightSide, "Right" + at, {FRONT_X, FRONT_Y + h}, {BACK_X, BACK_Y + h}, FRONT_ROPES, color),
        Rope(set, "Front" + at, {-FRONT_X, FRONT_Y + h}, {FRONT_X, FRONT_Y + h}, FRONT_ROPES, color)};
    if (battleRoyal) continue;
    ShowPlayer::Renderers& levelRopes = level == 0 ? player->ropes1 : level == 1 ? player->ropes2 : player->ropes3;
    for (SpriteRenderer* piece : pieces) levelRopes.emplace_back(piece);
  }
  return set;
}

void Corners(GameObject* ring, ShowPlayer& player) {
  const platform::Vector2 corners[] = {{-BACK_X, BACK_Y}, {BACK_X, BACK_Y}, {-FRONT_X, FRONT_Y}, {FRONT_X, FRONT_Y}};
  for (int i = 0; i < 4; ++i) {
    const bool front = i >= 2;
    const std::string at = std::to_string(i + 1);
    const float height = front ? POST_HEIGHT : POST_HEIGHT * 0.9f;
    player.posts.emplace_back(Sprite(ring, "Post" + at, "Ring/post", {corners[i].x, corners[i].y + height / 2, 0},
                                     front ? FRONT_POSTS : BACK_POSTS, RingLook::POST));
    for (int level = 0; level < 3; ++level)
      player.turnbuckles.emplace_back(Sprite(ring, "Turnbuckle" + at + std::to_string(level + 1), "Ring/turnbuckle",
                                             {corners[i].x, corners[i].y + ROPE_HEIGHTS[level], 0},
                                             (front ? FRONT_POSTS : BACK_POSTS) + 1, RingLook::TURNBUCKLE));
  }
}

// The ring in its sorting group: apron, mat and logo, posts, ropes of both kinds, the marks and
// the holder of the moves between the back and the front ropes.
void Ring(GameObject* world, ShowPlayer& player, WAniationManager& manager) {
  GameObject* ring = Piece(world, "Ring", {0, 0, 0});
  auto* group = ring->AddComponent<platform::SortingGroup>();
  group->SetSortingOrder(RING_GROUP);
  manager.ring = group;
  player.ring.emplace_back(Sprite(ring, "Apron", "Ring/apron", {0, FRONT_Y - 11, 0}, APRON, RingLook::APRON));
  player.ring.emplace_back(Sprite(ring, "Mat", "Ring/mat", {0, (BACK_Y + FRONT_Y) / 2, 0}, MAT, RingLook::MAT));
  // The logo lies flat on the mat, so it is seen squashed.
  player.logo = Sprite(ring, "Logo", "Ring/logo", {0, 20, 0}, LOGO, platform::Color::White(), {16, 5.5f, 1});
  Corners(ring, player);
  manager.regularRopes.emplace_back(Ropes(ring, "RegularRopes", false, &player, manager));
  GameObject* brRopes = Ropes(ring, "BRRopes", true, &player, manager);
  brRopes->SetActive(false);
  manager.brRopes.emplace_back(brRopes);
  // The moves stand on the mat, a little in front of its middle.
  GameObject* holder = Piece(ring, "AnimationHolder", {0, 16, 0});
  manager.animationHolder = platform::Transform::Of(holder);
  holder->AddComponent<platform::SortingGroup>()->SetSortingOrder(HOLDER);
  manager.a = platform::Transform::Of(Piece(ring, "A", {-40, 20, 0}));
  manager.b = platform::Transform::Of(Piece(ring, "B", {40, 20, 0}));
  manager.temp = platform::Transform::Of(Piece(ring, "Temp", {0, 20, 0}));
  GameObject* referee = Piece(ring, "Referee", {12, 22, 0});
  auto* figure = Piece(referee, "Figure", {0, 0, 0})->AddComponent<SpriteRenderer>();
  figure->SetSprite(platform::Sprite::Load("Ring/referee"));
  figure->SetSortingOrder(REFEREE);
  auto* poses = referee->AddComponent<platform::Animator>();
  poses->SetController(Referee::Poses());
  auto* official = referee->AddComponent<Referee>();
  official->referee = figure;
  official->animator = poses;
  manager.referee = official;
}

// Four barrier sets along the back of the ringside, one shown per venue; every section is tinted
// with the venue's rail colour.
void Barriers(GameObject* world, ShowPlayer& player, WAniationManager& manager) {
  for (int set = 0; set < 4; ++set) {
    GameObject* rails = Piece(world, "Rails" + std::to_string(set), {0, 56, 0});
    for (int i = 0; i < 4; ++i)
      player.railSprites.emplace_back(Sprite(rails, "Section" + std::to_string(i),
                                             "Ring/barrier/" + std::to_string(set), {-150.f + 100.f * i, 0, 0},
                                             BARRIERS, RingLook::BARRIER));
    rails->SetActive(set == 0);
    manager.rails.emplace_back(rails);
  }
}

void Floors(GameObject* world, ShowPlayer& player) {
  for (int kind = 0; kind < 2; ++kind) {
    GameObject* floor = Piece(world, "Floor" + std::to_string(kind), {0, -4, 0});
    Sprite(floor, "Boards", "Ring/floor/" + std::to_string(kind), {0, 0, 0}, FLOOR);
    floor->SetActive(kind == 1);
    player.floors.emplace_back(floor);
  }
  const Vector3 mats[] = {{-172, 14, 0}, {172, 14, 0}, {-70, -34, 0}, {0, -34, 0}, {70, -34, 0}};
  for (int i = 0; i < 5; ++i) {
    GameObject* parent = Piece(world, "Mat" + std::to_string(i), mats[i]);
    player.mats.emplace_back(
        Sprite(parent, "Pad", "Ring/ringsideMat", {0, 0, 0}, MATS, RingLook::RINGSIDE_MAT, {i < 2 ? 0.6f : 1.1f, 1, 1}));
    parent->SetActive(false);
  }
  player.shadeIn = platform::Sprite::Load("Ring/shadeIn");
  player.shadeOut = platform::Sprite::Load("Ring/shadeOut");
  player.shade = Sprite(world, "Shade", "Ring/shadeOut", {0, 6, 0}, SHADE);
}

// The stands: the venue's backdrop, the crowd, the screens that show the show's pictures, the
// signs along the wall and the lights over the ring. The show pictures and logos are drawn at
// 100 pixels a unit; their places scale them up to the arena's size.
void Arena(GameObject* world, ShowPlayer& player, WAniationManager& manager) {
  player.venue = Sprite(world, "Venue", "Venues/0", {0, RingScene::CAMERA_Y, 0}, BACKDROP);
  player.venue->SetSprite(nullptr);
  GameObject* crowd = Piece(world, "Crowd", {0, 0, 0});
  crowd->AddComponent<CrowdAnimator>()->Populate(380, 66, 150, CROWD);
  manager.crowd = crowd;
  const struct {
    const char* name;
    float x, y, scale;
    WAniationManager::Renderers& places;
  } screens[] = {{"ScreenB", -130, 128, 12, manager.showB}, {"ScreenA", 0, 132, 15, manager.showA},
                 {"ScreenC", 130, 128, 12, manager.showC}};
  for (const auto& screen : screens) {
    const float frame = screen.scale / 15.f;
    Sprite(world, std::string(screen.name) + "Frame", "Ring/sign", {screen.x, screen.y, 0}, SCREENS,
           RingLook::LOGO_FIELD, {0.55f * frame, 1.5f * frame, 1});
    screen.places.emplace_back(Sprite(world, screen.name, "Ring/logo", {screen.x, screen.y, 0}, SCREENS + 1,
                                      platform::Color::White(), {screen.scale, screen.scale, 1}));
  }
  for (int i = 0; i < 5; ++i) {
    const float x = -160.f + 80.f * i;
    player.signs.emplace_back(Sprite(world, "Sign" + std::to_string(i), "Ring/sign", {x, 70, 0}, SCREENS + 2,
                                     RingLook::SIGN, {0.9f, 0.55f, 1}));
    if (i == 1 || i == 3)
      manager.showA.emplace_back(Sprite(world, "SignLogo" + std::to_string(i), "Ring/logo", {x, 70, 0}, SCREENS + 3,
                                        platform::Color::White(), {5, 5, 1}));
  }
  Sprite(world, "LightLeft", "Ring/light", {-60, 95, 0}, LIGHTS, RingLook::LIGHT);
  Sprite(world, "LightRight", "Ring/light", {60, 95, 0}, LIGHTS, RingLook::LIGHT);
}

// The mic spots' and skits' pieces, hidden until they stage one.
void Staging(GameObject* world, WAniationManager& manager) {
  GameObject* staging = Piece(world, "Staging", {0, 0, 0});
  const struct {
    const char* name;
    platform::Ref<SpriteRenderer>& field;
    Vector3 at;
  } pieces[] = {{"Sophite", manager.sophite, {0, 60, 0}},     {"Merch", manager.merch, {-120, 40, 0}},
                {"Crowde", manager.crowde, {0, 100, 0}},      {"Curtain", manager.curtain, {-60, 80, 0}},
                {"Curtain1", manager.curtain1, {60, 80, 0}}, {"Background", manager.background, {0, 51, 0}}};
  for (const auto& piece : pieces) {
    SpriteRenderer* renderer = Sprite(staging, piece.name, "Ring/curtain", piece.at, SCREENS + 5);
    renderer->GetGameObject()->SetActive(false);
    piece.field = renderer;
  }
  // The backdrop a mic spot or skit is played before, the curtain's first child, and the mask
  // its speakers show inside.
  GameObject* front = manager.curtain->GetGameObject();
  SpriteRenderer* backdrop = Sprite(front, "Backdrop", "Ring/curtain", {0, 0, 0}, SCREENS + 6);
  backdrop->SetColor({0, 0, 0, 1});
  GameObject* maskObject = Piece(front, "StageMask", {0, 0, 0}, {4, 2, 1});
  maskObject->AddComponent<platform::SpriteMask>()->SetSprite(platform::Sprite::Load("Ring/curtain"));
}

// What the preparation stages with: the holder of the set pieces and props, the ringside places
// the props' parts are scattered over, the match scripts and the mic spots' and skits' layouts.
void Stage(GameObject* world, ShowPlayer& player) {
  player.specialContainer = platform::Transform::Of(Piece(world, "Special", {0, 0, 0}));
  GameObject* places = Piece(world, "Points", {0, 0, 0});
  const Vector3 points[] = {{-178, -20, 0}, {-160, -26, 0}, {-170, 2, 0}, {-150, -12, 0},
                            {178, -20, 0},  {160, -26, 0},  {170, 2, 0},  {150, -12, 0}};
  for (int i = 0; i < 8; ++i)
    player.points.emplace_back(platform::Transform::Of(Piece(places, "Point" + std::to_string(i), points[i])));
  auto script = [](const std::string& name) {
    auto text = platform::Resources::LoadText("Scripts/" + name);
    return text ? text->text : std::string();
  };
  for (int i = 1; i <= 8; ++i) player.randomPaths.push_back(script("path" + std::to_string(i)));
  for (int i = 0; i < 3; ++i) player.tutorial[static_cast<std::size_t>(i)] = script("tutorial" + std::to_string(i + 1));
  player.tagteam = script("tagteam");
  player.bra = script("bra");
  if (WAniationManager* manager = player.animManger.Get()) {
    auto finishers = platform::Resources::LoadText("shows/finishers");
    manager->finishers = finishers ? finishers->text : std::string();
  }
  player.brb = script("brb");
  using Layout = ShowPlayer::CustomLayout;
  player.customLayouts = {
      Layout{ShowPlayer::TWO_SPEAKERS, {{-30, 0}, {30, 0}}, {{1, 1}, {1, 1}}},
      Layout{1204, {{-50, 0}, {0, 4}, {50, 0}}, {{0.9f, 0.9f}, {1, 1}, {0.9f, 0.9f}}},
      Layout{1205, {{-60, 0}, {-20, 4}, {20, 4}, {60, 0}}, {{0.9f, 0.9f}, {1, 1}, {1, 1}, {0.9f, 0.9f}}},
      Layout{1206, {{0, 0}, {-45, 0}, {45, 0}}, {{1.1f, 1.1f}, {1, 1}, {1, 1}}},
      Layout{301, {{-20, 0}, {20, 0}, {60, 0}}, {{1.2f, 1.2f}, {1, 1}, {1, 1}}}};
  player.micskitLayout =
      Layout{297, {{0, 0}, {-40, 0}, {40, 0}, {-80, 0}, {80, 0}, {-120, 0}}, {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}};
}

// The ring's three sound sources (effects, grunts, crowd) with its clips.
void Sounds(GameObject* world) {
  GameObject* sounds = Piece(world, "Sounds", {0, 0, 0});
  auto* controller = sounds->AddComponent<AnimSoundController>();
  controller->audioSource = Piece(sounds, "Effects", {0, 0, 0})->AddComponent<platform::AudioSource>();
  controller->additionalSource = Piece(sounds, "Grunts", {0, 0, 0})->AddComponent<platform::AudioSource>();
  auto* crowd = Piece(sounds, "Crowd", {0, 0, 0})->AddComponent<platform::AudioSource>();
  crowd->SetVolume(AnimSoundController::CROWD_VOLUME);
  controller->crowdSource = crowd;
  controller->LoadClips();
}

platform::UIImage* Black(GameObject* canvas, const std::string& name) {
  platform::RectTransform* rect = platform::RectTransform::Create(name, canvas);
  rect->Stretch();
  auto* image = rect->GetGameObject()->AddComponent<platform::UIImage>();
  image->SetSprite("ui/white");
  image->SetColor(platform::Color(0, 0, 0, 0));
  image->SetRaycastTarget(false);
  return image;
}

platform::UILabel* Control(GameObject* row, const std::string& name, const std::string& text, float width, float right,
                           platform::Color color, void (ShowPlayer::*press)(), ShowPlayer* player) {
  platform::UIButton* button = ShellWidgets::Button(row, name, text, {width, CONTROL_HEIGHT}, color);
  platform::RectTransform::Of(button->GetGameObject())->Place({1, 0}, {-right, 0}, {width, CONTROL_HEIGHT});
  platform::Ref<ShowPlayer> owner(player);
  button->onClick.Add([owner, press] {
    if (ShowPlayer* target = owner.Get()) (target->*press)();
  });
  auto* label = button->GetGameObject()->GetComponentInChildren<platform::UILabel>(true);
  if (label) label->SetAutoSize(true, 32, 44);
  return label;
}

// The landscape canvas: the controls in a row at the bottom right, over the floor in front of the
// ring, where they hide neither the ring nor the screens; the transition over them and
// the skip fade over everything; neither black catches a tap.
void Canvas(ShowPlayer& player) {
  platform::RectTransform* rootRect = platform::RectTransform::Create("RingCanvas", nullptr);
  GameObject* root = rootRect->GetGameObject();
  root->AddComponent<platform::Canvas>()->SetSortingOrder(CANVAS_ORDER);
  root->AddComponent<platform::CanvasScaler>()->SetReferenceResolution({RingScene::WIDTH, RingScene::HEIGHT});
  platform::RectTransform* row = platform::RectTransform::Create("Controls", root);
  row->Place({1, 0}, {-24, 24}, {1500, CONTROL_HEIGHT});
  GameObject* controls = row->GetGameObject();
  player.speed = Control(controls, "Speed", "1x", 200, 0, RingLook::CONTROL, &ShowPlayer::SpeedUp, &player);
  Control(controls, "SkipSegment", "SKIP SEGMENT", 380, 224, RingLook::CONTROL, &ShowPlayer::PressSkipSegment,
          &player);
  Control(controls, "Skip", "SKIP SHOW", 320, 628, RingLook::CONTROL_SKIP, &ShowPlayer::Skip, &player);
  player.quick = Control(controls, "QuickSim", "Quick Sim On", 420, 972, RingLook::CONTROL, &ShowPlayer::SwithQuickSim,
                         &player);
  RingBanner::Build(platform::Transform::Of(player.GetGameObject())->ParentTransform()->GetGameObject(), root,
                    *player.animManger.Get());
  player.transition = Black(root, "Transition");
  player.fader = Black(root, "Fader");
}

}  // namespace

void RingScene::Build() {
  RingArt::Register();
  RingFigure::Register();
  BloodDrip::Register();
  RingEffects::Register();
  MoveTemplate::Register();
  MatchProps::Register();
  QuickBackdrops::Register();
  CameraMoverMixerBehaviour::Register();
  // The mic spots' speakers stand on a layer of their own in front of the arena's pieces.
  platform::SpriteRenderer::SetSortingLayers({"Default", "Background"});
  GameObject* cameraObject = platform::CreateObject("RingCamera");
  cameraObject->AddComponent<platform::Transform>()->SetLocalPosition({CAMERA_X, CAMERA_Y, CAMERA_Z});
  auto* camera = cameraObject->AddComponent<platform::Camera>();
  camera->SetOrthographicSize(ORTHO_SIZE);
  camera->SetBackgroundColor(RingLook::ARENA_NIGHT);
  camera->SetDepth(1);
  cameraObject->AddComponent<CameraFollow>();
  // The glitch is there for a show that wants it, off as the ring opens.
  cameraObject->AddComponent<GlitchCameraShader>()->SetEnabled(false);

  GameObject* world = Piece(nullptr, "Arena", {0, 0, 0});
  world->SetActive(false);
  GameObject* managerObject = Piece(world, "AnimationManager", {0, 0, 0});
  auto* manager = managerObject->AddComponent<WAniationManager>();
  GameObject* playerObject = Piece(world, "ShowPlayer", {0, 0, 0});
  auto* player = playerObject->AddComponent<ShowPlayer>();
  player->animManger = manager;
  player->p4vColors = PayPerViewLooks::For(0);
  player->secondColors = PayPerViewLooks::For(1);
  Arena(world, *player, *manager);
  Barriers(world, *player, *manager);
  Floors(world, *player);
  Ring(world, *player, *manager);
  Staging(world, *manager);
  Stage(world, *player);
  Sounds(world);
  Canvas(*player);
  QuickSimTemplates::Build(world, *player);
  // The arena's canvases are seen through the ring's camera: named, it is not searched for among
  // every object each time a canvas places a graphic.
  for (platform::Canvas* canvas : world->GetComponentsInChildren<platform::Canvas>(true)) canvas->SetWorldCamera(camera);
  // Everything is wired before anything wakes: the player starts on a finished scene.
  world->SetActive(true);
}

}  // namespace tuvex
