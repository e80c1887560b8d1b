/*
 * Clamps the share field: a value under 0.01 becomes "0,00" and 100 or more becomes "100,00", so
 * "100" is rewritten too; Event_Open sets the mask, the default and the help tag.
 */
#include "form/ef_perc.h"

#include "platform/convert.h"

void efPerc::KeepInRange() {
    const double share = platform::CDbl(Text());
    if (share < 0.01) {
        SetText("0,00");
    } else if (share >= 100.0) {
        SetText("100,00");
    }
}

void efPerc::Event_Open() {
    SetMask("999.99");
    SetText("100,00");
    SetHelpTag("Inserire la percentuale di possesso/sostenimento delle spese");
}
