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

}  // namespace

QStringList PdfLines(const QString& pdf, int page) {
    QStringList arguments{"-enc", "UTF-8"};
    if (page > 0) {
        arguments << "-f" << QString::number(page) << "-l" << QString::number(page);
    }
    QStringList lines;
    for (QString line : Run("pdftotext", arguments << pdf << "-").split(u'\n')) {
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
    // The words follow their page's opening tag in pdftotext's box listing.
    const QRegularExpression item(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<PdfWord> words;
    int page = 0;
    auto it = item.globalMatch(Run("pdftotext", {"-bbox", "-enc", "UTF-8", pdf, "-"}));
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(1).isEmpty()) {
            ++page;
            continue;
        }
        QString text = match.captured(5);
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
            .replace(QStringLiteral("&#39;"), QStringLiteral("'"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        words.push_back({text, match.captured(1).toDouble(), match.captured(3).toDouble(),
                         match.captured(2).toDouble(), match.captured(4).toDouble(), page});
    }
    return words;
}

std::vector<QSizeF> PdfPageSizes(const QString& pdf) {
    const QRegularExpression page(
        QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    std::vector<QSizeF> sizes;
    auto it = page.globalMatch(Run("pdftotext", {"-bbox", "-enc", "UTF-8", pdf, "-"}));
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        sizes.emplace_back(match.captured(1).toDouble(), match.captured(2).toDouble());
    }
    return sizes;
}

std::vector<std::string> WordsNearTheEdges(const QString& pdf, double distance) {
    const std::vector<QSizeF> pages = PdfPageSizes(pdf);
    std::vector<std::string> near;
    for (const PdfWord& word : PdfWords(pdf)) {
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
