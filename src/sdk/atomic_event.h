#pragma once
// A multicast event whose handler list is replaced as a whole: subscribing and unsubscribing
// build a new list and publish it with a compare-and-swap loop, so raising never sees a half
// edited list and needs no lock.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace sdk {

template <class... Args>
class AtomicEvent {
 public:
  using Handler = std::function<void(Args...)>;
  using Id = uint64_t;  // 0 is never handed out

  AtomicEvent() = default;
  AtomicEvent(const AtomicEvent&) = delete;
  AtomicEvent& operator=(const AtomicEvent&) = delete;

  Id Subscribe(Handler handler) {
    if (!handler) return 0;
    const Id id = nextId_.fetch_add(1) + 1;
    update([&](List& l) { l.push_back({id, handler}); });
    return id;
  }
  void Unsubscribe(Id id) {
    update([&](List& l) { std::erase_if(l, [id](const Entry& e) { return e.id == id; }); });
  }
  void Clear() {
    update([](List& l) { l.clear(); });
  }

  bool HasSubscribers() const { return !snapshot()->empty(); }
  size_t Count() const { return snapshot()->size(); }
  std::vector<Id> Ids() const {
    std::vector<Id> ids;
    for (const Entry& e : *snapshot()) ids.push_back(e.id);
    return ids;
  }
  // Runs the handlers subscribed when the call began, in the order they were added.
  void Raise(Args... args) const {
    auto list = snapshot();
    for (const Entry& e : *list) e.handler(args...);
  }

 private:
  struct Entry {
    Id id;
    Handler handler;
  };
  using List = std::vector<Entry>;
  using Ptr = std::shared_ptr<const List>;

  template <class Edit>
  void update(Edit edit) {
    Ptr seen = snapshot();
    for (;;) {
      auto next = std::make_shared<List>(*seen);
      edit(*next);
      if (publish(seen, Ptr(std::move(next)))) return;
    }
  }

#if defined(__cpp_lib_atomic_shared_ptr)
  Ptr snapshot() const { return list_.load(); }
  bool publish(Ptr& seen, Ptr next) { return list_.compare_exchange_weak(seen, std::move(next)); }
  std::atomic<Ptr> list_{std::make_shared<const List>()};
#else
  // The web build's standard library has no std::atomic<std::shared_ptr> yet; the atomic
  // free functions on a shared_ptr do the same.
  Ptr snapshot() const { return std::atomic_load(&list_); }
  bool publish(Ptr& seen, Ptr next) {
    return std::atomic_compare_exchange_weak(&list_, &seen, std::move(next));
  }
  Ptr list_ = std::make_shared<const List>();
#endif
  std::atomic<Id> nextId_{0};
};

}  // namespace sdk
