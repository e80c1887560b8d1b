/*
 * Reads pictures and finds the resources folder. A FolderItem opens its file as a Picture only
 * when the open descriptor names a regular file. A Picture keeps the image as read, so
 * SetTransparent rebuilds the shown image from it on each call. GetApplicationBundleResources
 * answers with the folder set for tests when there is one, else with the Resources folder beside
 * the executable's folder.
 */
#include "platform/picture.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

std::optional<std::filesystem::path>& ResourcesOverride() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

}  // namespace

void Picture::SetTransparent(int mode) {
    transparent_ = mode;
    // Any mode but 1 shows the image as read, which undoes an earlier conversion.
    if (mode != 1) {
        image_ = read_;
        return;
    }
    // White pixels become transparent.
    image_ = read_.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image_.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (int x = 0; x < image_.width(); ++x) {
            // Only the colour bits are compared, so a white pixel of any alpha becomes fully
            // transparent.
            if ((line[x] & 0x00ffffff) == 0x00ffffff) {
                line[x] = qRgba(255, 255, 255, 0);
            }
        }
    }
}

bool FolderItem::Exists() const {
    std::error_code error;
    return std::filesystem::exists(path_, error);
}

std::shared_ptr<Picture> FolderItem::OpenAsPicture() const {
    // Only a regular file is read: opening a named pipe would wait for a writer, and a device
    // may never end. Opened without waiting, then looked at, so nothing can swap it between.
    const int descriptor = open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return nullptr;
    }
    QFile file;
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) ||
        !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        close(descriptor);
        return nullptr;
    }
    // The reader tells the format from the content; the QFile closes the descriptor once it goes.
    QImageReader reader(&file);
    QImage image = reader.read();
    if (image.isNull()) {
        return nullptr;
    }
    return std::make_shared<Picture>(std::move(image));
}

std::optional<FolderItem> GetApplicationBundleResources() {
    std::filesystem::path folder;
    if (ResourcesOverride()) {
        folder = *ResourcesOverride();
    } else {
        const std::filesystem::path executable_folder =
            QCoreApplication::applicationDirPath().toStdString();
        // An executable in app/bin gives app/Resources.
        folder = executable_folder.parent_path() / "Resources";
    }
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        return std::nullopt;
    }
    return FolderItem(folder);
}

void SetApplicationBundleResourcesForTesting(std::optional<std::filesystem::path> folder) {
    ResourcesOverride() = std::move(folder);
}

}  // namespace platform
