#pragma once

// What every button of the maker's canvas shares: the character under edit, and the way a button answers a tap and
// grows in.

#include <string>
#include <utility>

#include "engine/tween/tween.h"
#include "game/core/enums/sound_type_fwd.h"
#include "game/maker/make_chara_data_read.h"

namespace tt {

class MakeCharaData;
class Node;

namespace MakerUi {

/// The look of the character under edit; null while there is none.
MakeCharaData* EditedLook();
bool IsEditingBaby();
/// Whether the maker takes taps: it has a character, and no list or palette is filling itself.
bool IsReady();

/// The rigs that the part buttons are drawn from.
inline constexpr std::string_view kGrownRig = "general/characters/ren", kBabyRig = "general/characters/baby";

/// Up to 1.1 times its size and back, 0.2 s each way.
Tween ClickEffect(Node& node);
/// How far past its size a button grows before it settles.
inline constexpr float kOvershoot = 0.05f;
/// Past `size` by 0.05 and then settled on it: how buttons grow in and shrink out.
Sequence GrowTo(const Object& owner, Node& node, float size, float growSeconds, float settleSeconds);
/// At once, with z left at 1 so that the node can still be touched once it has grown.
void SetSize(Node& node, float size);

void Play(SoundType sound);

/// The first colour of a hair swatch, and its second (the same when it does not fade); white for an unknown key.
std::pair<Color, Color> HairColors(const std::string& colorKey);
/// Of one of the maker's palettes; white for an unknown key.
Color PaletteColor(const ColorTable& palette, const std::string& colorKey);

}  // namespace MakerUi
}  // namespace tt
