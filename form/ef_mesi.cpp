/*
 * Clamps the months field: a value under 1 becomes "0" and one over 12 becomes "12"; Event_Open
 * sets its mask, its default "12" and its help tag.
 */
#include "form/ef_mesi.h"

#include "platform/convert.h"

void efMesi::KeepInRange() {
    const double months = platform::Val(Text());
    if (months < 1.0) {
        SetText("0");
    } else if (months > 12.0) {
        SetText("12");
    }
}

void efMesi::Event_Open() {
    SetMask("99");
    SetText("12");
    SetHelpTag("Inserire il numero dei mesi in cui il bene/servizio viene utilizzato");
}
