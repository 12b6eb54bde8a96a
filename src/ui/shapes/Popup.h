/// The base of every pop-up: a panel over the scene that keeps touches from what lies beneath.
#pragma once

#include "ui/widgets/KXButton.h"

namespace cardhall {

/// Where the panel comes from and goes back to.
enum class Slide { FromTop, FromBottom, FromLeft, FromRight, None };

struct PopupStyle {
    int tag;
    int z = tag;
    int dim = 100;  ///< the opacity of the black over the scene; 0 for none
    Slide slide = Slide::FromTop;
    bool closesOnOutsideTap = false;
};

/// A pop-up class has a `static constexpr PopupStyle kStyle`, builds on panel() in its constructor,
/// and is opened with `Popup::open<Setting>(args...)`.
class Popup : public Layer {
public:
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr int kPanelTag = 10;

    /// Opens it on the scene, in place of whatever has its tag.
    template <class T, class... Args>
    static T& open(Args&&... args) {
        return openOn<T>(director().scene(), std::forward<Args>(args)...);
    }

    template <class T, class... Args>
    static T& openOn(Node& parent, Args&&... args) {
        auto popup = std::make_unique<T>(std::forward<Args>(args)...);
        parent.removeChild(popup->tag());
        return parent.adopt({}, std::move(popup));
    }

    /// The one on the scene, closing or not; null when there is none.
    template <class T>
    static T* find() {
        return director().scene().child<T>(T::kStyle.tag);
    }

    /// Closes the scene's pop-up with that tag and tells whether there was one, which suits a back key:
    /// `if (!Popup::dismiss(QuickBuy::kStyle.tag)) leave();`
    static bool dismiss(NodeTag tag);

    /// Closes the topmost pop-up over `screen` and tells whether there was one. A back key that opens a
    /// dialog or closes its screen asks this first, so that the dialog never opens out of sight beneath
    /// another pop-up, where the next tap would reach its buttons unseen, and nothing closes beneath one.
    /// Pop-ups beneath or inside `screen`, pages of a panel that take no touches of their own and pop-ups
    /// already closing do not count.
    static bool dismissTopmost(const Node& screen);

    /// Slides out and goes. From now on its buttons take no presses.
    void close();
    bool isClosing() const { return closing_; }

    /// The owner to whom report() speaks.
    void setSelector(Selector selector) { selector_ = std::move(selector); }

protected:
    /// The panel rests at the window's centre unless the constructor moves it.
    Popup(const PopupStyle& style, std::string_view panelPicture);

    Sprite& panel() const { return panel_; }
    /// The title picture, in the usual place under the panel's top edge.
    void addTitle(std::string_view picture, NodeTag tag = {});
    /// The usual cross, `offset` from the panel's top-right corner; it closes unless given a selector.
    KXButton& addCloseButton(NodeTag tag, Point offset = {}, Selector selector = {});

    const Selector& selector() const { return selector_; }
    void report(int result) const { selector_(result); }
    /// In this order, so that the owner may open another pop-up.
    void closeAndReport(int result);

    /// What closing does besides sliding out, whoever closes it.
    virtual void onClose() {}
    virtual bool isOnPanel(Point world) const { return panel_.worldBox().contains(world); }
    /// A tap that began and ended outside the panel, when the style lets that close it.
    virtual void onOutsideTap() { close(); }
    /// The panel's place while out of sight.
    virtual Point hiddenPosition() const;

    void onEnter() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override { metPanel_ |= isOnPanel(touch.location); }
    void onTouchEnded(const Touch& touch) override;
    bool onWheel(Point, float) override { return true; }

private:
    PopupStyle style_;
    Sprite& panel_;
    Selector selector_;
    bool closing_ = false;
    bool metPanel_ = false;  ///< the current touch has been on the panel
};

}  // namespace cardhall
