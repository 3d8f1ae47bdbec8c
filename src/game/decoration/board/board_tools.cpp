/*
 * Runs three helpers of the decoration board: a delete tool whose lid opens as a held piece comes
 * near, a single button that mirrors the chosen piece, and a hint book with pages. The delete tool
 * reads the room's held pieces every frame, and the flip button follows its piece after the
 * frame's other updates. Both withdraw when ToggleFurnPanel reports false. The hint book depends
 * on neither and is driven by its own buttons. Each movement kills the tween before it, so that a
 * quick change of mind starts from where things stand.
 */
#include "game/decoration/board/board_tools.h"

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/panel_tweens.h"
#include "engine/ui/ui_rect.h"
#include "game/core/audio/sound.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/decoration/board/board.h"
#include "game/decoration/furn_room.h"
#include "game/decoration/furniture.h"
#include "game/decoration/furniture_global.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(FurnitureDel);
DEFINE_TYPE(FurnFlipBtn);
DEFINE_TYPE(FurnitureHintPanel);

namespace {

constexpr float kLidBackSeconds = 0.25f;
constexpr float kLidOpenAngle = -30;
// From this distance on the lid stays shut; from kLidWide down it is open all the way.
constexpr float kLidFar = 5, kLidWide = 2;
constexpr float kFlipPopSeconds = 0.2f, kFlipGoSeconds = 0.3f;
constexpr float kFlipZ = -13.5f;
constexpr int kFlipOrderAbove = 5;
constexpr float kPageSeconds = 0.3f;

}  // namespace

// ---- the delete tool

float FurnitureDel::LidAngle(float distance) {
  // Just under the far edge counts as far, so that a piece resting at it does not make the lid flutter.
  if (distance >= kLidFar - 1e-5f) return 0;
  if (distance <= kLidWide) return kLidOpenAngle;
  // Meets the open angle at distance 2, where the divisor is 1, and eases off from there: -20 at
  // 3, -15 at 4. Just short of 5 it is still about -12, so the lid snaps shut over the last step.
  return kLidOpenAngle / (distance * 0.5f);
}

void FurnitureDel::OnCreate() {
  rTf = node().Get<UiRect>();
  // The x of the template is the hidden place, and its mirror image the shown one: a tool laid out
  // at 120 slides in to -120 and back to 120.
  if (rTf) anchPosXDef = rTf->AnchoredPosition().x;
  EventManager::Register(EventID::ToggleFurnPanel, this, &FurnitureDel::OnOpenCloseFurnBanshi);
  node().SetActive(false);
}

void FurnitureDel::OnOpenCloseFurnBanshi(const Args& args) {
  if (!args.Get<bool>(0)) HideDelTool(0.2f);
}

void FurnitureDel::ShowDelTool(float duration) {
  // Stands for no distance yet, so that the first UpdateHint goes by the new distance alone and
  // not by one left from the last showing.
  furnitureMinDis = 3.4e38f;
  node().SetActive(true);
  if (!rTf) return;
  moveXTween.Kill();
  moveXTween = Tweens::AnchorMoveX(*rTf, -anchPosXDef, duration);
}

void FurnitureDel::HideDelTool(float duration) {
  const Ref<FurnRoomBase> room = FurnRoomBase::Instance();
  // Another finger may still hold a piece that needs the tool; it then stays, and the board's
  // panel is not updated either.
  if (room && std::ranges::any_of(room->dragedFurnitures, [](const Ref<Furniture>& held) { return bool(held); }))
    return;
  if (const Ref<Banshi_Furniture> board = Banshi_Furniture::Existing()) board->UpdateFullPanel();
  if (!rTf || !node().ActiveSelf()) return;
  moveXTween.Kill();
  lidTween.Kill();
  if (lid) lidTween = Tweens::LocalRotate(*lid, Vec3(0), kLidBackSeconds);
  isRotNoZero = false;
  // Switched off only when the slide is over, or the tool would vanish instead of moving out.
  moveXTween = Tweens::AnchorMoveX(*rTf, anchPosXDef, duration).OnComplete(this, [this] { node().SetActive(false); });
}

void FurnitureDel::Update() {
  const Ref<FurnRoomBase> room = FurnRoomBase::Instance();
  if (!room) return;
  float nearest = 3.4e38f;
  for (const Ref<Furniture>& held : room->dragedFurnitures) {
    // Measured in the plane, without depth. With several pieces held the closest one decides; with
    // none the lid is left to HideDelTool.
    if (held) nearest = std::min(nearest, glm::distance(Vec2(held->pos()), Vec2(node().Position())));
  }
  if (nearest < 3.4e38f) UpdateHint(nearest);
}

void FurnitureDel::UpdateHint(float dis) {
  // The smaller of this frame's distance and the last one's, so the lid shuts a frame late: going
  // from 3 to 6 it stays at -20 for one frame, and a second reading beyond 5 closes it.
  const float nearest = std::min(dis, furnitureMinDis);
  if (lid && nearest < kLidFar) {
    isRotNoZero = true;
    lidTween.Kill();
    lid->SetLocalAngles({0, 0, LidAngle(nearest)});
  } else if (lid && isRotNoZero) {
    isRotNoZero = false;
    lid->SetLocalAngles(Vec3(0));
  }
  // Keeps the plain distance, not the smaller one: otherwise the value could only shrink and the
  // lid would never shut again.
  furnitureMinDis = dis;
}

// ---- the flip button

void FurnFlipBtn::AddFlipFurniture(Furniture& piece) {
  const FurnData* row = FurnitureGlobal::Instance().furnData().Find(piece.furnitureType);
  // A clock, or a piece without a row, is not mirrored. The button of the piece chosen before goes
  // as well, so that it does not seem to belong to this one.
  if (!row || row->optionType == FurnOptionType::furn_clock) {
    if (current) current->RemoveFlipFurn();
    return;
  }
  if (!current) {
    // One button serves all pieces. It is made far below the room and stays there until LateUpdate
    // sets it over its piece.
    const Ref<Node> made = SpawnManager::CreateObject_Temp(kTemplate, MyGlobal::activeRoom_Tf(), Vec3(0, -100, 0)).obj;
    current = made ? made->Get<FurnFlipBtn>() : nullptr;
  }
  if (current) current->SetTarFurn(piece);
}

void FurnFlipBtn::InitAll() {
  Base::InitAll();
  onClick.Add(this, &FurnFlipBtn::OnClick);
  EventManager::Register(EventID::ToggleFurnPanel, this, &FurnFlipBtn::OnToggleFurnPanel);
}

void FurnFlipBtn::OnCollect() {
  // Pairs with the registration in InitAll, so that a collected button does not answer the board's
  // events.
  EventManager::UnRegister(EventID::ToggleFurnPanel, this);
  Base::OnCollect();
}

void FurnFlipBtn::OnToggleFurnPanel(const Args& args) {
  if (!args.Get<bool>(0)) RemoveFlipFurn();
}

void FurnFlipBtn::SetTarFurn(Furniture& piece) {
  // Choosing the same piece again must not make the button pop up anew.
  if (tarFurniture.get() == &piece) return;
  tarFurniture = piece;
  isRemoving = false;
  scaleTween.Kill();
  node().SetLocalScale(Vec3(0));
  scaleTween = Tweens::Scale(node(), 1, kFlipPopSeconds);
}

void FurnFlipBtn::OnClick() {
  if (!tarFurniture) return;
  // Mirrored about its own origin; the record keeps the sign of its width.
  Vec3 scale = tarFurniture->node().LocalScale();
  scale.x = -scale.x;
  tarFurniture->node().SetLocalScale(scale);
}

void FurnFlipBtn::RemoveFlipFurn() {
  tarFurniture = nullptr;
  // Given up at once, not after the shrinking: a piece chosen within those 0.3 seconds gets a
  // fresh button instead of one about to be collected.
  if (current.get() == this) current = nullptr;
  if (isRemoving) return;
  isRemoving = true;
  scaleTween.Kill();
  scaleTween = Tweens::Scale(node(), 0, kFlipGoSeconds).OnComplete(this, [this] {
    SpawnManager::MyDestory(Ref<IEntityBase>(this), false);
  });
}

void FurnFlipBtn::LateUpdate() {
  if (!tarFurniture) {
    // The piece can go while the button is up, for instance when it is deleted; the button then
    // dismisses itself.
    if (!isRemoving) RemoveFlipFurn();
    return;
  }
  if (const Ref<SortingGroup> group = node().Get<SortingGroup>())
    group->sortingOrder = tarFurniture->ThisSortingOrder() + kFlipOrderAbove;
  const Vec3 at = tarFurniture->pos();
  float lift = kCeilingLift;
  if (tarFurniture->siteType != FurnitureSiteType::Ceiling) {
    const Ref<Collider> body = tarFurniture->this_Coll2D();
    // The collider's full height is counted up from the piece's position. Without a collider only
    // kAboveTop is left, and a ceiling piece uses its fixed lift instead.
    lift = (body ? body->Bounds().Size().y : 0) + kAboveTop;
  }
  node().SetPosition({at.x, at.y + lift, kFlipZ});
}

// ---- the hint book

void FurnitureHintPanel::OnCreate() {
  if (leftBtn) leftBtn->onClick.Add(this, [this] { PlayClickSound(), Turn(-1); });
  if (rightBtn) rightBtn->onClick.Add(this, [this] { PlayClickSound(), Turn(1); });
  if (maskBtn) maskBtn->onClick.Add(this, [this] { PlayClickSound(), HidePanel(); });
  if (closeBtn) closeBtn->onClick.Add(this, [this] { PlayClickSound(), HidePanel(); });
  if (furnitureHintBtn) furnitureHintBtn->onClick.Add(this, &FurnitureHintPanel::ShowPanel);
  // Sets the first picture now, so that the book does not open on whatever the image held before.
  ShowPage();
}

void FurnitureHintPanel::ShowPage() {
  if (hintImg && !hintSprs.empty()) hintImg->sprite = hintSprs[nowIndex];
}

void FurnitureHintPanel::Turn(int step) {
  const int pages = static_cast<int>(hintSprs.size());
  if (pages == 0) return;
  // The remainder of a negative number is negative in C++, hence the second round: of 4 pages, a
  // step back from 0 gives -1, then 3, and a step on from 3 gives 0. ShowPage relies on this
  // range.
  nowIndex = ((nowIndex + step) % pages + pages) % pages;
  ShowPage();
}

void FurnitureHintPanel::ShowPanel() {
  scaleTween.Kill();
  if (maskBtn) maskBtn->node().SetActive(true);
  if (!panel) return;
  panel->SetActive(true);
  panel->SetLocalScale(Vec3(0));
  scaleTween = Tweens::Scale(*panel, 1, kPageSeconds);
}

void FurnitureHintPanel::HidePanel() {
  scaleTween.Kill();
  if (!panel) return;
  // From wherever the opening had got to.
  scaleTween = Tweens::Scale(*panel, 0, kPageSeconds).OnComplete(this, [this] {
    // The mask stays until the panel is gone, so that a tap during the closing does not reach what
    // lies beneath.
    if (maskBtn) maskBtn->node().SetActive(false);
    panel->SetActive(false);
  });
}

void FurnitureHintPanel::ShowFurnitureHintBtn(float duration) {
  if (!furnitureHintBtn) return;
  furnitureHintBtnMoveYTween.Kill();
  furnitureHintBtn->node().SetActive(true);
  if (const Ref<UiRect> rect = furnitureHintBtn->node().Get<UiRect>())
    furnitureHintBtnMoveYTween = Tweens::AnchorMoveY(*rect, kShownY, duration);
}

void FurnitureHintPanel::HideFurnitureHintBtn(float duration) {
  if (!furnitureHintBtn) return;
  furnitureHintBtnMoveYTween.Kill();
  const Ref<UiRect> rect = furnitureHintBtn->node().Get<UiRect>();
  // Without a rect there is nothing to slide, so the button is switched off at once.
  if (!rect) return furnitureHintBtn->node().SetActive(false);
  furnitureHintBtnMoveYTween = Tweens::AnchorMoveY(*rect, kHiddenY, duration).OnComplete(this, [this] {
    furnitureHintBtn->node().SetActive(false);
  });
}

}  // namespace tt
