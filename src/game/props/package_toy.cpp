#include "game/props/package_toy.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/sound_type.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(PackageToySaveData);
DEFINE_TYPE(PackageToy);
DEFINE_TYPE(PakeageFloorMaskSaveData);
DEFINE_TYPE(PakeageFloorMask);

namespace {

constexpr std::string_view kPackage = "package";
/// The touch never shrinks below a fingertip.
constexpr Vec2 kFingertip{0.4f, 0.4f};
/// The unwrapped toy is touched a little beyond its picture.
constexpr Vec2 kToyMargin{0.1f, 0.1f};

/// Where a picture lies in its owner's space: on the owner itself, or on a direct child of it.
Rect BoundsOf(const SpriteRenderer& picture, const Node& owner) {
  const Rect local = picture.LocalBounds();
  const Vec2 shift = &picture.node() == &owner ? Vec2(0) : Vec2(picture.node().LocalPosition());
  return {local.min + shift, local.max + shift};
}

void SetAlpha(const Ref<SpriteRenderer>& picture, float alpha) {
  if (picture) picture->color.a = alpha;
}

/// Both looks at once: the wrapping is also taken out of the drawing once it is off, so that nothing is drawn unseen.
void ShowWrapped(bool isWrapped, const Ref<SpriteRenderer>& toy, const Ref<SpriteRenderer>& wrapping,
                 const Ref<Node>& package) {
  SetAlpha(toy, isWrapped ? 0 : 1);
  SetAlpha(wrapping, isWrapped ? 1 : 0);
  if (package) package->SetActive(isWrapped);
}

void Fit(BoxCollider& box, Vec2 size, Vec2 offset) {
  box.size = glm::max(size, kFingertip);
  box.offset = offset;
}

/// Wrapped, the touch is the wrapping, standing on the origin.
void FitToWrapping(BoxCollider& box, const SpriteRenderer& wrapping, const Node& owner) {
  const Vec2 size = BoundsOf(wrapping, owner).Size();
  Fit(box, size, {0, size.y / 2});
}

void TearOpen(Vec3 at) {
  PlaySound(Random::Chance(0.5f) ? SoundType::cutPackage1 : SoundType::cutPackage2);
  SpawnManager::CreatEffect(EffectBaseIdType::smoke_Food, MyGlobal::activeRoom_Tf(), at);
}

}  // namespace

// The wrapped toy

void PackageToy::InitAll() {
  Base::InitAll();
  if (!package) package = node().Find(kPackage);
  if (!toy_orgin) toy_orgin = node().Get<SpriteRenderer>();
  if (!toy_package && package) toy_package = package->Get<SpriteRenderer>();
}

void PackageToy::Start() {
  Base::Start();
  onTouchClick.Add(this, &PackageToy::Unwrap);
}

void PackageToy::Init_DoneData() {
  Base::Init_DoneData();
  ShowLook();
}

void PackageToy::Unwrap() {
  if (!isPackaging) return;
  isPackaging = false;
  TearOpen(pos());
  ShowLook();
}

void PackageToy::ShowLook() {
  ShowWrapped(isPackaging, toy_orgin, toy_package, package);
  const Ref<BoxCollider> box = node().Get<BoxCollider>();
  if (!box) return;
  if (isPackaging && toy_package) {
    FitToWrapping(*box, *toy_package, node());
  } else if (!isPackaging && toy_orgin) {
    const Rect area = BoundsOf(*toy_orgin, node());
    Fit(*box, area.Size() + kToyMargin, area.Center());
  }
  InitGrabOffset();
}

// The wrapped mask

void PakeageFloorMask::InitAll() {
  Base::InitAll();
  if (!package) package = node().Find(kPackage);
  if (!toy_package && package) toy_package = package->Get<SpriteRenderer>();
}

void PakeageFloorMask::Start() {
  Base::Start();
  onTouchClick.Add(this, &PakeageFloorMask::Unwrap);
}

void PakeageFloorMask::Init_DoneData() {
  Base::Init_DoneData();
  ShowLook();
}

void PakeageFloorMask::Unwrap() {
  if (!isPackaging) return;
  isPackaging = false;
  TearOpen(pos());
  ShowLook();
}

void PakeageFloorMask::ShowLook() {
  ShowWrapped(isPackaging, head_SR, toy_package, package);
  // Wrapped, no head takes it.
  std::erase(hitCharaTitles, _MyTitleEnum::characters_Tou);
  if (!isPackaging) hitCharaTitles.push_back(_MyTitleEnum::characters_Tou);
  if (!own_Coll) return;
  if (isPackaging && toy_package) {
    FitToWrapping(*own_Coll, *toy_package, node());
  } else if (!isPackaging && head_SR) {
    const Vec2 size = BoundsOf(*head_SR, node()).Size() + kToyMargin;
    Fit(*own_Coll, size, {0, size.y / 2});
  }
  InitGrabOffset();
}

}  // namespace tt
