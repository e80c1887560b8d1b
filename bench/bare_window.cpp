#include "bare_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QWidget>

namespace bench {
namespace {

// As many as the main window's form has, laid out in a grid over the same content area.
constexpr int kWidgets = 204;
constexpr int kWidth = 799;
constexpr int kHeight = 618;
constexpr int kColumns = 6;
constexpr int kCellWidth = kWidth / kColumns;
constexpr int kCellHeight = 17;

}  // namespace

std::unique_ptr<QMainWindow> MakeBareWindow() {
    auto window = std::make_unique<QMainWindow>();
    auto* central = new QWidget(window.get());
    window->setCentralWidget(central);
    for (int i = 0; i < kWidgets; ++i) {
        QWidget* widget = nullptr;
        if (i % 2 == 0) {
            widget = new QLabel(QStringLiteral("Etichetta %1").arg(i), central);
        } else {
            widget = new QLineEdit(central);
        }
        widget->setGeometry((i % kColumns) * kCellWidth, (i / kColumns) * kCellHeight,
                            kCellWidth - 4, kCellHeight - 1);
    }
    window->setFixedSize(kWidth, kHeight);
    return window;
}

}  // namespace bench
