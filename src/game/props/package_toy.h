#pragma once

#include "game/goods/head_wear.h"
#include "game/goods/toys.h"

namespace tt {

class SpriteRenderer;

struct PackageToySaveData : GoodsSaveData {
  RECORD(PackageToySaveData, GoodsSaveData, isPackaging)
  bool isPackaging = true;
};

/// A toy in gift wrapping: its own picture stays hidden under the child "package" until a tap tears the paper off.
/// It stays unwrapped from then on. Its box collider is fitted to what shows.
class PackageToy : public Toys {
 public:
  COMPONENT(PackageToy, Toys, isPackaging, package, toy_orgin, toy_package)
  SAVED_AS(PackageToy, PackageToySaveData)
  void SaveTo(PackageToySaveData& data) const { data.isPackaging = isPackaging; }
  void LoadFrom(const PackageToySaveData& data) { isPackaging = data.isPackaging; }

  void InitAll() override;
  void Init_DoneData() override;
  void Start() override;

  bool isPackaging = true;
  /// The wrapping; "package" unless set.
  Ref<Node> package;
  /// The toy's own picture, the one on its node unless set, and the wrapping's, the one on `package` unless set.
  Ref<SpriteRenderer> toy_orgin, toy_package;

 protected:
  /// Tears the wrapping off, if it is still on.
  virtual void Unwrap();
  /// Shows the wrapped or the unwrapped look, and fits the touch to it.
  void ShowLook();
};

struct PakeageFloorMaskSaveData : TouShiSaveData {
  RECORD(PakeageFloorMaskSaveData, TouShiSaveData, isPackaging)
  bool isPackaging = true;
};

/// A mask lying in gift wrapping. Wrapped, no head takes it; a tap tears the paper off, and it can be worn from then
/// on.
class PakeageFloorMask : public FloorMask {
 public:
  COMPONENT(PakeageFloorMask, FloorMask, isPackaging, package, toy_package)
  SAVED_AS(PakeageFloorMask, PakeageFloorMaskSaveData)
  void SaveTo(PakeageFloorMaskSaveData& data) const { data.isPackaging = isPackaging; }
  void LoadFrom(const PakeageFloorMaskSaveData& data) { isPackaging = data.isPackaging; }

  void InitAll() override;
  void Init_DoneData() override;
  void Start() override;

  bool isPackaging = true;
  /// As the wrapped toy's. The mask's own picture is its child "Head".
  Ref<Node> package;
  Ref<SpriteRenderer> toy_package;

 private:
  void Unwrap();
  void ShowLook();
};

}  // namespace tt
