#pragma once

class QWidget;

// Input as the window system delivers it: queued for the event loop to handle later, so a
// yield (which handles no user input) leaves it waiting. QTest's own clicks and keys are
// handled within the call.
namespace testsupport {

// Queues a left click in the middle of the widget.
void QueueClick(QWidget* widget);

// Queues a press and release of Return for the window that holds the widget.
void QueueReturnKey(QWidget* widget);

}  // namespace testsupport
