/// What the three tabs of the tasks screen share: a list of rows, each with a reward to claim.
#pragma once

#include "engine/widgets/TableView.h"
#include "net/HttpAgent.h"
#include "ui/effects/CommonTip.h"

namespace cardhall {

class TaskPage : public Layer {
protected:
    /// The numbers are the server's.
    enum class Status { InProgress, Claimable, Claimed };

    /// `info` is the screen's copy of the TaskInfo answer, in which a page notes what it has claimed.
    /// It and `effects` outlive the page. The constructor of a page ends by showing its rows.
    TaskPage(Json::Value& info, CommonTip& effects);

    void showRows(int count);
    void reload() { table_->reload(); }
    virtual void fillRow(Node& row, int index) = 0;

    static void addTexts(Node& row, std::string title, std::string description, std::string reward,
                         float rewardX);
    void addStatus(Node& row, Status status, int buttonTag);

    virtual void kxCallback(int buttonTag) = 0;
    /// Waits for the answer to a claim. On success takes the new gold, calls `claimed` and redraws the rows.
    void awaitClaim(HttpPacket& slot, std::function<void(JsonView data)> claimed);

    Json::Value& info_;
    CommonTip& effects_;

private:
    Weak<TableView> table_;
};

}  // namespace cardhall
