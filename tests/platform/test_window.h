#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <QPoint>
#include <QSize>

#include "platform/control.h"
#include "platform/edit_field.h"
#include "platform/property.h"
#include "platform/window.h"

class QWidget;

// Points and sizes written readably in test failures.
inline void PrintTo(const QPoint& point, std::ostream* out) {
    *out << "(" << point.x() << ", " << point.y() << ")";
}
inline void PrintTo(const QSize& size, std::ostream* out) {
    *out << size.width() << " x " << size.height();
}

// A small window for the platform's own tests: it records its construction events and makes
// its controls the way the program's windows do.
namespace platformtest {

class TestWindow : public platform::Window {
  public:
    // Applied in Layout; by default a fixed 400 x 300 window that opens when constructed.
    platform::PropertyList settings = {
        {"Width", 400}, {"Height", 300}, {"Resizeable", false}, {"Visible", true}};
    // Makes the controls, in CreateControls.
    std::function<void(TestWindow&)> build;
    // "Layout", "CreateControls", "AddMenuHandlers", "Open:<control>", "Open", in the order
    // they were raised.
    std::vector<std::string> events;

    // Makes a control, constructs it, registers it under its name (an element also under its
    // index) and applies its list, in that order. Its Open is recorded in `events`.
    template <class T>
    T& Add(const std::string& name, const platform::PropertyList& list = {},
           int32_t index = platform::Control::kNoIndex) {
        T& control = New<T>();
        control.SetIndex(index);
        control.Constructor();
        AddControl(name, control);
        platform::SetProperties(control, list);
        RecordOpen(control);
        return control;
    }

    void Layout() override;
    void CreateControls() override;
    void AddMenuHandlers(Window& window) override;
    void Event_Open() override;

  private:
    void RecordOpen(platform::Control& control);
};

// An edit field that records the text each finished edit left, in order.
class FinishRecordingField : public platform::EditField {
  public:
    std::vector<std::string> finished;
    void Event_EditingFinished() override { finished.push_back(Text()); }
};

// Makes a test window with the given controls and constructs it; a visible window is shown
// and active when this returns, so that keys and clicks reach it.
std::unique_ptr<TestWindow> MakeWindow(std::function<void(TestWindow&)> build,
                                       platform::PropertyList settings = {});

// Property list pieces: the geometry in window coordinates, and the container (a group box,
// or a tab panel's page counted from 1).
platform::PropertyList At(int left, int top, int width = 80, int height = 22);
platform::PropertyList In(const std::string& container, int page = 0);
platform::PropertyList operator+(platform::PropertyList first,
                                 const platform::PropertyList& second);

// Types any text, one character after the other, as key presses that carry the character;
// unlike QTest::keyClicks it takes characters that no key of a Latin keyboard makes.
void TypeCharacters(QWidget* widget, const std::string& text);

// The control whose widget holds `widget` most closely, or null.
platform::RectControl* ControlHolding(const platform::Window& window, const QWidget* widget);

}  // namespace platformtest
