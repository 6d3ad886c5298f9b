/*
 * Runs HTTP transfers on one shared curl multi handle, driven by Http::Poll. An HttpCall starts
 * its transfer when constructed and is done once its easy handle is gone. Poll moves data,
 * finishes completed transfers and then runs the callbacks of calls made through Http::Send,
 * dropping those whose owner has died. A count of running transfers lets Poll skip curl when there
 * are none.
 */
#include "engine/net/Http.h"

#include <list>

#include <curl/curl.h>

#include "engine/core/Event.h"
#include "engine/core/Forever.h"

namespace brakkovar {
namespace {

constexpr long kTimeLimitSeconds = 10;
constexpr long kMostRedirects = 5;
constexpr std::size_t kLongestReply = 1 << 20;
constexpr const char* kProtocols = "http,https";

struct Client {
  Client() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
  }

  CURLM* multi;
};

int transfersUnderWay = 0;

struct OwnedCall {
  Ref<const Object> owner;
  std::unique_ptr<HttpCall> call;
  std::function<void(const HttpReply&)> done;
};

using OwnedCalls = std::list<OwnedCall>;

// curl passes an element size of 1, so the third argument is the byte count. Returning less than
// that makes curl stop with CURLE_WRITE_ERROR, which Finish reports as a reply that is too long.
std::size_t Receive(const char* data, std::size_t /*one*/, std::size_t size, void* destination) {
  std::string& text = *static_cast<std::string*>(destination);
  if (text.size() + size > kLongestReply) return 0;
  text.append(data, size);
  return size;
}

void CallBackFinished() {
  OwnedCalls& waiting = Forever<OwnedCalls>();
  // Entries leave the waiting list before any callback runs, so a callback can call Send without
  // disturbing the loop. Those whose owner is gone are moved too, and their transfers are
  // cancelled when `finished` is destroyed.
  OwnedCalls finished;
  for (auto next = waiting.begin(); next != waiting.end();) {
    const auto entry = next++;
    if (!entry->owner || entry->call->IsDone()) finished.splice(finished.end(), waiting, entry);
  }
  for (const OwnedCall& entry : finished) {
    // The owner is checked again because an earlier callback in this round may have destroyed it.
    if (!entry.owner || !entry.done) continue;
    Guarded([&] { entry.done(entry.call->Reply()); }, [&] { return Whereabouts(entry.owner.Get()); });
  }
}

}  // namespace

// curl holds pointers to this object and to its reply text while the transfer runs, so it must not
// move; HttpCall keeps it on the heap.
struct HttpCall::Transfer {
  void Start(const HttpRequest& request);
  void Finish(CURLcode result);
  void Release();

  CURL* handle = nullptr;  // while under way
  curl_slist* headers = nullptr;
  HttpReply reply;
};

void HttpCall::Transfer::Start(const HttpRequest& request) {
  CURLM* multi = Forever<Client>().multi;
  handle = curl_easy_init();
  for (const auto& [name, value] : request.headers) {
    headers = curl_slist_append(headers, fmt::format("{}: {}", name, value).c_str());
  }
  curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
  curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
  curl_easy_setopt(handle, CURLOPT_TIMEOUT, kTimeLimitSeconds);
  curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
  // Requests are rare, so no connection is kept open for the next.
  curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
  // Giving up on a request must not wait for a slow name lookup to end.
  curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &reply.text);
  if (request.body) {
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
    // This option copies the body at once and reads its length from POSTFIELDSIZE, which therefore
    // has to be set first.
    curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, request.body->c_str());
  }
  curl_multi_add_handle(multi, handle);
  ++transfersUnderWay;
}

void HttpCall::Transfer::Finish(CURLcode result) {
  long status = 0;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
  if (result == CURLE_HTTP_RETURNED_ERROR) {
    // Assigning a whole new reply also drops any text that had already arrived.
    reply = {.error = fmt::format("HTTP status {}", status)};
  } else if (result == CURLE_WRITE_ERROR) {
    reply = {.error = "The reply is too long"};
  } else if (result != CURLE_OK) {
    reply = {.error = curl_easy_strerror(result)};
  }
  Release();
}

void HttpCall::Transfer::Release() {
  if (handle == nullptr) return;
  curl_multi_remove_handle(Forever<Client>().multi, handle);
  curl_easy_cleanup(std::exchange(handle, nullptr));
  // curl does not copy the header list, so it is freed only after the handle that uses it.
  curl_slist_free_all(headers);
  --transfersUnderWay;
}

HttpCall::HttpCall(const HttpRequest& request) : transfer(std::make_unique<Transfer>()) {
  if (request.url.empty()) {
    transfer->reply.error = "No address";
  } else {
    transfer->Start(request);
  }
}

HttpCall::~HttpCall() {
  transfer->Release();
}

bool HttpCall::IsDone() const {
  return transfer->handle == nullptr;
}

Routine HttpCall::Finished() const {
  co_await NextFrame();
  while (!IsDone()) co_await NextFrame();
}

const HttpReply& HttpCall::Reply() const {
  return transfer->reply;
}

void Http::Send(const Object& owner, const HttpRequest& request, std::function<void(const HttpReply&)> done) {
  // A request with an empty address is done at once, but its callback still waits for Poll and
  // never runs inside Send.
  Forever<OwnedCalls>().push_back({owner, std::make_unique<HttpCall>(request), std::move(done)});
}

std::string Http::Escape(std::string_view text) {
  const std::string terminated(text);
  const std::unique_ptr<char, void (*)(void*)> escaped(
      curl_easy_escape(nullptr, terminated.c_str(), static_cast<int>(terminated.size())), curl_free);
  return escaped.get();
}

bool Http::IsBusy() {
  return transfersUnderWay > 0;
}

void Http::Poll() {
  if (IsBusy()) {
    CURLM* multi = Forever<Client>().multi;
    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
      void* transfer = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      // The result is passed by value because Finish removes the handle, after which the message
      // is no longer valid.
      static_cast<HttpCall::Transfer*>(transfer)->Finish(message->data.result);
    }
  }
  // Runs even with no transfer under way, since a call without an address finishes without one.
  CallBackFinished();
}

}  // namespace brakkovar
