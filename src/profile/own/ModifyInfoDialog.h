/// The dialog for the own nickname, sex, signature and photo.
#pragma once

#include "engine/widgets/EditBox.h"
#include "net/Reply.h"
#include "ui/shapes/Popup.h"

namespace cardhall {

class ModifyInfoDialog : public Popup {
public:
    static constexpr PopupStyle kStyle{.tag = 900, .slide = Slide::None};
    /// What it reports.
    static constexpr int kTextsChanged = 0, kAvatarChanged = 1;

    static ModifyInfoDialog& startModifyInfoDialog() { return open<ModifyInfoDialog>(); }
    // The result tells User::onBackKey whether the key has been used up here.
    static bool stopModifyInfoDialog() { return dismiss(kStyle.tag); }

    ModifyInfoDialog();

private:
    void addCaption(float y, std::string text);
    void addSexChoice(int sex, float x, std::string caption);
    void chooseSex(int sex);
    void showAvatar();

    void saveInfo();
    void saved(const Reply& reply);

    // These four run in this order, each started by the one before, with the two updates as
    // scheduled checks.
    void modifyAvatar();
    void modifyUpdate();
    void doPostImage(const std::string& path);
    void doPostImageUpdate();

    // Both inputs are children of the panel, so the Popup base has to be built first.
    EditBox& name_;
    EditBox& signature_;
    // The choice not yet saved; 0 only until the constructor calls chooseSex.
    int sex_ = 0;
};

}  // namespace cardhall
