#pragma once

namespace calc {

class EngineContext;

// The item groups of a calculation run, each continuing the row counter of the one before.
void CalculateMotorVehicles(EngineContext& context);
void CalculateMainResidences(EngineContext& context);

}  // namespace calc
