#pragma once

#include "platform/edit_field.h"

// A months field: the months of use from "0" to "12" (default "12"), kept in range by
// rewriting its own text: at once when code sets it, when the edit ends when the user types.
class efMesi : public platform::EditField {
  public:
    void Event_TextChange() override;
    void Event_EditingFinished() override;
    void Event_Open() override;

  private:
    void KeepInRange();
};
