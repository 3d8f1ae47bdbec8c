#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// Packs files and folders into zip archives, and unpacks them. Everything is finished and closed when a call returns.
/// Nothing is logged: a failure reaches the caller as a `StorageError`. An archive is put in place whole or not at all;
/// of an unpacking, what was already written stays.
namespace tt::ZipHelper2 {

using Path = std::filesystem::path;

/// A file is named by its own name, and a folder's files by the folder's name and their path in it. A source that is
/// missing is passed over, and so is any link, which is packed neither itself nor through.
void ZipFile(const std::vector<Path>& sourceFileNames, const Path& zipFileName);
/// An archive of one file.
void ZipFile(const Path& fileToZip, const Path& zipedFile, int compressionLevel = 5, int blockSize = 4096);
/// The folder's files, named by their path in it.
void ZipFileDirectory(const Path& directory, const Path& zipedFile);

/// An empty `directory` is the current one. An archive with a name that is absolute or would leave the folder is
/// refused before anything is written.
void UnZip(const Path& zipedFile, const Path& directory, bool overWrite = true,
           const std::optional<std::string>& password = {});

/// The names of the files in the archive; with a list, those whose extension (".png") is exactly one in it.
std::vector<std::string> GetFiles(const Path& zipedFile,
                                  const std::optional<std::vector<std::string>>& fileExtension = {});

}  // namespace tt::ZipHelper2
