#include "game/floors/floor_thumbs.h"

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/storage/data_folder.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/saved_picture.h"
#include "game/decoration/furniture_global.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"

namespace tt {

DEFINE_TYPE(SeF_FloorThumb);

std::string SeF_TakeFloorPic::FloorThumbPath(RoomNameType floor) {
  const std::string_view name = DescribeEnum(floor).NameOf(static_cast<int>(floor));
  const std::string stem = name.empty() ? std::to_string(static_cast<int>(floor)) : std::string(name);
  return std::string(kFolder) + "/" + stem + ".mpng";
}

Pixels SeF_TakeFloorPic::TakePicture() {
  const Ref<Camera> main = SceneProperty::MainCam();
  const Ref<Node> place = MyGlobal::activeRoom_Tf();
  if (!main || !place) return {};
  // A camera of its own, so that the picture has its size whatever the window's shape, and of the place alone: no
  // button, board or loading cover in front of it.
  Node& stand = Node::Create("FloorThumbCamera", {}, false);
  stand.SetPosition(main->node().Position());
  Camera& camera = stand.Add<Camera>();
  camera.size = main->size;
  camera.background = main->background;
  Pixels picture = camera.CaptureAlone(*place, kWidth, kHeight);
  stand.Destroy();
  return picture;
}

void SeF_TakeFloorPic::SaveFloorPic() {
  const Pixels picture = TakePicture();
  if (picture.width == 0) return;
  DataFolder::Get().Write(FloorThumbPath(MyGlobal::activeRoomType()), EncodePng(picture));
}

std::shared_ptr<Texture> SeF_TakeFloorPic::LoadFloorPic(RoomNameType floor) {
  // An empty or spoilt file is set aside and the picture taken before it shown; the door is bare only when neither is
  // a whole picture.
  std::optional<Pixels> pixels = ReadSavedPicture(FloorThumbPath(floor));
  return pixels ? Texture::Create(std::move(*pixels)) : nullptr;
}

void FloorThumbModule::Start() {
  DontDestory::Instance().onLeavingPlace.Add(this, &FloorThumbModule::OnLeaving);
  FurnitureGlobal::Instance().onOpenCloseFurnitureBanshi.Add(this, &FloorThumbModule::OnDecorating);
}

void FloorThumbModule::OnDecorating(bool isOpen) {
  if (!isOpen) Routines::Start(*this, TakeSoon());
}

Task FloorThumbModule::TakeSoon() {
  co_await Seconds(kAfterDecorating);
  // She may have left meanwhile, and leaving took its own picture.
  if (IsFurnRoom(MyGlobal::activeRoomType())) SeF_TakeFloorPic::SaveFloorPic();
}

void FloorThumbModule::OnLeaving() {
  if (IsFurnRoom(MyGlobal::activeRoomType())) SeF_TakeFloorPic::SaveFloorPic();
}

void SeF_FloorThumb::Start() {
  if (!thumb) thumb = node().Get<SpriteRenderer>();
  ReadThumb();
  EventManager::Register(EventID::DoneLoading, this, [this] { ReadThumb(); });
}

bool ShowFloorPic(RoomNameType floor, Vec2 frame, SpriteRenderer* into) {
  const std::shared_ptr<Texture> picture = SeF_TakeFloorPic::LoadFloorPic(floor);
  if (!picture || !into) return false;
  // Fitted whole into the frame, as large as it goes.
  const float pixelsPerUnit = std::max(picture->Width() / frame.x, picture->Height() / frame.y);
  into->sprite = Sprite::Create(picture, Vec2(0.5f), pixelsPerUnit);
  return true;
}

bool SeF_FloorThumb::ReadThumb() { return ShowFloorPic(floor, frame, thumb.get()); }

}  // namespace tt
