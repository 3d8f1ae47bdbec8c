#include "game/blueprint/blueprint_authoring.h"

#include <fstream>

#include "engine/storage/data_folder.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/save_manager.h"
#include "game/core/save/save_store.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(Test_BluePrint);

namespace {

constexpr int kNameDigits = 2;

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

void Test_BluePrint::Start() {
  // A developer's tool: it has nothing to do in a room that is not furnished, or while she visits a friend.
  if (!BlueprintModule::IsFurnPlace(MyGlobal::activeRoomType())) Log::Info("The layout tool works in furnished rooms");
  RefreshBluePrintView();
}

std::string Test_BluePrint::FileOf(std::string_view name) { return fmt::format("{}/{}", folderName, name); }

std::set<std::string> Test_BluePrint::Names() const {
  std::set<std::string> names;
  for (const Test_BP_Item& item : items) names.insert(item.bpName);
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
}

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
  const std::optional<std::string> bytes = folder.Read(FileOf(oldName));
  if (!bytes || !folder.Write(FileOf(target), *bytes)) return false;
  folder.Remove(FileOf(oldName));
  RefreshBluePrintView();
  return true;
}

void Test_BluePrint::DelBluePrint(std::string name) {
  if (IsPlainName(name)) DataFolder::Get().Remove(FileOf(name));
  Log::Info("删除蓝图：{}", name);
  RefreshBluePrintView();
}

void Test_BluePrint::AnalysisAndSaveBluePrintDetail() {
  RefreshBluePrintView();
  DataFolder& folder = DataFolder::Get();
  for (const std::string& old : folder.List(BlueprintModule::customBlueprint_folderName)) folder.Remove(old);
  SaveManager::CheckDirectory(BlueprintModule::customBlueprint_folderName);
  std::vector<BlueprintDetail> made;
  for (const Test_BP_Item& item : items) {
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
  Log::Info("解析并存储蓝图数据完成");
}

void Test_BluePrint::ReAnalysislBlueprint() {
  RefreshBluePrintView();
  if (projectFolder.empty()) return Log::Warning("The layout tool has no project folder to write to");
  const std::filesystem::path target = std::filesystem::path(projectFolder) / "layouts";
  std::filesystem::remove_all(target);
  std::filesystem::create_directories(target);
  std::vector<BlueprintDetail> made;
  for (const Test_BP_Item& item : items) {
    const std::optional<BlueprintLayout> layout = SaveStore::ReadRecordFile(FileOf(item.bpName));
    if (!layout) continue;
    WriteText(target / (item.bpName + ".json"), LayoutDocument(*layout));
    made.emplace_back(*layout, item.bpName, item.bpName, true);
  }
  WriteText(std::filesystem::path(projectFolder) / "official.json", ToJson(ToValue(made), JsonStyle::Readable));
  Log::Info("重新解析蓝图完成");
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
