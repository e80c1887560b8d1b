#pragma once

#include <string>

namespace platform {

// Qt draws texts of its own: the print dialog, the buttons of its dialogs, a field's
// right-click menu. The program speaks Italian whatever the machine's locale, so these come
// from Qt's Italian translations; numbers and every other part of the locale stay as they are.

// Installs Qt's Italian texts on the application from Qt's translations folder, or from
// `folder`, once: while one is installed a later call keeps it. The translator is a child of
// the application and goes with it. Without the file Qt's texts stay English and nothing else
// happens. Gives whether Qt's Italian texts are installed.
bool InstallQtTranslations();
bool InstallQtTranslations(const std::string& folder);

}  // namespace platform
