/*
 * Answers the animation events of the motions played with the wand: the spell event plays the
 * particles, if there are any, and the landing event drops the wand.
 */
#include "game/props/home/magic_wand.h"

#include "engine/render/particle_system.h"
#include "game/goods/follow_bone_setting.h"
#include "game/touch/ground_line.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(Qob_QuanZhang);

namespace {

constexpr std::string_view kSpellEvent = "fazhang_shifa", kLandEvent = "fazhang_luodi";
constexpr std::string_view kDropMotion = "mofazhang/fazhang_diaoluo";

}  // namespace

Qob_QuanZhang::Qob_QuanZhang() {
  interType = InterType::wand;
  followBoneType = FollowBoneSetting::BoneType::wand;
}

void Qob_QuanZhang::InitAll() {
  Base::InitAll();
  onPlayAnim.Add(this, &Qob_QuanZhang::OnPlayInterAnim);
}

void Qob_QuanZhang::OnPlayInterAnim(const std::string& animName, const std::string& event) {
  if (event == kSpellEvent && wandEffect) wandEffect->Play();
  // The motion's name must match as well, so a landing event in another motion leaves the wand in
  // the hand.
  if (event == kLandEvent && animName == kDropMotion) FallToTheFloor();
}

// It leaves her hand where it is, as it is turned, and falls from there.
void Qob_QuanZhang::FallToTheFloor() {
  // Read before the wand leaves its vessel and changes parent, then set again afterwards, so
  // neither step can shift the point it falls from.
  const Vec3 where = node().Position();
  OutVessel(true);
  KillTweens();
  if (const Ref<IGroundLine> ground = MyGlobal::groundLine()) node().SetParent(ground->GroundPar());
  SetPos(where);
  HitVessel();
}

}  // namespace tt
