/*
 * Carries a brow pencil's colour and colour name through saving and loading; Init_DoneData then
 * paints the tip, looking its sprite up once and keeping it.
 */
#include "game/props/brow_pencil.h"

#include "engine/render/sprite_renderer.h"

namespace tt {

DEFINE_TYPE(Qob_MeiBiSaveData);
DEFINE_TYPE(Qob_MeiBi);

void Qob_MeiBi::SaveTo(Qob_MeiBiSaveData& data) const {
  data.meibiColor = meibiColor;
  data.coloeName = coloeName;
}

void Qob_MeiBi::LoadFrom(const Qob_MeiBiSaveData& data) {
  meibiColor = data.meibiColor;
  coloeName = data.coloeName;
}

void Qob_MeiBi::Init_DoneData() {
  Base::Init_DoneData();
  if (!meibiBai) meibiBai = node().Find("meibi_bai")->Require<SpriteRenderer>();
  meibiBai->color = meibiColor;
}

}  // namespace tt
