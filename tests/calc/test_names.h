#pragma once

#include <cctype>
#include <string>

namespace calctest {

// A test name from a phrase: every character that is not a letter or digit becomes "_".
inline std::string TestName(std::string phrase) {
    for (char& c : phrase) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return phrase;
}

}  // namespace calctest
