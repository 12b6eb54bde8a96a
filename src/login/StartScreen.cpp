/*
 * Runs the check at the start of the game: one update request, whose answer leads to goOn(), to a
 * forced update or to an offer to retry. The last two go through askOrQuit(), which keeps the
 * question in `unanswered_` until a button is pressed, so that repeatQuestion() can open it again.
 */
#include "login/StartScreen.h"

#include "core/Host.h"
#include "lobby/UpdateOffer.h"
#include "ui/dialogs/Setting.h"

namespace cardhall {

StartScreen::StartScreen() {
    model().musicScene = false;
    loadCommonSheets();
    loadLocalSettings();
}

void StartScreen::checkForUpdate(float pollInterval) {
    request(*this, api().doUpdate(), [this](const Reply& reply) { gotoLogin(reply); },
            {.spinner = false, .pollInterval = pollInterval});
}

void StartScreen::gotoLogin(const Reply& reply) {
    if (!reply.answered()) return offerRetry("网络异常，获取更新信息错误", "网络异常，重新连接？");
    const JsonView data = reply.data();
    if (data["app_status"].asInt() != 0) return offerRetry(maintenanceToast(), data["app_desc"].asString());

    model().updateAvailable = data["verCode"].asInt() > host().getVerCode();
    // A newer version alone does not hold the player up: it leaves updateAvailable set in the
    // model, and only `isForce` 1 brings up the question.
    if (!model().updateAvailable || data["isForce"].asInt() != 1) return goOn();
    const UpdateOffer offer(data);
    askOrQuit([this, offer](Selector answer) { askToUpdate(offer.forcedText(), std::move(answer)); },
              [offer] { offer.accept(); });
}

void StartScreen::offerRetry(std::string_view toast, const std::string& text) {
    GameToast::showGameToast(toast);
    askOrQuit([text](Selector answer) { AlertDialog::startAlertDialog(text, std::move(answer)); },
              [this] { checkForUpdate(0.5f); });
}

void StartScreen::askOrQuit(Question question, std::function<void()> proceed) {
    const Selector answered(this, [this, proceed = std::move(proceed)](int answer) {
        // Forgotten before `proceed` runs, so that a new question raised from there is not wiped
        // out.
        unanswered_ = nullptr;
        if (answer == 1) return proceed();
        director().end();
    });
    unanswered_ = [question = std::move(question), answered] { question(answered); };
    repeatQuestion();
}

void StartScreen::repeatQuestion() {
    if (unanswered_) unanswered_();
}

}  // namespace cardhall
