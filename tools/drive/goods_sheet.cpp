// `goods-sheet CHARACTER FILE [PATTERN...]`: every good of the supermarket, or those whose names fit a pattern, each
// held up beside the character's hand in turn, in a grid of one PNG, so that the catalogue can be looked over as a
// child would see it: is each good known at a glance, and is none the twin of another?

#include <fnmatch.h>

#include <algorithm>
#include <cmath>

#include "drive/catalogue.h"
#include "drive/targets.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "engine/text/text_renderer.h"
#include "game/core/active_place.h"
#include "game/core/enums/goods_prefab_name.h"
#include "game/vessels/hand_slot.h"
#include "game/vessels/slot_owner.h"

namespace tt {
namespace {

// Photographed at the engine's own hundred pixels to the unit, as a screen of 1080 lines shows the place, so that a
// good is seen at the size a child sees it.
/// A cell's width and height in world units: the hand, the good and its name.
constexpr float kCellSide = 2.4f;
/// Where the cell's middle, and the good's foot, stand from the hand.
const Vec2 kCellFromHand{0.55f, 0.15f};
const Vec2 kGoodFromHand{0.7f, -0.55f};
/// In front of the character, so that the good is not hidden behind her arm.
constexpr float kNearer = 0.5f;
constexpr float kLabelHeight = 0.22f;
constexpr float kSheetAspect = 1.5f;
constexpr Rgba kGap{255, 255, 255, 255};

bool Fits(const std::string& name, const std::vector<std::string>& patterns) {
  return patterns.empty() || std::ranges::any_of(patterns, [&](const std::string& pattern) {
           return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
         });
}

bool HasTemplate(const std::string& name) {
  return std::ranges::any_of(Catalogue(), [&](const CatalogueEntry& entry) { return entry.Name() == name; });
}

Node& HandOf(Node& character) {
  for (Ref<Node> node = character; node; node = node->Parent()) {
    const Ref<IBothHand> hands = node->Get<IBothHand>();
    if (hands && hands->rHandVessel) return hands->rHandVessel->node();
  }
  throw Error("{} has no hands", character.Path());
}

Pixels Photograph(Node& root, Vec2 center, float z) {
  Node& node = Node::Create("Photographer", {}, false);
  node.SetPosition({center, z});
  Camera& camera = node.Add<Camera>();
  camera.size = kCellSide / 2;
  const int side = static_cast<int>(std::round(kCellSide * kPixelsPerUnit));
  Pixels pixels = camera.CaptureAlone(root, side, side);
  node.Destroy();
  World::FlushDestroyed();
  return pixels;
}

/// The good (or nothing, when it has no template) and its name, beside the hand, for one photograph.
Pixels CellOf(Driver& driver, Node& root, Node& hand, const std::string& name) {
  const Vec3 handAt = hand.Position();
  Node& shown = Node::Create("Sheet cell", root);
  if (HasTemplate(name)) {
    Placement placement;
    placement.worldPosition = Vec3(Vec2(handAt) + kGoodFromHand, handAt.z - kNearer);
    Instantiate(FindInCatalogue(name).path, shown, placement);
  }
  TextRenderer& label = Node::Create("label", shown).Add<TextRenderer>();
  label.node().SetPosition(
      Vec3(Vec2(handAt) + kCellFromHand - Vec2(0, (kCellSide - kLabelHeight) / 2), handAt.z - 2 * kNearer));
  label.SetText(HasTemplate(name) ? name : name + " (none)");
  label.size = Vec2(kCellSide, kLabelHeight);
  label.fontSize = kLabelHeight * kPixelsPerUnit * 0.8f;
  label.minFontSize = label.fontSize / 2;
  label.outline = 3;
  label.outlineColor = Color::White();
  driver.Step();
  Pixels pixels = Photograph(root, Vec2(handAt) + kCellFromHand, MainCamera().node().Position().z);
  shown.Destroy();
  World::FlushDestroyed();
  return pixels;
}

void Paste(const Pixels& patch, Pixels& sheet, glm::ivec2 corner) {
  for (int y = 0; y < patch.height; ++y) std::copy_n(&patch.At(0, y), patch.width, &sheet.At(corner.x, corner.y + y));
}

void GoodsSheet(Driver& driver, Words& words) {
  Node& hand = HandOf(FindTarget(driver, words.Next("a character")));
  const std::string file = words.Next("a file");
  std::vector<std::string> patterns;
  while (!words.IsDone()) patterns.push_back(words.Next(""));
  std::vector<std::string> names;
  for (const GoodsPrefabName good : EnumValues<GoodsPrefabName>()) {
    if (Fits(EnumName(good), patterns)) names.push_back(EnumName(good));
  }
  if (names.empty()) throw Error("no good has such a name");
  const Ref<Node> root = ActivePlace::Get().root;
  if (!root) throw Error("there is no place to hold the goods up in");

  const int count = static_cast<int>(names.size());
  const int columns = std::clamp(static_cast<int>(std::round(std::sqrt(kSheetAspect * count))), 1, count);
  const int side = static_cast<int>(std::round(kCellSide * kPixelsPerUnit));
  const int pitch = side + 2;
  Pixels sheet(columns * pitch, (count + columns - 1) / columns * pitch, kGap);
  for (int i = 0; i < count; ++i) {
    Paste(CellOf(driver, *root, hand, names[i]), sheet, glm::ivec2(i % columns, i / columns) * pitch);
  }
  WriteFileAtomically(std::filesystem::absolute(file), EncodePng(sheet));
}
DRIVE_COMMAND("goods-sheet", Watches, GoodsSheet);

}  // namespace
}  // namespace tt
