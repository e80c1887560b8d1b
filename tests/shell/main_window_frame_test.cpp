/*
 * Checks the main window as the fixture opens it: its fixed-size frame below the menu bar, the tab
 * panel's four pages, each canvas's backdrop picture, and the coefficient tables that opening
 * fills. The canvas test looks each picture up by name in kPictures and compares pointers, so a
 * backdrop must be the very object its accessor returns. The table tests read every table listed
 * in kTables through a member pointer and compare it with a WindowTables filled by calling
 * CaricaTabelle directly. One test marks cell (0, 0) of each table, then changes pages, updates
 * menus and runs the calculation, to show that nothing fills the tables again after the window
 * opens.
 */
#include <gtest/gtest.h>

#include <string>

#include <QMainWindow>
#include <QWidget>

#include "picture_table.h"
#include "platform/application.h"
#include "platform/static_controls.h"
#include "support/main_window_fixture.h"
#include "tables/carica_tabelle.h"
#include "tables/table_list.h"

namespace {

using MainWindowFrameTest = MainWindowTest;

TEST_F(MainWindowFrameTest, OpensAsTheFixedSizeWindowTributino) {
    QMainWindow* frame = Main().Widget();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(Main().Title(), "Tributino");

    // The 799 x 618 content area lies right below the menu bar.
    QWidget* menu_bar = frame->menuWidget();
    ASSERT_NE(menu_bar, nullptr);
    EXPECT_TRUE(menu_bar->isVisible());
    EXPECT_EQ(Main().ContentArea()->size(), QSize(799, 618));
    // The content area's top-left corner, mapped into frame coordinates, must sit exactly at the
    // menu bar's height. For example, a 24-pixel menu bar gives (0, 24), with no gap or overlap.
    EXPECT_EQ(Main().ContentArea()->mapTo(frame, QPoint(0, 0)), QPoint(0, menu_bar->height()));

    EXPECT_FALSE(Main().Resizeable());
    // Equal minimum and maximum sizes fix the frame's size. The flags below then allow minimize
    // and close but not maximize.
    EXPECT_EQ(frame->minimumSize(), frame->maximumSize());
    const Qt::WindowFlags flags = frame->windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
}

TEST_F(MainWindowFrameTest, TabPanelShowsItsFourPagesFromTheFirst) {
    auto& tabs = Main().Get<platform::TabPanel>("TabPanel1");
    EXPECT_EQ(tabs.Widget()->geometry(), QRect(11, 10, 768, 588));
    EXPECT_EQ(tabs.Widget()->parentWidget(), Main().ContentArea());
    ASSERT_EQ(tabs.PageCount(), 4);
    const char* const kCaptions[] = {"Mezzi di trasporto", "Residenze", "Altre spese", "Risultato"};
    // The page index is streamed into each failure so that it names the page whose caption
    // differs.
    for (int page = 0; page < 4; ++page) {
        EXPECT_EQ(tabs.PageCaption(page), kCaptions[page]) << page;
    }
    // A value of 0 means the first page, "Mezzi di trasporto", is selected on opening.
    EXPECT_EQ(tabs.Value(), 0);
}

struct CanvasPicture {
    const char* canvas;
    const char* picture;
};

// Pairs each of Canvas1 to Canvas8 with the kPictures name of its picture. InfoTributino, the
// ninth picture, belongs to no canvas.
constexpr CanvasPicture kCanvases[] = {
    {"Canvas3", "aereob"}, {"Canvas1", "autob"},    {"Canvas4", "casab"},    {"Canvas8", "euro2b"},
    {"Canvas2", "naveb"},  {"Canvas6", "cavallob"}, {"Canvas7", "polizzab"}, {"Canvas5", "waiterb"},
};

TEST_F(MainWindowFrameTest, EachCanvasShowsItsGroupsPicture) {
    for (const CanvasPicture& expected : kCanvases) {
        const PictureCase* picture = nullptr;
        // The search has no break, so a repeated name would leave the last match. The names in
        // kPictures are distinct, so it finds one picture or none.
        for (const PictureCase& candidate : kPictures) {
            if (std::string(candidate.name) == expected.picture) {
                picture = &candidate;
            }
        }
        ASSERT_NE(picture, nullptr) << expected.picture;
        const auto& backdrop = Main().Get<platform::Canvas>(expected.canvas).Backdrop();
        EXPECT_NE(backdrop, nullptr) << expected.canvas;
        // shared_ptr equality means the canvas holds the accessor's own object, not a separate
        // load of the same file.
        EXPECT_EQ(backdrop, picture->accessor()) << expected.canvas;
    }
}

// What CaricaTabelle stores, to compare the window's tables with.
WindowTables FilledTables() {
    // Starts from a default WindowTables, the same empty state used at the window test below, and
    // lets CaricaTabelle fill it.
    WindowTables tables;
    CaricaTabelle(tables);
    return tables;
}

void ExpectDatiEmpty(const WindowTables& window) {
    for (int row = 0; row < window.dati.Rows(); ++row) {
        for (int column = 0; column < window.dati.Columns(); ++column) {
            // The bounds come from dati itself, so a table with no rows or columns checks nothing.
            EXPECT_EQ(window.dati(row, column), "") << row << "," << column;
        }
    }
}

// Compares every cell; `skip_first_cell` leaves cell (0, 0) of each table out.
void ExpectTablesEqual(const WindowTables& actual, const WindowTables& expected,
                       bool skip_first_cell = false) {
    for (const TableEntry& entry : kTables) {
        // entry.table is a pointer to a WindowTables member, so the same kTables loop reaches each
        // table in both objects.
        const TabellaCoeff& got = actual.*entry.table;
        const TabellaCoeff& want = expected.*entry.table;
        // Loops over the expected table's size. Cells that lie outside it in the actual table are
        // not compared.
        for (int row = 0; row < want.Rows(); ++row) {
            for (int column = 0; column < want.Columns(); ++column) {
                if (skip_first_cell && row == 0 && column == 0) {
                    continue;
                }
                EXPECT_EQ(got(row, column), want(row, column))
                    << entry.name << " " << row << "," << column;
            }
        }
    }
}

// A plain TEST with no fixture: the Window1 is constructed but never opened, and it must equal a
// default WindowTables.
TEST(MainWindowTablesTest, WindowObjectHoldsEmptyArraysUntilItOpens) {
    Window1 window;
    ExpectTablesEqual(window, WindowTables{});
    ExpectDatiEmpty(window);
}

using MainWindowTablesOpenTest = MainWindowTest;

TEST_F(MainWindowTablesOpenTest, OpeningFillsTheTablesAndLeavesDatiEmpty) {
    ExpectTablesEqual(Main(), FilledTables());
    ExpectDatiEmpty(Main());
}

// A mark in the first cell of every table would be overwritten if anything filled the tables
// again after the window opened.
TEST_F(MainWindowTablesOpenTest, NothingAfterOpeningWritesTheTablesAgain) {
    // Any value that CaricaTabelle does not store in cell (0, 0) would work as the mark. The final
    // comparison skips that cell because the mark stays in it.
    constexpr double kMark = -12345.5;
    for (const TableEntry& entry : kTables) {
        (Main().*entry.table).Set(0, 0, kMark);
    }

    // Visits every page and ends on page 3, the result page, updating menus after each switch. The
    // calculation below therefore runs where its menu items are enabled.
    for (int page : {1, 2, 3, 0, 3}) {
        ShowPage(page);
        platform::UpdateMenus();
    }
    // Confirms that the global accessor gives this fixture's window, so the calculation and the
    // menu command below act on the tables being checked.
    EXPECT_EQ(&global::Window1(), &Main());
    RunCalculation();
    platform::DispatchMenuCommand("ArchivioEseguiilcalcolo");

    for (const TableEntry& entry : kTables) {
        EXPECT_EQ((Main().*entry.table)(0, 0), kMark) << entry.name;
    }
    // Passing true skips cell (0, 0), which holds the mark. Every other cell must still equal the
    // freshly filled values.
    ExpectTablesEqual(Main(), FilledTables(), true);
}

}  // namespace
