#pragma once
// The base of every segment tile, one row of the show board: it binds to one segment of the show,
// takes the booked cards back from the segment's setup screen, lights the team and venue bonus
// icons, and in rearrange mode is dragged to a new place in the running order.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/cards/BaseCard.h"
#include "data/show/Segment.h"
#include "data/show/Show.h"
#include "platform/core/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/EventHandlers.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "shell/kit/PickerOwners.h"

namespace platform {
class GameObject;
class UIScrollView;
}  // namespace platform

namespace tuvex {

class UISegment : public platform::Component,
                  public platform::IInitializePotentialDragHandler,
                  public platform::IBeginDragHandler,
                  public platform::IDragHandler,
                  public platform::IEndDragHandler,
                  public SegmentTileOwner {
 public:
  // Extra space between two tiles of the board's list.
  static constexpr float TILE_GAP = 5;
  // A tile's size on the board, and how many booked people it shows side by side.
  static constexpr float TILE_WIDTH = 1000;
  static constexpr float TILE_HEIGHT = 260;
  static constexpr std::size_t FACES = 7;
  // The name of the list's placeholder while a tile is dragged.
  static constexpr const char* SPACER = "Spacer";

  // One booked person or card on the tile: its picture, with its initials under it.
  struct Face {
    platform::Ref<platform::GameObject> root;
    platform::Ref<platform::UIImage> picture;
    platform::Ref<platform::UILabel> initials;
  };

  // Builds a tile template of that segment type under parent (inactive); an extra-segment
  // template when `extra` is set. The board and the preview copy these.
  static UISegment* Build(platform::GameObject* parent, Segment::SegmentType type, bool extra = false,
                          bool round = false);
  // The template of a tournament's later round, whose button picks the round's match card.
  static UISegment* BuildRound(platform::GameObject* parent);
  // The list's placeholder for a dragged tile (hidden, one tile high).
  static platform::GameObject* BuildSpacer(platform::GameObject* container);
  // The scrolling column the board and the preview hold their tiles in, inset from root's edges
  // (left, bottom, right, top); its content grows with the tiles.
  static platform::UIScrollView* BuildTileList(platform::GameObject* root, float left, float bottom, float right,
                                               float top);
  // Connects a copy's buttons to the copy (a template's buttons do nothing).
  void Wire();

  UISegment() = default;
  UISegment(const UISegment&) = default;

  // The segment shown; it belongs to the show.
  Segment* currentSegment = nullptr;
  Segment* PickedSegment() override { return currentSegment; }
  // Index of the segment in the show's segments; -1 for an extra-segment tile.
  int32_t segmentID = -1;
  // Which state the tile shows: waiting for its setup, or booked.
  bool pendingShown = false;
  // The shown state of each bonus icon (venue per side, team per side, belts).
  std::vector<bool> venueBonus = std::vector<bool>(2, false);
  std::vector<bool> teamBonus = std::vector<bool>(2, false);
  std::vector<bool> beltBonus = std::vector<bool>(1, false);

  // Binds the tile to segment segmentID of `show` (the preview, which marks it pending) or, with
  // none, of the player's current show, and draws it.
  void ShowSegment(Show* show);
  // Takes the booked cards of the segment's setup screen back into the segment.
  void SetSegmentData(std::vector<std::shared_ptr<BaseCard>> cards);
  void EditSegmentSetup() { OpenSegmentSetup(); }
  // Opens the screen that buys an extra segment.
  void EditSegment();
  // Lights team icon `index` when all the listed wrestlers share a faction (never faction 0).
  virtual void CheckSide(const std::vector<int32_t>& team, std::size_t index);
  // Lights venue icon `index` when the wrestler in card slot `wrestler` suits the show's venue;
  // whether that icon is lit.
  virtual bool CheckVenue(std::size_t wrestler, std::size_t index);

  // Binds the kind's setup screen to this tile and opens it.
  virtual void OpenSegmentSetup();
  virtual void UpdateSegmentData() {}
  virtual void UpdateSegmentVenue() {}

  // Drags: reorder in rearrange mode, otherwise passed to the enclosing scroll view.
  void OnInitializePotentialDrag(platform::PointerEventData& data) override;
  void OnBeginDrag(platform::PointerEventData& data) override;
  void OnDrag(platform::PointerEventData& data) override;
  void OnEndDrag(platform::PointerEventData& data) override;

  // The drawn parts (set by Build).
  platform::Ref<platform::GameObject> pendingState;
  platform::Ref<platform::GameObject> activeState;
  platform::Ref<platform::UIButton> setupButton;
  platform::Ref<platform::UIImage> background;
  platform::Ref<platform::UIImage> kindIcon;
  platform::Ref<platform::UILabel> kindLabel;
  platform::Ref<platform::UILabel> detailLabel;
  platform::Ref<platform::UILabel> orderLabel;
  // Who is booked, in one line.
  platform::Ref<platform::UILabel> namesLabel;
  std::vector<Face> faces;
  std::vector<platform::Ref<platform::GameObject>> venueIcons;
  std::vector<platform::Ref<platform::GameObject>> teamIcons;
  std::vector<platform::Ref<platform::GameObject>> beltIcons;

  // Drag state: the sibling position, the pointer at the last step, the scroll view and the
  // container the tile was lifted from.
  int index = 0;
  platform::Vector2 previous;
  platform::Ref<platform::UIScrollView> scroll;
  platform::Ref<platform::GameObject> parent;
  bool dragging = false;

  // The kind's caption ("MATCH", "TAG MATCH", "MIC SPOT" ...) and colour.
  static std::string KindName(Segment::SegmentType type);
  static platform::Color KindColor(Segment::SegmentType type);
  // Up to two initials of a name ("Wild Wes" gives "WW").
  static std::string Initials(const std::string& name);

  // Where the "Spacer" goes while a tile is dragged: the pointer's vertical position in the list
  // container's coordinates (the top at 0, down negative) against the children's heights.
  static std::size_t DropIndex(float pointerY, const std::vector<float>& childHeights);

  std::string TypeName() const override { return "UISegment"; }

  // Draws the shared parts from currentSegment: kind, detail, faces, bonus icons and state.
  virtual void Draw();

 protected:
  // The talk tiles' part of drawing (mic spots and skits): the detail line of contender and
  // name, the tile grown with its booked panel of at least panelHeight, and the faces three to a
  // row, those from `shown` on hidden.
  void DrawTalk(const std::string& contender, const std::string& name, float panelHeight, std::size_t shown);

 private:
  platform::UIScrollView* Scroll();
  bool Reordering() const;
};

}  // namespace tuvex
