// The workbench itself, and its panel for trying out saving and loading. See docs/workbench.md.

#include "engine/core/time.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/button.h"
#include "game/characters/character.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/save_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/delay.h"
#include "game/core/util/zip_helper.h"
#include "game/shell/boot.h"
#include "game/shell/game_ui.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"
#include "game/workbench/clothes_table.h"

namespace tt {
namespace {

/// As 1.02:03:04, without the days when there are none.
std::string TimeSpan(int64_t seconds) {
  constexpr int kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;
  const std::string days = seconds >= kDay ? fmt::format("{}.", seconds / kDay) : "";
  return fmt::format("{}{:02}:{:02}:{:02}", days, seconds % kDay / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

ZipHelper2::Path InData(std::string_view name) { return DataFolder::Get().PathOf(name); }

}  // namespace

/// The wrench in the developers' yard, which brings out their tools and puts them away again.
class Workbench : public Component {
 public:
  COMPONENT(Workbench, Component)
  METHODS(Toggle)

  void Toggle() {
    // The tools stand outside the place, since some of them destroy and rebuild it.
    static Ref<Node> tools;
    if (tools) return tools->Destroy();
    tools = Instantiate("room/FurnRoomTest/DeveloperTools");
    tools->SetPosition({Vec2(SceneProperty::camPos()), 0});
    EventManager::Register(EventID::StartLoading, tools.get(), [] { tools->Destroy(); });
  }
};

DEFINE_TYPE(Workbench);

/// Saves, destroys and reads the place by hand, and does whatever else has needed trying.
class ESTest : public Component {
 public:
  COMPONENT(ESTest, Component, readAllBtn, readRoomBtn, saveBtn, m_GameSpeed, enterRoomType, panelType, animName,
            hangUpTable)
  METHODS(OnlySaveBtnClick, EnterRoom, ShowUI, SetGameSpeed, ZipPng, ZipFiles, GetGiftTime, GetGiftTime2, DeleBanShi,
          DeleRoom, DO, CharaPlayAnimBack, SerializeMakeCharaData, SetHangClothesPartType)

  static constexpr int GetLevelExp(int level) { return 5 * level * (level - 1) + 10; }

  void Start() override {
    readAllBtn->onClick.Add(this, &ESTest::ReadAllBtnClick);
    readRoomBtn->onClick.Add(this, &ESTest::ReadRoomBtnClick);
    saveBtn->onClick.Add(this, &ESTest::SaveBtnClick);
    readRoomBtn->interactable = saveBtn->interactable = false;
  }

  void OnlySaveBtnClick() { SaveManager::SaveData(false, {}); }
  void ShowUI() { GameUI::ShowUI(panelType); }
  void EnterRoom() {
    if (enterRoomType != RoomNameType::None) DontDestory::LoadScene(enterRoomType, true);
  }
  void SetGameSpeed(float speed) { Time::SetScale(m_GameSpeed = std::max(speed, 0.f)); }

  void ZipPng() { ZipHelper2::ZipFile(InData("selfIcon.mpng"), InData(kArchive)); }
  void ZipFiles() {
    std::vector<ZipHelper2::Path> sources;
    for (auto name :
         {"furnRoom", "logs", "playSaveData.data", "SaveFile.es3", "selfAvatarData.data", "selfIcon.mpng"}) {
      sources.push_back(InData(name));
    }
    ZipHelper2::ZipFile(sources, InData(kArchive));
  }

  /// Gift boxes whose waits double, with the running total; in minutes.
  void GetGiftTime() {
    double wait = 0.5, total = 0.5;
    for (int box = 2; box <= kGiftBoxes; ++box) {
      Log::Info("{}   {}   {}   {}   {}", box, wait, total, TimeSpan(wait * 60), TimeSpan(total * 60));
      wait *= 2;
      total += wait;
    }
  }
  /// Gift boxes whose waits grow with the square.
  void GetGiftTime2() {
    for (int box = 1; box <= kGiftBoxes; ++box) {
      const int seconds = 20 * (box - 1) * (box - 1) + 30;
      Log::Info("Interval {}: {} seconds   {}", box, seconds, TimeSpan(seconds));
    }
  }

  void DeleBanShi() {
    SpawnManager::MyDestory(ActivePlace::Get().drawer, true);
    SpawnManager::MyDestory(ActivePlace::Get().bagDrawer, true);
  }
  void DeleRoom() { SpawnManager::MyDestory(MyGlobal::activeRoom_Tf(), true); }
  /// Whoever is in the place no longer goes home to the drawer.
  void DO() {
    for (const auto& goods : MyGlobal::activeRoom_Tf()->GetAllBelow<BagBanGoods_Back>(Search::All)) {
      goods->isNeedBackBan = false;
    }
  }

  void CharaPlayAnimBack() {
    for (const Ref<Character>& chara : World::FindComponents<Character>()) chara->PlayAnim_Back({animName});
  }
  void SerializeMakeCharaData() {
    for (const Ref<Goods>& goods : MyGlobal::Instance().allChara) {
      if (const auto chara = goods.As<Character>())
        return Log::Info("{}", ToJson(ToValue<CharaLook>(chara->CurMakeData)));
    }
  }
  void SetHangClothesPartType() {
    if (FillHangUpParts(hangUpTable)) Log::Info("存好了");
  }

 private:
  static constexpr std::string_view kArchive = "aaa";
  static constexpr int kGiftBoxes = 20;

  void ReadAllBtnClick() {
    constexpr int kFramesBeforeShown = 5;
    Read(true, [self = Ref(this)] { DelayFrameCall(self, kFramesBeforeShown, AnnounceFirstPlace); });
    readAllBtn->node().SetActive(false);
  }
  void ReadRoomBtnClick() { Read(false, {}); }
  void SaveBtnClick() {
    SaveManager::SaveData(true, {});
    SetPlaceStanding(false);
  }

  void Read(bool isReadAllData, Action onFin) {
    // Reading over a place that is standing would double everything in it.
    if (!MyGlobal::activeRoom_Tf()) SaveManager::ReadData(isReadAllData, false, std::move(onFin));
    SetPlaceStanding(true);
  }
  void SetPlaceStanding(bool isStanding) {
    readRoomBtn->interactable = !isStanding;
    saveBtn->interactable = isStanding;
  }

  Ref<Button> readAllBtn, readRoomBtn, saveBtn;
  float m_GameSpeed = 1;
  RoomNameType enterRoomType = RoomNameType::None;
  UIPanelEnum panelType{};
  std::string animName;
  /// From the folder in which the game was started.
  std::string hangUpTable = "content/general/characters/clothes.yaml";
};

DEFINE_TYPE(ESTest);

}  // namespace tt
