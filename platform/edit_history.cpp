#include "platform/edit_history.h"

namespace platform {

void EditHistory::Record(const FieldState& before, const FieldState& after, Edit edit) {
    steps_.resize(done_);
    // Typing over a selection begins a step of its own, which the typing after it runs on.
    const bool runs_on = edit != Edit::Other && edit == open_ && !before.Selected() &&
                         !steps_.empty() && steps_.back().after == before;
    if (runs_on) {
        steps_.back().after = after;
    } else {
        steps_.push_back({before, after});
    }
    done_ = steps_.size();
    open_ = edit;
}

void EditHistory::Clear() {
    steps_.clear();
    done_ = 0;
    open_ = Edit::Other;
}

const FieldState& EditHistory::Undo() {
    open_ = Edit::Other;
    return steps_[--done_].before;
}

const FieldState& EditHistory::Redo() {
    open_ = Edit::Other;
    return steps_[done_++].after;
}

}  // namespace platform
