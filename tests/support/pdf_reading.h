#pragma once

#include <QSizeF>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

// Reads a printed PDF back with poppler's pdftotext and pdfinfo.
namespace testsupport {

// The printed lines, top to bottom and page after page, trimmed, without empty lines; only
// the lines of one page (counted from 1) when `page` is above 0.
QStringList PdfLines(const QString& pdf, int page = 0);

// The number of pages, or -1 when pdfinfo does not tell.
int PdfPages(const QString& pdf);

// One printed word with its box, in points from its page's top-left corner; pages count
// from 1.
struct PdfWord {
    QString text;
    double left;
    double right;
    double top;
    double bottom;
    int page;
};

// Every word of the PDF, in reading order, its text as printed.
std::vector<PdfWord> PdfWords(const QString& pdf);

// The size of each page in points, first page first.
std::vector<QSizeF> PdfPageSizes(const QString& pdf);

// The words that come closer than `distance` points to an edge of their page, each written
// with its page and box; none when the whole text keeps that far inside.
std::vector<std::string> WordsNearTheEdges(const QString& pdf, double distance);

}  // namespace testsupport
