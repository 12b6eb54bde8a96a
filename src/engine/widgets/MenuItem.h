/// A picture that can be pressed: it swallows a touch that begins on it and fires when that ends on it.
#pragma once

#include <string>

#include "engine/scene/Sprite.h"

namespace engine {

class MenuItem : public Sprite {
public:
    /// An empty `pressed` or `disabled` means the normal picture. The normal picture is the hit area.
    explicit MenuItem(std::string normal, std::string pressed = {}, std::string disabled = {});

    void setPictures(std::string normal, std::string pressed = {}, std::string disabled = {});
    void onActivate(Callback<> callback) { activated_ = std::move(callback); }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

protected:
    virtual void activate() { activated_(); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    void setPressed(bool pressed);
    void showState();

    std::string normalPicture_;
    std::string pressedPicture_;
    std::string disabledPicture_;
    Callback<> activated_;
    bool enabled_ = true;
    bool pressed_ = false;
};

}  // namespace engine
