/*
 * Covers the data behind designed furniture: the table of kinds and colourings, the design
 * records, the icon files and the limit on how many designs are kept. A design and its icon belong
 * together through one integer key, which names both the map entry and the file. Deletion has to
 * remove both and send an event, while the key counter only ever stays or grows.
 */
#include "game/design/design_furn_records.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/pixels.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/button.h"
#include "game/core/events/event_manager.h"
#include "game/design/design_furn.h"
#include "game/menus/alert_panel.h"
#include "game/menus/phone_entries.h"
#include "game/menus/profile.h"
#include "game/shell/game_ui.h"
#include "support/whole_game.h"

namespace tt {
namespace {

TEST(DesignFurnTable, OffersTheSixKindsInOrderEachWithPartsAndOneCatalogueOfColourings) {
  const auto& kinds = UI_DesignFurn::designFurnCMDic();
  std::vector<DesignFurnType> order;
  for (const auto& [kind, row] : kinds) {
    order.push_back(kind);
    EXPECT_FALSE(row.partCM.empty()) << static_cast<int>(kind);
    EXPECT_NE(row.baseId_ui, 0) << static_cast<int>(kind);
  }
  // Compares the order of iteration, so moving a kind within the table fails here even if nothing
  // is added or removed.
  EXPECT_EQ(order,
            (std::vector<DesignFurnType>{DesignFurnType::wardrobe, DesignFurnType::bed, DesignFurnType::vanityTable,
                                         DesignFurnType::sofa, DesignFurnType::foodTable, DesignFurnType::chair}));
  ASSERT_FALSE(UI_DesignFurn::tintageCMs().empty());
  // Compares addresses: the lookup must return the table's own row, not a copy. An earlier row
  // with the same id would also make this fail if the search found it first.
  EXPECT_EQ(UI_DesignFurn::TintageOf(UI_DesignFurn::tintageCMs().back().tintageId),
            &UI_DesignFurn::tintageCMs().back());
  EXPECT_EQ(UI_DesignFurn::TintageOf(-1), nullptr);
  EXPECT_EQ(UI_DesignFurn::RowOf(DesignFurnType::none), nullptr);
}

TEST(DesignFurnRecords, AFreshDesignHasOneUnpaintedEntryPerPartAndACopyPaintsOnlyItself) {
  const PaintFurnSaveData fresh = NewDesignOf(DesignFurnType::sofa);
  const DesignFurnConfigModel& row = *UI_DesignFurn::RowOf(DesignFurnType::sofa);
  ASSERT_EQ(fresh.partDatas.size(), row.partCM.size());
  for (size_t i = 0; i < row.partCM.size(); ++i) {
    EXPECT_EQ(fresh.partDatas[i].partIndex, row.partCM[i].partIndex);
    EXPECT_EQ(fresh.partDatas[i].paintType, PaintType::none);
    // -1 marks an entry without a colouring, since 0 is a real id and is the one the pieces'
    // defaults use.
    EXPECT_EQ(fresh.partDatas[i].tintageId, -1);
  }
  EXPECT_TRUE(NewDesignOf(DesignFurnType::none).partDatas.empty());

  // A design painted from a default leaves the default as it was, however often it is painted.
  const PaintFurnSaveData byDefault{DesignFurnType::sofa, {MakeFurnPart(0, PaintType::color, 0)}};
  PaintFurnSaveData painted = DeepCopy(byDefault);
  // FindPart gives a pointer into the design, so these writes change the copy in place. If the
  // copy shared its entries with the default, the two checks below would see 7 and shine.
  FindPart(painted, 0)->tintageId = 7;
  FindPart(painted, 0)->paintType = PaintType::shine;
  EXPECT_EQ(FindPart(byDefault, 0)->tintageId, 0);
  EXPECT_EQ(FindPart(byDefault, 0)->paintType, PaintType::color);
  EXPECT_EQ(FindPart(painted, 3), nullptr);
}

class DesignFurnStore : public WholeGame {
 protected:
  static OrderedMap<int, PaintFurnSaveData>& Designs() {
    return UploadDataModule::Instance().playSaveData().designFurnSaveData;
  }
};

TEST_F(DesignFurnStore, IconsAreNamedByKeyAndAnEmptyOrBrokenOneIsSetAsideForTheHubToDrawAgain) {
  const std::string name = UI_DesignFurn::IconFileOf(12);
  EXPECT_EQ(name, "design_furn/icon/12.mpng");
  EXPECT_FALSE(UI_DF_CreateIcon::Tex2DExists(12));
  EXPECT_EQ(UI_DesignFurn::GetFurnIcon(12), nullptr);

  Pixels icon(4, 4);
  ASSERT_TRUE(DataFolder::Get().Write(name, EncodePng(icon)));
  const TexturePtr read = UI_DesignFurn::GetFurnIcon(12);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->Width(), 4);

  for (const std::string damage : {"", "not a picture"}) {
    SCOPED_TRACE(damage);
    // A spoilt file with no second copy: it shows nothing, and goes, so that the hub's check sees it missing.
    ASSERT_TRUE(DataFolder::Get().Write(name, damage));
    // Writing through the data folder can leave a second copy under "backup", with the same
    // relative name. It has to go, or the read would recover from it instead of failing.
    std::filesystem::remove(DataFolder::Get().Root() / "backup" / name);
    EXPECT_EQ(UI_DesignFurn::GetFurnIcon(12), nullptr);
    EXPECT_FALSE(UI_DF_CreateIcon::Tex2DExists(12));
    // The spoilt file is moved aside rather than thrown away.
    EXPECT_TRUE(std::filesystem::exists(DataFolder::Get().Root() / "damaged"));
  }
  // With a good second copy, that is shown.
  ASSERT_TRUE(DataFolder::Get().Write(name, EncodePng(icon)));
  // Ten bytes cannot hold a picture, as a PNG's signature alone takes eight. Cutting the file
  // directly, without the data folder's Write, leaves the second copy whole.
  std::filesystem::resize_file(DataFolder::Get().PathOf(name), 10);
  EXPECT_NE(UI_DesignFurn::GetFurnIcon(12), nullptr);
  EXPECT_TRUE(UI_DF_CreateIcon::Tex2DExists(12));
}

TEST_F(DesignFurnStore, DeletingADesignTakesItsIconAndTellsTheBoardButNeverGivesItsKeyAgain) {
  PlaySaveData& play = UploadDataModule::Instance().playSaveData();
  for (int key = 0; key < 5; ++key) {
    Designs()[key] = NewDesignOf(DesignFurnType::chair);
    // The content is no real picture; these checks only ask whether the file exists.
    ASSERT_TRUE(DataFolder::Get().Write(UI_DesignFurn::IconFileOf(key), "icon"));
  }
  play.DFKey = 5;
  int told = 0;
  Node& listener = Node::Create("listener");
  EventManager::Register(EventID::updateDesignedFurnView, &listener, [&] { ++told; });

  UI_DesignFurn::DelFurnData(3);
  EXPECT_FALSE(Designs().contains(3));
  EXPECT_FALSE(UI_DF_CreateIcon::Tex2DExists(3));
  EXPECT_TRUE(UI_DF_CreateIcon::Tex2DExists(4));
  // The counter stays at 5 although key 3 is free again, so the next design cannot be mistaken for
  // the deleted one by anything that still holds the old key.
  EXPECT_EQ(play.DFKey, 5);
  EXPECT_EQ(told, 1);
  // A key without a design or an icon deletes nothing else.
  UI_DesignFurn::DelFurnData(17);
  EXPECT_EQ(Designs().size(), 4u);
  // The handler refers to a local counter, so it must be removed before the test returns.
  EventManager::UnRegister(EventID::updateDesignedFurnView, &listener);

  // What was deleted stays deleted in the saved record.
  UploadDataModule::Instance().SavePlayData();
  EXPECT_FALSE(UploadDataModule::Instance().playSaveData().designFurnSaveData.contains(3));
}

TEST_F(DesignFurnStore, WithTwentyDesignsThePhoneOffersToDeleteTheNewestWithItsIcon) {
  Go(RoomNameType::SelectRoom, false);
  Settle();
  // Fills the list exactly to its limit with keys from 0 up, so the highest key is also the newest
  // design.
  for (int key = 0; key < static_cast<int>(kMaxFurnDesigns); ++key) {
    Designs()[key] = NewDesignOf(DesignFurnType::bed);
    ASSERT_TRUE(DataFolder::Get().Write(UI_DesignFurn::IconFileOf(key), "icon"));
  }
  Node::Create("designFurn").Add<SPh_DesignFurnBtn>().OpenDesignFurn();
  StepSeconds(0.4);
  EXPECT_FALSE(GameUI::IsUIShowed(UIPanelEnum::UI_DesignFurn));
  ASSERT_TRUE(GameUI::IsUIShowed(UIPanelEnum::UI_AlertPanel));
  // No frames are stepped after this click, so the checks below need the deletion to happen within
  // it.
  GameUI::uiIns_List().back()->node().FindDeep("ok")->Require<Button>().Click();

  const int newest = static_cast<int>(kMaxFurnDesigns) - 1;
  EXPECT_FALSE(Designs().contains(newest));
  EXPECT_FALSE(UI_DF_CreateIcon::Tex2DExists(newest));
  EXPECT_TRUE(Designs().contains(0));
}

}  // namespace
}  // namespace tt
