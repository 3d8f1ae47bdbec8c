#pragma once

// The small picture that each floor of the player's home keeps of itself, and the pictures that show them.

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/pixels.h"
#include "engine/tasks/task.h"
#include "game/core/entity/basic_entity.h"
#include "game/core/enums/room_name_type.h"
#include "game/core/modules/module_manager.h"

namespace tt {

class SpriteRenderer;
class Texture;

/// Takes and reads the floors' pictures: PNG files in the data folder's "floorThumb", named after the floor's place.
class SeF_TakeFloorPic {
 public:
  static constexpr std::string_view kFolder = "floorThumb";
  static constexpr int kWidth = 480, kHeight = 270;

  /// "floorThumb/Furn_Home.mpng"; a floor that code does not name goes by its number, "floorThumb/1001.mpng".
  static std::string FloorThumbPath(RoomNameType floor);
  /// Takes the current place's picture into its file, replacing the last one.
  static void SaveFloorPic();
  /// What the main camera sees now, at the picture's size.
  static Pixels TakePicture();
  /// Empty when the floor has no picture yet, or neither copy of its file is a whole picture.
  static std::shared_ptr<Texture> LoadFloorPic(RoomNameType floor);
};

/// Takes a floor's picture whenever the player leaves it, and a second after she has finished decorating it.
class FloorThumbModule : public IModule {
 public:
  MODULE(FloorThumbModule)

  static constexpr float kAfterDecorating = 1;

  void Start() override;

 private:
  /// Taken as the change of place begins, before the loading cover is up.
  void OnLeaving();
  void OnDecorating(bool isOpen);
  Task TakeSoon();
};

/// Puts the floor's last picture on the renderer, fitted whole into `frame` (in units) and centred; false, leaving the
/// renderer as it was, when the floor has no picture yet.
bool ShowFloorPic(RoomNameType floor, Vec2 frame, SpriteRenderer* into);

/// Shows a floor's picture, fitted into `frame` (in units) and centred on its node; keeps what it shows until the
/// floor has a picture. It reads the picture anew whenever a place has finished loading.
class SeF_FloorThumb : public Component {
 public:
  COMPONENT(SeF_FloorThumb, Component, floor, frame, thumb)

  void Start() override;
  /// Reads the floor's picture and shows it; false when there is none.
  bool ReadThumb();

  RoomNameType floor{};
  Vec2 frame{2, 1.5f};
  /// Where the picture goes; the node's own renderer when not set.
  Ref<SpriteRenderer> thumb;
};

}  // namespace tt
