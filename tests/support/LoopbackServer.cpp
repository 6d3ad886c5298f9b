/*
 * Runs a small HTTP server on the local machine, so that network code can be tested against
 * answers chosen by the test. The server works on its own threads while the test runs frames. One
 * mutex guards the answer, the hold flag and the recorded requests that both sides use.
 */
#include "support/LoopbackServer.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <fmt/core.h>
#include <httplib.h>

#include "engine/net/Http.h"
#include "engine/platform/Device.h"
#include "support/Testing.h"

namespace brakkovar {
namespace {

// The server's threads need real time, which running frames alone does not give them. The deadline
// turns a request that never ends into a failed check instead of a hang.
void RunInRealTimeUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!done() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    RunFrames(1);
  }
  EXPECT_TRUE(done());
}

}  // namespace

struct LoopbackServer::State {
  httplib::Server server;
  std::thread thread;
  int port = 0;

  std::mutex mutex;
  std::condition_variable released;
  bool isHeld = false;
  std::string answer = "{}";
  int status = 200;
  std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {
  Device::AssumeNetworkReachable(true);
  state->server.set_keep_alive_max_count(1);
  const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(state->mutex);
    // Recorded before the wait, so a test can see that a request has arrived while its answer is
    // held back.
    state->requests.push_back(
        {request.matches[1], request.target, request.get_header_value("Content-Type"), request.body});
    // Waiting gives up the mutex, so the test can still call AnswerWith, Requests and Release. The
    // answer is read afterwards, so a held request gets the latest one.
    state->released.wait(lock, [this] { return !state->isHeld; });
    response.status = state->status;
    response.set_content(state->answer, "application/json");
  };
  state->server.Get("/(.*)", answer);
  state->server.Post("/(.*)", answer);
  // Binding comes before the thread starts, so the free port it picked is known to Address.
  state->port = state->server.bind_to_any_port("127.0.0.1");
  state->thread = std::thread([this] { state->server.listen_after_bind(); });
  while (!state->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  Stop();
}

std::string LoopbackServer::Address() const {
  return fmt::format("http://127.0.0.1:{}", state->port);
}

void LoopbackServer::AnswerWith(std::string text, int status) {
  const std::lock_guard lock(state->mutex);
  state->answer = std::move(text);
  state->status = status;
}

void LoopbackServer::Hold() {
  const std::lock_guard lock(state->mutex);
  state->isHeld = true;
}

void LoopbackServer::Release() {
  const std::lock_guard lock(state->mutex);
  state->isHeld = false;
  state->released.notify_all();
}

void LoopbackServer::Stop() {
  // A held handler would otherwise never return, and the join would wait for it for ever. The
  // joinable check lets the destructor call this again after an explicit Stop.
  Release();
  state->server.stop();
  if (state->thread.joinable()) state->thread.join();
}

void LoopbackServer::FinishRequests() {
  RunInRealTimeUntil([] { return !Http::IsBusy(); });
}

void LoopbackServer::AwaitRequests(int count) const {
  RunInRealTimeUntil([&] { return std::ssize(Requests()) >= count; });
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::lock_guard lock(state->mutex);
  return state->requests;
}

}  // namespace brakkovar
