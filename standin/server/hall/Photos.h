/// The image server: a player uploads a photo, and anyone fetches it from /avatars/UID.png.
#pragma once

#include "server/Context.h"

namespace standin {

class Photos : public Feature {
public:
    static constexpr std::size_t kLargestPhoto = 1 << 20;

    explicit Photos(Context& context);

private:
    Answer upload(const Call& call);
    HttpResponse download(const HttpRequest& request) const;

    Context& context_;
};

}  // namespace standin
