/// Pages side by side that a swipe turns. Its owner hears the number of each new page.
#pragma once

#include "ui/Style.h"

namespace cardhall {

class VenuePager : public Layer {
public:
    static constexpr Size kPageSize{800, 480};

    VenuePager();

    /// Only touches that begin in this band of the window turn pages.
    void setMaxMinY(float maxY, float minY);
    void setSelector(Selector selector) { selector_ = std::move(selector); }
    /// An empty page after the others, tagged with its number.
    Node& addPage();
    /// At once, and without sound or report.
    void goToPage(int page);

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    static Point positionOf(int page) { return {-page * kPageSize.width, 0}; }
    void slideToPage(int page);

    Selector selector_;
    float minY_ = 0;
    float maxY_ = 0;
    float followedX_ = 0;  ///< of the last finger position that the pages followed
    int pageCount_ = 0;
    int page_ = 0;
};

}  // namespace cardhall
