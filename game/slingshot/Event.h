#pragma once
// A list of handlers that a sender raises in order. A handler is a member function of a
// subscriber; subscribing the same one twice calls it twice, and unsubscribing removes one
// subscription of exactly that subscriber and member function. Handlers may subscribe or
// unsubscribe while the event is being raised: the change applies from the next raise.

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

namespace sg {

template <class Sender, class Args>
class Event {
 public:
  template <class T>
  using Method = void (T::*)(Sender&, const Args&);

  template <class T>
  void subscribe(T& subscriber, Method<T> method) {
    handlers_.push_back(std::make_shared<const Handler>(
        Handler{&subscriber,
                [method](const std::type_info& type, const void* other) {
                  return type == typeid(Method<T>) && *static_cast<const Method<T>*>(other) == method;
                },
                [&subscriber, method](Sender& sender, const Args& args) { (subscriber.*method)(sender, args); }}));
  }

  template <class T>
  void unsubscribe(T& subscriber, Method<T> method) {
    for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
      if ((*it)->subscriber == &subscriber && (*it)->isMethod(typeid(Method<T>), &method)) {
        handlers_.erase(it);
        return;
      }
    }
  }

  bool hasSubscribers() const { return !handlers_.empty(); }
  int subscriberCount() const { return static_cast<int>(handlers_.size()); }

  void raise(Sender& sender, const Args& args) {
    // The handlers of this moment; a raise from inside a handler takes a list of its own.
    std::vector<std::shared_ptr<const Handler>> nested;
    auto& snapshot = raising_ ? nested : snapshot_;
    snapshot.assign(handlers_.begin(), handlers_.end());
    bool outer = !raising_;
    raising_ = true;
    for (const auto& handler : snapshot) handler->call(sender, args);
    if (outer) {
      raising_ = false;
      snapshot_.clear();  // keeps its room for the next raise
    }
  }

 private:
  struct Handler {
    const void* subscriber;
    std::function<bool(const std::type_info&, const void*)> isMethod;
    std::function<void(Sender&, const Args&)> call;
  };
  std::vector<std::shared_ptr<const Handler>> handlers_;
  std::vector<std::shared_ptr<const Handler>> snapshot_;
  bool raising_ = false;
};

}  // namespace sg
