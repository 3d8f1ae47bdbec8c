#pragma once

#include <string_view>

#include "game/wardrobe/racks.h"

namespace tt {

class FloorClothes;

/// One of a dressing rack's three hangers: for a top, a bottom or a dress, by the word "shangyi", "xiayi" or "lianyi"
/// in its name. A top or a bottom cannot hang beside a dress, so hanging one drops the other kind to the floor. The
/// rack's hangers are named `yijiaClothes_Chara_shangyi`, `yijiaClothes_Chara_xiayi` and `yijiaClothes_Chara_lianyi`.
class YijiaVessel_shangyi : public YijiaVessel {
 public:
  COMPONENT(YijiaVessel_shangyi, YijiaVessel)

  enum class Kind { None, Top, Bottom, Dress };
  /// The kind of hanger that a node of this name is.
  static Kind KindOf(std::string_view nodeName);
  /// Whether a hanger of this kind takes a garment of that skin name.
  static bool Takes(Kind kind, std::string_view skinName, bool designed);

  bool CanInVessel(Goods& goods) override;
  using Base::InVessel;
  void InVessel(Goods& goods, Vec3 dropPos) override;

 private:
  /// Drops what the rack's hanger of that name holds, if anything.
  void DropFrom(std::string_view hangerName);
};

}  // namespace tt
