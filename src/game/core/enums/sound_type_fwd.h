#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/reflect.h"

namespace tt {

/// A sound, as a field or a parameter holds it. Only a file that names a member includes sound_type.h, so that a new
/// sound rebuilds just those.
enum class SoundType : int;
const EnumInfo& DescribeEnum(SoundType);

/// The member of that name, or else the sound whose recipe has it.
std::optional<SoundType> FindSound(std::string_view name);
std::string SoundName(SoundType sound);

/// Written by name; read by number, or by any name that `FindSound` knows.
TT_DECLARE_CODEC(SoundType);

}  // namespace tt
