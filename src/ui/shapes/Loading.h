/// The busy spinner, which dims the window and takes every touch while somebody waits.
#pragma once

#include "ui/Style.h"

namespace cardhall {

/// A scene has one spinner, however many wait. It goes when the last of them stops or is itself removed.
class Loading : public Layer {
public:
    static constexpr int kTag = 99999;

    /// `owner` is the node that waits, not the scene. Starting twice is starting once.
    static void startLoading(Node& owner, std::string title = {});
    static void stopLoading(Node& owner) { owner.removeChild(kTag); }

    Loading();

    void setTitle(std::string title);

protected:
    bool onTouchBegan(const Touch&) override { return true; }
    bool onWheel(Point, float) override { return true; }

private:
    class Hold;

    int holds_ = 0;
};

}  // namespace cardhall
