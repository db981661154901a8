#pragma once

// The engines behind CompleteSearch, chosen once per layout by the layout's size: the
// depth-first search alone for a layout of one frame (the classic grid's own, ClassicSearch.h,
// for a frame on the raster; the bitset search, BitSearch.h, for one off it), and for larger ones
// the bitset search that hands what it cannot settle within a budget to the learning search
// (HandOverSearch.h).

#include "CompleteLayout.h"
#include "SearchResult.h"

#include <SplitMix64.h>

#include <cstdint>
#include <memory>
#include <span>

namespace kazoru {

class SearchEngine {
public:
    virtual ~SearchEngine() = default;

    // Counts the solutions with these givens, or with random finds the first one in an order
    // drawn from it; the result as CompleteSearch states it.
    virtual void Run(std::span<const std::int32_t> givens, const SearchLimits& limits,
        SplitMix64* random, SearchResult& result)
        = 0;

    // Counts the solutions of the givens up to 2 when, with the pieces of taken given as well,
    // they have exactly one; the result as CompleteSearch states it. This one just counts.
    virtual void CountAfterTaking(std::span<const std::int32_t> givens,
        std::span<const std::int32_t> /*taken*/, const SearchLimits& limits, SearchResult& result)
    {
        Run(givens, CountingToTwo(limits), nullptr, result);
    }

protected:
    // The limits of a check after taking: as given, counting up to 2.
    static SearchLimits CountingToTwo(SearchLimits limits)
    {
        limits.SolutionLimit = 2;
        return limits;
    }
};

class DepthFirstEngine : public SearchEngine {
public:
    // What the deductions leave of the givens: for every covered cell its candidates (bit d:
    // digit d + 1), one for a solved cell. False when they meet a contradiction (candidates
    // then undefined).
    virtual bool Deduce(std::span<const std::int32_t> givens, std::span<std::uint16_t> candidates)
        = 0;
};

// The depth-first engine for the layout: the classic grid's own where it serves, else the bitset
// search of the layout's size. The layout must outlive it.
std::unique_ptr<DepthFirstEngine> MakeDepthFirstEngine(const CompleteLayout& layout);

// The bitset search of the layout's size, on the classic grid too. The layout must outlive it.
std::unique_ptr<DepthFirstEngine> MakeBitSearch(const CompleteLayout& layout);

// The engine for the layout, which must outlive it.
std::unique_ptr<SearchEngine> MakeSearchEngine(const CompleteLayout& layout, EngineChoice choice);

} // namespace kazoru
