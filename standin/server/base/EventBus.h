/// Lets features tell one another what happened without knowing one another.
#pragma once

#include <functional>
#include <map>
#include <typeindex>
#include <vector>

namespace standin {

class EventBus {
public:
    /// For the life of the server. Call it from a feature's constructor, never from a listener.
    template <class Event>
    void on(std::function<void(const Event&)> listener) {
        listeners_[typeid(Event)].push_back(
            [listener](const void* event) { listener(*static_cast<const Event*>(event)); });
    }

    /// The listeners run at once, inside the caller's transaction.
    template <class Event>
    void publish(const Event& event) {
        for (const auto& listener : listeners_[typeid(Event)]) listener(&event);
    }

private:
    std::map<std::type_index, std::vector<std::function<void(const void*)>>> listeners_;
};

}  // namespace standin
