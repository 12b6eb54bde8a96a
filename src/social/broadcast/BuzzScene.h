/// The panel of the world broadcast and the friends, which lies over any screen.
#pragma once

#include "engine/widgets/EditBox.h"
#include "ui/shapes/Popup.h"

namespace cardhall {

class BuzzScene : public Popup {
public:
    static constexpr PopupStyle kStyle{.tag = 1749, .slide = Slide::None};
    static constexpr Size kPageSize{900, 572};
    enum Tab { kWorld = 1, kFriends = 2 };

    static BuzzScene& startBuzzScene() { return open<BuzzScene>(); }
    static void stopBuzzScene() { dismiss(kStyle.tag); }

    /// Null unless the panel is open on that page.
    template <class Page>
    static Page* shown() {
        const BuzzScene* scene = find<BuzzScene>();
        return scene ? dynamic_cast<Page*>(scene->page_.get()) : nullptr;
    }

    BuzzScene();

protected:
    bool onBackKey() override;

private:
    void initBuzzScene(int tab);

    Weak<Node> page_;
};

/// The line of input that the panel's pages share; `left` is the left end of its centre line.
EditBox& addPanelInput(Node& page, Point left, float width, std::string placeholder,
                       std::size_t maxCharacters);

}  // namespace cardhall
