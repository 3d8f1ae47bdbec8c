#pragma once

#include <cstdint>
#include <deque>
#include <string>

namespace tt {

class Mixer;

struct PlayedSound {
  std::string name;
  int64_t frame = 0;
  float volume = 1;
  bool loop = false;
};

/// The loudspeaker. While it is not open the game is silent, and everything else, timing included, is the same.
namespace AudioOutput {

/// False, with a line in the log, when there is no sound device.
bool Open();
void Close();
/// Holds all sound while the game itself is held, as in the background of a phone.
void SetPaused(bool paused);
/// Null while no device is open.
Mixer* ActiveMixer();

/// The last thousand sounds that were started, oldest first, for tests and scripts to read and to clear.
std::deque<PlayedSound>& Played();
void NotePlayed(PlayedSound sound);

}  // namespace AudioOutput
}  // namespace tt
