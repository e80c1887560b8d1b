// The main window itself once open: title, fixed content size, tab panel and result field.

#include <QMainWindow>
#include <QTest>
#include <QTextEdit>

#include "form/menu_bar1.h"
#include "support/main_window_fixture.h"

namespace {

using MainWindowShapeTest = MainWindowTest;

TEST_F(MainWindowShapeTest, HasItsTitleMenuBarAndFixedContentSize) {
    EXPECT_EQ(Main().Title(), "Tributino");
    EXPECT_EQ(Main().GetMenuBar(), &global::MenuBar1());
    // The content area is fixed at 799 by 618.
    EXPECT_EQ(Main().ContentArea()->size(), QSize(799, 618));
    EXPECT_FALSE(Main().Resizeable());

    QMainWindow* frame = Main().Widget();
    // Equal minimum and maximum sizes mean the frame cannot be resized by dragging.
    EXPECT_EQ(frame->minimumSize(), frame->maximumSize()) << "the user can resize it";
    EXPECT_FALSE(frame->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(frame->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(frame->windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

TEST_F(MainWindowShapeTest, TabPanelFillsTheWindowAndShowsTheFirstPage) {
    auto& panel = Main().Get<platform::TabPanel>("TabPanel1");
    // `kNoIndex` means the panel stands alone rather than being one member of an indexed control
    // set.
    EXPECT_EQ(panel.Index(), platform::Control::kNoIndex);
    EXPECT_EQ(panel.Widget()->parentWidget(), Main().ContentArea());
    // The geometry is relative to the content area, which is its parent.
    EXPECT_EQ(panel.Widget()->geometry(), QRect(11, 10, 768, 588));
    EXPECT_EQ(panel.Value(), 0);
    EXPECT_TRUE(Main().Get<platform::RectControl>("GroupBox1").Widget()->isVisible());
    // On the first page `GroupBox1` is shown and the result field is hidden.
    EXPECT_FALSE(Main().Get<platform::RectControl>("EditField1").Widget()->isVisible());
}

TEST_F(MainWindowShapeTest, ResultFieldIsMultiLineAndTakesNoTyping) {
    // Shows the page that holds the result field before it is focused and typed into.
    ShowPage(3);
    auto& report = Field("EditField1");
    EXPECT_TRUE(report.Multiline());
    EXPECT_TRUE(report.ReadOnly());

    auto* edit = qobject_cast<QTextEdit*>(report.Widget());
    // An assertion, so a widget of another type stops the test before `edit` is dereferenced.
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_NE(edit->frameShape(), QFrame::NoFrame);
    edit->setFocus();
    QTest::keyClicks(edit, "abc");
    EXPECT_EQ(report.Text(), "");
    EXPECT_TRUE(edit->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
    EXPECT_TRUE(edit->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
}

}  // namespace
