#include "form/ef_mesi.h"

#include "form/field_text.h"
#include "platform/convert.h"

void efMesi::KeepInRange() {
    if (platform::Val(Text()) < 1.0) {
        ReplaceFieldText(*this, "0");
    } else if (platform::Val(Text()) > 12.0) {
        ReplaceFieldText(*this, "12");
    }
}

void efMesi::Event_Open() {
    SetMask("99");
    SetText("12");
    SetHelpTag("Inserire il numero dei mesi in cui il bene/servizio viene utilizzato");
}
