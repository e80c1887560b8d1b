/*
 * Implements PictureFolder's construction and writing. The constructor checks that the temporary
 * folder was made, Write draws a picture with Qt, WriteGarbage stores bytes that are no image, and
 * Remove deletes a file.
 */
#include "picture_folder.h"

#include <fstream>
#include <stdexcept>

#include <QColor>
#include <QImage>
#include <QString>

PictureFolder::PictureFolder() {
    // Throws so that no test goes on with a folder path that does not exist.
    if (!folder_.isValid()) {
        throw std::runtime_error("cannot make a temporary folder");
    }
}

void PictureFolder::Write(const std::string& file_name, int width, int height) const {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(200, 0, 0));
    // Fills the picture with red (200, 0, 0) and makes only pixel (0, 0) white. Tests read this
    // corner to see whether white became transparent.
    image.setPixelColor(0, 0, Qt::white);
    const QString path = QString::fromStdString((Path() / file_name).string());
    // Passing nullptr as the format lets Qt choose it from the file extension, so ".png" gives PNG
    // and ".jpg" gives JPEG. The quality is 100, the highest.
    if (!image.save(path, nullptr, 100)) {
        throw std::runtime_error("cannot write " + file_name);
    }
}

void PictureFolder::WriteGarbage(const std::string& file_name) const {
    // The stream is a temporary, closed at the end of the statement. A write that fails is not
    // reported.
    std::ofstream(Path() / file_name, std::ios::binary) << "not a picture\n";
}

void PictureFolder::Remove(const std::string& file_name) const {
    // This overload of std::filesystem::remove returns false for a file that does not exist,
    // without throwing.
    std::filesystem::remove(Path() / file_name);
}
