// kazoru-large-layouts [--blocks | --raster-seeds N] DIR: writes every large layout into DIR as a
// puzzle file NAME.kzx, so that any build of kazoru-solve can be timed on them; with --blocks the
// set of block layouts that the complete search is measured on instead, with --raster-seeds the
// layouts of raster324's kind for seeds 1 .. N (raster324-sK.kzx).

#include <LargeLayouts.h>

#include <PuzzleFormat.h>
#include <charconv>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

namespace {

bool Write(
    const std::string& directory, std::string_view name, const kazoru::storage::PuzzleLists& lists)
{
    const std::string path = directory + "/" + std::string(name) + ".kzx";
    std::ofstream file(path, std::ios::binary);
    file << kazoru::storage::FormatPuzzleFile(lists);
    if (!file.flush()) {
        std::cerr << "kazoru-large-layouts: cannot write " << path << '\n';
        return false;
    }
    std::cout << path << '\n';
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace kazoru::testing;
    const bool blocks = argc == 3 && std::string_view(argv[1]) == "--blocks";
    const bool rasterSeeds = argc == 4 && std::string_view(argv[1]) == "--raster-seeds";
    if (argc != 2 && !blocks && !rasterSeeds) {
        std::cerr << "usage: kazoru-large-layouts [--blocks | --raster-seeds N] DIR\n";
        return 1;
    }
    const std::string directory = argv[argc - 1];
    if (rasterSeeds) {
        const std::string_view count = argv[2];
        std::uint64_t seeds = 0;
        if (std::from_chars(count.data(), count.data() + count.size(), seeds).ptr
            != count.data() + count.size()) {
            std::cerr << "kazoru-large-layouts: not a number of seeds: " << count << '\n';
            return 1;
        }
        for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
            const std::string name = "raster324-s" + std::to_string(seed);
            if (!Write(directory, name, LayoutLists(RasterOfSeed(seed))))
                return 2;
        }
        return 0;
    }
    if (blocks) {
        for (const BlockLayout& layout : BlockLayouts()) {
            if (!Write(directory, layout.Name(), LayoutLists(layout)))
                return 2;
        }
        return 0;
    }
    for (const LargeLayout& layout : LargeLayouts()) {
        if (!Write(directory, layout.Name, LayoutLists(layout)))
            return 2;
    }
    return 0;
}
