#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/reflect.h"

namespace tt {

/// Something loaded by path and shared; it is released with its last shared_ptr.
/// A kind of asset has `static std::shared_ptr<T> Load(const std::string& path)`, which gives null when there is no
/// such asset and throws when it is damaged. A `std::shared_ptr<T>` field is written in a template as the path.
class Asset {
 public:
  virtual ~Asset() = default;
  /// Empty for one that was made at run time.
  std::string path;
};

/// A file's bytes.
class TextAsset : public Asset {
 public:
  static std::shared_ptr<TextAsset> Load(const std::string& path);
  std::string text;
};

/// The baked content.
namespace Assets {

/// The folder that paths start from. By default "content" beside the folder of the running program.
const std::string& Root();
void SetRoot(std::string folder);
/// Where a path lies on disk. Throws for one that would leave the content folder.
std::string FileOf(std::string_view path);
bool Exists(std::string_view path);
std::optional<std::string> ReadFile(std::string_view path);

using Loader = std::shared_ptr<Asset> (*)(const std::string& path);
std::shared_ptr<Asset> LoadShared(const std::type_info& kind, std::string_view path, Loader loader);
void ReportMissing(std::string_view kind, std::string_view path);
void RunNextFrame(const Object& owner, Action action);

/// Null, without a word, when there is no such asset.
template <std::derived_from<Asset> T>
std::shared_ptr<T> TryLoad(std::string_view path) {
  const Loader loader = [](const std::string& at) -> std::shared_ptr<Asset> { return T::Load(at); };
  return std::static_pointer_cast<T>(LoadShared(typeid(T), path, loader));
}

/// Null, with a logged error that names it, when there is no such asset.
template <std::derived_from<Asset> T>
std::shared_ptr<T> Load(std::string_view path) {
  std::shared_ptr<T> asset = TryLoad<T>(path);
  if (!asset) ReportMissing(TypeName<T>(), path);
  return asset;
}

/// Calls `done` in the next frame, as TryLoad would answer, unless the owner has gone.
template <std::derived_from<Asset> T>
void LoadLater(const Object& owner, std::string path, std::function<void(std::shared_ptr<T>)> done) {
  RunNextFrame(owner, [path = std::move(path), done = std::move(done)] { done(TryLoad<T>(path)); });
}

}  // namespace Assets

template <std::derived_from<Asset> T>
struct Codec<std::shared_ptr<T>> {
  static Value Write(const std::shared_ptr<T>& asset) { return asset ? Value(asset->path) : Value(); }
  static void Read(const Value& value, std::shared_ptr<T>& asset, ReadContext& context) {
    asset = nullptr;
    if (value.IsNull()) return;
    asset = Assets::TryLoad<T>(value.AsString());
    if (!asset) value.Fail("there is no " + std::string(TypeName<T>()) + " \"" + value.AsString() + "\"");
    context.Keep(asset);
  }
};

}  // namespace tt
