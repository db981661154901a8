// kazoru-large-layouts [--blocks] DIR: writes every large layout into DIR as a puzzle file
// NAME.kzx, so that any build of kazoru-solve can be timed on them; with --blocks the set of
// block layouts that the complete search is measured on instead.

#include <LargeLayouts.h>

#include <PuzzleFormat.h>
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
    if (argc != 2 && !blocks) {
        std::cerr << "usage: kazoru-large-layouts [--blocks] DIR\n";
        return 1;
    }
    const std::string directory = argv[argc - 1];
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
