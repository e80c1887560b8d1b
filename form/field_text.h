#pragma once

#include <string>

namespace platform {
class EditField;
}

// Puts the replacement text into the field unless the field already holds it.
void ReplaceFieldText(platform::EditField& field, const std::string& replacement);
