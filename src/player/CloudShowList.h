#pragma once
// The cloud save's show lists ("Shows", "HouseShow"): one CloudShow per show in the JSON list
// wrapper, compressed. The cloud form keeps the results and drops what a finished show no longer
// needs; reading it back rebuilds the segments' teams from their booked cards.
#include <optional>
#include <string>
#include <string_view>

#include "data/seams/IPlayerController.h"
#include "data/show/CloudShow.h"

namespace tuvex {

class Show;

class CloudShowList {
 public:
  // Whose list a text carries; the readers differ in a few rules.
  enum class Kind {
    MAIN,    // the main brand's weekly shows: a show is known by its place, so its id is not kept
    HOUSE,   // house shows, which keep their ids
    SECOND,  // the second brand's weekly shows (ids kept, as for any list read back from storage)
  };

  // The show's cloud record: keepId says whether `id` carries the show's id or stays 0.
  static CloudShow ToCloud(const Show& show, bool keepId);
  // The rating as the cloud keeps it: one decimal, halves to the even neighbour, in single
  // precision (3.25 gives 3.2, 3.35 gives 3.4).
  static double CloudRating(float showRating);

  static std::string Write(const ShowList& shows, bool keepIds);
  // Missing (logged) when the text does not decompress, is no list wrapper, or a segment has a
  // type, belt or bracket outside its values or lacks a card slot its teams are built from.
  static std::optional<ShowList> Read(std::string_view text, Kind kind);
  // One record back into a show, by the rules of the kind; missing as for Read.
  static std::optional<Show> FromCloud(const CloudShow& record, Kind kind);
};

}  // namespace tuvex
