/*
 * Sends the result field's styled text to the printer, one block per page, until the text runs
 * out.
 */
#include "calc/print_report.h"

#include "platform/application.h"
#include "platform/edit_field.h"
#include "platform/printing.h"
#include "platform/window.h"

namespace calc {

void PrintReport(const platform::Window& form) {
    constexpr double kBlockWidth = 468;
    constexpr double kBlockHeight = 720;
    std::unique_ptr<platform::Graphics> surface = platform::OpenPrinterDialog();
    // A null surface means the dialog was cancelled, so nothing is printed.
    if (!surface) {
        return;
    }
    auto printer =
        form.Get<platform::EditField>("EditField1").styledTextPrinter(*surface, kBlockWidth);
    while (!printer->Eof()) {
        printer->DrawBlock(0, 0, kBlockHeight);
        // Checking Eof again keeps a blank page from following the last block.
        if (!printer->Eof()) {
            surface->NextPage();
        }
        platform::Yield();
    }
}

}  // namespace calc
