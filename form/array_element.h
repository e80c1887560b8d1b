#pragma once

#include <cstdint>

#include "form/ef_mesi.h"
#include "form/ef_perc.h"
#include "platform/buttons.h"
#include "platform/edit_field.h"
#include "platform/popup_menu.h"

// The shape every control-array element class shares: its base kind plus a constructor that
// takes the element's index, sets it and then completes the control as the base kind does.
template <class Base>
class ArrayElement : public Base {
  public:
    using Base::Constructor;
    void Constructor(int32_t index) {
        this->SetIndex(index);
        Base::Constructor();
    }
};

// The 35 control arrays of the main window and the kind each derives from.
#define TRIBUTINO_CONTROL_ARRAYS(X)   \
    X(TipoAM, platform::PopupMenu)    \
    X(PotenzaAM, platform::PopupMenu) \
    X(OreVoloAM, platform::EditField) \
    X(AeroclubAM, platform::CheckBox) \
    X(PercAM, efPerc)                 \
    X(MesiAM, efMesi)                 \
    X(TipoNI, platform::PopupMenu)    \
    X(LunghNI, platform::EditField)   \
    X(HPNI, platform::EditField)      \
    X(CanoneNI, platform::EditField)  \
    X(ImmatrNI, platform::EditField)  \
    X(PersNI, platform::EditField)    \
    X(PercNI, efPerc)                 \
    X(MesiNI, efMesi)                 \
    X(TipoAV, platform::PopupMenu)    \
    X(HPAV, platform::EditField)      \
    X(ImmatrAV, platform::EditField)  \
    X(PercAV, efPerc)                 \
    X(MesiAV, efMesi)                 \
    X(UbicRP, platform::PopupMenu)    \
    X(MqRP, platform::EditField)      \
    X(CanoneRP, platform::EditField)  \
    X(MutuoRP, platform::EditField)   \
    X(NudaRP, platform::CheckBox)     \
    X(PercRP, efPerc)                 \
    X(MesiRP, efMesi)                 \
    X(UbicRS, platform::PopupMenu)    \
    X(MqRS, platform::EditField)      \
    X(CanoneRS, platform::EditField)  \
    X(LocStRS, platform::CheckBox)    \
    X(SettRS, platform::EditField)    \
    X(MutuoRS, platform::EditField)   \
    X(NudaRS, platform::CheckBox)     \
    X(PercRS, efPerc)                 \
    X(MesiRS, efMesi)

// Declares the element class of one array, named after the array.
#define TRIBUTINO_ELEMENT_CLASS(array, base) \
    class array final : public ArrayElement<base> {};
