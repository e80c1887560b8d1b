#pragma once

#include <iterator>
#include <memory>

#include "form/pictures.h"
#include "picture_folder.h"

// The program's nine pictures: accessor, file and whether white turns transparent.
struct PictureCase {
    const char* name;
    std::shared_ptr<platform::Picture> (*accessor)();
    const char* file_name;
    bool transparent;
};

inline const PictureCase kPictures[] = {
    {"aereob", &global::aereob, "aereob.png", true},
    {"autob", &global::autob, "autob.png", true},
    {"casab", &global::casab, "casab.png", true},
    {"euro2b", &global::euro2b, "euro2b.png", true},
    {"naveb", &global::naveb, "naveb.png", true},
    {"InfoTributino", &global::InfoTributino, "tributino.jpg", false},
    {"cavallob", &global::cavallob, "cavallob.png", true},
    {"polizzab", &global::polizzab, "polizzab.png", false},
    {"waiterb", &global::waiterb, "waiterb.png", true},
};

// Each picture gets its own width, so a test sees which file an accessor read.
inline int WidthOf(const PictureCase& picture) {
    return 10 + static_cast<int>(&picture - std::begin(kPictures));
}
inline constexpr int kPictureHeight = 7;

inline void WriteAllPictures(const PictureFolder& folder) {
    for (const PictureCase& picture : kPictures) {
        folder.Write(picture.file_name, WidthOf(picture), kPictureHeight);
    }
}
