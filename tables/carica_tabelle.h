#pragma once

#include "tables/window_tables.h"

// Stores the coefficients of every tax-year group into the twenty tables; dati is left alone.
void CaricaTabelle(WindowTables& t);
