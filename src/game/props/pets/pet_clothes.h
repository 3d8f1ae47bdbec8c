#pragma once

#include <string>
#include <vector>

#include "game/goods/toys.h"
#include "game/vessels/vessel.h"

namespace tt {

class Animal_Ctrl;

/// A garment for a pet. It names the slot of the pet's rig that it fills and the picture it shows there; while it is
/// worn its own picture is hidden, and the pet shows it instead.
class PetCloth : public Toys {
 public:
  COMPONENT(PetCloth, Toys, slotName, attName)

  PetCloth();
  void Init_DoneData() override;
  /// Shows or hides its own picture.
  void ShowItself(bool isShown);

  std::string slotName, attName;
};

/// A garment slot on a pet. It dresses the first pet above it with whatever garment arrives, and undresses that slot
/// when the garment is taken off. Each kind refuses the garments of the other two slots; all take accessories.
class PetClothSlotVes : public Vessel {
 public:
  COMPONENT(PetClothSlotVes, Vessel)

  PetClothSlotVes();
  void InitAll() override;
  bool CanInVessel(Goods& goods) override;
  /// A garment pushed out by a new one steps aside, and then drops where it is.
  void OutGoodsMove(Goods& goods) override;
  void Dress(PetCloth& cloth);

 protected:
  virtual std::vector<std::string_view> RefusedSlots() const = 0;

 private:
  void Undress(PetCloth& cloth);

  Ref<Animal_Ctrl> pet;
};

class PetBodyClothVes : public PetClothSlotVes {
 public:
  COMPONENT(PetBodyClothVes, PetClothSlotVes)

 protected:
  std::vector<std::string_view> RefusedSlots() const override;
};

class PetHeadClothVes : public PetClothSlotVes {
 public:
  COMPONENT(PetHeadClothVes, PetClothSlotVes)

 protected:
  std::vector<std::string_view> RefusedSlots() const override;
};

class PetQuanClothVes : public PetClothSlotVes {
 public:
  COMPONENT(PetQuanClothVes, PetClothSlotVes)

 protected:
  std::vector<std::string_view> RefusedSlots() const override;
};

/// The garment rack's hooks, which take accessories only.
class PetClothVes : public Vessel {
 public:
  COMPONENT(PetClothVes, Vessel)

  PetClothVes();
  bool CanInVessel(Goods& goods) override;
};

}  // namespace tt
