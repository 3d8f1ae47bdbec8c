#include "game/places/hub3d/hub3d_scene.h"

#include "engine/device/touches.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/perspective_camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/canvas.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/shell/game_ui.h"

namespace tt {

DEFINE_TYPE(GroundBillboard);
DEFINE_TYPE(Hub3dScene);

namespace {

/// Farther than this, or nearer than the camera's near plane, a thing is not drawn.
constexpr float kFarthest = 400;
/// Drawing orders a unit of depth, so that nearer things cover farther ones.
constexpr float kOrdersAUnit = 10;
/// A finger that travels farther than this, in pixels, pans rather than taps.
constexpr float kTapSlop = 12;
const Color kSand = *Color::FromHex("#F3CF9E"), kPaleSand = *Color::FromHex("#FFEBDD");

}  // namespace

void Hub3dScene::Start() {
  if (!eye || !view || !ground) throw Error("it needs its perspective camera, its view and its ground");
  for (const Ref<GroundBillboard>& thing : node().GetAllBelow<GroundBillboard>(Search::All)) things.push_back(thing);
  LayOutGround();
  // It belongs to no place: when one begins to load, it goes, and the panels come back.
  EventManager::Register(EventID::StartLoading, this, [this] { node().Destroy(); });
}

void Hub3dScene::OnDestroy() { GameUI::uiCanvas().node().SetActive(true); }

void Hub3dScene::LayOutGround() {
  // A chequer of two sands: each tile four corners of its own, so that the colours do not blend across.
  const float half = tiles * tileSize / 2;
  for (int row = 0; row < tiles; ++row) {
    for (int column = 0; column < tiles; ++column) {
      const float x = groundCentre.x + column * tileSize - half, z = groundCentre.z + row * tileSize - half;
      const Color color = (row + column) % 2 ? kSand : kPaleSand;
      for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        corners.push_back(node().ToWorld({x + corner.x * tileSize, 0, z + corner.y * tileSize}));
        ground->colors.push_back(color);
      }
    }
  }
  ground->points.assign(corners.size(), Vec2(0));
}

Vec2 Hub3dScene::OnView(Vec2 viewportPoint) const {
  return ground->node().ToLocal(view->ViewportToWorld(viewportPoint));
}

void Hub3dScene::LateUpdate() {
  for (const Ref<GroundBillboard>& thing : things) {
    if (thing) Place(*thing);
  }
  ground->triangles.clear();
  for (size_t tile = 0; tile < corners.size(); tile += 4) {
    bool seen = true;
    for (size_t i = tile; i < tile + 4; ++i) {
      const Vec3 viewport = eye->WorldToViewport(corners[i]);
      seen = seen && viewport.z > eye->nearClip;
      ground->points[i] = OnView(viewport);
    }
    // A tile that reaches behind the camera would fold over the view; it is left out.
    if (!seen) continue;
    const auto first = static_cast<uint16_t>(tile);
    for (const int corner : {0, 1, 2, 0, 2, 3}) ground->triangles.push_back(static_cast<uint16_t>(first + corner));
  }
}

void Hub3dScene::Place(GroundBillboard& thing) const {
  Node& drawn = thing.node();
  const Vec3 viewport = eye->WorldToViewport(node().ToWorld(thing.groundPos));
  const bool seen = viewport.z > eye->nearClip && viewport.z < kFarthest;
  const float halfHeightAtOne = std::tan(glm::radians(eye->fieldOfView) / 2);
  const float scale = seen ? thing.size * view->size / (halfHeightAtOne * viewport.z) : 0;
  const Vec2 at = view->ViewportToWorld(Vec2(viewport));
  drawn.SetPosition({at, drawn.Position().z});
  drawn.SetLocalScale(Vec3(scale, scale, 1));
  drawn.GetOrAdd<SortingGroup>().sortingOrder = -static_cast<int>(viewport.z * kOrdersAUnit);
}

Ref<GroundBillboard> Hub3dScene::NearestTo(Vec3 groundPoint) const {
  Ref<GroundBillboard> nearest;
  float best = pickRadius;
  for (const Ref<GroundBillboard>& thing : things) {
    if (!thing || !thing->node().ActiveInHierarchy()) continue;
    const Vec3 foot = thing->groundPos;
    const float away = glm::distance(Vec2(foot.x, foot.z), Vec2(groundPoint.x, groundPoint.z));
    if (away < best) best = away, nearest = thing;
  }
  return nearest;
}

void Hub3dScene::Update() {
  // A finger that comes down and goes up without travelling is a tap; one that travels pans the camera.
  for (const Touch& touch : Touches::All()) {
    if (touch.phase == TouchPhase::Began && pressFinger < 0) {
      pressFinger = touch.fingerId, pressedAt = touch.position, pressMoved = Touches::Count() > 1;
    }
    if (touch.fingerId != pressFinger) continue;
    pressMoved = pressMoved || glm::distance(touch.position, pressedAt) > kTapSlop || Touches::Count() > 1;
    if (!touch.IsOver()) continue;
    if (touch.phase == TouchPhase::Ended && !pressMoved) Pick(touch.position);
    pressFinger = -1;
  }
}

void Hub3dScene::Pick(Vec2 screenPoint) {
  const std::optional<Vec3> hit = eye->ScreenToGround(screenPoint, node().Position().y);
  if (!hit) return;
  groundHit = node().ToLocal(*hit);
  const Ref<GroundBillboard> thing = NearestTo(groundHit);
  picked = thing ? thing->node().Name() : "";
  if (!thing) return;
  PlaySound(SoundType::pop);
  if (const Ref<Skeleton> skeleton = thing->node().GetBelow<Skeleton>(); skeleton && skeleton->HasAnimation("dian")) {
    skeleton->Play("dian");
    if (skeleton->HasAnimation("moren")) skeleton->Queue("moren", true);
  }
}

}  // namespace tt
