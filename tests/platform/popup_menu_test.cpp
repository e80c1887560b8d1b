// Pop-up menus whose rows change at run time: rows with tags, removed at once and appended one
// by one, and Change raised for every change of the selection, by the user or from code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

#include "platform/popup_menu.h"
#include "platform/variant.h"
#include "test_window.h"

namespace platformtest {
namespace {

using platform::Control;
using platform::PopupMenu;
using platform::Variant;

class PopupMenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window_ = MakeWindow([](TestWindow& w) { w.Add<PopupMenu>("Anno", At(10, 10, 120)); });
        popup_ = &window_->Get<PopupMenu>("Anno");
        popup_->InstallInstanceEventHandler("Change", [this](Control& raised) {
            EXPECT_EQ(&raised, popup_);
            // The handler sees the new selection.
            changes_.push_back(popup_->ListIndex());
        });
    }
    void AddRows(const std::vector<std::string>& rows) {
        for (const std::string& row : rows) {
            popup_->AddRow(row);
        }
    }
    QComboBox* Combo() const { return qobject_cast<QComboBox*>(popup_->Widget()); }

    std::unique_ptr<TestWindow> window_;
    PopupMenu* popup_ = nullptr;
    // ListIndex seen by each Change.
    std::vector<int> changes_;
};

using Indexes = std::vector<int>;

TEST_F(PopupMenuTest, RowsAppendedOneByOneInOrderSelectNothing) {
    AddRows({"2009", "2010", "2011"});
    EXPECT_EQ(popup_->ListCount(), 3);
    EXPECT_EQ(popup_->List(0), "2009");
    EXPECT_EQ(popup_->List(2), "2011");
    EXPECT_EQ(popup_->ListIndex(), -1);
    EXPECT_EQ(popup_->Text(), "");
    EXPECT_TRUE(changes_.empty());

    popup_->SetListIndex(1);
    popup_->AddRow("2012");
    EXPECT_EQ(popup_->ListIndex(), 1);
    EXPECT_EQ(popup_->Text(), "2010");
    EXPECT_EQ(changes_, Indexes{1});
}

TEST_F(PopupMenuTest, DeleteAllRowsRemovesThemAtOnce) {
    AddRows({"a", "b", "c"});
    popup_->SetListIndex(2);
    changes_.clear();
    popup_->DeleteAllRows();
    EXPECT_EQ(popup_->ListCount(), 0);
    EXPECT_EQ(popup_->ListIndex(), -1);
    EXPECT_EQ(popup_->Text(), "");
    EXPECT_EQ(changes_, Indexes{-1});

    // Nothing was selected: nothing changes.
    AddRows({"d"});
    changes_.clear();
    popup_->DeleteAllRows();
    EXPECT_TRUE(changes_.empty());

    // The rows that come next start afresh, without the old tags.
    AddRows({"e", "f"});
    EXPECT_EQ(popup_->List(0), "e");
    EXPECT_TRUE(popup_->RowTag(0).IsNil());
}

TEST_F(PopupMenuTest, ChangeFromCodeOnEveryNewSelectionOnly) {
    AddRows({"a", "b", "c"});
    const int requests[] = {0, 0, 2, 3, -2, 99, -1, -1, 1};
    for (int index : requests) {
        popup_->SetListIndex(index);
    }
    // Out of range requests are ignored; choosing the selected row again changes nothing.
    EXPECT_EQ(changes_, (Indexes{0, 2, -1, 1}));
    EXPECT_EQ(popup_->Text(), "b");
}

TEST_F(PopupMenuTest, SelectionInEmptyListIsIgnored) {
    popup_->SetListIndex(0);
    EXPECT_EQ(popup_->ListIndex(), -1);
    EXPECT_TRUE(changes_.empty());
}

TEST_F(PopupMenuTest, ChangeFromTheUser) {
    AddRows({"a", "b", "c"});
    popup_->SetListIndex(0);
    changes_.clear();
    QTest::keyClick(Combo(), Qt::Key_Down);
    QTest::keyClick(Combo(), Qt::Key_Down);
    QTest::keyClick(Combo(), Qt::Key_Down);  // already on the last row
    QTest::keyClick(Combo(), Qt::Key_Up);
    EXPECT_EQ(changes_, (Indexes{1, 2, 1}));
    EXPECT_EQ(popup_->ListIndex(), 1);
}

TEST_F(PopupMenuTest, RowTagsAreVariants) {
    AddRows({"2009", "2010", "2011", "2012"});
    popup_->SetRowTag(0, Variant(2009.0));
    popup_->SetRowTag(1, Variant(int32_t{7}));
    popup_->SetRowTag(2, Variant("gruppo"));
    EXPECT_EQ(popup_->RowTag(0), Variant(2009.0));
    // A tag given as a double reads back as a 32-bit integer.
    EXPECT_EQ(popup_->RowTag(0).Int32Value(), 2009);
    EXPECT_EQ(popup_->RowTag(1).Int32Value(), 7);
    EXPECT_EQ(popup_->RowTag(2).StringValue(), "gruppo");
    EXPECT_TRUE(popup_->RowTag(3).IsNil());
    EXPECT_TRUE(popup_->RowTag(4).IsNil());
    EXPECT_TRUE(popup_->RowTag(-1).IsNil());
    EXPECT_EQ(popup_->RowTag(4).Int32Value(), 0);

    popup_->SetRowTag(1, Variant());
    EXPECT_TRUE(popup_->RowTag(1).IsNil());
    popup_->SetRowTag(9, Variant(1.0));  // no such row: nothing happens
    EXPECT_EQ(popup_->ListCount(), 4);
    EXPECT_TRUE(changes_.empty());
}

TEST_F(PopupMenuTest, InitialValueGivesOneRowPerLine) {
    popup_->SetProperty("InitialValue", "uno\rdue\r\rquattro");
    EXPECT_EQ(popup_->ListCount(), 4);
    EXPECT_EQ(popup_->List(1), "due");
    EXPECT_EQ(popup_->List(2), "");
    EXPECT_EQ(popup_->List(3), "quattro");
    EXPECT_EQ(popup_->ListIndex(), -1);

    popup_->SetProperty("InitialValue", "");
    EXPECT_EQ(popup_->ListCount(), 0);
}

// The list opens in the box's font, as a form's list sets it, and shows the longest row whole;
// a later change of font reaches the list too.
TEST_F(PopupMenuTest, ListOpensInTheBoxFontAndShowsTheLongestRowWhole) {
    const QString longest = "Ultraleggeri e deltaplani a motore";
    platform::SetProperties(
        *popup_,
        {{"InitialValue", "Nessuno\r" + longest.toStdString() + "\rAlianti"}, {"TextSize", 9}});
    Combo()->showPopup();
    QAbstractItemView* list = Combo()->view();
    EXPECT_EQ(list->font().pixelSize(), 9);
    EXPECT_GT(list->viewport()->width(), list->fontMetrics().horizontalAdvance(longest));
    EXPECT_GT(list->viewport()->width(), Combo()->width());
    Combo()->hidePopup();

    popup_->SetProperty("TextSize", 20);
    EXPECT_EQ(list->font().pixelSize(), 20);
    Combo()->showPopup();
    EXPECT_GT(list->viewport()->width(), list->fontMetrics().horizontalAdvance(longest));
    Combo()->hidePopup();
}

// A Change handler may rebuild the rows of its own pop-up; each change of the selection it
// makes raises Change in turn.
TEST_F(PopupMenuTest, HandlerMayRebuildTheRows) {
    AddRows({"a", "b"});
    int calls = 0;
    popup_->InstallInstanceEventHandler("Change", [&](Control&) {
        ++calls;
        if (popup_->ListIndex() == 1) {
            popup_->DeleteAllRows();
            AddRows({"x", "y", "z"});
            popup_->SetListIndex(2);
        }
    });
    popup_->SetListIndex(1);
    EXPECT_EQ(popup_->ListIndex(), 2);
    EXPECT_EQ(popup_->Text(), "z");
    EXPECT_EQ(calls, 3);  // 1, then -1 from the removal, then 2
}

}  // namespace
}  // namespace platformtest
