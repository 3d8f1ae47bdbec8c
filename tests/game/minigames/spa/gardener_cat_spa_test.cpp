#include "game/minigames/spa/gardener_cat_spa.h"

#include <gtest/gtest.h>

namespace tt {
namespace {

TEST(PawSpa, ThePawTypeIsThePartNamesLastTwoDigits) {
  const std::pair<std::string_view, int> cases[] = {
      {"zhua01", 1},
      {"zhua02", 2},
      {"zhua03", 3},
      {"zhua04", 3},
      {"zhua09", 3},  // drawn as the third
      {"zhua10", 10},
      {"zhua08", 8},
      // Names that give no type, and no paw at all, take the default one rather than failing.
      {"", 1},
      {"zhua", 1},
      {"zhuaA1", 1},
      {"1", 1},
      {"zhua00", 1},
      {"zhua11", 1},
      {"zhua99", 1},
  };
  for (const auto& [name, type] : cases) EXPECT_EQ(GardenerCat_Spa::PawType(name), type) << "'" << name << "'";
}

TEST(PawSpa, EachTypeHasItsOwnColoursAndAnUnknownOneTheDefaults) {
  const PawColours cat = GardenerCat_Spa::ColoursOf(1), dark = GardenerCat_Spa::ColoursOf(2);
  EXPECT_NEAR(cat.fur.r, 0xF9 / 255.0f, 1e-3f);
  EXPECT_NEAR(cat.skinDark.b, 0x7D / 255.0f, 1e-3f);
  EXPECT_NEAR(dark.furDark.g, 0x0F / 255.0f, 1e-3f);
  EXPECT_FLOAT_EQ(dark.skin.a, 1);
  const PawColours unknown = GardenerCat_Spa::ColoursOf(4);
  EXPECT_EQ(unknown.fur, cat.fur);
}

}  // namespace
}  // namespace tt
