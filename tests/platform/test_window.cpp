/*
 * Implements the test window and the helpers that build and drive it. Each Window construction
 * hook appends its name to events. Layout applies settings and CreateControls runs build, so
 * MakeWindow must store both before it calls Constructor. Further helpers assemble property lists,
 * type arbitrary characters as key events and find the control that holds a widget.
 */
#include "test_window.h"

#include <QMainWindow>
#include <QTest>
#include <QWidget>

namespace platformtest {

void TestWindow::Layout() {
    events.push_back("Layout");
    platform::SetProperties(*this, settings);
}

void TestWindow::CreateControls() {
    events.push_back("CreateControls");
    if (build) {
        build(*this);
    }
}

void TestWindow::AddMenuHandlers(Window& window) {
    (void)window;
    events.push_back("AddMenuHandlers");
}

void TestWindow::Event_Open() {
    events.push_back("Open");
}

void TestWindow::RecordOpen(platform::Control& control) {
    control.InstallInstanceEventHandler(
        "Open", [this](platform::Control& opened) { events.push_back("Open:" + opened.Name()); });
}

std::unique_ptr<TestWindow> MakeWindow(std::function<void(TestWindow&)> build,
                                       platform::PropertyList settings) {
    auto window = std::make_unique<TestWindow>();
    window->build = std::move(build);
    // The caller's settings go after the defaults, so Layout applies the defaults first and the
    // caller's entries last.
    window->settings.insert(window->settings.end(), settings.begin(), settings.end());
    window->Constructor();
    // A window that is not open never becomes active, so only an open one is waited for. A timeout
    // is ignored here.
    if (window->IsOpen()) {
        (void)QTest::qWaitForWindowActive(window->Widget());
    }
    return window;
}

platform::PropertyList At(int left, int top, int width, int height) {
    return {{"Left", left}, {"Top", top}, {"Width", width}, {"Height", height}};
}

platform::PropertyList In(const std::string& container, int page) {
    return {{"TabPanelIndex", page}, {"InitialParent", container}};
}

platform::PropertyList operator+(platform::PropertyList first,
                                 const platform::PropertyList& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

void TypeCharacters(QWidget* widget, const std::string& text) {
    widget->setFocus();
    // toUcs4 yields one code per character, so a character outside the BMP is sent once rather
    // than as two surrogate halves.
    for (char32_t code : QString::fromStdString(text).toUcs4()) {
        if (code == U'\t') {
            QTest::keyClick(widget, Qt::Key_Tab);
        } else if (code == U'\r' || code == U'\n') {
            QTest::keyClick(widget, Qt::Key_Return);
        } else if (code >= 0x20 && code < 0x7f) {
            QTest::keyClick(widget, static_cast<char>(code));
        } else {
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString::fromUcs4(&code, 1),
                                Qt::NoModifier);
        }
    }
}

platform::RectControl* ControlHolding(const platform::Window& window, const QWidget* widget) {
    // The walk goes from the widget up through its parents and scans every control at each level,
    // so the first match is the innermost holder. A widget outside every control gives null.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        for (platform::Control* control : window.Controls()) {
            auto* rect = dynamic_cast<platform::RectControl*>(control);
            if (rect && rect->Widget() == w) {
                return rect;
            }
        }
    }
    return nullptr;
}

}  // namespace platformtest
