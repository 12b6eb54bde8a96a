/// The hand-type lottery's panel: a pop-up over the card table, or a page of its TV. It only draws the model.
#pragma once

#include "ui/shapes/Popup.h"

namespace cardhall {

class Caipiao : public Popup {
public:
    /// Opens the pop-up form.
    static Caipiao& startCaipiao();
    /// Does nothing to the TV's page.
    static void stopCaipiao();
    /// The live panel in either form, or null.
    static Caipiao* getCaipiao();

    /// Builds the TV's page when the model's `caipiao.inTV` is set.
    Caipiao();

    // The server link has stored the message of that name.
    void handler_server_start_succ_bc();
    void handler_server_bet_succ_uc() { showTip(); }
    void handler_server_info_succ_uc();
    void handler_server_end_succ_uc();

private:
    void addLabels();
    void addButtons();

    void update();
    void update2();

    void showButtons();
    void showCards();
    void showHoleCard(int index, int card);
    void showCountdownTitle();
    void showTip();
    void showType(bool shown);
    void setText(NodeTag label, std::string text);

    void kxCallback2(int tag);
    void kxCallback3(int tag);
    void tabCallback(int tag);
    bool mayBet() const;
    void bet(int type, int count);

    int minMoney_;
    int tipState_ = 0;  ///< the phase for which the tip was written
};

}  // namespace cardhall
