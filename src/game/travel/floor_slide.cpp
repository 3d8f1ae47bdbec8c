/*
 * Supports a change of floor by sliding one root node under a view that stands still. Touch and
 * the back button are switched off by Lock and come back here only through Unlock, so each Lock
 * needs its Unlock. The other functions keep no state: they wake or hide the floors, set the
 * root's height and move its ends.
 */
#include "game/travel/floor_slide.h"

#include "game/characters/animal.h"
#include "game/core/active_place.h"
#include "game/core/util/my_extension.h"
#include "game/goods/drawer.h"
#include "game/goods/goods.h"
#include "game/props/motion_panel.h"
#include "game/shell/back_button.h"
#include "game/shell/game_ui.h"
#include "game/touch/ground_line.h"
#include "game/touch/my_global.h"
#include "game/touch/touch_frame.h"
#include "game/vessels/vessel.h"

namespace tt::FloorSlide {

namespace {

constexpr float kDrawerCloseSeconds = 0.7f, kDrawerCloseDelay = 0.1f;

void SetBackButton(bool canUse) {
  if (const Ref<Back_Btn> back = GameUI::backBtn()) back->SetBtnCanUse(canUse);
}

}  // namespace

bool IsRider(const Goods& goods) { return goods.IsCharacter() || goods.node().Get<Chara_Animal>(); }

Ref<Goods> RiderOn(const Vessel& stairs) {
  for (const Ref<Goods>& goods : stairs.GoodsInside()) {
    if (goods && IsRider(*goods) && goods->node().ActiveInHierarchy()) return goods;
  }
  return nullptr;
}

void Lock() {
  SetBackButton(false);
  InterAnimBan::Instance().HideBan();
  if (const Ref<IDrawer> drawer =
          ActivePlace::Get().drawer ? ActivePlace::Get().drawer->GetBelow<IDrawer>() : nullptr) {
    drawer->CloseBanShi(kDrawerCloseSeconds, kDrawerCloseDelay);
  }
  TouchFrame::ForceUpAllFinger();
  TouchFrame::SetAllTouchCanUse(false);
}

void Unlock() {
  SetBackButton(true);
  TouchFrame::SetAllTouchCanUse(true);
}

void WakeBoth(Node& floor1, Node& floor2) {
  floor1.SetActive(true);
  floor2.SetActive(true);
}

void ShowOnly(Node& shown, Node& hidden) {
  // The hidden floor goes first, so a node passed as both ends up awake.
  hidden.SetActive(false);
  shown.SetActive(true);
}

void SetRootHeight(Node& root, float y) {
  root.SetLocalPosition(WithY(root.LocalPosition(), y));
  // Has to follow the move, because it reads the root's new height.
  KeepLevelWithView(root);
}

// Both nodes are children of the root and would ride along with it. The opposite local height
// cancels the slide: with an unscaled root at -12 they get 12, which adds up to 0.
void KeepLevelWithView(Node& root) {
  for (const char* name : {"CamPath", "GroundLine"}) {
    if (const Ref<Node> level = root.Find(name))
      level->SetLocalPosition(WithY(level->LocalPosition(), -root.LocalPosition().y));
  }
}

void TakeEndsAndGround(Node& root, Node& floor) {
  for (const char* end : {"Left", "Right"}) {
    // World positions are copied, so mark and end may have different parents. A missing mark
    // leaves that end as it was.
    if (const Ref<Node> mark = floor.Find(end)) root.Child(end).SetPosition(mark->Position());
  }
  if (const Ref<IGroundLine> line = MyGlobal::groundLine()) line->SetGroundPar(&floor);
}

}  // namespace tt::FloorSlide
