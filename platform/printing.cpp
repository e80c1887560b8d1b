#include "platform/printing.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace platform {
namespace {

std::function<std::optional<std::string>()>& DialogForTesting() {
    static std::function<std::optional<std::string>()> dialog;
    return dialog;
}

// The printer's units are points, like the block sizes the program gives.
void UsePoints(QPrinter& printer) {
    printer.setResolution(72);
}

}  // namespace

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
    if (DialogForTesting()) {
        std::optional<std::string> file = DialogForTesting()();
        if (!file) {
            return nullptr;
        }
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QString::fromStdString(*file));
    } else {
        QPrintDialog dialog(printer.get());
        if (dialog.exec() != QDialog::Accepted) {
            return nullptr;
        }
    }
    UsePoints(*printer);
    return std::make_unique<Graphics>(std::move(printer));
}

void SetPrinterDialogForTesting(std::function<std::optional<std::string>()> dialog) {
    DialogForTesting() = std::move(dialog);
}

struct StyledTextPrinter::Layout {
    QTextDocument document;
    // The bottom of every laid-out line, in document coordinates, top to bottom.
    std::vector<double> line_bottoms;
};

StyledTextPrinter::StyledTextPrinter(Graphics& surface, const std::string& text, double width)
    : surface_(surface), layout_(std::make_unique<Layout>()) {
    QString plain = QString::fromStdString(text);
    plain.replace(u'\r', u'\n');
    QTextDocument& document = layout_->document;
    document.setDocumentMargin(0);
    document.setDefaultFont(surface_.Painter().font());
    document.setPlainText(plain);
    document.setTextWidth(width);
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QRectF box = layout->blockBoundingRect(block);
        const QTextLayout* lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            layout_->line_bottoms.push_back(box.top() + line.y() + line.height());
        }
    }
    // Text that is only empty lines still counts as drawn when its last line is.
    if (plain.isEmpty()) {
        layout_->line_bottoms.clear();
    }
}

StyledTextPrinter::~StyledTextPrinter() = default;

bool StyledTextPrinter::Eof() const {
    return layout_->line_bottoms.empty() || drawn_ >= layout_->line_bottoms.back() - 0.001;
}

void StyledTextPrinter::DrawBlock(double x, double y, double height) {
    if (Eof()) {
        return;
    }
    // The block ends after the last whole line that fits; a line taller than the block is
    // drawn anyway so that printing always moves on.
    double end = drawn_;
    for (double bottom : layout_->line_bottoms) {
        if (bottom <= drawn_ + 0.001) {
            continue;
        }
        if (bottom - drawn_ <= height + 0.001 || end == drawn_) {
            end = bottom;
            if (bottom - drawn_ > height + 0.001) {
                break;
            }
        } else {
            break;
        }
    }
    QPainter& painter = surface_.Painter();
    painter.save();
    painter.translate(x, y - drawn_);
    const QRectF clip(0, drawn_, layout_->document.textWidth(), end - drawn_);
    painter.setClipRect(clip);
    layout_->document.drawContents(&painter, clip);
    painter.restore();
    drawn_ = end;
}

}  // namespace platform
