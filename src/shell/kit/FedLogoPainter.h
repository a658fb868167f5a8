#pragma once
// The federations' logos, drawn in code as three white layers that the logo widget tints with a
// colour scheme: layer 0 the field (a shield, a disc, a hexagon, a diamond, a rounded square),
// layer 1 the emblem on it and layer 2 the accent over both. Keys "FedLogos/<federation>/<layer>"
// (federations 0 to 4) through ShellArt.
#include <memory>
#include <string>

namespace platform {
class Image;
}

namespace tuvex {

class FedLogoPainter {
 public:
  static constexpr int FEDERATIONS = 5;
  static constexpr int LAYERS = 3;
  static constexpr int SIDE = 256;

  static std::string Key(int federation, int layer);
  // Null for a federation or layer outside the tables.
  static std::shared_ptr<const platform::Image> Paint(int federation, int layer);
};

}  // namespace tuvex
