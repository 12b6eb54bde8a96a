/*
 * Fetches the car offers once and then rebuilds them from the stored reply at each call of
 * carList. The loaded flag gates that reading, so it has to be set before the waiting callback
 * runs.
 */
#include "shop/CarList.h"

#include "ui/Ui.h"

namespace cardhall {

void loadCarList(Node& owner, std::function<void()> loaded) {
    if (model().carListLoaded) return loaded();
    request(owner, api().doCarShopGet(), [loaded = std::move(loaded)](const Reply& reply) {
        if (!reply.ok()) return GameToast::showGameToast("信息获取错误");
        model().carListLoaded = true;
        loaded();
    });
}

std::vector<CarOffer> carList() {
    std::vector<CarOffer> cars;
    if (!model().carListLoaded) return cars;
    for (const JsonView car : api().slot(Api::MotoringList).data()["motorings"]) {
        cars.push_back({car["id"].asInt(), car["name"].asString(), car["rmb"].asInt()});
    }
    return cars;
}

std::string carName(int id) {
    const std::vector<CarOffer> cars = carList();  // its order tells the model, whatever the offers' ids
    // Id 1 names the first offer; 0, or 10 among nine offers, gives an empty name.
    return id >= 1 && id <= std::ssize(cars) ? cars[id - 1].name : "";
}

}  // namespace cardhall
