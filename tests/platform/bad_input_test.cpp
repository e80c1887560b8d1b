// Nothing the user types or pastes breaks a field: masks still hold, and text that holds no
// number reads as 0 without an exception.
#include <gtest/gtest.h>

#include <string>

#include <QRegularExpression>
#include <QTest>

#include "platform/convert.h"
#include "platform/edit_field.h"
#include "platform/popup_menu.h"
#include "platform/variant.h"
#include "support/ui_helpers.h"
#include "test_window.h"

namespace platformtest {
namespace {

using platform::EditField;
using platform::PropertyList;

// Texts a user might type or paste by mistake, or on purpose.
const std::string kHostileTexts[] = {
    "abc",
    "-",
    ",",
    ".",
    "1e400",
    "9999999999999999999999",
    "\t \r\n",
    "\u00e0\u0300\u2019",
    "\xF0\x9F\x98\x80 12",
    "\u0661\u0662\u0663",
    "\uff11\uff12",
    "NaN",
    "-inf",
    "0x1F",
    "%s%n%d",
    std::string(300, '9'),
    std::string(1, '\0') + "12",
    "1.000.000,00",
    "\xc3",
};

// One kind of field under test: a name for the trace, the properties it is made with, and a
// pattern its whole text must match afterwards.
struct FieldKind {
    const char* name;
    PropertyList list;
    const char* allowed;  // what the field may hold afterwards; empty = anything
};

// With a "999.99" mask the field may hold up to three digits, then a comma and up to two digits.
// With a four-digit mask and LimitText 3, the smaller limit wins, and a read-only multi-line field
// must stay empty.
const FieldKind kFields[] = {
    {"Plain", {}, ""},
    {"Year", {{"Mask", "9999"}}, "^[0-9]{0,4}$"},
    {"Amount", {{"Mask", "999.99"}}, "^[0-9]{0,3}(,[0-9]{0,2})?$"},
    {"Limited", {{"LimitText", 5}}, "^.{0,5}$"},
    {"YearLimited", {{"Mask", "9999"}, {"LimitText", 3}}, "^[0-9]{0,3}$"},
    {"Multiline", {{"Multiline", true}}, ""},
    {"Result", {{"Multiline", true}, {"ReadOnly", true}}, "^$"},
};

// Each kind gets a fresh window, and every text is both typed and pasted, then hit with Backspace,
// Delete, Return and Home, so both input paths and the editing keys act on it.
TEST(BadInput, TypedOrPastedTextNeverBreaksAField) {
    for (const FieldKind& kind : kFields) {
        SCOPED_TRACE(kind.name);
        auto window = MakeWindow(
            [&](TestWindow& w) { w.Add<EditField>("Campo", At(10, 10, 200, 60) + kind.list); });
        EditField& field = window->Get<EditField>("Campo");
        for (const std::string& text : kHostileTexts) {
            // Emptying first keeps one text's leftovers from deciding whether the next one fits
            // the pattern.
            field.SetText("");
            TypeCharacters(field.Widget(), text);
            testsupport::PasteText(field.Widget(), text);
            for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return, Qt::Key_Home}) {
                QTest::keyClick(field.Widget(), key);
            }
            const std::string held = field.Text();
            // An empty pattern allows any content; only the conversions are checked then.
            if (*kind.allowed) {
                EXPECT_TRUE(
                    QRegularExpression(kind.allowed).match(QString::fromStdString(held)).hasMatch())
                    << "holds \"" << held << "\" after \"" << text << "\"";
            }
            // Here the conversions need only not throw; their values are checked in the next test.
            EXPECT_NO_THROW({
                (void)platform::Val(held);
                (void)platform::CDbl(held);
                (void)platform::Variant(held).Int32Value();
            });
        }
    }
}

TEST(BadInput, TextWithoutNumberConvertsToZero) {
    auto window = MakeWindow([](TestWindow& w) { w.Add<EditField>("Campo", At(10, 10)); });
    EditField& field = window->Get<EditField>("Campo");
    // Each text either has no digit a conversion would start from or has a sign, comma or letter
    // before its digits, so all three conversions must give zero.
    for (const char* text : {"", "abc", "-", ",", "e5", "€ 12", " x1"}) {
        field.SetText("");
        TypeCharacters(field.Widget(), text);
        EXPECT_EQ(platform::Val(field.Text()), 0.0) << text;
        EXPECT_EQ(platform::CDbl(field.Text()), 0.0) << text;
        EXPECT_EQ(platform::Variant(field.Text()).Int32Value(), 0) << text;
    }
}

// A popup with no rows must ignore navigation and letter keys: the index stays -1, the text stays
// empty and no Change is raised.
TEST(BadInput, KeysOnAnEmptyPopupChangeNothing) {
    auto window =
        MakeWindow([](TestWindow& w) { w.Add<platform::PopupMenu>("Scelta", At(10, 10)); });
    auto& popup = window->Get<platform::PopupMenu>("Scelta");
    int changes = 0;
    // Counting Change events catches a key that raises the event even though nothing is selected.
    popup.InstallInstanceEventHandler("Change", [&](platform::Control&) { ++changes; });
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_Home, Qt::Key_PageDown,
                        Qt::Key_A, Qt::Key_Space}) {
        QTest::keyClick(popup.Widget(), key);
    }
    EXPECT_EQ(popup.ListIndex(), -1);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(popup.Text(), "");
}

}  // namespace
}  // namespace platformtest
