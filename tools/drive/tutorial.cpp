#include "drive/driver.h"
#include "drive/words.h"

namespace tt {
namespace {

/// `tutorial`, first in a script: the game plays its first-run tutorial, as in a new game, and opens her page after the
/// hub's first tour. Without it the game plays as for one who finished the tutorial long ago, so that a script that
/// begins in the hub finds it uncovered. Every start of the script's game reads it afresh.
void UseTutorial(Driver&, Words&) {}
DRIVE_COMMAND("tutorial", Prepares, UseTutorial);

}  // namespace
}  // namespace tt
