/*
 * Runs each request through libcurl on its own thread and hands the response back on the main
 * loop. Send puts a Transfer in the client's list and starts its worker, which fills in the
 * response and then raises isFinished. Deliver, called in the input phase, takes finished
 * transfers off the list and calls their callbacks. That atomic flag is the handover between the
 * two threads.
 */
#include "engine/device/http.h"

#include <curl/curl.h>

#include <atomic>
#include <list>
#include <memory>
#include <thread>

#include "engine/scene/world.h"

namespace tt::Http {
namespace {

constexpr size_t kMaxBodySize = size_t{8} << 20;

size_t Receive(char* bytes, size_t /*one*/, size_t count, void* destination) {
  auto& body = *static_cast<std::string*>(destination);
  // Returning fewer bytes than were offered makes libcurl abort, so a body over 8 MiB ends as a
  // failed request with status 0.
  if (body.size() + count > kMaxBodySize) return 0;
  body.append(bytes, count);
  return count;
}

int IsCancelled(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  // Anything but zero makes libcurl abort the transfer; this is how request_stop reaches a blocked
  // worker.
  return static_cast<const std::stop_token*>(stop)->stop_requested();
}

HttpResponse Perform(const HttpRequest& request, std::stop_token stop) {
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(nullptr, curl_slist_free_all);
  // Appending returns the head of the list, so ownership is let go before each call and taken back
  // after it.
  for (const std::string& header : request.headers) headers.reset(curl_slist_append(headers.release(), header.c_str()));

  HttpResponse response;
  // curl_easy_setopt is variadic and converts nothing, so each value must already have the type
  // its option expects, hence 1L and the casts.
  const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(curl.get(), option, value); };
  set(CURLOPT_URL, request.url.c_str());
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_SSL_VERIFYPEER, 1L);
  set(CURLOPT_SSL_VERIFYHOST, 2L);
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
  set(CURLOPT_HTTPHEADER, headers.get());
  set(CURLOPT_WRITEFUNCTION, Receive);
  set(CURLOPT_WRITEDATA, &response.body);
  set(CURLOPT_NOPROGRESS, 0L);
  set(CURLOPT_XFERINFOFUNCTION, IsCancelled);
  set(CURLOPT_XFERINFODATA, &stop);
  // libcurl doesn't copy these bytes; the request has to outlive the transfer.
  if (request.body) {
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
    set(CURLOPT_POSTFIELDS, request.body->data());
  }
  // A reply such as 404 still counts as CURLE_OK and keeps its status and body. On a real failure
  // any partial body is dropped.
  if (const CURLcode result = curl_easy_perform(curl.get()); result != CURLE_OK) {
    return {0, {}, curl_easy_strerror(result)};
  }
  long status = 0;
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
  response.status = static_cast<int>(status);
  return response;
}

/// One request on a thread of its own: looking up a name or checking a certificate takes many frames.
struct Transfer {
  AnyRef owner;
  std::function<void(const HttpResponse&)> done;
  HttpResponse response;  ///< The worker's until `isFinished`.
  std::atomic<bool> isFinished = false;
  std::jthread worker;  ///< Last, so that it is stopped and joined before the rest goes.
};

class Client : public Object {
 public:
  Client() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    World::On(Phase::Input).Add(this, &Client::Deliver);
  }

  void Deliver() {
    // Finished transfers leave the shared list before any callback runs, so a callback can call
    // Send without disturbing the loop.
    std::list<Transfer> finished;
    for (auto next = transfers.begin(); next != transfers.end();) {
      const auto transfer = next++;
      // The entry stays listed until its worker has finished, so dropping a request doesn't make
      // the main loop wait for the network.
      if (!transfer->owner) transfer->worker.request_stop();
      if (transfer->isFinished) finished.splice(finished.end(), transfers, transfer);
    }
    for (const Transfer& transfer : finished) {
      if (transfer.owner && transfer.done) Guarded(transfer.owner, [&] { transfer.done(transfer.response); });
    }
  }

  std::list<Transfer> transfers;
};

// Unset until the first Send, so IsBusy can answer without creating the client.
Ref<Client> client;

}  // namespace

void Send(const Object& owner, HttpRequest request, std::function<void(const HttpResponse&)> done) {
  static Client theClient;
  client = theClient;
  // A list keeps its elements in place as others come and go, which the worker's reference relies
  // on.
  Transfer& transfer = theClient.transfers.emplace_back();
  transfer.owner = &owner;
  transfer.done = std::move(done);
  transfer.worker = std::jthread([&transfer, request = std::move(request)](std::stop_token stop) {
    transfer.response = Perform(request, std::move(stop));
    // Must come after the response is written, since Deliver reads it without a lock once this is
    // set.
    transfer.isFinished = true;
  });
}

bool IsBusy() { return client && !client->transfers.empty(); }

}  // namespace tt::Http
