/*
 * Scrolls a table of numbered cells by finger, flick, wheel and call, and checks which numbers
 * show and which cells or buttons report a tap. The table asks the fixture for the row count, cell
 * sizes and contents through callbacks, so a test changes the list by setting the row count and
 * reloading. The view holds exactly three cells, which makes the visible numbers a measure of the
 * offset.
 */
#include "engine/input/Input.h"
#include "engine/widgets/TableView.h"
#include "support/StageTest.h"

namespace support {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kButton = "MyRes/Common/Setting/progress-thumb.png";

/// A view of 300 x 300 at (100, 100), over cells 100 long that show their index and hold a button.
struct ListTest : StageTest {
    TableView& addTable(Flow flow = Flow::TopDown, int priority = kListPriority) {
        const TableSource source{
            .count = [this] { return rows; },
            .cellSize = [flow](int) { return flow == Flow::LeftToRight ? Size(100, 300) : Size(300, 100); },
            .fill = [this](Node& cell, int index) { fill(cell, index); },
        };
        auto& table = scene().add<TableView>({.at = {100, 100}}, Size(300, 300), source, flow, priority);
        table.onTap({&table, [this](int index) { tapped.push_back(index); }});
        return table;
    }

    void fill(Node& cell, int index) {
        // Catches a table that asks for a row beyond the current count.
        EXPECT_LT(index, rows);
        // This only adds nodes, so a reused cell has to arrive empty, or old numbers would turn up
        // in texts().
        cell.add<Label>({.at = cell.center()}, std::to_string(index), 20);
        cell.add<MenuItem>({.at = {50, 20}}, kButton).onActivate({&cell, [this, index] {
                                                                      pressed.push_back(index);
                                                                  }});
    }

    int rows = 50;
    std::vector<int> tapped;
    std::vector<int> pressed;
};

TEST_F(ListTest, EachFlowStartsAtItsEdgeAndFollowsTheFinger) {
    // Each first point lies in cell 0, away from its button, and each pull moves the content by
    // two cells, so the same point then hits cell 2.
    const std::tuple<Flow, Point, Point> cases[] = {
        {Flow::TopDown, {350, 350}, {0, 200}},
        {Flow::BottomUp, {350, 150}, {0, -200}},
        {Flow::LeftToRight, {150, 350}, {-200, 0}},
    };
    for (const auto& [flow, firstCell, pull] : cases) {
        TableView& table = addTable(flow);
        tap(firstCell);
        input().touchDown({250, 250});
        input().touchMove(Point(250, 250) + pull);
        // Holding still before letting go takes the speed out of the drag, which would otherwise
        // coast on.
        wait(0.5);
        input().touchUp(Point(250, 250) + pull);
        wait(1);
        tap(firstCell);
        EXPECT_THAT(std::exchange(tapped, {}), ElementsAre(0, 2));
        EXPECT_THAT(texts(), ElementsAre("2", "3", "4"));
        table.remove();
    }
}

TEST_F(ListTest, AFlickCoastsOnReusedCellsAndATouchOnlyStopsIt) {
    TableView& table = addTable();
    drag({300, 110}, {300, 390});
    wait(0.2);
    tap({300, 250});
    const float caught = table.scrolled();
    wait(1);
    // The finger accounts for 280, so more than 100 came from coasting before the tap caught it.
    EXPECT_GT(caught, 380);
    EXPECT_EQ(table.scrolled(), caught);
    EXPECT_THAT(tapped, IsEmpty());
    // A view of 300 touches at most four cells of 100, wherever it stops.
    EXPECT_LE(table.content().children().size(), 4u);
}

TEST_F(ListTest, AShortListBouncesBackToTheTopAndHasNothingToTapBelow) {
    rows = 2;
    TableView& table = addTable();
    for (const float y : {50, 450}) {
        drag({300, 250}, {300, y});
        EXPECT_GT(std::abs(table.scrolled()), 20);
        wait(1);
        // Two rows are 200 long in a view of 300, so resting at the top leaves the content 100
        // above the view's lower edge.
        EXPECT_EQ(table.contentOffset(), Point(0, 100));
    }
    tap({300, 150});
    EXPECT_THAT(tapped, IsEmpty());
}

TEST_F(ListTest, TheWheelScrollsOnlyOverTheViewAndWithinTheContent) {
    TableView& table = addTable();
    input().wheel({50, 50}, -1);
    input().wheel({250, 250}, 1);
    EXPECT_EQ(table.scrolled(), 0);
    input().wheel({250, 250}, -1000);
    // There is no wait in between: the wheel takes effect at once and stops at the last row.
    EXPECT_THAT(texts(), ElementsAre("47", "48", "49"));
}

TEST_F(ListTest, ReloadKeepsClampsOrResetsTheOffset) {
    TableView& table = addTable();
    // Offsets count from the bottom, so zero is the end of the list, 4700 down from the top.
    table.setContentOffset({0, 0});
    rows = 60;
    table.reload();
    // The distance from the top is what is kept. Keeping the raw offset would show 57 to 59.
    EXPECT_THAT(texts(), ElementsAre("47", "48", "49"));
    rows = 5;
    table.scrollTo(1000);  // before the reload: fill() must not be asked for rows that are gone
    table.reload();
    // Five rows are 500 long, so the offset is clamped to 500 - 300 = 200.
    EXPECT_THAT(texts(), ElementsAre("2", "3", "4"));
    table.reload(TableView::Offset::Reset);
    EXPECT_THAT(texts(), ElementsAre("0", "1", "2"));
}

TEST_F(ListTest, ARowsButtonIsDeadOutsideTheViewAndLetsGoOfADrag) {
    // The lower number lets the table hear a touch before the buttons do.
    TableView& table = addTable(Flow::TopDown, kMenuPriority - 1);
    table.scrollTo(20);
    tap({150, 40});  // the button of row 3, below the view
    // Starts on the button of row 1, at 220 + 20 = 240, and moves 60, which makes it a scroll and
    // no press.
    drag({150, 240}, {150, 300});
    EXPECT_THAT(pressed, IsEmpty());
    table.scrollTo(0);
    tap({150, 220});
    EXPECT_THAT(pressed, ElementsAre(1));
}

}  // namespace
}  // namespace support
