/// The player market, a window over the lobby in which gold is sold for diamonds.
#pragma once

#include "shop/market/LotPage.h"
#include "ui/shapes/Popup.h"

namespace cardhall {

class BusinessScene : public Popup {
public:
    static constexpr PopupStyle kStyle{.tag = 981, .z = 702, .slide = Slide::None};

    enum class Page { Market = 1, OwnLots = 2 };

    /// In place of an open one, which takes its dialogs with it.
    static BusinessScene& startBusinessScene(Page first = Page::Market);
    /// With the question about a purchase; the sell dialog and the quick purchase stay.
    static void stopBusinessScene();

    explicit BusinessScene(Page first);

    /// Reloads the page that is shown.
    void toUpdateList();

protected:
    bool onBackKey() override;

private:
    void addHeader();
    void refreshHeader();
    void tabCallback(int tab);
    void topUp(int buttonTag);

    Weak<LotPage> page_;
};

}  // namespace cardhall
