// "Stampa il calcolo" on the real window: the result text goes through the printer dialog into
// a PDF, which is read back.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <optional>
#include <string>

#include "calculation_fixture.h"
#include "platform/printing.h"
#include "support/pdf_reading.h"

namespace {

// The words of a text, whatever breaks its lines (a long row line may wrap on paper), one
// blank between two; ligatures the printer's font sets ("ﬁ") read as their letters.
std::string Words(const QString& text) {
    return text.normalized(QString::NormalizationForm_KC)
        .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)
        .join(u' ')
        .toStdString();
}

class ReportPrintingTest : public CalculationTest {
  protected:
    void SetUp() override {
        CalculationTest::SetUp();
        ASSERT_TRUE(folder_.isValid());
        platform::SetPrinterDialogForTesting([this]() -> std::optional<std::string> {
            ++dialogs_;
            if (cancel_) {
                return std::nullopt;
            }
            return PdfPath(dialogs_).toStdString();
        });
    }
    void TearDown() override {
        platform::SetPrinterDialogForTesting({});
        CalculationTest::TearDown();
    }

    // The file that the n-th print goes into, counted from 1.
    QString PdfPath(int print) const {
        return folder_.filePath(QStringLiteral("stampa%1.pdf").arg(print));
    }

    void EnterCase(const char* name) { ASSERT_NO_FATAL_FAILURE(Enter(calctest::ReadCase(name))); }

    // Presses "Stampa il calcolo"; gives the file it printed into.
    QString PressPrint() {
        ShowPage(3);
        Click(Main().Get<platform::PushButton>("PushButton2"));
        return PdfPath(dialogs_);
    }

    QTemporaryDir folder_;
    int dialogs_ = 0;
    bool cancel_ = false;
};

TEST_F(ReportPrintingTest, TheFullReportPrintsWholeOnOnePage) {
    ASSERT_NO_FATAL_FAILURE(EnterCase("full_form_every_row"));
    const std::string report = RunCalculation();

    const QString pdf = PressPrint();
    EXPECT_EQ(dialogs_, 1);
    EXPECT_EQ(testsupport::PdfPages(pdf), 1);
    const QStringList lines = testsupport::PdfLines(pdf);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.front(), "Contribuente = Famiglia Bianchi");
    EXPECT_EQ(lines.back(), "Totale reddito minimo da dichiarare = 553.085,05");

    // Word by word the whole report (the line of hyphens read as a line would run into the
    // next one), every word within the block's width.
    double left = 1e9;
    double right = 0;
    QStringList printed;
    for (const testsupport::PdfWord& word : testsupport::PdfWords(pdf)) {
        left = std::min(left, word.left);
        right = std::max(right, word.right);
        printed << word.text;
    }
    EXPECT_LE(right - left, 468);
    EXPECT_EQ(Words(printed.join(u' ')), Words(QString::fromStdString(report)));
}

// The printout is the result text as it stands: changed inputs print the old report until
// the next run.
TEST_F(ReportPrintingTest, ChangedInputsPrintTheOldReportUntilTheNextRun) {
    ASSERT_NO_FATAL_FAILURE(EnterCase("single_expenses_premium_2002"));
    RunCalculation("2002");
    const QStringList before = testsupport::PdfLines(PressPrint());
    ASSERT_FALSE(before.isEmpty());

    ShowPage(2);
    Type(Field("Premio"), "2000");
    ShowPage(3);
    Type(Field("Contrib"), "Neri Carlo");
    EXPECT_EQ(testsupport::PdfLines(PressPrint()), before);
    EXPECT_EQ(dialogs_, 2);
}

// A text that needs three blocks of 720 points takes three pages, a new page started between
// two blocks only.
TEST_F(ReportPrintingTest, ATextLongerThanAPageGoesOnPageAfterPage) {
    QStringList lines;
    for (int i = 1; i <= 150; ++i) {
        lines << QStringLiteral("Residenza secondaria = %1,00").arg(i);
    }
    Field("EditField1").SetText(lines.join(u'\r').toStdString());

    const QString pdf = PressPrint();
    EXPECT_EQ(testsupport::PdfPages(pdf), 3);
    EXPECT_EQ(testsupport::PdfLines(pdf), lines);
    EXPECT_EQ(testsupport::PdfLines(pdf, 1).front(), lines.front());
    EXPECT_EQ(testsupport::PdfLines(pdf, 3).back(), lines.back());
}

TEST_F(ReportPrintingTest, BeforeAnyRunNothingIsPrinted) {
    const QString pdf = PressPrint();
    EXPECT_EQ(dialogs_, 1);
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(testsupport::PdfLines(pdf).isEmpty());
}

TEST_F(ReportPrintingTest, ACancelledDialogPrintsNothing) {
    ASSERT_NO_FATAL_FAILURE(EnterCase("single_expenses_premium_2002"));
    const std::string report = RunCalculation("2002");
    cancel_ = true;

    PressPrint();
    EXPECT_EQ(dialogs_, 1);
    EXPECT_FALSE(QFile::exists(PdfPath(1)));
    EXPECT_EQ(Field("EditField1").Text(), report);
}

TEST_F(ReportPrintingTest, TheMenuCommandPrintsWhatTheButtonPrints) {
    ASSERT_NO_FATAL_FAILURE(EnterCase("single_expenses_premium_2002"));
    RunCalculation("2002");
    const QStringList by_button = testsupport::PdfLines(PressPrint());

    EXPECT_TRUE(Main().HandleMenuCommand("ArchivioStampailcalcolo"));
    EXPECT_EQ(dialogs_, 2);
    EXPECT_EQ(testsupport::PdfLines(PdfPath(2)), by_button);
}

}  // namespace
