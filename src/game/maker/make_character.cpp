#include "game/maker/make_character.h"

#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"
#include "game/maker/make_chara_dont_destroy.h"
#include "game/services/analytics.h"

namespace tt {
namespace {

/// The skin that only the baby rig has.
constexpr std::string_view kBabyBody = "fuse1";

}  // namespace

DEFINE_TYPE(MakeCharacter);

void MakeCharacter::CreateLook(std::string_view figureCode) {
  CurMakeData = MakeCharaData(CurAnim, figureCode);
  MakeCharaDontDestroy::UpdateCharacterSkin(CurMakeData);
  MakeCharaDontDestroy::InitSkin(CurMakeData);
  isRen = true;
}

TrackEntry& MakeCharacter::PlayAnim(std::string_view animName, bool isLoop) { return CurAnim->Play(animName, isLoop); }

void MakeCharacter::ChangeSpine(bool isBaby, Vec2 scale) {
  const bool hasBabyRig = CurAnim->HasSkin(kBabyBody);
  if (hasBabyRig != isBaby) CurAnim->SetData(SkeletonData::Load(std::string(isBaby ? kBabyRig : kGrownRig)));
  CurAnim->node().SetLocalScale(Vec3(scale, 1));
}

void MakeCharacter::SetRenData(bool isBaby, std::string_view figure, std::string_view /*lastFigure*/) {
  if (!isRen) return CreateLook(figure);
  MakeCharaDontDestroy::InitSkin(CurMakeData);
  if (isBaby) CurMakeData.SkinDict[ClothesPartType::figure] = figure;
}

void MakeCharacter::LogEvent(std::string_view eventName) { MyFlurry::LogEvent(eventName); }

}  // namespace tt
