#include "game/props/home/photo_booth.h"

#include "engine/render/camera.h"

namespace tt {

DEFINE_TYPE(TevPhotoFurn);

void TevPhotoFurn::TakeAPicture() {
  // The booth counts nothing: only the palace's camera reports its shots.
  firebase.clear();
  if (!HasCamera()) UseCamera(miior);
  Base::TakeAPicture();
}

}  // namespace tt
