// Captions: a carriage return in a label starts a new line and reads back as typed.
#include <gtest/gtest.h>

#include <string>

#include <QGroupBox>
#include <QLabel>

#include "platform/static_controls.h"
#include "test_window.h"

namespace platformtest {
namespace {

using platform::StaticText;

// Each case sets Text and then checks two things: the QLabel shows every carriage return as a line
// feed, and Text() gives back the original string. For example, "a\r\rb" is shown as "a\n\nb",
// with an empty line in the middle.
TEST(StaticText, CarriageReturnShowsAsNewLineAndReadsBack) {
    struct Case {
        std::string text;
        QString shown;
    };
    const Case cases[] = {
        {"Reddito\rcomplessivo", "Reddito\ncomplessivo"},
        {"a\r\rb", "a\n\nb"},
        {"fine\r", "fine\n"},
        {"una riga", "una riga"},
        {"", ""},
        {"Quota di\rpossesso %", "Quota di\npossesso %"},
    };
    auto window =
        MakeWindow([](TestWindow& w) { w.Add<StaticText>("Etichetta", At(0, 0, 200, 60)); });
    StaticText& label = window->Get<StaticText>("Etichetta");
    // One label serves all the cases, so each SetProperty must replace the whole of the previous
    // text.
    for (const Case& c : cases) {
        label.SetProperty("Text", c.text);
        EXPECT_EQ(static_cast<QLabel*>(label.Widget())->text(), c.shown) << c.text;
        EXPECT_EQ(label.Text(), c.text);
    }
}

TEST(StaticText, TextIsShownPlain) {
    auto window = MakeWindow([](TestWindow& w) {
        w.Add<StaticText>("Etichetta",
                          At(0, 0, 200, 20) + platform::PropertyList{{"Text", "<b>1 & 2</b>"}});
    });
    auto* label = static_cast<QLabel*>(window->Get<StaticText>("Etichetta").Widget());
    // The text format is plain, so "<b>1 & 2</b>" is shown exactly as written and is not read as
    // markup.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->text(), "<b>1 & 2</b>");
}

TEST(GroupBox, CaptionReadsBack) {
    auto window = MakeWindow([](TestWindow& w) {
        w.Add<platform::GroupBox>(
            "Gruppo", At(0, 0, 200, 100) + platform::PropertyList{{"Caption", "Aeromobili"}});
    });
    auto& box = window->Get<platform::GroupBox>("Gruppo");
    EXPECT_EQ(box.Caption(), "Aeromobili");
    // The caption has to reach the QGroupBox title as well as be read back by the control itself.
    EXPECT_EQ(static_cast<QGroupBox*>(box.Widget())->title(), "Aeromobili");
}

}  // namespace
}  // namespace platformtest
