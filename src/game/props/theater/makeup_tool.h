#pragma once

// The make-up corner's own tool: make-up in a pot, put on as any make-up is, with the motion its template gives.

#include "game/wardrobe/makeup.h"

namespace tt {

class TevHuazhuang : public Ho_Makeup {
 public:
  COMPONENT(TevHuazhuang, Ho_Makeup)
};

}  // namespace tt
