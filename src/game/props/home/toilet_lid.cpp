/*
 * Bars the lid when something is put on the seat and frees it once the seat is empty, and does
 * without either part if it is not found.
 */
#include "game/props/home/toilet_lid.h"

#include "game/props/open_close.h"
#include "game/props/seats.h"

namespace tt {

DEFINE_TYPE(Furn_matong);

void Furn_matong::Start() {
  chair = node().GetBelow<Chair>(Search::All);
  closeShelf = node().GetBelow<OpenCloseShelf>(Search::All);
  if (!chair) return;
  chair->onChildAdded.Add(this, &Furn_matong::OnChildAdd);
  chair->onChildRemoved.Add(this, &Furn_matong::OnChildRemove);
  // Somebody may have been sitting there when the place was saved.
  if (!chair->childGoodss.empty() && closeShelf) closeShelf->SetCanUse(false);
}

void Furn_matong::OnChildAdd(Goods&) {
  if (closeShelf) closeShelf->SetCanUse(false);
}

void Furn_matong::OnChildRemove(Goods&) {
  // One of several leaving is not enough: the lid stays barred until the last has gone.
  if (closeShelf && chair && chair->childGoodss.empty()) closeShelf->SetCanUse(true);
}

}  // namespace tt
