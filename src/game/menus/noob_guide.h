#pragma once

namespace tt {

/// What the rest of the game may know of the first-run tutorial.
struct NoobGuideCtrl {
  /// The tutorial clears it for as long as it has steps left to show.
  static inline bool isFinAllNoobGuide = true;
};

}  // namespace tt
