#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A whole tax scenario read from a plain-text case file:
//
//   # comment
//   Contrib = Rossi Mario                      typed into the field as the user types it
//   TipoAV 0 = Autoveicoli con alimentazione a benzina
//   HPAV 0 := abc                              written by code, past the field's mask
//   --- report
//   Contribuente = Rossi Mario                 one report line per file line, empty lines
//                                              included; each ends with a carriage return
//   --- dati
//   0: Autoveicoli con alimentazione a benzina = |16801.488|2800.248
//   --- end
//
// A pop-up takes the text of the row to choose, a check box or radio button "1" (ticked,
// selected) or "0". Result rows the "dati" section does not list must be empty.
namespace calctest {

struct CaseInput {
    std::string name;
    std::optional<int> index;
    std::string value;
    bool set_by_code = false;  // ":=": SetText, which no mask holds back
};

struct DatiRow {
    int position = 0;
    std::string label;
    double income = 0;  // RedditoRiga
    double base = 0;    // SpesaBase
};

struct CaseFile {
    std::string name;
    std::vector<CaseInput> inputs;
    std::string report;  // lines joined, each ending in a carriage return
    std::optional<std::vector<DatiRow>> dati;

    // The tax year the case chooses; 2009, the window's own choice, when it chooses none.
    std::string Year() const;
};

// Reads a case file; throws std::runtime_error naming the file and line of a fault.
CaseFile ReadCaseFile(const std::filesystem::path& path);

// The case files of a folder, sorted by name.
std::vector<std::filesystem::path> CaseFilesIn(const std::filesystem::path& folder);

// The folder of the calculation case files.
std::filesystem::path CalcDataFolder();

// Reads the case file of that name (without ".txt") from the folder of the case files.
CaseFile ReadCase(const std::string& name);

}  // namespace calctest
