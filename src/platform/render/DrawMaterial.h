#pragma once
// How a drawn mesh is shaded and how it meets the sprite masks: shared by the draw list, world
// sprites and the canvas graphics that feed them.

namespace platform {

enum class MaterialKind {
  DEFAULT,
  // Drawn in shades of grey (locked items, disabled cards).
  GRAYSCALE,
};

// How a world sprite meets the sprite masks: not at all, drawn only inside them, or only
// outside them.
enum class SpriteMaskInteraction {
  NONE,
  VISIBLE_INSIDE_MASK,
  VISIBLE_OUTSIDE_MASK,
};

}  // namespace platform
