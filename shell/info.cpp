/*
 * Builds the About window. Layout sets the window's size, title and frame, and CreateControls adds
 * a picture, two centred text lines and an OK button, each at fixed coordinates with its own tab
 * index. Each control goes through Make, which creates it, runs its constructor and registers it
 * under its name before its properties are set. The version line completes its text when it opens,
 * and OK closes the window. global::Info returns the implicit instance of the window.
 */
#include "shell/info.h"

#include "form/pictures.h"
#include "platform/buttons.h"
#include "platform/static_controls.h"
#include "shell/app.h"

namespace {

// Keys every control of the window shares: on the window itself, visible, enabled, no tag.
platform::PropertyList Placed(const char* name, int left, int top, int width, int height,
                              int tab_index) {
    // TabPanelIndex 0 puts the control on no tab page.
    return {{"Name", name},          {"Index", platform::Control::kNoIndex},
            {"Left", left},          {"Top", top},
            {"Width", width},        {"Height", height},
            {"TabPanelIndex", 0},    {"InitialParent", ""},
            {"TabIndex", tab_index}, {"Visible", true},
            {"Enabled", true},       {"HelpTag", ""}};
}

// The list is taken by value, so the caller's list stays unchanged. The extra keys are appended
// after the shared ones, not merged with them.
platform::PropertyList With(platform::PropertyList list, const platform::PropertyList& more) {
    list.insert(list.end(), more.begin(), more.end());
    return list;
}

// Text settings shared by both text lines; each line's own Text is appended after them.
const platform::PropertyList kCentredLine = {
    {"TextAlign", 1}, {"Multiline", false}, {"TextFont", "System"}, {"TextSize", 0},
    {"Bold", false},  {"Italic", false},    {"Underline", false}};

template <class Kind>
Kind& Make(Info& window, const char* name) {
    Kind& control = window.New<Kind>();
    control.Constructor();
    window.AddControl(name, control);
    // Returns the control found under its name after registration, so the caller sets properties
    // on what the window holds.
    return window.Get<Kind>(name);
}

}  // namespace

void Info::Layout() {
    platform::SetProperties(*this, {{"Width", 425},
                                    {"Height", 442},
                                    {"Title", "Info su Tributino"},
                                    {"Frame", 1},
                                    {"Resizeable", false},
                                    {"CloseButton", true},
                                    {"MinimizeButton", true},
                                    {"MaximizeButton", false},
                                    {"Visible", true},
                                    {"MenuBarVisible", true}});
}

void Info::CreateControls() {
    CreateControls0();
}

void Info::CreateControls0() {
    // The version line starts as "Versione" and is completed by its Open handler.
    auto& version = Make<platform::StaticText>(*this, "StaticText1");
    platform::SetProperties(version, With(Placed("StaticText1", 20, 302, 385, 20, 0),
                                          With(kCentredLine, {{"Text", "Versione"}})));
    // The handler captures this, so it relies on the window outliving the control.
    version.InstallInstanceEventHandler(
        "Open", [this](platform::Control& raised) { StaticText1_Open(raised); });

    auto& credits = Make<platform::StaticText>(*this, "StaticText2");
    platform::SetProperties(
        credits, With(Placed("StaticText2", 20, 326, 385, 20, 1),
                      With(kCentredLine, {{"Text",
                                           "Calcolo del reddito sintetico, anni d'imposta "
                                           "dal 2002 al 2009"}})));

    auto& ok = Make<platform::PushButton>(*this, "PushButton1");
    platform::SetProperties(
        ok,
        With(Placed("PushButton1", 172, 400, 80, 22, 2),
             {{"Caption", "OK"}, {"Default", true}, {"Cancel", false}, {"TextFont", "System"}}));
    ok.InstallInstanceEventHandler(
        "Action", [this](platform::Control& raised) { PushButton1_Action(raised); });

    auto& picture = Make<platform::ImageWell>(*this, "ImageWell1");
    // The picture spans the full 425-pixel window width at the top, above the two text lines at
    // 302 and 326.
    picture.SetImage(global::InfoTributino());
    platform::SetProperties(picture, Placed("ImageWell1", 0, 0, 425, 290, 3));
}

void Info::StaticText1_Open(platform::Control& raised) {
    // The reference cast throws std::bad_cast if the raising control is not a StaticText; only the
    // version line installs this handler.
    auto& label = dynamic_cast<platform::StaticText&>(raised);
    // For example, "Versione" with a short version of "1.2" becomes "Versione 1.2".
    label.SetText(label.Text() + " " + global::App().ShortVersion());
}

void Info::PushButton1_Action(platform::Control& raised) {
    (void)raised;
    // Any Action closes the window; the raising control is not needed.
    Close();
}

namespace global {

::Info& Info() {
    return platform::ImplicitInstance<::Info>();
}

}  // namespace global
