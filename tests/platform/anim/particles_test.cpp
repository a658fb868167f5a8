// Particle emitters: seeded bursts and lifetimes, steady emission, gravity, shapes, start sizes,
// local and world space, Play/Stop/Clear, play on enable, drawing in a canvas and in the world,
// and the rule that effects never draw from the game's shared generator.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/anim/ParticleSystem.h"
#include "platform/core/Random.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "support/ui_fixture.h"

namespace {

using namespace platform;
using namespace tuvex::test;

// Drives ParticleSystem objects through short scripted scenes and checks how many particles live,
// where they are and how they look. Emitter builds a system that is already playing but gives off
// nothing, and each test then adds a burst, a rate or a direct Emit. Time passes either through
// the engine (RunFrame, Advance) or through Simulate, which steps one system without an engine
// frame. Results are read from ParticleCount and Particles, from the mesh that PopulateMesh fills,
// or from pixels, where Render has to come before At because At reads the surface that Render
// stores.
class ParticlesTest : public UiTest {
 protected:
  // Frees the surface kept by the last Render. A test that never rendered still has null here and
  // skips the call.
  void TearDown() override {
    if (surface) SDL_FreeSurface(surface);
    UiTest::TearDown();
  }
  // A world emitter at the origin that only emits what a test asks for.
  ParticleSystem* Emitter(const std::string& name = "Fx", uint32_t seed = 1) {
    GameObject* object = CreateObject(name);
    object->AddComponent<Transform>();
    auto* ps = object->AddComponent<ParticleSystem>();
    ps->SetRandomSeed(seed);
    // The system plays as soon as it is added, so the rate is zeroed before any frame can run.
    // Zero speed and a box of zero size then put new particles on the emitter's own position, at
    // rest, until a test changes that.
    ps->SetRateOverTime(0);
    ps->SetStartLifetime(1, 1);
    ps->SetStartSpeed(0, 0);
    ps->SetShape(ParticleSystem::Shape::BOX);
    ps->SetShapeScale({0, 0, 0});
    return ps;
  }
  // Replaces the previous surface, so pixels read before a second Render have to be compared
  // before it. The result goes into a field because ASSERT_NE can only be used in a function that
  // returns void.
  void Render() {
    if (surface) SDL_FreeSurface(surface);
    surface = UIRuntime::Get().RenderToSurface();
    ASSERT_NE(surface, nullptr);
  }
  // Red, green, blue at (x, y) from the lower-left.
  std::vector<int> At(int x, int y) const {
    // Surface rows run from the top down while y counts from the bottom, so the row is flipped: on
    // a surface 1920 high, y 0 reads row 1919 and y 960 reads row 959. The pitch counts bytes,
    // which is why the arithmetic is done on a byte pointer, with 4 bytes a pixel.
    const auto* p = static_cast<const uint8_t*>(surface->pixels) + (surface->h - 1 - y) * surface->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }

  // Owned by the fixture: Render frees the old one and TearDown the last one.
  SDL_Surface* surface = nullptr;
};

// The clock reads about 0.03, 0.53, 1.13, 1.73 and 3.23 s at the five checks. The 30 particles of
// the first burst die just after 1 s and the 5 of the second just after 1.5 s, so the counts run
// 30, 35, 5, 0, 0.
TEST_F(ParticlesTest, BurstEmitsItsCountAndTheParticlesDieAtTheEndOfTheirLifetime) {
  ParticleSystem* ps = Emitter();
  ps->SetLooping(false);
  ps->SetDuration(3);
  ps->AddBurst(0, 30);
  ps->AddBurst(0.5f, 5);
  ps->SetStartLifetime(1, 1);
  EXPECT_TRUE(ps->IsPlaying());  // played on enable
  engine->RunFrame();
  EXPECT_EQ(ps->ParticleCount(), 30);
  engine->Advance(0.5);
  EXPECT_EQ(ps->ParticleCount(), 35);
  engine->Advance(0.6);  // the first burst is past its second
  EXPECT_EQ(ps->ParticleCount(), 5);
  engine->Advance(0.6);
  EXPECT_EQ(ps->ParticleCount(), 0);
  // Playing follows the 3 second cycle and not the number of live particles: at 1.73 s the system
  // is empty and still playing.
  EXPECT_TRUE(ps->IsPlaying());
  engine->Advance(1.5);  // past the duration of a cycle that does not loop
  EXPECT_FALSE(ps->IsPlaying());
  EXPECT_EQ(ps->ParticleCount(), 0);
}

// Looping is never set here, so the test also relies on it being the default. With a lifetime of
// 10 s nothing dies, and the count is the sum of the births: 4 cycles of 4. The extra 0.05 s
// carries the clock past the start of the fourth cycle.
TEST_F(ParticlesTest, LoopingBurstFiresOncePerCycle) {
  ParticleSystem* ps = Emitter();
  ps->SetDuration(1);
  ps->AddBurst(0, 4);
  ps->SetStartLifetime(10, 10);
  engine->Advance(3.05);
  EXPECT_EQ(ps->ParticleCount(), 16);  // cycles starting at 0, 1, 2 and 3
}

// A lifetime of 100 s keeps deaths out of the count. At 12 a second a frame is due only a fraction
// of a particle, so the count may be one off at the moment of the check.
TEST_F(ParticlesTest, RateEmitsSteadilyOverTimeAndRespectsTheCap) {
  ParticleSystem* ps = Emitter();
  ps->SetStartLifetime(100, 100);
  ps->SetRateOverTime(12);
  engine->Advance(1.0);
  EXPECT_NEAR(ps->ParticleCount(), 12, 1);
  engine->Advance(1.0);
  EXPECT_NEAR(ps->ParticleCount(), 24, 1);
  // Without the cap the next 2 s would bring the count to about 48. It stops at exactly 25.
  ps->SetMaxParticles(25);
  engine->Advance(2.0);
  EXPECT_EQ(ps->ParticleCount(), 25);
}

// With lifetimes spread evenly from 1 to 2 s, about half of the 200 should be left at 1.5 s. The
// bounds of 40 and 160 are wide enough for chance but still rule out all particles dying together.
// At 2.1 s even the longest life is over.
TEST_F(ParticlesTest, LifetimeRandomBetweenTwoConstantsThinsOutGradually) {
  ParticleSystem* ps = Emitter();
  ps->SetStartLifetime(1, 2);
  ps->Emit(200);
  ps->Simulate(1.5f);
  EXPECT_GT(ps->ParticleCount(), 40);
  EXPECT_LT(ps->ParticleCount(), 160);
  ps->Simulate(0.6f);
  EXPECT_EQ(ps->ParticleCount(), 0);
}

// The still emitter is the control: it gets the same lifetime, burst and frames, so a difference
// between the two comes from the gravity modifier alone.
TEST_F(ParticlesTest, GravityPullsParticlesDownAndWithoutItTheyStay) {
  ParticleSystem* still = Emitter("Still");
  ParticleSystem* falling = Emitter("Falling");
  falling->SetGravityModifier(1);
  for (ParticleSystem* ps : {still, falling}) {
    ps->SetStartLifetime(10, 10);
    ps->Emit(5);
  }
  engine->Advance(1.0);
  for (const auto& p : still->Particles()) EXPECT_FLOAT_EQ(p.position.y, 0);
  ASSERT_EQ(falling->ParticleCount(), 5);
  for (const auto& p : falling->Particles()) {
    // Half g t squared, integrated frame by frame: close to 4.9 units after a second.
    EXPECT_LT(p.position.y, -4.5f);
    // Stepping overshoots the exact 4.9 a little. With the velocity updated before the position,
    // 30 frames of 1/30 s give 9.81 * 465 / 900, about 5.07, which is inside the bounds.
    EXPECT_GT(p.position.y, -5.5f);
    EXPECT_LT(p.velocity.y, -9.5f);
  }
}

// In local space the stored position is relative to the turned emitter, so world down has to be
// turned back before it is applied. At 90 degrees it becomes local -x. Applied along local -y
// instead, the fall would come out along world +x.
TEST_F(ParticlesTest, GravityIsWorldDownEvenWhenTheEmitterIsTurned) {
  ParticleSystem* ps = Emitter();
  Transform::Of(ps->GetGameObject())->SetLocalRotation(Quaternion::Euler(0, 0, 90));
  ps->SetGravityModifier(1);
  ps->SetSimulationSpace(ParticleSystem::Space::LOCAL);
  ps->SetStartLifetime(10, 10);
  ps->Emit(1);
  // The whole second is a single step here: the velocity first becomes -9.81 and then moves the
  // particle for one second. The expected drop is therefore 9.81 and not the 4.9 of a fine
  // integration.
  ps->Simulate(1);
  const Vector3 world = Transform::Of(ps->GetGameObject())->TransformPoint(ps->Particles()[0].position);
  EXPECT_NEAR(world.x, 0, 1e-3);
  EXPECT_NEAR(world.y, -9.81, 1e-2);
}

// The 10 s lifetime outlasts the whole test, so the count can only fall through Clear or
// Stop(true). That makes the exact comparison with live possible after a second without emission.
TEST_F(ParticlesTest, StopEndsEmissionButKeepsLiveParticlesAndClearRemovesThem) {
  ParticleSystem* ps = Emitter();
  ps->SetStartLifetime(10, 10);
  ps->SetRateOverTime(30);
  engine->Advance(1.0);
  const int live = ps->ParticleCount();
  EXPECT_GT(live, 20);
  ps->Stop();
  EXPECT_FALSE(ps->IsPlaying());
  engine->Advance(1.0);
  EXPECT_EQ(ps->ParticleCount(), live);
  ps->Clear();
  EXPECT_EQ(ps->ParticleCount(), 0);
  ps->Play();
  engine->Advance(1.0);
  EXPECT_GT(ps->ParticleCount(), 20);
  // With true, Stop also removes the live particles at once, with no frame in between.
  ps->Stop(true);
  EXPECT_EQ(ps->ParticleCount(), 0);
  EXPECT_FALSE(ps->IsPlaying());
}

TEST_F(ParticlesTest, PlayOnEnableCanBeTurnedOffAndDisablingClears) {
  GameObject* object = CreateObject("Fx");
  object->AddComponent<Transform>();
  // The object is switched off before the component is added, so the component is not enabled
  // until SetPlayOnEnable(false) has been set. Emitter cannot be used here, as it adds the system
  // to an active object and the system would start playing at once.
  object->SetActive(false);
  auto* ps = object->AddComponent<ParticleSystem>();
  ps->SetPlayOnEnable(false);
  ps->SetRateOverTime(30);
  object->SetActive(true);
  engine->Advance(0.5);
  EXPECT_FALSE(ps->IsPlaying());
  EXPECT_EQ(ps->ParticleCount(), 0);
  ps->Play();
  engine->Advance(0.5);
  EXPECT_GT(ps->ParticleCount(), 0);
  // Disabling empties the system within the call, before another frame runs.
  object->SetActive(false);
  EXPECT_EQ(ps->ParticleCount(), 0);
  engine->Advance(0.5);
  EXPECT_EQ(ps->ParticleCount(), 0);
}

// Positions and velocities are compared exactly, because the same seed must give the same draws in
// the same order. A and B emit one after the other, so a generator shared between them would hand
// B different numbers.
TEST_F(ParticlesTest, TheSameSeedGivesTheSameParticlesAndAnotherSeedOthers) {
  ParticleSystem* a = Emitter("A", 99);
  ParticleSystem* b = Emitter("B", 99);
  ParticleSystem* c = Emitter("C", 100);
  for (ParticleSystem* ps : {a, b, c}) {
    ps->SetShape(ParticleSystem::Shape::SPHERE);
    // Undoes the zero scale that Emitter sets.
    ps->SetShapeScale({1, 1, 1});
    ps->SetShapeRadius(2);
    ps->SetStartSpeed(1, 3);
    ps->Emit(10);
  }
  int differ = 0;
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(a->Particles()[i].position, b->Particles()[i].position);
    EXPECT_EQ(a->Particles()[i].velocity, b->Particles()[i].velocity);
    if (!(a->Particles()[i].position == c->Particles()[i].position)) ++differ;
  }
  EXPECT_EQ(differ, 10);
}

TEST_F(ParticlesTest, StartSizeIsDrawnPerAxisBetweenItsConstants) {
  ParticleSystem* ps = Emitter();
  ps->SetStartSize({1, 10}, {2, 20});
  ps->Emit(100);
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  int squareish = 0;
  for (const auto& p : ps->Particles()) {
    minX = std::min(minX, p.size.x);
    maxX = std::max(maxX, p.size.x);
    minY = std::min(minY, p.size.y);
    maxY = std::max(maxY, p.size.y);
    // Drawn apart, the axes do not move together.
    if ((p.size.x - 1) * 10 - (p.size.y - 10) < 0) ++squareish;
  }
  EXPECT_GE(minX, 1);
  EXPECT_LE(maxX, 2);
  EXPECT_GE(minY, 10);
  EXPECT_LE(maxY, 20);
  // Staying within the range is not enough: the draws must also come near both ends, or a constant
  // size would pass.
  EXPECT_LT(minX, 1.2f);
  EXPECT_GT(maxX, 1.8f);
  EXPECT_GT(squareish, 20);
  EXPECT_LT(squareish, 80);
}

// Covers each shape with particles made directly by Emit, with no time passing, so positions and
// velocities are those at birth.
TEST_F(ParticlesTest, ShapesPlaceAndAimParticles) {
  ParticleSystem* cone = Emitter("Cone");
  cone->SetShapeScale({1, 1, 1});
  cone->SetShape(ParticleSystem::Shape::CONE);
  // At angle 0 the cone aims straight up: the full speed of 2 goes into y, and the particles start
  // on a flat disc of radius 3 in the x-z plane.
  cone->SetConeAngle(0);
  cone->SetShapeRadius(3);
  cone->SetStartSpeed(2, 2);
  cone->Emit(50);
  float rim = 0;
  for (const auto& p : cone->Particles()) {
    rim = std::max(rim, std::hypot(p.position.x, p.position.z));
    EXPECT_NEAR(p.velocity.x, 0, 1e-5);
    EXPECT_NEAR(p.velocity.y, 2, 1e-5);
    EXPECT_LE(std::hypot(p.position.x, p.position.z), 3.0f + 1e-4f);
    EXPECT_EQ(p.position.y, 0);
  }
  EXPECT_GT(rim, 2.0f);
  ParticleSystem* wide = Emitter("Wide");
  wide->SetShape(ParticleSystem::Shape::CONE);
  wide->SetConeAngle(45);
  wide->SetShapeRadius(1);
  wide->SetStartSpeed(1, 1);
  wide->Emit(200);
  float widest = 0;
  for (const auto& p : wide->Particles()) {
    EXPECT_GT(p.velocity.y, 0.7f - 1e-4f);  // within 45 degrees of up
    widest = std::max(widest, std::fabs(p.velocity.x));
  }
  // The largest sideways speed at 45 degrees is sin 45, about 0.71, so passing 0.5 shows that the
  // cone really opens.
  EXPECT_GT(widest, 0.5f);

  ParticleSystem* box = Emitter("Box");
  box->SetShape(ParticleSystem::Shape::BOX);
  box->SetShapeScale({4, 2, 0});
  box->Emit(100);
  float spanX = 0;
  for (const auto& p : box->Particles()) {
    // The box scale is a full width: 4 by 2 reaches 2 to each side and 1 up and down.
    EXPECT_LE(std::fabs(p.position.x), 2);
    EXPECT_LE(std::fabs(p.position.y), 1);
    spanX = std::max(spanX, std::fabs(p.position.x));
  }
  EXPECT_GT(spanX, 1.5f);

  ParticleSystem* sphere = Emitter("Sphere");
  sphere->SetShape(ParticleSystem::Shape::SPHERE);
  sphere->SetShapeScale({1, 1, 1});
  sphere->SetShapeRadius(2);
  sphere->SetStartSpeed(1, 1);
  sphere->Emit(200);
  int down = 0;
  float farthest = 0;
  for (const auto& p : sphere->Particles()) {
    EXPECT_LE(p.position.Length(), 2.0f + 1e-4f);
    farthest = std::max(farthest, p.position.Length());
    if (p.velocity.y < 0) ++down;
  }
  EXPECT_GT(farthest, 1.5f);
  // Directions leave the sphere all round, so about 100 of the 200 should head down.
  EXPECT_GT(down, 50);
  EXPECT_LT(down, 150);
}

// The local emitter never has its space set, so local is also checked as the default. Both emit at
// x 5 and are then moved to x 8 without a frame between.
TEST_F(ParticlesTest, WorldSpaceParticlesStayBehindWhenTheEmitterMovesAndLocalOnesFollow) {
  ParticleSystem* local = Emitter("Local");
  ParticleSystem* world = Emitter("World");
  world->SetSimulationSpace(ParticleSystem::Space::WORLD);
  for (ParticleSystem* ps : {local, world}) {
    ps->SetStartSize({1, 1}, {1, 1});
    Transform::Of(ps->GetGameObject())->SetLocalPosition({5, 0, 0});
    ps->Emit(1);
    Transform::Of(ps->GetGameObject())->SetLocalPosition({8, 0, 0});
  }
  auto centreX = [](const ParticleSystem* ps) {
    Mesh mesh;
    ps->PopulateMesh(mesh);
    float sum = 0;
    for (const UIVertex& v : mesh.Batches().at(0).vertices) sum += v.position.x;
    // One particle is one quad of four vertices, so their mean is its centre. The mesh is in the
    // emitter's space, which is why the world particle shows up at 5 - 8 = -3.
    return sum / 4;
  };
  EXPECT_NEAR(centreX(local), 0, 1e-4);   // in the emitter's own space, it moved along
  EXPECT_NEAR(centreX(world), -3, 1e-4);  // left where it was made, 3 units behind
}

TEST_F(ParticlesTest, ColourAndSizeBlendOverEachParticlesLife) {
  ParticleSystem* ps = Emitter();
  ps->SetStartLifetime(2, 2);
  ps->SetStartSize({10, 10}, {10, 10});
  ps->SetColorOverLifetime(Color::White(), Color(1, 1, 1, 0));
  ps->SetSizeOverLifetime(1, 0);
  ps->Emit(1);
  // One second is half of the 2 s life, so alpha is half way from 1 to 0 and the size is 10 * 0.5
  // = 5.
  ps->Simulate(1);
  Mesh mesh;
  ps->PopulateMesh(mesh);
  const auto& v = mesh.Batches().at(0).vertices;
  ASSERT_EQ(v.size(), 4u);
  EXPECT_NEAR(v[0].color.a, 0.5f, 1e-4);
  // Vertices 0 and 2 are opposite corners, so their x distance is the width.
  EXPECT_NEAR(v[2].position.x - v[0].position.x, 5, 1e-4);
}

// The first eight numbers after a seed are recorded, then the same seed is set again and a busy
// emitter runs before eight more are taken. One draw by the emitter from the shared generator
// would shift the second list. Speed, lifetime, size, cone, rate and burst are all in use so that
// their draws are covered.
TEST_F(ParticlesTest, ParticleUpdatesNeverDrawFromTheGameGenerator) {
  SeedRandom(1234);
  std::vector<float> expected;
  for (int i = 0; i < 8; ++i) expected.push_back(RandomFraction());

  SeedRandom(1234);
  ParticleSystem* ps = Emitter();
  ps->SetShape(ParticleSystem::Shape::CONE);
  ps->SetStartSpeed(1, 5);
  ps->SetStartLifetime(0.5f, 1.5f);
  ps->SetStartSize({1, 1}, {3, 3});
  ps->SetRateOverTime(50);
  ps->AddBurst(0, 20);
  engine->Advance(2.0);
  ASSERT_GT(ps->ParticleCount(), 0);
  std::vector<float> got;
  for (int i = 0; i < 8; ++i) got.push_back(RandomFraction());
  EXPECT_EQ(got, expected);
}

// The box is only 10 by 10 while the particle is 100 wide, so the particle reaches 50 pixels from
// the centre and is not cut to the box. The point 40 to the right and 40 up is red, the point 60
// to the right is background.
TEST_F(ParticlesTest, DrawsInsideACanvasAsAGraphic) {
  auto* rt = Box("Fx", nullptr, 540, 960, 10, 10);
  auto* ps = rt->GetGameObject()->AddComponent<ParticleSystem>();
  ps->SetRateOverTime(0);
  ps->SetShape(ParticleSystem::Shape::BOX);
  ps->SetShapeScale({0, 0, 0});
  ps->SetStartSpeed(0, 0);
  ps->SetStartSize({100, 100}, {100, 100});
  ps->SetStartColor(Color::Red());
  EXPECT_FALSE(ps->RaycastTarget());
  Render();
  EXPECT_EQ(At(540, 960), (std::vector<int>{0x0D, 0x10, 0x20}));  // nothing alive yet
  ps->Emit(1);
  Render();
  EXPECT_EQ(At(540, 960), (std::vector<int>{255, 0, 0}));
  EXPECT_EQ(At(580, 1000), (std::vector<int>{255, 0, 0}));
  EXPECT_EQ(At(600, 960), (std::vector<int>{0x0D, 0x10, 0x20}));
}

TEST_F(ParticlesTest, DrawsInTheWorldThroughTheCameraBySortingOrder) {
  GameObject* camObject = CreateObject("Camera");
  camObject->AddComponent<Transform>();
  // The orthographic size is half the view height: 1920 pixels over 19.2 units gives 100 a unit.
  camObject->AddComponent<Camera>()->SetOrthographicSize(9.6f);  // 100 pixels a unit
  // Made first, the front one still draws on top by its order.
  ParticleSystem* front = Emitter("Front");
  ParticleSystem* back = Emitter("Back");
  back->SetStartColor(Color::Blue());
  front->SetStartColor(Color::Green());
  back->SetStartSize({2, 2}, {2, 2});
  front->SetStartSize({1, 1}, {1, 1});
  back->SetSortingOrder(3);
  front->SetSortingOrder(4);
  back->Emit(1);
  front->Emit(1);
  Render();
  EXPECT_EQ(At(540, 960), (std::vector<int>{0, 255, 0}));
  // The front particle reaches 50 pixels from the centre and the back one 100, so 75 shows only
  // the back one and 120 shows neither.
  EXPECT_EQ(At(540 + 75, 960), (std::vector<int>{0, 0, 255}));
  EXPECT_EQ(At(540 + 120, 960), (std::vector<int>{0x0D, 0x10, 0x20}));
}

}  // namespace
