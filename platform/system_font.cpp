#include "platform/system_font.h"

namespace platform {

QFont SystemFont() {
    // The windows are laid out in pixels, so their font is named and sized in pixels too: the
    // desktop's font and the screen's resolution must not change what fits in a control.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(kSystemTextSize);
    // Hinting only up and down keeps the widths of the texts whatever the desktop's hinting is.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

}  // namespace platform
