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
    /// "无", or the picture of the car attached.
    struct CarDisplay;

    TextField& addField(const Field& field);
    void addAttachmentRow();
    void addCarDisplay(Node& parent, const CarDisplay& display);
    void addCarChooser(Node& parent, const CarDisplay& display);
    void addCount(Node& parent, const Place& place, Attachments::Kind kind);

    void openEditor();
    /// The index-th of the editor's counters, from the top left.
    void addCounter(Node& editor, Point center, int index, Attachments::Kind kind);
    void closeEditor();
    void send();

    TextField& receiver_;
    TextField& title_;
    TextField& content_;
    Attachments attachments_;
};

}  // namespace cardhall
