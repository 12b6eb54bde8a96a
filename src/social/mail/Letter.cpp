/*
 * Builds a letter from one entry of the server's message list, reading each value by its key.
 */
#include "social/mail/Letter.h"

namespace cardhall {

Letter::Letter(JsonView entry)
    : mid(entry["mid"].asInt()),
      sender(entry["fuid"].asInt()),
      status(entry["status"].asInt()),
      date(entry["date"].asInt()),
      title(entry["title"].asString()),
      content(entry["content"].asString()),
      gold(entry["money"].asInt()),
      diamonds(entry["rmb"].asInt()),
      car(entry["motoring_id"].asInt()) {
    // Counts follow the order of kProps, so props[i] belongs to kProps[i].
    for (std::size_t i = 0; i < props.size(); ++i) props[i] = entry[kProps[i].key].asInt();
}

}  // namespace cardhall
