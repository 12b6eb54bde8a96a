/// A horizontal bar captioned "current/maximum".
#pragma once

#include "ui/Style.h"

namespace cardhall {

class KXProgress : public Node {
public:
    KXProgress(std::string_view background, std::string_view foreground, int cur, int max);

    /// The bar stays between empty and full whatever the numbers are.
    void update(int cur, int max);

private:
    Frame foreground_;
};

}  // namespace cardhall
