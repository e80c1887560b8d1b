/*
 * Parses the plain-text case files into CaseFile records. ReadCaseFile reads line by line and
 * switches between the inputs, report and dati sections at each "--- " marker, passing input lines
 * to ReadInput and dati lines to ReadDatiRow, which both read numbers through Trim and ReadNumber.
 * Parse faults are thrown as std::invalid_argument and rethrown once as std::runtime_error that
 * names the file and line. CaseFilesIn and ReadCase find the files in the calc data folder.
 */
#include "case_file.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <stdexcept>

namespace calctest {
namespace {

// Only spaces are trimmed, not tabs; an empty or all-space text gives an empty string, which
// IsComment relies on.
std::string Trim(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Reads a whole number or a decimal with a point, whatever the process locale.
template <class T>
T ReadNumber(const std::string& text) {
    const std::string trimmed = Trim(text);
    T value{};
    const auto [end, error] =
        std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    // The whole trimmed text must be consumed: "12abc" stops at "abc" and is rejected. from_chars
    // ignores the locale, so "12,5" fails as a double.
    if (error != std::errc{} || end != trimmed.data() + trimmed.size() || trimmed.empty()) {
        throw std::invalid_argument("not a number: \"" + text + "\"");
    }
    return value;
}

// "Name = value", "Name 2 = value" or the same with ":=".
CaseInput ReadInput(const std::string& line) {
    const size_t equals = line.find('=');
    if (equals == std::string::npos) {
        throw std::invalid_argument("expected \"Name [index] = value\"");
    }
    CaseInput input;
    std::string control = line.substr(0, equals);
    // The ':' must sit right before '=' to mark ":=". It is checked before trimming, so "HPAV 0 :
    // = x" is not read as set by code.
    if (!control.empty() && control.back() == ':') {
        input.set_by_code = true;
        control.pop_back();
    }
    control = Trim(control);
    // The text after the first space is the index: "TipoAV 0" gives name "TipoAV" and index 0. A
    // second word would make ReadNumber throw.
    if (const size_t space = control.find(' '); space != std::string::npos) {
        input.index = ReadNumber<int>(control.substr(space + 1));
        control.erase(space);
    }
    if (control.empty()) {
        throw std::invalid_argument("no control name");
    }
    input.name = control;
    // Only one leading space is dropped, so a value written as "=   7" keeps "  7", and trailing
    // spaces stay.
    input.value = line.substr(equals + 1);
    if (!input.value.empty() && input.value.front() == ' ') {
        input.value.erase(0, 1);
    }
    return input;
}

// "position: label|income|base"; the label is kept as written, with its closing " = ".
DatiRow ReadDatiRow(const std::string& line) {
    // For example, "0: Roulotte = |4436.9|887.38" gives position 0, label "Roulotte = ", income
    // 4436.9 and base 887.38. A third bar would leave "887.38|..." for the base, which ReadNumber
    // rejects.
    const size_t colon = line.find(": ");
    const size_t first_bar = line.find('|');
    const size_t second_bar = line.find('|', first_bar + 1);
    if (colon == std::string::npos || first_bar == std::string::npos ||
        second_bar == std::string::npos || colon > first_bar) {
        throw std::invalid_argument("expected \"position: label|income|base\"");
    }
    DatiRow row;
    row.position = ReadNumber<int>(line.substr(0, colon));
    row.label = line.substr(colon + 2, first_bar - colon - 2);
    row.income = ReadNumber<double>(line.substr(first_bar + 1, second_bar - first_bar - 1));
    row.base = ReadNumber<double>(line.substr(second_bar + 1));
    return row;
}

bool IsComment(const std::string& line) {
    // The blank test comes first, so front() is never called on an empty line.
    return Trim(line).empty() || line.front() == '#';
}

}  // namespace

std::string CaseFile::Year() const {
    for (const CaseInput& input : inputs) {
        if (input.name == "AnnoImp") {
            return input.value;
        }
    }
    // The first AnnoImp input wins if several are given.
    return "2009";
}

CaseFile ReadCaseFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    CaseFile result;
    result.name = path.stem().string();
    enum class Section { kInputs, kReport, kDati, kEnd } section = Section::kInputs;
    bool has_report = false;
    std::string line;
    int line_number = 0;
    try {
        // Nothing after "--- end" is read.
        while (section != Section::kEnd && std::getline(in, line)) {
            ++line_number;
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();  // a checkout with Windows line ends
            }
            // Markers are recognised in every section, so a report line cannot start with "--- ".
            // A second "--- dati" starts its rows afresh.
            if (line.starts_with("--- ")) {
                const std::string marker = line.substr(4);
                if (marker == "report") {
                    section = Section::kReport;
                    has_report = true;
                } else if (marker == "dati") {
                    section = Section::kDati;
                    result.dati.emplace();
                } else if (marker == "end") {
                    section = Section::kEnd;
                } else {
                    throw std::invalid_argument("unknown section " + marker);
                }
                continue;
            }
            switch (section) {
                case Section::kInputs:
                    if (!IsComment(line)) {
                        result.inputs.push_back(ReadInput(line));
                    }
                    break;
                case Section::kReport:
                    // Blank lines are kept too, each as a lone '\r', the separator that Lines and
                    // GrowingReport split on.
                    result.report += line + '\r';
                    break;
                case Section::kDati:
                    if (!IsComment(line)) {
                        result.dati->push_back(ReadDatiRow(line));
                    }
                    break;
                case Section::kEnd:
                    break;
            }
        }
        // A file that stops before "--- end" is rejected even if its report is whole; the error
        // then names the last line read.
        if (!has_report || section != Section::kEnd) {
            throw std::invalid_argument("needs a \"--- report\" section and a closing \"--- end\"");
        }
    } catch (const std::invalid_argument& error) {
        throw std::runtime_error(path.string() + ":" + std::to_string(line_number) + ": " +
                                 error.what());
    }
    return result;
}

std::vector<std::filesystem::path> CaseFilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    // A missing folder gives an empty list instead of an exception.
    if (std::filesystem::is_directory(folder)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.is_regular_file() && entry.path().extension() == ".txt") {
                files.push_back(entry.path());
            }
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::filesystem::path CalcDataFolder() {
    return std::filesystem::path(TRIBUTINO_TEST_DATA) / "calc";
}

CaseFile ReadCase(const std::string& name) {
    return ReadCaseFile(CalcDataFolder() / (name + ".txt"));
}

}  // namespace calctest
