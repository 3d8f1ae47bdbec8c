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

/// The lilac of the panel's rim, which a card takes when its own pale ground would hide the hair it shows.
inline constexpr Color kDeepCardGround{0x9C / 255.f, 0x80 / 255.f, 0xE0 / 255.f, 1};
/// How far apart, as `ColourDistance` measures, hair and the ground of its card must be for a child to see it.
inline constexpr float kCardGroundApart = 150;
/// How different two colours look, weighting the channels as the eye does (0 for the same, about 765 for black and
/// white); alpha is left out.
float ColourDistance(Color a, Color b);
/// The ground of a card that shows hair fading from `top` to `bottom`: its own `ground`, unless either end of the hair
/// would melt into it (silver, white or cream on a pale card), when the deep lilac.
Color CardGroundFor(Color ground, Color top, Color bottom);

}  // namespace MakerUi
}  // namespace tt
