/// The panel for writing a message, with attachments, to a player's message centre.
#pragma once

#include "profile/mail/Attachments.h"
#include "ui/shapes/Popup.h"
#include "ui/widgets/TextField.h"

namespace cardhall {

class PlayerEmail : public Popup {
public:
    static constexpr PopupStyle kStyle{.tag = 1751, .dim = 0, .closesOnOutsideTap = true};

    static PlayerEmail& startPlayerEmail(int uid) { return open<PlayerEmail>(uid); }
    static bool stopPlayerEmail() { return dismiss(kStyle.tag); }

    explicit PlayerEmail(int uid);

private:
    struct Field;

    TextField& addField(const Field& field);
    void addAttachmentRow();
    void addCarChooser(Node& parent, Point center);
    void addCount(Node& parent, const Place& place, Attachments::Kind kind);

    void openEditor();
    void addCounter(Node& editor, Point center, Attachments::Kind kind, int firstButtonTag);
    void closeEditor();
    void send();

    TextField& receiver_;
    TextField& title_;
    TextField& content_;
    Attachments attachments_;
};

}  // namespace cardhall
