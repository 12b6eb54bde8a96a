/// The ordinary button, which clicks and reports its tag.
#pragma once

#include "ui/Style.h"

namespace cardhall {

/// The pictures of a button or a tab.
struct Look {
    /// "common-ok" means "common-ok01.png", pressed "common-ok02.png". A name with ".png" serves for both.
    Look(std::string_view name);
    Look(const char* name) : Look(std::string_view(name)) {}
    Look(const std::string& name) : Look(std::string_view(name)) {}
    Look(std::string normal, std::string pressed, std::string disabled = {})
        : normal(std::move(normal)), pressed(std::move(pressed)), disabled(std::move(disabled)) {}

    /// As the first form, with "03.png" while disabled.
    static Look withDisabled(std::string_view stem);

    std::string normal;
    std::string pressed;
    std::string disabled;
};

/// Centre-anchored. The picture, centred in the declared size, is the hit area; so that size matters
/// only under another anchor, and is the picture's unless given.
class KXButton : public Node {
public:
    explicit KXButton(const Look& look, Selector selector = {}, Size declared = {});

    void initImages(const Look& look);
    void setSelector(Selector selector) { selector_ = std::move(selector); }

    /// Only a button with a disabled picture can be disabled, or counts as enabled.
    void setEnabled(bool enabled);
    bool isEnabled() const { return hasDisabledLook_ && item_.isEnabled(); }

    /// The picture in the parent's space: what a player sees of the button, and where it is hit.
    Rect pictureBox() const { return transformToParent().apply(item_.box()); }

private:
    void menuCallback();

    MenuItem& item_;
    Selector selector_;
    bool hasDisabledLook_ = false;
};

/// `addButton(panel, {.at = {90, 40}, .tag = Tag::Buy}, "shop-buy", {this, &Shop::kxCallback})`
inline KXButton& addButton(Node& parent, const Place& place, const Look& look, Selector selector,
                           Size declared = {}) {
    return parent.add<KXButton>(place, look, std::move(selector), declared);
}

/// A button that is hit in its whole declared size, swallows touches even while disabled, and may have a
/// caption.
class KXButtonExt : public Node {
public:
    KXButtonExt(Size size, Look look, Selector selector = {});

    void setText(std::string text, float fontSize, Color color, Point position, Point anchor = kCenter);
    void setSelector(Selector selector) { selector_ = std::move(selector); }
    void setEnabled(bool enabled);

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override { setPressed(isTouchInside(touch)); }
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch&) override { setPressed(false); }

private:
    bool isTouchInside(const Touch& touch) const { return hits(touch.location); }
    void setPressed(bool pressed);

    Look look_;
    Sprite& face_;
    Selector selector_;
    bool enabled_ = true;
    bool pressed_ = false;
};

}  // namespace cardhall
