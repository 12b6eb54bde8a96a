/*
 * Keeps one menu item per tag and redraws them all when the current tab changes.
 */
#include "ui/widgets/KXTab.h"

#include "core/Sound.h"

namespace cardhall {

void KXTab::addItem(const Look& look, Point position, NodeTag tag) {
    auto& picture = replace<MenuItem>({.at = position, .tag = tag, .z = 1}, look.normal, look.pressed);
    picture.onActivate({this, [this, tag] { menuCallback(tag.value); }});
    // A tag added again replaces both the picture and its entry, so no pointer to the old picture
    // is kept.
    items_.insert_or_assign(tag.value, Item{look, &picture});
}

void KXTab::setCur(NodeTag tag) {
    if (!items_.contains(tag.value)) return;
    current_ = tag.value;
    for (const auto& [itemTag, item] : items_) {
        const std::string& whileCurrent = item.look.disabled.empty() ? item.look.pressed : item.look.disabled;
        item.picture->setPictures(itemTag == current_ ? whileCurrent : item.look.normal, item.look.pressed);
    }
}

void KXTab::menuCallback(int tag) {
    // A tap on the current tab does nothing.
    if (tag == current_) return;
    // Done before the selector runs, which therefore sees the new tab in getCur().
    setCur(tag);
    Sound::playGameEffect(Effect::Flip);
    selector_(tag);
}

}  // namespace cardhall
