/*
 * Assembles the main window's form from the tab panel record plus each page's records, merged and
 * ordered by position, and provides the window's own settings. Both lists are built once, on their
 * first call, and handed out by reference for the rest of the run.
 */
#include "form/form_schema.h"

#include <algorithm>

#include "form/schema_pages.h"

namespace {

// The four page captions, separated by carriage returns, in tab order.
const platform::PropertyList kPageTabs = {
    {"TabDefinition", "Mezzi di trasporto\rResidenze\rAltre spese\rRisultato"}};

// The tab panel fills the window and holds every other control.
ControlRecord TabPanel1Record() {
    // pos, name, index, kind, page, container, {left, top, width, height}, tab index, values
    return {1, "TabPanel1", S, TP, 0, "", {11, 10, 768, 588}, 0, kPageTabs};
}

// Collects the tab panel first and then the pages in tab order; the pages' positions interleave,
// so only the sort below gives the creation order.
std::vector<ControlRecord> CollectRecords() {
    std::vector<ControlRecord> records;
    records.push_back(TabPanel1Record());
    for (auto&& page : {TransportPageRecords(), ResidencePageRecords(), OtherExpensesPageRecords(),
                        ResultPageRecords()}) {
        records.insert(records.end(), page.begin(), page.end());
    }
    // Sorts by position only; records that share a position stay in collection order, so the tab
    // panel at 1 stays ahead of any page record that also uses 1.
    std::stable_sort(records.begin(), records.end(),
                     [](const auto& a, const auto& b) { return a.position < b.position; });
    return records;
}

}  // namespace

const platform::PropertyList& Window1Settings() {
    static const platform::PropertyList settings = {{"Width", 799},
                                                    {"Height", 618},
                                                    {"Resizeable", false},
                                                    {"Frame", 0},
                                                    {"Title", "Tributino"},
                                                    {"Visible", true},
                                                    {"CloseButton", true},
                                                    {"MinimizeButton", true},
                                                    {"MaximizeButton", false},
                                                    {"MenuBarVisible", true}};
    return settings;
}

// Built on the first call; the returned reference stays valid for the whole run.
const std::vector<ControlRecord>& FormSchema() {
    static const std::vector<ControlRecord> records = CollectRecords();
    return records;
}
