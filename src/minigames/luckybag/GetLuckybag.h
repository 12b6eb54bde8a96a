/// The page on which the code of a lucky bag is redeemed.
#pragma once

#include "engine/widgets/EditBox.h"
#include "net/Reply.h"
#include "ui/effects/CommonTip.h"

namespace cardhall {

class GetLuckybag : public Layer {
public:
    GetLuckybag();

protected:
    void onEnter() override;

private:
    void submit();
    void showOutcome(const Reply& reply);

    CommonTip& effects_;
    EditBox& code_;
    Label& result_;
};

}  // namespace cardhall
