#include "engine/platform/Host.h"

#include <iterator>
#include <utility>
#include <vector>

#include "engine/core/Forever.h"
#include "engine/scene/World.h"

namespace brakkovar {
namespace {

struct Message {
  std::string nodeName;
  std::string name;
  std::string text;
};

using Mailbox = std::vector<Message>;

void Hand(const Message& message, const Node& node) {
  // By index: a listener may add components.
  for (std::size_t i = 0; i < node.Components().size(); ++i) {
    auto* listener = dynamic_cast<HostListener*>(node.Components()[i].get());
    if (listener != nullptr && listener->OnHostMessage(message.name, message.text)) return;
  }
  Log::Warning("{} does not know the host's message {}", message.nodeName, message.name);
}

}  // namespace

void HostMessages::Send(std::string nodeName, std::string message, std::string text) {
  Forever<Mailbox>().push_back({std::move(nodeName), std::move(message), std::move(text)});
}

void HostMessages::Deliver() {
  Mailbox waiting;
  for (Message& message : std::exchange(Forever<Mailbox>(), {})) {
    if (const Ref<Node> node = World::Get().Find(message.nodeName)) {
      Guarded([&] { Hand(message, *node); }, [&] { return "the host's message " + message.name; });
    } else {
      waiting.push_back(std::move(message));
    }
  }
  // Those that wait were sent before any that the listeners sent just now.
  Mailbox& mailbox = Forever<Mailbox>();
  mailbox.insert(mailbox.begin(), std::make_move_iterator(waiting.begin()),
                 std::make_move_iterator(waiting.end()));
}

}  // namespace brakkovar
