// Gives the whole test program a resources folder with the test's own nine pictures, before
// any test makes a window: the accessors keep the first pictures they load for the run.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "picture_folder.h"
#include "picture_table.h"
#include "platform/picture.h"

namespace {

class PictureEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        folder_ = std::make_unique<PictureFolder>();
        WriteAllPictures(*folder_);
        platform::SetApplicationBundleResourcesForTesting(folder_->Path());
    }
    void TearDown() override {
        platform::SetApplicationBundleResourcesForTesting(std::nullopt);
        folder_.reset();
    }

  private:
    std::unique_ptr<PictureFolder> folder_;
};

[[maybe_unused]] ::testing::Environment* const kPictureEnvironment =
    ::testing::AddGlobalTestEnvironment(new PictureEnvironment);

}  // namespace
