#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tt {

struct GameOptions {
  std::string dataDir;  ///< Empty for the user's own data folder.
  int width = 1920;
  int height = 1080;
  std::string language;          ///< Empty for the one that the player chose, or else the device's.
  std::optional<uint64_t> seed;  ///< Empty for a different game each time.
  bool boots = true;             ///< False gives a camera and nothing else, for a tool that sets up its own scene.
};

/// The start and the end of a game, the same with a window and under the driver.
namespace Game {

/// Sets up the first scene; World::Step does the rest. Throws, with one clear line, when the game cannot start.
void Start(const GameOptions& options);
/// Gives everything its chance to save, and takes the scene down.
void Close();

}  // namespace Game
}  // namespace tt
