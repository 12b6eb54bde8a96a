/// The page of events. Nothing opens it at present: the lobby's button shows a web page instead.
#pragma once

#include "ui/Style.h"

namespace cardhall {

class Event : public Layer {
public:
    Event();
};

}  // namespace cardhall
