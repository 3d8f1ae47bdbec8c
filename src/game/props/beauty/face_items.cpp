#include "game/props/beauty/face_items.h"

#include "engine/render/sprite_renderer.h"
#include "game/characters/character.h"
#include "game/core/my_addressables.h"
#include "game/core/util/delay.h"
#include "game/vessels/hand_slot.h"
#include "game/vessels/head_slot.h"

namespace tt {

DEFINE_TYPE(Tev_FacePaintSaveData);
DEFINE_TYPE(TevFacePaint);
DEFINE_TYPE(TevMakeUp);
DEFINE_TYPE(Tev_TieZhiSaveData);
DEFINE_TYPE(TevFaceTieZhi);
DEFINE_TYPE(Tev_MianMoSaveData);
DEFINE_TYPE(TevFaceMianMo);

namespace {

constexpr std::string_view kPainted = "makeup_self_hua";
constexpr float kBelowFeet = 0.1f;

/// The picture's name: what follows the folder in "caihui/caihui1".
std::string_view NameOf(std::string_view skinName) {
  const size_t slash = skinName.find('/');
  return slash == std::string_view::npos ? skinName : skinName.substr(slash + 1);
}

/// Shows the picture once it has come, shown or hidden as the image was when it was asked for. A picture that does not
/// come leaves the image as it was.
void LoadInto(const Object& owner, const Ref<SpriteRenderer>& renderer, std::string_view folder,
              std::string_view name) {
  if (!renderer || name.empty()) return;
  const bool wasShown = renderer->node().ActiveSelf();
  MyAddressables::LoadAsync<Sprite>(owner, fmt::format("{}/{}.png", folder, name),
                                    [renderer, wasShown](SpritePtr sprite) {
                                      if (!renderer) return;
                                      renderer->sprite = std::move(sprite);
                                      renderer->SetEnabled(true);
                                      renderer->node().SetActive(wasShown);
                                    });
}

}  // namespace

void DropAtFeet(Character& character, Goods& goods) {
  for (const Ref<CharaInsideVessel>& slot : character.SlotsOf(_MyTitleEnum::characters_Tou)) {
    if (const Ref<CharaTouVessel> head = slot.As<CharaTouVessel>()) return head->DropBelowWearer(goods);
  }
  goods.HitVessel(Vec2(character.node().Position()) - Vec2(0, kBelowFeet));
}

// Face paint

void TevFacePaint::SaveTo(Tev_FacePaintSaveData& data) const { data.skinname = skinname; }
void TevFacePaint::LoadFrom(const Tev_FacePaintSaveData& data) { skinname = data.skinname; }

void TevFacePaint::InitAll() {
  Base::InitAll();
  SetState(true);
}

void TevFacePaint::Init_DoneData() {
  Base::Init_DoneData();
  SetDate();
}

void TevFacePaint::SetState(bool isdrag) {
  if (drag) drag->node().SetActive(isdrag);
  if (face) face->node().SetActive(!isdrag);
}

// Our paint pictures are drawn where the stand shows them, so no table moves the paint's picture into place.
void TevFacePaint::SetDate() {
  const std::string_view name = NameOf(skinname);
  LoadInto(*this, drag, path, fmt::format("{}_drag", name));
  LoadInto(*this, face, path, fmt::format("{}_face", name));
}

bool TevFacePaint::UseOnFace(CharaTouVessel& head, ITownsperson& wearer) {
  auto* character = dynamic_cast<Character*>(&wearer);
  if (!character) return false;
  head.ShowChange();
  MakeUp(*character, true);
  return true;
}

bool TevFacePaint::UseOnOwnFace(CharaTouVessel&, IOwnFace&) { return false; }

void TevFacePaint::MakeUp(Character& character, bool isReHitVessel) {
  const std::string old = character.CurMakeData.SkinOf(partType);
  character.PutOnMakeup(partType, skinname, "");
  if (old.empty()) return InTrash();
  skinname = old;
  SetDate();
  if (isReHitVessel) DropAtFeet(character, *this);
}

// Held, it paints at the motion's stroke; on a bare face the pot is used up, on a painted one it stays in her hand with
// the old paint.
void TevFacePaint::OnPlayAnim(const std::string&, const std::string& eventName) {
  if (eventName != kPainted) return;
  PlayEffect();
  const Ref<CharaInsideVessel> hand = parentVessel.As<CharaInsideVessel>();
  const Ref<Character> character = hand ? hand->OwnerAs<Character>() : nullptr;
  if (!character) return;
  // Not from inside her own animation's events.
  DelayFrameCall(this, 1, [this, character] {
    if (character) MakeUp(*character, false);
  });
}

// Brushes

TevMakeUp::Stroke TevMakeUp::StrokeOf() const {
  // A skin of the part's own folder, or else the part's plain one.
  const auto skinIn = [this](std::string_view folder, std::string_view plain) {
    return newSkinname.empty() ? std::string(plain) : fmt::format("{}/{}", folder, newSkinname);
  };
  switch (interType) {
    case InterType::makeup_lips:
      return {ClothesPartType::mouth, ""};
    case InterType::makeup_cheek:
      if (figure) return {ClothesPartType::figure, ""};
      return {ClothesPartType::makeup_cheek, skinIn("saihong", "saihong/saihong")};
    case InterType::makeup_eyeshadow:
      return {ClothesPartType::eyeshadow, skinIn("yanying", "yanying/yanying")};
    case InterType::makeup_eyebrow:
      return {ClothesPartType::eyebrow, skinIn("meimao", "")};
    default:
      return {};
  }
}

void TevMakeUp::OnPlayAnim(const std::string& animName, const std::string& eventName) {
  const Ref<CharaInsideVessel> hand = parentVessel.As<CharaInsideVessel>();
  const Ref<Character> character = hand ? hand->OwnerAs<Character>() : nullptr;
  // Her own characters are painted as the other make-up paints them.
  if (!character) return Base::OnPlayAnim(animName, eventName);
  if (eventName != kPainted) return;
  PlayEffect();
  const Stroke stroke = StrokeOf();
  if (!stroke.part) return Log::Warning("这个画不上妆：{}", EnumName(interType));
  // Not from inside her own animation's events.
  DelayFrameCall(character, 1,
                 [character, stroke, color = coloeName] { character->PutOnMakeup(stroke.part, stroke.skin, color); });
}

// Stickers

void TevFaceTieZhi::SaveTo(Tev_TieZhiSaveData& data) const { data.tiezhiName = tiezhiName; }
void TevFaceTieZhi::LoadFrom(const Tev_TieZhiSaveData& data) { tiezhiName = data.tiezhiName; }

void TevFaceTieZhi::Init_DoneData() {
  Base::Init_DoneData();
  SetDate();
}

void TevFaceTieZhi::SetDate() { LoadInto(*this, thissp, path, NameOf(tiezhiName)); }

// Face-mask sheets

void TevFaceMianMo::SaveTo(Tev_MianMoSaveData& data) const { data.mianmoName = mianmoName; }
void TevFaceMianMo::LoadFrom(const Tev_MianMoSaveData& data) { mianmoName = data.mianmoName; }

void TevFaceMianMo::Init_DoneData() {
  Base::Init_DoneData();
  SetDate();
}

void TevFaceMianMo::SetDate() { LoadInto(*this, thissp, path, NameOf(mianmoName)); }

}  // namespace tt
