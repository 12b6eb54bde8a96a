/// The base of the screens that start the game: they ask the server whether this version may go on.
#pragma once

#include <functional>

#include "ui/Ui.h"
#include "ui/dialogs/AlertDialog.h"

namespace cardhall {

class StartScreen : public Layer {
protected:
    /// Opens a dialog for the selector that it is given.
    using Question = std::function<void(Selector)>;

    StartScreen();

    /// Asks for the server's state and newest version, and looks for the answer at this interval.
    void checkForUpdate(float pollInterval);
    /// Nothing stands in the way.
    virtual void goOn() = 0;
    virtual std::string_view maintenanceToast() const = 0;
    virtual void askToUpdate(std::string text, Selector answer) = 0;

    /// The first button runs `proceed`; the second ends the application.
    void askOrQuit(Question question, std::function<void()> proceed);
    /// Opens the unanswered question again, after another dialog has taken its place.
    void repeatQuestion();

private:
    void gotoLogin(const Reply& reply);
    void offerRetry(std::string_view toast, const std::string& text);

    std::function<void()> unanswered_;
};

}  // namespace cardhall
