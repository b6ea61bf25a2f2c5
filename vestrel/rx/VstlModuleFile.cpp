/*
 * Decides from the ELF headers whether a library file may be mapped, and returns the reason if
 * not. The file header is checked first, then the extent of both header tables, then each segment
 * and section. Each stage relies on the one before it, and the first problem found ends the check.
 */
#include "rx/VstlModuleFile.h"

#include <cstring>
#include <elf.h>
#include <fstream>
#include <vector>

namespace {

#if defined(__x86_64__)
constexpr Elf64_Half kMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr Elf64_Half kMachine = EM_AARCH64;
#else
// On other processors EM_NONE switches the machine comparison in headerProblem off.
constexpr Elf64_Half kMachine = EM_NONE;
#endif

// Whether count entries of entrySize bytes from offset lie within a file of size bytes.
bool fits(std::uint64_t offset, std::uint64_t count, std::uint64_t entrySize, std::uint64_t size) {
    // Dividing avoids the overflow that count * entrySize could cause, and this test keeps size -
    // offset from wrapping. With size 1000, offset 400 and entries of 56 bytes, 600 / 56 gives 10,
    // so 10 entries fit and 11 do not.
    if (offset > size)
        return false;
    return entrySize == 0 || count <= (size - offset) / entrySize;
}

template <typename T> bool readAt(std::ifstream& in, std::uint64_t offset, T& value) {
    in.seekg(static_cast<std::streamoff>(offset));
    return static_cast<bool>(in.read(reinterpret_cast<char*>(&value), sizeof value));
}

std::string headerProblem(const Elf64_Ehdr& header) {
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
        return "it is not a shared library";
    if (header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_ident[EI_DATA] != ELFDATA2LSB ||
        (kMachine != EM_NONE && header.e_machine != kMachine))
        return "it is built for another machine";
    if (header.e_type != ET_DYN)
        return "it is not a shared library";
    // The loops below step through the tables by struct size, so the file's entry sizes must
    // match. A file without sections may give any section entry size.
    if (header.e_phentsize != sizeof(Elf64_Phdr) ||
        (header.e_shnum != 0 && header.e_shentsize != sizeof(Elf64_Shdr)))
        return "its headers are damaged";
    return {};
}

} // namespace

std::string vstlModuleFileProblem(const std::string& path) {
    // Opening at the end lets tellg return the file's size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return "it cannot be read";
    const auto size = static_cast<std::uint64_t>(in.tellg());
    Elf64_Ehdr header{};
    if (size < sizeof header || !readAt(in, 0, header))
        return "it is not a shared library";
    if (std::string problem = headerProblem(header); !problem.empty())
        return problem;
    constexpr const char* kCut = "the file is cut short or damaged";
    if (!fits(header.e_phoff, header.e_phnum, sizeof(Elf64_Phdr), size) ||
        !fits(header.e_shoff, header.e_shnum, sizeof(Elf64_Shdr), size))
        return kCut;
    for (Elf64_Half i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment{};
        if (!readAt(in, header.e_phoff + i * sizeof segment, segment) ||
            !fits(segment.p_offset, segment.p_filesz, 1, size))
            return kCut;
    }
    for (Elf64_Half i = 0; i < header.e_shnum; ++i) {
        Elf64_Shdr section{};
        if (!readAt(in, header.e_shoff + i * sizeof section, section))
            return kCut;
        // A SHT_NOBITS section such as .bss takes no space in the file, so its size may exceed
        // what the file holds.
        if (section.sh_type != SHT_NOBITS && !fits(section.sh_offset, section.sh_size, 1, size))
            return kCut;
    }
    return {};
}
