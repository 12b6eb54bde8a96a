/// A two-state toggle that reports its status: a check box, or one member of a radio group.
#pragma once

#include <array>

#include "ui/Style.h"

namespace cardhall {

class RadioButton : public Node {
public:
    enum class Type { TogglesItself, SetByOwner };

    /// `frame0` shows status 0 and `frame1` status 1. Centre-anchored, with the picture centred in `size`.
    RadioButton(Size size, std::string frame0, std::string frame1, int status, Selector selector = {});

    void setSelector(Selector selector) { selector_ = std::move(selector); }
    void setType(Type type) { type_ = type; }
    /// Neither sounds nor reports.
    void setStatus(int status);
    int getStatus() const { return status_; }
    void setEnabled(bool enabled) { item_.setEnabled(enabled); }
    bool getEnabled() const { return item_.isEnabled(); }

private:
    void clicked();

    std::array<std::string, 2> frames_;
    MenuItem& item_;
    Selector selector_;
    Type type_ = Type::TogglesItself;
    int status_ = 0;
};

}  // namespace cardhall
