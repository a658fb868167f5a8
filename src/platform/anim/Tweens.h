#pragma once
// The ways to start a tween on the things screens animate (positions, scales, rotations, rect
// placement, colours and fades, fills, canvas-group alpha, scroll positions, audio volume) or
// on any value through a getter and a setter, and the kills that stop them by id or target.
// Each returns a handle to chain options on; nothing moves until the next animation pass, and
// the start value is read when the delay has passed.
#include <functional>
#include <string_view>
#include <vector>

#include "platform/anim/Sequence.h"
#include "platform/anim/Tween.h"
#include "platform/core/Math.h"

namespace platform {

class AudioSource;
class CanvasGroup;
class Graphic;
class Object;
class RectTransform;
class RigRenderer;
class SpriteRenderer;
class Transform;
class UIImage;
class UIScrollView;

enum class RotateMode {
  SHORTEST,    // each axis the short way round, at most half a turn
  BEYOND_360,  // straight to the given angles: 720 spins twice
};

class Tweens {
 public:
  // Any value through a getter and a setter; pass a target to tie the tween to an object.
  static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, double duration,
                  const Object* target = nullptr);
  static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, double duration,
                  const Object* target = nullptr);
  static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, double duration,
                  const Object* target = nullptr);
  static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, double duration,
                  const Object* target = nullptr);

  // World position; the axis forms leave the other axes free for other tweens.
  static Tween Move(Transform* transform, Vector3 end, double duration);
  static Tween MoveX(Transform* transform, float end, double duration);
  static Tween MoveY(Transform* transform, float end, double duration);
  static Tween MoveZ(Transform* transform, float end, double duration);
  static Tween MoveLocal(Transform* transform, Vector3 end, double duration);
  static Tween MoveLocalX(Transform* transform, float end, double duration);
  static Tween MoveLocalY(Transform* transform, float end, double duration);
  static Tween MoveLocalZ(Transform* transform, float end, double duration);

  // Local scale.
  static Tween Scale(Transform* transform, float end, double duration);
  static Tween Scale(Transform* transform, Vector3 end, double duration);
  static Tween ScaleX(Transform* transform, float end, double duration);
  static Tween ScaleY(Transform* transform, float end, double duration);
  static Tween ScaleZ(Transform* transform, float end, double duration);

  // Euler angles in degrees, world or local.
  static Tween Rotate(Transform* transform, Vector3 end, double duration, RotateMode mode = RotateMode::SHORTEST);
  static Tween RotateLocal(Transform* transform, Vector3 end, double duration, RotateMode mode = RotateMode::SHORTEST);
  static Tween RotateLocal(Transform* transform, Quaternion end, double duration);

  // Local hops to end: count arcs power units high; x and z glide, y lands on end.y.
  static Tween JumpLocal(Transform* transform, Vector3 end, float power, int count, double duration);
  // Shakes the local position about where it was: strength per axis, vibrato shakes a second,
  // randomness in degrees (0..180) of how far each shake turns from the last, fading out if
  // asked; it ends where it started. Uses a generator of its own, never the game's.
  static Tween ShakeLocal(Transform* transform, double duration, Vector3 strength, int vibrato = 10,
                          float randomness = 90, bool fadeOut = true);

  static Tween AnchorPos(RectTransform* rect, Vector2 end, double duration);
  static Tween AnchorPosX(RectTransform* rect, float end, double duration);
  static Tween AnchorPosY(RectTransform* rect, float end, double duration);
  static Tween SizeDelta(RectTransform* rect, Vector2 end, double duration);

  // Images and labels (every graphic), and world sprites.
  static Tween ColorTo(Graphic* graphic, Color end, double duration);
  static Tween Fade(Graphic* graphic, float alpha, double duration);
  static Tween ColorTo(SpriteRenderer* sprite, Color end, double duration);
  static Tween Fade(SpriteRenderer* sprite, float alpha, double duration);
  // The material colour ("_Color") that multiplies a sprite, or every part of a cut-out figure.
  static Tween MaterialColorTo(SpriteRenderer* sprite, Color end, double duration);
  static Tween MaterialColorTo(RigRenderer* rig, Color end, double duration);
  static Tween FillAmount(UIImage* image, float end, double duration);
  static Tween Fade(CanvasGroup* group, float alpha, double duration);
  static Tween Volume(AudioSource* source, float end, double duration);
  // A scroll view's normalized position (0..1 per axis; vertical 1 is the top).
  static Tween ScrollPosition(UIScrollView* view, Vector2 end, double duration);
  static Tween ScrollVertical(UIScrollView* view, float end, double duration);
  static Tween ScrollHorizontal(UIScrollView* view, float end, double duration);

  static Sequence NewSequence() { return Sequence::Create(); }

  // Kills never complete a tween nor fire OnComplete (OnKill fires); they return how many died.
  static int KillAll();
  static int KillById(int id);
  static int KillById(std::string_view id);
  static int KillByTarget(const Object* target);
  static int KillAllExcept(const std::vector<int>& ids);
  static int ActiveCount();
};

}  // namespace platform
