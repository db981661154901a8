#pragma once

// kazoru-solve --export OUT.pdf --per-page N: the puzzles of every file, in order, as the sheets
// of a booklet (Booklet.h). Each is labelled with its number in the booklet and its page's
// footer (SolvedPages.h), and with --grade its grade where it has one; with --answer-pages
// their solutions follow, labelled alike.

#include "SolveOptions.h"

#include <Booklet.h>
#include <vector>

namespace kazoru::cli {

// Throws InputError for a file that cannot be read or is damaged.
std::vector<BookletSheet> BookletOf(const SolveOptions& options);

} // namespace kazoru::cli
