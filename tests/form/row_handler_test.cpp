/*
 * Fills a group's row the way a user would. Overtype replaces a field's text with real key events.
 * FillRow walks the group's arrays from left to right and picks an input by the control's class.
 */
#include "form/row_handler_test.h"

#include <QTest>

#include "form/ef_mesi.h"
#include "form/ef_perc.h"

void RowHandlerTest::Overtype(platform::EditField& field, const std::string& text) {
    QWidget* widget = field.Widget();
    widget->setFocus();
    // Ctrl+A selects the whole text, so the typed keys replace it instead of being appended.
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(widget, QString::fromStdString(text));
}

void RowHandlerTest::FillRow(const RowGroup& group, int row) {
    ShowPage(group.page);
    int column = 0;
    for (const char* array : group.arrays) {
        // The column counts from 1 and includes the skipped selector. For vehicles this gives HPAV
        // "22" and ImmatrAV "33".
        ++column;
        if (std::string(array) == group.selector) {
            continue;
        }
        platform::Control& control = Element(array, row);
        // Overtype takes an EditField, so these are edit fields too. Testing them before the plain
        // EditField case gives them 50,00 and 6 instead of a column number.
        if (auto* share = dynamic_cast<efPerc*>(&control)) {
            Overtype(*share, "50,00");
        } else if (auto* months = dynamic_cast<efMesi*>(&control)) {
            Overtype(*months, "6");
        } else if (auto* field = dynamic_cast<platform::EditField*>(&control)) {
            Type(*field, std::to_string(11 * column));
        } else if (auto* box = dynamic_cast<platform::CheckBox*>(&control)) {
            if (box->Enabled() && !box->Value()) {
                Tick(*box);
            }
        } else if (auto* classes = dynamic_cast<platform::PopupMenu*>(&control)) {
            // A list with one row or none, such as PotenzaAM before a type is chosen, is left
            // alone.
            if (classes->ListCount() > 1) {
                Choose(*classes, classes->ListCount() - 1);
            }
        }
    }
}
