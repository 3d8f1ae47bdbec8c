/*
 * Writes a small clothes table, corrects it and compares the whole file, so a changed byte outside
 * the one wrong part also fails.
 */
#include "game/workbench/clothes_table.h"

#include "engine/storage/files.h"
#include "support/support.h"

namespace tt {
namespace {

TEST(HangUpTable, TakesEachKnownSkinsPartFromTheClothesTableAndLeavesTheRest) {
  const TempFolder folder;
  const std::filesystem::path table = folder.Path() / "clothes.yaml";
  // This skin is not a known one, so its hat must stay, and the blank line must survive as well.
  const std::string rest = "\n\n- {skinName: nowhere/x, partType: hat}\n";
  WriteFileAtomically(table, "- {skinName: shangyi/shangyi1, partType: hat, floorSprName: a}" + rest);
  ASSERT_TRUE(FillHangUpParts(table));
  EXPECT_EQ(ReadFile(table), "- {skinName: shangyi/shangyi1, partType: jacket, floorSprName: a}" + rest);
}

}  // namespace
}  // namespace tt
