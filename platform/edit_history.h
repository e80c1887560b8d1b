#pragma once

#include <cstddef>
#include <vector>

#include <QString>

namespace platform {

// What a single-line field shows: its text, where its cursor stands and where the other end of
// its selection stands (the cursor itself without a selection).
struct FieldState {
    QString text;
    int cursor = 0;
    int anchor = 0;

    bool Selected() const { return cursor != anchor; }
    bool operator==(const FieldState&) const = default;
};

// The undo history of a single-line field: steps from one state of the field to another.
// Typing runs on as one step, and so does BackSpace or Delete of single characters, until
// anything else happens; every other edit is a step of its own.
class EditHistory {
  public:
    // What an edit did, for telling whether it runs on the step before it.
    enum class Kind { Typing, Deleting, Other };

    // Records an edit from `before` to `after`, and drops what Redo would have given.
    void Record(const FieldState& before, const FieldState& after, Kind kind);
    // The step under way takes no more edits (the cursor moved).
    void EndStep() { open_ = Kind::Other; }
    void Clear();

    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    // Steps back and gives the state before the step; only when CanUndo.
    const FieldState& Undo();
    // Steps on and gives the state after the step; only when CanRedo.
    const FieldState& Redo();

  private:
    struct Step {
        FieldState before;
        FieldState after;
    };

    std::vector<Step> steps_;
    std::size_t done_ = 0;
    // The kind of edit the last step may take more of.
    Kind open_ = Kind::Other;
};

}  // namespace platform
