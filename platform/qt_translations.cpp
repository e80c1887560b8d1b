/*
 * Installs Qt's Italian translator once per process and remembers it through a guarded pointer,
 * which turns null when the application deletes the translator along with itself.
 */
#include "platform/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QString>
#include <QTranslator>

namespace platform {
namespace {

QPointer<QTranslator>& Installed() {
    static QPointer<QTranslator> translator;
    return translator;
}

}  // namespace

bool InstallQtTranslations() {
    return InstallQtTranslations(QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString());
}

bool InstallQtTranslations(const std::string& folder) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
        return false;
    }
    // Once a translator is installed, later calls succeed without loading again, even when they
    // name another folder.
    if (Installed()) {
        return true;
    }
    auto* translator = new QTranslator(app);
    if (!translator->load(QStringLiteral("qtbase_it"), QString::fromStdString(folder))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    Installed() = translator;
    return true;
}

}  // namespace platform
