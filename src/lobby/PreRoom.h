/// The step between choosing a venue and its table: it connects, logs in, and tries twice before giving up.
#pragma once

#include "net/ComTcpClient.h"
#include "ui/Ui.h"

namespace cardhall {

class PreRoom : public Layer {
public:
    /// For the venue that the model's `venueIndex` names.
    PreRoom();

private:
    void update();
    void connect();
    void updateGame();
    void take(const TcpResponse& response);
    void attemptFailed();

    Label* line_;
    int dots_ = 0;
    bool secondAttempt_ = false;
};

}  // namespace cardhall
