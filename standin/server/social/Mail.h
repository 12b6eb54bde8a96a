/// The message centre: letters from the system and between players, and their attachments.
#pragma once

#include "server/Context.h"

namespace standin {

class Mail : public Feature {
public:
    explicit Mail(Context& context);

private:
    void deliver(const MailWanted& mail, int car = 0);
    std::vector<Amount> attachmentsOf(int mid) const;

    Answer list(int uid) const;
    Answer claim(const Call& call);
    Answer send(const Call& call);
    std::int64_t goldSentToday(int uid) const;

    Context& context_;
    Database& db_;
};

}  // namespace standin
