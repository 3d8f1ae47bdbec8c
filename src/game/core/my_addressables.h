#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/assets.h"

namespace tt {

/// Loads content by its path, given with or without the resource root in front.
/// An asset is released with its last shared_ptr, so there is nothing to hand back.
class MyAddressables {
 public:
  static constexpr std::string_view rootPath = "Assets/GameRes/";
  static constexpr std::string_view makeMermaidPath = "general/makeMermaid/makeImg/";

  /// The path with the resource root in front.
  static std::string CheckPath(std::string_view path);

  /// Null when it cannot be loaded; it is for the caller to say so.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return Assets::TryLoad<T>(Relative(path));
  }

  /// Calls `onFin` in a later frame, unless the owner has gone. A failure is logged, and calls nothing.
  template <class T>
  static void LoadAsync(const Object& owner, std::string_view path, std::function<void(std::shared_ptr<T>)> onFin) {
    Assets::LoadLater<T>(owner, std::string(Relative(path)),
                         [fullPath = CheckPath(path), onFin = std::move(onFin)](std::shared_ptr<T> asset) {
                           if (!asset) return ReportFailure(fullPath);
                           if (onFin) onFin(std::move(asset));
                         });
  }

  static void ReportFailure(std::string_view path);

 private:
  static std::string_view Relative(std::string_view path);
};

}  // namespace tt
