#include "game/menus/task_dressing.h"

#include <array>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "game/characters/character.h"
#include "game/characters/character_data.h"
#include "game/characters/made_characters.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/sound.h"
#include "game/core/config/config_manager.h"
#include "game/core/config/look_configs.h"
#include "game/core/dont_destory.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/my_addressables.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/my_extension.h"
#include "game/maker/edit/maker_ui.h"
#include "game/maker/edit/skin_icon.h"
#include "game/maker/make_chara_data.h"
#include "game/maker/make_chara_data_read.h"
#include "game/maker/make_chara_dont_destroy.h"
#include "game/services/analytics.h"
#include "game/shell/game_ui.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"
#include "game/touch/touch_frame.h"

namespace tt {

DEFINE_TYPE(UI_TaskChangeOfClothing);
DEFINE_TYPE(TaskArrival);

namespace {

using enum ClothesPartType;

struct TaskItem {
  ClothesPartType part;
  std::string_view skin;
  /// The hair's colour, for hair.
  std::string_view colorKey = {};
};

// Our rig's own garments, four to a step, in place of another rig's.
constexpr std::array<std::array<TaskItem, UI_TaskChangeOfClothing::kItemsPerStep>, UI_TaskChangeOfClothing::kStepCount>
    kSteps{{
        {{{hair_front, "qianfa/qianfa1", "Color_25"},
          {hair_front, "qianfa/qianfa2", "Color_7"},
          {hair_front, "qianfa/qianfa3", "Color_1"},
          {hair_front, "qianfa/qianfa4", "Color_24"}}},
        {{{jacket, "shangyi/shangyi1"},
          {jacket, "shangyi/shangyi3"},
          {jacket, "shangyi/shangyi5"},
          {jacket, "shangyi/shangyi7"}}},
        {{{pants, "xiayi1/XY1"}, {pants, "xiayi1/XY2"}, {pants, "xiayi1/XY4"}, {pants, "xiayi2/xiayi1"}}},
        {{{suit, "yulianyi/renyulianyi5"},
          {suit, "yulianyi/renyulianyi6"},
          {suit, "yulianyi/renyulianyi7"},
          {suit, "lianyi/LY3"}}},
        {{{earrings, "erhuan/1"}, {earrings, "erhuan/2"}, {earrings, "erhuan/3"}, {earrings, "erhuan/4"}}},
        // The third is a crown, which takes the hat off, as a hat takes the crown.
        {{{hat, "maozi1"}, {hat, "maozi3"}, {wg, "wangguan1"}, {hat, "maozi2"}}},
    }};

constexpr std::array<std::string_view, UI_TaskChangeOfClothing::kStepCount> kStepEvents{
    "发型按钮点击的人数", "上衣按钮点击的人数", "下衣按钮点击的人数",
    "连衣按钮点击的人数", "耳环按钮点击的人数", "头饰按钮点击的人数"};

constexpr std::array<std::string_view, 4> kReactions{"biaoqing/guzhang", "biaoqing/xingxingyan", "biaoqing/xinxinyan",
                                                     "biaoqing/shuiwangwangyan"};
constexpr std::string_view kIdle = "daiji/moren1", kWonder = "biaoqing/yihuo";
/// In the panel, where 100 is a place's own size: she stands nearly twice as tall as there.
constexpr float kFigureScale = 190;
constexpr float kWonderSeconds = 4;

CharaLook StartingLook() {
  MakeCharaData look({}, Figure::kAdult);
  look.SkinDict[jacket] = "shangyi/shangyi2";
  look.SkinDict[pants] = "xiayi1/XY3";
  look.SkinDict[hair_front] = "qianfa/qianfa5";
  look.SkinDict[hair_back] = "houfa/houfa2";
  look.curMakeCharaColorData.CurBangsColorKeyName = "Color_25";
  look.curMakeCharaColorData.CurBackwardnessColorKeyName = "Color_25";
  return look;
}

std::vector<CharaLook>& MadeList() { return SaveManager::DataInfo().makedChraList; }

CharaLook* FindMade(std::string_view name) {
  const auto found = std::ranges::find(MadeList(), name, &CharaLook::charaName);
  return found == MadeList().end() ? nullptr : &*found;
}

void DrawCard(Node& card, const TaskItem& item) {
  const Ref<SkinIcon> icon = card.GetBelow<SkinIcon>(Search::All);
  if (!icon) return;
  if (item.part == hat || item.part == wg) {
    const CharaAttachConfigModel* row =
        ConfigManager::GetConfigModels<CharaAttachConfigModel>().Find(&CharaAttachConfigModel::Name, item.skin);
    if (row && !row->parts.empty()) icon->ShowPicture(MyAddressables::Load<Sprite>(row->parts.front().Path));
    return;
  }
  static const SkeletonDataPtr rig = SkeletonData::Load(std::string(MakerUi::kGrownRig));
  SkinIcon::Layer layer{std::string(item.skin)};
  // Hair is drawn white on the rig, to take its colour.
  if (!item.colorKey.empty()) {
    layer.tint = MakerUi::PaletteColor(MakeCharaDataRead::Instance().HairColorData, std::string(item.colorKey));
  }
  icon->Show(*rig, std::vector<SkinIcon::Layer>{layer});
}

void SetInputOn(bool isOn) {
  MoveCam::Instance().SetCanUse(isOn);
  TouchFrame::SetAllTouchCanUse(isOn);
  GameUI::eventSystem().SetEnabled(isOn);
}

}  // namespace

// ---- the dressing

void UI_TaskChangeOfClothing::InitAll() {
  Base::InitAll();
  figureStage = panelTf->FindDeep("stage");
  nextBtn = panelTf->FindDeep("nextBtn");
  win = nextBtn->FindDeep("win");
  for (int step = 0; step < kStepCount; ++step) partBtns.push_back(panelTf->FindDeep("part" + std::to_string(step)));
  for (int card = 0; card < kItemsPerStep; ++card) cards.push_back(panelTf->FindDeep("card" + std::to_string(card)));
}

void UI_TaskChangeOfClothing::OnShow(const Args& args) {
  Base::OnShow(args);
  MyFlurry::StartTime("换装时长");
  AudioManager::Instance().ChangeMusicVolume(0);
  curStep = 0;
  nextBtn->SetActive(false);
  win->SetActive(false);
  for (const Ref<Node>& button : partBtns) button->FindDeep("selected")->SetActive(false);
  MakeFigure();
  ShowStep(0);
}

void UI_TaskChangeOfClothing::MakeFigure() {
  CharaLook look = StartingLook();
  look.charaName = "TaskChara_100";
  const Ref<Goods> made = MadeCharacters::CreatRealCharaFromMakeCharaData(look);
  figure = made ? made.As<Character>() : Ref<Character>();
  if (!figure) return;
  // She stands in the panel, and belongs to no place while she is dressed: nothing of her is saved or touched.
  for (const Ref<IEntityBase>& entity : figure->node().GetAllBelow<IEntityBase>(Search::All)) {
    entity->saveEntity().canBeSaved = false;
  }
  for (const Ref<Collider>& collider : figure->node().GetAllBelow<Collider>(Search::All)) collider->SetEnabled(false);
  std::erase(MyGlobal::Instance().allChara, made);
  figure->node().SetParent(figureStage, Keep::Local);
  figure->node().SetLocalPosition(Vec3(0));
  figure->node().SetLocalScale(Vec3(kFigureScale));
  figure->PlayAnim(kWonder, true);
  Tweens::After(*this, kWonderSeconds, [this] {
    if (figure && !isPlayAnim) figure->PlayAnim(kIdle, true);
  });
}

void UI_TaskChangeOfClothing::ShowStep(int step) {
  shownStep = step;
  for (int i = 0; i < kStepCount; ++i) partBtns[i]->FindDeep("selected")->SetActive(i == step);
  for (int card = 0; card < kItemsPerStep; ++card) DrawCard(*cards[card], kSteps[step][card]);
}

void UI_TaskChangeOfClothing::PartBtnClick(int step) {
  if (step < 0 || step > std::min(curStep, kStepCount - 1)) return;
  PlayClickSound();
  ShowStep(step);
  MyFlurry::LogEvent(std::string(kStepEvents[step]));
}

void UI_TaskChangeOfClothing::PressItemBtn(int card) {
  if (!figure || card < 0 || card >= kItemsPerStep) return;
  MyFlurry::LogEvent("换装框内的点击次数");
  const TaskItem& item = kSteps[shownStep][card];
  MakeCharaData& look = figure->CurMakeData;
  look.isModifi = true;
  if (!item.colorKey.empty()) {
    // The back hair goes with the bangs of the same place in the list, in their colour.
    const std::array<std::string_view, kItemsPerStep> backs{"houfa/houfa1", "houfa/houfa2", "houfa/houfa3",
                                                            "houfa/houfa4"};
    look.curMakeCharaColorData.CurBangsColorKeyName = std::string(item.colorKey);
    look.curMakeCharaColorData.CurBackwardnessColorKeyName = std::string(item.colorKey);
    MakeCharaDontDestroy::MakeChara(look, hair_back, std::string(backs[card]));
  }
  MakeCharaDontDestroy::MakeChara(look, item.part, std::string(item.skin));
  figure->RenewAccessories();
  PlaySound(SoundType::dressup_cate);
  React();
  nextBtn->SetActive(true);
}

void UI_TaskChangeOfClothing::React() {
  if (isPlayAnim || !figure) return;
  // One change in three or so is met with delight.
  constexpr int kChances = 11;
  const int roll = Random::Range(0, kChances);
  if (roll >= static_cast<int>(kReactions.size())) return;
  isPlayAnim = true;
  const Ref<TrackEntry> reaction = figure->PlayAnim(kReactions[roll], false);
  const auto back = [this] {
    isPlayAnim = false;
    if (figure) figure->PlayAnim(kIdle, true);
  };
  if (reaction) {
    reaction->onComplete.Add(this, back);
  } else {
    back();
  }
}

void UI_TaskChangeOfClothing::NextBtnClick() {
  PlayClickSound();
  if (curStep < kStepCount - 1) {
    ++curStep;
    ShowStep(curStep);
    if (curStep == kStepCount - 1) win->SetActive(true);
    return;
  }
  if (curStep != kStepCount - 1 || !figure) return;
  curStep = kStepCount;
  MyFlurry::LogEvent("点击完成按钮的人数");
  // The dressed look joins her made characters, in place of the one dressed last time.
  CharaLook dressed = figure->CurMakeData;
  dressed.charaName = std::string(kDressedName);
  dressed.isModifi = true;
  if (CharaLook* earlier = FindMade(kDressedName)) {
    *earlier = std::move(dressed);
  } else {
    MadeList().push_back(std::move(dressed));
  }
  MyDataInfo& record = SaveManager::DataInfo();
  record.isInSelectRoom = true;
  SaveManager::SaveMyDataInfo();
  Close();
  TaskArrival::Arm();
  // The palace is where her friend was asked to.
  if (MyGlobal::activeRoomType() == RoomNameType::SeabedPalace) {
    DontDestory::ReInRoom(RoomNameType::SeabedPalace);
  } else {
    DontDestory::LoadScene(RoomNameType::SeabedPalace, true);
  }
}

void UI_TaskChangeOfClothing::ReturnBtnClick() {
  PlayClickSound();
  MyFlurry::LogEvent("换装页面返回的人数");
  // Nothing of this dressing was listed, so a friend dressed earlier stays as she was.
  Close();
}

void UI_TaskChangeOfClothing::OnHide() {
  Base::OnHide();
  MyFlurry::EndTime("换装时长");
  // Her own level, not full: she may have turned the music off.
  AudioManager::Instance().ApplyMuteSettings();
  if (figure) SpawnManager::MyDestory(figure.As<IEntityBase>(), true);
  figure = {};
  isPlayAnim = false;
}

// ---- the arrival

void TaskArrival::Arm() {
  Node& host = Node::Create("TaskArrival");
  host.KeepAcrossScenes();
  TaskArrival& arrival = host.Add<TaskArrival>();
  EventManager::Register(EventID::CloseLoading, &arrival, &TaskArrival::OnCloseLoading);
}

void TaskArrival::OnCloseLoading() {
  EventManager::UnRegister(EventID::CloseLoading, this);
  // Its camera's numbers suit the palace's throne room, and no other place.
  if (MyGlobal::activeRoomType() != RoomNameType::SeabedPalace) return node().Destroy();
  StartRoutine(GoToHuangGong());
}

Task TaskArrival::GoToHuangGong() {
  constexpr float kCloseSize = 7, kCloseSeconds = 1.5f, kWideSize = 16.12f, kLookSeconds = 6;
  constexpr float kSecondsPerUnit = 3.5f, kLeastSeconds = 0.5f;
  constexpr Vec3 kThrone{35, -4.8f, -50}, kMeasuredFrom{32.5f, -6, -50}, kWide{20, 0.22f, -50};
  const std::vector<Ref<UIBase>> shown = GameUI::uiIns_List();
  for (auto panel = shown.rbegin(); panel != shown.rend(); ++panel) {
    if (*panel && (*panel)->node().ActiveInHierarchy()) GameUI::HideUI(*panel);
  }
  SetInputOn(false);
  const Ref<Camera> camera = SceneProperty::MainCam();
  const Vec3 from = camera->node().LocalPosition();
  Tweens::Between(*this, camera->size, kCloseSize, kCloseSeconds, &MoveCam::ChangeCamSize);
  co_await Tweens::Between(*this, from, WithZ(kThrone, from.z), kCloseSeconds, &SceneProperty::MoveMainCam);
  CreateRen();
  const Vec3 here = camera->node().LocalPosition();
  const float seconds = std::max(kSecondsPerUnit * glm::distance(Vec2(here), Vec2(kMeasuredFrom)), kLeastSeconds);
  co_await Seconds(kLookSeconds);
  Tweens::Between(*this, camera->size, kWideSize, seconds, &MoveCam::ChangeCamSize);
  co_await Tweens::Between(*this, here, WithZ(kWide, here.z), seconds, &SceneProperty::MoveMainCam);
  SetInputOn(true);
  node().Destroy();
}

void TaskArrival::CreateRen() {
  constexpr Vec3 kArrival{35, -7, -7};
  constexpr std::string_view kJoy = "biaoqing/shuiwangwangyan";
  CharaLook* dressed = FindMade(UI_TaskChangeOfClothing::kDressedName);
  const Ref<Node> place = MyGlobal::activeRoom_Tf();
  if (!dressed || !place) return;
  Ref<Character> character;
  for (const Ref<Goods>& someone : MyGlobal::Instance().allChara) {
    const Ref<Character> found = someone ? someone.As<Character>() : Ref<Character>();
    if (found && found->CurMakeData.charaName == dressed->charaName) character = found;
    if (character) break;
  }
  if (character) {
    if (std::exchange(dressed->isModifi, false)) {
      character->OutVessel(true);
      character->node().SetParent(place);
      character->node().SetLocalPosition(kArrival);
    }
    character->CurMakeData.SetData(*dressed);
    MakeCharaDontDestroy::InitSkin(character->CurMakeData);
    character->RenewAccessories();
  } else {
    dressed->isModifi = false;
    const Ref<Goods> made = MadeCharacters::CreatRealCharaFromMakeCharaData(*dressed);
    character = made ? made.As<Character>() : Ref<Character>();
    if (!character) return;
    character->node().SetParent(place);
    character->node().SetLocalPosition(kArrival);
  }
  character->HitVessel();
  character->PlayAnim(kJoy, true);
}

}  // namespace tt
