/*
 * Wires a ChangeRecorder to each array of a row group except its selector. Check boxes are
 * followed through their widget's toggled signal, pop-ups through Change and other controls
 * through TextChange events. Each event appends "Array(row)" to the shared list.
 */
#include "form/change_recorder.h"

#include <QAbstractButton>

#include "form/window1.h"
#include "platform/buttons.h"
#include "platform/edit_field.h"
#include "platform/popup_menu.h"

ChangeRecorder::ChangeRecorder(Window1& window, const RowGroup& group, int row) {
    for (const char* array : group.arrays) {
        if (std::string(array) == group.selector) {
            continue;
        }
        auto& control = window.Get<platform::Control>(array, row);
        // The lambda copies the shared_ptr, so the list stays alive as long as any handler holds
        // it.
        auto note = [changes = changes_, name = ElementName(array, row)] {
            changes->push_back(name);
        };
        if (auto* box = dynamic_cast<platform::CheckBox*>(&control)) {
            // A box ticked from code raises no event of its own; its widget tells.
            auto* button = static_cast<QAbstractButton*>(box->Widget());
            QObject::connect(button, &QAbstractButton::toggled, button, note);
        } else {
            const char* event =
                dynamic_cast<platform::PopupMenu*>(&control) ? "Change" : "TextChange";
            control.InstallInstanceEventHandler(event, [note](platform::Control&) { note(); });
        }
    }
}
