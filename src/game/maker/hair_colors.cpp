/*
 * Reads the hair palette and the blend spans once, on first use, and dyes hair by giving copies of
 * its pictures materials of their own.
 */
#include "game/maker/hair_colors.h"

#include "engine/core/text.h"

namespace tt {

const HairColorConfig& HairColorConfig::Instance() {
  static const auto config = ReadHairAsset<HairColorConfig>("hair/haircolorconfig.json");
  return config;
}

const HairColorItem* HairColorConfig::Find(std::string_view colorKey) const {
  // "Color_12" is cut to "12" and gives configs[12]. Without an underscore, npos + 1 wraps to 0
  // and the whole key is parsed.
  const std::optional<size_t> index = ParseNumber<size_t>(colorKey.substr(colorKey.find('_') + 1));
  return index && *index < configs.size() ? &configs[*index] : nullptr;
}

const HairSkinConfig& HairSkinConfig::Instance() {
  static const auto config = ReadHairAsset<HairSkinConfig>("hair/hairskinconfig.json");
  return config;
}

const HairSkinData& HairSkinConfig::Get(std::string_view skinName) {
  static const HairSkinData kWhole;
  const std::vector<HairSkinData>& rows = Instance().configs;
  // Searched from the end, so the last of several rows for a skin wins.
  const auto row = std::ranges::find(rows.rbegin(), rows.rend(), skinName, &HairSkinData::skinName);
  return row != rows.rend() ? *row : kWhole;
}

void HairCache::Dye(Skin& target, const Skin& hair, Color top, Color bottom, const HairSkinData& span) {
  for (const Skin::Entry& entry : hair.Entries()) {
    if (!entry.attachment || entry.key.find("hzqianfa") != std::string::npos) continue;
    std::shared_ptr<Attachment>& copy = copies[fmt::format("{}_{}_{}", hair.name, entry.slot, entry.key)];
    if (!copy) {
      copy = entry.attachment->Copy();
      // A material of its own keeps the dye off the rig's original attachment.
      copy->material = Material::Create(kSkeletonShader);
    }
    // The bottom colour goes first here, the reverse of Dye's own parameters.
    SetHairGradient(*copy->material, bottom, top, span.uvStart, span.uvEnd);
    target.Set(entry.slot, entry.key, copy);
  }
}

}  // namespace tt
