#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "game/goods/goods.h"
#include "game/props/inter_toy.h"
#include "game/vessels/vessel.h"

namespace tt {

class SpriteRenderer;

struct PhotoSaveData : GoodsSaveData {
  RECORD(PhotoSaveData, GoodsSaveData, picname, isfirst)
  std::string picname;
  bool isfirst = true;
};

/// A printed photo: carried about like any toy, it opens enlarged at a tap. Its picture is a PNG file in the data
/// folder, in a folder named after the place, read back whenever the photo is rebuilt.
class TevPhotoToy : public InterToy {
 public:
  COMPONENT(TevPhotoToy, InterToy, sprite1, isfirst, randomSprs, picname, photoPixelsPerUnit)
  SAVED_AS(Photo, PhotoSaveData)
  void SaveTo(PhotoSaveData& data) const;
  void LoadFrom(const PhotoSaveData& data);

  void InitAll() override;
  void Init_DoneData() override;
  void OnCollect() override;

  /// Stores a new picture under the first number from `name` on that no photo of this place has taken, and shows it.
  /// Gives the number used.
  int SetTexture(SpritePtr sprite, int name);
  /// Whether `picname` names a photo of the data folder, and nothing outside it.
  static bool IsPhotoName(std::string_view name);
  /// "/Place/3": the file without ".png", from the data folder.
  static std::string PhotoName(int number);

  Ref<SpriteRenderer> sprite1;
  /// Until its first showing is over.
  bool isfirst = true;
  /// Shown when its file is missing.
  std::vector<SpritePtr> randomSprs;
  std::string picname;
  /// How densely a picture is shown on the print.
  float photoPixelsPerUnit = 420;

 private:
  Task FirstShow();
  void ShowEnlarged();
  void ShowFile();

  TexturePtr texture2D;
};

/// The tray that a camera prints into. It takes photos only.
class TevPhotoVessel : public Vessel {
 public:
  COMPONENT(TevPhotoVessel, Vessel, firebase)
  bool CanInVessel(Goods& goods) override;

  /// Counted each time a photo is offered; empty counts nothing.
  std::string firebase;
};

}  // namespace tt
