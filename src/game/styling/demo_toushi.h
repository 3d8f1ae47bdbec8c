#pragma once

// A developers' tool for looking at head wear.

#include "engine/scene/component.h"

namespace tt {

/// Lays out, when its node starts, every head-wear picture of the maker's hats, head ornaments and wigs as a goods that
/// can be carried onto a head, all stacked at its own origin. Only the developers' test place carries it. The goods
/// are not saved, so a place that is rebuilt has the set once, from the tool.
class DemoToushi : public Component {
 public:
  COMPONENT(DemoToushi, Component, CurTypeItem)

  void Start() override;

  /// Not read.
  int CurTypeItem = 0;
};

}  // namespace tt
