/// The own garage, where the player chooses the car in use.
#pragma once

#include "ui/Style.h"

namespace cardhall {

class UserCarport : public Layer {
public:
    UserCarport();

private:
    void addCar(Node& row, Point center, int car);
    void reload();
    void kxCallback(int tag);
};

}  // namespace cardhall
