#include "game/places/hai_di/hai_di.h"

#include <string>

#include "engine/core/random.h"
#include "engine/skeleton/skeleton.h"
#include "engine/tween/tween.h"
#include "game/characters/character_data.h"
#include "game/characters/orc.h"
#include "game/characters/orc_roster.h"
#include "game/core/entity/effect.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/delay.h"
#include "game/core/util/my_extension.h"
#include "game/props/ui_ink.h"
#include "game/shell/game_ui.h"
#include "game/touch/ground_line.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"
#include "game/travel/rect_move_cam.h"

namespace tt {

DEFINE_TYPE(HaiDiSaveData);
DEFINE_TYPE(HaiDi);
DEFINE_TYPE(HD_InkFish);

namespace {

/// A way in that passes no key comes in at the surface.
constexpr std::string_view kSurfaceKey = "phb", kArchKey = "hlw", kFloorKey = "skt";
/// The camera stands this far in front of the place.
constexpr float kCameraZ = -50;

// A wave of three to six bubbles, one every 0.1 to 1 s, then a rest of 2 to 4 s.
constexpr int kWaveLeast = 3, kWaveMost = 6;
constexpr float kBubbleGapLeast = 0.1f, kBubbleGapMost = 1;
constexpr float kWaveRestLeast = 2, kWaveRestMost = 4;
/// Bubbles start a little beyond the top and bottom of the view, so that they rise into it.
constexpr float kBubbleReach = 1;
/// Half of them rise behind the fish, half in front.
constexpr int kBehindOrder = 1, kInFrontOrder = 4;

/// A friend called in over open water sinks to the sand: the view glides down after her in this long, and frames her
/// feet this far under its middle, as the sea floor's view frames the sand.
constexpr float kFollowSeconds = 1.2f, kFeetUnderMiddle = 6.2f;
/// She counts as seen when her feet are this far inside the bottom of the view.
constexpr float kFeetInsideView = 0.5f;

/// The ink fish squirts a moment into its tap, and rests a while after it.
constexpr float kSquirtDelay = 0.65f, kRestSeconds = 3;

}  // namespace

const HaiDi::View& HaiDi::ViewFor(std::string_view key, const EntranceViews& views) {
  if (key.find(kSurfaceKey) != std::string_view::npos) return views.surface;
  if (key.find(kArchKey) != std::string_view::npos) return views.arch;
  if (key.find(kFloorKey) != std::string_view::npos) return views.floor;
  return views.other;
}

void HaiDi::InitAll() {
  Base::InitAll();
  if (!rectMoveCam) rectMoveCam = node().GetBelow<CM_RectMoveCam>(Search::All);
  EventManager::Register(EventID::DoneLoading, this, &HaiDi::OnDoneLoading);
  EventManager::Register(EventID::StartLoading, this, &HaiDi::OnStartLoading);
  EventManager::Register(EventID::PullOrcInScene, this, &HaiDi::FollowNewcomerDown);
}

void HaiDi::OnDele() {
  Base::OnDele();
  EventManager::UnRegister(EventID::DoneLoading, this);
  EventManager::UnRegister(EventID::StartLoading, this);
  EventManager::UnRegister(EventID::PullOrcInScene, this);
}

void HaiDi::OnDoneLoading() {
  node().SetLocalScale(Vec3(1));
  bubbles.Stop();
  bubbles = Routines::StartLasting(*this, CreatSeaBubbleCoro());
}

void HaiDi::OnStartLoading() {
  bubbles.Stop();
  MoveCam::Instance().SetCanUse(true);
}

// The place change passes the place and the key of the way in. A way in without a key comes in at the surface.
void HaiDi::DoneLoading(const Args& args) {
  Base::DoneLoading(args);
  if (args.size() < 2) return;
  const std::string key = args.Is<std::string>(1) ? args.Get<std::string>(1) : std::string(kSurfaceKey);
  PlaceCamera(ViewFor(key, entranceViews));
}

void HaiDi::PlaceCamera(const View& view) {
  MoveCam& cam = MoveCam::Instance();
  MoveCam::ChangeCamSize(view.size);
  cam.UpdateScaleNumFun(view.size);
  const MyGlobal& global = MyGlobal::Instance();
  float x = view.x, y = view.y;
  if (global.leftRange && global.rightDownRange) {
    const float half = SceneProperty::HalfScreenWidth_World();
    x = ClampToSpan(x, global.leftRange->Position().x + half, global.rightDownRange->Position().x - half);
  }
  if (global.centerPoint) y = ClampToSpan(y, cam.downMax(), cam.upMax());
  SceneProperty::MoveMainCam({x, y, kCameraZ});
}

// The waves and the arch's mound hold whoever comes in there; anywhere else in the open water she falls to the sand,
// five screens down at most, and the child would see nobody come. So the view goes down after her.
void HaiDi::FollowNewcomerDown() {
  const Ref<Orc> newcomer = OrcRoster::GetOrc(CharacterData::currentId);
  if (!newcomer) return;
  const float feet = MyGroundLine::PointFromGround(newcomer->pos());
  const float viewBottom = SceneProperty::camPos().y - SceneProperty::HalfScreenHeight_World();
  if (feet >= viewBottom + kFeetInsideView) return;
  const MoveCam& cam = MoveCam::Instance();
  const float y = ClampToSpan(feet + kFeetUnderMiddle, cam.downMax(), cam.upMax());
  Tweens::To(
      node(), [] { return SceneProperty::camPos().y; },
      [](float at) { SceneProperty::MoveMainCam(WithY(SceneProperty::camPos(), at)); }, y, kFollowSeconds)
      .SetEase(Ease::InOutSine);
}

Task HaiDi::CreatSeaBubbleCoro() {
  while (true) {
    for (int i = 0; i < Random::Range(kWaveLeast, kWaveMost + 1); ++i) {
      CreatSeaBubble();
      co_await Seconds(Random::Range(kBubbleGapLeast, kBubbleGapMost));
    }
    co_await Seconds(Random::Range(kWaveRestLeast, kWaveRestMost));
  }
}

// Anywhere across the place, about the height of the view, and never above the water.
void HaiDi::CreatSeaBubble() {
  if (!rectMoveCam || !rectMoveCam->luPoint || !rectMoveCam->rdPoint) return;
  const float reach = SceneProperty::HalfScreenHeight_World() + kBubbleReach;
  const Vec3 at{Random::Range(rectMoveCam->luPoint->Position().x, rectMoveCam->rdPoint->Position().x),
                SceneProperty::camPos().y + Random::Range(-reach, reach), 0};
  const Ref<Node> bubble = SpawnManager::CreateObject_Temp(kSeaBubbleId, &node(), at).obj;
  if (!bubble) return;
  const Vec3 local = bubble->LocalPosition();
  if (local.y > topBubbleY) bubble->SetLocalPosition(WithY(local, topBubbleY));
  if (const Ref<Effect> effect = bubble->Get<Effect>())
    effect->SetSortingOrder(Random::Range(1, 3) == 1 ? kBehindOrder : kInFrontOrder);
}

void HaiDi::ScreenInk() {
  const Ref<Node> ink = SpawnManager::CreateObject_Temp(kInkId, &GameUI::Instance().node(), Vec3(0)).obj;
  if (!ink) return Log::Error("ink {} cannot be made", kInkId);
  if (const Ref<HD_UIInk> splash = ink->Get<HD_UIInk>()) splash->PlayInk();
}

// The ink fish

void HD_InkFish::InitAll() {
  Base::InitAll();
  if (!skAnim) skAnim = node().GetBelow<Skeleton>(Search::All);
  onTouchClick.Add(this, &HD_InkFish::OnClick);
  if (skAnim && skAnim->HasAnimation("moren")) skAnim->Loop("moren");
}

// A fish carried off to another place still plays, but squirts only at the seabed.
void HD_InkFish::OnClick() {
  if (!canClick) return;
  const Ref<HaiDi> seabed = RoomBase::GetInstance<HaiDi>();
  if (seabed)
    DelayCall(this, kSquirtDelay, [seabed] {
      if (seabed) seabed->ScreenInk();
    });
  canClick = false;
  if (skAnim && skAnim->HasAnimation("dian")) {
    skAnim->Play("dian");
    skAnim->Queue("moren", true);
  }
  DelayCall(this, kRestSeconds, [this] { canClick = true; });
}

}  // namespace tt
