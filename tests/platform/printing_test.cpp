// Printing into a PDF, through the dialog seam and through the real print dialog answered as a
// user does, read back with poppler's pdftotext and pdfinfo.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPointF>
#include <QPushButton>
#include <QSizeF>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/printing.h"
#include "support/pdf_reading.h"
#include "support/ui_helpers.h"

// Paper sizes written readably in test failures.
inline void PrintTo(const QSizeF& size, std::ostream* out) {
    *out << size.width() << " x " << size.height();
}

namespace {

// Paper sizes in points.
constexpr QSizeF kA4{595, 842};
constexpr QSizeF kLetter{612, 792};
constexpr double kOneCentimetre = 72 / 2.54;

// The texts break lines with a carriage return, as the program's report does.
std::string Lines(const QStringList& lines) {
    return lines.join(u'\r').toStdString();
}

QStringList NumberedLines(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i) {
        lines << QStringLiteral("Riga %1 del resoconto").arg(i, 3, 10, QChar(u'0'));
    }
    return lines;
}

class PrintingTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        pdf_ = folder_.filePath("stampa.pdf");
        platform::SetPrinterDialogForTesting(
            [this] { return std::optional<std::string>(pdf_.toStdString()); });
    }
    void TearDown() override { platform::SetPrinterDialogForTesting({}); }

    // Prints the text as the program does: a block of the given size on each page, the next
    // page started between blocks. Gives the number of blocks drawn.
    int Print(const std::string& text, double width, double height) {
        auto surface = platform::OpenPrinterDialog();
        EXPECT_NE(surface, nullptr);
        if (!surface) {
            return 0;
        }
        platform::StyledTextPrinter printer(*surface, text, width);
        int blocks = 0;
        while (!printer.Eof()) {
            printer.DrawBlock(0, 0, height);
            ++blocks;
            if (!printer.Eof()) {
                surface->NextPage();
            }
        }
        EXPECT_EQ(surface->PagesStarted(), std::max(blocks, 1));
        return blocks;
    }

    QStringList PrintedLines(int page = 0) { return testsupport::PdfLines(pdf_, page); }
    int PrintedPages() { return testsupport::PdfPages(pdf_); }
    std::vector<testsupport::PdfWord> PrintedWords() { return testsupport::PdfWords(pdf_); }

    // The page sizes and where each page's first word starts, in points from the page's
    // top-left corner.
    void ExpectPages(int pages, QSizeF paper, QPointF first_word) {
        const std::vector<QSizeF> sizes = testsupport::PdfPageSizes(pdf_);
        ASSERT_EQ(sizes.size(), static_cast<size_t>(pages));
        int page = 0;
        for (const testsupport::PdfWord& word : PrintedWords()) {
            EXPECT_EQ(sizes[word.page - 1], paper) << "page " << word.page;
            if (word.page == page) {
                continue;
            }
            page = word.page;
            // The line's top lies on the margin; the letters' box starts a little lower.
            EXPECT_NEAR(word.left, first_word.x(), 0.5) << "page " << page;
            EXPECT_GE(word.top, first_word.y() - 0.5) << "page " << page;
            EXPECT_LT(word.top, first_word.y() + 3) << "page " << page;
        }
        EXPECT_EQ(page, pages);
    }

    // A printer that cannot print close to the paper's edges would cut these words.
    void ExpectWordsWellInside() {
        EXPECT_EQ(testsupport::WordsNearTheEdges(pdf_, kOneCentimetre), std::vector<std::string>());
    }

    QTemporaryDir folder_;
    QString pdf_;
};

TEST_F(PrintingTest, CancelledDialogGivesNoSurface) {
    platform::SetPrinterDialogForTesting([] { return std::nullopt; });
    EXPECT_EQ(platform::OpenPrinterDialog(), nullptr);
    EXPECT_FALSE(QFile::exists(pdf_));
}

TEST_F(PrintingTest, ShortTextPrintsOnOnePage) {
    const QStringList report{"Contribuente = Rossi Mario", "Anno di imposta = 2009",
                             "Il reddito è più alto del minimo"};
    EXPECT_EQ(Print(Lines(report), 468, 720), 1);
    EXPECT_EQ(PrintedPages(), 1);
    EXPECT_EQ(PrintedLines(), report);
}

TEST_F(PrintingTest, LongTextGoesOnPageAfterPageWithoutLosingOrRepeatingLines) {
    // 150 lines of a small font need three blocks of 720 points.
    const QStringList report = NumberedLines(150);
    EXPECT_EQ(Print(Lines(report), 468, 720), 3);
    EXPECT_EQ(PrintedPages(), 3);
    EXPECT_EQ(PrintedLines(), report);
    // Every page starts with a new line, not the end of the page before.
    EXPECT_EQ(PrintedLines(1).front(), report.front());
    EXPECT_NE(PrintedLines(2).front(), report.front());
    EXPECT_EQ(PrintedLines(1).size() + PrintedLines(2).size() + PrintedLines(3).size(),
              report.size());
}

TEST_F(PrintingTest, SeamPrintsWithTheDefaultMarginsLikeTheDialog) {
    // Qt's PDF printer takes A4; the blocks start an inch from the left and half an inch from
    // the top, page after page.
    const QStringList report = NumberedLines(150);
    EXPECT_EQ(Print(Lines(report), 468, 720), 3);
    EXPECT_EQ(PrintedLines(), report);
    ExpectPages(3, kA4, {72, 36});
    ExpectWordsWellInside();
}

TEST_F(PrintingTest, LongLinesWrapWithinTheBlockWidth) {
    QStringList words;
    for (int i = 1; i <= 60; ++i) {
        words << QStringLiteral("parola%1").arg(i);
    }
    EXPECT_EQ(Print(words.join(u' ').toStdString(), 468, 720), 1);

    const std::vector<testsupport::PdfWord> printed = PrintedWords();
    QStringList read;
    double left = 1e9;
    double right = 0;
    std::vector<double> line_tops;
    for (const testsupport::PdfWord& word : printed) {
        read << word.text;
        left = std::min(left, word.left);
        right = std::max(right, word.right);
        if (std::find(line_tops.begin(), line_tops.end(), word.top) == line_tops.end()) {
            line_tops.push_back(word.top);
        }
    }
    EXPECT_EQ(read, words);
    EXPECT_GT(line_tops.size(), 1u);
    EXPECT_LE(right - left, 468);
    EXPECT_GT(right - left, 400);  // the lines do fill the width
    // On A4 the block is wider than the page less both margins, yet keeps well off the edge.
    ExpectWordsWellInside();
}

TEST_F(PrintingTest, ParagraphSplitsBetweenPagesOnWholeLines) {
    QStringList words;
    for (int i = 1; i <= 1200; ++i) {
        words << QStringLiteral("p%1").arg(i, 4, 10, QChar(u'0'));
    }
    EXPECT_GE(Print(words.join(u' ').toStdString(), 468, 720), 2);
    QStringList read;
    for (const testsupport::PdfWord& word : PrintedWords()) {
        read << word.text;
    }
    EXPECT_EQ(read, words);
}

// How many blocks a text takes: none for an empty text, and at least one line per block even
// where the block is lower than a line.
struct BlockCase {
    const char* name;
    std::string text;
    double height;
    int expected_blocks;
};

void PrintTo(const BlockCase& row, std::ostream* os) {
    *os << row.name;
}

class PrintingBlocksTest : public PrintingTest, public testing::WithParamInterface<BlockCase> {};

TEST_P(PrintingBlocksTest, TakesTheExpectedBlocks) {
    const BlockCase& row = GetParam();
    EXPECT_EQ(Print(row.text, 468, row.height), row.expected_blocks);
}

const BlockCase kBlockCases[] = {
    {"EmptyTextIsAtItsEndAtOnce", "", 720, 0},
    {"OneLine", "Totale reddito sintetico = 16.801,49", 720, 1},
    {"BlockLowerThanALineStillMovesOn", "uno\rdue\rtre", 1, 3},
    {"EmptyLinesArePrintedToo", "\r\r", 1, 3},
    {"CarriageReturnLineFeedIsOneBreak", "uno\r\ndue", 1, 2},
};

INSTANTIATE_TEST_SUITE_P(Table, PrintingBlocksTest, testing::ValuesIn(kBlockCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The margins the printer dialog starts from, whatever minimum the printer has.
struct MarginsCase {
    const char* name;
    QPageLayout::Unit unit;
    QMarginsF minimum;  // in `unit`
    QMarginsF expected_points;
};

void PrintTo(const MarginsCase& row, std::ostream* os) {
    *os << row.name;
}

class DefaultMarginsTest : public testing::TestWithParam<MarginsCase> {};

TEST_P(DefaultMarginsTest, TakeTheLargerOfOursAndThePrinters) {
    const MarginsCase& row = GetParam();
    const QPageLayout printer(QPageSize(QPageSize::A4), QPageLayout::Portrait, row.minimum,
                              row.unit, row.minimum);
    const QMarginsF margins = platform::WithDefaultMargins(printer).margins(QPageLayout::Point);
    // Qt keeps margins in points whole.
    EXPECT_NEAR(margins.left(), row.expected_points.left(), 0.5);
    EXPECT_NEAR(margins.top(), row.expected_points.top(), 0.5);
    EXPECT_NEAR(margins.right(), row.expected_points.right(), 0.5);
    EXPECT_NEAR(margins.bottom(), row.expected_points.bottom(), 0.5);
}

const MarginsCase kMarginsCases[] = {
    {"PrinterWithoutMinimum", QPageLayout::Point, {0, 0, 0, 0}, {72, 36, 72, 36}},
    {"SmallerMinimumLeavesOurs", QPageLayout::Point, {18, 18, 18, 18}, {72, 36, 72, 36}},
    {"LargerMinimumWinsSideBySide", QPageLayout::Point, {90, 50, 20, 40}, {90, 50, 72, 40}},
    // 20 mm = 20 / 25.4 inch = 56.69 points.
    {"MinimumInMillimetres", QPageLayout::Millimeter, {5, 20, 5, 5}, {72, 56.69, 72, 36}},
};

INSTANTIATE_TEST_SUITE_P(Table, DefaultMarginsTest, testing::ValuesIn(kMarginsCases),
                         [](const auto& info) { return std::string(info.param.name); });

QAbstractButton* DialogButton(QWidget* dialog, QDialogButtonBox::StandardButton which) {
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    return buttons ? buttons->button(which) : nullptr;
}

// Types over what a field or spin box holds, as a user who selects it all first.
void TypeOver(QWidget* field, const QString& text) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

// The real print dialog. Without printers (none are set up here) it offers to print into a
// PDF file: the user types the file's name and presses "Stampa".
class PrintDialogTest : public PrintingTest {
  protected:
    void SetUp() override {
        PrintingTest::SetUp();
        platform::SetPrinterDialogForTesting({});
    }

    // Prints the text in blocks of 468 x 720 through the dialog, which `change` may set up
    // further (the printer's properties) before the file is chosen and "Stampa" pressed.
    testsupport::DialogSeen PrintThroughDialog(const QStringList& lines,
                                               const std::function<void(QWidget*)>& change) {
        return testsupport::ExpectDialog(
            [&] { EXPECT_EQ(Print(Lines(lines), 468, 720), 3); },
            [&](QWidget* dialog) {
                if (change) {
                    change(dialog);
                }
                auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
                ASSERT_NE(file, nullptr);
                TypeOver(file, pdf_);
                QAbstractButton* print = DialogButton(dialog, QDialogButtonBox::Ok);
                ASSERT_NE(print, nullptr);
                testsupport::Click(print);
            });
    }
};

// Opens the printer's properties from the print dialog, lets `change` set them as a user
// does and presses OK.
void ChangeProperties(QWidget* dialog, const std::function<void(QWidget*)>& change) {
    auto* button = dialog->findChild<QAbstractButton*>(QStringLiteral("properties"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(testsupport::ClickAndAnswer(button, [&](QWidget* properties) {
        change(properties);
        QAbstractButton* ok = DialogButton(properties, QDialogButtonBox::Ok);
        ASSERT_NE(ok, nullptr);
        testsupport::Click(ok);
    }));
}

void ChoosePaper(QWidget* properties, QPageSize::PageSizeId paper) {
    auto* sizes = properties->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
    ASSERT_NE(sizes, nullptr);
    const int row = sizes->findText(QPageSize::name(paper));
    ASSERT_GE(row, 0);
    testsupport::ChooseWithKeys(sizes, row);
    EXPECT_EQ(sizes->currentIndex(), row);
}

// Shows the margins in points, checks that they are the program's, then types new ones for
// the left and top sides.
void ChangeMargins(QWidget* properties, int left, int top) {
    auto* units = properties->findChild<QComboBox*>(QStringLiteral("unitCombo"));
    ASSERT_NE(units, nullptr);
    const int points = units->findData(QVariant::fromValue(QPageLayout::Point));
    ASSERT_GE(points, 0);
    testsupport::ChooseWithKeys(units, points);
    const struct {
        const char* name;
        double shown;
    } margins[] = {
        {"leftMargin", 72}, {"topMargin", 36}, {"rightMargin", 72}, {"bottomMargin", 36}};
    for (const auto& margin : margins) {
        auto* box = properties->findChild<QDoubleSpinBox*>(QString::fromLatin1(margin.name));
        ASSERT_NE(box, nullptr) << margin.name;
        EXPECT_DOUBLE_EQ(box->value(), margin.shown) << margin.name;
    }
    TypeOver(properties->findChild<QDoubleSpinBox*>(QStringLiteral("leftMargin")),
             QString::number(left));
    TypeOver(properties->findChild<QDoubleSpinBox*>(QStringLiteral("topMargin")),
             QString::number(top));
}

// Three pages of text through the dialog: the paper the user ends up with, and where each
// page's first word starts.
struct DialogCase {
    const char* name;
    std::function<void(QWidget*)> change;
    QSizeF paper;
    QPointF first_word;
};

void PrintTo(const DialogCase& row, std::ostream* os) {
    *os << row.name;
}

class PrintDialogPaperTest : public PrintDialogTest,
                             public testing::WithParamInterface<DialogCase> {};

TEST_P(PrintDialogPaperTest, KeepsTheTextWellInsideEveryPage) {
    const DialogCase& row = GetParam();
    const QStringList report = NumberedLines(150);
    const testsupport::DialogSeen seen = PrintThroughDialog(report, row.change);
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(PrintedLines(), report);
    ExpectPages(3, row.paper, row.first_word);
    ExpectWordsWellInside();
}

const DialogCase kDialogCases[] = {
    {"DefaultChoiceIsA4", nullptr, kA4, {72, 36}},
    {"Letter",
     [](QWidget* dialog) {
         ChangeProperties(dialog,
                          [](QWidget* properties) { ChoosePaper(properties, QPageSize::Letter); });
     },
     kLetter,
     {72, 36}},
    {"MarginsTheUserTypes",
     [](QWidget* dialog) {
         ChangeProperties(dialog, [](QWidget* properties) { ChangeMargins(properties, 100, 50); });
     },
     kA4,
     {100, 50}},
};

INSTANTIATE_TEST_SUITE_P(Table, PrintDialogPaperTest, testing::ValuesIn(kDialogCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrintDialogTest, SpeaksItalianAndCancelPrintsNothing) {
    std::unique_ptr<platform::Graphics> surface;
    std::vector<std::string> buttons;
    const testsupport::DialogSeen seen = testsupport::ExpectDialog(
        [&] { surface = platform::OpenPrinterDialog(); },
        [&](QWidget* dialog) {
            QAbstractButton* print = DialogButton(dialog, QDialogButtonBox::Ok);
            QAbstractButton* cancel = DialogButton(dialog, QDialogButtonBox::Cancel);
            ASSERT_NE(print, nullptr);
            ASSERT_NE(cancel, nullptr);
            buttons = {print->text().toStdString(), cancel->text().toStdString()};
            TypeOver(dialog->findChild<QLineEdit*>(QStringLiteral("filename")), pdf_);
            testsupport::Click(cancel);
        });
    EXPECT_EQ(seen.title, "Stampa");
    EXPECT_EQ(buttons, (std::vector<std::string>{"Stam&pa", "Annulla"}));
    EXPECT_EQ(surface, nullptr);
    EXPECT_FALSE(QFile::exists(pdf_));
}

}  // namespace
