// Random key sequences, from a fixed seed, on a masked field and on a name field: typing, point
// and comma, BackSpace, Delete, moves and selections, pastes with line breaks and too long,
// Undo and both Redo keys. After every step the text fits the field and its cursor stands
// within it; Undo and Redo show only texts the field held; at the end Undo all the way gives the
// text the field started with, and Redo all the way the text at the end of the history.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <QLineEdit>
#include <QRegularExpression>

#include "platform/edit_field.h"
#include "platform/field_validator.h"
#include "single_line_field.h"
#include "support/key_steps.h"

namespace platformtest {
namespace {

using testsupport::Key;
using testsupport::kRedo;
using testsupport::kShiftRedo;
using testsupport::kUndo;
using testsupport::Pasted;
using testsupport::Step;
using testsupport::Typed;

bool FitsTheMask(const QString& text) {
    static const QRegularExpression share(QStringLiteral("^[0-9]{0,3}(,[0-9]{0,2})?$"));
    return share.match(text).hasMatch();
}

bool FitsOneLineOf30(const QString& text) {
    for (QChar c : text) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator) {
            return false;
        }
    }
    return platform::CharacterCount(text) <= 30;
}

struct RandomField {
    const char* name;
    const char* mask;
    int limit;
    const char* start;  // set by code
    bool (*fits)(const QString&);
    const char* typed;  // the characters typed, one at a time
};

void PrintTo(const RandomField& field, std::ostream* os) {
    *os << field.name;
}

const RandomField kFields[] = {
    {"Share", "999.99", 0, "12,5", FitsTheMask, "0123456789.,x"},
    {"Name", "", 30, "Rossi", FitsOneLineOf30, "aoR x.,7"},
};

const char* const kPasted[] = {
    "12,5",
    "3.75",
    "7\n8",
    "1\r\n2",
    "Niccol\xc3\xb2 Verd\xc3\xac",
    ",5",
    "999,999",
    " ",
    "Mario\r\nRossi",
    "Giuseppe Antonio Francesco Maria Teresa Bianchi",
    "\a\tx",
    "Via Roma\n12\n20100 Milano",
};

const Step kKeys[] = {
    Key(Qt::Key_Backspace),
    Key(Qt::Key_Delete),
    Key(Qt::Key_Left),
    Key(Qt::Key_Right),
    Key(Qt::Key_Left, Qt::ShiftModifier),
    Key(Qt::Key_Right, Qt::ShiftModifier),
    Key(Qt::Key_Left, Qt::ControlModifier),
    Key(Qt::Key_Right, Qt::ControlModifier),
    Key(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier),
    Key(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier),
    Key(Qt::Key_Home),
    Key(Qt::Key_End),
    Key(Qt::Key_Home, Qt::ShiftModifier),
    Key(Qt::Key_End, Qt::ShiftModifier),
    Key(Qt::Key_A, Qt::ControlModifier),
};

// Draws a user's step: typing most often, then keys, Undo and Redo, pastes.
Step RandomStep(std::mt19937& random, const RandomField& field) {
    const int kind = std::uniform_int_distribution(0, 9)(random);
    if (kind < 4) {
        const QString characters = QString::fromUtf8(field.typed);
        std::uniform_int_distribution<qsizetype> at(0, characters.size() - 1);
        return Typed(QString(characters[at(random)]).toStdString());
    }
    if (kind < 6) {
        return kKeys[std::uniform_int_distribution<size_t>(0, std::size(kKeys) - 1)(random)];
    }
    if (kind < 9) {
        const Step history[] = {kUndo, kUndo, kRedo, kShiftRedo};
        return history[std::uniform_int_distribution<size_t>(0, std::size(history) - 1)(random)];
    }
    return Pasted(
        kPasted[std::uniform_int_distribution<size_t>(0, std::size(kPasted) - 1)(random)]);
}

std::string Described(const Step& step) {
    std::ostringstream out;
    switch (step.act) {
        case Step::Act::Type:
            out << "type \"" << step.text << '"';
            break;
        case Step::Act::Paste:
            out << "paste \""
                << QString::fromStdString(step.text).toUtf8().toPercentEncoding(" ,.").toStdString()
                << '"';
            break;
        case Step::Act::Key:
            out << QKeySequence(step.key | step.modifiers).toString().toStdString();
            break;
    }
    return out.str();
}

// Presses the key `times` times; gives the text after each.
std::vector<QString> PressEach(QLineEdit* line, int times, const Step& key) {
    std::vector<QString> texts;
    for (int i = 0; i < times; ++i) {
        testsupport::Perform(line, {key});
        texts.push_back(line->text());
    }
    return texts;
}

constexpr int kSequences = 250;
constexpr int kStepsPerSequence = 30;

class RandomEditingTest : public testing::TestWithParam<RandomField> {};

TEST_P(RandomEditingTest, FieldHoldsOnlyWhatItMayAndUndoGivesBackOnlyWhatItHeld) {
    const RandomField& field = GetParam();
    std::unique_ptr<TestWindow> window;
    QLineEdit* line = OpenField(window, field.mask, field.limit);
    ASSERT_NE(line, nullptr);
    platform::EditField& edit = window->Get<platform::EditField>("Campo");
    std::mt19937 random(20261214);

    for (int sequence = 0; sequence < kSequences; ++sequence) {
        // Text set by code starts a new history (when it changes the text).
        edit.SetText("");
        edit.SetText(field.start);
        std::set<QString> held = {line->text()};
        std::string done;
        for (int i = 0; i < kStepsPerSequence; ++i) {
            const Step step = RandomStep(random, field);
            done += Described(step) + "; ";
            testsupport::Perform(line, {step});
            const QString text = line->text();
            ASSERT_TRUE(field.fits(text)) << '"' << text.toStdString() << "\" after " << done;
            ASSERT_LE(line->cursorPosition(), text.size()) << done;
            if (step == kUndo || step == kRedo || step == kShiftRedo) {
                ASSERT_TRUE(held.contains(text))
                    << '"' << text.toStdString() << "\" never held, after " << done;
            }
            held.insert(text);
        }
        // From the end of the history (the sequence may end with Undo), back to its start and
        // on to its end again.
        PressEach(line, kStepsPerSequence, kRedo);
        const std::string at_the_end = line->text().toStdString();
        const std::vector<QString> undone = PressEach(line, kStepsPerSequence + 1, kUndo);
        for (const QString& text : undone) {
            ASSERT_TRUE(held.contains(text))
                << '"' << text.toStdString() << "\" never held, undoing all after " << done;
        }
        ASSERT_EQ(line->text().toStdString(), field.start) << "undone all after " << done;
        PressEach(line, kStepsPerSequence + 1, kShiftRedo);
        ASSERT_EQ(line->text().toStdString(), at_the_end) << "redone all after " << done;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RandomEditingTest, testing::ValuesIn(kFields),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platformtest
