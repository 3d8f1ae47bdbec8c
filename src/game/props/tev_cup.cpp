/*
 * Fills a cup either by tinting its water or by showing a ready-made drink picture, and undoes
 * both when emptied.
 */
#include "game/props/tev_cup.h"

#include <string>

#include "engine/render/sprite_renderer.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(TevCup);

namespace {

constexpr char kColourMark = '#';
constexpr std::string_view kDrinkPrefix = "cup";

}  // namespace

// A name such as "#FF0000" is a tint; if it cannot be read, or there is no water to tint, the cup
// stays as it was. Another name, say "Tea", shows the child "cupTea", and the cup counts as full
// even if none matches.
void TevCup::SetFull(std::string_view theName) {
  if (!theName.empty() && theName.front() == kColourMark) {
    const std::optional<Color> color = Color::FromHex(theName);
    if (!color || !waterColorSR) return;
    isEmpty = false;
    waterColorSR->node().SetActive(true);
    waterColorSR->color = *color;
    return;
  }
  const std::string childName = std::string(kDrinkPrefix) + std::string(theName);
  for (const Ref<Node>& drink : waterList) {
    if (drink && drink->Name() == childName) drink->SetActive(true);
  }
  isEmpty = false;
}

void TevCup::SetEmpty() {
  isEmpty = true;
  for (const Ref<Node>& drink : waterList) {
    if (drink) drink->SetActive(false);
  }
  if (waterColorSR) waterColorSR->node().SetActive(false);
  // Only the first thing in each topping slot is thrown away.
  for (const Ref<Vessel>& vessel : childVessel) {
    if (vessel.Is<ICupToppingVessel>() && !vessel->childGoodss.empty()) vessel->childGoodss.front()->InTrash();
  }
}

}  // namespace tt
