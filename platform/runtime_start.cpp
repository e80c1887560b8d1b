#include "platform/runtime_start.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include <QApplication>
#include <QByteArray>
#include <QString>

namespace platform {
namespace {

// A message of Qt's, kept with what its context pointed to.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

// What Qt says while the QApplication is made: held back, because a start that fails says
// it in one line of our own instead.
struct StartMessages {
    std::mutex mutex;
    std::vector<HeldMessage> held;
    std::vector<std::string> platforms_tried;
};

StartMessages* g_start = nullptr;

const char* OrNull(const QByteArray& bytes) {
    return bytes.isNull() ? nullptr : bytes.constData();
}

// Qt names each platform it could not start in a message of this category, the name quoted.
void NotePlatformTried(StartMessages& start, const QMessageLogContext& context,
                       const QString& text) {
    if (!context.category || qstrcmp(context.category, "qt.qpa.plugin") != 0) {
        return;
    }
    const qsizetype open = text.indexOf(u'"');
    const qsizetype close = open < 0 ? -1 : text.indexOf(u'"', open + 1);
    if (close < 0) {
        return;
    }
    const std::string name = text.mid(open + 1, close - open - 1).toStdString();
    if (std::find(start.platforms_tried.begin(), start.platforms_tried.end(), name) ==
        start.platforms_tried.end()) {
        start.platforms_tried.push_back(name);
    }
}

void HoldStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    StartMessages& start = *g_start;
    std::lock_guard lock(start.mutex);
    NotePlatformTried(start, context, text);
    // The only fatal error of the start is that no platform could be initialised. Qt would
    // abort; the user gets one plain line and an ordinary failure status instead.
    if (type == QtFatalMsg) {
        const std::string line = NoDisplayMessage(start.platforms_tried) + "\n";
        std::fputs(line.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    start.held.push_back({type, QByteArray(context.file), context.line,
                          QByteArray(context.function), QByteArray(context.category), text});
}

// "DISPLAY=:0", or "DISPLAY non impostata" when the variable is unset or empty.
std::string DisplayVariable(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) {
        return std::string(name) + " non impostata";
    }
    return std::string(name) + "=" + value;
}

// The platform's name, with the display it looked for when it reads one.
std::string PlatformTried(const std::string& platform) {
    if (platform.rfind("wayland", 0) == 0) {
        return platform + " con " + DisplayVariable("WAYLAND_DISPLAY");
    }
    if (platform == "xcb") {
        return platform + " con " + DisplayVariable("DISPLAY");
    }
    return platform;
}

}  // namespace

std::string NoDisplayMessage(const std::vector<std::string>& platforms_tried) {
    std::string line = "Tributino richiede un display grafico e non ne ha trovato nessuno";
    if (platforms_tried.empty()) {
        return line + " (" + DisplayVariable("DISPLAY") + ").";
    }
    line += platforms_tried.size() == 1 ? " (piattaforma provata: " : " (piattaforme provate: ";
    for (size_t i = 0; i < platforms_tried.size(); ++i) {
        line += (i == 0 ? "" : ", ") + PlatformTried(platforms_tried[i]);
    }
    return line + ").";
}

std::unique_ptr<QApplication> StartRuntime(int& argc, char** argv) {
    StartMessages start;
    g_start = &start;
    const QtMessageHandler previous = qInstallMessageHandler(&HoldStartMessage);
    auto runtime = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    g_start = nullptr;
    for (const HeldMessage& message : start.held) {
        const QMessageLogContext context(OrNull(message.file), message.line,
                                         OrNull(message.function), OrNull(message.category));
        qt_message_output(message.type, context, message.text);
    }
    return runtime;
}

}  // namespace platform
