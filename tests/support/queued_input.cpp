/*
 * Puts mouse and key events into the window system's queue with asynchronous delivery, so they
 * reach the widgets only when the event loop next processes input. Each function sends a press and
 * then a release to the native handle of the widget's top-level window.
 */
#include "support/queued_input.h"

#include <qpa/qwindowsysteminterface.h>
#include <QWidget>
#include <QWindow>

namespace testsupport {

using Input = QWindowSystemInterface;

void QueueClick(QWidget* widget) {
    QWidget* top = widget->window();
    // The events go to the top-level window, so the widget's centre is mapped into that window's
    // coordinates, with the same point given in screen coordinates.
    const QPointF local = widget->mapTo(top, widget->rect().center());
    const QPointF global = widget->mapToGlobal(widget->rect().center());
    Input::handleMouseEvent<Input::AsynchronousDelivery>(top->windowHandle(), local, global,
                                                         Qt::LeftButton, Qt::LeftButton,
                                                         QEvent::MouseButtonPress);
    // On release, no buttons are still held, while the button that changed is the left one.
    Input::handleMouseEvent<Input::AsynchronousDelivery>(top->windowHandle(), local, global,
                                                         Qt::NoButton, Qt::LeftButton,
                                                         QEvent::MouseButtonRelease);
}

void QueueReturnKey(QWidget* widget) {
    QWindow* window = widget->window()->windowHandle();
    Input::handleKeyEvent<Input::AsynchronousDelivery>(window, QEvent::KeyPress, Qt::Key_Return,
                                                       Qt::NoModifier);
    Input::handleKeyEvent<Input::AsynchronousDelivery>(window, QEvent::KeyRelease, Qt::Key_Return,
                                                       Qt::NoModifier);
}

}  // namespace testsupport
