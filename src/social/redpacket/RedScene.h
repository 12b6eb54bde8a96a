/// The panel of the red packets of the place where the player is.
#pragma once

#include "core/model/RedPacketState.h"
#include "ui/shapes/Popup.h"
#include "ui/shapes/RecordList.h"

namespace cardhall {

inline constexpr int kRedPacketZ = 722;

class RedScene : public Popup {
public:
    static constexpr PopupStyle kStyle{.tag = 982, .z = kRedPacketZ};

    /// `pos` is the location code, which decides the scopes that the send form offers.
    static RedScene& startRedScene(int pos);
    static void stopRedScene();

    explicit RedScene(int pos);

    /// Shows the model's packets as they are now, the newest in view.
    void upListView();

protected:
    /// The player has seen the packets, however the panel is closed.
    void onClose() override;

private:
    void fillRow(Node& row, const RedSendList& packet);

    RecordList<RedSendList>* list_;
};

}  // namespace cardhall
