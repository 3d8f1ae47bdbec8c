#pragma once

// The boutique's changing booth, which sends her own character to dress-up, and its way out to the town.

#include "game/touch/my_coll_button.h"

namespace tt {

class Goods;
class OpenCloseShelf_Coll;
class Vessel;

/// The booth's change button. A tap, or one of her own characters put on the booth's seat or its standing spot,
/// draws the curtain and opens dress-up behind the pop-up cover; coming back, the curtain opens again.
class ClothingStore_GotoChange : public MyCollButton {
 public:
  COMPONENT(ClothingStore_GotoChange, MyCollButton, openCloseShelf_Coll, chair, ves)
  METHODS(ClickFunc)

  void InitAll() override;
  void OnEnable() override;
  void ClickFunc();

  /// The curtain, the seat and the standing spot, each of which may be missing.
  Ref<OpenCloseShelf_Coll> openCloseShelf_Coll;
  Ref<Vessel> chair, ves;

 private:
  void OnPutIn(Goods& goods);

  Routine reopen, unlock;
};

/// The way out to the town: a tap, or one of her own characters put on the spot beside it.
class ClothingStore_GoToSelectRoom : public MyCollButton {
 public:
  COMPONENT(ClothingStore_GoToSelectRoom, MyCollButton, ves)
  METHODS(Func)

  void InitAll() override;
  void Func();

  Ref<Vessel> ves;

 private:
  Routine unlock;
};

}  // namespace tt
