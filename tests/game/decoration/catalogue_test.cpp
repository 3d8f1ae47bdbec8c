#include <gtest/gtest.h>

#include <map>

#include "game/core/spawn/spawn_manager.h"
#include "game/decoration/furniture.h"
#include "game/decoration/furniture_global.h"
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

}  // namespace
}  // namespace tt
