#pragma once

#include "form/range_field.h"

// A months field: the months of use from "0" to "12" (default "12").
class efMesi : public RangeField {
  public:
    void Event_Open() override;

  protected:
    void KeepInRange() override;
};
