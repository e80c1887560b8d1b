#pragma once

#include <filesystem>
#include <string>

#include <QTemporaryDir>

// A temporary resources folder for tests, holding small pictures the test writes itself; it
// is removed with the object. Every picture is opaque red with one white pixel at (0, 0), so
// a test sees whether white was made transparent.
class PictureFolder {
  public:
    PictureFolder();

    std::filesystem::path Path() const { return folder_.path().toStdString(); }
    // Writes a picture of the given size; the file name's extension picks PNG or JPEG.
    void Write(const std::string& file_name, int width, int height) const;
    // Writes bytes that are no picture under the name.
    void WriteGarbage(const std::string& file_name) const;
    void Remove(const std::string& file_name) const;

  private:
    QTemporaryDir folder_;
};
