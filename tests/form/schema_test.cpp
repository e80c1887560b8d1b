// The main window's form against an independent table of its 204 controls: registry, kinds,
// element classes, geometry, containers, focus indices, texts, choices, masks and help tags.

#include <QFont>
#include <QLabel>
#include <QMainWindow>
#include <QRect>
#include <QTabWidget>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "form/expected_form.h"
#include "form/pictures.h"
#include "platform/static_controls.h"
#include "support/main_window_fixture.h"
#include "support/ui_helpers.h"

namespace {

using expected::Kind;

using FormSchemaTest = MainWindowTest;

// Looks the live control up by the table's name and index as a RectControl, so geometry, enabled
// state and widget are all at hand.
platform::RectControl& Live(Window1& window, const expected::Control& control) {
    return window.Get<platform::RectControl>(control.name, control.index);
}

// Edges are inclusive: an outer control at left 10, width 100 holds an inner one at left 10, width
// 100, since both right edges are 110. It does not hold one at left 11 with the same width.
bool Contains(const expected::Control& outer, const expected::Control& inner) {
    return inner.left >= outer.left && inner.top >= outer.top &&
           inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

// Every label's caption, group box's title and button's caption.
const std::map<std::string, std::string> kCaptions = {
    {"StaticText1", "Tipo"},
    {"StaticText2", "Potenza"},
    {"StaticText3", "Ore di volo"},
    {"StaticText4", "Appartiene ad aeroclub"},
    {"StaticText5", "Tipo"},
    {"StaticText6", "Lunghezza / Stazza"},
    {"StaticText7", "Anno Prima Immatricolazione"},
    {"StaticText8", "Pers.stag. imbarcato"},
    {"StaticText9", "Canone pattuito"},
    {"StaticText10", "Tipo"},
    {"StaticText12", "HP / cc"},
    {"StaticText13", "Anno Prima Immatricolazione"},
    {"StaticText14", "Ubicazione"},
    {"StaticText15",
     "Residenze principali in proprieta\u0300 o altro diritto reale o detenute a titolo "
     "gratuito"},
    {"StaticText16", "Mq."},
    {"StaticText17", "Canone di Locazione"},
    {"StaticText18", "Rate ammortamento mutuo"},
    {"StaticText19",
     "Residenze secondarie in proprieta\u0300 o altro diritto reale o detenute a titolo "
     "gratuito"},
    {"StaticText20", "Rate ammortam. mutuo"},
    {"StaticText21", "Canone di Locazione"},
    {"StaticText22", "Mq."},
    {"StaticText23", "Ubicazione"},
    {"StaticText24", "Loc. stag."},
    {"StaticText25", "Sett. Multip."},
    {"StaticText26", "Nuda propr."},
    {"StaticText27", "Nuda propr."},
    {"StaticText28", "Collaboratori familiari"},
    {"StaticText29", "a tempo pieno e conviventi"},
    {"StaticText30", "Num."},
    {"StaticText31", "a tempo parziale e non conviventi"},
    {"StaticText32", "Ore lavorate"},
    {"StaticText33", "Cavalli mantenuti in proprio"},
    {"StaticText34", "Cavalli da corsa"},
    {"StaticText35", "Cavalli da equitazione"},
    {"StaticText36", "Cavalli da equitazione"},
    {"StaticText37", "Cavalli da corsa"},
    {"StaticText38", "Cavalli a pensione"},
    {"StaticText39",
     "Assicurazioni di ogni tipo (escluso quelle relative all\u2019utilizzo di veicoli a "
     "motore, sulla vita e quelle contro infortuni e malattie)\r"},
    {"StaticText40", "Premio"},
    {"StaticText41", "Anno di imposta"},
    {"StaticText42", "Spese per incrementi patrimoniali"},
    {"StaticText43", "HP"},
    {"StaticText44", "Contribuente"},
    {"StaticText45", "%\rsost.\rspese"},
    {"StaticText46", "Utilizzo\rin mesi"},
    {"StaticText47", "%\rsost.\rspese"},
    {"StaticText48", "Utilizzo\rin mesi"},
    {"StaticText49", "%\rsost.\rspese"},
    {"StaticText50", "Utilizzo\rin mesi"},
    {"StaticText51", "% sost.spese"},
    {"StaticText52", "Util.in mesi"},
    {"StaticText53", "% sost.\rspese"},
    {"StaticText54", "Utilizzo\rin mesi"},
    {"StaticText55", "% sost.\rspese"},
    {"StaticText56", "Utilizzo\rin mesi"},
    {"GroupBox1", "Aeromobili"},
    {"GroupBox2", "Navi e imbarcazioni da diporto"},
    {"GroupBox3", "Autoveicoli e altri mezzi di trasporto a motore"},
    {"GroupBox4", "Calcolare"},
    {"PushButton1", "Esegui il calcolo"},
    {"PushButton2", "Stampa il calcolo"},
    {"UnQuinto", "1/5"},
    {"UnSesto", "1/6"},
};

// Labels give their text and group boxes their caption; anything else is read as a ButtonControl.
// The reference dynamic_cast throws std::bad_cast for any other kind, so only the caption test's
// four kinds may be passed.
std::string CaptionOf(const platform::Control& control) {
    if (auto* label = dynamic_cast<const platform::StaticText*>(&control)) {
        return label->Text();
    }
    if (auto* group = dynamic_cast<const platform::GroupBox*>(&control)) {
        return group->Caption();
    }
    return dynamic_cast<const platform::ButtonControl&>(control).Caption();
}

// The help tag of every input control by name (all elements of an array share it). The share
// and months fields are missing: they take their own when the window opens.
const std::map<std::string, std::string> kHelpTags = {
    {"TipoAM", "Selezionare il tipo di aeromobile"},
    {"PotenzaAM", "Selezionare la potenza dell'aeromobile"},
    {"OreVoloAM", "Inserire le ore di volo"},
    {"AeroclubAM", "Barrare se appartenente ad aeroclub"},
    {"TipoNI", "Selezionare il tipo di imbarcazione"},
    {"LunghNI", "Inserire la lunghezza dell'imbarcazione in cm. o la stazza in t."},
    {"HPNI", "Inserire la potenza in HP effettivi"},
    {"CanoneNI",
     "Inserire l'ammontare del canone pattuito, se in locazione per periodi non superiori, "
     "complessivamente, a tre mesi all\u2019anno "},
    {"ImmatrNI", "Inserire l'anno di prima immatricolazione"},
    {"PersNI", "Inserire le unit\u00e0 di pesonale stagionale effettivamente imbarcato"},
    {"TipoAV", "Selezionare il tipo di automezzo"},
    {"HPAV", "Inserire la potenza in HP o, se motocicli, la cilindrata in cc"},
    {"ImmatrAV", "Inserire l'anno di prima immatricolazione"},
    {"UbicRP", "Selezionare l'ubicazione"},
    {"MqRP", "Inserire la superficie in Mq"},
    {"CanoneRP", "Inserire il canone di locazione"},
    {"MutuoRP", "Inserire l'importo delle rate di ammortamento degli eventuali mutui"},
    {"NudaRP", "Barrare nel caso che il contribuente abbia la nuda proprieta\u0300"},
    {"UbicRS", "Selezionare l'ubicazione"},
    {"MqRS", "Inserire la superficie in Mq"},
    {"CanoneRS", "Inserire il canone di locazione"},
    {"LocStRS", "Barrare se locazione stagionale"},
    {"SettRS", "Inserire le settimane di disponibilita\u0300, se in multipropriet\u00e0"},
    {"MutuoRS", "Inserire l'importo delle rate di ammortamento degli eventuali mutui"},
    {"NudaRS", "Barrare nel caso che il contribuente abbia la nuda proprieta\u0300"},
    {"ColfFT",
     "Inserire il numero di collaboratori familiari a tempo pieno e conviventi (non addetti "
     "esclusivamente all\u2019assistenza di infermi ed invalidi)"},
    {"ColfPT",
     "Inserire le ore lavorate dai collaboratori familiari a tempo parziale e non conviventi "
     "(non addetti esclusivamente all\u2019assistenza di infermi ed invalidi)"},
    {"CCorsaPr", "Inserire il numero di cavalli da corsa mantenuti in proprio"},
    {"CEquitPr", "Inserire il numero di cavalli da equitazione mantenuti in proprio"},
    {"CCorsaPe", "Inserire il numero di cavalli da corsa a pensione"},
    {"CEquitPe", "Inserire il numero di cavalli da equitazione a pensione"},
    {"Premio",
     "Inserire l\u2019ammontare del premio di assicurazione (escluso quelle relative "
     "all\u2019utilizzo di veicoli a motore, sulla vita e quelle contro infortuni e "
     "malattie)\r"},
    {"IncrPatr",
     "Inserire la quota degli incrementi patrimoniali, derivanti, ad esempio, dall'acquisto "
     "di immobili"},
    {"UnQuinto",
     "Selezionare per considerare nel calcolo 1/5 dell'incremento patrimonaile (post D.L. "
     "203/2005)"},
    {"UnSesto",
     "Selezionare per considerare nel calcolo 1/6 dell'incremento patrimonaile (ante D.L. "
     "203/2005)"},
    {"Contrib", "Inserire i dati anagrafici del contribuente"},
    {"AnnoImp", "Selezionare l'anno di imposta"},
    {"PushButton1", "Esegue il calcolo in base ai dati inseriti"},
    {"PushButton2", "Stampa il calcolo visualizzato"},
};

// The mask of every plain edit field; Contrib and the report field have none.
const std::map<std::string, std::string> kMasks = {
    {"OreVoloAM", "9999"},  {"LunghNI", "99999"},   {"HPNI", "9999"},        {"CanoneNI", "999999"},
    {"ImmatrNI", "9999"},   {"PersNI", "9999"},     {"HPAV", "9999"},        {"ImmatrAV", "9999"},
    {"MqRP", "99999"},      {"CanoneRP", "999999"}, {"MutuoRP", "9999999"},  {"MqRS", "99999"},
    {"CanoneRS", "999999"}, {"SettRS", "99"},       {"MutuoRS", "9999999"},  {"ColfFT", "999"},
    {"ColfPT", "99999"},    {"CCorsaPr", "9999"},   {"CEquitPr", "9999"},    {"CCorsaPe", "9999"},
    {"CEquitPe", "9999"},   {"Premio", "9999999"},  {"IncrPatr", "9999999"}, {"Contrib", ""},
    {"EditField1", ""},
};

// Four rows, Nessuno first. They are shared by both residence pop-ups.
const std::vector<std::string> kLocations = {
    "Nessuno",
    "Regioni Piemonte, Valle d\u2019Aosta, Lombardia, Trentino Alto Adige, Veneto, Friuli "
    "Venezia Giulia ed Emilia Romagna",
    "Regioni Liguria, Toscana, Marche, Umbria, Lazio ed Abruzzo",
    "Regioni Molise, Campania, Puglia, Basilicata, Calabria, Sicilia e Sardegna",
};

// Takes its argument by value, so kLocations stays as it is. UbicRS gets five rows ending in
// Estero.
std::vector<std::string> WithAbroad(std::vector<std::string> rows) {
    rows.push_back("Estero");
    return rows;
}

// The rows of every pop-up array as the form builds it; the power classes come later.
const std::map<std::string, std::vector<std::string>> kChoices = {
    {"TipoAM",
     {"Nessuno", "Aerei da turismo", "Elicotteri da turismo", "Alianti e motoalianti",
      "Ultraleggeri e deltaplani a motore"}},
    {"PotenzaAM", {}},
    {"TipoNI",
     {"Nessuno",
      "Imbarcazioni da diporto di stazza lorda superiore a 3 t. e fino a 50 t. con propulsione "
      "a vela",
      "Imbarcazioni da diporto di stazza lorda non superiore a 50 t. con propulsione a motore "
      "di potenza superiore a 25 HP effettivi",
      "Navi di stazza superiore a 50 t."}},
    {"TipoAV",
     {"Nessuno", "Autoveicoli con alimentazione a benzina",
      "Autoveicoli con alimentazione a gasolio", "Camper e autocaravan",
      "Motocicli con cilindrata superiore a 250 cc", "Roulotte"}},
    {"UbicRP", kLocations},
    {"UbicRS", WithAbroad(kLocations)},
};

// The table and the live registry must agree entry by entry. Table positions count from 1, so
// entry i of the registry is position i + 1.
TEST_F(FormSchemaTest, RegistryHoldsTheWholeFormInCreationOrder) {
    const auto& live = Main().Controls();
    const auto& form = expected::Form();
    ASSERT_EQ(form.size(), 204u);
    ASSERT_EQ(live.size(), 204u);

    std::set<std::string> names;
    std::set<std::string> arrays;
    int singles = 0;
    int elements = 0;
    for (size_t i = 0; i < live.size(); ++i) {
        // An ASSERT, because once the table is out of order every later comparison would be
        // misaligned.
        ASSERT_EQ(form[i].position, static_cast<int>(i) + 1) << "table out of order";
        EXPECT_EQ(live[i]->Name(), form[i].name) << "at position " << i + 1;
        EXPECT_EQ(live[i]->Index(), form[i].index) << "at position " << i + 1;
        names.insert(live[i]->Name());
        if (live[i]->IsElement()) {
            ++elements;
            arrays.insert(live[i]->Name());
        } else {
            ++singles;
        }
    }
    // The 135 names are the 100 single controls plus 35 array names. The 35 arrays hold 104
    // elements, and 100 + 104 gives the 204 entries.
    EXPECT_EQ(names.size(), 135u);
    EXPECT_EQ(singles, 100);
    EXPECT_EQ(arrays.size(), 35u);
    EXPECT_EQ(elements, 104);
}

// Elements are found by name and index, single controls by name alone. Either way the pointer must
// be the registry's entry at position - 1, not a separate control of the same name.
TEST_F(FormSchemaTest, EveryControlIsFoundByNameAndIndexAsItsOwnClass) {
    for (const expected::Control& want : expected::Form()) {
        SCOPED_TRACE(want.Label());
        platform::Control* found = want.IsElement()
                                       ? Main().ControlByNameIndex(want.name, want.index)
                                       : Main().ControlByName(want.name);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found, Main().Controls()[static_cast<size_t>(want.position - 1)]);
        EXPECT_EQ(found->Name(), want.name);
        EXPECT_EQ(found->Index(), want.index);
        // IsOfKind checks the broad kind; HasOwnClass checks the table's specific class for the
        // control.
        EXPECT_TRUE(expected::IsOfKind(*found, want.kind));
        EXPECT_TRUE(expected::HasOwnClass(*found, want));
        // An array name must not also resolve as a single control, or lookups by name alone would
        // be ambiguous.
        if (want.IsElement()) {
            // An element is no single control of its name.
            EXPECT_EQ(Main().ControlByName(want.name), nullptr);
        }
    }
}

// Compares each control's stored geometry, tab index, page and initial parent with the table; the
// widgets themselves are checked in a later test.
TEST_F(FormSchemaTest, EveryControlHasItsGeometryPageContainerAndTabIndex) {
    for (const expected::Control& want : expected::Form()) {
        SCOPED_TRACE(want.Label());
        const platform::RectControl& control = Live(Main(), want);
        EXPECT_EQ(control.Left(), want.left);
        EXPECT_EQ(control.Top(), want.top);
        EXPECT_EQ(control.Width(), want.width);
        EXPECT_EQ(control.Height(), want.height);
        EXPECT_EQ(control.TabIndex(), want.tab_index);
        EXPECT_EQ(control.TabPanelIndex(), want.page);
        EXPECT_EQ(control.InitialParent(), want.container);
        EXPECT_TRUE(control.Visible());
    }
}

// Reads only the table. It groups controls by container and page, then compares the set of tab
// indices with how many controls share the key.
TEST_F(FormSchemaTest, TabIndicesNumberEachContainersControlsWithoutGapsOnEachPage) {
    std::map<std::pair<std::string, int>, std::set<int>> numbers;
    std::map<std::pair<std::string, int>, int> counts;
    for (const expected::Control& control : expected::Form()) {
        const auto key = std::make_pair(std::string(control.container), control.page);
        numbers[key].insert(control.tab_index);
        ++counts[key];
    }
    for (const auto& [key, used] : numbers) {
        SCOPED_TRACE(key.first + " page " + std::to_string(key.second));
        // Fewer distinct indices than controls means two controls share one.
        EXPECT_EQ(static_cast<int>(used.size()), counts[key]) << "repeated tab index";
        // With no repeats and no negative indices, a highest index of count - 1 leaves no gap:
        // three controls must hold 0, 1 and 2.
        EXPECT_EQ(*used.rbegin(), counts[key] - 1) << "gap in the tab indices";
    }
}

TEST_F(FormSchemaTest, EveryControlLiesInsideItsContainerCreatedBeforeIt) {
    for (const expected::Control& want : expected::Form()) {
        // A control with an empty container name sits directly on the window and has nothing to
        // lie inside.
        if (want.container[0] == '\0') {
            continue;
        }
        SCOPED_TRACE(want.Label());
        // Containers are single controls, so they are looked up with kSingle.
        const expected::Control* container = expected::Find(want.container, expected::kSingle);
        ASSERT_NE(container, nullptr);
        // A container must come earlier in creation order than the controls it holds.
        EXPECT_LT(container->position, want.position);
        EXPECT_TRUE(Contains(*container, want));
        // Controls in a group box lie on the group box's page.
        if (container->page != 0) {
            EXPECT_EQ(container->page, want.page);
        }
    }
}

// The tab panel's widget must be a direct child of the window's content area. For each page, every
// control's widget must sit where the table places it.
TEST_F(FormSchemaTest, EveryWidgetSitsInItsContainerAtItsWindowPosition) {
    auto& panel = Main().Get<platform::TabPanel>("TabPanel1");
    QWidget* content = Main().ContentArea();
    EXPECT_EQ(panel.Widget()->parentWidget(), content);
    // Table pages run 1 to 4 while ShowPage counts from 0; page 3 of the table is shown by
    // ShowPage(2).
    for (int page = 1; page <= 4; ++page) {
        ShowPage(page - 1);
        for (const expected::Control& want : expected::Form()) {
            if (want.page != page) {
                continue;
            }
            SCOPED_TRACE(want.Label());
            const platform::RectControl& control = Live(Main(), want);
            auto& container = Main().Get<platform::RectControl>(want.container);
            QWidget* widget = control.Widget();
            // The widget's parent is the area its container provides for this page, not the
            // container's own widget.
            EXPECT_EQ(widget->parentWidget(), container.ChildArea(page));
            EXPECT_TRUE(panel.Widget()->isAncestorOf(widget)) << "lies on the window";
            // Maps the widget's origin to the content area, so the table's coordinates are
            // relative to the window's content and not to the container.
            const QRect placed(widget->mapTo(content, QPoint(0, 0)), widget->size());
            EXPECT_EQ(placed.left(), want.left);
            EXPECT_EQ(placed.top(), want.top);
            EXPECT_EQ(placed.width(), want.width);
            EXPECT_EQ(placed.height(), want.height);
            // isVisible holds only while the page is shown, which is why each page is brought up
            // before its controls are checked.
            EXPECT_TRUE(widget->isVisible());
        }
    }
}

TEST_F(FormSchemaTest, LabelsGroupBoxesAndButtonsShowTheirCaptions) {
    for (const expected::Control& want : expected::Form()) {
        // Radio buttons are included because UnQuinto and UnSesto show captions too.
        if (want.kind != Kind::StaticText && want.kind != Kind::GroupBox &&
            want.kind != Kind::PushButton && want.kind != Kind::RadioButton) {
            continue;
        }
        SCOPED_TRACE(want.Label());
        auto it = kCaptions.find(want.name);
        ASSERT_NE(it, kCaptions.end()) << "no caption listed";
        EXPECT_EQ(CaptionOf(Live(Main(), want)), it->second);
        if (want.kind == Kind::StaticText) {
            // A carriage return of a caption shows as a new line.
            QString lines = QString::fromStdString(it->second);
            // The label's Qt text must hold \n wherever the stored caption holds \r; the stored
            // caption itself keeps \r.
            lines.replace(u'\r', u'\n');
            EXPECT_EQ(static_cast<QLabel*>(Live(Main(), want).Widget())->text(), lines);
        }
    }
    auto& panel = Main().Get<platform::TabPanel>("TabPanel1");
    // Four pages, matching the 1 to 4 page numbers the table uses.
    ASSERT_EQ(panel.PageCount(), 4);
    EXPECT_EQ(panel.PageCaption(0), "Mezzi di trasporto");
    EXPECT_EQ(panel.PageCaption(1), "Residenze");
    EXPECT_EQ(panel.PageCaption(2), "Altre spese");
    EXPECT_EQ(panel.PageCaption(3), "Risultato");
}

TEST_F(FormSchemaTest, InputControlsCarryTheirHelpTagsAndOthersNone) {
    for (const expected::Control& want : expected::Form()) {
        // Share and months fields are skipped entirely, since the table holds no tags for them.
        if (want.kind == Kind::Perc || want.kind == Kind::Mesi) {
            continue;
        }
        SCOPED_TRACE(want.Label());
        auto it = kHelpTags.find(want.name);
        const bool input = want.kind == Kind::EditField || want.kind == Kind::PopupMenu ||
                           want.kind == Kind::CheckBox || want.kind == Kind::RadioButton ||
                           want.kind == Kind::PushButton;
        const std::string help = Live(Main(), want).HelpTag();
        // EditField1 is an edit field but must carry no tag, so it falls to the empty case with
        // the non-input kinds.
        if (input && std::string(want.name) != "EditField1") {
            ASSERT_NE(it, kHelpTags.end()) << "no help tag listed";
            EXPECT_EQ(help, it->second);
            // The tag must also reach the widget as its Qt tool tip, not only be stored on the
            // control.
            EXPECT_EQ(Live(Main(), want).Widget()->toolTip().toStdString(), it->second);
        } else {
            EXPECT_EQ(help, "");
        }
    }
}

TEST_F(FormSchemaTest, EditFieldsCarryTheirMasks) {
    for (const expected::Control& want : expected::Form()) {
        if (want.kind != Kind::EditField) {
            continue;
        }
        SCOPED_TRACE(want.Label());
        auto it = kMasks.find(want.name);
        // Every edit field must be listed, even with an empty mask, so an unlisted field fails
        // instead of passing silently.
        ASSERT_NE(it, kMasks.end()) << "no mask listed";
        EXPECT_EQ(Main().Get<platform::EditField>(want.name, want.index).Mask(), it->second);
    }
}

TEST_F(FormSchemaTest, PopUpsOfferTheirChoicesInOrderWithTheFirstSelected) {
    for (const expected::Control& want : expected::Form()) {
        // Only array pop-ups are checked; AnnoImp, a single pop-up, is skipped.
        if (want.kind != Kind::PopupMenu || !want.IsElement()) {
            continue;
        }
        SCOPED_TRACE(want.Label());
        auto& popup = Main().Get<platform::PopupMenu>(want.name, want.index);
        // at throws std::out_of_range for an array pop-up missing from kChoices, which fails the
        // test.
        const std::vector<std::string>& rows = kChoices.at(want.name);
        ASSERT_EQ(popup.ListCount(), static_cast<int>(rows.size()));
        for (int row = 0; row < popup.ListCount(); ++row) {
            EXPECT_EQ(popup.List(row), rows[static_cast<size_t>(row)]) << "row " << row;
        }
        // PotenzaAM starts with no rows, so there is no first row to expect selected.
        if (!rows.empty()) {
            EXPECT_EQ(popup.ListIndex(), 0);
            EXPECT_EQ(popup.Text(), "Nessuno");
        }
    }
}

TEST_F(FormSchemaTest, OnlyTheListedControlsDifferFromTheirKindsLook) {
    const std::set<std::string> centred = {
        "StaticText4",  "StaticText6",  "StaticText7",  "StaticText8",  "StaticText9",
        "StaticText12", "StaticText13", "StaticText16", "StaticText17", "StaticText18",
        "StaticText20", "StaticText21", "StaticText22", "StaticText24", "StaticText25",
        "StaticText26", "StaticText27", "StaticText45", "StaticText46", "StaticText47",
        "StaticText48", "StaticText49", "StaticText50", "StaticText53", "StaticText54",
        "StaticText55", "StaticText56"};
    const std::set<std::string> uncentred_multiline = {"StaticText29", "StaticText31",
                                                       "StaticText33", "StaticText38",
                                                       "StaticText39", "StaticText42"};
    // These stay single-line although centred. StaticText12 is centred without wrapping,
    // StaticText45 is centred and wraps, and StaticText29 wraps without being centred.
    const std::set<std::string> single_line_centred = {"StaticText12", "StaticText16",
                                                       "StaticText22"};
    // Text sizes in pixels.
    const std::map<std::string, int> text_sizes = {
        {"TipoNI", 9}, {"UbicRP", 9}, {"UbicRS", 9}, {"StaticText39", 12}};
    // A fresh window, so changes other tests made to the shared one cannot affect these checks.
    Window1& window = OpenFreshMainWindow();
    // A window font unlike the sizes the form sets, so that a size left out shows.
    QFont unusual = window.Widget()->font();
    unusual.setPixelSize(15);
    window.Widget()->setFont(unusual);

    for (const expected::Control& want : expected::Form()) {
        SCOPED_TRACE(want.Label());
        const platform::RectControl& control = Live(window, want);
        const std::string name = want.name;
        if (want.kind == Kind::StaticText) {
            auto* label = static_cast<QLabel*>(control.Widget());
            // Centring is expected exactly for the names in centred; every other label must not be
            // horizontally centred.
            EXPECT_EQ(bool(label->alignment() & Qt::AlignHCenter), centred.count(name) == 1);
            const bool multiline = (centred.count(name) && !single_line_centred.count(name)) ||
                                   uncentred_multiline.count(name);
            EXPECT_EQ(label->wordWrap(), multiline);
        }
        // Separators and canvases show no text, so their font is not checked.
        if (want.kind != Kind::Separator && want.kind != Kind::Canvas) {
            auto size = text_sizes.find(name);
            // A control that sets no size of its own follows the window font and reports 15; only
            // the four listed controls differ.
            EXPECT_EQ(control.Widget()->font().pixelSize(),
                      size == text_sizes.end() ? 15 : size->second);
        }
        // Every control starts enabled except AeroclubAM.
        EXPECT_EQ(control.Enabled(), name != "AeroclubAM");
        if (want.kind == Kind::EditField) {
            auto& field = window.Get<platform::EditField>(want.name, want.index);
            EXPECT_EQ(field.Multiline(), name == "EditField1");
            EXPECT_EQ(field.ReadOnly(), name == "EditField1");
            // Contrib is limited to 30 characters; 0 for every other field means no limit.
            EXPECT_EQ(field.LimitText(), name == "Contrib" ? 30 : 0);
        }
        if (want.kind == Kind::RadioButton) {
            // Of the two radio buttons, UnQuinto starts selected and UnSesto does not.
            EXPECT_EQ(window.Get<platform::RadioButton>(want.name).Value(), name == "UnQuinto");
        }
        if (want.kind == Kind::PushButton) {
            auto& button = window.Get<platform::PushButton>(want.name);
            // PushButton1 alone is the default button, which the window must also report as its
            // DefaultButton; no button is a cancel button.
            EXPECT_EQ(button.Default(), name == "PushButton1");
            EXPECT_FALSE(button.Cancel());
        }
    }
    EXPECT_EQ(window.DefaultButton(), &window.Get<platform::PushButton>("PushButton1"));
}

TEST_F(FormSchemaTest, CanvasesShowTheirPictures) {
    using Accessor = std::shared_ptr<platform::Picture> (*)();
    // Eight canvases, each paired with the global accessor of the picture it must show.
    const std::map<std::string, Accessor> pictures = {
        {"Canvas1", &global::autob},    {"Canvas2", &global::naveb},
        {"Canvas3", &global::aereob},   {"Canvas4", &global::casab},
        {"Canvas5", &global::waiterb},  {"Canvas6", &global::cavallob},
        {"Canvas7", &global::polizzab}, {"Canvas8", &global::euro2b}};
    for (const auto& [name, accessor] : pictures) {
        SCOPED_TRACE(name);
        auto& canvas = Main().Get<platform::Canvas>(name);
        // A null picture means the resource could not be loaded, and the comparison below would be
        // meaningless.
        ASSERT_NE(accessor(), nullptr) << "picture file missing from the resources";
        // Compares shared pointers, so the canvas must hold the very object a second call to the
        // accessor returns, not an equal copy.
        EXPECT_EQ(canvas.Backdrop(), accessor());
    }
}

}  // namespace
