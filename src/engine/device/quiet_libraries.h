#pragma once

namespace tt {

/// While it lives, standard error goes nowhere. Looking for a display or a sound card makes system libraries print
/// pages about each thing they tried; the player should read only the game's one line about the outcome.
class QuietLibraries {
 public:
  QuietLibraries();
  ~QuietLibraries();
  QuietLibraries(const QuietLibraries&) = delete;
  QuietLibraries& operator=(const QuietLibraries&) = delete;

 private:
  int standardError;
};

}  // namespace tt
