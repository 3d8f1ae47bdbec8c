#include "game/blueprint/blueprint_authoring.h"

#include <fstream>

#include "engine/core/time.h"
#include "engine/device/services.h"
#include "engine/render/camera.h"
#include "engine/render/pixels.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui_rect.h"
#include "game/blueprint/blueprint_road.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/save_manager.h"
#include "game/core/save/save_store.h"
#include "game/core/save/saved_picture.h"
#include "game/core/util/delay.h"
#include "game/core/util/zip_helper.h"
#include "game/design/spray/capture_cam.h"
#include "game/goods/goods.h"
#include "game/menus/dates.h"
#include "game/menus/profile.h"
#include "game/services/native_utils.h"
#include "game/shell/game_ui.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"

namespace tt {

DEFINE_TYPE(Test_BluePrint);
DEFINE_TYPE(Test_BP_Item);

namespace {

constexpr int kNameDigits = 2;
/// The capture camera's picture, in pixels: two rooms of her home side by side, the shape of a layout's card.
constexpr glm::ivec2 kCaptureSize{1140, 324};
/// The capture camera stands this far in front of the main one, as the panels' own cameras do.
constexpr float kCaptureCamZ = -20;
/// The layer of the game's panels, which no picture of the room shows.
constexpr int kPanelLayer = 5;

/// Set once the panel has started in one of the developers' places: from then on, in this run, it goes along.
bool cameFromTestPlace = false;

bool IsTestPlace(RoomNameType place) {
  return place == RoomNameType::FurnRoomTest || place == RoomNameType::SCRoomTest;
}

void Toast(std::string text) {
  Log::Info("{}", text);
  LumoUtils::ShowToast(text, false);
}

TexturePtr ReadPicture(const std::string& file) {
  std::optional<Pixels> pixels = ReadSavedPicture(file);
  return pixels ? Texture::Create(std::move(*pixels)) : nullptr;
}

std::set<std::string> OfficialIds() {
  std::set<std::string> ids;
  for (const Se_Bp_official_Config& row : BlueprintModule::OfficialRows()) ids.insert(row.blueprintId);
  return ids;
}

/// The room she is in as last saved, which is what a layout is made of, not what the screen shows.
std::optional<BlueprintLayout> SavedRoom(RoomNameType place) {
  if (std::optional<BlueprintLayout> saved = SaveStore::ReadRecordFile(SaveManager::GetSaveFilePath(place))) {
    return saved;
  }
  BlueprintLayout first = SaveManager::GetInitData(SaveStore::RoomKey(place));
  if (first.empty()) return std::nullopt;
  return first;
}

/// A layout file of the content, the same document as a room's file, uncompressed since content is text.
std::string LayoutDocument(const BlueprintLayout& layout) {
  Value document;
  document.Set("records", ToValue(layout));
  return ToJson(document, JsonStyle::Readable);
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) Log::Error("{} could not be written", path.string());
}

}  // namespace

bool Test_BluePrint::MayRun() { return cameFromTestPlace || IsTestPlace(MyGlobal::activeRoomType()); }

void Test_BluePrint::Start() {
  // Never in the game: only a developer's road passes through the yard.
  if (!MayRun()) return node().Destroy();
  cameFromTestPlace = true;
  // One panel goes along over every place; a second, from the yard again, is not needed.
  if (GameUI::Instance().topPar) {
    for (const Ref<Test_BluePrint>& other : GameUI::Instance().topPar->GetAllBelow<Test_BluePrint>(Search::All)) {
      if (other != this) return node().Destroy();
    }
    node().SetParent(GameUI::Instance().topPar, Keep::Local);
    // On the panels' layer, as the game's own are, so that no picture of the room shows it.
    for (const Ref<UiRect>& part : node().GetAllBelow<UiRect>(Search::All)) part->node().SetLayer(kPanelLayer);
    node().SetLayer(kPanelLayer);
  }
  const auto hook = [this](const Ref<Button>& button, auto call) {
    if (button) button->onClick.Add(this, call);
  };
  hook(closeBtn, [this] { OpenClosePanel(false); });
  hook(createBtn, [this] {
    CreateBluePrint("");
    // The new one is last in the folder's order, which is the list's: it is brought into view.
    UiRect::TouchLayout();
    if (listView) listView->SetNormalizedY(0);
  });
  hook(resolveBtn, [this] { AnalysisAndSaveBluePrintDetail(); });
  hook(reAnalysisBtn, [this] { ReAnalysislBlueprint(); });
  hook(shareBtn, [this] { ShareBluePrint(); });
  hook(cleanRoomBtn, [this] { CleanRoom(); });
  hook(switchPreCaptureBtn, [this] { SwitchCapturePre(); });
  EventManager::Register(EventID::DoneLoading, this, [this] { OnDoneLoading(); });
  OpenClosePanel(false);
  RefreshBluePrintView();
}

void Test_BluePrint::OnDestroy() { EventManager::UnRegister(EventID::DoneLoading, this); }

void Test_BluePrint::OnDoneLoading() {
  OpenClosePanel(false);
  const RoomNameType place = MyGlobal::activeRoomType();
  if (openBtn) openBtn->SetActive(BlueprintModule::IsFurnPlace(place) || IsTestPlace(place));
  // The camera was the old place's: a new one is made when it is wanted again.
  captureCam = nullptr;
  isCapturePreOpen = false;
  PlaceCaptureFrame();
}

void Test_BluePrint::OpenClosePanel(bool isOpen) {
  if (body) body->SetActive(isOpen);
  if (openBtn) openBtn->SetActive(!isOpen);
  if (isOpen) RefreshBluePrintView();
  PlaceCaptureFrame();
}

std::string Test_BluePrint::FileOf(std::string_view name) { return fmt::format("{}/{}", folderName, name); }

std::set<std::string> Test_BluePrint::Names() const {
  std::set<std::string> names;
  for (const RawLayout& item : items) names.insert(item.bpName);
  return names;
}

void Test_BluePrint::RefreshBluePrintView() {
  SaveManager::CheckDirectory(folderName);
  const std::vector<std::string> files = DataFolder::Get().List(folderName);
  const std::vector<std::string> ids = IdsFor(files.size(), OfficialIds());
  items.clear();
  for (size_t i = 0; i < files.size(); ++i) {
    items.push_back({std::filesystem::path(files[i]).filename().string(), ids[i]});
  }
  RefreshRows();
}

void Test_BluePrint::RefreshRows() {
  const Ref<Node> under = listView && listView->content ? Ref<Node>(listView->content->node()) : Ref<Node>();
  if (!itemTemplate || !under) return;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i == rows.size()) {
      Node& made = itemTemplate->Instantiate(under);
      made.SetActive(true);
      Test_BP_Item& row = made.GetOrAdd<Test_BP_Item>();
      row.Init(*this);
      rows.push_back(row);
    }
    if (rows[i]) rows[i]->SetData(items[i]);
  }
  while (rows.size() > items.size()) {
    if (rows.back()) rows.back()->node().Destroy();
    rows.pop_back();
  }
}

Ref<Test_BP_Item> Test_BluePrint::RowOf(std::string_view name) const {
  for (const Ref<Test_BP_Item>& row : rows) {
    if (row && row->bpName == name) return row;
  }
  return nullptr;
}

std::string Test_BluePrint::PictureFileOf(std::string_view name) {
  return fmt::format("{}/{}.png", bpPreImgFolderName, name);
}

std::string Test_BluePrint::ShareArchiveName(std::string_view stamp) { return fmt::format("bluePrint__{}", stamp); }

std::vector<std::string> Test_BluePrint::IdsFor(size_t files, const std::set<std::string>& taken) {
  std::vector<std::string> ids;
  int n = 1;
  for (size_t file = 0; file < files; ++file) {
    while (taken.contains("bp_" + std::to_string(n))) ++n;
    ids.push_back("bp_" + std::to_string(n++));
  }
  return ids;
}

std::string Test_BluePrint::NextName(int& nameNum, const std::set<std::string>& taken) {
  const auto nameOf = [](int number) { return fmt::format("{}{:0{}}", kNamePrefix, number, kNameDigits); };
  while (taken.contains(nameOf(nameNum))) ++nameNum;
  return nameOf(nameNum);
}

std::string Test_BluePrint::FreeName(const std::string& wanted, const std::set<std::string>& taken) {
  if (!taken.contains(wanted)) return wanted;
  int k = 1;
  while (taken.contains(wanted + "_" + std::to_string(k))) ++k;
  return wanted + "_" + std::to_string(k);
}

bool Test_BluePrint::IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name.find("..") == std::string_view::npos &&
         name.find_first_of("/\\:") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

void Test_BluePrint::CreateBluePrint(std::string fileName) {
  const RoomNameType place = MyGlobal::activeRoomType();
  if (!BlueprintModule::IsFurnPlace(place)) return;
  RefreshBluePrintView();
  if (fileName.empty()) {
    std::set<std::string> taken = Names();
    for (const BlueprintDetail& detail : ModuleManager::Get<BlueprintModule>().bpDetails) taken.insert(detail.nameKey);
    fileName = NextName(nameNum, taken);
  }
  if (!IsPlainName(fileName)) return Log::Warning("\"{}\" is no name for a layout", fileName);
  std::optional<BlueprintLayout> layout = SavedRoom(place);
  if (!layout) return Log::Warning("{} has nothing to keep", EnumName(place));
  BlueprintModule::CleanLayout(*layout, place);
  SaveManager::CheckDirectory(folderName);
  SaveStore::WriteRecordFile(FileOf(fileName), *layout);
  RefreshBluePrintView();
}

bool Test_BluePrint::ChangeBluePrintName(std::string oldName, std::string newName) {
  if (!IsPlainName(oldName) || !IsPlainName(newName)) {
    Log::Warning("\"{}\" is no name for a layout", newName);
    return false;
  }
  std::set<std::string> others = Names();
  others.erase(oldName);
  const std::string target = FreeName(newName, others);
  DataFolder& folder = DataFolder::Get();
  // The layout and its picture move together or not at all.
  Transaction move;
  // The copy that holds whole goes: copied as it lies, a spoilt first copy would go along spoilt, and the removal of
  // the old name would take its good second copy with it. It goes as bytes, so that no record is left out on the way.
  const std::optional<std::string> bytes = SaveStore::ReadWholeRecordFileBytes(FileOf(oldName));
  if (!bytes || !folder.Write(FileOf(target), *bytes)) {
    RefreshBluePrintView();
    return false;
  }
  folder.Remove(FileOf(oldName));
  // Its picture goes with it, read as a picture for the same reason.
  if (const std::optional<Pixels> picture = ReadSavedPicture(PictureFileOf(oldName))) {
    if (folder.Write(PictureFileOf(target), EncodePng(*picture))) folder.Remove(PictureFileOf(oldName));
  }
  move.Commit();
  Log::Info("The raw layout {} is now {}", oldName, target);
  RefreshBluePrintView();
  return true;
}

void Test_BluePrint::DelBluePrint(std::string name) {
  if (IsPlainName(name)) DataFolder::Get().Remove(FileOf(name));
  Toast(std::string(kDeletedToast) + name);
  RefreshBluePrintView();
}

void Test_BluePrint::AnalysisAndSaveBluePrintDetail() {
  RefreshBluePrintView();
  DataFolder& folder = DataFolder::Get();
  for (const std::string& old : folder.List(BlueprintModule::customBlueprint_folderName)) folder.Remove(old);
  SaveManager::CheckDirectory(BlueprintModule::customBlueprint_folderName);
  std::vector<BlueprintDetail> made;
  for (const RawLayout& item : items) {
    const std::optional<BlueprintLayout> layout = SaveStore::ReadRecordFile(FileOf(item.bpName));
    if (!layout) continue;
    made.emplace_back(*layout, item.bpId, item.bpName, false);
    // The format that the road reads: a file of records, as a room's own.
    SaveStore::WriteRecordFile(BlueprintModule::CustomLayoutFile(item.bpId), *layout);
  }
  std::vector<BlueprintDetail>& listed = ModuleManager::Get<BlueprintModule>().bpDetails;
  std::erase_if(listed, [](const BlueprintDetail& detail) { return !detail.IsOfficial(); });
  for (const BlueprintDetail& detail : made) {
    std::erase_if(listed, [&](const BlueprintDetail& each) { return each.blueprintId == detail.blueprintId; });
    listed.push_back(detail);
  }
  folder.Write(bpDetail_FileName, ToJson(ToValue(made), JsonStyle::Readable));
  Toast(std::string(kExportedToast));
}

void Test_BluePrint::ReAnalysislBlueprint() {
  RefreshBluePrintView();
  if (projectFolder.empty()) return Toast("The layout tool has no project folder to write to");
  const std::filesystem::path target = std::filesystem::path(projectFolder) / "layouts";
  std::filesystem::remove_all(target);
  std::filesystem::create_directories(target);
  std::vector<BlueprintDetail> made;
  for (const RawLayout& item : items) {
    const std::optional<BlueprintLayout> layout = SaveStore::ReadRecordFile(FileOf(item.bpName));
    if (!layout) continue;
    WriteText(target / (item.bpName + ".json"), LayoutDocument(*layout));
    made.emplace_back(*layout, item.bpName, item.bpName, true);
  }
  WriteText(std::filesystem::path(projectFolder) / "official.json", ToJson(ToValue(made), JsonStyle::Readable));
  Toast(std::string(kRebuiltToast));
}

}  // namespace tt

namespace tt {

void Test_BluePrint::CleanRoom() {
  const RoomNameType place = MyGlobal::activeRoomType();
  if (!BlueprintModule::IsFurnPlace(place)) return;
  // Once the room is saved and taken down, its file goes, so that it is built from its first-visit records.
  EventManager::Register(EventID::OnLoadingSaveDataDone, this, [this, place] {
    EventManager::UnRegister(EventID::OnLoadingSaveDataDone, this);
    DataFolder::Get().Remove(SaveManager::GetSaveFilePath(place));
  });
  DontDestory& global = DontDestory::Instance();
  if (DontDestory::LoadScene(place, true) && !global.roomNameLayer.empty()) global.roomNameLayer.pop_back();
}

}  // namespace tt

namespace tt {

void Test_BluePrint::ApplyBluePrint(std::string name) {
  if (ModuleManager::Get<UploadDataModule>().isVisitingFriend) return Toast(std::string(kVisitingToast));
  if (!BlueprintModule::IsFurnPlace(MyGlobal::activeRoomType()) || !IsPlainName(name)) return;
  std::optional<BlueprintLayout> layout = SaveStore::ReadRecordFile(FileOf(name));
  if (!layout) return Log::Warning("The raw layout {} cannot be read", name);
  OpenClosePanel(false);
  BlueprintRoad::Try(std::move(*layout));
}

// ---- pictures

Ref<CaptureCam> Test_BluePrint::CaptureCamera() {
  if (captureCam) return captureCam;
  const Ref<Camera> main = SceneProperty::MainCam();
  if (!main) return nullptr;
  Node& holder = Node::Create("captureCam", main->node());
  holder.SetLocalPosition(Vec3(0));
  Vec3 at = holder.Position();
  at.z = kCaptureCamZ;
  holder.SetPosition(at);
  holder.SetLocalScale(Vec3(1));
  Camera& cam = holder.Add<Camera>();
  cam.target = Texture::CreateTarget(kCaptureSize.x, kCaptureSize.y);
  cam.size = main->size;
  cam.layerMask = main->layerMask & ~(1 << kPanelLayer);
  cam.background = main->background;
  // It never draws of itself: each picture, the frame's too, is taken of the room alone, without the panels that stand
  // in front of it in the world.
  cam.SetEnabled(false);
  captureCam = holder.Add<CaptureCam>();
  return captureCam;
}

void Test_BluePrint::SwitchCapturePre() {
  CaptureCamera();
  isCapturePreOpen = !isCapturePreOpen;
  PlaceCaptureFrame();
}

void Test_BluePrint::SwitchCapturePreScale() {
  capturePreScaleIndex = (capturePreScaleIndex + 1) % static_cast<int>(std::size(kCaptureScales));
  PlaceCaptureFrame();
}

void Test_BluePrint::PlaceCaptureFrame() {
  const bool shown = isCapturePreOpen && body && body->ActiveSelf();
  if (!capturePreTf) return;
  capturePreTf->SetActive(shown);
  const Ref<UiRect> frame = capturePreTf->Get<UiRect>();
  if (!frame) return;
  const float scale = kCaptureScales[capturePreScaleIndex];
  capturePreTf->SetLocalScale(Vec3(scale, scale, 1));
  const Vec2 size = frame->Size();
  if (capturePreScaleIndex == 2) {
    frame->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    frame->SetAnchoredPosition(Vec2(0));
    return;
  }
  // In the bottom left corner, a margin from its edges, whatever its size.
  frame->SetAnchors(Vec2(0), Vec2(0));
  frame->SetAnchoredPosition(size * (scale / 2) + Vec2(kCaptureMargin));
}

namespace {

/// A layout holds nobody, so its picture shows nobody either: the room's people step out of it for the picture.
Pixels PictureWithoutPeople(Camera& cam, Node& room, glm::ivec2 size) {
  std::vector<Ref<Node>> away;
  for (const Ref<Goods>& character : MyGlobal::Instance().allChara) {
    if (character && character->node().ActiveSelf()) away.push_back(character->node());
  }
  for (const Ref<Node>& each : away) each->SetActive(false);
  Pixels picture = cam.CaptureAlone(room, size.x, size.y);
  for (const Ref<Node>& each : away) {
    if (each) each->SetActive(true);
  }
  return picture;
}

}  // namespace

TexturePtr Test_BluePrint::PictureOfRoom() {
  const Ref<CaptureCam> cam = CaptureCamera();
  const Ref<Node> room = MyGlobal::activeRoom_Tf();
  if (!cam || !room) return nullptr;
  return Texture::Create(PictureWithoutPeople(cam->node().Require<Camera>(), *room, kCaptureSize));
}

void Test_BluePrint::Update() {
  if (!capturePreTf || !capturePreTf->ActiveInHierarchy() || !capturePreImg) return;
  frameSeconds -= Time::Delta();
  if (frameSeconds > 0) return;
  frameSeconds = kFrameRefreshSeconds;
  capturePreImg->sprite = Sprite::Create(PictureOfRoom());
}

Task Test_BluePrint::PictureOfWholeRoom(Ref<Test_BluePrint> self, std::string name) {
  const Ref<CaptureCam> cam = self ? self->CaptureCamera() : nullptr;
  const Ref<MyGlobal> global = MyGlobal::Existing();
  const Ref<Node> room = MyGlobal::activeRoom_Tf();
  if (!cam || !global || !global->leftRange || !global->rightDownRange || !room) co_return;
  const float left = global->leftRange->Position().x, right = global->rightDownRange->Position().x;
  Camera& lens = cam->node().Require<Camera>();
  // The whole width at the view's height: the picture is as much wider than the view as the room is.
  const float viewHeight = 2 * lens.size;
  const int width = static_cast<int>(std::abs(right - left) / viewHeight * CaptureCam::kFullSceneHeight);
  if (width <= 0) co_return;
  const Vec3 was = cam->node().Position();
  cam->node().SetPosition(Vec3((left + right) / 2, was.y, was.z));
  co_await NextFrame();
  if (!self || !cam) co_return;
  TexturePtr picture = Texture::Create(PictureWithoutPeople(lens, *room, {width, CaptureCam::kFullSceneHeight}));
  cam->node().SetLocalPosition(Vec3(0, 0, cam->node().LocalPosition().z));
  self->KeepPicture(name, std::move(picture));
}

void Test_BluePrint::KeepPicture(const std::string& name, TexturePtr picture) {
  if (!picture || !IsPlainName(name)) return Log::Warning("No picture was kept of {}", name);
  SaveManager::CheckDirectory(bpPreImgFolderName);
  try {
    DataFolder::Get().Write(PictureFileOf(name), EncodePng(picture->Read()));
  } catch (const StorageError& error) {
    return Log::Warning("The picture of {} was not kept: {}", name, error.what());
  }
  if (const Ref<Test_BP_Item> row = RowOf(name)) row->ShowPicture(std::move(picture));
}

void Test_BluePrint::DoCapture(std::string name) { KeepPicture(name, PictureOfRoom()); }

void Test_BluePrint::DoCaptureFullSCene(std::string name) { StartCoroutine_z(PictureOfWholeRoom(Ref(this), name)); }

// ---- sharing

std::optional<std::filesystem::path> Test_BluePrint::ShareBluePrint() {
  RefreshBluePrintView();
  if (items.empty()) {
    Toast(std::string(kNothingToShareToast));
    return std::nullopt;
  }
  const DataFolder& data = DataFolder::Get();
  const std::filesystem::path folder = data.PathOf(kShareFolder);
  const std::filesystem::path archive = folder / ShareArchiveName(ToDateString(Calendar::Now(), "yyyyMMdd_HHmmss"));
  try {
    RemovePath(folder);
    MakeFolders(folder);
    // A folder that is not there yet is left out.
    ZipHelper2::ZipFile({data.PathOf(folderName), data.PathOf(bpDetail_FileName),
                         data.PathOf(BlueprintModule::customBlueprint_folderName), data.PathOf(bpPreImgFolderName)},
                        archive);
  } catch (const StorageError& error) {
    Log::Warning("The layouts could not be packed: {}", error.what());
    return std::nullopt;
  }
  Log::Info("The layouts are packed in {}", archive.string());
  Device::ShareFile(archive);
  return archive;
}

// ---- a row

void Test_BP_Item::Init(Test_BluePrint& owner) {
  panel = owner;
  const auto find = [&]<class T>(std::string_view name, Ref<T>& into) {
    if (!into) {
      if (const Ref<Node> child = node().FindDeep(name)) into = child->Get<T>();
    }
  };
  find("nameInputField", nameInputField);
  find("idText", idText);
  find("previewImg", previewImg);
  find("delBtn", delBtn);
  find("applyBtn", applyBtn);
  find("modifyBtn", modifyBtn);
  find("captureBtn", captureBtn);
  find("captureFullSceneBtn", captureFullSceneBtn);
  // Each acts on the row's file as it is named when tapped: a refresh may have given the row another.
  const auto hook = [this](const Ref<Button>& button, void (Test_BluePrint::*call)(std::string)) {
    if (button) {
      button->onClick.Add(this, [this, call] {
        if (panel) (panel.get()->*call)(bpName);
      });
    }
  };
  hook(delBtn, &Test_BluePrint::DelBluePrint);
  hook(applyBtn, &Test_BluePrint::ApplyBluePrint);
  hook(captureBtn, &Test_BluePrint::DoCapture);
  hook(captureFullSceneBtn, &Test_BluePrint::DoCaptureFullSCene);
  if (modifyBtn) {
    modifyBtn->onClick.Add(this, [this] {
      if (!panel) return;
      panel->CreateBluePrint(bpName);
      Toast(std::string(Test_BluePrint::kModifiedToast));
    });
  }
  if (nameInputField) {
    nameInputField->onEndEdit.Add(this, [this](const std::string& typed) {
      if (panel && typed != bpName) panel->ChangeBluePrintName(bpName, typed);
    });
  }
}

void Test_BP_Item::SetData(const RawLayout& layout) {
  const bool isOther = layout.bpName != bpName;
  bpName = layout.bpName;
  bpId = layout.bpId;
  if (nameInputField) nameInputField->SetText(std::filesystem::path(bpName).stem().string());
  if (idText) idText->SetText("ID:" + bpId);
  if (isOther) ShowPicture(ReadPicture(Test_BluePrint::PictureFileOf(bpName)));
}

void Test_BP_Item::ShowPicture(TexturePtr picture) {
  preTex2D = std::move(picture);
  if (!previewImg) return;
  previewImg->sprite = preTex2D ? Sprite::Create(preTex2D) : nullptr;
  previewImg->node().SetActive(preTex2D != nullptr);
}

}  // namespace tt
