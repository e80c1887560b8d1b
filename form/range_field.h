#pragma once

#include "platform/edit_field.h"

// A field kept in range by rewriting its own text: at once when code sets it, when the edit
// ends when the user types. Held to the range key by key, a value on its way would snap to a
// bound: "0" typed on the way to "0,5" would become "0,00", and a field emptied to be retyped
// would become "0", so that "12" typed after it gave "01".
class RangeField : public platform::EditField {
  public:
    void Event_TextChange() override;
    void Event_EditingFinished() override;

  protected:
    // Rewrites a text out of range as the nearest bound (SetText leaves a text in place).
    virtual void KeepInRange() = 0;
};
