#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QPageLayout;
class QPainter;
class QPrinter;

namespace platform {

// The drawing surface of a printer: one page after the other. The print job is complete
// when the surface is released.
class Graphics {
  public:
    explicit Graphics(std::unique_ptr<QPrinter> printer);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // Ends the current page and starts a new one.
    void NextPage();
    int PagesStarted() const { return pages_; }
    QPainter& Painter();

  private:
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    int pages_ = 1;
};

// Shows the printer dialog; gives the printer's drawing surface, or null when the user
// cancels. Units are points (1/72 inch) from the top-left corner of the printable area.
std::unique_ptr<Graphics> OpenPrinterDialog();

// The page layout the printer dialog starts from: 72 points left and right, 36 top and bottom,
// or the printer's own minimum on a side where that is larger.
QPageLayout WithDefaultMargins(QPageLayout layout);

// Replaces the printer dialog for tests: the function answers null for "cancel", or the path
// of a PDF file to print into. An empty function restores the real dialog.
void SetPrinterDialogForTesting(std::function<std::optional<std::string>()> dialog);

// Draws a text in blocks of a fixed width and at most a given height, one after the other,
// each block ending on a whole line.
class StyledTextPrinter {
  public:
    StyledTextPrinter(Graphics& surface, const std::string& text, double width);
    ~StyledTextPrinter();
    StyledTextPrinter(const StyledTextPrinter&) = delete;
    StyledTextPrinter& operator=(const StyledTextPrinter&) = delete;

    // Draws the next block at (x, y), at most `height` high, from where the last one stopped.
    void DrawBlock(double x, double y, double height);
    // True once the whole text has been drawn (EOF).
    bool Eof() const;

  private:
    struct Layout;
    Graphics& surface_;
    std::unique_ptr<Layout> layout_;
    double drawn_ = 0;
};

}  // namespace platform
