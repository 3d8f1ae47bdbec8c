#include "game/design/clothes/diy_cloth_manager.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/value.h"
#include "engine/render/pixels.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/storage/data_folder.h"
#include "game/core/config/config_manager.h"
#include "game/core/config/panel_configs.h"
#include "game/core/events/event_manager.h"
#include "game/core/modules/module_manager.h"
#include "game/core/save/saved_picture.h"

namespace tt {

namespace {

/// The plain looks of the models, one folder each. They are baked with the panel's drawings, so they live beside them
/// rather than under "general/clothes/".
constexpr std::string_view kDefaultLooks = "general/design/clothes/diyDefault/";

std::string Join(std::string_view folder, std::string_view name) { return fmt::format("{}/{}", folder, name); }

std::optional<int> ParseId(std::string_view text) {
  int id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return id;
}

/// "a_b_c" → {"a", "b", "c"}.
std::vector<std::string_view> SplitAtUnderscores(std::string_view name) {
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    const size_t end = name.find('_', start);
    parts.push_back(name.substr(start, end - start));
    if (end == name.npos) return parts;
    start = end + 1;
  }
}

/// The highest numbered folder under "diy_cloth", so that no folder is ever given to a second garment, even when
/// RECORD and its copy are both lost.
int HighestFolder() {
  int highest = 0;
  std::error_code error;
  const std::filesystem::path root = DataFolder::Get().PathOf(DIYClothManager::kFolder);
  for (const auto& entry : std::filesystem::directory_iterator(root, error)) {
    if (const auto id = ParseId(entry.path().filename().string())) highest = std::max(highest, *id);
  }
  return highest;
}

/// Owns the store for the run and lends it to the skin builder and the panel's opener.
class DiyClothesModule : public IModule {
 public:
  MODULE(DiyClothesModule)
  void Start() override {
    MakeCharaDontDestroy::diyClothes = &store;
    DontDestory::Instance().clothesDesigns = &store;
  }
  void Delete() override { MakeCharaDontDestroy::diyClothes = {}; }

  DIYClothManager store;
};

}  // namespace

DIYClothManager& DIYClothManager::Instance() {
  DIYClothManager& store = ModuleManager::Get<DiyClothesModule>().store;
  store.Refresh();
  return store;
}

void DIYClothManager::Refresh() {
  if (epoch != DataFolder::Get().Epoch()) Load();
}

void DIYClothManager::Load() {
  epoch = DataFolder::Get().Epoch();
  clothes.clear();
  other_clothes.clear();
  freedPlace.reset();
  idCounter = lastIssued = 0;
  DataFolder::Get().Load(kRecordFile, [this](std::string_view bytes) {
    const Value stored = ParseJson(bytes);
    std::vector<Garment> read;
    for (const Value& entry : stored["clothes"].AsList()) {
      Garment garment;
      garment.data.id = static_cast<int>(entry["id"].AsInt());
      garment.data.SkinName = entry["SkinName"].AsString();
      garment.data.accountID = entry["accountID"].AsString();
      read.push_back(std::move(garment));
    }
    lastIssued = static_cast<int>(stored["lastId"].AsInt());
    for (Garment& garment : read) {
      Init(garment);
      if (!garment.data.valid) {
        Log::Warning("diy衣服图片不全，不再列出：{}", garment.data.floorClothesName());
        continue;
      }
      idCounter = std::max(idCounter, garment.data.id);
      clothes.push_back(std::move(garment));
    }
  });
  lastIssued = std::max({lastIssued, idCounter, HighestFolder()});
  // As a run starts, the count moves on by one past the highest: a fresh store gives 1 first.
  idCounter = lastIssued == 0 ? 0 : lastIssued + 1;
}

bool DIYClothManager::Save() {
  Value::List list;
  for (const Garment& garment : clothes) {
    list.push_back(Value(Value::Map{
        {"id", garment.data.id}, {"SkinName", garment.data.SkinName}, {"accountID", garment.data.accountID}}));
  }
  const Value record(Value::Map{{"lastId", lastIssued}, {"clothes", Value(std::move(list))}});
  return DataFolder::Get().Write(kRecordFile, ToJson(record));
}

bool DIYClothManager::CanDiy() {
  Refresh();
  return clothes.size() < kMaxGarments;
}

DIYClothData DIYClothManager::Add(std::string_view skinName) {
  lastIssued = ++idCounter;
  Garment garment;
  garment.data.id = idCounter;
  garment.data.SkinName = std::string(skinName);
  Init(garment);
  const auto place = freedPlace && *freedPlace <= clothes.size() ? clothes.begin() + *freedPlace : clothes.end();
  freedPlace.reset();
  const DIYClothData added = clothes.insert(place, std::move(garment))->data;
  Save();
  return added;
}

void DIYClothManager::Init(Garment& garment) const {
  garment.texs.clear();
  garment.data.dir = Join(kFolder, std::to_string(garment.data.id));
  UpdateFun(garment);
}

void DIYClothManager::UpdateFun(Garment& garment) const {
  const DataFolder& folder = DataFolder::Get();
  const std::string& dir = garment.data.dir;
  if (garment.data.valid || !folder.Exists(Join(dir, kIconFile)) || !folder.Exists(Join(dir, kFoldFile))) return;
  garment.data.valid = true;
  // Whatever was made while it had no pictures shows the plain look: drop it, or it would stay plain.
  ForgetPictures(garment);
}

void DIYClothManager::ForgetPictures(Garment& garment) {
  garment.skin.reset();
  garment.icon.reset();
  garment.folder.reset();
  garment.texs.clear();
}

void DIYClothManager::UpdateDic() {
  for (Garment& garment : clothes) UpdateFun(garment);
}

void DIYClothManager::DropPictures(int clothesId) {
  if (Garment* garment = Find(clothesId)) {
    ForgetPictures(*garment);
    UpdateFun(*garment);
  }
}

DIYClothManager::Garment* DIYClothManager::Find(int clothesId) {
  return const_cast<Garment*>(std::as_const(*this).Find(clothesId));
}

const DIYClothManager::Garment* DIYClothManager::Find(int clothesId) const {
  const auto found =
      std::ranges::find_if(clothes, [clothesId](const Garment& garment) { return garment.data.id == clothesId; });
  return found == clothes.end() ? nullptr : &*found;
}

std::optional<int> DIYClothManager::IdOf(std::string_view floorSkinName) {
  if (!floorSkinName.starts_with(kSkinPrefix)) return std::nullopt;
  const std::vector<std::string_view> parts = SplitAtUnderscores(floorSkinName);
  return parts.size() < 2 ? std::nullopt : ParseId(parts[1]);
}

DIYClothData DIYClothManager::Get(std::string_view floorSkinName) {
  Refresh();
  if (!floorSkinName.starts_with(kSkinPrefix)) {
    Log::Error("Get解析diy衣服出错：{}", floorSkinName);
    return {};
  }
  const std::optional<int> id = IdOf(floorSkinName);
  if (!id) {
    Log::Error("Get解析diy衣服ID出错：{}", floorSkinName);
    return {};
  }
  if (Garment* own = Find(*id)) return Resolve(*own).data;
  const auto other = std::ranges::find(other_clothes, floorSkinName, &std::pair<std::string, Garment>::first);
  if (other != other_clothes.end()) return Resolve(other->second).data;

  Log::Info("Get获取当前玩家diy衣服本地信息插入数据：{}", floorSkinName);
  const std::vector<std::string_view> parts = SplitAtUnderscores(floorSkinName);
  Garment garment;
  garment.data.id = *id;
  garment.data.SkinName = std::string(parts[0]);
  garment.data.accountID = parts.size() > 2 ? std::string(parts[2]) : "";
  Init(garment);
  return Resolve(other_clothes.emplace_back(std::string(floorSkinName), std::move(garment)).second).data;
}

DIYClothManager::Garment& DIYClothManager::Resolve(Garment& garment) {
  if (!garment.icon) garment.icon = LookOf(garment, kIconFile);
  if (!garment.folder) garment.folder = LookOf(garment, kFoldFile);
  garment.data.Icon = garment.icon;
  garment.data.Folder = garment.folder;
  return garment;
}

SpritePtr DIYClothManager::LookOf(const Garment& garment, std::string_view file) const {
  if (garment.data.valid) {
    if (std::optional<Pixels> picture = ReadSavedPicture(Join(garment.data.dir, file))) {
      // The designer saves the painting at the size of its view; it shows as large as the model's plain look, so
      // that a hanger or a pile holds a painted garment as it holds a plain one.
      const SpritePtr plain = PlainLook(garment.data.SkinName, file);
      const float height = plain ? plain->Size().y : 0;
      const float pixelsPerUnit = height > 0 ? static_cast<float>(picture->height) / height : kPixelsPerUnit;
      return Sprite::Create(Texture::Create(std::move(*picture)), Vec2(0.5f), pixelsPerUnit);
    }
    Log::Warning("diy衣服图片读不出，用默认图片：{}/{}", garment.data.dir, file);
  }
  return PlainLook(garment.data.SkinName, file);
}

SpritePtr DIYClothManager::PlainLook(std::string_view skinName, std::string_view file) {
  // A model drawn without a plain look of its own borrows the plain dress's.
  for (const std::string_view skin : {skinName, kFallbackSkin}) {
    if (SpritePtr sprite = Assets::TryLoad<Sprite>(GetAdressPath(skin) + std::string(file))) return sprite;
  }
  Log::Error("diy衣服默认图片不存在：{}{}", GetAdressPath(skinName), file);
  return nullptr;
}

std::string DIYClothManager::GetAdressPath(std::string_view skinName) {
  std::string model(skinName);
  for (size_t at; (at = model.find(kSkinPrefix)) != model.npos;) model.erase(at, kSkinPrefix.size());
  return fmt::format("{}{}/", kDefaultLooks, model);
}

bool DIYClothManager::HasDiyClothes(std::string_view floorSkinName) const {
  // Asked through the skin builder's pointer, perhaps before anything has read the store in this run.
  const_cast<DIYClothManager*>(this)->Refresh();
  const std::optional<int> id = IdOf(floorSkinName);
  if (id && Find(*id)) return true;
  Log::Info("当前衣服有问题：{}", floorSkinName);
  return false;
}

TexturePtr DIYClothManager::PartTexture(const Garment& garment, std::string_view regionName) const {
  if (garment.data.valid) {
    const std::string_view part = regionName.substr(regionName.rfind('/') + 1);
    const std::string file = Join(garment.data.dir, fmt::format("{}.png", part));
    if (DataFolder::Get().Exists(file)) {
      if (std::optional<Pixels> picture = ReadSavedPicture(file)) return Texture::Create(std::move(*picture));
    }
  }
  // A part not painted, or whose picture was lost, shows its plain default; failing that, the rig's own picture
  // stays, so that no garment is ever worn as nothing.
  for (const DiyClothesConfigModel& row : ConfigManager::GetConfigModels<DiyClothesConfigModel>()) {
    if (row.id.empty() || regionName.find(row.id) == regionName.npos) continue;
    return Assets::TryLoad<Texture>(row.infoStr);
  }
  return nullptr;
}

std::optional<Skin> DIYClothManager::GetSkin(std::string_view floorSkinName, const SkeletonData& skeleton) {
  const DIYClothData record = Get(floorSkinName);
  if (record.SkinName.empty()) return std::nullopt;
  Garment* garment = Find(record.id);
  if (!garment) {
    const auto other = std::ranges::find(other_clothes, floorSkinName, &std::pair<std::string, Garment>::first);
    garment = other == other_clothes.end() ? nullptr : &other->second;
  }
  if (!garment) return std::nullopt;
  if (garment->skin) return garment->skin;

  const Skin* source = skeleton.FindSkin(garment->data.SkinName);
  if (!source) {
    Log::Warning("骨骼里没有diy衣服的皮肤：{}", garment->data.SkinName);
    source = skeleton.FindSkin(kFallbackSkin);
  }
  if (!source) return std::nullopt;

  Skin painted = *source;
  painted.name = fmt::format("DIY{}", garment->data.id);
  for (const Skin::Entry& entry : source->Entries()) {
    if (!entry.attachment) continue;
    // The region's name ends in the part's ("tuseyifu/tuseyi1/skirt"); its picture's own name is only its place in
    // the rig's atlas, which no painted file is named after.
    const std::string& regionName = entry.attachment->name;
    TexturePtr texture = PartTexture(*garment, regionName);
    if (!texture) continue;
    garment->texs.push_back(texture);
    const std::shared_ptr<Attachment> copy = entry.attachment->Copy();
    copy->Repoint(std::move(texture));
    painted.Set(entry.slot, entry.key, copy);
  }
  garment->skin = std::move(painted);
  return garment->skin;
}

void DIYClothManager::DeleteOneDiyClothesFun(int clothesId) {
  const auto found =
      std::ranges::find_if(clothes, [clothesId](const Garment& garment) { return garment.data.id == clothesId; });
  if (found == clothes.end()) return;
  const std::string floorName = found->data.floorClothesName();
  Log::Info("删除Diy衣服：{}", floorName);
  // A garment whose pictures never came keeps its folder, so that its id is never given to another.
  if (found->data.valid) DataFolder::Get().Remove(found->data.dir);
  freedPlace = static_cast<size_t>(found - clothes.begin());
  clothes.erase(found);
  Save();
  EventManager::Send(EventID::deleteDiyClothesCallBack, floorName);
}

void DIYClothManager::DeleteLastDiyClothesFun() {
  Refresh();
  if (const int newest = GetLastDiyClothesKey(); newest > 0) DeleteOneDiyClothesFun(newest);
}

std::vector<DIYClothData> DIYClothManager::GetDiyClothes() {
  Refresh();
  std::vector<DIYClothData> list;
  for (Garment& garment : clothes) list.push_back(Resolve(garment).data);
  return list;
}

int DIYClothManager::GetLastDiyClothesKey() const {
  int newest = -1;
  for (const Garment& garment : clothes) newest = std::max(newest, garment.data.id);
  return newest;
}

}  // namespace tt
