#pragma once

#include "platform/edit_field.h"

// A share field: a percentage from "0,00" to "100,00" (default "100,00"), kept in range by
// rewriting its own text: at once when code sets it, when the edit ends when the user types.
class efPerc : public platform::EditField {
  public:
    void Event_TextChange() override;
    void Event_EditingFinished() override;
    void Event_Open() override;

  private:
    void KeepInRange();
};
