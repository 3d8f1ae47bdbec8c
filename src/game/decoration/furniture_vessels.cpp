#include "game/decoration/furniture_vessels.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/sound_type.h"
#include "game/core/util/my_extension.h"
#include "game/decoration/furn_room.h"
#include "game/decoration/furniture_fit.h"
#include "game/decoration/furniture_global.h"
#include "game/decoration/furniture_sites.h"
#include "game/touch/my_global.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(FurnVessel);
DEFINE_TYPE(FurnVessel_Ground);
DEFINE_TYPE(FurnVessel_FrontWall);
DEFINE_TYPE(FurnVessel_Window);
DEFINE_TYPE(OnGroundFurniture_GroundVessel);

namespace {

constexpr float kSlideSeconds = 0.2f;
// Between a piece and the edge of its floor or wall, so that it never quite touches.
constexpr float kEdgeGap = 0.01f;
// How far inside the wall a hung piece's corners must lie.
constexpr float kCornerInset = 0.1f;
// A wall with more corners than a rectangle's is drawn irregular, and hangs pieces where they are let go.
constexpr int kPlainWallMarkers = 4;

struct RoomLimits {
  float leftX = -3.4e38f, rightX = 3.4e38f, bottomY = -3.4e38f;
};

RoomLimits Limits() {
  RoomLimits limits;
  const MyGlobal& global = MyGlobal::Instance();
  if (global.leftRange) limits.leftX = global.leftRange->Position().x;
  if (global.rightDownRange) {
    limits.rightX = global.rightDownRange->Position().x;
    limits.bottomY = global.rightDownRange->Position().y;
  }
  return limits;
}

bool AllInside(const std::vector<Vec2>& outline, std::initializer_list<Vec2> points) {
  return std::ranges::all_of(points, [&](Vec2 p) { return FurnFit::IsInPolygon(outline, p); });
}

// A partition or a hearth stands on the foot of the wall it is hung on, wherever along it she lets it go.
bool StandsOnWallFoot(const Furniture& piece) {
  const FurnData* row = FurnitureGlobal::Instance().furnData().Find(piece.furnitureType);
  return row && (row->optionType == FurnOptionType::roller_geduan || row->optionType == FurnOptionType::kitchen_hearth);
}

const Furniture_OnGround* AsStairs(const Furniture& piece) {
  const Ref<Furniture_OnGround> standing = piece.node().Get<Furniture_OnGround>();
  return standing && standing->IsStairs() ? standing.get() : nullptr;
}

}  // namespace

std::vector<Vec2> FurnVessel::Markers() const {
  std::vector<Vec2> markers;
  for (int i = 0; i < pointCount && i < node().ChildCount(); ++i) markers.emplace_back(node().Child(i).Position());
  return markers;
}

void FurnVessel::StopBlockingItself(Furniture& piece) {
  if (const Ref<FurnRoomBase> room = FurnRoomBase::Instance()) room->Unlist(piece);
}

void FurnVessel::SlideInto(Furniture& piece, Vec3 worldTarget, FurnitureSiteType site, FurnBox footprint) {
  if (const Ref<FurnRoomBase> room = FurnRoomBase::Instance()) room->List(piece, site);
  piece.Settle(footprint);
  SlideTo(piece, HitSth::SortingGoods(this, node().ToLocal(worldTarget), piece));
}

void FurnVessel::LayInto(Furniture& piece, Vec3 worldTarget, FurnBox footprint) {
  if (const Ref<FurnRoomBase> room = FurnRoomBase::Instance()) room->List(piece, FurnitureSiteType::InGround);
  piece.Settle(footprint);
  // Last of the floor's children, so that of two rugs laid at one depth the one laid later lies on top.
  piece.node().SetParent(node());
  piece.node().SetAsLastSibling();
  piece.SetThisSortingOrder(Furniture_InGround::kLaidOrder);
  SlideTo(piece, WithZ(node().ToLocal(worldTarget), Furniture_InGround::kLaidDepth));
}

void FurnVessel::SlideTo(Furniture& piece, Vec3 localTarget) {
  piece.move_Tween = Tweens::LocalMove(piece.node(), localTarget, kSlideSeconds).OnComplete(&piece, [] {
    PlaySound(SoundType::putFurniture);
  });
}

bool FurnVessel_Ground::CanInVesselTitle(Goods& goods) {
  if (goods.node().Get<Furniture_OnGround>() || goods.node().Get<Furniture_InGround>()) return true;
  return Base::CanInVesselTitle(goods);
}

std::vector<Vec2> FurnVessel_Ground::Outline() const {
  const Ref<PolygonCollider> polygon = node().Get<PolygonCollider>();
  if (!polygon) return Markers();
  std::vector<Vec2> outline;
  const Vec2 at = pos();
  for (Vec2 point : polygon->points) outline.push_back(point + at);
  return outline;
}

Vec2 FurnVessel_Ground::Clamp(Vec2 top, float minAboveBottom) const {
  const RoomLimits limits = Limits();
  return {std::clamp(top.x, limits.leftX, std::max(limits.leftX, limits.rightX)),
          std::max(top.y, limits.bottomY + minAboveBottom)};
}

std::optional<FurnBox> FurnVessel_Ground::FitLaid(const Furniture& piece) const {
  const FurnBox box = piece.groundSpaceBounds();
  const Vec3 e = box.half;
  const std::vector<Vec2> markers = Markers(), outline = Outline();
  Vec2 top = Clamp({box.center.x, box.MaxY()}, e.y);
  if (!FurnFit::IsInPolygon(markers, top)) {
    Vec2 nearest = top;
    float best = 3.4e38f;
    for (size_t i = 0; i < markers.size(); ++i) {
      const Vec2 q = FurnFit::NearestOnSegment(top, markers[(i + markers.size() - 1) % markers.size()], markers[i]);
      if (glm::distance(q, top) < best) best = glm::distance(q, top), nearest = q;
    }
    top = nearest;
  }
  top = Clamp(top, 2 * e.y);
  if (const auto extent = FurnFit::ExtentAt(markers, top.y - e.y)) {
    top.x = std::max(extent->first + kEdgeGap + e.x, std::min(top.x, extent->second - e.x - kEdgeGap));
  }
  const FurnBox laid{{top.x, top.y - e.y, 0}, e};
  if (laid.MinY() < Limits().bottomY) return std::nullopt;
  const float x = top.x, y = top.y;
  if (!AllInside(outline, {{x - e.x, y - e.y}, {x + e.x, y - e.y}, {x, y}, {x, y - 2 * e.y}})) return std::nullopt;
  return laid;
}

std::optional<FurnBox> FurnVessel_Ground::FitStanding(const Furniture& piece) const {
  const FurnBox box = piece.groundSpaceBounds();
  const Vec3 e = box.half;
  const std::vector<Vec2> markers = Markers(), outline = Outline();
  Vec2 top = Clamp({box.center.x, box.MaxY()}, 2 * e.y);
  if (!FurnFit::IsInPolygon(markers, top)) {
    const std::optional<Vec2> snapped = FurnFit::SnapOntoOutline(markers, top, e.x);
    if (!snapped) return std::nullopt;
    top = *snapped;
  }
  top = Clamp(top, 2 * e.y);
  // However low it was let go, a staircase reaches the ceiling.
  if (const Furniture_OnGround* stairs = AsStairs(piece)) {
    top.y = std::max(top.y, stairs->LowestStairY() + (box.MaxY() - piece.pos().y));
  }
  if (const auto extent = FurnFit::ExtentAt(markers, top.y - 2 * e.y)) {
    top.x = std::max(extent->first + kEdgeGap + e.x, std::min(top.x, extent->second - e.x - kEdgeGap));
  }
  const FurnBox wanted{{top.x, top.y - e.y, 0}, e};
  const float bottomY = Limits().bottomY;
  for (Vec2 offset : Room::Instance().try2Place(wanted, FurnitureSiteType::OnGround)) {
    const FurnBox moved = wanted.Moved(offset);
    if (moved.MinY() < bottomY) continue;
    const float l = moved.MinX(), r = moved.MaxX(), b = moved.MinY(), t = moved.MaxY();
    if (AllInside(outline, {{l, b}, {r, b}, {l, t}, {r, t}})) return moved;
  }
  return std::nullopt;
}

void FurnVessel_Ground::HowDoInVessel(Goods& goods, Vec3 dropPos) {
  const bool isLaid = static_cast<bool>(goods.node().Get<Furniture_InGround>());
  if (!isLaid && !goods.node().Get<Furniture_OnGround>()) return Base::HowDoInVessel(goods, dropPos);
  Furniture& piece = *goods.node().Get<Furniture>();
  StopBlockingItself(piece);
  const FurnBox box = piece.groundSpaceBounds();
  const std::optional<FurnBox> fit = isLaid ? FitLaid(piece) : FitStanding(piece);
  if (!fit) return piece.Float();
  const Vec3 p = piece.pos();
  Vec3 target{fit->center.x + (p.x - box.center.x), fit->center.y + (p.y - box.center.y), p.z};
  FurnBox footprint = *fit;
  // Nor does the search for a free spot take a staircase down.
  if (AsStairs(piece) && target.y < p.y) {
    footprint = footprint.Moved({0, p.y - target.y});
    target.y = p.y;
  }
  if (isLaid) return LayInto(piece, target, footprint);
  SlideInto(piece, target, FurnitureSiteType::OnGround, footprint);
}

void FurnVessel_FrontWall::InitAll() {
  Base::InitAll();
  const Ref<FurnRoomBase> room = FurnRoomBase::Instance();
  if (!room) return;
  for (const Ref<Collider>& opening : windowColl2Ds) {
    if (opening) room->AddPlaceholder(FurnitureSiteType::FrontWall, *opening);
  }
}

bool FurnVessel_FrontWall::IsOwnKind(const Furniture& piece) const {
  return piece.node().Get<Furniture_FrontWall>() && !piece.node().Get<Furniture_Window>();
}

bool FurnVessel_FrontWall::Takes(const Furniture& piece) const {
  if (!IsOwnKind(piece)) return false;
  const std::vector<Vec2> markers = Markers();
  if (static_cast<int>(markers.size()) > kPlainWallMarkers) return true;
  if (markers.size() < 3) return false;
  const Vec3 e = piece.groundSpaceBounds().half;
  if (std::abs(markers[0].x - markers[1].x) < 2 * e.x) return false;
  if (MayBeTaller(piece)) return true;
  return std::abs(markers[1].y - markers[2].y) >= 2 * e.y;
}

// A staircase on a wall rises above it, to the ceiling.
bool FurnVessel_FrontWall::MayBeTaller(const Furniture& piece) const { return IsStairsKind(piece.furnitureType); }

bool FurnVessel_FrontWall::CanInVessel(Goods& goods) {
  const Ref<Furniture> piece = goods.node().Get<Furniture>();
  return canUseVessel && piece && Takes(*piece);
}

std::optional<FurnBox> FurnVessel_FrontWall::FitHung(const Furniture& piece) const {
  const FurnBox box = piece.groundSpaceBounds();
  const Vec3 e = box.half;
  const std::vector<Vec2> markers = Markers();
  float x = box.center.x, y = box.center.y;
  if (static_cast<int>(markers.size()) > kPlainWallMarkers) return FurnBox{{x, y, box.center.z}, e};
  if (StandsOnWallFoot(piece) && !markers.empty()) {
    // Placed whether it fits or not: its origin on the wall's lowest corner, where the floor meets it.
    const float foot = std::ranges::min(markers, {}, &Vec2::y).y;
    return FurnBox{{x, foot + (box.center.y - piece.pos().y), 0}, e};
  }
  if (markers.size() >= 3) {
    // Kept inside the wall: a picture let go at its edge slides back onto it.
    x = std::max(markers[0].x + e.x + kEdgeGap, std::min(x, markers[1].x - e.x - kEdgeGap));
    y = std::max(markers[1].y + e.y + kEdgeGap, std::min(y, markers[2].y - e.y - kEdgeGap));
  }
  const FurnBox wanted{{x, y, box.center.z}, e};
  for (Vec2 o : Room::Instance().try2Place(wanted, FurnitureSiteType::FrontWall)) {
    const FurnBox moved = wanted.Moved(o);
    const Vec2 low{moved.MinX() + kCornerInset, moved.MinY() + kCornerInset};
    const Vec2 high{moved.MaxX() - kCornerInset, moved.MaxY() - kCornerInset};
    if (AllInside(markers, {low, high})) return moved;
  }
  return std::nullopt;
}

void FurnVessel_FrontWall::HowDoInVessel(Goods& goods, Vec3 /*dropPos*/) {
  Furniture& piece = *goods.node().Get<Furniture>();
  StopBlockingItself(piece);
  const FurnBox box = piece.groundSpaceBounds();
  const std::optional<FurnBox> fit = FitHung(piece);
  if (!fit) return piece.Float();
  const Vec3 p = piece.pos();
  const Vec3 target{fit->center.x + (p.x - box.center.x), fit->center.y + (p.y - box.center.y), pos().z};
  SlideInto(piece, target, FurnitureSiteType::FrontWall, *fit);
}

void FurnVessel_Window::InitAll() {
  Vessel::InitAll();
  const Ref<FurnRoomBase> room = FurnRoomBase::Instance();
  if (!room) return;
  for (const Ref<Collider>& opening : windowColl2Ds) {
    if (opening) room->AddPlaceholder(FurnitureSiteType::window, *opening);
  }
}

bool FurnVessel_Window::IsOwnKind(const Furniture& piece) const {
  return static_cast<bool>(piece.node().Get<Furniture_Window>());
}

// A partition stands in a doorway from its foot up, however tall it is.
bool FurnVessel_Window::MayBeTaller(const Furniture& piece) const { return IsPartitionKind(piece.furnitureType); }

FurnBox FurnVessel_Window::FitInOpening(const Furniture& piece) const {
  const FurnBox box = piece.groundSpaceBounds();
  const std::vector<Vec2> markers = Markers();
  if (!StandsOnWallFoot(piece) || markers.empty()) return box;
  // Where she let it go along the opening, its origin on the opening's lowest corner. Its depth is its foot's height,
  // as for a partition on a wall: in front of the wall, behind all that stands on the floor.
  const float foot = std::ranges::min(markers, {}, &Vec2::y).y;
  return FurnBox{{box.center.x, foot + (box.center.y - piece.pos().y), 0}, box.half};
}

void FurnVessel_Window::HowDoInVessel(Goods& goods, Vec3 /*dropPos*/) {
  // A window is neither kept in nor pushed off another: it stays where it was let go.
  Furniture& piece = *goods.node().Get<Furniture>();
  const FurnBox box = piece.groundSpaceBounds();
  const FurnBox fit = FitInOpening(piece);
  const Vec3 p = piece.pos();
  SlideInto(piece, {p.x, fit.center.y + (p.y - box.center.y), pos().z}, FurnitureSiteType::window, fit);
}

OnGroundFurniture_GroundVessel::OnGroundFurniture_GroundVessel() {
  Mytitle = _MyTitleEnum::groundVessel;
  maxCount = kUnlimited;
}

void OnGroundFurniture_GroundVessel::Start() {
  Base::Start();
  coll2D = node().Get<Collider>();
  if (coll2D) node().SetLocalPosition({Vec2(node().LocalPosition()), coll2D->Bounds().Height() / 2});
}

Ref<Vessel> OnGroundFurniture_GroundVessel::OuterVessel() const {
  const Ref<Node> parent = node().Parent();
  return parent ? parent->GetAbove<Vessel>() : nullptr;
}

Vec3 OnGroundFurniture_GroundVessel::InFront(Vec3 dropPos) const {
  const float bottom = coll2D ? coll2D->Bounds().min.y : pos().y;
  return {dropPos.x, bottom - kInFront, dropPos.z};
}

void OnGroundFurniture_GroundVessel::InVessel(Goods& goods, Vec3 dropPos) { HowDoInVessel(goods, dropPos); }

void OnGroundFurniture_GroundVessel::HowDoInVessel(Goods& goods, Vec3 dropPos) {
  if (const Ref<Vessel> outer = OuterVessel()) outer->InVessel(goods, InFront(dropPos));
}

Vec3 OnGroundFurniture_GroundVessel::GetEndPosInVessel(Goods& goods, Vec3 dropPos) {
  const Ref<Vessel> outer = OuterVessel();
  if (!outer) return Vec3(0);
  // Asked of the floor around without its fall, which only a real drop would start.
  const Ease ease = std::exchange(putInEase, Ease::Unset);
  const Vec3 end = outer->GetEndPosInVessel(goods, InFront(dropPos));
  putInEase = ease;
  return end + outer->pos() - pos();
}

}  // namespace tt
