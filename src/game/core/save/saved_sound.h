#pragma once

#include <string_view>

#include "engine/audio/audio_clip.h"

namespace tt {

/// The sound that a file of the data folder holds, such as a voice that she recorded. A file that is no whole WAV file
/// (cut short, emptied, rotted) is set aside under "damaged/" and its second copy is taken, as for every other file
/// that she keeps; null when the file is missing or no copy of it is a whole sound. The clip is heard under the file's
/// name.
AudioClipPtr ReadSavedSound(std::string_view file);

}  // namespace tt
