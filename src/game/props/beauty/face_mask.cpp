#include "game/props/beauty/face_mask.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/baby_slots.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/delay.h"
#include "game/core/util/my_extension.h"
#include "game/touch/my_global.h"
#include "game/touch/touch_frame.h"
#include "game/vessels/slot_owner.h"

namespace tt {

DEFINE_TYPE(TevToushiMianmo);

namespace {

/// A used sheet that nobody holds falls about a character's height, to the floor below the face it came off.
constexpr float kUsedSheetFall = 2.7f;
constexpr float kNarrowestGlasses = 1.7f;
constexpr Vec3 kGlassesPoint{0, 1.5f, 0};

}  // namespace

TevToushiMianmo::TevToushiMianmo() { canRebuild = true; }

void TevToushiMianmo::InitAll() {
  head = node().Find("Head");
  mianmo = node().Find("mianmo");
  used = node().Find("used");
  Base::InitAll();
  onTouchClick.Add(this, &TevToushiMianmo::TouchClick);
  canRebuild = true;
  // The unfolded sheet's collider only lends its size: the mask's own takes the touches.
  if (mianmo) {
    if (const Ref<BoxCollider> sheet = mianmo->Get<BoxCollider>()) sheet->SetEnabled(false);
  }
  if (own_Coll) {
    foldedSize = own_Coll->size;
    foldedOffset = own_Coll->offset;
  }
  ShowFolded(true);
}

void TevToushiMianmo::OnDele() {
  onTouchClick.Remove(this, &TevToushiMianmo::TouchClick);
  Base::OnDele();
}

void TevToushiMianmo::InTrashReset() {
  Base::InTrashReset();
  isSpentOnLift = false;
  ShowFolded(true);
}

void TevToushiMianmo::ChangeClothes(std::string_view pictureName) {
  const SpritePtr picture = MyGlobal::peishi_sprAtlas()->Find(pictureName);
  if (!picture) return Log::Error("图集里没这个头饰：图片名：{}", pictureName);
  if (head_SR) head_SR->sprite = picture;
  if (own_Coll) {
    own_Coll->offset = {0, picture->Size().y / 2};
    own_Coll->size = picture->Size();
  }
  toushiName = std::string(pictureName);
  if (!IsKind(TouShiEnum::glasses)) return;
  if (const Ref<Node> point = node().Find("Point")) point->SetLocalPosition(kGlassesPoint);
  if (own_Coll) own_Coll->size.x = std::max(own_Coll->size.x, kNarrowestGlasses);
}

// Unfolding

void TevToushiMianmo::TouchClick() {
  if (state != kFolded) return;
  ShowFolded(false);
  SpawnManager::CreatEffect(EffectBaseIdType::changeClothes, MyGlobal::activeRoom_Tf(), pos());
}

void TevToushiMianmo::ShowFolded(bool folded) {
  state = folded ? kFolded : kUnfolded;
  if (head) head->SetLocalScale(Vec3(folded ? 1 : 0));
  if (mianmo) {
    mianmo->SetLocalScale(Vec3(folded ? 0 : 1));
    mianmo->SetActive(true);
  }
  AllowOnHead(!folded);
  const Ref<BoxCollider> sheet = mianmo ? mianmo->Get<BoxCollider>() : nullptr;
  if (!folded && sheet && own_Coll) {
    own_Coll->size = sheet->size;
    own_Coll->offset = Vec2(mianmo->LocalPosition()) + sheet->offset;
  } else if (folded && own_Coll && foldedSize != Vec2(0)) {
    own_Coll->size = foldedSize;
    own_Coll->offset = foldedOffset;
  }
}

void TevToushiMianmo::AllowOnHead(bool allowed) {
  std::erase(hitCharaTitles, _MyTitleEnum::characters_Tou);
  // Held over a face, an opened mask is for the face rather than the hands below it.
  if (allowed) hitCharaTitles.insert(hitCharaTitles.begin(), _MyTitleEnum::characters_Tou);
}

bool TevToushiMianmo::MayGoOnHead() const { return Contains(hitCharaTitles, _MyTitleEnum::characters_Tou); }

// On a face

bool TevToushiMianmo::UseOnFace(CharaTouVessel&, ITownsperson&) { return false; }

bool TevToushiMianmo::OnWorn(CharaTouVessel& tou, ITownsperson& wearer) {
  // Her skeleton draws the sheet on her face. A folded mask rebuilt on a head leaves the face as it was saved.
  if (mianmo) mianmo->SetActive(false);
  if (state == kUnfolded) {
    tou.ShowChange();
    wearer.PutOnMakeup(partType, skinname, "");
  }
  return true;
}

void TevToushiMianmo::OnTakenOff() {
  if (mianmo) mianmo->SetActive(true);
  // A baby's head spends it whatever its state; a grown one only a mask that was opened.
  const bool isSpent = parentVessel.Is<BabyTouVessel>() || MayGoOnHead();
  if (!isSpent) return;
  if (allowMove) {
    // The finger is lifting it off: the lift must finish before the sheet can take the finger over.
    isSpentOnLift = true;
    return;
  }
  // Whatever takes it off may still be placing it; spend it once that is done.
  DelayFrameCall(this, 1, [this] {
    if (!parentVessel.Is<CharaTouVessel>()) Used();
  });
}

void TevToushiMianmo::TouchDown() {
  Base::TouchDown();
  if (std::exchange(isSpentOnLift, false)) Used();
}

void TevToushiMianmo::Used() {
  const GoData made = SpawnManager::CreateObject(paperid, MyGlobal::activeRoom_Tf(), pos());
  Ref<Goods> sheet = made ? made.obj->Get<Goods>() : nullptr;
  if (sheet) {
    sheet->canRebuild = false;
    sheet->node().SetActive(true);
    sheet->allowMove = true;
  }
  Log::Info("USED   {}", fingerId);
  AllowOnHead(false);
  if (fingerId == kNoFinger) {
    const Vec2 where = pos();
    InTrash();
    if (sheet) {
      // Nobody carries it, so it is not lifted.
      sheet->allowMove = false;
      sheet->HitVessel(where - Vec2(0, kUsedSheetFall));
    }
  } else {
    const int finger = fingerId;
    if (sheet) sheet->GiveToFinger(finger);
    allowMove = false;
    TouchFrame::RemoveTouchItem_Up(*this, false);
    InTrash();
  }
  SpawnManager::CleanPool();
}

}  // namespace tt
