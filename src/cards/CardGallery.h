#pragma once
// The card views' sections of the development gallery ("tuvex --gallery"): the shops' card slot
// offering a card, sold, holding the placeholder card and empty, so that scripts and pictures
// can check them without a shop around them.
namespace tuvex {

class CardGallery {
 public:
  // Adds the card sections to the gallery (before the gallery is registered).
  static void AddSections();
};

}  // namespace tuvex
