#include "game/core/save/saved_picture.h"

#include "engine/core/value.h"
#include "engine/storage/data_folder.h"

namespace tt {

std::optional<Pixels> ReadSavedPicture(std::string_view file) {
  std::optional<Pixels> picture;
  // Throwing sends the file aside and has the same reader try its backup.
  DataFolder::Get().Load(file, [&](std::string_view bytes) {
    picture = DecodePng(bytes);
    if (!picture) throw DataError("not a picture");
  });
  return picture;
}

}  // namespace tt
