/// The television at the card table, on which a side game is played without leaving the seat.
#pragma once

#include "ui/Style.h"

namespace cardhall {

class TV : public Layer {
public:
    static constexpr int kTag = 610;

    static TV& startTV();
    static void stopTV();

    TV();

protected:
    bool onTouchBegan(const Touch&) override { return true; }
    bool onBackKey() override;

private:
    void initTV(int tab);
    void returnToTable() const;

    Node& screen_;
    const int tableLocation_;
};

}  // namespace cardhall
