#include "engine/base/Arrivals.h"

#include <atomic>

namespace engine {

Moment nextMoment() {
    static std::atomic<Moment> last = 0;
    return ++last;
}

}  // namespace engine
