// The text of an edit control and its selection, apart from any drawing: replacing the selection
// within a length limit, one level of undo, and caret stops that never fall inside a surrogate
// pair or a "\r\n" line break.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace ce {

// True when a caret may stand at index of text (0 and the length included).
bool IsCaretStop(std::u16string_view text, std::size_t index);
// The nearest caret stop at or before index (index beyond the text: the length).
std::size_t SnapToStop(std::u16string_view text, std::size_t index);
// The caret stop one character (a pair, a "\r\n") before or after index; index itself at the ends.
std::size_t PreviousStop(std::u16string_view text, std::size_t index);
std::size_t NextStop(std::u16string_view text, std::size_t index);
// The start of the word before index and the start of the next word after it (Ctrl+arrows).
std::size_t PreviousWordStart(std::u16string_view text, std::size_t index);
std::size_t NextWordStart(std::u16string_view text, std::size_t index);
// The run of word characters, of blanks or of other characters at index, for a double tap.
std::pair<std::size_t, std::size_t> WordAt(std::u16string_view text, std::size_t index);

class EditText {
public:
    enum class Undo { kNone, kStep, kTyping };  // kTyping joins a run of keystrokes into one step
    struct Change {
        bool changed;  // the text is different
        bool cut;  // the limit kept some or all of the insertion out
    };

    // Replaces everything with no limit applied; the caret goes to the start, the undo step and
    // the modified flag are cleared.
    void SetText(std::u16string_view text);
    const std::u16string& Text() const { return text_; }

    std::size_t Anchor() const { return anchor_; }
    std::size_t Caret() const { return caret_; }
    std::size_t SelectionStart() const { return std::min(anchor_, caret_); }
    std::size_t SelectionEnd() const { return std::max(anchor_, caret_); }
    bool HasSelection() const { return anchor_ != caret_; }
    std::u16string_view Selected() const;

    // Both ends are clamped to the text and snapped to caret stops.
    void Select(std::size_t anchor, std::size_t caret);
    // extend keeps the anchor (Shift held), else the selection collapses at caret.
    void MoveCaret(std::size_t caret, bool extend);

    // Replaces the selection with insert, cut (at a caret stop) to what the limit leaves room
    // for; the caret ends after what went in. A change sets the modified flag.
    Change Replace(std::u16string_view insert, Undo undo);
    // The selection, else the character before (Backspace) or after (Delete) the caret.
    bool DeleteBackward();
    bool DeleteForward();

    // Swaps the text and selection with those before the last change, so a second undo redoes.
    bool UndoLast();
    bool CanUndo() const { return hasUndo_; }
    void ClearUndo() {
        hasUndo_ = false;
        typing_ = false;
    }

    // In UTF-16 units; lowering it below the current length keeps the text.
    std::size_t Limit() const { return limit_; }
    void SetLimit(std::size_t limit) { limit_ = limit; }
    bool Modified() const { return modified_; }
    void SetModified(bool modified) { modified_ = modified; }

private:
    void SaveUndo(Undo undo);
    bool Erase(std::size_t start, std::size_t end);

    std::u16string text_;
    std::size_t anchor_ = 0;
    std::size_t caret_ = 0;
    std::size_t limit_ = 32767;
    bool modified_ = false;

    bool hasUndo_ = false;
    bool typing_ = false;  // the last change was typing and the caret has not moved since
    std::u16string undoText_;
    std::size_t undoAnchor_ = 0;
    std::size_t undoCaret_ = 0;
};

}  // namespace ce
