#pragma once

#include <vector>

#include "form/control_record.h"

// Records of the page "Altre spese", in creation order.
std::vector<ControlRecord> OtherExpensesPageRecords();
// Records of the page "Risultato", in creation order.
std::vector<ControlRecord> ResultPageRecords();
// Records of the page "Mezzi di trasporto", in creation order.
std::vector<ControlRecord> TransportPageRecords();
// Records of the page "Residenze", in creation order.
std::vector<ControlRecord> ResidencePageRecords();
