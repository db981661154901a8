#pragma once

// 読み込み…'s dialogs and reading: a text of puzzles in any form the text readers take (the
// collections' files, the text form of any layout, the classic forms), its shape from the text,
// from the dialog's filter, or asked when the text leaves it open; with several puzzles the one
// the user picks. Faults come out in Japanese, with the line and column.

#include <QString>
#include <TextPuzzle.h>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kazoru {

class Dialogs;

// Every puzzle of the text in the form it shows; where a block fits no known shape or several,
// the shape that the file's name (path may be empty) gives or else the one the user picks.
// nullopt when cancelled. Throws TextPuzzleError.
std::optional<std::vector<storage::TextPuzzle>> ReadAnyForm(
    std::string_view text, const QString& path, Dialogs& dialogs);
// Where a fault lies: "（N 行目）" or "（N 行 M 文字目）".
std::string PlaceOf(const storage::TextPuzzleError& error);

// The puzzle chosen, or nothing when a dialog was cancelled or mayReplace, asked once the file
// has been read, says no. Throws PuzzleFileError for a file that cannot be read, is no text
// puzzle or holds none.
std::optional<storage::TextPuzzle> ChooseTextPuzzle(
    Dialogs& dialogs, const std::function<bool()>& mayReplace);

} // namespace kazoru
