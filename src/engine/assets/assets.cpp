/*
 * Turns content paths into files under one root folder and shares what is loaded from them. The
 * Load templates end in LoadShared, which looks in a cache keyed by type and path and calls the
 * type's own loader only on a miss. The cache holds weak pointers, so it does not keep an asset
 * alive. Changing the root empties the cache.
 */
#include "engine/assets/assets.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <typeindex>

#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/core/text.h"
#include "engine/tasks/task.h"

namespace tt {
namespace {

namespace fs = std::filesystem;

// Where the content lies beside the program: in a build, `bin/..`/content; once installed, `bin/..`/share/tidetown.
const char* const kBuiltContent = "content";
const char* const kInstalledContent = "share/tidetown/content";

std::string ContentBesideTheProgram() {
  // Two steps up from the program: /opt/game/bin/tt gives /opt/game.
  const fs::path above = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
  std::error_code ignored;
  if (!fs::is_directory(above / kBuiltContent, ignored) && fs::is_directory(above / kInstalledContent, ignored)) {
    return above / kInstalledContent;
  }
  return above / kBuiltContent;  // the bake makes it there if it is missing
}

std::string& root() {
  // Allocated once and not deleted, so references to it stay valid while other statics are
  // destroyed at exit.
  static std::string& folder = *new std::string(ContentBesideTheProgram());
  return folder;
}

using Cache = std::map<std::pair<std::type_index, std::string>, std::weak_ptr<Asset>>;

Cache& cache() {
  static Cache& loaded = *new Cache;
  return loaded;
}

// The action is taken by value because the coroutine's frame must own it across the wait.
Task RunAfterAFrame(Action action) {
  co_await NextFrame();
  action();
}

}  // namespace

std::shared_ptr<TextAsset> TextAsset::Load(const std::string& path) {
  std::optional<std::string> text = Assets::ReadFile(path);
  if (!text) return nullptr;
  auto asset = std::make_shared<TextAsset>();
  asset->text = std::move(*text);
  return asset;
}

const std::string& Assets::Root() { return root(); }

void Assets::SetRoot(std::string folder) {
  root() = std::move(folder);
  // The same path may now name another file. Assets already handed out live on with their holders.
  cache().clear();
}

std::string Assets::FileOf(std::string_view path) {
  if (Contains(Split(path, '/'), "..")) throw Error("\"{}\" leaves the content folder", path);
  return fmt::format("{}/{}", Root(), path);
}

bool Assets::Exists(std::string_view path) {
  std::error_code ignored;
  return fs::is_regular_file(FileOf(path), ignored);
}

std::optional<std::string> Assets::ReadFile(std::string_view path) {
  const std::string file = FileOf(path);
  std::error_code error;
  const uintmax_t size = fs::file_size(file, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  // A file that yields fewer bytes than its size fails the read and gives nothing, not a
  // half-filled string.
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

std::shared_ptr<Asset> Assets::LoadShared(const std::type_info& kind, std::string_view path, Loader loader) {
  // With the type in the key, one path loaded as two types makes two entries, which keeps the
  // static cast in TryLoad valid.
  const Cache::key_type key(kind, path);
  if (const auto found = cache().find(key); found != cache().end()) {
    if (std::shared_ptr<Asset> asset = found->second.lock()) return asset;
  }
  std::shared_ptr<Asset> asset = loader(key.second);
  // A miss is not remembered, so the next request calls the loader again.
  if (!asset) return nullptr;
  if (asset->path.empty()) asset->path = path;
  cache()[key] = asset;
  return asset;
}

void Assets::ReportMissing(std::string_view kind, std::string_view path) {
  Log::Error("there is no {} \"{}\"", kind, path);
}

void Assets::RunNextFrame(const Object& owner, Action action) {
  Routines::Start(owner, RunAfterAFrame(std::move(action)));
}

}  // namespace tt
