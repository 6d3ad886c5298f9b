// Requests that never block a frame: http and https only, certificates checked, at most 10 s and 1 MB.
//
//   HttpCall call({.url = url});       in a routine; ending the routine cancels the request
//   co_await call.Finished();
//   if (call.Reply().error) ...
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

namespace brakkovar {

struct HttpRequest {
  std::string url;
  std::optional<std::string> body;  // with one it is a POST, without a GET
  std::vector<std::pair<std::string, std::string>> headers;
};

struct HttpReply {
  std::optional<std::string> error;  // also for a status of 400 or more; never holds the address
  std::string text;
};

// One request, under way from its construction until it is done or destroyed. An empty address fails
// without touching the network.
class HttpCall {
 public:
  explicit HttpCall(const HttpRequest& request);
  ~HttpCall();

  bool IsDone() const;
  // Waits at least until the next frame.
  Routine Finished() const;
  const HttpReply& Reply() const;

 private:
  friend class Http;
  struct Transfer;

  std::unique_ptr<Transfer> transfer;
};

class Http {
 public:
  // Calls back at the start of a later frame, unless the owner is gone by then.
  static void Send(const Object& owner, const HttpRequest& request,
                   std::function<void(const HttpReply&)> done);

  // Makes a text safe as a value in an address's query.
  static std::string Escape(std::string_view text);

  // Whether a request is under way. A driver on a virtual clock gives it real time.
  static bool IsBusy();
  // For the engine's loop.
  static void Poll();
};

}  // namespace brakkovar
