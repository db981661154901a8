#pragma once

// The puzzle file "Kazoru.KZX": where it lives, saving and resuming. The window, the headless
// solve command and the fuzzer share this one reader and writer.

#include "PuzzleFileError.h"
#include "PuzzleLists.h"

#include <BoardModel.h>
#include <QString>
#include <SolvingState.h>
#include <optional>

namespace kazoru::storage {

// "Kazoru.KZX" in programDirectory when that directory can be written, else in the user's
// application data directory, which is created when missing. Saving and resuming ask the same.
QString PuzzleFilePath(const QString& programDirectory);
// The same for the directory of the running executable (needs the application object).
QString PuzzleFilePath();

// Writes the frame list and the pieces below the first end mark. Without frames nothing is
// written and an existing file stays as it is. The file is replaced atomically (AtomicWrite.h):
// a failed save throws PuzzleFileError, whose Detail() names the file and the system's reason,
// and leaves the previous file byte for byte as it was.
void SavePuzzleFile(const QString& path, const BoardModel& model);

// Reads and checks the whole file before anyone touches the board. std::nullopt: the first line
// is not the header. Throws PuzzleFileError for every other failure.
std::optional<PuzzleLists> ReadPuzzleFile(const QString& path);

// The companion of a puzzle file, NAME.kzs beside NAME.kzx, keeps what solving adds to the
// pieces (SolvingFormat.h). Saving writes it atomically for an active state, and removes an old
// one when solving is not active; a failed write throws PuzzleFileError.
QString CompanionPath(const QString& puzzlePath);
void SaveCompanionFile(
    const QString& puzzlePath, const SolvingState& state, const PuzzleLists& lists);
// The state of the companion when there is one that belongs to this position; a missing,
// unreadable or foreign companion gives none.
std::optional<SolvingState> ReadCompanionFile(
    const QString& puzzlePath, const PuzzleLists& lists, const BoardModel& position);

} // namespace kazoru::storage
