#pragma once

#include <string_view>

#include "game/goods/cup.h"

namespace tt {

/// The haunted street's cup, which her home's drink dispenser takes too. It fills as any cup does; emptied, it keeps
/// its colour's tint, so that the next colour shows on the same water, and what stands in it, such as ice, is thrown
/// away.
class TevCup : public Cup {
 public:
  COMPONENT(TevCup, Cup)

  void SetFull(std::string_view theName) override;
  void SetEmpty() override;
};

}  // namespace tt
