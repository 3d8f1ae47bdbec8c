#pragma once

#include <functional>
#include <string>
#include <thread>

#include "engine/device/http.h"

namespace tt {

/// A web server on this machine, for as long as it lives.
class LoopbackServer {
 public:
  /// Gets the whole request as it was sent, on the server's thread. A status of 0 hangs up without a reply.
  using Handler = std::function<HttpResponse(const std::string& request)>;

  explicit LoopbackServer(Handler handler);
  ~LoopbackServer();

  /// Ends in "/".
  std::string Url() const;

 private:
  void Serve(const Handler& handler) const;

  int listener = -1;
  int port = 0;
  std::thread thread;
};

/// Steps the world, in real time, until every request has been answered.
void StepUntilHttpIsIdle();

}  // namespace tt
