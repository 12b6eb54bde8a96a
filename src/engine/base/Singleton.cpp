/*
 * Keeps one destroyer for each singleton, in the order in which they were finished, and runs them
 * from the back, so one made inside another's constructor outlives it.
 */
#include "engine/base/Singleton.h"

#include <vector>

namespace engine {
namespace {

/// Ends whatever is left when the process exits without having called destroySingletons().
struct Registry {
    ~Registry() { destroyAll(); }

    void destroyAll() {
        while (!destroyers.empty()) {
            const auto destroy = std::move(destroyers.back());
            // Removed before it runs, because a destructor may make a new singleton, whose
            // destroyer the loop then finds at the back.
            destroyers.pop_back();
            destroy();
        }
    }

    std::recursive_mutex mutex;
    std::vector<std::function<void()>> destroyers;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

}  // namespace

void destroySingletons() {
    registry().destroyAll();
}

std::recursive_mutex& detail::singletonMutex() {
    return registry().mutex;
}

void detail::addSingleton(std::function<void()> destroy) {
    registry().destroyers.push_back(std::move(destroy));
}

}  // namespace engine
