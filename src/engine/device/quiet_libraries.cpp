/*
 * Points standard error at /dev/null and keeps a duplicate of the old descriptor to put back; if
 * either cannot be had, output goes on as before.
 */
#include "engine/device/quiet_libraries.h"

#include <fcntl.h>
#include <unistd.h>

namespace tt {

QuietLibraries::QuietLibraries() : standardError(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
  const int nowhere = standardError < 0 ? -1 : open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (nowhere < 0) return;
  dup2(nowhere, STDERR_FILENO);
  close(nowhere);
}

QuietLibraries::~QuietLibraries() {
  if (standardError < 0) return;
  dup2(standardError, STDERR_FILENO);
  close(standardError);
}

}  // namespace tt
