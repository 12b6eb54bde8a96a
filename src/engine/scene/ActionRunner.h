/// Plays the actions of all nodes, so that steps falling into one frame fire in time order.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/Singleton.h"
#include "engine/scene/Action.h"

namespace engine {

/// One action being played on one node, which owns it.
class ActionRun {
public:
    ActionRun(Node& node, Action action);

    void stop() { stopped_ = true; }
    bool isOver() const { return stopped_; }

private:
    friend class ActionRunner;

    /// The start or the end of a step.
    struct Mark {
        double time;
        std::size_t step;
        bool starts;
    };

    bool isPlaying() const;
    void pass(const Mark& mark);
    void showProgress();

    Node& node_;
    Action action_;
    std::vector<Mark> marks_;
    std::vector<std::pair<std::size_t, Action::Update>> underWay_;
    std::size_t nextMark_ = 0;
    double time_ = 0;
    bool stopped_ = false;
};

class ActionRunner : public Singleton<ActionRunner> {
public:
    void add(std::shared_ptr<ActionRun> run) { runs_.push_back(std::move(run)); }
    void advance(float seconds);

private:
    struct Due {
        double lateness;  ///< how long before the end of this frame the mark lies
        ActionRun* run;
        ActionRun::Mark mark;
    };

    static void collectDue(ActionRun& run, float seconds, std::vector<Due>& due);

    std::vector<std::shared_ptr<ActionRun>> runs_;
};

}  // namespace engine
