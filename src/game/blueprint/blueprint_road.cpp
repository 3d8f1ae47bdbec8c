#include "game/blueprint/blueprint_road.h"

#include <memory>
#include <unordered_set>

#include "engine/render/camera.h"
#include "engine/storage/data_folder.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_system.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/dont_destory.h"
#include "game/core/entity/effect.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/core/save/save_store.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/delay.h"
#include "game/decoration/board/board.h"
#include "game/decoration/furniture_global.h"
#include "game/drawer/character_drawer.h"
#include "game/goods/goods.h"
#include "game/shell/game_ui.h"
#include "game/shell/loading.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"
#include "game/touch/touch_frame.h"

namespace tt::BlueprintRoad {
namespace {

/// What one application or undo tells the overlay.
struct RunState {
  float loadProgress = 0;
  bool allowCloseLoading = false;
  RoomNameType place = RoomNameType::None;
  BlueprintLayout saveDataDic;
  /// For a ready-made layout, what the room's mark becomes.
  std::string officialId;
  bool isUndo = false;
  /// A developer's trial: the layout is written as the room's file, and neither an undo copy nor a sweep follows.
  bool isTrial = false;
  /// Set when the save or the rebuild threw: the room is built from what it was, and no sweep plays.
  bool hasFailed = false;
};
using Run = std::shared_ptr<RunState>;

bool isRunning = false;

BlueprintModule& Module() { return ModuleManager::Get<BlueprintModule>(); }

void SetInput(bool on) {
  TouchFrame::SetAllTouchCanUse(on);
  GameUI::eventSystem().SetEnabled(on);
}

/// Everybody of the room who is not in the drawer goes into it, and so is saved with it and outlives the rebuild.
void PutCharactersAway() {
  const Ref<BanShi> drawer = BanShi::Instance();
  if (!drawer || !drawer->bagBanVessel) return;
  for (const Ref<Goods>& character : std::vector(MyGlobal::Instance().allChara)) {
    if (character && !character->node().IsInside(drawer->node())) drawer->bagBanVessel->InVessel(*character);
  }
}

void SilenceSounds() {
  AudioManager::Instance().StopAllSound();
  AudioManager::Instance().ReleaseClip();
}

/// The room's file as it stands, copied byte for byte, so that undo finds exactly what she had.
void TakeUndoCopy(RoomNameType place) {
  BlueprintModule& module = Module();
  if (module.CanUndo(place)) return;
  DataFolder& folder = DataFolder::Get();
  const std::optional<std::string> bytes = folder.Read(SaveManager::GetSaveFilePath(place));
  if (!bytes) {
    Log::Warning("{} has no file to keep before its layout", EnumName(place));
    return;
  }
  SaveManager::CheckDirectory(BlueprintModule::blueprintHistoryFolderName);
  if (folder.Write(BlueprintModule::UndoCopyFile(place), *bytes)) module.canUndoRoom.push_back(place);
}

/// The ids of the copy that undo would build the room from again, beside whatever she has carried off the layout.
/// None before the room's first layout of the run: the copy to be taken is of the room as it stands, whose things are
/// all live.
std::unordered_set<Id> IdsOfUndoCopy(RoomNameType place) {
  if (!Module().CanUndo(place)) return {};
  const std::optional<BlueprintLayout> copy = SaveStore::ReadRecordFile(BlueprintModule::UndoCopyFile(place));
  if (!copy) return {};
  const std::vector<Id> ids = SaveStore::IdsOf(*copy);
  return {ids.begin(), ids.end()};
}

/// A layout as it goes into `place`: without what never belongs to one, and with numbers of its own.
void PrepareLayout(BlueprintLayout& layout, RoomNameType place) {
  BlueprintModule::CleanLayout(layout, place);
  BlueprintModule::GiveOwnNumbers(layout, place, IdsOfUndoCopy(place));
}

/// What the room was: its undo copy, else its own file, else its first-visit records.
std::optional<BlueprintLayout> FormerLayout(RoomNameType place) {
  if (std::optional<BlueprintLayout> copy = SaveStore::ReadRecordFile(BlueprintModule::UndoCopyFile(place)))
    return copy;
  if (std::optional<BlueprintLayout> own = SaveStore::ReadRecordFile(SaveManager::GetSaveFilePath(place))) return own;
  BlueprintLayout first = SaveManager::GetInitData(SaveStore::RoomKey(place));
  if (first.empty()) return std::nullopt;
  return first;
}

Task Rebuild(Run run) {
  std::exception_ptr failure;
  try {
    co_await steps().save();
    co_await NextFrame();
    if (run->isTrial) {
      SaveStore::WriteRecordFile(SaveManager::GetSaveFilePath(run->place), run->saveDataDic);
    } else if (!run->isUndo) {
      TakeUndoCopy(run->place);
    }
    EventManager::Send(EventID::OnLoadingSaveDataDone);
    run->loadProgress = kProgressSaved;
    co_await steps().rebuild(run->saveDataDic);
  } catch (const std::exception& error) {
    Log::Error("The room layout could not be put in {}: {}", EnumName(run->place), error.what());
    failure = std::current_exception();
  }
  if (failure) {
    run->hasFailed = true;
    // A room still standing was never taken down; one that was is built again as it was.
    if (!MyGlobal::activeRoom_Tf()) {
      if (std::optional<BlueprintLayout> former = FormerLayout(run->place)) {
        try {
          co_await steps().rebuild(*former);
        } catch (const std::exception& error) {
          Log::Error("{} could not be built again either: {}", EnumName(run->place), error.what());
        }
      }
    }
  }
}

Task Start(Run run) {
  PutCharactersAway();
  co_await NextFrame();
  EventManager::Send(EventID::StartLoading);
  SilenceSounds();
  run->loadProgress = kProgressStarted;
  co_await Rebuild(run);
  if (!run->hasFailed) {
    OrderedMap<RoomNameType, std::string>& marks = SaveManager::DataInfo_Room().usingBluePrint;
    if (!run->officialId.empty()) marks[run->place] = run->officialId;
  }
  // Always, so that the overlay can close whatever happened.
  run->loadProgress = 1;
}

void PlaceCamera(float x) {
  const Ref<Camera> cam = SceneProperty::MainCam();
  if (!cam) return;
  Vec3 at = cam->node().Position();
  at.x = x;
  at.y = MoveCam::Instance().GetYPosInLine();
  cam->node().SetPosition(at);
}

float LeftViewX() {
  const Ref<Node> left = MyGlobal::Instance().leftRange;
  return left ? left->Position().x + SceneProperty::HalfScreenWidth_World() : 0;
}

float RightViewX() {
  const Ref<Node> right = MyGlobal::Instance().rightDownRange;
  return right ? right->Position().x - SceneProperty::HalfScreenWidth_World() : LeftViewX();
}

/// The room is entered anew: its tune starts again, and the time spent in it is counted from here, as if she had come
/// in from the room itself.
void AnnounceArrival() {
  DontDestory& global = DontDestory::Instance();
  const RoomNameType cameFrom = std::exchange(global.lastRoomName, global.nextRoomName);
  EventManager::Send(EventID::DoneLoading, global.nextRoomName, std::string());
  global.lastRoomName = cameFrom;
}

Task Finish(Run run) {
  AnnounceArrival();
  const bool sweeps = !run->isUndo && !run->isTrial && !run->hasFailed;
  PlaceCamera(sweeps ? LeftViewX() : 0);
  co_await NextFrame();
  if (sweeps) co_await Seconds(kSecondsBeforeClosing);
  run->allowCloseLoading = true;
}

Task Sweep() {
  SetInput(false);
  const Ref<Camera> cam = SceneProperty::MainCam();
  GoData effect;
  if (cam) {
    effect = SpawnManager::CreatEffect(static_cast<EffectBaseIdType>(kSweepEffect), cam->node());
    if (effect.obj) {
      effect.obj->SetLocalPosition(Vec3(0));
      Vec3 at = effect.obj->Position();
      at.z = kEffectDepth;
      effect.obj->SetPosition(at);
      effect.obj->SetLocalScale(Vec3(1));
    }
    // It stays until the sweep is over, whatever time its kind would give it.
    if (const Ref<Effect> sparkle = effect.Get<Effect>()) sparkle->DelayDestroy(Effect::DestroyType::collect, -1);
  }
  co_await Seconds(kSecondsBeforeSweep);
  if (cam) {
    const float to = RightViewX();
    const float seconds = std::abs(to - cam->node().Position().x) / kSweepSpeed;
    if (seconds > 0) co_await Tweens::MoveX(cam->node(), to, seconds).SetEase(Ease::Linear);
  }
  if (const Ref<Effect> sparkle = effect.Get<Effect>()) {
    for (const Ref<ParticleSystem>& particles : sparkle->node().GetAllBelow<ParticleSystem>(Search::All)) {
      particles->Stop();
    }
    sparkle->DelayDestroy(Effect::DestroyType::collect, kSecondsEffectLingers);
  }
  SetInput(true);
  isRunning = false;
}

void Close(Run run) {
  TouchFrame::SetAllTouchCanUse(true);
  EventManager::Send(EventID::CloseLoading, DontDestory::Instance().nextRoomName, std::string());
  if (run->isUndo && !run->hasFailed) {
    SaveManager::DataInfo_Room().usingBluePrint.erase(run->place);
    SaveManager::SaveDataInfo_Room();
  }
  if (run->isUndo || run->isTrial || run->hasFailed) {
    SetInput(true);
    isRunning = false;
    return;
  }
  StartCoroutine_z(Sweep());
}

bool Begin(Run run) {
  if (Loading::Refuses()) return false;
  TouchFrame::ForceUpAllFinger();
  TouchFrame::SetAllTouchCanUse(false);
  const bool isStarted = Loading::Load_ByProgress({
      .updateProgressHandle = [run] { return run->loadProgress; },
      .startHandle = [run] { StartCoroutine_z(Start(run)); },
      .finishedHandle = [run] { StartCoroutine_z(Finish(run)); },
      .closeHandle = [run] { Close(run); },
      .allowClose = [run] { return run->allowCloseLoading; },
      .runSpeedRange = {10, 10},
  });
  if (!isStarted) {
    TouchFrame::SetAllTouchCanUse(true);
    return false;
  }
  isRunning = true;
  return true;
}

}  // namespace

Steps DefaultSteps() {
  return {
      .save = [] { return SaveManager::SaveData(true); },
      .rebuild =
          [](const BlueprintLayout& layout) {
            return SaveManager::ReadDataAsync(SaveManager::CreCrEntity(layout), true);
          },
  };
}

Steps& steps() {
  static Steps current = DefaultSteps();
  return current;
}

bool IsRunning() { return isRunning; }

bool Apply(const BlueprintDetail& detail) {
  Log::Info("使用蓝图：{}", detail.blueprintId);
  if (FurnitureGlobal::Instance().IsEditing()) {
    if (const Ref<Banshi_Furniture> board = Banshi_Furniture::Instance()) board->ClosedFurnitureBanshi();
  }
  GameUI::HideUI(UIPanelEnum::UI_BluePrintListPanel);
  const RoomNameType place = MyGlobal::activeRoomType();
  std::optional<BlueprintLayout> layout = BlueprintModule::ReadLayout(detail);
  if (!layout) {
    Log::Warning("The room layout {} cannot be read; {} stays as it is", detail.blueprintId, EnumName(place));
    return false;
  }
  PrepareLayout(*layout, place);
  const Run run = std::make_shared<RunState>();
  run->place = place;
  run->saveDataDic = std::move(*layout);
  if (detail.IsOfficial()) run->officialId = detail.bp_official_config->blueprintId;
  return Begin(run);
}

bool SetRoomData(BlueprintLayout layout) {
  const Run run = std::make_shared<RunState>();
  run->place = MyGlobal::activeRoomType();
  run->saveDataDic = std::move(layout);
  run->isUndo = true;
  return Begin(run);
}

bool Try(BlueprintLayout layout) {
  const Run run = std::make_shared<RunState>();
  run->place = MyGlobal::activeRoomType();
  PrepareLayout(layout, run->place);
  run->saveDataDic = std::move(layout);
  run->isTrial = true;
  return Begin(run);
}

bool Undo() {
  const RoomNameType place = MyGlobal::activeRoomType();
  // Read and checked before anything changes: with nothing to go back to, the room stays as it is.
  std::optional<BlueprintLayout> former = SaveStore::ReadRecordFile(BlueprintModule::UndoCopyFile(place));
  if (!former) {
    BlueprintLayout first = SaveManager::GetInitData(SaveStore::RoomKey(place));
    if (!first.empty()) former = std::move(first);
  }
  if (!former) {
    Log::Warning("{} has neither a copy from before its layout nor first-visit records; nothing is undone",
                 EnumName(place));
    return false;
  }
  if (Loading::IsBusy()) return false;
  std::erase(ModuleManager::Get<BlueprintModule>().canUndoRoom, place);
  return SetRoomData(std::move(*former));
}

}  // namespace tt::BlueprintRoad
