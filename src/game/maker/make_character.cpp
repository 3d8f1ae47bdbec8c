/*
 * Runs the places in the maker's row, and the player's own figure, from the first click to the
 * return from editing. A click on the centred place makes a figure if there is none, then closes
 * the platform, moves the place to the editing mark and opens the editor; ResumeCharaFunc stores
 * the look and plays the way back. SetDefaultView has to supply the rigs before a figure can be
 * shown. CurMakeData holds the look and follows CurAnim, the rig in use, while `isIn`, `making`
 * and the controller's click flags keep clicks out during the moves. MakeCharaPlayer reuses the
 * rig handling but takes its look from the saved avatar.
 */
#include "game/maker/make_character.h"

#include <charconv>

#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/panel_tweens.h"
#include "engine/ui/ui_rect.h"
#include "game/characters/baby.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/sound_type.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/goods.h"
#include "game/maker/make_chara_ctrl.h"
#include "game/maker/make_chara_dont_destroy.h"
#include "game/maker/maker_room.h"
#include "game/menus/profile.h"
#include "game/shell/back_button.h"
#include "game/shell/game_ui.h"
#include "game/shell/platform.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(MakeCharacter);
DEFINE_TYPE(MakeCharaPlayer);

namespace {

constexpr float moveTime_1 = 0.1f, moveTime_2 = 0.05f, moveTime_3 = 0.12f;
/// Lift of the "add" sign of a selected empty slot, in panel pixels.
constexpr float ModelTargetY = 137;
/// Lift of a selected figure, in world units: less than the design's, as our figures are smaller in their slots.
constexpr float DefaultRenTargetY = 0.4f;
constexpr float kChildLift = 0.6f, kBabyLift = 1.2f;
constexpr float childY = -0.52f, adultY = -0.72f;
/// Our rigs share one unit, so a slot shows each figure at its size in the town, a child three quarters of a
/// grown-up; the baby rig is drawn to that unit too.
constexpr float kGrownScale = 1, kBabyScale = 1;
constexpr float kEditScale = 1.55f;
// All moves to and from the editing mark share this time, and ResumeCharaFunc waits just as long
// before it reopens the place.
constexpr float kMoveSeconds = 1;
constexpr float kOffRowX = 1000;
constexpr float kRemovalSeconds = 0.02f;
constexpr std::string_view kBabyRig = "general/characters/baby";
/// Where the player's character stands, over the editing mark, in panel pixels.
constexpr Vec2 kPlayerEditOffset{0, 0};

std::vector<CharaLook>& Listed() { return SaveManager::DataInfo().makedChraList; }

// Either may be null, so callers check before use.
Ref<MakeCharaRoomCtrl> Room() { return MakeCharaRoomCtrl::Existing(); }
Ref<MakeCharaCtrl> Ctrl() { return MakeCharaCtrl::Existing(); }

std::string_view IdleOf(std::string_view figure) { return figure == Figure::kBaby ? "moren" : "daiji/moren1"; }

float SlotScaleOf(std::string_view figure) {
  return figure == Figure::kBaby    ? kBabyScale
         : figure == Figure::kChild ? kGrownScale * MakeCharaGeneral::Scale_3
                                    : kGrownScale;
}

void ShowShellBackButton(bool isShown) {
  if (const Ref<Back_Btn> back = GameUI::backBtn()) back->node().SetActive(isShown);
}

}  // namespace

// The babies hang below the holder's node, so this has to run before the holder is destroyed, or
// they would go with it.
void SetDownHeldBabies(Goods& holder) {
  for (const Ref<Ho_Baby>& baby : holder.node().GetAllBelow<Ho_Baby>(Search::All)) {
    baby->OutVessel(true);
    baby->HitVessel();
  }
}

UiRect& MakeCharacter::rect() const { return node().Require<UiRect>(); }

Vec2 MakeCharacter::AnchoredAt(Vec2 local) const {
  // The gap between local and anchored position depends on the anchors and not on where the node
  // stands, so today's gap serves for the target too. With the node at local x 300 and anchored x
  // 100, the gap is 200, and a target at local x 500 becomes anchored x 300.
  return local - (Vec2(node().LocalPosition()) - rect().AnchoredPosition());
}

void MakeCharacter::OnLoaded() {
  const std::string& name = node().Name();
  const size_t cut = name.find('_');
  // The number after the first underscore is the place's id: "MakeCharacter_12" gives 12. Without
  // an underscore or digits, the id keeps its earlier value.
  if (cut != name.npos) std::from_chars(name.data() + cut + 1, name.data() + name.size(), CurMakeCharaId);
  Model = node().Find("Model");
  if (Model) Add = Model->Find("Add");
  PlatformNormalShow = node().Find("PlatformNormalShow");
  PlatformMakeShow = node().Find("PlatformMakeShow");
  Ren = node().Find("Ren");
  if (Model && Model->Get<UiRect>()) ModelInitY = Model->Require<UiRect>().AnchoredPosition().y;
}

void MakeCharacter::Start() {
  // The home position, to which ChangePos and ResumeCharaFunc return; it has to be read before any
  // tween moves the place.
  initPos = rect().AnchoredPosition();
  if (const Ref<Button> button = node().Get<Button>()) button->onClick.Add(this, &MakeCharacter::MyOnMouseDown);
}

void MakeCharacter::SetDefaultView(Node& view) {
  defaultView = view;
  DefaultRen = view.Find("Ren");
  if (!DefaultRen) return Log::Error("{} has no Ren", view.Name());
  CurAnim = DefaultRen->Child("MakeSpine").Get<Skeleton>();
  // The resting height, to which every lift of the figure is added.
  DefaultRenInitY = DefaultRen->LocalPosition().y;
  if (Ren) Ren->SetActive(false);
  // ChangeRen may have run before the view arrived, so its choice is applied here.
  DefaultRen->SetActive(isRen);
}

void MakeCharacter::LogEvent(std::string_view eventName) { Platform::LogEvent(eventName); }

float MakeCharacter::FigureLift() const {
  return IsBaby() ? kBabyLift : CurMakeData && CurMakeData->IsChild() ? kChildLift : 0;
}

// Entries are matched by node name. With `everyEntry` all entries of that name are overwritten,
// otherwise only the first; if there is none, one is added. A look must exist.
void MakeCharacter::WriteToList(bool everyEntry) {
  std::vector<CharaLook>& list = Listed();
  bool found = false;
  for (CharaLook& entry : list) {
    if (entry.charaName != node().Name()) continue;
    // The cast copies only the CharaLook part, which is what the list stores.
    entry = static_cast<const CharaLook&>(*CurMakeData);
    found = true;
    if (!everyEntry) break;
  }
  if (!found) list.push_back(static_cast<const CharaLook&>(*CurMakeData));
}

// The look is taken by value because the routine waits before using it, and a reference into the
// saved list could be stale by then.
Task MakeCharacter::InitRenData(CharaLook charaData) {
  co_await Until([this] { return static_cast<bool>(defaultView); });
  ChangeRen(true);
  const std::string figure = charaData.SkinDict.GetOr(ClothesPartType::figure);
  if (figure == Figure::kAdult || figure == Figure::kElder || figure == Figure::kChild || figure == Figure::kBaby) {
    ChangeSpine(figure == Figure::kBaby, Vec2(SlotScaleOf(figure)));
  }
  co_await EndOfFrame();
  CurMakeData.emplace(CurAnim, figure);
  CurMakeData->SetData(charaData);
  // Set after SetData, so that the node's name stands whatever the loaded look held; the saved
  // entry is later found by it.
  CurMakeData->charaName = node().Name();
  MakeCharaDontDestroy::UpdateCharacterSkin(*CurMakeData);
  PlayAnim(IdleOf(figure), true);
  // A look exists by now, so this call only redraws and adds nothing to the list.
  SetRenData(false, figure, "");
}

void MakeCharacter::SetRenData(bool isSetDefult, std::string_view figure, std::string_view) {
  // Comes first because it picks CurAnim, on which a new look is built.
  ChangeSpine(figure == Figure::kBaby, Vec2(SlotScaleOf(figure)));
  if (!CurMakeData) {
    CurMakeData.emplace(CurAnim, figure);
    MakeCharaDontDestroy::UpdateCharacterSkin(*CurMakeData);
    // The name has to be in place before WriteToList copies the look, or the stored entry could
    // not be found again.
    CurMakeData->charaName = node().Name();
    WriteToList(false);
  }
  CurMakeData->CurSkeleton = CurAnim;
  (void)isSetDefult;  // The skin builder takes the look with each call, so there is no current one to set.
  PlayAnim(IdleOf(figure), true);
  MakeCharaDontDestroy::InitSkin(*CurMakeData);
  // The editor reloads only when this place is the one being edited.
  if (const Ref<MakeCharaCtrl> ctrl = Ctrl(); ctrl && ctrl->curRole == Ref<MakeCharacter>(this)) ctrl->InitData();
}

// Exactly one of the two rigs is left active. A child is recognised by its scale alone: 0.75 is
// below 0.999, while 1 is not, so callers must pass a grown-up's scale as 1.
void MakeCharacter::ChangeSpine(bool isBaby, Vec2 targetScale) {
  if (!DefaultRen) return;
  FigureScaleTween = {};
  Node& spine = DefaultRen->Child("MakeSpine");
  Node& baby = DefaultRen->Child("MakeBaby");
  spine.SetActive(false);
  baby.SetActive(false);
  // The lifts add up: a selected child stands 0.4 + 0.6 = 1.0 above the resting height, a selected
  // baby 0.4 + 1.2 = 1.6.
  float lift = DefaultRenInitY + (isSelected || making ? DefaultRenTargetY : 0);
  if (isBaby) {
    CurAnim = baby.Get<Skeleton>();
    // Only the few figures that are ever babies pay for a baby's skeleton.
    if (!std::exchange(hasBabyRig, true)) CurAnim->SetData(SkeletonData::Load(std::string(kBabyRig)));
    baby.SetLocalScale({targetScale, 1});
    lift += kBabyLift;
  } else {
    CurAnim = spine.Get<Skeleton>();
    FigureScaleTween = Tweens::Scale(spine, Vec3(targetScale, 1), 0.5f);
    const bool isChild = targetScale.x < kGrownScale * 0.999f;
    Tweens::LocalMoveY(spine, isChild ? childY : adultY, 0.3f);
    if (isChild) lift += kChildLift;
  }
  CurAnim->node().SetActive(true);
  // Without this, later redraws would go to the rig that was just hidden.
  if (CurMakeData) CurMakeData->CurSkeleton = CurAnim;
  // Stops the move in progress, so that two tweens do not pull the figure to different heights.
  RenTween.Kill();
  RenTween = Tweens::LocalMoveY(*DefaultRen, lift, 0.2f);
}

void MakeCharacter::CreateInitRen() {
  SetRenData(true, Figure::kAdult, Figure::kAdult);
  constexpr size_t kCountedMakes = 10;
  if (Listed().size() <= kCountedMakes && node().Name().find("MakeCharacter") != std::string::npos) {
    Platform::LogEvent(fmt::format("捏出{}个人的次数", Listed().size() + 1));
  }
}

void MakeCharacter::PlayAnim(std::string_view animName, bool isLoop) {
  if (!CurAnim) return;
  std::string name(animName);
  const bool isIdle = name == "daiji/moren1";
  // Some eyes need the second idle, so callers can ask for the first one and leave the choice to
  // this method.
  if (isIdle && CurMakeData &&
      Contains(MakeCharaDontDestroy::EyeChangeMorenAnim, CurMakeData->SkinOf(ClothesPartType::eye))) {
    name = "daiji/moren2";
  }
  // If the rig lacks the animation, the current one simply goes on.
  if (!CurAnim->HasAnimation(name)) return;
  TrackEntry& entry = CurAnim->Play(name, isLoop);
  // A random starting point keeps figures that stand side by side from moving in step.
  if (name == "daiji/moren1") entry.SetTime(Random::Range(0.f, CurAnim->DurationOf(name)));
}

void MakeCharacter::SetHiAnim() {
  if (!CurAnim) return;
  const bool isBaby = IsBaby();
  const std::string_view hi = isBaby ? "biaoqing/weixiao-dazhaohu" : "biaoqing/weixiao";
  // A rig without the greeting goes straight to its idle; otherwise the greeting plays once and
  // the idle is queued behind it.
  if (!CurAnim->HasAnimation(hi)) return PlayAnim(IdleOf(isBaby ? Figure::kBaby : Figure::kAdult), true);
  CurAnim->Play(hi);
  CurAnim->Queue(isBaby ? "moren" : "daiji/moren1", true);
}

// An empty place passes through here twice: the first pass makes the figure and opens the
// platform, and the end of that animation calls the method again, which then finds `isRen` set and
// goes on to the editor.
void MakeCharacter::MyOnMouseDown() {
  const Ref<MakeCharaCtrl> ctrl = Ctrl();
  const Ref<MakeCharaRoomCtrl> room = Room();
  if (!ctrl || !room || making || !ctrl->CanSelectedChara || !ctrl->CanClickChara) return;
  PlaySound(SoundType::dressup_cate);
  // Shuts out further clicks until OpenSelected has finished or ChangeRen(false) has emptied a
  // place.
  ctrl->CanClickChara = false;
  room->SwitchScroll(false);
  // A place that is not centred is only scrolled to; the one selected before is closed first.
  if (!isFixTo) {
    if (const Ref<MakeCharacter> last = ctrl->LastMakeCharaRole; last && last != Ref<MakeCharacter>(this)) {
      last->CloseSelected();
    }
    return room->StartMove(CurMakeCharaId, 0.13f);
  }
  if (isSelected) return;
  isSelected = true;
  room->ShowBackButton(false);
  ShowShellBackButton(false);
  if (isRen) {
    if (!isFirstMake) Platform::LogEvent("捏人位置再次进入的次数");
    isFirstMake = false;
    ctrl->SetRole(*this);
    // Has to be set before CloseSelected, which then shrinks the platform to nothing instead of to
    // 0.4. It stays set until the way back is over, so clicks are refused during editing.
    making = true;
    CloseSelected([self = Ref<MakeCharacter>(this)] {
      if (self) self->OpenEditor();
    });
    room->MoveClearCharInitPos(true);
    return;
  }
  isFirstMake = true;
  // Cleared again because the second pass would otherwise stop at the `isSelected` check above.
  // With `isFirstMake` set, that pass does not log a repeated visit.
  isSelected = false;
  ChangeRen(true);
  CreateInitRen();
  // The platform starts at a tenth of its height, and OpenSelected grows it to full.
  if (PlatformNormalShow) PlatformNormalShow->SetLocalScale({1, moveTime_1, 1});
  room->SetClearCharaActive(false);
  OpenSelected([self = Ref<MakeCharacter>(this)] {
    if (!self) return;
    if (const Ref<MakeCharaRoomCtrl> room = Room()) room->SetClearCharaActive(true);
    self->MyOnMouseDown();
  });
}

void MakeCharacter::OpenEditor() {
  const Ref<MakeCharaRoomCtrl> room = Room();
  if (!room || !CurMakeData) return;
  CurMakeData->isModifi = true;
  Platform::LogEvent("进入捏人界面的人数");
  room->CharaLeaveMove(CurMakeCharaId, true);
  Tweens::Scale(node(), kEditScale, kMoveSeconds);
  room->MoveMakeCanvas(true, kMoveSeconds);
  // The editing mark is given in the parent's space, so AnchoredAt converts it. The background,
  // buttons and platform wait until the place has arrived.
  Tweens::AnchorMove(rect(), AnchoredAt(room->EditingPlaceIn(*node().Parent())), kMoveSeconds).OnComplete(this, [this] {
    if (const Ref<MakeCharaCtrl> ctrl = Ctrl()) {
      ctrl->SwitchBg(true);
      ctrl->ShowEditButtons(true);
    }
    SwitchPlatform_1();
    SetHiAnim();
  });
}

void MakeCharacter::SwitchPlatform_1() {
  if (PlatformNormalShow) PlatformNormalShow->SetActive(false);
  if (PlatformMakeShow) {
    PlatformMakeShow->SetActive(true);
    // Both platforms share this tween handle. The old tween is stopped before the scale is set to
    // 0, or it could go on changing a platform.
    PlatformNormalShowTween.Kill();
    PlatformMakeShow->SetLocalScale({1, 0, 1});
    PlatformNormalShowTween = Tweens::ScaleY(*PlatformMakeShow, 0.65f, moveTime_1);
  }
  if (!DefaultRen) return;
  RenTween.Kill();
  RenTween = Tweens::LocalMoveY(*DefaultRen, DefaultRenInitY + DefaultRenTargetY + FigureLift(), moveTime_1);
}

// Undoes OpenEditor in stages: the figure sinks and the editing platform folds, then the place
// travels home, and last it opens as a selected place and the back buttons return.
void MakeCharacter::ResumeCharaFunc() {
  StartRoutine(CharaDataUpdate());
  isSelected = false;
  Log::Info("---人物回复至捏人前");
  const Ref<MakeCharaRoomCtrl> room = Room();
  if (DefaultRen) {
    RenTween.Kill();
    RenTween = Tweens::LocalMoveY(*DefaultRen, DefaultRenInitY, moveTime_1);
  }
  if (room) room->SetClearCharaActive(true);
  const auto comeBack = [this] {
    if (PlatformMakeShow) PlatformMakeShow->SetActive(false);
    if (PlatformNormalShow) PlatformNormalShow->SetActive(false);
    const Ref<MakeCharaRoomCtrl> room = Room();
    if (!room) return;
    room->CharaLeaveMove(CurMakeCharaId, false);
    Tweens::Scale(node(), 1, kMoveSeconds);
    Tweens::AnchorMove(rect(), initPos, kMoveSeconds);
    room->MoveMakeCanvas(false, kMoveSeconds);
    // `making` is dropped only after the journey home, so a click cannot reopen the editor on the
    // way.
    Tweens::After(*this, kMoveSeconds, [this] {
      making = false;
      OpenSelected([] {
        if (const Ref<MakeCharaRoomCtrl> room = Room()) {
          room->ShowBackButton(true);
          room->MoveClearCharInitPos(false);
        }
        ShowShellBackButton(true);
      });
    });
  };
  // With no platform to fold there is no tween to wait for, so the journey starts at once.
  if (!PlatformMakeShow) return comeBack();
  PlatformNormalShowTween.Kill();
  PlatformNormalShowTween = Tweens::ScaleY(*PlatformMakeShow, 0, moveTime_1).OnComplete(this, comeBack);
}

Task MakeCharacter::CharaDataUpdate() {
  if (!CurMakeData) co_return;
  // The look as it now stands becomes the one that the next edit starts from.
  CurMakeData->SetInitData(*CurMakeData);
  const std::string name = CurMakeData->charaName;
  std::vector<CharaLook>& list = Listed();
  const auto found = std::ranges::find(list, name, &CharaLook::charaName);
  // Reading the flag also clears it, so the next save is an ordinary one unless the figure changes
  // again.
  if (!std::exchange(IsChangeFigure, false)) {
    // The list holds copies, so the look edited here goes back into the entry of its name.
    if (found == list.end()) {
      list.push_back(*CurMakeData);
    } else {
      *found = *CurMakeData;
    }
    co_return;
  }
  std::erase_if(list, [&name](const CharaLook& entry) { return entry.charaName == name; });
  // The place's character of the old figure goes; one of the new figure is made at the next sync.
  const std::vector<Ref<Goods>> everybody = MyGlobal::Instance().allChara;
  // Walks a copy, since characters are removed on the way and the routine waits between removals,
  // during which the live list may change.
  for (auto each = everybody.rbegin(); each != everybody.rend(); ++each) {
    const Ref<Goods> goods = *each;
    const Ref<IMakeChara> wearer = goods.As<IMakeChara>();
    // The check for an empty name matters: an empty `name` would otherwise match every character
    // without one.
    if (!wearer || wearer->CurMakeData.charaName.empty() || wearer->CurMakeData.charaName != name) continue;
    // The order counts: held babies are put down first, then the character leaves its vessel, and
    // only then is it destroyed.
    SetDownHeldBabies(*goods);
    goods->OutVessel(true);
    SpawnManager::MyDestory(goods.As<IEntityBase>(), true);
    co_await Seconds(kRemovalSeconds);
  }
  // Checked again because the look may have been dropped during the waits, for example by
  // ChangeRen(false); then nothing is put back in the list.
  if (CurMakeData) Listed().push_back(*CurMakeData);
}

void MakeCharacter::OpenSelected(Action callBack) {
  // A call during another opening or closing is dropped together with its callback.
  if (isIn) return;
  isIn = true;
  const Ref<MakeCharaRoomCtrl> room = Room();
  const float x = room ? room->SlotCentreX(*this) : 0;
  if (isRen && DefaultRen) {
    RenTween.Kill();
    RenTween =
        Tweens::LocalMoveY(*DefaultRen, DefaultRenInitY + DefaultRenTargetY, moveTime_1).OnComplete(this, [this] {
          SetHiAnim();
        });
    if (room) room->EffectShowHide(true, x, true);
  } else if (Model) {
    ModelTween.Kill();
    Model->SetActive(true);
    ModelTween = Tweens::AnchorMoveY(Model->Require<UiRect>(), ModelInitY + ModelTargetY, moveTime_2);
    if (Add) Tweens::Scale(*Add, 1.2f, 0.2f).OnComplete(this, [this] { Tweens::Scale(*Add, 1, 0.2f); });
    if (room) room->EffectShowHide(true, x, false);
  }
  if (!PlatformNormalShow) return;
  PlatformNormalShow->SetActive(true);
  PlatformNormalShowTween.Kill();
  PlatformNormalShowTween = Tweens::ScaleY(*PlatformNormalShow, 1, moveTime_3).OnComplete(this, [this, callBack] {
    // Everything up to `isIn` has to be reset before the callback, which may be MyOnMouseDown: it
    // refuses while `making` is set or clicks are shut, and its CloseSelected refuses while `isIn`
    // is set. Scrolling is also switched on before it, since MyOnMouseDown switches it off again
    // for the editor.
    making = false;
    const Ref<MakeCharaCtrl> ctrl = Ctrl();
    if (const Ref<MakeCharaRoomCtrl> room = Room()) room->SwitchScroll(true);
    if (ctrl) ctrl->CanClickChara = true;
    isIn = false;
    if (callBack) callBack();
    if (ctrl) ctrl->CanSelectedChara = true;
  });
}

void MakeCharacter::CloseSelected(Action callBack) {
  if (isIn) return;
  isIn = true;
  if (isRen && DefaultRen) {
    RenTween.Kill();
    RenTween = Tweens::LocalMoveY(*DefaultRen, DefaultRenInitY, moveTime_1);
  } else if (Model) {
    ModelTween.Kill();
    ModelTween = Tweens::AnchorMoveY(Model->Require<UiRect>(), ModelInitY, moveTime_1);
  }
  if (PlatformNormalShow && PlatformNormalShow->ActiveSelf()) {
    PlatformNormalShowTween.Kill();
    PlatformNormalShowTween =
        Tweens::ScaleY(*PlatformNormalShow, making ? 0 : 0.4f, moveTime_3).OnComplete(this, [this, callBack] {
          PlatformNormalShow->SetActive(false);
          // Cleared before the callback, so that the callback can start another opening or
          // closing.
          isIn = false;
          if (callBack) callBack();
        });
    if (const Ref<MakeCharaRoomCtrl> room = Room()) room->EffectShowHide(false, MakeCharaRoomCtrl::kKeepX, true);
    return;
  }
  // With the platform hidden there is nothing to wait for, so the callback runs while the figure
  // is still sinking.
  isIn = false;
  if (callBack) callBack();
}

float MakeCharacter::GetPlatformNormalShowScaleY() const {
  // Also gives the heights in between while a tween runs; a hidden or absent platform counts as 0.
  return PlatformNormalShow && PlatformNormalShow->ActiveSelf() ? PlatformNormalShow->LocalScale().y : 0;
}

void MakeCharacter::ChangeRen(bool ren) {
  isRen = ren;
  if (Model) Model->SetActive(!ren);
  if (Ren) Ren->SetActive(false);
  if (DefaultRen) DefaultRen->SetActive(ren);
  if (const Ref<Node> smoke = node().FindDeep("bigSmokeUI")) {
    if (const Ref<ParticleSystem> puff = smoke->Get<ParticleSystem>()) puff->Play();
  }
  if (ren) return;
  // Emptying a place drops only the look held here; the saved list is left untouched.
  CurMakeData.reset();
  // The sign is put straight at its selected height, without a tween.
  if (Model) Model->Require<UiRect>().SetAnchoredY(ModelInitY + ModelTargetY);
  if (const Ref<MakeCharaCtrl> ctrl = Ctrl()) ctrl->CanClickChara = true;
  if (const Ref<MakeCharaRoomCtrl> room = Room()) room->SwitchScroll(true);
}

// Leaving shifts only x, by 1000 to either side of home: from x 200, that is -800 or 1200. Coming
// back restores both coordinates.
void MakeCharacter::ChangePos(bool isLeave, bool isLeft) {
  if (isLeave) {
    Tweens::AnchorMoveX(rect(), initPos.x + (isLeft ? -kOffRowX : kOffRowX), kMoveSeconds);
  } else {
    Tweens::AnchorMove(rect(), initPos, kMoveSeconds);
  }
}

void MakeCharaPlayer::Start() {
  initPos = rect().AnchoredPosition();
  LoadOwnLook();
  // Until this is set, OnEnable does nothing, so the first look is loaded only once initPos is
  // known; each later enabling loads the saved look afresh.
  isInit = true;
}

void MakeCharaPlayer::OnEnable() {
  if (isInit) LoadOwnLook();
}

void MakeCharaPlayer::LoadOwnLook() {
  const std::optional<CharaLook>& saved = UploadDataModule::Instance().selfAvatar().mAvatarData;
  const std::string figure =
      saved ? saved->SkinDict.GetOr(ClothesPartType::figure, std::string(Figure::kAdult)) : std::string(Figure::kAdult);
  // Without a look, SetRenData builds one, and equal figures make it take over the saved avatar
  // unchanged.
  CurMakeData.reset();
  SetRenData(true, figure, figure);
}

void MakeCharaPlayer::SetRenData(bool, std::string_view figure, std::string_view lastFigure) {
  if (const Ref<MakeCharaCtrl> ctrl = Ctrl()) ctrl->SetPlayerRole(*this);
  ChangeSpine(figure == Figure::kBaby, Vec2(figure == Figure::kChild ? MakeCharaGeneral::Scale_3 : 1));
  std::optional<CharaLook>& saved = UploadDataModule::Instance().selfAvatar().mAvatarData;
  if (!CurMakeData) {
    CurMakeData.emplace(CurAnim, figure);
    if (saved) {
      if (lastFigure == figure) {
        CurMakeData->SetData(*saved);
      } else if (figure == Figure::kBaby || lastFigure == Figure::kBaby) {
        // The saved look belongs to the other kind of skeleton, so the fresh one replaces it:
        // going from child to baby, the avatar's data becomes the new baby's look. Between grown
        // figures the saved look is kept.
        saved = CharaLook(*CurMakeData);
      } else {
        CurMakeData->SetData(*saved);
      }
    }
  }
  CurMakeData->CurSkeleton = CurAnim;
  // The base skin has to be there before InitSkin draws the look on it.
  MakeCharaDontDestroy::UpdateCharacterSkin(*CurMakeData);
  PlayAnim(IdleOf(figure), true);
  MakeCharaDontDestroy::InitSkin(*CurMakeData);
}

void MakeCharaPlayer::MoveTargetPos() {
  const Ref<MakeCharaRoomCtrl> room = Room();
  if (!room) return;
  Tweens::Scale(node(), kEditScale, kMoveSeconds);
  Tweens::AnchorMove(rect(), AnchoredAt(room->EditingPlaceIn(*node().Parent())) + kPlayerEditOffset, kMoveSeconds)
      .OnComplete(this, [this] {
        if (const Ref<MakeCharaCtrl> ctrl = Ctrl()) ctrl->SwitchBg(true);
        SetHiAnim();
        // Here the canvas comes in only after the figure has arrived, whereas OpenEditor moves
        // both together.
        if (const Ref<MakeCharaRoomCtrl> room = Room()) room->MoveMakeCanvas(true, kMoveSeconds);
      });
}

void MakeCharaPlayer::ResetPos() {
  // Stops the moves first, or a running one would carry the figure away again after the reset.
  Tweens::Kill(node());
  node().SetLocalScale(Vec3(1));
  rect().SetAnchoredPosition(initPos);
}

}  // namespace tt
