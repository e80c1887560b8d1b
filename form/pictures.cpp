/*
 * Loads each picture from the application bundle's resources on demand, keeps it for later calls,
 * and can make its white transparent. Each accessor owns a static cache, and Load fills that cache
 * on the first successful read.
 */
#include "form/pictures.h"

#include "platform/exceptions.h"

namespace global {
namespace {

// One picture's file, whether white turns transparent, and what has been loaded so far.
struct PictureCache {
    const char* file_name;
    bool make_transparent;
    // Null until a read succeeds; once set, Load returns it without opening the file again.
    std::shared_ptr<platform::Picture> picture;
};

std::shared_ptr<platform::Picture> Load(PictureCache& cache) {
    if (cache.picture) {
        return cache.picture;
    }
    // Without a resources folder nothing is cached, so the next call tries again.
    std::optional<platform::FolderItem> resources = platform::GetApplicationBundleResources();
    if (!resources) {
        return nullptr;
    }
    const platform::FolderItem file = resources->Child(cache.file_name);
    // A failed open leaves the cache null, so the next call retries; transparency is set only on a
    // picture that loaded.
    cache.picture = file.OpenAsPicture();
    if (cache.picture && cache.make_transparent) {
        cache.picture->SetTransparent(1);
    }
    return cache.picture;
}

}  // namespace

std::shared_ptr<platform::Picture> aereob() {
    static PictureCache cache{"aereob.png", true, nullptr};
    return Load(cache);
}

std::shared_ptr<platform::Picture> autob() {
    static PictureCache cache{"autob.png", true, nullptr};
    return Load(cache);
}

std::shared_ptr<platform::Picture> casab() {
    static PictureCache cache{"casab.png", true, nullptr};
    return Load(cache);
}

std::shared_ptr<platform::Picture> euro2b() {
    static PictureCache cache{"euro2b.png", true, nullptr};
    return Load(cache);
}

std::shared_ptr<platform::Picture> naveb() {
    static PictureCache cache{"naveb.png", true, nullptr};
    return Load(cache);
}

std::shared_ptr<platform::Picture> InfoTributino() {
    // tributino.jpg and polizzab.png keep their white; every other picture here has it made
    // transparent.
    static PictureCache cache{"tributino.jpg", false, nullptr};
    return Load(cache);
}

std::shared_ptr<platform::Picture> cavallob() {
    static PictureCache cache{"cavallob.png", true, nullptr};
    return Load(cache);
}

std::shared_ptr<platform::Picture> polizzab() {
    static PictureCache cache{"polizzab.png", false, nullptr};
    return Load(cache);
}

std::shared_ptr<platform::Picture> waiterb() {
    static PictureCache cache{"waiterb.png", true, nullptr};
    return Load(cache);
}

}  // namespace global
