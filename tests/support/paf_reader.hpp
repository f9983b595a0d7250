#pragma once
// A careful reader of a PAF set for the tests: it reads INDIV2.DAT, NAME2.DAT and NOTES2.DAT
// straight from the bytes, sharing only the layout's names (paf/paf_format.hpp) with the
// writer, and refuses a set whose counts are
// not numbers or cover records the file does not hold, whose links reach beyond a count, or
// whose name tree loops or is out of order.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "paf/paf_format.hpp"

namespace gleaner::testing {

struct PafSetRefused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The 16-bit little-endian number at a position counted from 1.
inline int pafInt16(const std::string& bytes, std::size_t position) {
    const auto low = static_cast<unsigned char>(bytes.at(position - 1));
    const auto high = static_cast<unsigned char>(bytes.at(position));
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | high << 8));
}

inline std::string pafFileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw PafSetRefused("cannot open " + file.string());
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Record n (from 1) of a file's bytes; the caller has checked that it is there.
inline std::string pafRecord(const std::string& bytes, std::size_t length, std::int64_t n) {
    return bytes.substr(static_cast<std::size_t>(n - 1) * length, length);
}

struct PafSet {
    // Name positions of an individual record, in the order the form lists them.
    static constexpr auto kNamePositions = paf::individual::kNameNodes;
    static constexpr std::size_t kNoteBlockLength =
        paf::kRecordsPerNoteBlock * paf::kNotesFile.recordLength;

    std::int64_t individualCount = 0, nameCount = 0, noteCount = 0;
    std::string individuals, names, notes;  // the files' bytes

    std::string individual(std::int64_t k) const {
        return pafRecord(individuals, paf::kIndividualFile.recordLength, k + 1);
    }
    std::string nameRecord(int node) const {
        return pafRecord(names, paf::kNameFile.recordLength, node + 1);
    }
    // A node's text, trailing NULs removed.
    std::string nameText(int node) const {
        std::string text =
            nameRecord(node).substr(paf::name_node::kText - 1, paf::name_node::kTextLength);
        return text.erase(text.find_last_not_of('\0') + 1);
    }
    int node(std::int64_t k, std::size_t position) const {
        return pafInt16(individual(k), position);
    }
    // The text an individual's name or place at `position` refers to; "" for node 0.
    std::string name(std::int64_t k, std::size_t position) const {
        const int n = node(k, position);
        return n == 0 ? "" : nameText(n);
    }
    std::string noteBlock(int block) const {
        return notes.substr(static_cast<std::size_t>(block) * kNoteBlockLength, kNoteBlockLength);
    }
    // The note text of an individual: the text of its blocks in link order, NUL padding kept.
    std::string noteText(std::int64_t k) const {
        std::string text;
        int block = pafInt16(individual(k), paf::individual::kNoteLink);
        for (int guard = 0; block != 0 && guard < 2; ++guard) {
            const std::string bytes = noteBlock(block);
            text += bytes.substr(paf::note_block::kLinkLength);
            block = pafInt16(bytes, paf::note_block::kLink);
        }
        return text;
    }
    // The node texts in tree order (left subtree, node, right subtree).
    std::vector<std::string> namesInOrder() const {
        std::vector<std::string> out;
        std::vector<int> stack;
        int node = 1;
        while (node != 0 || !stack.empty()) {
            while (node != 0) {
                stack.push_back(node);
                node = pafInt16(nameRecord(node), paf::name_node::kLeft);
            }
            node = stack.back();
            stack.pop_back();
            out.push_back(nameText(node));
            node = pafInt16(nameRecord(node), paf::name_node::kRight);
        }
        return out;
    }
};

namespace detail {

inline std::string upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// The count in bytes first..last of record 1, blanks skipped; refused unless it is digits.
inline std::int64_t pafCount(const std::string& bytes, const paf::CountField& field,
                             const std::string& file) {
    if (bytes.size() < paf::kHeaderTextLength) throw PafSetRefused(file + ": no header");
    if (bytes[paf::kHeaderZeroPosition - 1] != '0')
        throw PafSetRefused(file + ": byte " + std::to_string(paf::kHeaderZeroPosition) +
                            " of the header is not 0");
    std::int64_t value = 0;
    bool digit = false;
    for (std::size_t i = field.first; i <= field.last; ++i) {
        const char c = bytes[i - 1];
        if (c == ' ') continue;
        if (c < '0' || c > '9' || value > 100'000'000)
            throw PafSetRefused(file + ": count not a number");
        value = value * 10 + (c - '0');
        digit = true;
    }
    if (!digit) throw PafSetRefused(file + ": no count");
    return value;
}

// The records the count covers are all there.
inline void needRecords(const std::string& bytes, const paf::FileKind& kind,
                        const paf::CountField& field, std::int64_t count) {
    const std::int64_t records = field.recordsPerCount * count + field.recordsBesides;
    const std::string file(kind.name);
    if (static_cast<std::int64_t>(bytes.size()) <
        records * static_cast<std::int64_t>(kind.recordLength))
        throw PafSetRefused(file + ": count covers records beyond the end");
}

}  // namespace detail

// Reads the set in the directory (files named in capitals) or throws PafSetRefused.
inline PafSet readPafSet(const std::filesystem::path& dir) {
    using detail::needRecords;
    using detail::pafCount;
    PafSet set;
    using paf::kIndividualFile, paf::kNameFile, paf::kNotesFile;
    set.individuals = pafFileBytes(dir / kIndividualFile.name);
    set.names = pafFileBytes(dir / kNameFile.name);
    set.notes = pafFileBytes(dir / kNotesFile.name);

    set.individualCount = pafCount(set.individuals, paf::kIndividualCount, "INDIV2.DAT");
    needRecords(set.individuals, kIndividualFile, paf::kIndividualCount, set.individualCount);
    set.nameCount = pafCount(set.names, paf::kNameCount, "NAME2.DAT");
    if (set.nameCount < 1 || set.nameCount > paf::kNameCount.most)
        throw PafSetRefused("NAME2.DAT: count out of range");
    needRecords(set.names, kNameFile, paf::kNameCount, set.nameCount);
    set.noteCount = pafCount(set.notes, paf::kNoteBlockCount, "NOTES2.DAT");
    if (set.noteCount > paf::kNoteBlockCount.most)
        throw PafSetRefused("NOTES2.DAT: count out of range");
    needRecords(set.notes, kNotesFile, paf::kNoteBlockCount, set.noteCount);

    auto inRange = [](int value, std::int64_t count) { return value >= 0 && value <= count; };
    for (int n = 1; n <= set.nameCount; ++n) {
        const std::string record = set.nameRecord(n);
        if (!inRange(pafInt16(record, paf::name_node::kLeft), set.nameCount) ||
            !inRange(pafInt16(record, paf::name_node::kRight), set.nameCount))
            throw PafSetRefused("NAME2.DAT: node " + std::to_string(n) + " links beyond the count");
    }
    // Every node reached once from the root, and the texts strictly ascending in tree order.
    std::vector<bool> seen(static_cast<std::size_t>(set.nameCount) + 1, false);
    std::vector<int> pending{1};
    while (!pending.empty()) {
        const int n = pending.back();
        pending.pop_back();
        if (seen[static_cast<std::size_t>(n)]) throw PafSetRefused("NAME2.DAT: the tree loops");
        seen[static_cast<std::size_t>(n)] = true;
        for (std::size_t position : {paf::name_node::kLeft, paf::name_node::kRight}) {
            const int next = pafInt16(set.nameRecord(n), position);
            if (next != 0) pending.push_back(next);
        }
    }
    const std::vector<std::string> ordered = set.namesInOrder();
    for (std::size_t i = 1; i < ordered.size(); ++i) {
        if (!(detail::upper(ordered[i - 1]) < detail::upper(ordered[i])))
            throw PafSetRefused("NAME2.DAT: tree out of order at " + ordered[i]);
    }

    for (int b = 1; b <= set.noteCount; ++b) {
        if (!inRange(pafInt16(set.noteBlock(b), paf::note_block::kLink), set.noteCount))
            throw PafSetRefused("NOTES2.DAT: block " + std::to_string(b) +
                                " links beyond the count");
    }
    for (std::int64_t k = 1; k <= set.individualCount; ++k) {
        for (std::size_t position : PafSet::kNamePositions) {
            if (!inRange(set.node(k, position), set.nameCount))
                throw PafSetRefused("INDIV2.DAT: individual " + std::to_string(k) +
                                    " names a node beyond the count");
        }
        if (!inRange(pafInt16(set.individual(k), paf::individual::kNoteLink), set.noteCount))
            throw PafSetRefused("INDIV2.DAT: individual " + std::to_string(k) +
                                " links a note beyond the count");
    }
    return set;
}

}  // namespace gleaner::testing
