// Feeds made-up bytes to the readers of saves and of zip archives. They may refuse them, and nothing worse.

#include <cstdlib>
#include <fstream>

#include "engine/storage/data_folder.h"
#include "engine/storage/key_value_file.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_store.h"
#include "game/core/util/zip_helper.h"

namespace tt {
namespace {

namespace fs = std::filesystem;

/// Emptied for each input.
fs::path FreshFolder() {
  static const fs::path folder = [] {
    std::string pattern = fs::temp_directory_path() / "tidetown-fuzz-XXXXXX";
    return fs::path(mkdtemp(pattern.data()));
  }();
  fs::remove_all(folder);
  fs::create_directories(folder / "data");
  return folder;
}

void Put(const fs::path& file, std::string_view bytes) { std::ofstream(file, std::ios::binary) << bytes; }

void ReadSave(std::string_view bytes) {
  const fs::path data = FreshFolder() / "data";
  Put(data / SaveStore::kMainFile, bytes);
  Put(data / "room.data", bytes);
  DataFolder::Open(data);
  KeyValueFile& file = KeyValueFile::Open(SaveStore::kMainFile);
  file.Get<MyDataInfo>(SaveStore::dataKey);
  for (const std::string& key : file.Keys()) {
    SaveStore::ReadIdsOfKey(key);
    SaveStore::ReadKey(key);
  }
  SaveStore::ReadRecordFile("room.data");
  DataFolder::Close();
}

void ReadZip(std::string_view bytes) {
  const fs::path folder = FreshFolder();
  Put(folder / "archive", bytes);
  try {
    ZipHelper2::UnZip(folder / "archive", folder / "data");
  } catch (const StorageError&) {
    // Refused.
  }
  const bool hasEscaped = std::distance(fs::directory_iterator(folder), {}) != 2;
  if (hasEscaped) std::abort();
}

/// Archives of the game's own making, one packed and one stored, to start from: from nothing, the fuzzer seldom finds
/// its way past the record at an archive's end.
void WriteSeeds(const fs::path& corpus) {
  const fs::path folder = FreshFolder() / "seed";
  fs::create_directories(folder / "inner");
  Put(folder / "words.txt", "a shell, a shell, a shell by the sea");
  Put(folder / "inner" / "bytes.bin", std::string(64, '\x7f'));
  ZipHelper2::ZipFileDirectory(folder, corpus / "packed.zip");
  ZipHelper2::ZipFile(folder / "words.txt", corpus / "stored.zip", 0);
}

}  // namespace
}  // namespace tt

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  if (!std::getenv("TIDETOWN_FUZZ_ZIP")) return 0;
  // The corpus is the first argument that is not an option.
  for (int i = 1; i < *argc; ++i) {
    const std::filesystem::path corpus = (*argv)[i];
    if ((*argv)[i][0] == '-') continue;
    if (std::filesystem::is_directory(corpus) && std::filesystem::is_empty(corpus)) tt::WriteSeeds(corpus);
    break;
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Left to choose, the fuzzer soon loses the "PK" that leads into archives: the save reader has more to find.
  static const bool onlyArchives = std::getenv("TIDETOWN_FUZZ_ZIP") != nullptr;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  onlyArchives || bytes.starts_with("PK") ? tt::ReadZip(bytes) : tt::ReadSave(bytes);
  return 0;
}
