// Runs the fuzz target once on every file below the given directories (hidden ones aside), so that
// the ordinary build replays the seed corpus without libFuzzer. A fault aborts; finding no file
// fails too.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

} // namespace

int main(int argc, char** argv)
{
    int replayed = 0;
    for (int i = 1; i < argc; ++i) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(argv[i])) {
            if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.'))
                continue; // .gitattributes and the like are no inputs
            const std::string bytes = ReadFile(entry.path());
            LLVMFuzzerTestOneInput(
                reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
            ++replayed;
        }
    }
    std::cout << "Replayed " << replayed << " files\n";
    return replayed > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
