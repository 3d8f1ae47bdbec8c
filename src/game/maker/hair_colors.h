#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/reflect.h"
#include "engine/skeleton/skin.h"

namespace tt {

/// One of the documents under "hair/". A missing one is logged, and gives an empty Config.
template <class Config>
Config ReadHairAsset(std::string_view path) {
  const std::shared_ptr<TextAsset> file = Assets::Load<TextAsset>(path);
  return file ? FromValue<Config>(ParseJson(file->text)) : Config();
}

/// One swatch of the hair palette.
struct HairColorItem {
  FIELDS(baseColor, gradientColor, isGradient)
  Color Top() const { return baseColor; }
  Color Bottom() const { return isGradient ? gradientColor : baseColor; }

  Color baseColor, gradientColor;
  bool isGradient = false;
};

struct HairColorConfig {
  FIELDS(configs)
  static const HairColorConfig& Instance();
  /// The swatch of a key such as "Color_12"; null when there is none.
  const HairColorItem* Find(std::string_view colorKey) const;

  std::vector<HairColorItem> configs;
};

/// The stretch of the two-colour blend that one hair skin covers.
struct HairSkinData {
  FIELDS(skinName, uvStart, uvEnd)
  std::string skinName;
  float uvStart = 0, uvEnd = 1;
};

struct HairSkinConfig {
  FIELDS(configs)
  static const HairSkinConfig& Instance();
  /// A skin without a row gets the whole blend.
  static const HairSkinData& Get(std::string_view skinName);

  std::vector<HairSkinData> configs;
};

/// The dyed copies of one character's hair and beard. Each is made once; a new colour only changes its material.
class HairCache {
 public:
  /// The towel that the beauty salon wraps round the front hair: the skin, and the head wear that calls for it.
  static constexpr std::string_view kTowelHair = "qianfa/hzqianfa", kTowelHat = "TS_Meirong";

  /// Puts dyed copies of the pictures of `hair` into `target`. The towel keeps its own colour.
  void Dye(Skin& target, const Skin& hair, Color top, Color bottom, const HairSkinData& span = {});

 private:
  std::unordered_map<std::string, std::shared_ptr<Attachment>> copies;
};

}  // namespace tt
