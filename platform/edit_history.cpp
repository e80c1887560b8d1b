#include "platform/edit_history.h"

namespace platform {

void EditHistory::Record(const FieldState& before, const FieldState& after, Kind kind) {
    steps_.resize(done_);
    // Typing over a selection begins a step of its own, which the typing after it runs on.
    const bool runs_on = kind != Kind::Other && kind == open_ && !before.Selected() &&
                         !steps_.empty() && steps_.back().after == before;
    if (runs_on) {
        steps_.back().after = after;
    } else {
        steps_.push_back({before, after});
    }
    done_ = steps_.size();
    open_ = kind;
}

void EditHistory::Clear() {
    steps_.clear();
    done_ = 0;
    open_ = Kind::Other;
}

const FieldState& EditHistory::Undo() {
    open_ = Kind::Other;
    return steps_[--done_].before;
}

const FieldState& EditHistory::Redo() {
    open_ = Kind::Other;
    return steps_[done_++].after;
}

}  // namespace platform
