// Writes a C++ source that holds the given files as byte arrays:
//   embed_tool OUT.cpp BASE_DIR FILE...
// The bundle's name is taken from OUT ("embedded_NAME.cpp").
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: embed_tool OUT.cpp BASE_DIR FILE...\n";
        return 2;
    }
    const fs::path out = argv[1];
    const fs::path base = fs::absolute(argv[2]);
    std::string name = out.stem().string();
    const std::string prefix = "embedded_";
    // "embedded_texts.cpp" gives "texts"; a stem without the prefix is used whole. The result is
    // pasted into a function name by TB_EMBEDDED_BUNDLE, so it has to be valid there.
    if (name.rfind(prefix, 0) == 0) name = name.substr(prefix.size());

    std::ofstream os(out, std::ios::binary);
    os << "#include \"tools/embed/Embedded.hpp\"\n#include <array>\n\nnamespace {\n";
    std::vector<std::string> paths;
    for (int i = 3; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::cerr << "embed_tool: cannot read " << argv[i] << "\n";
            return 1;
        }
        // Unsigned, so that int() prints 0 to 255; negative numbers would not compile in the
        // generated unsigned char array.
        std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
        os << "const unsigned char data" << (i - 3) << "[] = {";
        for (size_t b = 0; b < bytes.size(); ++b) {
            if (b % 24 == 0) os << "\n";
            os << int(bytes[b]) << ",";
        }
        // The extra 0 keeps the array from being empty when the file is, and the size leaves it
        // out: a 3-byte file gives 4 elements and size 3.
        os << "0};\nconstexpr std::size_t size" << (i - 3) << " = " << bytes.size() << ";\n";
        // This path is the key that find() compares, with forward slashes on every platform. Its
        // index matches the number in data and size.
        paths.push_back(fs::relative(fs::absolute(argv[i]), base).generic_string());
    }
    os << "const std::array<tb::embedded::File, " << paths.size() << "> files{{\n";
    for (size_t i = 0; i < paths.size(); ++i)
        os << "    {\"" << paths[i] << "\", {reinterpret_cast<const char*>(data" << i << "), size"
           << i << "}},\n";
    os << "}};\n}  // namespace\n\nTB_EMBEDDED_BUNDLE(" << name << ") { return files; }\n";
    return os ? 0 : 1;
}
