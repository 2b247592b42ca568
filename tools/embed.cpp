// Build step behind `tolvaren_embed`: turns a file into a C++ function that returns its compressed bytes.

#include "platform/compression.h"
#include "platform/files.h"

#include <exception>
#include <iostream>
#include <sstream>

namespace platform = tolvaren::platform;

namespace {

std::string sourceFor(std::string_view qualifiedName, const std::string& plain)
{
    // The last "::" separates the two parts, so "a::b::f" becomes function f in namespace a::b.
    const std::size_t split = qualifiedName.rfind("::");
    const std::string bytes = platform::compress(plain);

    std::ostringstream out;
    out << "#include \"platform/compression.h\"\n\n"
        << "namespace " << qualifiedName.substr(0, split) << " {\n\n"
        << "tolvaren::platform::Compressed " << qualifiedName.substr(split + 2) << "()\n{\n"
        << "    static constexpr unsigned char bytes[] = {";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The cast keeps bytes in 0 to 255 where char is signed, and the plus makes them integers;
        // without it the stream would write characters instead of numbers.
        out << (i % 24 == 0 ? "\n        " : "") << +static_cast<unsigned char>(bytes[i]) << ',';
    }
    // The uncompressed size goes along with the bytes, as the compressed data is returned together
    // with it.
    out << "};\n    return {{reinterpret_cast<const char*>(bytes), sizeof bytes}, " << plain.size() << "};\n}\n\n}\n";
    return out.str();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: tolvaren-embed NAMESPACE::FUNCTION INPUT OUTPUT\n";
        return 2;
    }
    try {
        // Reading and compressing finish before writeFile is called, so a failure there leaves the
        // output file untouched.
        platform::writeFile(argv[3], sourceFor(argv[1], platform::readFile(argv[2])));
    } catch (const std::exception& error) {
        std::cerr << "tolvaren-embed: " << argv[2] << ": " << error.what() << '\n';
        return 1;
    }
}
