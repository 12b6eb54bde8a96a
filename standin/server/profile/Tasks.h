/// The one-time and the daily tasks, which count what players do everywhere else.
#pragma once

#include "server/Context.h"

namespace standin {

class Tasks : public Feature {
public:
    /// Something that is counted; each task asks for one of them a number of times.
    enum class Feat;

    explicit Tasks(Context& context);

private:
    struct Standing;

    void listen();
    void count(int uid, Feat feat);

    std::vector<Standing> standingsOf(int uid) const;
    Json::Value describe(int uid) const;
    Answer claim(int uid, const std::string& key);

    Context& context_;
};

}  // namespace standin
