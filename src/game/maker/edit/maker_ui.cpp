/*
 * Looks up the look under edit, springs nodes to a size, plays sounds and turns colour keys into
 * colours for the buttons of the maker's canvas. Nothing is stored here: the look is fetched from
 * `MakeCharaCtrl` at each call, so a caller gets null again once the controller or its look is
 * gone. Colour keys that no table holds come back white instead of failing.
 */
#include "game/maker/edit/maker_ui.h"

#include <cmath>

#include "engine/scene/node.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/enums/sound_type.h"
#include "game/maker/hair_colors.h"
#include "game/maker/make_chara_ctrl.h"
#include "game/maker/make_character.h"

namespace tt::MakerUi {
namespace {

constexpr float kClickSize = 1.1f, kClickSeconds = 0.2f;

Vec3 Flat(float size) { return {size, size, 1}; }

}  // namespace

MakeCharaData* EditedLook() {
  const Ref<MakeCharaCtrl> ctrl = MakeCharaCtrl::Existing();
  return ctrl ? ctrl->CurLook() : nullptr;
}

bool IsEditingBaby() {
  const MakeCharaData* look = EditedLook();
  return look && look->IsBaby();
}

// `EditedLook` has to be asked first: only when it finds a look is there surely a controller for
// `Instance` to return.
bool IsReady() { return EditedLook() && MakeCharaCtrl::Instance().InitDone; }

Tween ClickEffect(Node& node) {
  return Sequence(node)
      .Append(Tweens::Scale(node, Flat(kClickSize), kClickSeconds))
      .Append(Tweens::Scale(node, Flat(1), kClickSeconds));
}

Sequence GrowTo(const Object& owner, Node& node, float size, float growSeconds, float settleSeconds) {
  if (growSeconds <= 0 && settleSeconds <= 0) {
    SetSize(node, size);
    return {};
  }
  // Size 1 passes through 1.05; size 0 goes to 0.05 first and then vanishes, so the scale is never
  // sent below zero.
  return Sequence(owner)
      .Append(Tweens::Scale(node, Flat(size + kOvershoot), growSeconds))
      .Append(Tweens::Scale(node, Flat(size), settleSeconds));
}

void SetSize(Node& node, float size) { node.SetLocalScale(Flat(size)); }

void Play(SoundType sound) { AudioManager::Instance().PlaySound(sound); }

std::pair<Color, Color> HairColors(const std::string& colorKey) {
  const HairColorItem* swatch = HairColorConfig::Instance().Find(colorKey);
  return swatch ? std::pair(swatch->Top(), swatch->Bottom()) : std::pair(Color::White(), Color::White());
}

Color PaletteColor(const ColorTable& palette, const std::string& colorKey) {
  const ColorDataInfo* row = palette.Find(colorKey);
  return row ? row->fixColor : Color::White();
}

float ColourDistance(Color a, Color b) {
  // The "red mean" weighting: green counts most, and red and blue trade places as the colours grow redder.
  constexpr float kLevels = 255;
  // Black against white has a red mean of 0.5, so the weights are 2.5, 4 and 2.5, and the root of
  // 9 times 255 squared is 765.
  const float redMean = (a.r + b.r) / 2;
  const float red = (a.r - b.r) * kLevels, green = (a.g - b.g) * kLevels, blue = (a.b - b.b) * kLevels;
  return std::sqrt((2 + redMean) * red * red + 4 * green * green + (3 - redMean) * blue * blue);
}

Color CardGroundFor(Color ground, Color top, Color bottom) {
  const bool melts =
      ColourDistance(top, ground) < kCardGroundApart || ColourDistance(bottom, ground) < kCardGroundApart;
  return melts ? kDeepCardGround : ground;
}

}  // namespace tt::MakerUi
