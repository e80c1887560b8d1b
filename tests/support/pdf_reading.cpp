/*
 * Reads a printed PDF back by running poppler's pdftotext and pdfinfo and parsing what they print.
 * Run waits up to 30 seconds and records a test failure on a timeout or a non-zero exit, but still
 * returns the output. PdfWords, PdfPageSizes and WordsNearTheEdges all parse the -bbox listing
 * through ReadBoxes, which reads page and word tags in document order.
 */
#include "support/pdf_reading.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

namespace testsupport {
namespace {

QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The listing escapes these characters in word text. &amp; is replaced last, so that &amp;lt;
// becomes the literal text &lt; and not <.
QString Unescaped(QString text) {
    return text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
        .replace(QStringLiteral("&#39;"), QStringLiteral("'"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// What pdftotext's box listing gives: each page's size, and the words, each after the opening
// tag of its page.
struct Boxes {
    std::vector<QSizeF> pages;
    std::vector<PdfWord> words;
};

Boxes ReadBoxes(const QString& pdf) {
    // One pattern with two alternatives: a page tag fills groups 1 and 2, and a word tag fills
    // groups 3 to 7 (xMin, yMin, xMax, yMax, text). An empty group 1 therefore means the match is
    // a word.
    const QRegularExpression item(QStringLiteral(
        R"re(<page width="([\d.]+)" height="([\d.]+)">|)re"
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    Boxes boxes;
    auto it = item.globalMatch(Run("pdftotext", {"-bbox", "-enc", "UTF-8", pdf, "-"}));
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (!match.captured(1).isEmpty()) {
            boxes.pages.emplace_back(match.captured(1).toDouble(), match.captured(2).toDouble());
            continue;
        }
        // The word's page is the number of page tags seen so far, so words on the first page get
        // 1. The box is reordered from xMin, yMin, xMax, yMax into left, right, top, bottom.
        boxes.words.push_back({Unescaped(match.captured(7)), match.captured(3).toDouble(),
                               match.captured(5).toDouble(), match.captured(4).toDouble(),
                               match.captured(6).toDouble(), static_cast<int>(boxes.pages.size())});
    }
    return boxes;
}

}  // namespace

QStringList PdfLines(const QString& pdf, int page) {
    QStringList arguments{"-enc", "UTF-8"};
    // A page of 0 or less passes no -f or -l, so every page is read.
    if (page > 0) {
        arguments << "-f" << QString::number(page) << "-l" << QString::number(page);
    }
    QStringList lines;
    for (QString line : Run("pdftotext", arguments << pdf << "-").split(u'\n')) {
        // pdftotext ends each page with a form feed, which is removed so that a page break leaves
        // no stray line.
        line.remove(u'\f');
        if (!line.trimmed().isEmpty()) {
            lines << line.trimmed();
        }
    }
    return lines;
}

int PdfPages(const QString& pdf) {
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(Run("pdfinfo", {pdf}));
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

std::vector<PdfWord> PdfWords(const QString& pdf) {
    return ReadBoxes(pdf).words;
}

std::vector<QSizeF> PdfPageSizes(const QString& pdf) {
    return ReadBoxes(pdf).pages;
}

std::vector<std::string> WordsNearTheEdges(const QString& pdf, double distance) {
    const auto [pages, words] = ReadBoxes(pdf);
    std::vector<std::string> near;
    for (const PdfWord& word : words) {
        // A word with no known page size, such as one with page 0 before any page tag, is always
        // reported, with a paper size of 0 x 0.
        const bool known = word.page >= 1 && word.page <= static_cast<int>(pages.size());
        const QSizeF paper = known ? pages[word.page - 1] : QSizeF();
        if (!known || word.left < distance || word.top < distance ||
            word.right > paper.width() - distance || word.bottom > paper.height() - distance) {
            near.push_back(QStringLiteral("\"%1\" on page %2 at (%3, %4)-(%5, %6) of %7 x %8")
                               .arg(word.text)
                               .arg(word.page)
                               .arg(word.left)
                               .arg(word.top)
                               .arg(word.right)
                               .arg(word.bottom)
                               .arg(paper.width())
                               .arg(paper.height())
                               .toStdString());
        }
    }
    return near;
}

}  // namespace testsupport
