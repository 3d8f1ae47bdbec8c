#include "game/props/photo.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/pixels.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/storage/data_folder.h"
#include "game/core/enums/sound_type.h"
#include "game/core/save/saved_picture.h"
#include "game/shell/game_ui.h"
#include "game/shell/platform.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(PhotoSaveData);
DEFINE_TYPE(TevPhotoToy);
DEFINE_TYPE(TevPhotoVessel);

namespace {

/// A new print opens enlarged this long after it lands.
constexpr float kFirstShowSeconds = 0.4f;
/// More photos than any child takes in one place.
constexpr int kMostNumbers = 100000;

std::string PlaceFolder() {
  const RoomNameType place = MyGlobal::activeRoomType();
  const std::string_view name = DescribeEnum(place).NameOf(static_cast<int>(place));
  return name.empty() ? std::to_string(static_cast<int>(place)) : std::string(name);
}

/// The file in the data folder, which names it without a leading slash.
std::string FileOf(std::string_view picname) { return std::string(picname.substr(1)) + ".png"; }

}  // namespace

void TevPhotoToy::SaveTo(PhotoSaveData& data) const {
  data.picname = picname;
  data.isfirst = isfirst;
}

void TevPhotoToy::LoadFrom(const PhotoSaveData& data) {
  // A name from a spoilt or doctored file could reach outside the data folder: such a photo shows a placeholder.
  picname = IsPhotoName(data.picname) ? data.picname : "";
  isfirst = data.isfirst;
}

bool TevPhotoToy::IsPhotoName(std::string_view name) {
  // "/" + a folder of letters, digits and '_' + "/" + a number.
  if (name.size() < 4 || name[0] != '/') return false;
  const size_t slash = name.find('/', 1);
  if (slash == std::string_view::npos || slash == 1 || slash + 1 == name.size()) return false;
  for (size_t i = 1; i < slash; ++i) {
    const char c = name[i];
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  }
  for (size_t i = slash + 1; i < name.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
  }
  return true;
}

std::string TevPhotoToy::PhotoName(int number) { return "/" + PlaceFolder() + "/" + std::to_string(number); }

void TevPhotoToy::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, &TevPhotoToy::ShowEnlarged);
}

void TevPhotoToy::Init_DoneData() {
  Base::Init_DoneData();
  if (sprite1 && sprite1->sprite) return;
  if (isfirst) {
    isfirst = false;
    StartRoutine(FirstShow());
  }
  ShowFile();
}

void TevPhotoToy::OnCollect() {
  Base::OnCollect();
  texture2D = nullptr;
  if (sprite1) sprite1->sprite = nullptr;
}

void TevPhotoToy::ShowFile() {
  if (!sprite1) return;
  if (!picname.empty()) {
    if (std::optional<Pixels> pixels = ReadSavedPicture(FileOf(picname))) {
      texture2D = Texture::Create(std::move(*pixels));
      sprite1->sprite = Sprite::Create(texture2D, Vec2(0.5f), photoPixelsPerUnit);
      return;
    }
  }
  if (!randomSprs.empty()) sprite1->sprite = randomSprs[Random::Range(0, static_cast<int>(randomSprs.size()))];
}

Task TevPhotoToy::FirstShow() {
  // The camera puts it in its tray in the same frame; without a tray it lands on the floor.
  co_await NextFrame();
  if (!parentVessel && !allowMove) DropInGroundLine(pos());
  co_await Seconds(kFirstShowSeconds);
  if (!allowMove) ShowEnlarged();
}

void TevPhotoToy::ShowEnlarged() {
  if (!sprite1 || !sprite1->sprite) return;
  MyGlobal::Instance().TevPhoto = this;
  PlaySound(SoundType::paper);
  GameUI::ShowUI(UIPanelEnum::UI_DisplayPhoto, Args(sprite1->sprite, Vec3(this_Coll2D()->Bounds().Center(), 0)));
}

int TevPhotoToy::SetTexture(SpritePtr sprite, int name) {
  // Never over an older photo: a camera that was reset, or a second camera, counts from a number already taken.
  int number = std::max(name, 1);
  while (number < kMostNumbers && DataFolder::Get().Exists(FileOf(PhotoName(number)))) ++number;
  picname = PhotoName(number);
  if (sprite) {
    const Pixels pixels = sprite->Read();
    if (pixels.width > 0) DataFolder::Get().Write(FileOf(picname), EncodePng(pixels));
  }
  if (sprite1) sprite1->sprite = std::move(sprite);
  return number;
}

bool TevPhotoVessel::CanInVessel(Goods& goods) {
  if (!goods.node().Get<TevPhotoToy>()) return false;
  if (!firebase.empty()) Platform::LogEvent(firebase);
  return Base::CanInVessel(goods);
}

}  // namespace tt
