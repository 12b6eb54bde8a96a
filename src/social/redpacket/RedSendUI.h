/// The form for sending a red packet.
#pragma once

#include <map>

#include "engine/widgets/EditBox.h"
#include "social/redpacket/RedScene.h"
#include "ui/widgets/RadioButton.h"

namespace cardhall {

class RedSendUI : public Popup {
public:
    static constexpr PopupStyle kStyle{
        .tag = 1201, .z = kRedPacketZ, .slide = Slide::None, .closesOnOutsideTap = true};

    /// The numbers are the tags of the radio buttons.
    enum class Scope { Room = 21, Venue = 22, Server = 23 };

    static void startRedSendUI(int pos) { open<RedSendUI>(pos); }
    static void stopRedSendUI();

    /// `pos` is the location code of the place from which the packet is sent.
    explicit RedSendUI(int pos);

    /// Takes the spinner away, so that the form can be changed or left.
    void stopWaiting();

private:
    EditBox& addField(int tag, float y, std::string caption, EditStyle style);
    void addScope(Scope scope, float x, std::string caption, bool available);
    void choose(Scope scope);
    void kxCallback();
    void send(int shares, int gold);

    int pos_;
    Scope scope_ = Scope::Server;
    std::map<Scope, RadioButton*> radios_;  ///< of the scopes that are available
    EditBox* count_;
    EditBox* amount_;
    EditBox* greeting_;
};

}  // namespace cardhall
