#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace tt {

struct HttpRequest {
  /// http or https; certificates are checked, and redirections are not followed.
  std::string url;
  /// With a body the request is a POST, without one a GET.
  std::optional<std::string> body = {};
  /// Each as "Name: value".
  std::vector<std::string> headers = {};
  std::chrono::milliseconds timeout = std::chrono::seconds(15);
};

struct HttpResponse {
  /// 0 when no whole reply came; `error` then says why.
  int status = 0;
  std::string body;
  std::string error;

  bool Succeeded() const { return status >= 200 && status < 300; }
};

namespace Http {

/// Returns at once. `done` is called on the main loop in a later frame; if `owner` goes first, the request is dropped.
void Send(const Object& owner, HttpRequest request, std::function<void(const HttpResponse&)> done);
/// Whether a request is under way. The network keeps real time, so a script that outruns it waits on this.
bool IsBusy();

}  // namespace Http
}  // namespace tt
