#include "form/window1.h"

#include "form/control_factory.h"
#include "form/form_schema.h"
#include "form/handler_table.h"
#include "form/menu_bar1.h"
#include "platform/static_controls.h"
#include "tables/carica_tabelle.h"

namespace {

platform::Control* Lookup(const Window1& window, const ControlRecord& record) {
    return record.index == kSingle ? window.ControlByName(record.name)
                                   : window.ControlByNameIndex(record.name, record.index);
}

}  // namespace

void Window1::Layout() {
    SetMenuBar(&global::MenuBar1());
    platform::SetProperties(*this, Window1Settings());
}

void Window1::CreateControls() {
    CreateControls0();
    CreateControls1();
    CreateControls2();
    CreateControls3();
    CreateControls4();
}

void Window1::CreateControls0() {
    CreateBatch(1, 50);
}
void Window1::CreateControls1() {
    CreateBatch(51, 100);
}
void Window1::CreateControls2() {
    CreateBatch(101, 150);
}
void Window1::CreateControls3() {
    CreateBatch(151, 200);
}
void Window1::CreateControls4() {
    CreateBatch(201, 204);
}

void Window1::CreateBatch(int first, int last) {
    for (const ControlRecord& record : FormSchema()) {
        if (record.position >= first && record.position <= last) {
            CreateControl(record);
        }
    }
}

// The steps for one control, in this order: make it, construct it (an element with its
// index), register it, find it again as its kind, give a canvas its picture, apply its
// property list, and only then attach its handler, so that no handler runs while the lists
// set the initial selections.
void Window1::CreateControl(const ControlRecord& record) {
    platform::RectControl& made = MakeControl(*this, record);
    AddControl(record.name, made);
    platform::RectControl* control = &CastToKind(Lookup(*this, record), record.kind);
    if (PictureAccessor picture = CanvasPicture(record.name)) {
        static_cast<platform::Canvas&>(*control).SetBackdrop(picture());
        control = &CastToKind(Lookup(*this, record), record.kind);
    }
    platform::SetProperties(*control, PropertyListFor(record));
    if (const HandlerEntry* entry = FindHandler(record.name)) {
        platform::RectControl& target = CastToKind(Lookup(*this, record), record.kind);
        auto handler = entry->handler;
        target.InstallInstanceEventHandler(
            entry->event, [this, handler](platform::Control& raised) { (this->*handler)(raised); });
    }
}

void Window1::Event_Open() {
    CaricaTabelle();
}

void Window1::CaricaTabelle() {
    ::CaricaTabelle(*this);
}

namespace global {

::Window1& Window1() {
    return platform::ImplicitInstance<::Window1>();
}

}  // namespace global
