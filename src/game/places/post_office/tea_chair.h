#pragma once

#include "game/props/seats.h"

namespace tt {

/// The waiting corner's armchair: one of her own characters who sits in it asks for a cup of tea at once. Anybody
/// else only sits.
class Qob_DrinkTeaSingleChiar : public Ho_ChairSingle {
 public:
  COMPONENT(Qob_DrinkTeaSingleChiar, Ho_ChairSingle)
  void InitAll() override;
};

}  // namespace tt
