// A web server on the loopback. It keeps what it is sent, and answers every request with the same text.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace brakkovar {

class LoopbackServer {
 public:
  struct Request {
    std::string path;    // without its first slash
    std::string target;  // the path and the query, as they were sent
    std::string contentType;
    std::string body;
  };

  LoopbackServer();
  ~LoopbackServer();

  std::string Address() const;
  void AnswerWith(std::string text, int status = 200);
  // Keeps the replies back until Release.
  void Hold();
  void Release();
  void Stop();

  // Gives the requests under way real time, and runs frames until all have been handled.
  static void FinishRequests();
  // Runs frames until so many requests have arrived.
  void AwaitRequests(int count) const;
  std::vector<Request> Requests() const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace brakkovar
