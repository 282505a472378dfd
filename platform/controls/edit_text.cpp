// Editing operations of the edit control's text model.
#include "platform/controls/edit_text.h"

#include <algorithm>

namespace ce {

namespace {

// Edits a UTF-16 string through a selection that runs from an anchor to a caret, and keeps one
// snapshot for undo. The free functions find caret stops and word runs, so that positions do not
// fall inside a surrogate pair or a "\r\n". Replace and Erase carry out the edits: both call
// SaveUndo before they touch the text, then collapse the selection at the caret. The typing_ flag
// links successive keystrokes into one undo step until something else, such as a caret move, ends
// the run.
bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

enum class CharacterKind { kBlank, kWord, kOther };

CharacterKind KindOf(char16_t unit) {
    // Line breaks count as blanks, so moving by words crosses from one line to the next.
    if (unit == u' ' || unit == u'\t' || unit == u'\r' || unit == u'\n' || unit == 0x00A0 || unit == 0x3000) {
        return CharacterKind::kBlank;
    }
    const bool asciiWord = (unit >= u'0' && unit <= u'9') || (unit >= u'A' && unit <= u'Z') ||
                           (unit >= u'a' && unit <= u'z') || unit == u'_';
    // Everything beyond ASCII punctuation (letters of every script, surrogates) counts as a word.
    return asciiWord || unit >= 0x00C0 ? CharacterKind::kWord : CharacterKind::kOther;
}

}  // namespace

bool IsCaretStop(std::u16string_view text, std::size_t index) {
    if (index == 0 || index >= text.size()) {
        return index <= text.size();
    }
    const char16_t before = text[index - 1];
    const char16_t after = text[index];
    return !(IsHighSurrogate(before) && IsLowSurrogate(after)) && !(before == u'\r' && after == u'\n');
}

std::size_t SnapToStop(std::u16string_view text, std::size_t index) {
    index = std::min(index, text.size());
    // Ends at 0 at the latest, since 0 is a stop in any text.
    while (!IsCaretStop(text, index)) {
        --index;
    }
    return index;
}

std::size_t PreviousStop(std::u16string_view text, std::size_t index) {
    index = SnapToStop(text, index);
    if (index == 0) {
        return 0;
    }
    return SnapToStop(text, index - 1);
}

std::size_t NextStop(std::u16string_view text, std::size_t index) {
    index = SnapToStop(text, index);
    if (index >= text.size()) {
        return text.size();
    }
    ++index;
    // From 1 in "a\r\nb" this passes 2, between the two break units, and stops at 3. The end of
    // the text is a stop, so the loop cannot run past it.
    while (!IsCaretStop(text, index)) {
        ++index;
    }
    return index;
}

std::size_t PreviousWordStart(std::u16string_view text, std::size_t index) {
    index = SnapToStop(text, index);
    // Blanks are skipped first, then one run of a single kind: in "foo, bar" the starts found from
    // 8 are 5, 3 and 0.
    while (index > 0 && KindOf(text[index - 1]) == CharacterKind::kBlank) {
        --index;
    }
    if (index == 0) {
        return 0;
    }
    const CharacterKind kind = KindOf(text[index - 1]);
    while (index > 0 && KindOf(text[index - 1]) == kind) {
        --index;
    }
    return SnapToStop(text, index);
}

std::size_t NextWordStart(std::u16string_view text, std::size_t index) {
    index = SnapToStop(text, index);
    // A run of punctuation is a step of its own: in "foo, bar" the moves from 0 go to 3, then 5,
    // then 8.
    if (index < text.size() && KindOf(text[index]) != CharacterKind::kBlank) {
        const CharacterKind kind = KindOf(text[index]);
        while (index < text.size() && KindOf(text[index]) == kind) {
            ++index;
        }
    }
    while (index < text.size() && KindOf(text[index]) == CharacterKind::kBlank) {
        ++index;
    }
    return SnapToStop(text, index);
}

std::pair<std::size_t, std::size_t> WordAt(std::u16string_view text, std::size_t index) {
    index = SnapToStop(text, index);
    if (text.empty()) {
        return {0, 0};
    }
    // At the end of the text (or of a word) take the run the caret stands after.
    const std::size_t probe = index < text.size() ? index : index - 1;
    const CharacterKind kind = KindOf(text[probe]);
    std::size_t start = probe;
    std::size_t end = probe + 1;
    while (start > 0 && KindOf(text[start - 1]) == kind) {
        --start;
    }
    while (end < text.size() && KindOf(text[end]) == kind) {
        ++end;
    }
    return {SnapToStop(text, start), SnapToStop(text, end)};
}

// The limit is not applied here, so the text may become longer than limit_.
void EditText::SetText(std::u16string_view text) {
    text_.assign(text);
    anchor_ = 0;
    caret_ = 0;
    modified_ = false;
    ClearUndo();
}

// The view points into text_, so it must not be used after the next edit.
std::u16string_view EditText::Selected() const {
    return std::u16string_view(text_).substr(SelectionStart(), SelectionEnd() - SelectionStart());
}

void EditText::Select(std::size_t anchor, std::size_t caret) {
    anchor_ = SnapToStop(text_, anchor);
    caret_ = SnapToStop(text_, caret);
    // Moving the caret ends the typing run, so the next keystroke saves a fresh undo step.
    typing_ = false;
}

void EditText::MoveCaret(std::size_t caret, bool extend) { Select(extend ? anchor_ : caret, caret); }

void EditText::SaveUndo(Undo undo) {
    // The older snapshot has to go: restoring it would also take back this change, which was not
    // meant to be undone.
    if (undo == Undo::kNone) {
        hasUndo_ = false;
        typing_ = false;
        return;
    }
    // Keystrokes after keystrokes extend the step that is already saved.
    if (!(undo == Undo::kTyping && typing_ && hasUndo_)) {
        // This copies the state before the edit. Typing "abc" saves just once, at the "a", and so
        // one undo removes all three letters.
        undoText_ = text_;
        undoAnchor_ = anchor_;
        undoCaret_ = caret_;
        hasUndo_ = true;
    }
    typing_ = undo == Undo::kTyping;
}

EditText::Change EditText::Replace(std::u16string_view insert, Undo undo) {
    const std::size_t start = SelectionStart();
    const std::size_t end = SelectionEnd();
    const std::size_t kept = text_.size() - (end - start);
    // The comparison keeps the unsigned subtraction from wrapping when the text is already over
    // the limit. With 8 units, 3 of them selected, and a limit of 10, kept is 5 and room is 5, so
    // an insert of 7 is cut to 5.
    const std::size_t room = kept < limit_ ? limit_ - kept : 0;
    std::size_t count = insert.size();
    if (count > room) {
        // Snapping down drops a surrogate pair or "\r\n" whole when just its first half would fit.
        count = SnapToStop(insert, room);
    }
    const bool cut = count < insert.size();
    // A full text takes nothing; the selection stays rather than being typed over by nothing.
    if (count == 0 && (start == end || !insert.empty())) {
        return Change{false, cut};
    }
    SaveUndo(undo);
    const bool typing = typing_;
    text_.replace(start, end - start, insert.substr(0, count));
    // The fields are set directly because Select would end the typing run.
    anchor_ = caret_ = start + count;
    typing_ = typing;
    modified_ = true;
    return Change{true, cut};
}

bool EditText::Erase(std::size_t start, std::size_t end) {
    // Nothing to erase, as with a backspace at the start of the text, leaves the saved undo step
    // and modified_ as they were.
    if (start == end) {
        return false;
    }
    // Deletions count as typing, so a backspace in the middle of a typing run joins the same undo
    // step.
    SaveUndo(Undo::kTyping);
    text_.erase(start, end - start);
    anchor_ = caret_ = start;
    modified_ = true;
    return true;
}

bool EditText::DeleteBackward() {
    if (HasSelection()) {
        return Erase(SelectionStart(), SelectionEnd());
    }
    return Erase(PreviousStop(text_, caret_), caret_);
}

bool EditText::DeleteForward() {
    if (HasSelection()) {
        return Erase(SelectionStart(), SelectionEnd());
    }
    return Erase(caret_, NextStop(text_, caret_));
}

bool EditText::UndoLast() {
    if (!hasUndo_) {
        return false;
    }
    // Swapping keeps the state being left as the new snapshot, so a second undo brings the change
    // back.
    std::swap(text_, undoText_);
    std::swap(anchor_, undoAnchor_);
    std::swap(caret_, undoCaret_);
    typing_ = false;
    // Set even when the undo returns to the text as it was first loaded.
    modified_ = true;
    return true;
}

}  // namespace ce
