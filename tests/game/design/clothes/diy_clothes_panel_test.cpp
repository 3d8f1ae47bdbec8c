#include "game/design/clothes/diy_clothes_panel.h"

#include "engine/storage/data_folder.h"
#include "engine/storage/gzip.h"
#include "game/maker/maker_panel.h"
#include "game/menus/profile.h"
#include "game/shell/game_ui.h"
#include "support/whole_game.h"

namespace tt {
namespace {

class GarmentDesigner : public WholeGame {};

// Opened from the phone, a save goes on to the maker, and what she does there is kept once it closes.
TEST_F(GarmentDesigner, TheMakerAfterASaveFromThePhoneKeepsThePlayRecordAsItCloses) {
  Go(ByName<RoomNameType>("DiyClothesRoom"));
  const Ref<UI_DiyClothesPanel> designer =
      GameUI::ShowUI(UIPanelEnum::UI_DiyClothesPanel, Args(0, nullptr, nullptr, true)).As<UI_DiyClothesPanel>();
  ASSERT_TRUE(designer);
  StepSeconds(1.5f);
  designer->SaveFun();
  StepUntil([] { return GameUI::IsUIShowed(UIPanelEnum::UI_MakeMermaid); });
  StepSeconds(1.5f);

  // Whatever was written before, only a save as the maker closes leaves this in the file.
  constexpr int kMark = 4242;
  UploadDataModule& profile = UploadDataModule::Instance();
  profile.playSaveData().finNoobGuide.push_back(kMark);
  DataFolder::Get().Remove(UploadDataModule::kPlayFile);

  Ref<UIBase> maker;
  for (const Ref<UIBase>& panel : GameUI::uiIns_List()) {
    if (panel->panelType == UIPanelEnum::UI_MakeMermaid) maker = panel;
  }
  ASSERT_TRUE(maker);
  maker.As<UI_MakeMermaid>()->ClosePanel();
  StepSeconds(1);
  EXPECT_FALSE(GameUI::IsUIShowed(UIPanelEnum::UI_MakeMermaid));
  const std::optional<std::string> written = DataFolder::Get().Read(UploadDataModule::kPlayFile);
  ASSERT_TRUE(written);
  EXPECT_NE(Gunzip(*written).find(std::to_string(kMark)), std::string::npos);
}

}  // namespace
}  // namespace tt
