#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include <QImage>

namespace platform {

// A picture read from a file. Transparent 1 makes its white pixels transparent; 0 shows the
// picture as read.
class Picture {
  public:
    explicit Picture(QImage image) : read_(image), image_(std::move(image)) {}

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    int Transparent() const { return transparent_; }
    void SetTransparent(int mode);
    const QImage& Image() const { return image_; }

  private:
    QImage read_;
    QImage image_;  // as shown
    int transparent_ = 0;
};

// A file or folder of the file system.
class FolderItem {
  public:
    explicit FolderItem(std::filesystem::path path) : path_(std::move(path)) {}

    const std::filesystem::path& Path() const { return path_; }
    bool Exists() const;
    FolderItem Child(std::string_view name) const { return FolderItem(path_ / name); }
    FolderItem Parent() const { return FolderItem(path_.parent_path()); }
    // Reads the file as a picture (PNG or JPEG); nothing when it is missing or unreadable.
    std::shared_ptr<Picture> OpenAsPicture() const;

  private:
    std::filesystem::path path_;
};

// The folder "Resources" beside the folder that holds the executable; nothing when there is
// no such folder.
std::optional<FolderItem> GetApplicationBundleResources();

// Makes GetApplicationBundleResources answer with another folder (tests); nullopt restores
// the folder beside the executable.
void SetApplicationBundleResourcesForTesting(std::optional<std::filesystem::path> folder);

}  // namespace platform
