/// The cars on sale with their names and prices, which the server is asked for once a run.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/Style.h"

namespace cardhall {

struct CarOffer {
    int id = 0;
    std::string name;
    int price = 0;  ///< in diamonds
};

/// Calls `loaded` at once when the list is there already. Otherwise `owner` waits for it under the spinner;
/// a failure is told to the player, `loaded` is not called, and the next call asks again.
void loadCarList(Node& owner, std::function<void()> loaded);

/// In the server's order; empty until the list is loaded.
std::vector<CarOffer> carList();

/// Of car 1 to 9; empty until the list is loaded, and for a car that it lacks.
std::string carName(int id);

}  // namespace cardhall
