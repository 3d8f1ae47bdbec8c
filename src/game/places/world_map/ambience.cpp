/*
 * Moves the map's clouds and streak of light and works its music switch. The clouds drift frame by
 * frame and take their paleness from the day-night event, the streak is one endless routine, and
 * the switch waits for a tap.
 */
#include "game/places/world_map/ambience.h"

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/core/util/my_extension.h"
#include "game/touch/scene_property.h"

namespace tt {

DEFINE_TYPE(FlowClouds);
DEFINE_TYPE(RandomLight);
DEFINE_TYPE(ToggleShow);

namespace {

float AnyCloudSpeed() {
  constexpr float kSlowest = 1 / 200.f, kFastest = 3.5f / 200;
  return Random::Range(kSlowest, kFastest);
}

}  // namespace

void FlowClouds::Start() {
  for (Node* view : node().Children()) {
    const float x = Random::Range(xRange.x, xRange.y), y = Random::Range(yRange.x, yRange.y);
    view->SetLocalPosition({x, y, view->LocalPosition().z});
    auto& picture = view->Require<SpriteRenderer>();
    clouds.push_back({picture, picture.Bounds().Width(), AnyCloudSpeed()});
  }
  EventManager::Register(EventID::onChangeDayNight, this,
                         [this](const Args& args) { ChangeCloudColor(args.Get<bool>(0)); });
  // The event tells only of changes, so the present state is applied by hand, once the list of
  // clouds is filled.
  ChangeCloudColor(SaveManager::DataInfo_Room().isDay);
}

void FlowClouds::Update() {
  for (Cloud& cloud : clouds) {
    Node& view = cloud.spr->node();
    float x = view.LocalPosition().x + cloud.speed;
    // A cloud goes its full width past the range before it jumps: with a range of -10 to 10 and a
    // width of 3, it passes 13 and returns at -13, at a new speed but the same height.
    if (x > xRange.y + cloud.width) {
      x = xRange.x - cloud.width;
      cloud.speed = AnyCloudSpeed();
    }
    SetLocalPosX(view, x);
  }
}

void FlowClouds::ChangeCloudColor(bool isDay) {
  constexpr float kNightAlpha = 0.5f;
  for (const Cloud& cloud : clouds) cloud.spr->color.a = isDay ? 1 : kNightAlpha;
}

Task RandomLight::Run() {
  constexpr float kEdgeMargin = 1, kPause = 1;
  const Ref<Node> maskView = node().Child("mask");
  // Only the first pause is random, so streaks that start together can fall out of step.
  for (float idleTimes = Random::Range(0.1f, 0.5f);; idleTimes = kPause) {
    const float reach = SceneProperty::HalfScreenWidth_World() - kEdgeMargin;
    SetLocalPosX(node(), Random::Range(-reach, reach));
    SetLocalPosY(*maskView, range.x);
    co_await Seconds(idleTimes);

    const int look = Random::Range(0, 2);
    node().Child(look).SetActive(true);
    node().Child(1 - look).SetActive(false);
    co_await Tweens::LocalMoveY(*maskView, range.y, times).SetEase(Ease::Linear);
  }
}

void ToggleShow::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, &ToggleShow::Toggle);
}

void ToggleShow::Toggle() {
  hasMusic = !hasMusic;
  for (const Ref<Node>& object : objs) object->SetActive(hasMusic);
  AudioManager::Instance().ChangeMusicVolume(hasMusic ? 1 : 0);
}

void ToggleShow::OnDele() {
  Base::OnDele();
  // The volume belongs to the shared AudioManager and would stay at 0 after this button is gone.
  if (!hasMusic) AudioManager::Instance().ChangeMusicVolume(1);
}

}  // namespace tt
