#pragma once

#include "game/goods/toys.h"

namespace tt {

struct PackageToySaveData : GoodsSaveData {
  RECORD(PackageToySaveData, GoodsSaveData, isPackaging)
  bool isPackaging = true;
};

/// A toy in gift wrapping: its own picture stays hidden under the child "package" until a tap tears the paper off.
/// It stays unwrapped from then on.
class PackageToy : public Toys {
 public:
  COMPONENT(PackageToy, Toys, isPackaging, package)
  SAVED_AS(PackageToy, PackageToySaveData)
  void SaveTo(PackageToySaveData& data) const { data.isPackaging = isPackaging; }
  void LoadFrom(const PackageToySaveData& data) { isPackaging = data.isPackaging; }

  void InitAll() override;
  void Init_DoneData() override;
  void Start() override;

  bool isPackaging = true;
  /// The wrapping; "package" unless set.
  Ref<Node> package;

 protected:
  /// Tears the wrapping off, if it is still on.
  virtual void Unwrap();
  /// Shows the wrapped or the unwrapped look, and fits the touch to it.
  void ShowLook();
};

}  // namespace tt
