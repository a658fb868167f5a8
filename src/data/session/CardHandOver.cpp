/*
 * Keeps the one hand-over object that writer and reader share.
 */
#include "data/session/CardHandOver.h"

namespace tuvex {

CardHandOver& CardHandOver::Instance() {
  static CardHandOver handOver;
  return handOver;
}

}  // namespace tuvex
