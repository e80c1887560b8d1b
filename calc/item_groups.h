#pragma once

namespace calc {

class EngineContext;

// The item groups of a calculation run, in the order the run takes them, each continuing the
// row counter of the one before.
void CalculateAircraft(EngineContext& context);
void CalculateBoats(EngineContext& context);
void CalculateMotorVehicles(EngineContext& context);
void CalculateMainResidences(EngineContext& context);
void CalculateSecondaryResidences(EngineContext& context);
void CalculateSingleExpenses(EngineContext& context);

}  // namespace calc
