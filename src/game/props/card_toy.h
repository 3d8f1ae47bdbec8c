#pragma once

// The toy bank card that children pay with at the shops' card slots. It is a toy like any other; slots know it by
// its class.

#include "game/props/inter_toy.h"

namespace tt {

/// A toy bank card.
class FD_Card : public InterToy {
 public:
  COMPONENT(FD_Card, InterToy)
};

}  // namespace tt
