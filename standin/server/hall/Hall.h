/// What every client asks whatever it plays: the version, the configuration, the heartbeat and the web pages.
#pragma once

#include "server/Context.h"

namespace standin {

class Hall : public Feature {
public:
    explicit Hall(Context& context);

private:
    Json::Value gameConf() const;
    Json::Value heartBeat(int uid) const;
    int playersOnline() const;
    HttpResponse page(std::string_view name) const;

    Context& context_;
};

}  // namespace standin
