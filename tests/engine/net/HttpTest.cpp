#include <thread>

#include <httplib.h>

#include "engine/net/Http.h"
#include "engine/scene/World.h"
#include "support/Testing.h"

namespace brakkovar {
namespace {

using testing::HasSubstr;
using testing::Optional;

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
    server.Get("/huge", [](const Request&, Response& reply) { reply.body.assign((1 << 20) + 1, 'x'); });
    server.Get("/local", [](const Request&, Response& reply) { reply.set_redirect("file:///dev/null"); });
    address = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
    serving = std::jthread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  ~HttpTest() override { server.stop(); }

  static void Settle() {
    do {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      RunFrames(1);
    } while (Http::IsBusy());
  }

  HttpReply Fetch(const HttpRequest& request) {
    std::optional<HttpReply> answer;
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
  owner.AddComponent<Component>().StartRoutine(
      Download(address + "/query?q=" + Http::Escape("a&q=b #é"), &text));
  Settle();
  EXPECT_EQ(text, "a&q=b #é");
}

TEST_F(HttpTest, EveryFailureIsAnErrorWithoutText) {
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

TEST_F(HttpTest, ARequestEndsWithItsOwner) {
  std::string text = "untouched";
  Http::Send(owner, {.url = address + "/query"}, [&](const HttpReply&) { text = "called"; });
  owner.AddComponent<Component>().StartRoutine(Download(address + "/query", &text));
  World::Get().Clear();
  RunFrames(1);
  EXPECT_FALSE(Http::IsBusy());
  EXPECT_EQ(text, "untouched");
}

}  // namespace
}  // namespace brakkovar
