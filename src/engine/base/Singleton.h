/// Objects that exist once, are made on first use, and can all be ended so that the game starts afresh.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

namespace engine {

/// Destroys every singleton, the youngest first. Call it at exit, with no other thread using them.
void destroySingletons();

namespace detail {
std::recursive_mutex& singletonMutex();
void addSingleton(std::function<void()> destroy);
}  // namespace detail

/// Derive as `class Sound : public Singleton<Sound>`, with a public constructor. A singleton whose
/// destructor needs another one asks for it in its constructor, which makes that one the older.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& getInstance() {
        if (T* existing = instance_.load(std::memory_order_acquire)) return *existing;
        const std::lock_guard lock(detail::singletonMutex());
        if (!instance_) {
            auto made = std::make_shared<T>();
            instance_ = made.get();
            detail::addSingleton([made = std::move(made)]() mutable {
                made.reset();
                instance_ = nullptr;
            });
        }
        return *instance_;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline std::atomic<T*> instance_ = nullptr;
};

}  // namespace engine
