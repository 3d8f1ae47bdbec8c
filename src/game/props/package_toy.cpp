#include "game/props/package_toy.h"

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

namespace {

constexpr std::string_view kPackage = "package";
/// The touch never shrinks below a fingertip.
constexpr Vec2 kFingertip{0.4f, 0.4f};

Rect BoundsOf(const SpriteRenderer& picture, const Node& owner) {
  const Rect local = picture.LocalBounds();
  // The wrapping is a direct child of the toy, drawn at its own scale.
  const Vec2 shift = &picture.node() == &owner ? Vec2(0) : Vec2(picture.node().LocalPosition());
  return {local.min + shift, local.max + shift};
}

}  // namespace

void PackageToy::InitAll() {
  Base::InitAll();
  if (!package) package = node().Find(kPackage);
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
  PlaySound(Random::Chance(0.5f) ? SoundType::cutPackage1 : SoundType::cutPackage2);
  SpawnManager::CreatEffect(EffectBaseIdType::smoke_Food, MyGlobal::activeRoom_Tf(), pos());
  ShowLook();
}

void PackageToy::ShowLook() {
  const Ref<SpriteRenderer> own = node().Get<SpriteRenderer>();
  if (own) own->SetEnabled(!isPackaging);
  if (package) package->SetActive(isPackaging);

  const Ref<SpriteRenderer> shown = isPackaging && package ? package->Get<SpriteRenderer>() : own;
  const Ref<BoxCollider> box = node().Get<BoxCollider>();
  if (!shown || !box) return;
  const Rect area = BoundsOf(*shown, node());
  box->size = glm::max(area.Size(), kFingertip);
  box->offset = area.Center();
  InitGrabOffset();
}

}  // namespace tt
