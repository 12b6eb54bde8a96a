/// The message centre: personal messages with their attachments, and the system's notices.
#pragma once

#include "social/mail/Letter.h"
#include "ui/shapes/TabbedScreen.h"
#include "ui/widgets/HintNum.h"

namespace cardhall {

class Msg : public TabbedScreen {
public:
    Msg();

protected:
    std::unique_ptr<Node> makePage(int tab) override;

private:
    void updateMsgHintNum();

    std::vector<Letter> personal_;
    std::vector<Letter> notices_;
    HintNum* badge_;
};

}  // namespace cardhall
