/*
 * Drives the main window as a user would for calculation tests. Each CaseInput is entered into the
 * control it names, after switching to that control's tab page. The test then either runs the
 * engine directly or presses Return in the taxpayer field. Results are checked through the report
 * text, split into lines at carriage returns, or through the dati rows, compared position by
 * position with the expected rows.
 */
#include "calculation_fixture.h"

#include <QTest>
#include <QWidget>
#include <cmath>

#include "calc/engine.h"
#include "platform/convert.h"
#include "support/ui_helpers.h"

using calctest::CaseInput;
using calctest::DatiRow;

namespace {

std::string Describe(const CaseInput& input) {
    // Adds the control-array index when there is one, so name "Check" with index 2 gives "Check
    // 2"; otherwise the bare name is used.
    return input.name + (input.index ? " " + std::to_string(*input.index) : std::string());
}

bool Ticked(const std::string& value) {
    // Only the exact text "1" counts as ticked; "true" or " 1" do not.
    return value == "1";
}

// Amounts travel as shortest decimal texts; the hand-worked figures are exact decimals.
bool SameAmount(double actual, double expected) {
    // The tolerance is relative with a floor of 1: for 100000 the limit is 1e-4, and for 0.5 it is
    // 1e-9.
    return std::fabs(actual - expected) <= 1e-9 * std::max(1.0, std::fabs(expected));
}

}  // namespace

void CalculationTest::Enter(const calctest::CaseFile& scenario) {
    Enter(scenario.inputs);
}

void CalculationTest::Enter(const std::vector<CaseInput>& inputs) {
    for (const CaseInput& input : inputs) {
        Enter(input);
        // Stops at the first input whose assertion failed, since later inputs may depend on it.
        if (HasFatalFailure()) {
            return;
        }
    }
}

void CalculationTest::RunEngine() {
    calc::EseguiCalcoli(Main(), Main());
}

void CalculationTest::Enter(const CaseInput& input) {
    platform::Control* control = input.index ? Main().ControlByNameIndex(input.name, *input.index)
                                             : Main().ControlByName(input.name);
    ASSERT_NE(control, nullptr) << "no control " << Describe(input);
    // TabPanelIndex counts pages from 1 and uses 0 for no page, so index 2 shows page 1.
    if (auto* rect = dynamic_cast<platform::RectControl*>(control); rect && rect->TabPanelIndex()) {
        ShowPage(rect->TabPanelIndex() - 1);
    }
    if (auto* popup = dynamic_cast<platform::PopupMenu*>(control)) {
        Choose(*popup, input.value);
    } else if (auto* field = dynamic_cast<platform::EditField*>(control)) {
        if (input.set_by_code) {
            field->SetText(input.value);
        } else {
            Type(*field, input.value);
        }
    } else if (auto* box = dynamic_cast<platform::CheckBox*>(control)) {
        // Ticks only when the state differs, so a box that already matches is left alone; the
        // assertion then checks that the tick took effect.
        if (box->Value() != Ticked(input.value)) {
            Tick(*box);
        }
        ASSERT_EQ(box->Value(), Ticked(input.value)) << Describe(input);
    } else if (auto* radio = dynamic_cast<platform::RadioButton*>(control)) {
        // A radio button can only be selected by clicking, so any value other than "1" is an error
        // in the case data.
        ASSERT_TRUE(Ticked(input.value)) << "a radio button is only selected: " << Describe(input);
        Click(*radio);
        ASSERT_TRUE(radio->Value()) << Describe(input);
    } else {
        FAIL() << "cannot enter a value into " << Describe(input);
    }
}

std::string CalculationTest::PressReturn() {
    // The taxpayer field is on page 3; the report is read from EditField1 after
    // testsupport::Settle returns.
    ShowPage(3);
    QWidget* taxpayer = Field("Contrib").Widget();
    taxpayer->setFocus();
    QTest::keyClick(taxpayer, Qt::Key_Return);
    testsupport::Settle();
    return Field("EditField1").Text();
}

std::vector<std::string> CalculationTest::Lines(const std::string& report) {
    std::vector<std::string> lines;
    size_t start = 0;
    // For example, "a\rb\r" gives "a", "b" and a final empty line.
    for (size_t end; (end = report.find('\r', start)) != std::string::npos; start = end + 1) {
        lines.push_back(report.substr(start, end - start));
    }
    lines.push_back(report.substr(start));  // after the last carriage return: nothing
    return lines;
}

void CalculationTest::ExpectDati(const std::vector<DatiRow>& expected, bool reduced) {
    const Dati& dati = Main().dati;
    // Indexed by dati row. If two expected rows share a position, the later one wins.
    std::vector<const DatiRow*> at(Dati::kRighe, nullptr);
    for (const DatiRow& row : expected) {
        ASSERT_TRUE(row.position >= 0 && row.position < Dati::kRighe) << row.position;
        at[row.position] = &row;
    }
    for (int r = 0; r < Dati::kRighe; ++r) {
        SCOPED_TRACE("dati row " + std::to_string(r));
        if (const DatiRow* want = at[r]) {
            EXPECT_EQ(dati(r, 0), want->label);
            // Both amount cells must be filled before their numbers are compared.
            EXPECT_FALSE(dati(r, 1).empty());
            EXPECT_FALSE(dati(r, 2).empty());
            EXPECT_PRED2(SameAmount, platform::Val(dati(r, 1)), want->income) << dati(r, 1);
            EXPECT_PRED2(SameAmount, platform::Val(dati(r, 2)), want->base) << dati(r, 2);
        } else {
            EXPECT_EQ(dati(r, 0), "");
            // With reduced set, each unexpected row after row 0 must hold "0" in its income
            // column; row 0 stays empty.
            EXPECT_EQ(dati(r, 1), reduced && r > 0 ? "0" : "");
            EXPECT_EQ(dati(r, 2), "");
        }
    }
}
