/*
 * Opens a hidden shelf once a missing piece is fitted into the picture over it. A piece entering
 * the gap makes that vessel call JieMiFun on the tool above it, which shows the whole picture and,
 * after a delay, raises it through SwitchPictureFun. Later taps flip `isOpen` and take the same
 * path, which ends in SwitchShelfVesselFun. After a load, Init_DoneData sets the matching state at
 * once, with no slide.
 */
#include "game/places/mansion/picture_puzzle.h"

#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/delay.h"
#include "game/core/util/my_extension.h"
#include "game/goods/goods.h"
#include "game/services/analytics.h"

namespace tt {

DEFINE_TYPE(Qob_Picture_SuiPian);
DEFINE_TYPE(Qob_JieMiVessel);
DEFINE_TYPE(Qob_JieMiToolSaveData);
DEFINE_TYPE(Qob_JieMiTool);

namespace {

constexpr float kSlideSeconds = 0.3f;
/// The picture glitters whole for this long before it rises.
constexpr float kRiseDelay = 1.5f;

}  // namespace

void Qob_Picture_SuiPian::TouchDown() {
  Base::TouchDown();
  MyFlurry::LogEvent("豪宅拼图碎片的点击次数");
}

void Qob_JieMiVessel::InitAll() {
  Base::InitAll();
  // IsSolved looks only at whether the gap holds something, so a fitted piece stops taking touches
  // and can't be picked out again.
  onChildAddedFin.Add(this, [this](Goods& piece) {
    piece.SetCanTouch(false);
    if (const Ref<Qob_JieMiTool> tool = node().GetAbove<Qob_JieMiTool>()) tool->JieMiFun();
  });
}

bool Qob_JieMiVessel::CanInVessel(Goods& goods) {
  return goods.node().Get<Qob_Picture_SuiPian>() && Base::CanInVessel(goods);
}

void Qob_JieMiTool::InitAll() {
  Base::InitAll();
  if (picture) pictureBtn = picture->Get<MyCollButton>();
}

void Qob_JieMiTool::Init_DoneData() {
  Base::Init_DoneData();
  if (pictureBtn) {
    pictureBtn->onClick.Add(this, [this] {
      isOpen = !isOpen;
      SwitchPictureFun();
    });
  }
  // The record keeps only `isOpen`; the rest follows from whether the piece came back in the gap.
  const bool solved = IsSolved();
  // An empty gap overrides a saved `isOpen` of true. The reverse is allowed: a solved picture
  // saved as closed comes back whole and lowered, and a tap raises it.
  if (!solved) isOpen = false;
  ShowSolved(solved);
  if (picture) picture->SetLocalPosition(WithY(picture->LocalPosition(), isOpen ? upY : downY));
  SwitchShelfVesselFun(isOpen);
}

bool Qob_JieMiTool::IsSolved() const { return jieMiVessel && !jieMiVessel->childGoodss.empty(); }

void Qob_JieMiTool::ShowSolved(bool solved) {
  if (lockPic) lockPic->SetActive(!solved);
  if (unlockPic) unlockPic->SetActive(solved);
  if (jieMiVessel) jieMiVessel->node().SetActive(!solved);
  SetPictureAnswers(solved);
}

// Until it is whole the picture has nothing to answer a tap with, so it takes no touch and a finger on it pans the
// view.
void Qob_JieMiTool::SetPictureAnswers(bool answers) {
  if (!pictureBtn) return;
  pictureBtn->canClick = answers;
  pictureBtn->canTouch = answers;
}

void Qob_JieMiTool::JieMiFun() {
  MyFlurry::LogEvent("豪宅安装拼图碎片的次数");
  if (picture && jieMiVessel) {
    SpawnManager::CreatEffect(EffectBaseIdType::buLing, picture, jieMiVessel->node().Position());
  }
  // The same switches as ShowSolved(true), except that taps stay off until the delay is over, so
  // none can flip `isOpen` before the picture rises.
  if (lockPic) lockPic->SetActive(false);
  if (unlockPic) unlockPic->SetActive(true);
  if (jieMiVessel) jieMiVessel->node().SetActive(false);
  DelayCall(this, kRiseDelay, [this] {
    SetPictureAnswers(true);
    isOpen = true;
    SwitchPictureFun();
  });
}

void Qob_JieMiTool::SwitchPictureFun() {
  if (!picture) return SwitchShelfVesselFun(isOpen);
  // A tap in mid-slide replaces the running slide, and the new one sets out from the height
  // already reached. The shelf changes only when a slide ends.
  slide.Kill();
  slide = Tweens::LocalMoveY(*picture, isOpen ? upY : downY, kSlideSeconds).OnComplete(this, [this] {
    SwitchShelfVesselFun(isOpen);
  });
}

void Qob_JieMiTool::SwitchShelfVesselFun(bool isActive) {
  if (!shelfVessel) return;
  shelfVessel->SetVesselCanUse(isActive);
  // The goods on the shelf are switched with it, so a lowered picture leaves them out of reach
  // too.
  for (const Ref<Goods>& goods : shelfVessel->GoodsInside()) goods->SetCanTouch(isActive);
}

}  // namespace tt
