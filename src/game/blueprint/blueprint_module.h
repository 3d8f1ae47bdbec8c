#pragma once

// Room layouts, ready made and the player's own: the least of them that the decoration board reads. Trying one out
// and applying it come with the designs.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "game/core/config/place_configs.h"
#include "game/core/modules/module_manager.h"

namespace tt {

class TextBlock;

/// How the pieces of a layout are come by.
ENUM(AccessToFurnType, free, shop, collection);

/// One layout.
struct BlueprintDetail {
  std::string blueprintId;
  std::string name;
  int furnCount = 0;
  /// The kinds of piece that each way gives.
  std::map<AccessToFurnType, std::vector<std::string>> accessToDic;
  /// A ready-made layout's row; none for one of her own.
  std::optional<Se_Bp_official_Config> bp_official_config;

  bool IsOfficial() const { return bp_official_config.has_value(); }
  void SetBpName_tmp(TextBlock& label) const;
};

/// Every layout there is, and their pictures.
class BlueprintModule : public IModule {
 public:
  MODULE(BlueprintModule)

  SpritePtr GetSpr(const std::string& blueprintId) const;

  std::vector<BlueprintDetail> bpDetails;
  /// By layout, where a picture has been made.
  std::map<std::string, SpritePtr> previews;
};

}  // namespace tt
