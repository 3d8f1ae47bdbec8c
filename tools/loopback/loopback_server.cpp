/*
 * Answers HTTP requests on the loopback address from a thread of its own, one connection at a
 * time. The constructor returns with the port known and the thread running, and the destructor
 * waits for a handler still at work.
 */
#include "loopback/loopback_server.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace tt {
namespace {

bool IsWhole(const std::string& request) {
  constexpr std::string_view kHeadersEnd = "\r\n\r\n", kLength = "Content-Length: ";
  const size_t headersEnd = request.find(kHeadersEnd), length = request.find(kLength);
  if (headersEnd == std::string::npos) return false;
  // Without the length header `length` is npos, which is not below headersEnd, so the body counts
  // as empty. With headersEnd at 60 and a length of 5, the request is whole at 69 bytes.
  const size_t bodySize = length < headersEnd ? std::stoul(request.substr(length + kLength.size())) : 0;
  return request.size() >= headersEnd + kHeadersEnd.size() + bodySize;
}

}  // namespace

LoopbackServer::LoopbackServer(Handler handler) : listener(socket(AF_INET, SOCK_STREAM, 0)) {
  setenv("no_proxy", "127.0.0.1", 1);
  // The port stays 0, so the system picks a free one, and getsockname writes it back into
  // `address`.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if (bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
      getsockname(listener, generic, &size) != 0) {
    throw Error("cannot listen on loopback");
  }
  port = ntohs(address.sin_port);
  thread = std::thread([this, handler = std::move(handler)] { Serve(handler); });
}

LoopbackServer::~LoopbackServer() {
  // Shutting down wakes the thread from accept. Closing waits until after the join, so that Serve
  // never uses a descriptor that is already closed.
  shutdown(listener, SHUT_RDWR);
  thread.join();
  close(listener);
}

std::string LoopbackServer::Url() const { return fmt::format("http://127.0.0.1:{}/", port); }

void LoopbackServer::Serve(const Handler& handler) const {
  for (int client; (client = accept(listener, nullptr, nullptr)) >= 0; close(client)) {
    std::string request;
    char buffer[4096];
    for (ssize_t count; !IsWhole(request) && (count = read(client, buffer, sizeof buffer)) > 0;)
      request.append(buffer, count);
    const HttpResponse response = handler(request);
    if (response.status == 0) continue;
    const std::string reply = fmt::format("HTTP/1.1 {} Reply\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}",
                                          response.status, response.body.size(), response.body);
    // Without the flag, a client that has hung up would end the process with SIGPIPE.
    send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
  }
}

void StepUntilHttpIsIdle() {
  while (Http::IsBusy()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    World::Step();
  }
}

}  // namespace tt
