#pragma once

#include <string>

#include "game/touch/my_coll_button.h"

namespace tt {

/// A collectable piece of furniture hidden in a place: a tap finds it, records it in the player's collection, and it
/// is gone from here for good.
class FurniturePieceProp : public MyCollButton {
 public:
  COMPONENT(FurniturePieceProp, MyCollButton, piece)

  void InitAll() override;
  void Init_DoneData() override;

  /// Its key in the collection: "MermaidHousePiece1" and so on.
  std::string piece;

 private:
  void Collect();
};

}  // namespace tt
