/*
 * Drives HTTP transfers through libcurl's multi interface, without a thread of its own. Each
 * Transfer owns an easy handle, which is attached to the multi handle of its Connections until it
 * is destroyed. advance does the work: bytes arrive in receive, and a finished handle leads back
 * to its Transfer through the private pointer. curl thus holds the address of the Transfer, which
 * must stay in place and go before its Connections.
 */
#include "runtime/net/transfer.h"

#include <curl/curl.h>

#include <utility>

#include "runtime/net/address.h"
#include "runtime/system/sharedLibrary.h"

namespace wz {
namespace {

constexpr long kMostRedirects = 5;
constexpr long kReadSize = 256 << 10;  // bytes; sockets are read only once a tick
constexpr int kLongestSleepMs = 20;

// Loads the library at run time. Members are initialised in order, so isReady must stay last: it
// calls a function that the lines above have looked up.
struct Curl {
  SharedLibrary library{"libcurl.so.4"};
  WZ_LIBRARY_FUNCTION(library, curl_easy_init);
  WZ_LIBRARY_FUNCTION(library, curl_easy_setopt);
  WZ_LIBRARY_FUNCTION(library, curl_easy_getinfo);
  WZ_LIBRARY_FUNCTION(library, curl_easy_cleanup);
  WZ_LIBRARY_FUNCTION(library, curl_global_init);
  WZ_LIBRARY_FUNCTION(library, curl_multi_init);
  WZ_LIBRARY_FUNCTION(library, curl_multi_add_handle);
  WZ_LIBRARY_FUNCTION(library, curl_multi_remove_handle);
  WZ_LIBRARY_FUNCTION(library, curl_multi_perform);
  WZ_LIBRARY_FUNCTION(library, curl_multi_poll);
  WZ_LIBRARY_FUNCTION(library, curl_multi_info_read);
  WZ_LIBRARY_FUNCTION(library, curl_multi_cleanup);
  bool isReady = library.isComplete() && curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
};

// Never unloaded: the thread of a name lookup that was given up may still be running its code.
const Curl& curl() {
  static const Curl* const kCurl = new Curl;
  return *kCurl;
}

}  // namespace

// Without a usable library multi_ is null, and each transfer then fails as it is made.
Connections::Connections(std::string trustedCertificates)
    : trustedCertificates_(std::move(trustedCertificates)),
      multi_(curl().isReady ? curl().curl_multi_init() : nullptr) {}

Connections::~Connections() {
  if (multi_) curl().curl_multi_cleanup(multi_);
}

void Connections::advance() {
  if (!multi_) return;
  int count = 0;
  // Does what can be done without waiting and returns.
  curl().curl_multi_perform(multi_, &count);
  while (const CURLMsg* message = curl().curl_multi_info_read(multi_, &count)) {
    Transfer* transfer = nullptr;
    curl().curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // This tells whether a whole answer came, not what it says: a 404 succeeds too. Listeners are
    // not called from here.
    transfer->succeeded_ = message->data.result == CURLE_OK;
  }
}

// Returns early when a socket has news.
void Connections::waitForNews() { curl().curl_multi_poll(multi_, nullptr, 0, kLongestSleepMs, nullptr); }

Transfer::Transfer(Connections& connections, const HttpRequest& request, Kind kind)
    : connections_(connections), maxBytes_(request.maxBytes) {
  if (connections_.multi_ && isWebAddress(request.address)) easy_ = curl().curl_easy_init();
  if (easy_) configure(request, kind);
  // A transfer that could not start has failed already, and its owner learns of it in the same way
  // as of any other end.
  if (!easy_ || curl().curl_multi_add_handle(connections_.multi_, easy_) != CURLM_OK) succeeded_ = false;
}

Transfer::~Transfer() {
  if (!easy_) return;
  // curl wants the handle detached before it is cleaned up. This also breaks off a transfer that
  // is still running.
  curl().curl_multi_remove_handle(connections_.multi_, easy_);
  curl().curl_easy_cleanup(easy_);
}

void Transfer::configure(const HttpRequest& request, Kind kind) {
  // curl_easy_setopt is variadic and converts nothing, so numbers must be passed as long; a plain
  // int would be read wrongly. Strings given here are copied by curl.
  const auto set = [this](CURLoption option, auto value) { curl().curl_easy_setopt(easy_, option, value); };
  set(CURLOPT_PRIVATE, this);
  set(CURLOPT_URL, request.address.c_str());
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_PROXY, "");
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
  // Otherwise a time-out still waits for the name lookup to return.
  set(CURLOPT_QUICK_EXIT, 1L);
  // A probe ends once it is connected and sends no request, so the rest concerns answers only.
  // There, a request that began with https may be redirected to https alone.
  if (kind == Kind::connect) return set(CURLOPT_CONNECT_ONLY, 1L);

  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, kMostRedirects);
  set(CURLOPT_REDIR_PROTOCOLS_STR, request.address.starts_with("https") ? "https" : "http,https");
  set(CURLOPT_BUFFERSIZE, kReadSize);
  set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
  set(CURLOPT_WRITEDATA, this);
  if (!connections_.trustedCertificates_.empty()) set(CURLOPT_CAINFO, connections_.trustedCertificates_.c_str());
}

// Taking fewer bytes than were offered ends the transfer.
std::size_t Transfer::receive(char* bytes, std::size_t size, std::size_t count, void* transfer) {
  auto& self = *static_cast<Transfer*>(transfer);
  const std::size_t length = size * count;
  // With a limit of 1,048,576 and 1,000,000 bytes held, a piece of 100,000 is refused. The
  // transfer then counts as failed, and the part received is not handed out.
  if (self.body_.size() + length > self.maxBytes_) return 0;
  self.body_.append(bytes, length);
  return length;
}

// Moves the body out, so it can be taken once. A failed transfer gives the default response with
// status 0.
HttpResponse Transfer::takeResponse() {
  if (!succeeded()) return {};
  long status = 0;
  const char* address = "";
  curl().curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
  // The text belongs to the easy handle, so it is copied into the response while the handle still
  // exists.
  curl().curl_easy_getinfo(easy_, CURLINFO_EFFECTIVE_URL, &address);
  return {static_cast<int>(status), std::move(body_), address};
}

}  // namespace wz
