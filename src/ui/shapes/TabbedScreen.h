/// The frame that full screens share: background, panel, back button, a tab strip and one page at a time.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ui/shapes/WalletBar.h"
#include "ui/widgets/KXTab.h"

namespace cardhall {

/// A screen's constructor loads its sheet, calls addTabs() and perhaps addWallet(), and shows its first tab.
class TabbedScreen : public Layer {
public:
    static constexpr int kBackTag = 40;
    static constexpr Size kPageSize{1180, 520};

    struct Tab {
        NodeTag tag;
        Look look;
        float x;  ///< of its centre in the strip
    };

    /// Builds the tab's page anew and marks the tab as current.
    void showTab(NodeTag tab);

protected:
    explicit TabbedScreen(std::string_view panel = "bg2.png");

    /// Null for none. The page takes the tab's tag and stands on its bottom centre at pagePosition().
    virtual std::unique_ptr<Node> makePage(int tab) = 0;
    virtual Point pagePosition() const { return {frame_.center().x, frame_.y + 62}; }

    /// The first is marked as current; no page is built yet.
    KXTab& addTabs(const std::vector<Tab>& tabs);
    /// Along the bottom of the panel. The row ends at `end`, in the screen's space, where a button stands in
    /// it; otherwise at the panel's edge.
    WalletBar& addWallet(std::optional<float> end = std::nullopt);

    /// The panel's box.
    const Rect& frame() const { return frame_; }
    Node* page() const { return page_.get(); }

    /// What the back button and the back key do: a new lobby.
    virtual void leave();
    bool onBackKey() override;

private:
    Rect frame_;
    Weak<KXTab> tabs_;
    Weak<Node> page_;
};

}  // namespace cardhall
