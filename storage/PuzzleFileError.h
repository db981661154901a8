#pragma once

// The one error type of the puzzle file. what() is the UTF-8 message exactly as the user sees it.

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
};

} // namespace kazoru::storage
