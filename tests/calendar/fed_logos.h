#pragma once
// The federation table the calendar's logos read, filled with the four playable federations'
// drawn logo layers for one test and put back as it was when the test ends.
#include <vector>

#include "data/cards/FedComItem.h"
#include "data/catalogue/DataLoader.h"
#include "shell/kit/FedLogoPainter.h"

namespace tuvex::test {

class FederationLogos {
 public:
  static constexpr int COUNT = 4;

  FederationLogos() : saved_(DataLoader::Instance().federations) {
    auto& table = DataLoader::Instance().federations;
    table.clear();
    for (int fed = 0; fed < COUNT; ++fed) {
      FedComItem item;
      item.spriteA = FedLogoPainter::Key(fed, 0);
      item.spriteB = FedLogoPainter::Key(fed, 1);
      item.spriteC = FedLogoPainter::Key(fed, 2);
      table.push_back(item);
    }
  }
  ~FederationLogos() { DataLoader::Instance().federations = saved_; }
  FederationLogos(const FederationLogos&) = delete;
  FederationLogos& operator=(const FederationLogos&) = delete;

 private:
  std::vector<FedComItem> saved_;
};

}  // namespace tuvex::test
