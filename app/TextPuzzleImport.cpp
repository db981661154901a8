#include "TextPuzzleImport.h"

#include "Dialogs.h"
#include "QtText.h"

#include <PuzzleFileError.h>
#include <PuzzleLists.h>
#include <PuzzleText.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <Texts.h>

namespace kazoru {

namespace {

const QString TextPuzzlePatterns = QStringLiteral(" (*.txt *.TXT *.sdk *.ss *.sdm)");

using Shapes = std::vector<const storage::PuzzleShape*>;

// The first filter finds the shape from the text; filter k = 1.. is shape k - 1.
QStringList ImportFilters()
{
    QStringList filters { ToQString(texts::ImportShapeFromText) + TextPuzzlePatterns };
    for (const storage::PuzzleShape& shape : storage::PuzzleShapes())
        filters << ToQString(shape.JapaneseName) + TextPuzzlePatterns;
    return filters;
}

const storage::PuzzleShape* FilterShape(int filter)
{
    const std::span<const storage::PuzzleShape> shapes = storage::PuzzleShapes();
    return filter >= 1 && filter <= static_cast<int>(shapes.size()) ? &shapes[filter - 1] : nullptr;
}

QByteArray ReadWholeFile(const QString& path, const std::string& name)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw storage::PuzzleFileError(texts::CannotOpen, name);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw storage::PuzzleFileError(texts::CannotOpen, name);
    return bytes;
}

// The shape the user picks of candidates (every shape when there are none), or nullptr.
const storage::PuzzleShape* AskShape(Dialogs& dialogs, Shapes candidates)
{
    if (candidates.empty()) {
        for (const storage::PuzzleShape& shape : storage::PuzzleShapes())
            candidates.push_back(&shape);
    }
    QStringList names;
    for (const storage::PuzzleShape* shape : candidates)
        names << ToQString(shape->JapaneseName);
    const int chosen = dialogs.ChooseItem(
        ToQString(texts::ImportCaption), ToQString(texts::ImportShapeLabel), names);
    return chosen >= 0 && chosen < names.size() ? candidates[chosen] : nullptr;
}

// Every puzzle of the file, all or none; the faults that the text readers name in English come
// out in Japanese, with the line and column. nullopt when the user cancelled the shape's choice.
std::optional<std::vector<storage::TextPuzzle>> ReadPuzzles(
    const FileChoice& choice, Dialogs& dialogs)
{
    const std::string name = QDir::toNativeSeparators(choice.Path).toStdString();
    const QByteArray bytes = ReadWholeFile(choice.Path, name);
    const std::string_view text(bytes.constData(), bytes.size());
    std::optional<std::vector<storage::TextPuzzle>> puzzles;
    try {
        const storage::PuzzleShape* shape = FilterShape(choice.Filter);
        puzzles = shape != nullptr ? storage::ParseTextPuzzles(text, *shape)
                                   : ReadAnyForm(text, choice.Path, dialogs);
    } catch (const storage::TextPuzzleError& error) {
        throw storage::PuzzleFileError(
            texts::Format(texts::ImportUnreadable, name) + PlaceOf(error));
    }
    if (puzzles && puzzles->empty())
        throw storage::PuzzleFileError(texts::ImportNoPuzzle, name);
    return puzzles;
}

// With several puzzles in the file the user picks one; 0 when cancelled.
int ChoosePuzzleNumber(Dialogs& dialogs, int count)
{
    if (count == 1)
        return 1;
    const std::string label = texts::Format(texts::ImportNumberLabel, std::to_string(count));
    return dialogs.ChooseNumber(
        ToQString(texts::ImportCaption), QString::fromStdString(label), count);
}

} // namespace

// Every puzzle of the text in the form it shows; where a block fits no known shape or several,
// the shape that the file's name gives or else the one the user picks. nullopt when cancelled.
std::optional<std::vector<storage::TextPuzzle>> ReadAnyForm(
    std::string_view text, const QString& path, Dialogs& dialogs)
{
    try {
        return storage::ReadPuzzleText(text);
    } catch (const storage::ShapeMatchError& error) {
        const storage::PuzzleShape* shape
            = storage::ShapeNamedIn(QFileInfo(path).fileName().toStdString());
        if (shape == nullptr)
            shape = AskShape(dialogs, error.Candidates());
        if (shape == nullptr)
            return std::nullopt;
        return storage::ParseTextPuzzles(text, *shape);
    }
}

std::string PlaceOf(const storage::TextPuzzleError& error)
{
    const std::string line = std::to_string(error.Line());
    if (error.Column() == 0)
        return texts::Format(texts::ImportAtLine, line);
    return texts::Format(
        texts::Format(texts::ImportAtColumn, line), std::to_string(error.Column()));
}

std::optional<storage::TextPuzzle> ChooseTextPuzzle(
    Dialogs& dialogs, const std::function<bool()>& mayReplace)
{
    const FileChoice choice
        = dialogs.ChooseOpenFile(ToQString(texts::ImportCaption), ImportFilters());
    if (choice.Path.isEmpty())
        return std::nullopt;
    std::optional<std::vector<storage::TextPuzzle>> puzzles = ReadPuzzles(choice, dialogs);
    if (!puzzles)
        return std::nullopt;
    const int count = static_cast<int>(puzzles->size());
    const int number = ChoosePuzzleNumber(dialogs, count);
    if (number < 1 || number > count || !mayReplace())
        return std::nullopt;
    return std::move((*puzzles)[number - 1]);
}

} // namespace kazoru
