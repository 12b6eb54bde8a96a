/// Pointers and callbacks that notice when their object is gone.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

/// The base of everything that can be held weakly. A node is gone from the moment it is removed.
class Mortal {
public:
    Mortal() = default;
    Mortal(const Mortal&) = delete;
    Mortal& operator=(const Mortal&) = delete;

    std::weak_ptr<const void> lifetime() const { return alive_; }
    bool isGone() const { return !alive_; }

protected:
    ~Mortal() = default;
    void endLifetime() { alive_.reset(); }

private:
    std::shared_ptr<const void> alive_ = std::make_shared<char>();
};

/// A pointer that turns null when its object is gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : object_(object), lifetime_(object ? object->lifetime() : std::weak_ptr<const void>()) {}

    T* get() const { return lifetime_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> lifetime_;
};

/// A call to an owner that does nothing once the owner is gone. Written `{this, &Shop::kxCallback}` or
/// `{this, [this](int tag) { ... }}`; a handler that has no use for the arguments may leave them out.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <std::derived_from<Mortal> Owner, class Handler>
    Callback(Owner* owner, Handler handler)
        : lifetime_(owner->lifetime()), call_([owner, handler](Args... args) {
              if constexpr (!std::is_member_function_pointer_v<Handler>) {
                  (void)owner;
                  invoke(handler, args...);
              } else if constexpr (std::invocable<Handler, Owner*, Args&...>) {
                  (owner->*handler)(args...);
              } else {
                  (((void)args), ...);
                  (owner->*handler)();
              }
          }) {}

    void operator()(Args... args) const {
        if (!*this) return;
        const auto call = call_;  // the handler may replace this very callback
        call(args...);
    }

    explicit operator bool() const { return !lifetime_.expired(); }

private:
    template <class Handler>
    static void invoke(const Handler& handler, [[maybe_unused]] Args&... args) {
        if constexpr (std::invocable<const Handler&, Args&...>) {
            handler(args...);
        } else {
            handler();
        }
    }

    std::weak_ptr<const void> lifetime_;
    std::function<void(Args...)> call_;
};

}  // namespace engine
