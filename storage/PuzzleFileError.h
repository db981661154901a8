#pragma once

// The one error type of the puzzle file. what() is the UTF-8 message exactly as the user sees it
// from "保" and "再"; Detail() says the same failure as the file menu and the tools say it,
// naming the file and the system's reason where there is one.

#include <Texts.h>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kazoru::storage {

class PuzzleFileError : public std::runtime_error {
public:
    explicit PuzzleFileError(std::string_view message)
        : std::runtime_error(std::string(message))
    {
    }

    // The message pattern with its "%s" replaced by argument.
    PuzzleFileError(std::string_view pattern, std::string_view argument)
        : std::runtime_error(texts::Format(pattern, argument))
    {
    }

    // The message, and the fuller one for the file menu and the tools.
    static PuzzleFileError Detailed(std::string_view message, std::string detail)
    {
        PuzzleFileError error(message);
        error.detail_ = std::move(detail);
        return error;
    }

    std::string Detail() const { return detail_.empty() ? std::string(what()) : detail_; }

private:
    std::string detail_;
};

} // namespace kazoru::storage
