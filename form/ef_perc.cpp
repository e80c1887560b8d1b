#include "form/ef_perc.h"

#include "form/field_text.h"
#include "platform/convert.h"

void efPerc::KeepInRange() {
    if (platform::CDbl(Text()) < 0.01) {
        ReplaceFieldText(*this, "0,00");
    } else if (platform::CDbl(Text()) >= 100.0) {
        ReplaceFieldText(*this, "100,00");
    }
}

void efPerc::Event_Open() {
    SetMask("999.99");
    SetText("100,00");
    SetHelpTag("Inserire la percentuale di possesso/sostenimento delle spese");
}
