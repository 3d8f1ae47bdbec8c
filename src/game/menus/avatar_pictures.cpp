#include "game/menus/avatar_pictures.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/skeleton/tracks.h"
#include "game/characters/baby.h"
#include "game/characters/character.h"
#include "game/core/active_place.h"
#include "game/goods/goods.h"
#include "game/maker/make_chara_data.h"
#include "game/menus/profile.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(CreateCustomAvatar);

namespace {

// Set for our rig, whose faces sit low on short bodies: each figure's feet go as far below the camera's middle as
// brings its face there, at its own size, a child smaller than a grown-up and a baby seated.
constexpr PortraitPose kGrownPose{{0, -2.35f, 0}, 0.9f};
constexpr PortraitPose kChildPose{{0, -1.7f, 0}, 0.65f};
constexpr PortraitPose kBabyPose{{0, -1.1f, 0}, 1};

/// Far enough in front of the subject to see all of it.
constexpr float kCameraDistance = 10;

constexpr std::string_view kRestingPose = "daiji/moren1", kBabyPoseAnimation = "zuo";

/// The first moment of the animation, whenever it would have begun.
void HoldStill(const Ref<TrackEntry>& entry) {
  if (entry) entry->SetMix(0).SetTime(0).SetTimeScale(0);
}

}  // namespace

PortraitPose PortraitPoseOf(std::string_view figure) {
  if (figure == Figure::kChild) return kChildPose;
  if (figure == Figure::kBaby) return kBabyPose;
  return kGrownPose;
}

void PoseForPortrait(Goods& sitter, std::string_view figure, Node& studio) {
  for (const Ref<IEntityBase>& entity : sitter.node().GetAllBelow<IEntityBase>(Search::All)) {
    entity->saveEntity().canBeSaved = false;
  }
  for (const Ref<Collider>& collider : sitter.node().GetAllBelow<Collider>(Search::All)) collider->SetEnabled(false);
  const PortraitPose pose = PortraitPoseOf(figure);
  sitter.node().SetParent(studio, Keep::Local);
  sitter.node().SetLocalPosition(pose.position);
  sitter.node().SetLocalScale(Vec3(pose.scale));
  if (const Ref<Character> character = Ref(sitter).As<Character>()) {
    character->SetChildCanDrag(false);
    HoldStill(character->PlayAnim(kRestingPose, true));
  } else if (const Ref<Ho_Baby> baby = Ref(sitter).As<Ho_Baby>()) {
    HoldStill(baby->PlayAnim(kBabyPoseAnimation, true));
  }
}

Pixels Photograph(Vec3 subject, float halfFrame, int pixels) {
  Node& stand = Node::Create("PhotoCamera", {}, false);
  stand.SetPosition(subject + Vec3(0, 0, -kCameraDistance));
  Camera& camera = stand.Add<Camera>();
  camera.size = halfFrame;
  camera.background = Color{0, 0, 0, 0};
  Pixels picture = camera.Capture(pixels, pixels);
  stand.Destroy();
  return picture;
}

void CreateCustomAvatar::CreatAllAvatar_a() { StartRoutine(CreatAllAvatar()); }

Task CreateCustomAvatar::CreatAllAvatar() {
  const Ref<Node> drawer = ActivePlace::Get().drawer;
  const Ref<IAvatarHome> home = drawer ? drawer->Get<IAvatarHome>() : nullptr;
  if (!home) {
    Log::Warning("no portraits: the place has no drawer to draw them");
    co_return;
  }
  // The list changes as characters come and go; the portraits are of those that were there.
  const std::vector<Ref<Goods>> characters = MyGlobal::Instance().allChara;
  for (size_t i = 0; i < characters.size(); ++i) {
    const CharaLook* look = characters[i] ? home->LookOf(*characters[i]) : nullptr;
    if (!look) continue;
    const std::string file = fmt::format("avatar_{}.png", i);
    co_await home->SavePortrait(*look, file);
    Log::Info("portrait written: {} ({}, {})", file, characters[i]->node().Name(),
              look->SkinDict.GetOr(ClothesPartType::figure));
  }
}

}  // namespace tt
