/*
 * Dresses a figure from picture cards, step by step, and then brings the finished look to life in
 * the palace. Two copies of her, the dressed one and her reflection, take each change together,
 * and the first one's look is what gets kept. curStep is how far she has got, while shownStep is
 * the list on the board, so earlier steps can be reopened. A card dropped on her ends in
 * PressItemBtn. The last NextBtnClick saves the look under kDressedName, and TaskArrival, armed
 * before the scene changes, finds it again by that name when the loading closes.
 */
#include "game/menus/task_dressing.h"

#include <algorithm>
#include <array>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/panel_tweens.h"
#include "engine/ui/ui_rect.h"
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
DEFINE_TYPE(ClothingItem);

namespace {

using enum ClothesPartType;

// A colour key does more than tint the card: PressItemBtn takes it as the sign of a hair item, and
// changes the back hair along with it.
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

// Indexed by step, so the order has to follow that of kSteps.
constexpr std::array<std::string_view, UI_TaskChangeOfClothing::kStepCount> kStepEvents{
    "发型按钮点击的人数", "上衣按钮点击的人数", "下衣按钮点击的人数",
    "连衣按钮点击的人数", "耳环按钮点击的人数", "头饰按钮点击的人数"};

/// A change is met, by the roll of fifteen, with one of these; the rolls without one pass unremarked.
constexpr std::array<std::string_view, 15> kReactions{"", "biaoqing/guzhang",   "", "biaoqing/xingxingyan",
                                                      "", "biaoqing/xinxinyan", "", "biaoqing/shuiwangwangyan"};
constexpr std::string_view kIdle = "daiji/moren1", kWonder = "biaoqing/yihuo";
/// In the panel, where 100 is a place's own size: she stands nearly twice as tall as there.
constexpr float kFigureScale = 190;
constexpr float kWonderSeconds = 4;
constexpr std::string_view kEffectAnimation = "moren";
constexpr float kAsleepScale = 0.75f, kButtonWakes = 0.4f;
constexpr float kBoardWaits = 3, kBoardReturns = 0.5f, kBoardLeaves = 0.6f, kBoardComesBack = 0.8f;
constexpr int kStarDots = 4;
constexpr float kStarLegSeconds = 1.5f;
/// Out of sight, where a card's picture waits to be carried.
constexpr Vec3 kDragAway{9999, 0, 0};

// The jacket, pants and bangs she starts in are ones that no card offers, such as shangyi2 against
// 1, 3, 5 and 7, so the first pick in those steps is a visible change.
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

// Gives null when the name is not listed. The pointer leads into the saved list itself, so writing
// through it changes the save data, and adding to the list may leave it dangling.
CharaLook* FindMade(std::string_view name) {
  const auto found = std::ranges::find(MadeList(), name, &CharaLook::charaName);
  return found == MadeList().end() ? nullptr : &*found;
}

void DrawCard(Node& card, const TaskItem& item) {
  const Ref<SkinIcon> icon = card.GetBelow<SkinIcon>(Search::All);
  if (!icon) return;
  // Hats and crowns are attachments with picture files of their own, not skins of the rig, so
  // their card shows the first part's picture from the config table. If the row is missing or has
  // no parts, the icon is left as it was.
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

// The three switches go together. Whoever turns them off must turn them on again, or the game
// stays deaf to touches; GoToHuangGong does so at its end.
void SetInputOn(bool isOn) {
  MoveCam::Instance().SetCanUse(isOn);
  TouchFrame::SetAllTouchCanUse(isOn);
  GameUI::eventSystem().SetEnabled(isOn);
}

}  // namespace

// ---- the cards

Ref<UI_TaskChangeOfClothing> ClothingItem::Panel() const { return node().GetAbove<UI_TaskChangeOfClothing>(); }

// The card keeps no drag state. It hands each stage of the drag to the panel above it, and does
// nothing if there is none.
void ClothingItem::OnBeginDrag(const PointerEvent& event) {
  if (const Ref<UI_TaskChangeOfClothing> panel = Panel()) panel->BeginCarry(*this, event);
}

void ClothingItem::OnDrag(const PointerEvent& event) {
  if (const Ref<UI_TaskChangeOfClothing> panel = Panel()) panel->Carry(event);
}

void ClothingItem::OnEndDrag(const PointerEvent& event) {
  if (const Ref<UI_TaskChangeOfClothing> panel = Panel()) panel->EndCarry(*this, event);
}

// ---- the dressing

void UI_TaskChangeOfClothing::InitAll() {
  Base::InitAll();
  nextBtn = panelTf->FindDeep("nextBtn");
  win = nextBtn->FindDeep("win");
  dragObj = panelTf->FindDeep("DragObj");
  banshi = panelTf->FindDeep("banshi");
  // Read once, before anything slides the board, because each later slide is measured from this
  // resting place.
  banshiInitX = banshi->Require<UiRect>().AnchoredPosition().x;
  starMove = panelTf->FindDeep("StarMove");
  for (int dot = 0; dot < kStarDots; ++dot) dots.push_back(panelTf->FindDeep("dot" + std::to_string(dot)));
  for (int step = 0; step < kStepCount; ++step) partBtns.push_back(panelTf->FindDeep("part" + std::to_string(step)));
  for (int card = 0; card < kItemsPerStep; ++card) {
    cards.push_back(panelTf->FindDeep("card" + std::to_string(card)));
    // The index picks the card's item within the shown step's row of kSteps.
    cards.back()->Require<ClothingItem>().index = card;
  }
  for (const char* figure : {"dressed", "reflection"}) {
    const Ref<Node> holder = panelTf->FindDeep(figure);
    bodyEffect.front.push_back(holder->Find("frontBody")->Require<Skeleton>());
    bodyEffect.back.push_back(holder->Find("backBody")->Require<Skeleton>());
    headEffect.front.push_back(holder->Find("frontHead")->Require<Skeleton>());
    headEffect.back.push_back(holder->Find("backHead")->Require<Skeleton>());
  }
}

void UI_TaskChangeOfClothing::OnShow(const Args& args) {
  Base::OnShow(args);
  MyFlurry::StartTime("换装时长");
  AudioManager::Instance().ChangeMusicVolume(0);
  curStep = 0;
  dragging = false;
  // Hidden until the first garment is put on. After that it stays, so later steps can be passed
  // without choosing anything.
  nextBtn->SetActive(false);
  win->SetActive(false);
  dragObj->SetLocalPosition(kDragAway);
  for (int step = 0; step < kStepCount; ++step) {
    partBtns[step]->FindDeep("selected")->SetActive(false);
    // A step not reached yet waits smaller, and wakes as the board brings its list.
    partBtns[step]->SetLocalScale(Vec3(step == 0 ? 1 : kAsleepScale));
  }
  // The board comes in once she has had a look at her friend.
  UiRect& board = banshi->Require<UiRect>();
  boardTween.Kill();
  board.SetAnchoredX(banshiInitX + kBoardAway);
  // The board is at rest 3.5 seconds after showing: 3 of waiting and 0.5 of sliding.
  boardTween =
      Sequence(*this).AppendInterval(kBoardWaits).Append(Tweens::AnchorMoveX(board, banshiInitX, kBoardReturns));
  starTween.Kill();
  starMove->SetLocalPosition(dots[0]->LocalPosition());
  MoveStar(1);
  for (Effect* effect : {&bodyEffect, &headEffect}) {
    for (auto* side : {&effect->front, &effect->back}) {
      for (const Ref<Skeleton>& skeleton : *side) skeleton->node().SetActive(false);
    }
  }
  figures.clear();
  for (const char* figure : {"dressed", "reflection"}) {
    if (const Ref<Character> made = MakeFigure(*panelTf->FindDeep(figure), "stage")) figures.push_back(made);
  }
  // Ends the looping motion that MakeFigure started. A reaction in progress is left alone, as it
  // goes to the idle motion by itself when it finishes.
  Tweens::After(*this, kWonderSeconds, [this] {
    if (isPlayAnim) return;
    for (const Ref<Character>& figure : figures) {
      if (figure) figure->PlayAnim(kIdle, true);
    }
  });
  ShowStep(0);
}

Ref<Character> UI_TaskChangeOfClothing::MakeFigure(Node& holder, std::string_view stageName) {
  CharaLook look = StartingLook();
  // Neither is listed among her made characters while she dresses them: only the finish keeps the look.
  look.charaName = "TaskChara_100";
  const Ref<Goods> made = MadeCharacters::CreatRealCharaFromMakeCharaData(look);
  const Ref<Character> figure = made ? made.As<Character>() : Ref<Character>();
  if (!figure) return {};
  // She stands in the panel, and belongs to no place while she is dressed: nothing of her is saved or touched.
  for (const Ref<IEntityBase>& entity : figure->node().GetAllBelow<IEntityBase>(Search::All)) {
    entity->saveEntity().canBeSaved = false;
  }
  for (const Ref<Collider>& collider : figure->node().GetAllBelow<Collider>(Search::All)) collider->SetEnabled(false);
  // Code that walks the world's characters, as CreateRen does below, must not come upon a figure
  // that lives in this panel.
  std::erase(MyGlobal::Instance().allChara, made);
  // She is moved under the stage first, so that the position and scale set next are counted in the
  // stage's own space.
  figure->node().SetParent(holder.Find(stageName), Keep::Local);
  figure->node().SetLocalPosition(Vec3(0));
  figure->node().SetLocalScale(Vec3(kFigureScale));
  figure->PlayAnim(kWonder, true);
  return figure;
}

// Shows a step's list without moving curStep, so looking back loses no progress. The same four
// cards serve each step, which is why the mark on the last pick has to be cleared.
void UI_TaskChangeOfClothing::ShowStep(int step) {
  shownStep = step;
  for (int i = 0; i < kStepCount; ++i) partBtns[i]->FindDeep("selected")->SetActive(i == step);
  for (int card = 0; card < kItemsPerStep; ++card) DrawCard(*cards[card], kSteps[step][card]);
  ChangeCurSelectItemImg(-1);
}

void UI_TaskChangeOfClothing::PartBtnClick(int step) {
  // Steps not reached yet are refused: with curStep at 2, buttons 0 to 2 answer and 3 does not.
  // The min matters after the finish, when curStep is 6 and would otherwise let an index past the
  // tables through.
  if (step < 0 || step > std::min(curStep, kStepCount - 1)) return;
  PlayClickSound();
  ShowStep(step);
  MyFlurry::LogEvent(std::string(kStepEvents[step]));
}

// A negative card takes the mark off the last pick and sets no new one.
void UI_TaskChangeOfClothing::ChangeCurSelectItemImg(int card) {
  constexpr Color kSelectedTint{1, 0.922f, 0.922f, 1};
  if (curSelectItemImg) curSelectItemImg->color = Color{1, 1, 1, 1};
  curSelectItemImg = card < 0 ? Ref<Image>() : cards[card]->Get<Image>();
  if (curSelectItemImg) curSelectItemImg->color = kSelectedTint;
}

void UI_TaskChangeOfClothing::PressItemBtn(int card) {
  if (figures.empty() || card < 0 || card >= kItemsPerStep) return;
  MyFlurry::LogEvent("换装框内的点击次数");
  ChangeCurSelectItemImg(card);
  const TaskItem& item = kSteps[shownStep][card];
  figures.front()->CurMakeData.isModifi = true;
  // Both figures are changed in the same pass, or the reflection would stop matching her.
  for (const Ref<Character>& figure : figures) {
    MakeCharaData& look = figure->CurMakeData;
    if (!item.colorKey.empty()) {
      // The back hair goes with the bangs of the same place in the list, in their colour.
      const std::array<std::string_view, kItemsPerStep> backs{"houfa/houfa1", "houfa/houfa2", "houfa/houfa3",
                                                              "houfa/houfa4"};
      look.curMakeCharaColorData.CurBangsColorKeyName = std::string(item.colorKey);
      look.curMakeCharaColorData.CurBackwardnessColorKeyName = std::string(item.colorKey);
      // Bangs and back hair are paired by place alone: card 2 gives qianfa3 with houfa3, both in
      // Color_1. Reordering the bangs in kSteps means reordering this list too.
      MakeCharaDontDestroy::MakeChara(look, hair_back, std::string(backs[card]));
    }
    MakeCharaDontDestroy::MakeChara(look, item.part, std::string(item.skin));
    figure->RenewAccessories();
  }
  PlaySound(SoundType::dressup_cate);
  React();
  nextBtn->SetActive(true);
  // Garments of the body sparkle around the body; hair, earrings and headwear use the effect at
  // the head.
  const bool isBody = item.part == suit || item.part == jacket || item.part == pants;
  PlayEffect(isBody ? bodyEffect : headEffect);
}

void UI_TaskChangeOfClothing::PlayEffect(Effect& effect) {
  // A change while it plays adds nothing to it.
  if (effect.front.empty() || effect.front.front()->node().ActiveSelf()) return;
  for (auto* side : {&effect.front, &effect.back}) {
    for (const Ref<Skeleton>& skeleton : *side) {
      skeleton->node().SetActive(true);
      skeleton->Play(kEffectAnimation);
    }
  }
  // The timer holds the effect by reference, so it has to be one of the panel's members and not a
  // local copy.
  Tweens::After(*this, kEffectSeconds, [&effect] {
    for (auto* side : {&effect.front, &effect.back}) {
      for (const Ref<Skeleton>& skeleton : *side) {
        if (skeleton) skeleton->node().SetActive(false);
      }
    }
  });
}

void UI_TaskChangeOfClothing::React() {
  if (isPlayAnim || figures.empty()) return;
  // Four of the fifteen entries name a motion, so about one change in four gets a reaction.
  const std::string_view reactionName = kReactions[Random::Range(0, static_cast<int>(kReactions.size()))];
  if (reactionName.empty()) return;
  isPlayAnim = true;
  for (const Ref<Character>& figure : figures) {
    const Ref<TrackEntry> reaction = figure->PlayAnim(reactionName, false);
    // Whether this is the dressed figure is settled now, because OnHide may have emptied the list
    // by the time the motion ends. Just that one figure clears the flag, so two endings do not
    // clear it twice.
    const auto back = [this, figure, isDressed = figure == figures.front()] {
      if (isDressed) isPlayAnim = false;
      if (figure) figure->PlayAnim(kIdle, true);
    };
    // Without a track there is no ending to wait for. Going back at once keeps isPlayAnim from
    // staying set and blocking later reactions.
    if (reaction) {
      reaction->onComplete.Add(this, back);
    } else {
      back();
    }
  }
}

// -- carrying a card

void UI_TaskChangeOfClothing::PositionDragLayer(Vec2 screenPoint) {
  const Ref<Camera> camera = GameUI::uiCanvas().ViewCamera();
  const Node& parent = *dragObj->Parent();
  const Vec3 world = camera ? camera->ScreenToWorld(screenPoint) : Vec3(screenPoint, 0);
  // The point is converted at the parent's own depth and then flattened to 0, which keeps the
  // picture in the panel's plane.
  dragObj->SetLocalPosition(WithZ(parent.ToLocal({Vec2(world), parent.Position().z}), 0));
}

// A refused drag leaves dragging false, and Carry and EndCarry then ignore the rest of it. A move
// to the right gives a positive difference and is refused, as is any drag after the finish.
void UI_TaskChangeOfClothing::BeginCarry(ClothingItem& card, const PointerEvent& event) {
  // Our drags begin once the finger has gone some way, so the whole way so far is its first movement. Only towards her,
  // on the left, does it carry the card.
  if (curStep >= kStepCount || event.position.x - event.pressPosition.x >= -kDragStart) return;
  dragging = true;
  const Ref<Node> picture = card.node().Find("pic");
  DrawCard(*dragObj, kSteps[shownStep][card.index]);
  PositionDragLayer(event.position);
  // The picture seems to leave the card while it is carried; EndCarry brings it back wherever the
  // drag ends.
  if (picture) picture->SetActive(false);
}

void UI_TaskChangeOfClothing::Carry(const PointerEvent& event) {
  if (dragging) PositionDragLayer(event.position);
}

void UI_TaskChangeOfClothing::EndCarry(ClothingItem& card, const PointerEvent& event) {
  if (!dragging) return;
  dragging = false;
  // The whole stack of hits is searched, not just the topmost, since the carried picture itself
  // may lie under the finger.
  const std::vector<Ref<Node>> under = EventSystem::RaycastAll(event.position);
  const bool onHer = std::ranges::any_of(under, [](const Ref<Node>& hit) { return hit->Name() == kDressedName; });
  dragObj->SetLocalPosition(kDragAway);
  if (const Ref<Node> picture = card.node().Find("pic")) picture->SetActive(true);
  if (onHer) PressItemBtn(card.index);
}

// Each leg starts the next on completion, round the dots 1, 2, 3, 0 and on, at 6 seconds a lap. It
// has no end of its own, so OnHide must kill it.
void UI_TaskChangeOfClothing::MoveStar(int dot) {
  starTween = Tweens::LocalMove(*starMove, dots[dot]->LocalPosition(), kStarLegSeconds)
                  .SetEase(Ease::InOutSine)
                  .OnComplete(this, [this, dot] { MoveStar((dot + 1) % kStarDots); });
}

void UI_TaskChangeOfClothing::SlideToStep(int step) {
  UiRect& board = banshi->Require<UiRect>();
  // A step passed while the board was still on its way has its button awake at once.
  boardTween.Kill();
  // Stopping the earlier slide also drops its last part, the waking of its button. Going on to
  // step 2 while step 1 is still sliding in therefore wakes button 1 here.
  for (int passed = 1; passed < step; ++passed) partBtns[passed]->SetLocalScale(Vec3(1));
  // The list is swapped while the board is away, so the change is not seen. The whole takes 1.8
  // seconds: 0.6 out, 0.8 back and 0.4 for the button.
  boardTween = Sequence(*this)
                   .Append(Tweens::AnchorMoveX(board, banshiInitX + kBoardAway, kBoardLeaves))
                   .AppendCallback([this, step] { ShowStep(step); })
                   .Append(Tweens::AnchorMoveX(board, banshiInitX, kBoardComesBack))
                   .Append(Tweens::Scale(*partBtns[step], Vec3(1), kButtonWakes));
}

// Five presses lead from step 0 to step 5, and the sixth finishes.
void UI_TaskChangeOfClothing::NextBtnClick() {
  PlayClickSound();
  if (curStep < kStepCount - 1) {
    ++curStep;
    SlideToStep(curStep);
    if (curStep == kStepCount - 1) win->SetActive(true);
    return;
  }
  // Once finished, curStep is 6, so another press stops here and cannot save or load twice.
  if (curStep != kStepCount - 1 || figures.empty()) return;
  curStep = kStepCount;
  MyFlurry::LogEvent("点击完成按钮的人数");
  // The dressed look joins her made characters, in place of the one dressed last time.
  CharaLook dressed = figures.front()->CurMakeData;
  dressed.charaName = std::string(kDressedName);
  // CreateRen reads this flag to decide whether a character already in the palace is brought to
  // the throne.
  dressed.isModifi = true;
  if (CharaLook* earlier = FindMade(kDressedName)) {
    *earlier = std::move(dressed);
  } else {
    MadeList().push_back(std::move(dressed));
  }
  MyDataInfo& record = SaveManager::DataInfo();
  record.isInSelectRoom = true;
  SaveManager::SaveMyDataInfo();
  // Hiding destroys the figures, so the look has to be copied out before this.
  Close();
  // The listener has to be in place before the loading starts, or it could miss the event that
  // ends it.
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
  // The figures were taken off the world's list, so it falls to the panel to destroy them.
  for (const Ref<Character>& figure : figures) {
    if (figure) SpawnManager::MyDestory(figure.As<IEntityBase>(), true);
  }
  figures.clear();
  curSelectItemImg = {};
  // A reaction cut short by hiding may never report its end, and a flag left set would silence the
  // next showing.
  isPlayAnim = false;
  boardTween.Kill();
  starTween.Kill();
}

// ---- the arrival

void TaskArrival::Arm() {
  // The listener gets a node of its own that survives the scene change, which the panel need not
  // do. It destroys itself when the visit is over or turns out to be elsewhere.
  Node& host = Node::Create("TaskArrival");
  host.KeepAcrossScenes();
  TaskArrival& arrival = host.Add<TaskArrival>();
  EventManager::Register(EventID::CloseLoading, &arrival, &TaskArrival::OnCloseLoading);
}

void TaskArrival::OnCloseLoading() {
  // It answers one loading and no later one.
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
  // The walk goes over a copy of the list, last panel first, so hiding panels cannot upset it.
  for (auto panel = shown.rbegin(); panel != shown.rend(); ++panel) {
    if (*panel && (*panel)->node().ActiveInHierarchy()) GameUI::HideUI(*panel);
  }
  SetInputOn(false);
  const Ref<Camera> camera = SceneProperty::MainCam();
  const Vec3 from = camera->node().LocalPosition();
  // The zoom is not awaited: it runs beside the move below, which takes the same time.
  Tweens::Between(*this, camera->size, kCloseSize, kCloseSeconds, &MoveCam::ChangeCamSize);
  // The camera keeps its own depth; the z written in the constants is replaced.
  co_await Tweens::Between(*this, from, WithZ(kThrone, from.z), kCloseSeconds, &SceneProperty::MoveMainCam);
  CreateRen();
  const Vec3 here = camera->node().LocalPosition();
  // The way back is timed by how far the camera stands from the measured point. At kThrone exactly
  // that is about 2.77 units, so 9.7 seconds; the floor of 0.5 keeps a very short distance from
  // becoming a jump.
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
  // She may be in the palace already from an earlier dressing. Finding her by name and dressing
  // her anew avoids a second copy.
  for (const Ref<Goods>& someone : MyGlobal::Instance().allChara) {
    const Ref<Character> found = someone ? someone.As<Character>() : Ref<Character>();
    if (found && found->CurMakeData.charaName == dressed->charaName) character = found;
    if (character) break;
  }
  if (character) {
    // Reading and clearing the flag in one step moves her to the throne once for each finished
    // dressing. With the flag clear she would change clothes where she is.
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
  // Both ways of getting her end here, with the joyful motion looping.
  character->PlayAnim(kJoy, true);
}

}  // namespace tt
