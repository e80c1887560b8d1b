// Pictures read from the resources folder: the folder beside the executable's, the formats the
// program ships, files that are missing or broken, and white made transparent.
#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <ostream>
#include <string>

#include "platform/picture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A 40 x 30 picture: white, with a red bar and a nearly white bar across it.
QImage Drawing(QImage::Format format = QImage::Format_RGB32) {
    // Every case is drawn in RGB32 and only converted to the asked format at the end, so PNG,
    // palette and alpha files all start from the same pixels.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int x = 0; x < 40; ++x) {
        for (int y = 10; y < 14; ++y) {
            image.setPixel(x, y, qRgb(200, 0, 0));
        }
        for (int y = 20; y < 24; ++y) {
            // Only the red channel is one step below white, so rows 20 to 23 differ from the white
            // background and must stay opaque when white is made transparent.
            image.setPixel(x, y, qRgb(254, 255, 255));
        }
    }
    return image.convertToFormat(format);
}

// An empty array comes back when the file can't be opened, so a case that cuts the result writes
// an empty file instead of stopping.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed assertion here returns only from this helper; the test that called it goes on and fails
// on its own checks.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Converts through UTF-16 so that a folder name with accents, such as the one the load test makes,
// reaches std::filesystem whole rather than through the local 8-bit encoding.
fs::path PathOf(const QString& path) {
    return fs::path(path.toStdU16String());
}

class PictureTest : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
    // Clears the resources override after each test, so a later test never sees a folder that the
    // temporary folder has already removed.
    void TearDown() override { platform::SetApplicationBundleResourcesForTesting(std::nullopt); }

    QString Path(const QString& name) const { return folder_.filePath(name); }

    // Removed with everything in it when the fixture is destroyed.
    QTemporaryDir folder_;
};

// What a file in the resources folder gives when read as a picture.
struct LoadCase {
    const char* name;
    const char* file;
    std::function<void(const QString& path)> make;
    // Whether OpenAsPicture must give a picture rather than null.
    bool expect_picture;
};

void PrintTo(const LoadCase& row, std::ostream* os) {
    *os << row.name;
}

// Each case builds its file at the path it is handed; Missing builds nothing, and AFolder makes a
// directory carrying a picture's name.
const LoadCase kLoadCases[] = {
    {"Png", "casab.png", [](const QString& path) { Drawing().save(path, "PNG"); }, true},
    {"Jpeg", "tributino.jpg", [](const QString& path) { Drawing().save(path, "JPEG", 95); }, true},
    {"PaletteOfAPng", "naveb.png",
     [](const QString& path) { Drawing(QImage::Format_Indexed8).save(path, "PNG"); }, true},
    {"Missing", "aereob.png", [](const QString&) {}, false},
    {"Empty", "autob.png", [](const QString& path) { WriteBytes(path, {}); }, false},
    {"NotAPicture", "euro2b.png",
     [](const QString& path) { WriteBytes(path, "Tributino, non un'immagine"); }, false},
    {"TruncatedPng", "cavallob.png",
     [](const QString& path) {
         Drawing().save(path, "PNG");
         const QByteArray bytes = FileBytes(path);
         // Keeps the first half of a valid PNG, so the header reads correctly but the image data
         // stops early.
         WriteBytes(path, bytes.left(bytes.size() / 2));
     },
     false},
    {"APngHeaderOnly", "polizzab.png",
     [](const QString& path) {
         Drawing().save(path, "PNG");
         // The first 30 bytes hold the 8-byte PNG signature and part of the header chunk that
         // follows, but no image data.
         WriteBytes(path, FileBytes(path).left(30));
     },
     false},
    {"AFolder", "waiterb.png", [](const QString& path) { QDir().mkpath(path); }, false},
    {"ALinkToAPicture", "casab.png",
     [](const QString& path) {
         Drawing().save(path + ".orig", "PNG");
         // The link points to a valid PNG, and the case expects a picture, so the link must be
         // followed.
         QFile::link(path + ".orig", path);
     },
     true},
    {"ALinkToADevice", "naveb.png", [](const QString& path) { QFile::link("/dev/zero", path); },
     false},
};

class PictureLoadTest : public PictureTest, public testing::WithParamInterface<LoadCase> {};

TEST_P(PictureLoadTest, GivesAPictureOnlyForAReadableFile) {
    const LoadCase& row = GetParam();
    // A folder name with accents, as a user's home folder may have.
    const QString resources = Path("Risorse è più");
    ASSERT_TRUE(QDir().mkpath(resources));
    row.make(resources + "/" + row.file);
    platform::SetApplicationBundleResourcesForTesting(PathOf(resources));

    const std::optional<platform::FolderItem> folder = platform::GetApplicationBundleResources();
    ASSERT_TRUE(folder.has_value());
    const platform::FolderItem file = folder->Child(row.file);
    // Checked against what Qt sees rather than a fixed answer: the folder case and both link cases
    // exist, and the missing case does not.
    EXPECT_EQ(file.Exists(), QFile::exists(resources + "/" + row.file));
    const std::shared_ptr<platform::Picture> picture = file.OpenAsPicture();
    // ASSERT, so that the pixel checks below run only when the outcome matched the table.
    ASSERT_EQ(picture != nullptr, row.expect_picture);
    if (picture) {
        EXPECT_EQ(picture->Width(), 40);
        EXPECT_EQ(picture->Height(), 30);
        EXPECT_EQ(picture->Transparent(), 0);
        // (5, 11) lies in the red bar of rows 10 to 13; the loose bounds let JPEG artefacts pass.
        const QRgb red_bar = picture->Image().pixel(5, 11);
        EXPECT_GT(qRed(red_bar), 150);
        EXPECT_LT(qGreen(red_bar), 60);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, PictureLoadTest, testing::ValuesIn(kLoadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A named pipe with a picture's name is no picture, and looking at it must not wait for a
// program to write into it.
TEST_F(PictureTest, ANamedPipeIsNoPictureAndDoesNotHoldTheReader) {
    const QByteArray pipe = Path("autob.png").toLocal8Bit();
    // A FIFO with the picture's name; opening it for reading with no writer can block.
    ASSERT_EQ(mkfifo(pipe.constData(), 0600), 0);
    const platform::FolderItem file(PathOf(Path("autob.png")));

    // Read on another thread, so that a reader that blocks is caught by the timeout below instead
    // of hanging the whole test run.
    auto reading = std::async(std::launch::async, [&file] { return file.OpenAsPicture(); });
    if (reading.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
        ADD_FAILURE() << "reading the pipe waits for a writer";
        // Let the reader go: a writer that comes and goes leaves it an end of file.
        const int writer = open(pipe.constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) {
            close(writer);
        }
    }
    // get() waits for the reader either way; a pipe must give null.
    EXPECT_EQ(reading.get(), nullptr);
}

// Transparent 1 clears exactly the white pixels, whatever the file's format; 0 shows the
// picture as read again.
struct TransparentCase {
    const char* name;
    const char* file;
    const char* format;
    QImage::Format pixels;
    bool lossless;  // a JPEG may turn the nearly white bar white
};

void PrintTo(const TransparentCase& row, std::ostream* os) {
    *os << row.name;
}

const TransparentCase kTransparentCases[] = {
    {"Png", "a.png", "PNG", QImage::Format_RGB32, true},
    {"PngWithAlpha", "b.png", "PNG", QImage::Format_ARGB32, true},
    {"PngWithPalette", "c.png", "PNG", QImage::Format_Indexed8, true},
    {"Jpeg", "d.jpg", "JPEG", QImage::Format_RGB32, false},
};

class PictureTransparentTest : public PictureTest,
                               public testing::WithParamInterface<TransparentCase> {};

TEST_P(PictureTransparentTest, WhiteBecomesTransparentAndComesBack) {
    const TransparentCase& row = GetParam();
    // Quality 100 keeps the JPEG changes small enough for the loose red check; the PNG cases lose
    // nothing anyway.
    ASSERT_TRUE(Drawing(row.pixels).save(Path(row.file), row.format, 100));
    auto picture = platform::FolderItem(PathOf(Path(row.file))).OpenAsPicture();
    ASSERT_NE(picture, nullptr);

    picture->SetTransparent(1);
    EXPECT_EQ(picture->Transparent(), 1);
    // (2, 2) is background, (20, 11) the red bar and (20, 21) the nearly white bar.
    EXPECT_EQ(qAlpha(picture->Image().pixel(2, 2)), 0) << "white background";
    EXPECT_EQ(qAlpha(picture->Image().pixel(20, 11)), 255) << "red bar";
    EXPECT_GT(qRed(picture->Image().pixel(20, 11)), 150) << "red bar";
    if (row.lossless) {
        EXPECT_EQ(qAlpha(picture->Image().pixel(20, 21)), 255) << "nearly white bar";
    }

    picture->SetTransparent(0);
    EXPECT_EQ(picture->Transparent(), 0);
    // Setting 0 must bring the background back both opaque and white, not just opaque.
    EXPECT_EQ(qAlpha(picture->Image().pixel(2, 2)), 255);
    EXPECT_EQ(QColor(picture->Image().pixel(2, 2)), QColor(Qt::white));
}

INSTANTIATE_TEST_SUITE_P(Table, PictureTransparentTest, testing::ValuesIn(kTransparentCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PictureTest, ResourcesFolderForTestsMustExist) {
    // The folder "manca" is never created, so a missing override folder gives no value.
    platform::SetApplicationBundleResourcesForTesting(PathOf(Path("manca")));
    EXPECT_FALSE(platform::GetApplicationBundleResources().has_value());

    platform::SetApplicationBundleResourcesForTesting(PathOf(folder_.path()));
    ASSERT_TRUE(platform::GetApplicationBundleResources().has_value());
    EXPECT_TRUE(
        fs::equivalent(platform::GetApplicationBundleResources()->Path(), PathOf(folder_.path())));
}

TEST(ResourcesFolderTest, IsTheResourcesFolderBesideTheExecutablesFolder) {
    // Without an override, the lookup starts from the executable's own folder.
    platform::SetApplicationBundleResourcesForTesting(std::nullopt);
    // The tests sit in <build>/tests, the pictures in <build>/Resources.
    const fs::path expected =
        PathOf(QCoreApplication::applicationDirPath()).parent_path() / "Resources";
    // Stops here, printing the path, when the build has no Resources folder, instead of failing
    // further on.
    ASSERT_TRUE(fs::is_directory(expected)) << expected;

    const std::optional<platform::FolderItem> resources = platform::GetApplicationBundleResources();
    ASSERT_TRUE(resources.has_value());
    EXPECT_TRUE(fs::equivalent(resources->Path(), expected));
    EXPECT_TRUE(resources->Exists());
    // The parent of Resources must be the build folder that holds the tests' folder.
    EXPECT_TRUE(fs::equivalent(resources->Parent().Path(), expected.parent_path()));
}

}  // namespace
