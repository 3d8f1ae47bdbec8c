#include "game/design/check_design_icons.h"

#include "engine/core/log.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/my_const.h"
#include "game/menus/profile.h"

namespace tt {

DEFINE_TYPE(Se_CheckDesignFurnPreImg);

namespace {

/// Far above the town, where neither the hub's camera nor a finger reaches.
constexpr Vec3 kStudio{0, -500, 0};
/// Frames given back to the hub before and after each icon, so that it stays smooth.
constexpr int kFramesBetweenIcons = 3;

}  // namespace

void Se_CheckDesignFurnPreImg::DoCheck() {
  const GoData spawned = SpawnManager::CreateObject_Temp(MyConst::CheckDesignFurnPreImg, {}, kStudio);
  const Ref<Se_CheckDesignFurnPreImg> checker = spawned.Get<Se_CheckDesignFurnPreImg>();
  if (!checker) return Log::Error("the icon checker {} has no checker", MyConst::CheckDesignFurnPreImg);
  checker->StartRoutine(checker->CheckSavedTex());
}

void Se_CheckDesignFurnPreImg::InitAll() {
  BasicEntity::InitAll();
  if (const Ref<Node> child = node().Find("createIcon")) createIcon = child->Get<UI_DF_CreateIcon>();
  if (createIcon) createIcon->Init();
}

void Se_CheckDesignFurnPreImg::OnDele() {
  if (createIcon) createIcon->node().Destroy();
}

Task Se_CheckDesignFurnPreImg::CheckSavedTex() {
  // The keys of now: a design deleted meanwhile is passed over, and one made meanwhile waits for the next arrival.
  std::vector<int> keys;
  for (const auto& [key, design] : UploadDataModule::Instance().playSaveData().designFurnSaveData) keys.push_back(key);
  for (const int key : keys) {
    const PaintFurnSaveData* design = UploadDataModule::Instance().playSaveData().designFurnSaveData.Find(key);
    if (!design || Tex2DExists(key)) continue;
    const int baseId = UI_DesignFurn::UiTemplateOf(design->furnType);
    const Ref<Node> piece = baseId && createIcon ? SpawnManager::CreateObject_Temp(baseId, node()).obj : Ref<Node>();
    if (!piece) {
      Log::Warning("no icon for design {}: nothing shows its kind", key);
      continue;
    }
    // The catalogue's pieces have none of their own.
    Ref<UI_DF_FurnItem> item = piece->Get<UI_DF_FurnItem>();
    if (!item) item = piece->Add<UI_DF_FurnItem>();
    item->UpdateFurn(*design);
    co_await Frames(kFramesBetweenIcons);
    co_await createIcon->SaveFurnIcon(item, key);
    // Destroyed rather than pooled: the piece is one of the catalogue's, and would carry the paint into a room.
    if (piece) SpawnManager::MyDestory(piece, true);
    co_await Frames(kFramesBetweenIcons);
  }
  if (createIcon) createIcon->node().SetParent(node(), Keep::Local);
  SpawnManager::MyDestory(node(), true);
}

}  // namespace tt
