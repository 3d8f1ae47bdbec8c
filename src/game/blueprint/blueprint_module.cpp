#include "game/blueprint/blueprint_module.h"

#include "engine/ui/label.h"

namespace tt {

void BlueprintDetail::SetBpName_tmp(TextBlock& label) const { label.SetText(name); }

SpritePtr BlueprintModule::GetSpr(const std::string& blueprintId) const {
  const auto found = previews.find(blueprintId);
  return found == previews.end() ? SpritePtr() : found->second;
}

}  // namespace tt
