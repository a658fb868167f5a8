/*
 * Builds each tween from two closures, one that reads the start value and one that writes a blend
 * for an eased fraction, and hands both to the current TweenManager, which decides when they run.
 * The closures outlive the function that made them, so they share their start value through a
 * shared_ptr. Whole-value tweens go through Make; single-axis, rotation, jump and shake tweens
 * call Create themselves, because they reread the live value or need more than a fixed end. A null
 * target object, or an empty getter or setter, gives a logged warning and an empty Tween. The
 * kills and the count go to the same manager.
 */
#include "platform/anim/Tweens.h"

#include <cmath>
#include <memory>
#include <random>

#include "platform/anim/TweenManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/engine/Transform.h"
#include "platform/render/RigRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UIScrollView.h"

namespace platform {
namespace {

// The manager works in double and the values in float, so the fraction is narrowed here.
// LerpUnclamped lets an ease overshoot: from 0 to 10, a fraction of 1.1 gives 11.
float Mix(float a, float b, double t) { return LerpUnclamped(a, b, static_cast<float>(t)); }
Vector2 Mix(Vector2 a, Vector2 b, double t) { return Vector2::Lerp(a, b, static_cast<float>(t)); }
Vector3 Mix(Vector3 a, Vector3 b, double t) { return Vector3::Lerp(a, b, static_cast<float>(t)); }
// Alpha is blended like the other channels, so a colour tween also moves the opacity towards that
// of its end colour.
Color Mix(const Color& a, const Color& b, double t) {
  const auto f = static_cast<float>(t);
  return {LerpUnclamped(a.r, b.r, f), LerpUnclamped(a.g, b.g, f), LerpUnclamped(a.b, b.b, f),
          LerpUnclamped(a.a, b.a, f)};
}

// A tween from whatever get() reads at the start to end, written through set(). The getter and
// setter run only while the target lives.
template <class V, class Get, class Set>
Tween Make(const Object* target, double duration, Get get, Set set, V end) {
  // Shared on the heap because both closures are stored as separate objects: with a copy in each,
  // the start value read by the first would never reach the second.
  struct State {
    V from{};
    V to{};
  };
  auto state = std::make_shared<State>();
  state->to = end;
  // The end is already fixed here, but from stays a default value until the first closure runs, so
  // the manager has to call Capture before Apply.
  return TweenManager::Current().Create(
      duration, [state, get] { state->from = get(); },
      [state, set](double eased) { set(Mix(state->from, state->to, eased)); }, target);
}

// Nothing reaches the manager on this path: no slot is taken, and the caller gets a
// default-constructed handle.
Tween Refused(const char* what) {
  LogWarning("a {} tween without a target was not started", what);
  return {};
}

// The short way from a to b, in degrees.
float DeltaAngle(float a, float b) {
  // fmod keeps the sign of b - a, so d lies strictly between -360 and 360, and one correction
  // brings it above -180 and up to 180. From 350 to 10 it is -340, then 20. An exact half turn
  // comes out as +180 whichever way it was asked for.
  float d = std::fmod(b - a, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

// The short way is expressed as start plus difference, so the result may leave 0..360. From 350 to
// 10 the end becomes 370, and a plain blend passes through 360 instead of going back through 180.
Vector3 RotationEnd(Vector3 start, Vector3 end, RotateMode mode) {
  if (mode == RotateMode::BEYOND_360) return end;
  return {start.x + DeltaAngle(start.x, end.x), start.y + DeltaAngle(start.y, end.y),
          start.z + DeltaAngle(start.z, end.z)};
}

// Make can't serve here because it fixes the end at creation, while the shortest way depends on
// the angles the transform has when the tween starts.
Tween Rotation(Transform* t, Vector3 end, double duration, RotateMode mode, bool local) {
  struct State {
    Vector3 from, to;
  };
  auto state = std::make_shared<State>();
  // The closures hold t as a raw pointer, so t must also be passed as the target: that is what
  // ties their calls to its lifetime.
  return TweenManager::Current().Create(
      duration,
      [state, t, end, mode, local] {
        state->from = local ? t->LocalEulerAngles() : t->EulerAngles();
        state->to = RotationEnd(state->from, end, mode);
      },
      [state, t, local](double eased) {
        // Blends the stored angles and never reads them back from the transform, so a turn past
        // 360 doesn't depend on how the transform reports its angles.
        const Vector3 v = Mix(state->from, state->to, eased);
        if (local)
          t->SetLocalEulerAngles(v);
        else
          t->SetEulerAngles(v);
      },
      t);
}

// Axis indexes the vector: 0 is x, 1 is y, 2 is z. Only that component of the start is kept.
template <int Axis>
Tween MoveAxis(Transform* t, float end, double duration, bool local) {
  struct State {
    float from = 0;
  };
  auto state = std::make_shared<State>();
  return TweenManager::Current().Create(
      duration, [state, t, local] { state->from = (local ? t->LocalPosition() : t->Position())[Axis]; },
      [state, t, end, local](double eased) {
        // The position is read afresh on each step and one component replaced. Writing back a
        // vector captured at the start would undo what a tween on another axis, or other code, has
        // written since.
        Vector3 p = local ? t->LocalPosition() : t->Position();
        p[Axis] = Mix(state->from, end, eased);
        if (local)
          t->SetLocalPosition(p);
        else
          t->SetPosition(p);
      },
      t);
}

template <int Axis>
Tween ScaleAxis(Transform* t, float end, double duration) {
  struct State {
    float from = 0;
  };
  auto state = std::make_shared<State>();
  return TweenManager::Current().Create(
      duration, [state, t] { state->from = t->LocalScale()[Axis]; },
      [state, t, end](double eased) {
        // As in MoveAxis, the live scale is the base, so ScaleX and ScaleY can run side by side on
        // one transform.
        Vector3 s = t->LocalScale();
        s[Axis] = Mix(state->from, end, eased);
        t->SetLocalScale(s);
      },
      t);
}

// Axis may only be 0 or 1 here, since an anchored position has two components.
template <int Axis>
Tween AnchorAxis(RectTransform* r, float end, double duration) {
  struct State {
    float from = 0;
  };
  auto state = std::make_shared<State>();
  return TweenManager::Current().Create(
      duration, [state, r] { state->from = r->AnchoredPosition()[Axis]; },
      [state, r, end](double eased) {
        Vector2 p = r->AnchoredPosition();
        p[Axis] = Mix(state->from, end, eased);
        r->SetAnchoredPosition(p);
      },
      r);
}

// Seeds for shakes: a private sequence, so shaking never draws from the game's generator.
uint32_t NextShakeSeed() {
  // One static seed serves all shakes, so each call gives a new one, and the nth shake of a run
  // gets the same seed every time. The unsigned arithmetic wraps modulo 2^32, which is well
  // defined.
  static uint32_t seed = 0x5eed1234u;
  seed = seed * 1664525u + 1013904223u;
  return seed;
}

}  // namespace

// ---- generic values ----

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end, double duration,
                 const Object* target) {
  // Calling an empty std::function throws, so both are checked before anything is created. A null
  // target is accepted in the To forms: the tween is then simply not tied to an object.
  if (!getter || !setter) return Refused("value");
  return Make<float>(target, duration, std::move(getter), std::move(setter), end);
}

Tween Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, double duration,
                 const Object* target) {
  if (!getter || !setter) return Refused("value");
  return Make<Vector2>(target, duration, std::move(getter), std::move(setter), end);
}

Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, double duration,
                 const Object* target) {
  if (!getter || !setter) return Refused("value");
  return Make<Vector3>(target, duration, std::move(getter), std::move(setter), end);
}

Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, double duration,
                 const Object* target) {
  if (!getter || !setter) return Refused("value");
  return Make<Color>(target, duration, std::move(getter), std::move(setter), end);
}

// ---- transforms ----

Tween Tweens::Move(Transform* t, Vector3 end, double duration) {
  if (!t) return Refused("move");
  return Make<Vector3>(
      t, duration, [t] { return t->Position(); }, [t](Vector3 v) { t->SetPosition(v); }, end);
}
// The last argument picks the space: false works on the world position, true on the local one.
Tween Tweens::MoveX(Transform* t, float end, double duration) {
  return t ? MoveAxis<0>(t, end, duration, false) : Refused("move");
}
Tween Tweens::MoveY(Transform* t, float end, double duration) {
  return t ? MoveAxis<1>(t, end, duration, false) : Refused("move");
}
Tween Tweens::MoveZ(Transform* t, float end, double duration) {
  return t ? MoveAxis<2>(t, end, duration, false) : Refused("move");
}

Tween Tweens::MoveLocal(Transform* t, Vector3 end, double duration) {
  if (!t) return Refused("move");
  return Make<Vector3>(
      t, duration, [t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, end);
}
Tween Tweens::MoveLocalX(Transform* t, float end, double duration) {
  return t ? MoveAxis<0>(t, end, duration, true) : Refused("move");
}
Tween Tweens::MoveLocalY(Transform* t, float end, double duration) {
  return t ? MoveAxis<1>(t, end, duration, true) : Refused("move");
}
Tween Tweens::MoveLocalZ(Transform* t, float end, double duration) {
  return t ? MoveAxis<2>(t, end, duration, true) : Refused("move");
}

// Each axis still starts from its own value, so a scale of (1, 2, 1) sent to 3 keeps uneven
// proportions until the end. The null check is in the vector form.
Tween Tweens::Scale(Transform* t, float end, double duration) { return Scale(t, Vector3{end, end, end}, duration); }
Tween Tweens::Scale(Transform* t, Vector3 end, double duration) {
  if (!t) return Refused("scale");
  return Make<Vector3>(
      t, duration, [t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, end);
}
Tween Tweens::ScaleX(Transform* t, float end, double duration) {
  return t ? ScaleAxis<0>(t, end, duration) : Refused("scale");
}
Tween Tweens::ScaleY(Transform* t, float end, double duration) {
  return t ? ScaleAxis<1>(t, end, duration) : Refused("scale");
}
Tween Tweens::ScaleZ(Transform* t, float end, double duration) {
  return t ? ScaleAxis<2>(t, end, duration) : Refused("scale");
}

Tween Tweens::Rotate(Transform* t, Vector3 end, double duration, RotateMode mode) {
  return t ? Rotation(t, end, duration, mode, false) : Refused("rotate");
}
Tween Tweens::RotateLocal(Transform* t, Vector3 end, double duration, RotateMode mode) {
  return t ? Rotation(t, end, duration, mode, true) : Refused("rotate");
}
// Interpolates between two rotations instead of mixing angles per axis, so there is no RotateMode
// to choose.
Tween Tweens::RotateLocal(Transform* t, Quaternion end, double duration) {
  if (!t) return Refused("rotate");
  auto from = std::make_shared<Quaternion>();
  return TweenManager::Current().Create(
      duration, [from, t] { *from = t->LocalRotation(); },
      [from, t, end](double eased) { t->SetLocalRotation(Quaternion::Slerp(*from, end, static_cast<float>(eased))); },
      t);
}

Tween Tweens::JumpLocal(Transform* t, Vector3 end, float power, int count, double duration) {
  if (!t) return Refused("jump");
  // A count below 1 becomes one hop; with zero hops the arc term would stay 0 and the body would
  // only slide.
  const int hops = count < 1 ? 1 : count;
  auto from = std::make_shared<Vector3>();
  return TweenManager::Current().Create(
      duration, [from, t] { *from = t->LocalPosition(); },
      [from, t, end, power, hops](double eased) {
        Vector3 p = Mix(*from, end, eased);
        // The fraction within the current hop. With 2 hops and eased at 0.75, the product is 1.5
        // and hop is 0.5; 4 * 0.5 * 0.5 is 1, so the full power is added. The arc sits on top of
        // the straight line from start to end, which the body touches between hops.
        const double hop = eased * hops - std::floor(eased * hops);
        // A parabola per hop; at the very end the fraction wraps to 0 and the body lands.
        p.y += static_cast<float>(power * 4 * hop * (1 - hop));
        t->SetLocalPosition(p);
      },
      t);
}

Tween Tweens::ShakeLocal(Transform* t, double duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  if (!t) return Refused("shake");
  // The whole path is drawn up at creation as offsets; only the position they are added to is read
  // when the tween starts.
  struct State {
    Vector3 from;
    std::vector<Vector3> points;  // offsets to pass through, the last one zero
  };
  auto state = std::make_shared<State>();
  // A negative, infinite or NaN duration becomes 0, which keeps the conversion to int below from
  // seeing an infinite or NaN value.
  const double length = duration > 0 && std::isfinite(duration) ? duration : 0;
  // Vibrato 10 over 0.5 seconds gives 5 shakes. At least one is made, even for a zero duration.
  const int shakes = std::max(1, static_cast<int>(std::round(std::max(1, vibrato) * length)));
  // The distribution needs its lower bound not to exceed its upper one, so spread must not be
  // negative.
  const float spread = std::clamp(randomness, 0.0f, 180.0f);
  std::mt19937 rng(NextShakeSeed());
  std::uniform_real_distribution<float> turn(-spread, spread);
  float angle = std::uniform_real_distribution<float>(0, 360)(rng);
  for (int i = 0; i < shakes; ++i) {
    // With 5 shakes the factors are 1, 0.8, 0.6, 0.4 and 0.2. The fade alone never reaches zero.
    const float fade = fadeOut ? 1.0f - static_cast<float>(i) / shakes : 1.0f;
    const float rad = angle * 3.14159265f / 180.0f;
    state->points.push_back({strength.x * std::cos(rad) * fade, strength.y * std::sin(rad) * fade,
                             strength.z * std::cos(rad * 0.5f) * fade});
    // Each shake swings to the far side, turned by up to the randomness.
    angle = std::fmod(angle + 180.0f + turn(rng) + 360.0f, 360.0f);
  }
  // The closing zero offset brings the body back to its start, with or without a fade.
  state->points.push_back({});
  Tween tween = TweenManager::Current().Create(
      length, [state, t] { state->from = t->LocalPosition(); },
      [state, t](double eased) {
        const auto& pts = state->points;
        const double x = eased * static_cast<double>(pts.size());
        // With 6 points, eased 0.25 gives x = 1.5: segment 1, halfway from point 0 to point 1.
        // Segment 0 starts from no offset. At eased 1, x is 6, so the index is capped at 5 and the
        // blend below is clamped to 1, landing on the closing zero.
        const auto i = static_cast<std::size_t>(std::min(x, static_cast<double>(pts.size() - 1)));
        const Vector3 a = i == 0 ? Vector3{} : pts[i - 1];
        const Vector3 b = pts[i];
        // Offsets are added to the captured position, not to the current one, so steps don't
        // accumulate drift.
        t->SetLocalPosition(state->from + Mix(a, b, std::clamp(x - static_cast<double>(i), 0.0, 1.0)));
      },
      t);
  // Linear progress gives each segment an equal share of the time; a curve would crowd the shakes
  // together in places.
  tween.SetEase(Ease::LINEAR);
  return tween;
}

// ---- rect transforms ----

Tween Tweens::AnchorPos(RectTransform* r, Vector2 end, double duration) {
  if (!r) return Refused("anchored position");
  return Make<Vector2>(
      r, duration, [r] { return r->AnchoredPosition(); }, [r](Vector2 v) { r->SetAnchoredPosition(v); }, end);
}
Tween Tweens::AnchorPosX(RectTransform* r, float end, double duration) {
  return r ? AnchorAxis<0>(r, end, duration) : Refused("anchored position");
}
Tween Tweens::AnchorPosY(RectTransform* r, float end, double duration) {
  return r ? AnchorAxis<1>(r, end, duration) : Refused("anchored position");
}
Tween Tweens::SizeDelta(RectTransform* r, Vector2 end, double duration) {
  if (!r) return Refused("size");
  return Make<Vector2>(
      r, duration, [r] { return r->SizeDelta(); }, [r](Vector2 v) { r->SetSizeDelta(v); }, end);
}

// ---- colours, fills, fades, volume ----

Tween Tweens::ColorTo(Graphic* g, Color end, double duration) {
  if (!g) return Refused("colour");
  return Make<Color>(
      g, duration, [g] { return g->GetColor(); }, [g](Color c) { g->SetColor(c); }, end);
}
Tween Tweens::Fade(Graphic* g, float alpha, double duration) {
  if (!g) return Refused("fade");
  return Make<float>(
      g, duration, [g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, alpha);
}
Tween Tweens::ColorTo(SpriteRenderer* s, Color end, double duration) {
  if (!s) return Refused("colour");
  return Make<Color>(
      s, duration, [s] { return s->GetColor(); }, [s](Color c) { s->SetColor(c); }, end);
}
Tween Tweens::MaterialColorTo(SpriteRenderer* s, Color end, double duration) {
  if (!s) return Refused("material colour");
  return Make<Color>(
      s, duration, [s] { return s->MaterialColor(); }, [s](Color c) { s->SetMaterialColor(c); }, end);
}
Tween Tweens::MaterialColorTo(RigRenderer* r, Color end, double duration) {
  if (!r) return Refused("material colour");
  return Make<Color>(
      r, duration, [r] { return r->MaterialColor(); }, [r](Color c) { r->SetMaterialColor(c); }, end);
}
Tween Tweens::Fade(SpriteRenderer* s, float alpha, double duration) {
  if (!s) return Refused("fade");
  return Make<float>(
      s, duration, [s] { return s->GetColor().a; },
      [s](float a) {
        // Only alpha is replaced in the live colour, so a tint set during the fade is kept.
        Color c = s->GetColor();
        c.a = a;
        s->SetColor(c);
      },
      alpha);
}
Tween Tweens::FillAmount(UIImage* image, float end, double duration) {
  if (!image) return Refused("fill");
  return Make<float>(
      image, duration, [image] { return image->FillAmount(); }, [image](float f) { image->SetFillAmount(f); }, end);
}
Tween Tweens::Fade(CanvasGroup* group, float alpha, double duration) {
  if (!group) return Refused("fade");
  return Make<float>(
      group, duration, [group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, alpha);
}
Tween Tweens::Volume(AudioSource* source, float end, double duration) {
  if (!source) return Refused("volume");
  return Make<float>(
      source, duration, [source] { return source->Volume(); }, [source](float v) { source->SetVolume(v); }, end);
}

// Each step writes both axes, so if ScrollVertical or ScrollHorizontal runs on the same view,
// whichever writes last wins on the shared axis.
Tween Tweens::ScrollPosition(UIScrollView* view, Vector2 end, double duration) {
  if (!view) return Refused("scroll");
  return Make<Vector2>(
      view, duration, [view] { return view->NormalizedPosition(); },
      [view](Vector2 p) { view->SetNormalizedPosition(p); }, end);
}
Tween Tweens::ScrollVertical(UIScrollView* view, float end, double duration) {
  if (!view) return Refused("scroll");
  return Make<float>(
      view, duration, [view] { return view->VerticalNormalizedPosition(); },
      [view](float v) { view->SetVerticalNormalizedPosition(v); }, end);
}
Tween Tweens::ScrollHorizontal(UIScrollView* view, float end, double duration) {
  if (!view) return Refused("scroll");
  return Make<float>(
      view, duration, [view] { return view->HorizontalNormalizedPosition(); },
      [view](float v) { view->SetHorizontalNormalizedPosition(v); }, end);
}

// ---- kills ----

int Tweens::KillAll() { return TweenManager::Current().KillAll(); }
// The kills and the count reach only the current engine's tweens. Current() makes the manager on
// first use, so even a kill with nothing running may create it.
int Tweens::KillById(int id) { return TweenManager::Current().KillById(id); }
int Tweens::KillById(std::string_view id) { return TweenManager::Current().KillById(id); }
int Tweens::KillByTarget(const Object* target) { return TweenManager::Current().KillByTarget(target); }
int Tweens::KillAllExcept(const std::vector<int>& ids) { return TweenManager::Current().KillAllExcept(ids); }
int Tweens::ActiveCount() { return TweenManager::Current().ActiveCount(); }

}  // namespace platform
