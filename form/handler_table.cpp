/*
 * Holds two fixed lookup tables: control names to Window1 handler members, and canvas names to
 * picture accessors. Both are searched linearly by name and give null for a name they lack; a
 * found handler is a member pointer that is called on the window with the control that raised the
 * event.
 */
#include "form/handler_table.h"

#include <array>
#include <utility>

#include "form/pictures.h"
#include "form/window1.h"

namespace {

// Each control name appears once, so FindHandler's first match is its only one; a name such as
// TipoAM serves every element of its array.
const std::array<HandlerEntry, 8> kHandlers = {{
    {"TipoNI", "Change", &Window1::TipoNI_Change},
    {"TipoAV", "Change", &Window1::TipoAV_Change},
    {"UbicRP", "Change", &Window1::UbicRP_Change},
    {"UbicRS", "Change", &Window1::UbicRS_Change},
    {"PushButton1", "Action", &Window1::PushButton1_Action},
    {"AnnoImp", "Open", &Window1::AnnoImp_Open},
    {"PushButton2", "Action", &Window1::PushButton2_Action},
    {"TipoAM", "Change", &Window1::TipoAM_Change},
}};

const std::array<std::pair<std::string_view, PictureAccessor>, 8> kCanvasPictures = {{
    {"Canvas2", &global::naveb},
    {"Canvas1", &global::autob},
    {"Canvas3", &global::aereob},
    {"Canvas4", &global::casab},
    {"Canvas5", &global::waiterb},
    {"Canvas6", &global::cavallob},
    {"Canvas7", &global::polizzab},
    {"Canvas8", &global::euro2b},
}};

}  // namespace

const HandlerEntry* FindHandler(std::string_view control) {
    for (const HandlerEntry& entry : kHandlers) {
        if (entry.control == control) {
            return &entry;
        }
    }
    return nullptr;
}

// Linear search; an unknown name gives null rather than throwing.
PictureAccessor CanvasPicture(std::string_view canvas) {
    for (const auto& [name, accessor] : kCanvasPictures) {
        if (name == canvas) {
            return accessor;
        }
    }
    return nullptr;
}
