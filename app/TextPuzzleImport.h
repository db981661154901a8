#pragma once

// 読み込み…'s dialogs and reading: a text of puzzles in any form the text readers take (the
// collections' files, the text form of any layout, the classic forms), its shape from the text,
// from the dialog's filter, or asked when the text leaves it open; with several puzzles the one
// the user picks. Faults come out in Japanese, with the line and column.

#include <TextPuzzle.h>
#include <functional>
#include <optional>

namespace kazoru {

class Dialogs;

// The puzzle chosen, or nothing when a dialog was cancelled or mayReplace, asked once the file
// has been read, says no. Throws PuzzleFileError for a file that cannot be read, is no text
// puzzle or holds none.
std::optional<storage::TextPuzzle> ChooseTextPuzzle(
    Dialogs& dialogs, const std::function<bool()>& mayReplace);

} // namespace kazoru
