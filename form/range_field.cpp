/*
 * Routes both text events to KeepInRange, skipping text changes while the user is editing.
 */
#include "form/range_field.h"

void RangeField::Event_TextChange() {
    if (!EditInProgress()) {
        KeepInRange();
    }
}

void RangeField::Event_EditingFinished() {
    KeepInRange();
}
