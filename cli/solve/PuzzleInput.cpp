#include "PuzzleInput.h"

#include <OptionReader.h>
#include <PuzzleFileError.h>
#include <PuzzleFormat.h>
#include <SystemCauses.h>
#include <Texts.h>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

namespace kazoru::cli {

namespace {

// Longer than the puzzle file's header line: enough to tell a puzzle file.
constexpr std::size_t HeaderLookAhead = 64;

std::string ReadAll(std::istream& stream)
{
    return { std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>() };
}

// Runs read, naming path in the message of any failure.
template <typename Read> auto NamingPath(const std::string& path, Read read)
{
    try {
        return read();
    } catch (const storage::TextPuzzleError& error) {
        throw InputError(path + ": " + error.what());
    } catch (const storage::PuzzleFileError& error) {
        throw InputError(path + ": " + error.what());
    }
}

} // namespace

PuzzleInput::PuzzleInput(std::string path, const storage::PuzzleShape* shape)
    : path_(std::move(path))
{
    NamingPath(path_, [this, shape] { Open(shape); });
}

PuzzleInput::~PuzzleInput() = default;

void PuzzleInput::Open(const storage::PuzzleShape* shape)
{
    std::streambuf* source = std::cin.rdbuf();
    if (path_ != StandardInputOperand) {
        std::error_code ignored;
        file_ = std::make_unique<std::ifstream>(path_, std::ios::binary);
        const int reason = file_->fail() ? errno : 0;
        if (std::filesystem::is_directory(path_, ignored))
            throw storage::PuzzleFileError(
                texts::WithSystemCause(texts::Format(texts::CannotOpen, path_), EISDIR));
        if (file_->fail())
            throw storage::PuzzleFileError(
                texts::WithSystemCause(texts::Format(texts::CannotOpen, path_), reason));
        source = file_->rdbuf();
    }
    buffer_ = std::make_unique<LookAheadBuffer>(*source);
    stream_ = std::make_unique<std::istream>(buffer_.get());
    if (shape != nullptr) {
        shapeReader_.emplace(*stream_, *shape);
    } else if (storage::HasPuzzleFileHeader(buffer_->Peek(HeaderLookAhead))) {
        puzzleFile_ = storage::ParsePuzzleFile(ReadAll(*stream_));
        if (stream_->bad())
            throw storage::PuzzleFileError(texts::CannotOpen, path_);
    } else {
        textReader_.emplace(*stream_);
    }
}

std::optional<NamedPuzzle> PuzzleInput::Next()
{
    if (!puzzleFile_)
        return NamingPath(path_, [this] { return NextText(); });
    NamedPuzzle puzzle { path_, std::move(*puzzleFile_) };
    puzzleFile_.reset();
    ++handedOut_;
    return puzzle;
}

std::optional<NamedPuzzle> PuzzleInput::NextText()
{
    std::optional<storage::TextPuzzle> text = shapeReader_ ? shapeReader_->Next()
        : textReader_                                      ? textReader_->Next()
                                                           : std::nullopt;
    if (!text) {
        if (handedOut_ == 0)
            throw storage::PuzzleFileError(texts::NoData);
        return std::nullopt;
    }
    const std::string name = path_ + ":" + std::to_string(++handedOut_);
    return NamedPuzzle { name, { std::move(text->Frames), std::move(text->Givens) } };
}

} // namespace kazoru::cli
