#include "game/decoration/roller/roller_list.h"

#include <algorithm>

#include "engine/device/screen.h"
#include "engine/ui/image.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/decoration/board/board.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_global.h"
#include "game/touch/touch_frame.h"

namespace tt {

DEFINE_TYPE(BanShiItem_FloorTile);
DEFINE_TYPE(BanShiItem_FloorTile_Color);
DEFINE_TYPE(RollerColorDot);
DEFINE_TYPE(RollerList);

namespace {

constexpr int kFloorRollerId = 30700;
constexpr int kWallRollerId = 30701;
constexpr int kEntryId = 30702;
constexpr int kColorEntryId = 30703;
constexpr int kResetEntryId = 30704;
constexpr int kPaletteId = 30705;
// Where a roller waits, out of sight, for the finger to slide it out of the board.
const Vec3 kWaitingPos{-500, 0, 0};
constexpr float kPressedScale = 0.9f;
constexpr float kPressSeconds = 0.1f;
constexpr float kUnpressSeconds = 0.2f;

}  // namespace

std::optional<RollerType> RollerListOf(FurnOptionType option) {
  if (option == FurnOptionType::roller_floor) return RollerType::floorTile;
  if (option == FurnOptionType::roller_wall) return RollerType::wallpaper;
  return std::nullopt;
}

void BuildRollerList(Node& list, RollerType surface) {
  auto add = [&](int templateId, FurnitureType type) {
    const Ref<Node> made = SpawnManager::CreateObject_Temp(templateId, list).obj;
    if (!made) return;
    made->SetName(std::string(EnumName(type)));
    if (const Ref<BanShiItem_FloorTile> entry = made->Get<BanShiItem_FloorTile>()) entry->Init(type, surface);
  };
  // A list of its own has its dots above it; in the board's lists they take a cell before the plain entry.
  const bool ownDots = static_cast<bool>(list.GetAbove<RollerList>());
  for (const RollerPattern& pattern : RollerPatterns()) {
    if (pattern.surface != surface) continue;
    if (pattern.plain && !ownDots) SpawnManager::CreateObject_Temp(kPaletteId, list);
    add(pattern.plain ? kColorEntryId : kEntryId, pattern.type);
  }
  add(kResetEntryId, FurnitureType::none);
}

void BanShiItem_FloorTile::Init(FurnitureType type, RollerType onto) {
  furnitureType = type;
  surface = onto;
  canMove = false;
  ignoreUI = true;
  onTouchDown.Add(this, &BanShiItem_FloorTile::TouchDown);
  onTouchUp.Add(this, &BanShiItem_FloorTile::TouchUp);
  const RollerPattern* pattern = FindRollerPattern(type);
  if (const Ref<Node> icon = node().Find("icon"); icon && pattern) {
    icon->Require<Image>().sprite = Sprite::Load("general/rollers/patterns/" + pattern->sprite);
  }
}

void BanShiItem_FloorTile::OnDisable() {
  if (HasFinger()) TouchFrame::RemoveTouchItem_Up(*this, true);
  Base::OnDisable();
}

void BanShiItem_FloorTile::TouchDown() {
  pressTween.Kill();
  pressTween = Tweens::Scale(node(), kPressedScale, kPressSeconds);
  MoveCam::Instance().SetCanUse(false);
  CreateToyTCInstance();
}

void BanShiItem_FloorTile::CreateToyTCInstance() {
  const int id = surface == RollerType::wallpaper ? kWallRollerId : kFloorRollerId;
  toy_TCT = SpawnManager::CreateObject_Temp(id, MyGlobal::Instance().node(), kWaitingPos).Get<Roller_F>();
  if (!toy_TCT) return;
  toy_TCT->node().SetLocalAngles(Vec3(0));
  toy_TCT->node().SetLocalScale(Vec3(1));
  toy_TCT->node().SetActive(false);
}

void BanShiItem_FloorTile::OnTouchDrag() {
  if (isDragOut || !toy_TCT) return;
  // In a 1080-high screen's pixels, whatever the screen's size.
  const float scale = 1080.f / std::max(1.f, static_cast<float>(Screen::Height()));
  if ((startTouchPos.x - touchPos.x) * scale > kSlideOutPixels) ToyTCOutBanShi(touchPos_W);
}

void BanShiItem_FloorTile::ToyTCOutBanShi(Vec3 worldPos) {
  isDragOut = true;
  const Ref<Node> room = MyGlobal::activeRoom_Tf();
  if (!room || !toy_TCT) return;
  Roller_F& roller = *toy_TCT;
  roller.isCloseBanshi = true;
  roller.furnType = furnitureType;
  roller.color = RollerColor();
  roller.node().SetParent(room);
  roller.node().SetActive(true);
  roller.SetPos({Vec2(worldPos) + Roller_F::kGrabOffset, MyGlobal::ondragZPos});
  roller.allowMove = true;
  // The board folds out of the way while she paints, and unfolds when the roller is let go.
  if (const Ref<Banshi_Furniture> board = Banshi_Furniture::Existing()) {
    board->SetScrollCanUse(false);
    roller.onLetGo = [] {
      if (const Ref<Banshi_Furniture> shown = Banshi_Furniture::Existing()) {
        shown->SetScrollCanUse(true);
        shown->OpenClose_BtnClick1(true);
      }
    };
  }
  // The roller takes the finger first; the entry's release then forgets it.
  TouchFrame::AddTouchItem_Down(roller, fingerId);
  TouchFrame::RemoveTouchItem_Up(*this, true);
}

void BanShiItem_FloorTile::TouchUp() {
  pressTween.Kill();
  pressTween = Tweens::Scale(node(), 1, kUnpressSeconds);
  MoveCam::Instance().SetCanUse(true);
  if (!std::exchange(isDragOut, false)) return ToyTCCollect();
  toy_TCT = nullptr;
}

void BanShiItem_FloorTile::ToyTCCollect() {
  // One that has been let go has put itself away already.
  const Ref<Roller_F> roller = std::exchange(toy_TCT, nullptr);
  if (roller && roller->IsLive()) SpawnManager::MyDestory(Ref<IEntityBase>(roller.As<IEntityBase>()), true);
}

void BanShiItem_FloorTile_Color::ColorChanged(Color picked) {
  color = picked;
  if (const Ref<Node> icon = node().Find("icon")) icon->Require<Image>().color = picked;
}

void RollerColorDot::OnClick() {
  // The dots above a list of its own, or in a cell of the board's list: the list in either case.
  const Ref<RollerList> own = node().GetAbove<RollerList>();
  Ref<Node> entries = own ? (own->entries ? own->entries : Ref<Node>(&own->node())) : node().Parent();
  if (!own && entries) entries = entries->Parent();
  if (!entries) return;
  for (const Ref<BanShiItem_FloorTile_Color>& plain : entries->GetAllBelow<BanShiItem_FloorTile_Color>()) {
    plain->ColorChanged(color);
  }
}

void RollerList::Start() {
  Node& into = entries ? *entries : node();
  if (into.ChildCount() == 0) BuildRollerList(into, surface);
}

}  // namespace tt
