#include "game/decoration/roller/scene_roller.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(SceneRollerSaveData);
DEFINE_TYPE(SceneRoller);

namespace {

std::vector<SceneRoller*>& Surfaces() {
  static std::vector<SceneRoller*> surfaces;
  return surfaces;
}

}  // namespace

std::string ToHex(Color color) {
  auto byte = [](float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.f, 1.f) * 255)); };
  return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

void SceneRoller::InitAll() {
  Base::InitAll();
  if (std::ranges::find(Surfaces(), this) == Surfaces().end()) Surfaces().push_back(this);
  // Its shape only says where a roller paints it; nothing else is to meet it.
  if (const Ref<Collider> shape = node().Get<Collider>()) shape->SetEnabled(false);
}

void SceneRoller::OnDestroy() {
  std::erase(Surfaces(), this);
  Base::OnDestroy();
}

Ref<SceneRoller> SceneRoller::At(Vec2 worldPoint) {
  const Ref<Node> room = MyGlobal::activeRoom_Tf();
  for (SceneRoller* surface : Surfaces()) {
    if (!surface->node().ActiveInHierarchy() || (room && !surface->node().IsInside(*room))) continue;
    if (surface->Holds(worldPoint)) return Ref<SceneRoller>(surface);
  }
  return nullptr;
}

bool SceneRoller::Holds(Vec2 worldPoint) const {
  const Ref<Collider> shape = node().Get<Collider>();
  return shape && shape->OverlapPoint(worldPoint);
}

Fake3DWallItem& SceneRoller::Painter() {
  if (wallItem) return *wallItem;
  // A surface of one picture, its own.
  Fake3DWallItem& own = node().GetOrAdd<Fake3DWallItem>();
  if (own.walls.empty()) {
    if (const Ref<SpriteRenderer> renderer = node().Get<SpriteRenderer>()) own.walls.push_back({renderer, 0});
  }
  return *(wallItem = own);
}

void SceneRoller::EnterHandle(FurnitureType type, Color rollerColor) {
  if (type == FurnitureType::none) {
    isReset = true;
    return;
  }
  isReset = false;
  subFurnType = type;
  subColor = rollerColor;
  Painter().SetNewTex(FillOf(type, rollerColor));
}

void SceneRoller::OverHandle(Vec2 worldPoint) { Painter().SetEffect(worldPoint); }

void SceneRoller::ExitHandle() {
  Painter().ResetEffect();
  // What was only shown must not be taken for paint by a reset or a save that follows.
  subFurnType = FurnitureType::none;
  isReset = false;
}

void SceneRoller::MouseDownHandle() {
  if (isReset) return DoReset();
  if (subFurnType == FurnitureType::none) return;
  Painter().ChangeTex(FillOf(subFurnType, subColor), [this] { ClickHandle(); });
}

void SceneRoller::ClickHandle() {
  if (subFurnType == FurnitureType::none) return;
  furnType = std::exchange(subFurnType, FurnitureType::none);
  color = subColor;
}

void SceneRoller::DoReset() {
  isReset = false;
  // The reset stores the surface's own look, never a pattern that was only shown on it.
  furnType = subFurnType = FurnitureType::none;
  color = {1, 1, 1, 1};
  Painter().ResetStart();
}

void SceneRoller::SetFloorTileData(const RollerSaveData& data) {
  if (data.furnitureType == FurnitureType::none || !FindRollerPattern(data.furnitureType)) return DoReset();
  furnType = data.furnitureType;
  // A colour that cannot be read leaves the pattern in its own colours, rather than painting the wall away.
  color = Color::FromHex("#" + data.colorHex).value_or(Color(1, 1, 1, 1));
  color.a = 1;
  Painter().ApplyTex(FillOf(furnType, color));
}

RollerSaveData SceneRoller::GetFloorTileData() const { return {furnType, ToHex(color)}; }

}  // namespace tt
