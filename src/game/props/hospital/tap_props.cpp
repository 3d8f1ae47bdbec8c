#include "game/props/hospital/tap_props.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "game/core/config/config_manager.h"
#include "game/core/config/place_configs.h"
#include "game/core/dont_destory.h"
#include "game/core/enums/sound_type.h"
#include "game/touch/move_cam.h"
#include "game/touch/scene_property.h"

namespace tt {

DEFINE_TYPE(OnlyClickGoods);
DEFINE_TYPE(ManyOnlyClcikGoods);
DEFINE_TYPE(Qob_ClickPlayEffect);
DEFINE_TYPE(Qob_WeiShengZhiTool);
DEFINE_TYPE(DuiJiangJiToy);
DEFINE_TYPE(Qob_ClickMoveCam);
DEFINE_TYPE(MarketBtn);
DEFINE_TYPE(Qob_OnlyCnTouchGoods);

namespace {

/// Seconds of hop for each unit of its height.
constexpr float kHopSecondsPerUnit = 0.3f;
constexpr float kSquashSeconds = 0.3f;
// The squash keeps a depth of 1 where the hop's own steps name 0: a flat depth would leave nothing to draw or touch.
constexpr Vec3 kSquashed{1.4f, 0.8f, 1}, kStretched{0.9f, 1.1f, 1}, kAtRest{1, 1, 1};
constexpr float kPressedScale = 0.9f;
constexpr SoundType kCalls[] = {SoundType::duijiangji1, SoundType::duijiangji2, SoundType::duijiangji3};

}  // namespace

// The hopping thing

void OnlyClickGoods::Start() {
  Base::Start();
  rootY = node().LocalPosition().y;
  timeY = std::abs(upY) * kHopSecondsPerUnit;
  onTouchDown.Add(this, &OnlyClickGoods::Hop);
}

void OnlyClickGoods::Hop() {
  canClick = false;
  Node& self = node();
  Sequence(*this)
      .Append(Tweens::LocalMoveY(self, rootY + upY, timeY))
      .Append(Tweens::LocalMoveY(self, rootY, timeY))
      .Append(Tweens::Scale(self, kSquashed, kSquashSeconds))
      .Append(Tweens::Scale(self, kStretched, kSquashSeconds))
      .Append(Tweens::Scale(self, kAtRest, kSquashSeconds))
      .AppendCallback([this] { canClick = true; });
}

// The row that hops in turn

void ManyOnlyClcikGoods::Start() {
  Base::Start();
  onTouchDown.Add(this, &ManyOnlyClcikGoods::HopInTurn);
}

void ManyOnlyClcikGoods::HopInTurn() {
  if (!canClick || goods.empty()) return;
  canClick = false;
  const float step = timeNum / static_cast<float>(goods.size());
  for (size_t i = 0; i < goods.size(); ++i) {
    const Ref<Node> hopper = goods[i];
    if (!hopper) continue;
    Tween hop = Tweens::LocalJump(*hopper, hopper->LocalPosition(), jumpNum, numJump, timeNum)
                    .SetDelay(step * static_cast<float>(i));
    if (i + 1 == goods.size()) hop.OnComplete(this, [this] { canClick = true; });
  }
  // A last one that has gone would never hand the touch back.
  if (!goods.back()) canClick = true;
}

// The effect button

void Qob_ClickPlayEffect::Start() {
  Base::Start();
  clickPlaySound = false;
  onTouchClick.Add(this, &Qob_ClickPlayEffect::Play);
}

void Qob_ClickPlayEffect::Play() {
  if (theEffect) theEffect->Play();
  if (theSound != SoundType::none) PlaySound(theSound);
}

// The tissue box

Qob_WeiShengZhiTool::Qob_WeiShengZhiTool() : theSound(SoundType::xishouye) {}

void Qob_WeiShengZhiTool::TouchDown() {
  PlaySound(theSound);
  if (effect) effect->Play();
  if (theTool) theTool->SetLocalScale(Vec3(kPressedScale));
}

void Qob_WeiShengZhiTool::TouchUp() {
  if (theTool) theTool->SetLocalScale(Vec3(1));
}

// The walkie-talkie

void DuiJiangJiToy::Start() {
  Base::Start();
  onTouchDown.Add(this, &DuiJiangJiToy::Crackle);
}

void DuiJiangJiToy::Crackle() { PlaySound(Random::Pick(kCalls)); }

// The sign that pans the view

void Qob_ClickMoveCam::Start() {
  Base::Start();
  down = node().Find("down");
  up = node().Find("up");
  Press(false);
  onTouchClick.Add(this, &Qob_ClickMoveCam::Pan);
}

void Qob_ClickMoveCam::Press(bool isDown) {
  if (down) down->SetActive(isDown);
  if (up) up->SetActive(!isDown);
}

void Qob_ClickMoveCam::TouchDown() { Press(true); }

void Qob_ClickMoveCam::TouchUp() { Press(false); }

void Qob_ClickMoveCam::Pan() {
  MoveCam& view = MoveCam::Instance();
  canClick = false;
  view.SetCanUse(false);
  const float goal = MoveCam::GetClampXFun(targetX);
  const float seconds = std::abs(SceneProperty::camPos().x - goal) * kSecondsPerUnit;
  theT = view.Move2X(goal, seconds).OnComplete(this, [this] {
    canClick = true;
    MoveCam::Instance().SetCanUse(true);
  });
}

void Qob_ClickMoveCam::OnDisable() {
  Base::OnDisable();
  canClick = true;
  // Cut short, the pan never reaches the step that gives the view back to the finger: give it back here, or the view
  // would stay fixed for good.
  if (!theT) return;
  theT.Kill();
  if (const Ref<MoveCam> view = MoveCam::Existing()) view->SetCanUse(true);
}

// The door to the supermarket

void MarketBtn::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, &MarketBtn::Enter);
}

void MarketBtn::Enter() { DontDestory::LoadScene(RoomNameType::Supermarket, true); }

// The thing that flies home

void Qob_OnlyCnTouchGoods::Start() {
  Base::Start();
  onTouchUp.Add(this, &Qob_OnlyCnTouchGoods::FlyHome);
}

void Qob_OnlyCnTouchGoods::FlyHome() {
  if (!parentT) return;
  SetCanTouch(false);
  canClick = false;
  Tweens::Kill(node());
  const Vec3 home = parentT->Position();
  const float seconds = glm::distance(node().Position(), home) * kSecondsPerUnit;
  Tweens::Move(node(), home, seconds).OnComplete(this, [this] {
    if (parentT) node().SetParent(parentT);
    SetCanTouch(true);
    canClick = true;
  });
}

}  // namespace tt
