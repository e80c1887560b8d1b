/*
 * Sets a field's text only when it differs, so an equal text gets no SetText call.
 */
#include "form/field_text.h"

#include "platform/edit_field.h"

void ReplaceFieldText(platform::EditField& field, const std::string& replacement) {
    if (field.Text() != replacement) {
        field.SetText(replacement);
    }
}
