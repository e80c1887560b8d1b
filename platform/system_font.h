#pragma once

#include <QFont>

namespace platform {

// Size in pixels of the system font, the size a control with TextSize 0 shows.
inline constexpr int kSystemTextSize = 12;

// The font of every window's texts where a control names no font or size of its own
// (TextFont "System", TextSize 0).
QFont SystemFont();

}  // namespace platform
