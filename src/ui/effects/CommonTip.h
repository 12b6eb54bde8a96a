/// The see-through layer over a screen that plays hints and celebrations. It takes no touches.
#pragma once

#include "ui/Style.h"

namespace cardhall {

/// It covers the window from the start; add it with a z alone. All but the hint end by themselves.
class CommonTip : public Layer {
public:
    /// The usual z-order.
    static constexpr int kZ = 1000;

    /// Where a shower's purse stands and its coins land.
    struct Shower {
        float purseY;
        int purseZ;
        int lowestLanding;
        int starsInRow = 0;  ///< so many of the stars stand side by side; the others are scattered
    };

    CommonTip();

    /// One line on a plate, until it is hidden or replaced.
    void showHint(std::string text);
    void hideHint();

    /// A turning light behind a growing "+amount", for 3 s. The God of Wealth's stands lower.
    void showMoneyLight(int amount) { lightAmount(amount, 0, 0); }
    void showCaishenMoneyLight(int amount) { lightAmount(amount, 100, 3); }
    void showHintLight(std::string text);
    /// "+amount" or "-amount", rising from the point for a second.
    void showMoneyHint(Point from, bool gain, int amount);

    /// Stars that drift for as long as the layer lives.
    void startStar();

    /// Coins fall into a purse.
    void startCoin(float seconds) { startShower(seconds, {100, 3, 160}); }
    void startCaishenCoin(float seconds) { startShower(seconds, {50, 0, 110}); }
    void startShower(float seconds, const Shower& shower);
    void cleanCoins();

private:
    CharMapLabel& addNumber(std::string text, Point position, int z);
    void lightAmount(int amount, float lowering, int z);
    void addLight(Point position);
    void addStar();
    void dropCoin();
    void flashStar();

    Shower shower_{};
    int coins_ = 0;
    int flashes_ = 0;
};

}  // namespace cardhall
