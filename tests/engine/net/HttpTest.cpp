/*
 * Sends requests to a small server that runs on its own thread in the same process. A request
 * belongs to a node, and its reply arrives while frames run, either in a callback or in a routine
 * that awaits the call. The tests therefore run frames until Http is no longer busy, and then
 * compare the text or the error.
 */
#include <thread>

#include <httplib.h>

#include "engine/net/Http.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/World.h"
#include "support/Testing.h"

namespace brakkovar {
namespace {

using testing::HasSubstr;
using testing::Optional;

// This is the largest reply accepted: 1048576 bytes pass, and one more is an error.
constexpr std::size_t kMegabyte = 1 << 20;

class HttpTest : public testing::Test {
 protected:
  HttpTest() {
    using httplib::Request;
    using httplib::Response;
    server.Get("/query",
               [](const Request& asked, Response& reply) { reply.body = asked.get_param_value("q"); });
    server.Post("/echo", [](const Request& asked, Response& reply) {
      reply.body = asked.get_header_value("Content-Type") + " " + asked.body;
    });
    server.Get("/huge", [](const Request&, Response& reply) { reply.body.assign(kMegabyte + 1, 'x'); });
    server.Get("/large", [](const Request&, Response& reply) { reply.body.assign(kMegabyte, 'x'); });
    server.Get("/local", [](const Request&, Response& reply) { reply.set_redirect("file:///dev/null"); });
    address = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
    // The port is bound before the thread starts, so the address is already known. The wait that
    // follows keeps stop() from coming before the server listens.
    serving = std::jthread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  // Makes listen_after_bind() return. The thread is declared after the server, so it is joined
  // while the server still exists.
  ~HttpTest() override { server.stop(); }

  static void Settle() {
    do {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      RunFrames(1);
    } while (Http::IsBusy());
  }

  HttpReply Fetch(const HttpRequest& request) {
    std::optional<HttpReply> answer;
    // The callback refers to a local, so Fetch() must not return before the request is over. The
    // check below shows that Send() did not answer at once.
    Http::Send(owner, request, [&](const HttpReply& reply) { answer = reply; });
    EXPECT_FALSE(answer);
    Settle();
    return answer.value();
  }

  httplib::Server server;
  std::string address;
  std::jthread serving;
  Node& owner = Node::Create("Owner");
};

// The address is taken by value because the routine lives on after the call that creates it; the
// target of the pointer must outlive the routine.
Routine Download(std::string url, std::string* text) {
  const HttpCall call({.url = url});
  co_await call.Finished();
  *text = call.Reply().text;
}

TEST_F(HttpTest, CarriesQueriesBodiesAndHeaders) {
  const HttpReply posted = Fetch({address + "/echo", "{\"é\":1}", {{"Content-Type", "application/json"}}});
  EXPECT_EQ(posted.text, "application/json {\"é\":1}");
  EXPECT_FALSE(posted.error);

  std::string text;
  // Unescaped, the & would begin a second q and the # a fragment that is not sent.
  owner.AddComponent<Component>().StartRoutine(
      Download(address + "/query?q=" + Http::Escape("a&q=b #é"), &text));
  Settle();
  EXPECT_EQ(text, "a&q=b #é");
}

TEST_F(HttpTest, EveryFailureIsAnErrorWithoutText) {
  // The server's redirect to a file address has to fail just like asking for one directly.
  const std::pair<std::string, const char*> cases[] = {{"", "No address"},
                                                       {address + "/missing", "404"},
                                                       {address + "/huge", "too long"},
                                                       {"file:///dev/null", "protocol"},
                                                       {address + "/local", "protocol"},
                                                       {"http://127.0.0.1:1/", "connect"}};
  for (const auto& [url, error] : cases) {
    const HttpReply reply = Fetch({.url = url});
    EXPECT_THAT(reply.error, Optional(HasSubstr(error))) << url;
    EXPECT_EQ(reply.text, "");
  }
}

TEST_F(HttpTest, AReplyMayFillItsLimit) {
  EXPECT_EQ(Fetch({.url = address + "/large"}).text.size(), kMegabyte);
}

TEST_F(HttpTest, ASilentServerIsGivenUpAfterTenSeconds) {
  using namespace std::chrono_literals;
  // It takes the connection and never answers.
  httplib::Server silent;
  const std::string url = fmt::format("http://127.0.0.1:{}/", silent.bind_to_any_port("127.0.0.1"));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_THAT(Fetch({.url = url}).error, Optional(HasSubstr("Timeout")));
  // The lower bound shows that the client really waited and was not turned away at once.
  EXPECT_GT(std::chrono::steady_clock::now() - start, 9s);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
}

TEST_F(HttpTest, ASelfSignedCertificateIsRefused) {
  const std::string pem = DataFolder::Path() + "server.pem";
  // Key and certificate go into the same file, which then serves as both arguments of the server.
  const std::string make = fmt::format(
      "openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 -keyout '{0}' -out '{0}' 2> /dev/null",
      pem);
  ASSERT_EQ(std::system(make.c_str()), 0);
  httplib::SSLServer impostor(pem.c_str(), pem.c_str());
  ASSERT_TRUE(impostor.is_valid());
  const std::string url = fmt::format("https://127.0.0.1:{}/", impostor.bind_to_any_port("127.0.0.1"));
  const std::jthread listening([&] { impostor.listen_after_bind(); });
  while (!impostor.is_running()) std::this_thread::yield();

  EXPECT_THAT(Fetch({.url = url}).error, Optional(HasSubstr("certificate")));
  // Without this, the thread would not end and the join in its destructor would wait forever.
  impostor.stop();
}

TEST_F(HttpTest, ARequestEndsWithItsOwner) {
  std::string text = "untouched";
  Http::Send(owner, {.url = address + "/query"}, [&](const HttpReply&) { text = "called"; });
  owner.AddComponent<Component>().StartRoutine(Download(address + "/query", &text));
  // Clearing the world ends the owner and with it both the callback and the routine, so neither
  // may change the text. The owner must not be used afterwards.
  World::Get().Clear();
  RunFrames(1);
  EXPECT_FALSE(Http::IsBusy());
  EXPECT_EQ(text, "untouched");
}

}  // namespace
}  // namespace brakkovar
