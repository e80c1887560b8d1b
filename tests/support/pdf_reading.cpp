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
    const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re"));
    std::vector<PdfWord> words;
    auto it = word.globalMatch(Run("pdftotext", {"-bbox", "-enc", "UTF-8", pdf, "-"}));
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        QString text = match.captured(4);
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
            .replace(QStringLiteral("&#39;"), QStringLiteral("'"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        words.push_back({text, match.captured(1).toDouble(), match.captured(3).toDouble(),
                         match.captured(2).toDouble()});
    }
    return words;
}

}  // namespace testsupport
