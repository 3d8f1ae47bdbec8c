#include "game/hub_homes/building_panel.h"

#include <optional>
#include <string>

#include "engine/assets/assets.h"
#include "engine/core/value.h"
#include "engine/ui/label.h"
#include "game/shell/localization.h"
#include "support/panel_stage.h"

namespace tt {
namespace {

/// The first node of that name in a baked description, searched depth first.
const Value* FindNamed(const Value& node, std::string_view name) {
  if (const Value* own = node.Find("name"); own && own->IsString() && own->AsString() == name) return &node;
  const Value* children = node.Find("children");
  if (!children || !children->IsList()) return nullptr;
  for (const Value& child : children->AsList()) {
    if (const Value* found = FindNamed(child, name)) return found;
  }
  return nullptr;
}

using BuildingPanel = PanelStage;

// The "built" face of a home on the panel, as the game's scene bakes it, holds each language's word at a readable size,
// within its box: a long one may take two lines rather than shrink below the label's own smallest size.
TEST_F(BuildingPanel, TheBuiltFaceHoldsItsWordLegiblyInEveryLanguage) {
  const std::optional<std::string> scene = Assets::ReadFile("scenes/01_Game.prefab");
  ASSERT_TRUE(scene);
  const Value game = ParseJson(*scene);
  const Value* home = FindNamed(game, "home2");
  ASSERT_TRUE(home);
  const Value* built = FindNamed(*home, "built");
  ASSERT_TRUE(built);
  Label& label = Show(ToJson(*built)).Child("text").Require<Label>();

  for (const SystemLanguage language : EnumValues<SystemLanguage>()) {
    Device::SetLanguage(language);
    LocaleUtil::SetTextEx(label, LocalizationConfig(language).Get(LocalizationKey::Build_ok));
    const TextLayout& layout = label.Layout();
    EXPECT_GE(layout.fontSize, label.minFontSize) << label.Text();
    EXPECT_LE(layout.size.x, label.rect().Size().x + 1) << label.Text();
    EXPECT_LE(layout.size.y, label.rect().Size().y + 1) << label.Text();
  }
  Device::SetLanguage(SystemLanguage::English);
}

}  // namespace
}  // namespace tt
