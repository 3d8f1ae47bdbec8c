/*
 * Files a `Sofa_DrinkTea` request for each arrival in the chair that turns out to be an `Orc`,
 * ignoring other goods.
 */
#include "game/places/post_office/tea_chair.h"

#include "game/characters/orc.h"

namespace tt {

DEFINE_TYPE(Qob_DrinkTeaSingleChiar);

void Qob_DrinkTeaSingleChiar::InitAll() {
  Base::InitAll();
  onChildAddedFin.Add(this, [](Goods& goods) {
    if (auto* orc = dynamic_cast<Orc*>(&goods))
      orc->requestData().CreateReqSickRightNow(CharacterRequestType::Sofa_DrinkTea);
  });
}

}  // namespace tt
