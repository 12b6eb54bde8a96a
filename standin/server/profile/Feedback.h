/// What players write to the customer service, which thanks them a minute later.
#pragma once

#include "server/Context.h"

namespace standin {

class Feedback : public Feature {
public:
    explicit Feedback(Context& context);

private:
    Answer take(int uid, const std::string& content);
    Json::Value list(int uid) const;

    Context& context_;
};

}  // namespace standin
