#include "tables/carica_tabelle.h"

// One block per tax-year group: row 0 is 2002-2003, row 1 2004-2005, row 2 2006-2007 and
// row 3 2008-2009.
void CaricaTabelle(WindowTables& t) {
    // Touring aeroplanes: amount per flight hour, by power class.
    t.tab1p1.Set(0, 0, 196.93);
    t.tab1p1.Set(0, 1, 212.35);
    t.tab1p1.Set(0, 2, 260.01);
    t.tab1p1.Set(0, 3, 286.64);
    t.tab1p1.Set(0, 4, 322.38);
    t.tab1p1.Set(0, 5, 385.46);
    t.tab1p1.Set(0, 6, 527.73);

    t.tab1p1.Set(1, 0, 206.66);
    t.tab1p1.Set(1, 1, 222.84);
    t.tab1p1.Set(1, 2, 272.85);
    t.tab1p1.Set(1, 3, 300.79);
    t.tab1p1.Set(1, 4, 338.30);
    t.tab1p1.Set(1, 5, 404.49);
    t.tab1p1.Set(1, 6, 553.78);

    t.tab1p1.Set(2, 0, 214.64);
    t.tab1p1.Set(2, 1, 231.44);
    t.tab1p1.Set(2, 2, 283.38);
    t.tab1p1.Set(2, 3, 312.41);
    t.tab1p1.Set(2, 4, 351.37);
    t.tab1p1.Set(2, 5, 420.11);
    t.tab1p1.Set(2, 6, 575.17);

    t.tab1p1.Set(3, 0, 226.68);
    t.tab1p1.Set(3, 1, 244.43);
    t.tab1p1.Set(3, 2, 299.29);
    t.tab1p1.Set(3, 3, 329.94);
    t.tab1p1.Set(3, 4, 371.08);
    t.tab1p1.Set(3, 5, 443.69);
    t.tab1p1.Set(3, 6, 607.45);

    // Touring helicopters: amount per flight hour, by power class.
    t.tab1p2.Set(0, 0, 297.15);
    t.tab1p2.Set(0, 1, 406.48);

    t.tab1p2.Set(1, 0, 311.82);
    t.tab1p2.Set(1, 1, 426.55);

    t.tab1p2.Set(2, 0, 323.87);
    t.tab1p2.Set(2, 1, 443.03);

    t.tab1p2.Set(3, 0, 342.04);
    t.tab1p2.Set(3, 1, 467.89);

    // Gliders and motor gliders: amount per flight hour.
    t.tab1p3.Set(0, 0, 77.09);
    t.tab1p3.Set(1, 0, 80.90);
    t.tab1p3.Set(2, 0, 84.02);
    t.tab1p3.Set(3, 0, 88.74);

    // Ultralights and powered hang-gliders: amount per flight hour, by power class.
    t.tab1p4.Set(0, 0, 35.04);
    t.tab1p4.Set(0, 1, 49.06);
    t.tab1p4.Set(0, 2, 70.08);

    t.tab1p4.Set(1, 0, 36.77);
    t.tab1p4.Set(1, 1, 51.48);
    t.tab1p4.Set(1, 2, 73.54);

    t.tab1p4.Set(2, 0, 38.19);
    t.tab1p4.Set(2, 1, 53.47);
    t.tab1p4.Set(2, 2, 76.38);

    t.tab1p4.Set(3, 0, 40.34);
    t.tab1p4.Set(3, 1, 56.47);
    t.tab1p4.Set(3, 2, 80.67);

    // Sailing boats: amounts at the band limits, rates per cm, amount per crew member.
    t.tab2p1.Set(0, 0, 3.50);
    t.tab2p1.Set(0, 1, 3153.74);
    t.tab2p1.Set(0, 2, 5.61);
    t.tab2p1.Set(0, 3, 4835.74);
    t.tab2p1.Set(0, 4, 8.41);
    t.tab2p1.Set(0, 5, 7358.74);
    t.tab2p1.Set(0, 6, 8.41);
    t.tab2p1.Set(0, 7, 9881.73);
    t.tab2p1.Set(0, 8, 9.81);
    t.tab2p1.Set(0, 9, 7008.32);

    t.tab2p1.Set(1, 0, 3.68);
    t.tab2p1.Set(1, 1, 3309.46);
    t.tab2p1.Set(1, 2, 5.88);
    t.tab2p1.Set(1, 3, 5074.50);
    t.tab2p1.Set(1, 4, 8.83);
    t.tab2p1.Set(1, 5, 7722.06);
    t.tab2p1.Set(1, 6, 8.83);
    t.tab2p1.Set(1, 7, 10369.63);
    t.tab2p1.Set(1, 8, 10.30);
    t.tab2p1.Set(1, 9, 7354.35);

    t.tab2p1.Set(2, 0, 3.82);
    t.tab2p1.Set(2, 1, 3437.28);
    t.tab2p1.Set(2, 2, 6.11);
    t.tab2p1.Set(2, 3, 5270.49);
    t.tab2p1.Set(2, 4, 9.17);
    t.tab2p1.Set(2, 5, 8020.32);
    t.tab2p1.Set(2, 6, 9.17);
    t.tab2p1.Set(2, 7, 10770.14);
    t.tab2p1.Set(2, 8, 10.69);
    t.tab2p1.Set(2, 9, 7638.40);

    t.tab2p1.Set(3, 0, 4.03);
    t.tab2p1.Set(3, 1, 3630.18);
    t.tab2p1.Set(3, 2, 6.45);
    t.tab2p1.Set(3, 3, 5566.27);
    t.tab2p1.Set(3, 4, 9.68);
    t.tab2p1.Set(3, 5, 8470.41);
    t.tab2p1.Set(3, 6, 9.68);
    t.tab2p1.Set(3, 7, 11374.55);
    t.tab2p1.Set(3, 8, 11.29);
    t.tab2p1.Set(3, 9, 8067.06);

    // Motor boats: amounts at the band limits, rates per cm and per excess HP, amount per
    // crew member.
    t.tab2p2.Set(0, 0, 2803.33);
    t.tab2p2.Set(0, 1, 19.62);
    t.tab2p2.Set(0, 2, 14.02);
    t.tab2p2.Set(0, 3, 8690.32);
    t.tab2p2.Set(0, 4, 9.46);
    t.tab2p2.Set(0, 5, 14.02);
    t.tab2p2.Set(0, 6, 11528.69);
    t.tab2p2.Set(0, 7, 28.03);
    t.tab2p2.Set(0, 8, 14.02);
    t.tab2p2.Set(0, 9, 17135.34);
    t.tab2p2.Set(0, 10, 28.03);
    t.tab2p2.Set(0, 11, 14.02);
    t.tab2p2.Set(0, 12, 7008.32);

    t.tab2p2.Set(1, 0, 2941.74);
    t.tab2p2.Set(1, 1, 20.59);
    t.tab2p2.Set(1, 2, 14.71);
    t.tab2p2.Set(1, 3, 9119.39);
    t.tab2p2.Set(1, 4, 9.93);
    t.tab2p2.Set(1, 5, 14.71);
    t.tab2p2.Set(1, 6, 12097.90);
    t.tab2p2.Set(1, 7, 29.42);
    t.tab2p2.Set(1, 8, 14.71);
    t.tab2p2.Set(1, 9, 17981.38);
    t.tab2p2.Set(1, 10, 29.42);
    t.tab2p2.Set(1, 11, 14.71);
    t.tab2p2.Set(1, 12, 7354.35);

    t.tab2p2.Set(2, 0, 3055.36);
    t.tab2p2.Set(2, 1, 21.39);
    t.tab2p2.Set(2, 2, 15.28);
    t.tab2p2.Set(2, 3, 9471.61);
    t.tab2p2.Set(2, 4, 10.31);
    t.tab2p2.Set(2, 5, 15.28);
    t.tab2p2.Set(2, 6, 12565.16);
    t.tab2p2.Set(2, 7, 30.55);
    t.tab2p2.Set(2, 8, 15.28);
    t.tab2p2.Set(2, 9, 18675.88);
    t.tab2p2.Set(2, 10, 30.55);
    t.tab2p2.Set(2, 11, 15.28);
    t.tab2p2.Set(2, 12, 7638.40);

    t.tab2p2.Set(3, 0, 3226.82);
    t.tab2p2.Set(3, 1, 22.59);
    t.tab2p2.Set(3, 2, 16.13);
    t.tab2p2.Set(3, 3, 10003.15);
    t.tab2p2.Set(3, 4, 10.89);
    t.tab2p2.Set(3, 5, 16.13);
    t.tab2p2.Set(3, 6, 13270.31);
    t.tab2p2.Set(3, 7, 32.27);
    t.tab2p2.Set(3, 8, 16.13);
    t.tab2p2.Set(3, 9, 19723.95);
    t.tab2p2.Set(3, 10, 32.27);
    t.tab2p2.Set(3, 11, 16.13);
    t.tab2p2.Set(3, 12, 8067.06);

    // Ships over 50 t: amount for 50 t, rate per tonne beyond, amount per crew member.
    t.tab2p3.Set(0, 0, 63074.88);
    t.tab2p3.Set(0, 1, 841.00);
    t.tab2p3.Set(0, 2, 7008.32);

    t.tab2p3.Set(1, 0, 66189.12);
    t.tab2p3.Set(1, 1, 882.52);
    t.tab2p3.Set(1, 2, 7354.35);

    t.tab2p3.Set(2, 0, 68745.58);
    t.tab2p3.Set(2, 1, 916.61);
    t.tab2p3.Set(2, 2, 7638.40);

    t.tab2p3.Set(3, 0, 72603.51);
    t.tab2p3.Set(3, 1, 968.05);
    t.tab2p3.Set(3, 2, 8067.06);

    // Petrol cars: flat amount up to 12 HP, then amount at each band limit and rate per HP.
    t.tab3p1.Set(0, 0, 1658.87);
    t.tab3p1.Set(0, 1, 1658.87);
    t.tab3p1.Set(0, 2, 163.99);
    t.tab3p1.Set(0, 3, 2151.55);
    t.tab3p1.Set(0, 4, 296.45);
    t.tab3p1.Set(0, 5, 3633.81);
    t.tab3p1.Set(0, 6, 212.35);
    t.tab3p1.Set(0, 7, 4483.22);
    t.tab3p1.Set(0, 8, 187.12);

    t.tab3p1.Set(1, 0, 1704.77);
    t.tab3p1.Set(1, 1, 1704.77);
    t.tab3p1.Set(1, 2, 172.09);
    t.tab3p1.Set(1, 3, 2257.78);
    t.tab3p1.Set(1, 4, 311.09);
    t.tab3p1.Set(1, 5, 3813.23);
    t.tab3p1.Set(1, 6, 222.84);
    t.tab3p1.Set(1, 7, 4704.58);
    t.tab3p1.Set(1, 8, 196.36);

    t.tab3p1.Set(2, 0, 1808.01);
    t.tab3p1.Set(2, 1, 1808.01);
    t.tab3p1.Set(2, 2, 178.74);
    t.tab3p1.Set(2, 3, 2344.99);
    t.tab3p1.Set(2, 4, 323.10);
    t.tab3p1.Set(2, 5, 3960.51);
    t.tab3p1.Set(2, 6, 231.44);
    t.tab3p1.Set(2, 7, 4886.28);
    t.tab3p1.Set(2, 8, 203.95);

    t.tab3p1.Set(3, 0, 1909.47);
    t.tab3p1.Set(3, 1, 1909.47);
    t.tab3p1.Set(3, 2, 188.77);
    t.tab3p1.Set(3, 3, 2476.59);
    t.tab3p1.Set(3, 4, 341.24);
    t.tab3p1.Set(3, 5, 4182.77);
    t.tab3p1.Set(3, 6, 244.43);
    t.tab3p1.Set(3, 7, 5160.50);
    t.tab3p1.Set(3, 8, 215.39);

    // Diesel cars: flat amount up to 16 HP, then amount at each band limit and rate per HP.
    t.tab3p2.Set(0, 0, 3179.67);
    t.tab3p2.Set(0, 1, 3179.67);
    t.tab3p2.Set(0, 2, 269.12);
    t.tab3p2.Set(0, 3, 4256.15);
    t.tab3p2.Set(0, 4, 281.03);

    t.tab3p2.Set(1, 0, 3336.67);
    t.tab3p2.Set(1, 1, 3336.67);
    t.tab3p2.Set(1, 2, 282.41);
    t.tab3p2.Set(1, 3, 4466.29);
    t.tab3p2.Set(1, 4, 294.91);

    t.tab3p2.Set(2, 0, 3465.54);
    t.tab3p2.Set(2, 1, 3465.54);
    t.tab3p2.Set(2, 2, 293.31);
    t.tab3p2.Set(2, 3, 4638.80);
    t.tab3p2.Set(2, 4, 306.30);

    t.tab3p2.Set(3, 0, 3660.02);
    t.tab3p2.Set(3, 1, 3660.02);
    t.tab3p2.Set(3, 2, 309.77);
    t.tab3p2.Set(3, 3, 4899.12);
    t.tab3p2.Set(3, 4, 323.49);

    // Campers: flat amount up to 19 HP, then amount at each band limit and rate per HP.
    t.tab4p1.Set(0, 0, 2253.88);
    t.tab4p1.Set(0, 1, 2253.88);
    t.tab4p1.Set(0, 2, 108.63);
    t.tab4p1.Set(0, 3, 2579.76);
    t.tab4p1.Set(0, 4, 168.90);

    t.tab4p1.Set(1, 0, 2365.16);
    t.tab4p1.Set(1, 1, 2365.16);
    t.tab4p1.Set(1, 2, 113.99);
    t.tab4p1.Set(1, 3, 2707.13);
    t.tab4p1.Set(1, 4, 177.24);

    t.tab4p1.Set(2, 0, 2456.51);
    t.tab4p1.Set(2, 1, 2456.51);
    t.tab4p1.Set(2, 2, 118.40);
    t.tab4p1.Set(2, 3, 2811.69);
    t.tab4p1.Set(2, 4, 184.09);

    t.tab4p1.Set(3, 0, 2594.37);
    t.tab4p1.Set(3, 1, 2594.37);
    t.tab4p1.Set(3, 2, 125.04);
    t.tab4p1.Set(3, 3, 2969.48);
    t.tab4p1.Set(3, 4, 194.42);

    // Motorcycles: flat amount per displacement class.
    t.tab4p2.Set(0, 0, 507.37);
    t.tab4p2.Set(0, 1, 679.81);
    t.tab4p2.Set(0, 2, 894.47);

    t.tab4p2.Set(1, 0, 532.42);
    t.tab4p2.Set(1, 1, 713.37);
    t.tab4p2.Set(1, 2, 938.64);

    t.tab4p2.Set(2, 0, 552.98);
    t.tab4p2.Set(2, 1, 740.92);
    t.tab4p2.Set(2, 2, 974.89);

    t.tab4p2.Set(3, 0, 584.01);
    t.tab4p2.Set(3, 1, 782.50);
    t.tab4p2.Set(3, 2, 1029.60);

    // Caravans: flat amount.
    t.tab5p1.Set(0, 0, 770.92);
    t.tab5p1.Set(1, 0, 808.98);
    t.tab5p1.Set(2, 0, 840.22);
    t.tab5p1.Set(3, 0, 887.38);

    // Residences per square metre: region groups one to three, abroad, and timeshare (per
    // square metre and week), one tax-year group at a time.
    t.tab6p1.Set(0, 0, 23.83);
    t.tab6p2.Set(0, 0, 19.62);
    t.tab6p3.Set(0, 0, 16.82);
    t.tab6p5.Set(0, 0, 14.02);
    t.tab6p8.Set(0, 0, 3.50);

    t.tab6p1.Set(1, 0, 25.00);
    t.tab6p2.Set(1, 0, 20.59);
    t.tab6p3.Set(1, 0, 17.65);
    t.tab6p5.Set(1, 0, 14.71);
    t.tab6p8.Set(1, 0, 3.68);

    t.tab6p1.Set(2, 0, 25.97);
    t.tab6p2.Set(2, 0, 21.39);
    t.tab6p3.Set(2, 0, 18.33);
    t.tab6p5.Set(2, 0, 15.28);
    t.tab6p8.Set(2, 0, 3.82);

    t.tab6p1.Set(3, 0, 27.43);
    t.tab6p2.Set(3, 0, 22.59);
    t.tab6p3.Set(3, 0, 19.36);
    t.tab6p5.Set(3, 0, 16.13);
    t.tab6p8.Set(3, 0, 4.03);

    // Domestic staff: per full-time live-in collaborator, per hour of part-time work.
    t.tab7p1.Set(0, 0, 14156.81);
    t.tab7p1.Set(0, 1, 8.06);

    t.tab7p1.Set(1, 0, 14855.78);
    t.tab7p1.Set(1, 1, 8.46);

    t.tab7p1.Set(2, 0, 15429.56);
    t.tab7p1.Set(2, 1, 8.78);

    t.tab7p1.Set(3, 0, 16295.45);
    t.tab7p1.Set(3, 1, 9.28);

    // Horses, per racehorse and per riding horse: kept by the owner, then at livery.
    t.tab8p1.Set(0, 0, 6307.49);
    t.tab8p1.Set(0, 1, 4204.99);
    t.tab8p2.Set(0, 0, 12614.98);
    t.tab8p2.Set(0, 1, 7008.32);

    t.tab8p1.Set(1, 0, 6618.91);
    t.tab8p1.Set(1, 1, 4412.61);
    t.tab8p2.Set(1, 0, 13237.82);
    t.tab8p2.Set(1, 1, 7354.35);

    t.tab8p1.Set(2, 0, 6874.56);
    t.tab8p1.Set(2, 1, 4583.04);
    t.tab8p2.Set(2, 0, 13749.12);
    t.tab8p2.Set(2, 1, 7638.40);

    t.tab8p1.Set(3, 0, 7260.35);
    t.tab8p1.Set(3, 1, 4840.23);
    t.tab8p2.Set(3, 0, 14520.70);
    t.tab8p2.Set(3, 1, 8067.06);
}
