#pragma once
// The name tree of NAME2.DAT held in memory for one filing: a binary search tree of names
// and places ordered by their upper-case text, node n being record n + 1 (21 bytes: left
// link, 17 bytes of NUL-padded text, right link). The tree is read in one piece, looked up
// and grown in memory, and written back as the few records that changed.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "paf/record_update.hpp"

namespace gleaner {

class NameTree {
public:
    static constexpr std::size_t kRecordLength = 21;
    static constexpr std::size_t kTextLength = 17;

    // Reads NAME2.DAT: its header, then records 1 to count + 1 in a single read.
    // Throws FileError for host errors and PafFormatError when the count is not a number,
    // is 0 or above 32767, or covers records beyond the end of the file.
    static NameTree load(const std::filesystem::path& file);

    // The tree from records 1 to count + 1 of the file (more bytes are ignored, fewer are
    // damage, as above).
    explicit NameTree(std::string records);

    // Nodes in the tree, those added in memory included; and the count the file holds.
    int count() const { return count_; }
    int storedCount() const { return storedCount_; }

    // The node of the text (cut to 17 characters), compared in upper case; when absent it
    // is added in memory as the next node, keeping the text's own letter case.
    // Throws PafFormatError for a link out of range or a cycle met on the way, and
    // PafFullError ("name tree full") when a new node would pass node 32767; the tree is
    // unchanged by a throw.
    int lookUpOrAdd(std::string_view text);

    // The records to write for the nodes added, in an order that never lets the file link
    // to a record not yet written nor count one: the new node records, then the header
    // with the new count, then the older records whose links now reach the new nodes.
    // Empty when nothing was added.
    std::vector<RecordUpdate> updates() const;

private:
    std::size_t offsetOf(int node) const { return static_cast<std::size_t>(node) * kRecordLength; }
    int compareWithNode(std::string_view key, int node) const;

    std::string records_;        // records 1 to count + 1, in file order
    int storedCount_ = 0;
    int count_ = 0;
    std::vector<int> changedStored_;  // stored nodes whose links were set, in order
};

}  // namespace gleaner
