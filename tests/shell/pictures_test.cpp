/*
 * Tests the nine picture accessors in kPictures. It covers loading from the resources folder,
 * keeping a loaded picture, turning white transparent, and returning null for a missing or
 * unreadable file or folder, then trying again at the next call. It also covers reading the
 * default folder beside the executable and the About window's picture. Each check runs in a fresh
 * process with its own PictureFolder, set through SetApplicationBundleResourcesForTesting, because
 * a loaded picture stays with the process. WidthOf gives each file its own width, so a size check
 * shows which file was read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <QCoreApplication>
#include <QImage>

#include "child_process.h"
#include "picture_folder.h"
#include "picture_table.h"
#include "platform/application.h"
#include "platform/picture.h"
#include "platform/static_controls.h"
#include "shell/app.h"
#include "shell/info.h"
#include "support/ui_helpers.h"

namespace {

// Absent means the accessor returns null.
void ExpectAllAbsent(const char* when) {
    for (const PictureCase& picture : kPictures) {
        EXPECT_EQ(picture.accessor(), nullptr) << picture.name << " " << when;
    }
}

void ExpectAllLoaded(const char* when) {
    for (const PictureCase& picture : kPictures) {
        std::shared_ptr<platform::Picture> loaded = picture.accessor();
        ASSERT_NE(loaded, nullptr) << picture.name << " " << when;
        // WidthOf gives each file its position in kPictures plus 10. For example, aereob at index
        // 0 is 10 wide and waiterb at index 8 is 18 wide.
        EXPECT_EQ(loaded->Width(), WidthOf(picture)) << picture.name;
        EXPECT_EQ(loaded->Height(), kPictureHeight) << picture.name;
    }
}

// Every test runs its checks in a fresh process: the accessors keep what they load for the
// whole run.
TEST(PicturesTest, EachAccessorReadsItsOwnFileOnceAndKeepsThePicture) {
    const auto checks = [] {
        PictureFolder folder;
        WriteAllPictures(folder);
        platform::SetApplicationBundleResourcesForTesting(folder.Path());

        ExpectAllLoaded("on first use");
        for (const PictureCase& picture : kPictures) {
            std::shared_ptr<platform::Picture> first = picture.accessor();
            // With the file gone the picture is still there: it was read once and kept.
            folder.Remove(picture.file_name);
            // After the file is removed, the accessor must still return the same pointer it gave
            // while the file was there.
            EXPECT_EQ(picture.accessor(), first) << picture.name;
        }
    };
    EXPECT_IN_FRESH_PROCESS(checks);
}

TEST(PicturesTest, OnlyInfoTributinoAndPolizzabKeepTheirWhite) {
    const auto checks = [] {
        PictureFolder folder;
        WriteAllPictures(folder);
        platform::SetApplicationBundleResourcesForTesting(folder.Path());

        for (const PictureCase& picture : kPictures) {
            std::shared_ptr<platform::Picture> loaded = picture.accessor();
            ASSERT_NE(loaded, nullptr) << picture.name;
            // Transparent() returns an int: 1 for pictures whose white turns transparent, 0 for
            // the others.
            EXPECT_EQ(loaded->Transparent(), picture.transparent ? 1 : 0) << picture.name;
            // The white corner turns transparent; the red body stays opaque.
            EXPECT_EQ(loaded->Image().pixelColor(0, 0).alpha(), picture.transparent ? 0 : 255)
                << picture.name;
            // Pixel (1, 1) lies in the red body, which stays fully opaque in every picture.
            EXPECT_EQ(loaded->Image().pixelColor(1, 1).alpha(), 255) << picture.name;
        }
    };
    EXPECT_IN_FRESH_PROCESS(checks);
}

TEST(PicturesTest, MissingFileGivesNothingAndIsTriedAgainAtTheNextCall) {
    const auto checks = [] {
        PictureFolder folder;
        platform::SetApplicationBundleResourcesForTesting(folder.Path());

        ExpectAllAbsent("without its file");
        // Asking twice shows that a failed load is not kept as an answer. The load after the files
        // are written must succeed.
        ExpectAllAbsent("asked again without its file");
        WriteAllPictures(folder);
        ExpectAllLoaded("once its file is in place");
    };
    EXPECT_IN_FRESH_PROCESS(checks);
}

TEST(PicturesTest, UnreadableFileGivesNothingAndIsTriedAgain) {
    const auto checks = [] {
        PictureFolder folder;
        for (const PictureCase& picture : kPictures) {
            // Every picture's file exists but holds text rather than an image.
            folder.WriteGarbage(picture.file_name);
        }
        platform::SetApplicationBundleResourcesForTesting(folder.Path());

        ExpectAllAbsent("from a file that is no picture");
        WriteAllPictures(folder);
        ExpectAllLoaded("once the file is a picture");
    };
    EXPECT_IN_FRESH_PROCESS(checks);
}

TEST(PicturesTest, WithoutResourcesFolderNothingIsLoadedUntilItAppears) {
    const auto checks = [] {
        PictureFolder folder;
        WriteAllPictures(folder);
        // The "Missing" subfolder is never created, so the resources folder does not exist.
        platform::SetApplicationBundleResourcesForTesting(folder.Path() / "Missing");

        ExpectAllAbsent("without a resources folder");
        platform::SetApplicationBundleResourcesForTesting(folder.Path());
        ExpectAllLoaded("once the folder is there");
    };
    EXPECT_IN_FRESH_PROCESS(checks);
}

// Without a test folder the pictures come from "Resources" beside the folder that holds the
// executable, where the build puts the program's own pictures.
TEST(PicturesTest, ReadsFromResourcesBesideTheExecutablesFolder) {
    // The build's resources live one level up from the executable's folder. For example, an
    // executable in build/bin reads build/Resources.
    const std::filesystem::path resources =
        std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()).parent_path() /
        "Resources";
    // This is checked in the parent process, before the child starts, so missing build resources
    // fail with the path shown.
    ASSERT_TRUE(std::filesystem::exists(resources / "tributino.jpg")) << resources;
    const auto checks = [resources] {
        // Back to the default: the shell tests set a folder of test pictures for the run.
        platform::SetApplicationBundleResourcesForTesting(std::nullopt);
        for (const PictureCase& picture : kPictures) {
            // The expected size is read straight from the same file with QImage.
            const QImage expected(QString::fromStdString((resources / picture.file_name).string()));
            std::shared_ptr<platform::Picture> loaded = picture.accessor();
            ASSERT_NE(loaded, nullptr) << picture.name;
            EXPECT_EQ(loaded->Width(), expected.width()) << picture.name;
            EXPECT_EQ(loaded->Height(), expected.height()) << picture.name;
        }
    };
    EXPECT_IN_FRESH_PROCESS(checks);
}

// The About picture, absent when the first About window was made, is shown by the next one.
TEST(PicturesTest, AboutWindowShowsItsPictureOnceTheFileIsInPlace) {
    const auto checks = [] {
        PictureFolder folder;
        platform::SetApplicationBundleResourcesForTesting(folder.Path());
        // The App object is registered before global::Info() builds the About window.
        platform::RegisterAppObject(std::make_unique<App>());

        ::Info& first = global::Info();
        EXPECT_TRUE(first.IsOpen()) << "the window opens without its picture";
        // The window opens with an empty image well while tributino.jpg is missing.
        EXPECT_EQ(first.Get<platform::ImageWell>("ImageWell1").Image(), nullptr);
        first.Close();
        testsupport::Settle();

        // A width of 425 matches no WidthOf value, so it shows that this very file was read. The
        // earlier failed load did not stop the accessor from trying again.
        folder.Write("tributino.jpg", 425, 290);
        ::Info& second = global::Info();
        const auto& image = second.Get<platform::ImageWell>("ImageWell1").Image();
        ASSERT_NE(image, nullptr);
        // The image well holds the accessor's own object, not a separate copy.
        EXPECT_EQ(image, global::InfoTributino());
        EXPECT_EQ(image->Width(), 425);
        second.Close();
        testsupport::Settle();
    };
    EXPECT_IN_FRESH_PROCESS(checks);
}

}  // namespace
