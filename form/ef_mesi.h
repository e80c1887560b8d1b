#pragma once

#include "platform/edit_field.h"

// A months field: the months of use from "0" to "12" (default "12"), kept in range by
// rewriting its own text after every change.
class efMesi : public platform::EditField {
  public:
    void Event_TextChange() override;
    void Event_Open() override;
};
