// Printing through the dialog seam into a PDF, read back with poppler's pdftotext and pdfinfo.
#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/printing.h"
#include "support/pdf_reading.h"

namespace {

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

}  // namespace
