#pragma once

#include "form/range_field.h"

// A share field: a percentage from "0,00" to "100,00" (default "100,00").
class efPerc : public RangeField {
  public:
    void Event_Open() override;

  protected:
    void KeepInRange() override;
};
