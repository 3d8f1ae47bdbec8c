#include "drive/driver.h"
#include "drive/words.h"

namespace tt {
namespace {

/// `tutorial`, first in a script: the profile page opens by itself after the hub's first tour, as in a new game.
/// Without it the page waits for a tap, so that a script that begins in the hub finds the hub uncovered. Every start of
/// the script's game reads it afresh.
void UseTutorial(Driver&, Words&) {}
DRIVE_COMMAND("tutorial", Prepares, UseTutorial);

}  // namespace
}  // namespace tt
