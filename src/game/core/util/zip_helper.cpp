/*
 * Packs files and folders into archives, unpacks them and lists their contents. The packing
 * functions each open a writer, add entries and end with Finish. Links are left out at every
 * level, and only files are added, so an empty folder leaves no trace.
 */
#include "game/core/util/zip_helper.h"

#include <algorithm>

#include "engine/core/ordered_map.h"
#include "engine/core/time.h"
#include "engine/storage/zip.h"

namespace tt::ZipHelper2 {
namespace fs = std::filesystem;
namespace {

constexpr int kStrongestLevel = 9;

/// Whether `path` is a file of its own: no link, which could lead anywhere, is packed.
bool IsOwnFile(const Path& path) {
  std::error_code ignored;
  // symlink_status looks at the link itself, not its target. A missing path gives another type,
  // hence false rather than an exception.
  return fs::symlink_status(path, ignored).type() == fs::file_type::regular;
}

/// Adds the files under `folder`, in the order of their names. The archive may itself lie there.
void ZipFolder(const Path& folder, const std::string& prefix, ZipWriter& writer) {
  std::vector<Path> files;
  std::error_code ignored;
  // The iterator would follow a link given as its starting folder, so that case is turned away
  // first.
  if (fs::is_symlink(fs::symlink_status(folder, ignored))) return;
  try {
    // The walk goes into no link to a folder.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
      // Leaves out the archive being written, which would otherwise take itself in.
      if (entry.symlink_status().type() == fs::file_type::regular && !writer.IsArchive(entry.path())) {
        files.push_back(entry.path());
      }
    }
  } catch (const fs::filesystem_error& error) {
    throw StorageError(error.what());
  }
  // The iterator's order is unspecified; sorting gives the same entry order each time.
  std::sort(files.begin(), files.end());
  // With folder "a/b" and prefix "b/", the file "a/b/c/d.txt" is stored as "b/c/d.txt".
  for (const Path& file : files) writer.Add(prefix + file.lexically_relative(folder).generic_string(), file);
}

bool IsFile(const Path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

bool IsFolderEntry(const std::string& name) { return name.ends_with('/'); }

void Extract(ZipReader& reader, size_t index, const Path& target) {
  // Opened with the first bytes, so that a wrong password does not empty the file that is there.
  std::optional<File> file;
  const auto write = [&](std::string_view bytes) {
    if (!file) file.emplace(target, File::Mode::Create);
    file->Write(bytes);
  };
  reader.Read(index, write);
  // An entry without bytes may never have called write, so this creates its empty file.
  write({});
}

}  // namespace

void ZipFile(const std::vector<Path>& sourceFileNames, const Path& zipFileName) {
  ZipWriter writer(zipFileName, kStrongestLevel, Calendar::Now());
  for (const Path& source : sourceFileNames) {
    // Drops a trailing slash: "a/b" and "a/b/" both become "a/b". Otherwise filename() would be
    // empty and a link would be followed.
    const Path folder = (source / "").parent_path();
    std::error_code ignored;
    if (fs::symlink_status(folder, ignored).type() == fs::file_type::directory) {
      ZipFolder(folder, folder.filename().string() + "/", writer);
    } else if (IsOwnFile(source)) {
      writer.Add(source.filename().string(), source);
    }
  }
  writer.Finish();
}

void ZipFile(const Path& fileToZip, const Path& zipedFile, int compressionLevel, int blockSize) {
  // Tested before the writer exists, so a missing source leaves zipedFile as it was.
  if (!IsOwnFile(fileToZip)) throw StorageError("指定要压缩的文件: " + fileToZip.string() + " 不存在!");
  ZipWriter writer(zipedFile, compressionLevel, Calendar::Now());
  writer.Add(fileToZip.filename().string(), fileToZip, std::max(blockSize, 1));
  writer.Finish();
}

void ZipFileDirectory(const Path& directory, const Path& zipedFile) {
  ZipWriter writer(zipedFile, kStrongestLevel, Calendar::Now());
  ZipFolder(directory, "", writer);
  writer.Finish();
}

void UnZip(const Path& zipedFile, const Path& directory, bool overWrite, const std::optional<std::string>& password) {
  ZipReader reader(zipedFile, password);
  const std::vector<std::string>& names = reader.Names();
  // Every name is checked before the first is unpacked, so a refused archive writes nothing.
  if (const auto unsafe = std::find_if_not(names.begin(), names.end(), StaysInsideFolder); unsafe != names.end()) {
    throw StorageError(zipedFile.string() + " holds \"" + *unsafe + "\", which would leave the folder");
  }
  for (size_t index = 0; index < names.size(); ++index) {
    const Path target = (directory.empty() ? Path(".") : directory) / names[index];
    // For a folder entry such as "a/b/" the parent is "a/b" itself, so this line alone creates it.
    MakeFolders(target.parent_path());
    if (!IsFolderEntry(names[index]) && (overWrite || !IsFile(target))) Extract(reader, index, target);
  }
}

std::vector<std::string> GetFiles(const Path& zipedFile, const std::optional<std::vector<std::string>>& fileExtension) {
  if (!IsFile(zipedFile)) throw StorageError(zipedFile.string());
  std::vector<std::string> names = ZipReader(zipedFile).Names();
  std::erase_if(names, [&](const std::string& name) {
    // Extensions are compared with their dot and exact case: ".png" matches, "png" does not. No
    // list keeps every file, while an empty list keeps none.
    return IsFolderEntry(name) || (fileExtension && !Contains(*fileExtension, Path(name).extension().string()));
  });
  return names;
}

}  // namespace tt::ZipHelper2
