#include "platform/printing.h"

#include <algorithm>

#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace platform {
namespace {

// Room for rounding when lines are compared with block edges.
constexpr double kSlack = 0.001;

std::function<std::optional<std::string>()>& DialogForTesting() {
    static std::function<std::optional<std::string>()> dialog;
    return dialog;
}

// The printer's units are points, like the block sizes the program gives.
void UsePoints(QPrinter& printer) {
    printer.setResolution(72);
}

// The user's answer to the printer dialog; false when they cancel.
bool AskUser(QPrinter& printer) {
    if (DialogForTesting()) {
        std::optional<std::string> file = DialogForTesting()();
        if (!file) {
            return false;
        }
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(*file));
        return true;
    }
    QPrintDialog dialog(&printer);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace

QPageLayout WithDefaultMargins(QPageLayout layout) {
    // The program's blocks, 468 x 720 points, fill a Letter page less an inch left and right
    // and half an inch top and bottom; on A4 those margins keep them well inside too.
    const QMarginsF wanted(72, 36, 72, 36);
    layout.setUnits(QPageLayout::Point);
    const QMarginsF least = layout.minimumMargins();
    layout.setMargins(QMarginsF(
        std::max(wanted.left(), least.left()), std::max(wanted.top(), least.top()),
        std::max(wanted.right(), least.right()), std::max(wanted.bottom(), least.bottom())));
    return layout;
}

Graphics::Graphics(std::unique_ptr<QPrinter> printer)
    : printer_(std::move(printer)), painter_(std::make_unique<QPainter>(printer_.get())) {}

Graphics::~Graphics() {
    if (painter_->isActive()) {
        painter_->end();
    }
}

void Graphics::NextPage() {
    printer_->newPage();
    ++pages_;
}

QPainter& Graphics::Painter() {
    return *painter_;
}

std::unique_ptr<Graphics> OpenPrinterDialog() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Set before the dialog, which shows them and lets the user choose others.
    printer->setPageLayout(WithDefaultMargins(printer->pageLayout()));
    if (!AskUser(*printer)) {
        return nullptr;
    }
    UsePoints(*printer);
    return std::make_unique<Graphics>(std::move(printer));
}

void SetPrinterDialogForTesting(std::function<std::optional<std::string>()> dialog) {
    DialogForTesting() = std::move(dialog);
}

struct StyledTextPrinter::Layout {
    struct Line {
        QTextLine line;
        QPointF origin;  // of the line's paragraph, in document coordinates
        double bottom;
    };
    QTextDocument document;
    // Every laid-out line, top to bottom.
    std::vector<Line> lines;
};

StyledTextPrinter::StyledTextPrinter(Graphics& surface, const std::string& text, double width)
    : surface_(surface), layout_(std::make_unique<Layout>()) {
    QString plain = QString::fromStdString(text);
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(u'\r', u'\n');
    QTextDocument& document = layout_->document;
    document.setDocumentMargin(0);
    document.setDefaultFont(surface_.Painter().font());
    document.setPlainText(plain);
    document.setTextWidth(width);
    // An empty text has nothing to draw, not one empty line.
    if (plain.isEmpty()) {
        return;
    }
    (void)document.size();  // lays the whole text out
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* paragraph = block.layout();
        const QPointF origin = paragraph->position();
        for (int i = 0; i < paragraph->lineCount(); ++i) {
            const QTextLine line = paragraph->lineAt(i);
            layout_->lines.push_back({line, origin, origin.y() + line.y() + line.height()});
        }
    }
}

StyledTextPrinter::~StyledTextPrinter() = default;

bool StyledTextPrinter::Eof() const {
    return layout_->lines.empty() || drawn_ >= layout_->lines.back().bottom - kSlack;
}

void StyledTextPrinter::DrawBlock(double x, double y, double height) {
    if (Eof()) {
        return;
    }
    // The block ends after the last whole line that fits; a line taller than the block is
    // drawn anyway so that printing always moves on.
    double end = drawn_;
    for (const Layout::Line& line : layout_->lines) {
        if (line.bottom <= drawn_ + kSlack) {
            continue;
        }
        const bool fits = line.bottom - drawn_ <= height + kSlack;
        if (!fits && end > drawn_) {
            break;
        }
        end = line.bottom;
        if (!fits) {
            break;
        }
    }
    // Only the block's own lines are drawn: a neighbouring line hidden by a clip would still
    // put its text into a PDF, where it would read twice.
    QPainter& painter = surface_.Painter();
    painter.save();
    painter.translate(x, y - drawn_);
    for (const Layout::Line& line : layout_->lines) {
        if (line.bottom > drawn_ + kSlack && line.bottom <= end + kSlack) {
            line.line.draw(&painter, line.origin);
        }
    }
    painter.restore();
    drawn_ = end;
}

}  // namespace platform
