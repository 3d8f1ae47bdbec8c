/*
 * Puts a garment on a baby and checks that this records a furniture piece as found in the save
 * data.
 */
#include "game/characters/baby.h"
#include "game/characters/baby_clothes.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "support/play_stage.h"

namespace tt {
namespace {

constexpr int kBaby = 1052, kStarPants = 1901;

class BabyGarmentPiece : public PlayStage {};

TEST_F(BabyGarmentPiece, DressingABabyFindsTheRoomsPiece) {
  // Starts as not found, so a true value at the end can come only from the dressing.
  SaveManager::DataInfo().FurniturePieceInfoDic["BabyRoomPiece5"] = false;
  auto& baby = *SpawnManager::CreateObject(kBaby, place, Vec3(0, kGroundY, 0)).Get<Ho_Baby>();
  auto& pants = *SpawnManager::CreateObject(kStarPants, place, Vec3(4, kGroundY, 0)).Get<Goods>();
  StepFrames(2);
  const Ref<BabyClothVessel> body = baby.node().GetBelow<BabyClothVessel>(Search::All);
  ASSERT_TRUE(body);
  // Hands the garment straight to the vessel on her body, with no drag.
  body->InVessel(pants, body->pos());
  StepSeconds(1);
  EXPECT_TRUE(SaveManager::DataInfo().FurniturePieceInfoDic.GetOr("BabyRoomPiece5"));
}

}  // namespace
}  // namespace tt
