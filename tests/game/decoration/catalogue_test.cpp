#include <gtest/gtest.h>

#include <map>

#include "game/core/spawn/spawn_manager.h"
#include "game/decoration/furniture.h"
#include "game/decoration/furniture_global.h"
#include "game/goods/toys.h"
#include "support/play_stage.h"

namespace tt {
namespace {

constexpr int kFirstPieceOption = static_cast<int>(FurnOptionType::kitchen_tableware);
constexpr int kLastPieceOption = static_cast<int>(FurnOptionType::roller_chuanghu);
constexpr int kPiecesEachOption = 4;

class FurnitureCatalogue : public PlayStage {};

// The board lists what the tables hold: every option has its pieces, and each is made, from the id its kind names, as
// that kind, standing where its row says, with its picture on the board.
TEST_F(FurnitureCatalogue, EveryOptionOffersFourPiecesEachMadeAsItsKind) {
  FurnitureGlobal& global = FurnitureGlobal::Instance();
  std::map<int, int> perOption;
  for (const auto& [type, row] : global.furnData()) {
    ++perOption[static_cast<int>(row.optionType)];
    const int* id = global.furnBaseIdDic().Find(type);
    ASSERT_NE(id, nullptr) << EnumName(type);
    const GoData made = SpawnManager::CreateObject(*id, place);
    ASSERT_TRUE(made.Get<Goods>()) << EnumName(type);
    EXPECT_TRUE(global.furnSprDataDic().Find(std::string(EnumName(type)))) << EnumName(type);
    // A toy is handed out as it is.
    const Ref<Furniture> piece = made.Get<Furniture>();
    if (!piece && row.furnSitType == FurnitureSiteType::toy) continue;
    ASSERT_TRUE(piece) << EnumName(type);
    EXPECT_EQ(piece->furnitureType, type);
    // Goods stand on the floor once made.
    const FurnitureSiteType site =
        row.furnSitType == FurnitureSiteType::toy ? FurnitureSiteType::OnGround : row.furnSitType;
    EXPECT_EQ(piece->siteType, site) << EnumName(type);
  }
  for (int option = kFirstPieceOption; option <= kLastPieceOption; ++option) {
    EXPECT_GE(perOption[option], kPiecesEachOption) << EnumName(static_cast<FurnOptionType>(option));
  }
}

// The small things that once stood on the floor as pieces are goods now. A save of that time holds each as a piece's
// record, standing on a room's floor: it still comes back where it stood, at its own size, and can be picked up.
TEST_F(FurnitureCatalogue, ASmallThingSavedAsAFloorPieceComesBackAsGoodsWhereItStood) {
  const Vec3 stood{-1.8f, -3.2f, -3.2f};
  for (const char* name :
       {"home_canju01", "home_shiwu01", "home_xiaowujian01", "home_xiaowujian02", "home_xiaowujian03",
        "home_xiaowujian04", "home_wanju01", "home_wanju03", "home_wanju04", "home_wanju05"}) {
    SCOPED_TRACE(name);
    const std::optional<FurnitureType> type = ParseEnum<FurnitureType>(name);
    ASSERT_TRUE(type);
    const int* id = FurnitureGlobal::Instance().furnBaseIdDic().Find(*type);
    ASSERT_NE(id, nullptr);
    auto old = std::make_shared<FurnitureSaveData>();
    old->SetId({*id, 1001201});
    old->lPos = stood;
    old->furnSaveData = FurnSaveData{.furnitureType = *type, .siteType = FurnitureSiteType::OnGround};

    const GoData made = SpawnManager::CreateObject(*id, place);
    const Ref<Toys> toy = made.Get<Toys>();
    ASSERT_TRUE(toy);
    made.entityBase->saveEntity().Adopt(old)->ApplySaveDataToEntity(made.entityBase->saveEntity());
    EXPECT_EQ(toy->node().LocalPosition(), stood);
    EXPECT_EQ(toy->node().LocalScale(), Vec3(1));
    EXPECT_TRUE(toy->CanTouchUnlocked());
  }
}

}  // namespace
}  // namespace tt
