#pragma once

#include <QApplication>

namespace bench {

// Processes pending events a few times, so that showing, painting and queued releases finish
// inside the timed iteration.
inline void Settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
    }
}

}  // namespace bench
