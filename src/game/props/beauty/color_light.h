#pragma once

// The beauty shops' colour lamp.

#include <vector>

#include "game/props/open_light.h"

namespace tt {

/// A lamp that steps through coloured lights at each tap: plain light, then each colour after the first, then off, and
/// plain light again. Off, it darkens the place by its step, as any lamp; each colour step brightens it by one more,
/// which the place's brightness caps. Only whether it is lit is saved: a lamp saved off comes back off, at the end of
/// its cycle, so that its next tap turns it on.
class TevColorLight : public OpenLight {
 public:
  COMPONENT(TevColorLight, OpenLight, allcolor, index, particle)

  void Init_DoneData() override;
  void SwitchLight() override;

  std::vector<Ref<Node>> allcolor;
  int index = 0;
  Ref<Node> particle;

 protected:
  void ShowLamps() override;
  void Toggle() override { SwitchLight(); }

 private:
  int OffIndex() const { return static_cast<int>(allcolor.size()); }
};

}  // namespace tt
