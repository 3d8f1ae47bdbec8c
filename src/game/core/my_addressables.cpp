/*
 * Brings content paths to one form, with or without the resource root.
 */
#include "game/core/my_addressables.h"

#include "engine/core/log.h"

namespace tt {

std::string_view MyAddressables::Relative(std::string_view path) {
  return path.starts_with(rootPath) ? path.substr(rootPath.size()) : path;
}

// Strips the root before adding it, so a full path does not get it twice.
std::string MyAddressables::CheckPath(std::string_view path) { return std::string(rootPath).append(Relative(path)); }

void MyAddressables::ReportFailure(std::string_view path) { Log::Error("Asset for {} failed to load.", path); }

}  // namespace tt
