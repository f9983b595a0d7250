// Prints a PAF set as the journeys compare it, read through the tests' own reader: the counts,
// the name tree in order, then each individual's sex, surname, first given name, birth place,
// packed birth date and note. A set the reader refuses gives "refused: why" and status 1.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>

#include "support/paf_reader.hpp"

namespace {

using gleaner::testing::PafSet;
namespace at = gleaner::paf::individual;

std::string nodeName(const PafSet& set, std::int64_t k, std::size_t position) {
    const int node = set.node(k, position);
    return node == 0 ? "-" : set.nameText(node);
}

std::string hex(const std::string& bytes, std::size_t position, std::size_t length) {
    std::string out;
    char digits[3];
    for (std::size_t i = 0; i < length; ++i) {
        std::snprintf(digits, sizeof digits, "%02x",
                      static_cast<unsigned char>(bytes[position - 1 + i]));
        out += digits;
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: paf_dump DIRECTORY\n");
        return 2;
    }
    try {
        const PafSet set = gleaner::testing::readPafSet(argv[1]);
        std::printf("counts %lld %lld %lld\n", static_cast<long long>(set.individualCount),
                    static_cast<long long>(set.nameCount), static_cast<long long>(set.noteCount));
        std::string tree = "tree";
        for (const std::string& name : set.namesInOrder()) tree += " " + name;
        std::printf("%s\n", tree.c_str());
        for (std::int64_t k = 1; k <= set.individualCount; ++k) {
            const std::string record = set.individual(k);
            const int note = gleaner::testing::pafInt16(record, at::kNoteLink);
            // The first record of the note block, up to its first NUL.
            std::string text = set.noteBlock(note).substr(
                gleaner::paf::note_block::kLinkLength,
                gleaner::paf::kNotesFile.recordLength - gleaner::paf::note_block::kLinkLength);
            text.erase(std::min(text.find('\0'), text.size()));
            std::printf("%lld %c %s %s %s dob %s note %d \"%s\"\n", static_cast<long long>(k),
                        record[at::kSex - 1], nodeName(set, k, at::kSurname).c_str(),
                        nodeName(set, k, at::kGiven1).c_str(),
                        nodeName(set, k, at::kBirthPlace1).c_str(),
                        hex(record, at::kBirthDate, at::kDateLength).c_str(), note, text.c_str());
        }
    } catch (const std::exception& error) {
        std::printf("refused: %s\n", error.what());
        return 1;
    }
    return 0;
}
