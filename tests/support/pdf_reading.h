#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// Reads a printed PDF back with poppler's pdftotext and pdfinfo.
namespace testsupport {

// The printed lines, top to bottom and page after page, trimmed, without empty lines; only
// the lines of one page (counted from 1) when `page` is above 0.
QStringList PdfLines(const QString& pdf, int page = 0);

// The number of pages, or -1 when pdfinfo does not tell.
int PdfPages(const QString& pdf);

// One printed word with its box, in points from the page's top-left corner.
struct PdfWord {
    QString text;
    double left;
    double right;
    double top;
};

// Every word of the PDF, in reading order, its text as printed.
std::vector<PdfWord> PdfWords(const QString& pdf);

}  // namespace testsupport
