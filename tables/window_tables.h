#pragma once

#include "tables/dati.h"
#include "tables/tabella_coeff.h"

// The arrays the main window owns: the result rows and the twenty coefficient tables, created in
// this order together with the window. Every table cell starts at 0 until CaricaTabelle fills it.
struct WindowTables {
    Dati dati;
    TabellaCoeff tab1p1{7};   // touring aeroplanes, by power class
    TabellaCoeff tab1p2{2};   // touring helicopters, by power class
    TabellaCoeff tab1p3{1};   // gliders and motor gliders
    TabellaCoeff tab1p4{3};   // ultralights and powered hang-gliders, by power class
    TabellaCoeff tab8p1{2};   // horses kept by the owner: racehorse, riding horse
    TabellaCoeff tab8p2{2};   // horses at livery: racehorse, riding horse
    TabellaCoeff tab7p1{2};   // domestic staff: full-time live-in, part-time hour
    TabellaCoeff tab2p1{10};  // sailing boats
    TabellaCoeff tab2p2{13};  // motor boats
    TabellaCoeff tab2p3{3};   // ships over 50 t
    TabellaCoeff tab3p1{9};   // petrol cars
    TabellaCoeff tab3p2{5};   // diesel cars
    TabellaCoeff tab4p1{5};   // campers and motor caravans
    TabellaCoeff tab4p2{3};   // motorcycles over 250 cc, by displacement class
    TabellaCoeff tab5p1{1};   // caravans
    TabellaCoeff tab6p1{1};   // residences, first region group, per square metre
    TabellaCoeff tab6p2{1};   // residences, second region group, per square metre
    TabellaCoeff tab6p3{1};   // residences, third region group, per square metre
    TabellaCoeff tab6p5{1};   // secondary residences abroad, per square metre
    TabellaCoeff tab6p8{1};   // timeshare residences, per square metre and week
};
