/*
 * Applies make-up with a tool that is dropped on a face. Where the head's owner has hands, the
 * tool goes into one of them and a motion is chosen; an event in that motion then plays the
 * effects and paints the face one frame later. An own face without hands is painted at once and
 * the tool drops beside it. Each step finds its motion, face part, skin and sparkle spot in one
 * table, by the tool's interType.
 */
#include "game/wardrobe/makeup.h"

#include "engine/core/ordered_map.h"
#include "engine/render/particle_system.h"
#include "game/characters/character.h"
#include "game/core/config/inter_anim_config.h"
#include "game/core/enums/sound_type.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/delay.h"
#include "game/core/util/my_extension.h"
#include "game/maker/make_chara_dont_destroy.h"
#include "game/props/motion_panel.h"
#include "game/touch/my_global.h"
#include "game/vessels/hand_slot.h"
#include "game/vessels/slot_owner.h"

namespace tt {

DEFINE_TYPE(Ho_Makeup);

namespace {

struct Tool {
  InterType kind;
  std::string_view selfMotion;
  // Without a value the tool paints nothing, though it can still be held and sparkle.
  std::optional<ClothesPartType> part;
  std::string_view skin;
  /// The child of the head where it sparkles.
  std::string_view spot = "JawPos";
};

constexpr Tool kTools[] = {
    {InterType::makeup_lips, "huazhuang/kouhong_ziji", ClothesPartType::mouth, ""},
    {InterType::makeup_cheek, "huazhuang/saihong_ziji", ClothesPartType::makeup_cheek, "saihong/saihong"},
    {InterType::makeup_brush, "huazhuang/shuazi_ziji", std::nullopt, ""},
    {InterType::makeup_eyeshadow, "huazhuang/yanying_ziji", ClothesPartType::eyeshadow, "yanying/yanying", "EyesPos"},
    {InterType::makeup_eyebrow, "huazhuang/meimao_ziji", ClothesPartType::eyebrow, "", "EyesPos"}};

constexpr int kRightHand = 2;

// A kind that is not in the table gets an entry with no motion and no part, so callers test those
// fields instead of a null.
Tool ToolOf(InterType kind) {
  const auto tool = std::ranges::find(kTools, kind, &Tool::kind);
  return tool != std::end(kTools) ? *tool : Tool{kind, "", std::nullopt, ""};
}

void Paint(Character& character, const Tool& tool, std::string_view color) {
  MakeCharaData& look = character.CurMakeData;
  const bool hasFancyBrows = Contains(MakeCharaDontDestroy::NoRandomBrow, look.SkinOf(ClothesPartType::eyebrow));
  // Brows on the NoRandomBrow list go through ResumeInitBrow before the colour is put on. Other
  // tools leave such brows alone.
  if (tool.part == ClothesPartType::eyebrow && hasFancyBrows) MakeCharaDontDestroy::ResumeInitBrow(look);
  character.PutOnMakeup(tool.part, tool.skin, color);
}

}  // namespace

Ho_Makeup::Ho_Makeup() {
  interType = InterType::makeup_lips;
  followBoneType = FollowBoneSetting::BoneType::makeup;
}

void Ho_Makeup::InitAll() {
  Base::InitAll();
  // A particle system set in the data wins over the child "effect". Both may be missing, which
  // PlayEffect allows for.
  if (!ps) ps = FindChild<ParticleSystem>(node(), "effect");
  onPlayAnim.Add(this, &Ho_Makeup::OnPlayAnim);
}

bool Ho_Makeup::UseOnFace(CharaTouVessel& head, ITownsperson&) {
  // Relies on the owner of this head having hands; UseOnOwnFace is the one that tests for it.
  DoSelfMakeupInter(*head.OwnerAs<IBothHand>());
  return true;
}

bool Ho_Makeup::UseOnOwnFace(CharaTouVessel& head, IOwnFace& wearer) {
  if (const Ref<IBothHand> user = head.OwnerAs<IBothHand>()) {
    DoSelfMakeupInter(*user);
    return true;
  }
  // A baby cannot use it: its face takes the colour, and the tool drops beside it.
  const Tool tool = ToolOf(interType);
  if (tool.part) wearer.PaintFace(*tool.part, coloeName);
  head.DropBelowWearer(*this);
  return true;
}

void Ho_Makeup::DoSelfMakeupInter(IBothHand& character) {
  const std::string_view motionName = ToolOf(interType).selfMotion;
  const IAMotionData* motion = FindMotion(interType, motionName);
  // Falls back to the left hand when no motion is found or when it names another hand.
  CharaHandVessel& hand = motion && motion->whichHand == kRightHand ? *character.rHandVessel : *character.lHandVessel;
  // The tool has to be in the hand before the motion starts, because OnPlayAnim finds whom to
  // paint through the vessel that holds it. Without a motion it is simply held.
  hand.InVessel(*this, CharaHandVessel::kInHandScale, false);
  if (motion) InterAnimBan::Instance().Choose(std::string(motionName));
}

void Ho_Makeup::OnPlayAnim(const std::string&, const std::string& eventName) {
  if (eventName != "makeup_self_hua") return;
  PlayEffect();
  const Tool tool = ToolOf(interType);
  // The brush ends here: its entry has no part, so it sparkles but leaves no colour.
  if (!tool.part) return Log::Warning("这个画不上妆：{}", EnumName(interType));
  const Ref<CharaInsideVessel> hand = parentVessel.As<CharaInsideVessel>();
  if (!hand) return;
  // Not from inside the character's own animation events.
  if (const Ref<Character> character = hand->OwnerAs<Character>()) {
    // The colour and the tool's entry are captured by value, so what is painted is what was chosen
    // when the event came, whatever happens to the tool during that frame.
    DelayFrameCall(character, 1, [character, tool, color = coloeName] { Paint(*character, tool, color); });
  } else if (const Ref<IOwnFace> face = hand->OwnerAs<IOwnFace>()) {
    DelayFrameCall(this, 1, [face, part = *tool.part, color = coloeName] {
      // The face may have gone by the next frame, so it is tested again here.
      if (face) face->PaintFace(part, color);
    });
  }
}

// The tool's own particles need no hand. The sound and the smoke do, since the head to sparkle on
// is found through the owner of the hand.
void Ho_Makeup::PlayEffect() {
  if (ps) {
    ps->node().SetActive(true);
    ps->Play();
  }
  const Ref<CharaInsideVessel> hand = parentVessel.As<CharaInsideVessel>();
  if (!hand) return;
  PlaySound(SoundType::huaZhuang);
  for (const Ref<CharaInsideVessel>& head : hand->insideVesselPar()->SlotsOf(_MyTitleEnum::characters_Tou)) {
    SpawnManager::CreatEffect(EffectBaseIdType::smoke_HuaZhuang, MyGlobal::activeRoom_Tf(),
                              head->node().Child(ToolOf(interType).spot).Position());
  }
}

}  // namespace tt
