#pragma once
// The name tree of NAME2.DAT held in memory: a binary search tree of names and places
// ordered by their upper-case text, node n being record n + 1 (21 bytes: left link, 17 bytes
// of NUL-padded text, right link). The tree is read in one piece, checked, looked up and
// grown in memory, and written back as the few records that changed. Beside it an index of
// its nodes in order finds each text by binary search, however deep the tree.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "files/named_path.hpp"
#include "paf/name_index.hpp"
#include "paf/paf_format.hpp"
#include "paf/record_update.hpp"

namespace gleaner {

class NameTree {
public:
    static constexpr std::size_t kRecordLength = paf::kNameFile.recordLength;
    static constexpr std::size_t kTextLength = paf::name_node::kTextLength;

    // Reads NAME2.DAT in a single read of at most the records a full tree can have.
    // Throws FileError for host errors and a damaged-set FileError as the constructor does.
    static NameTree load(const NamedPath& file);

    // The tree from the bytes of the file. Throws a damaged-set FileError, naming `fileName`, when
    // the count is not a number, is 0 or above 32767, covers records beyond the end of the bytes or
    // fewer than the bytes hold; when a counted node links outside 0..count; or when the links from
    // the root reach a node twice (a loop).
    NameTree(std::string bytes, std::string fileName);

    // Nodes in the tree, those added in memory included.
    int count() const { return count_; }
    // Record 1 as the file holds it.
    std::string_view header() const { return std::string_view(records_).substr(0, kRecordLength); }

    // The node of the text (cut to 17 characters), compared in upper case; when absent it
    // is added in memory as the next node, keeping the text's own letter case.
    // Throws a full-set FileError when a new node would pass node 32767; the tree is then
    // unchanged.
    int lookUpOrAdd(std::string_view text);

    // The records to write for the nodes added, split so that the file never links to a
    // record not yet written nor counts one: first the new node records (nothing counts or
    // links to them yet), then the header with the new count followed by the older records
    // whose links now reach the new nodes. Both are empty when nothing was added.
    std::vector<RecordUpdate> addedRecords() const;
    std::vector<RecordUpdate> linkingRecords() const;

    // The records of the nodes added are in the file now: the tree is the file's again.
    void markAddedStored();
    // Gives up the nodes added in memory: the tree is the file's as it was read.
    void dropAdded();

private:
    // A text in upper case, for comparing; `prefix` is its first eight bytes, big-endian,
    // so that most comparisons are one comparison of numbers.
    struct Key {
        std::array<unsigned char, kTextLength> text{};
        std::size_t size = 0;
        std::uint64_t prefix = 0;
    };
    // What a lookup reads of each node, packed for a fast walk.
    struct Node {
        std::uint64_t prefix = 0;
        int left = 0;
        int right = 0;
    };
    static Key keyOf(std::string_view text);
    std::string_view textOf(int node) const;
    int compare(const Key& key, int node) const;
    int& link(int node, bool right) {
        Node& n = nodes_[static_cast<std::size_t>(node)];
        return right ? n.right : n.left;
    }
    std::pair<int, int> linksOf(int node) const {
        const Node& n = nodes_[static_cast<std::size_t>(node)];
        return {n.left, n.right};
    }
    void setLink(int node, bool right, int target);
    void checkLinks() const;
    // Where the key is or would hang, found by walking down from the root.
    NameIndex::Place walk(const Key& key) const;

    std::string fileName_;
    std::string records_;      // records 1 to count + 1, in file order, then the added ones
    std::vector<Node> nodes_;  // nodes_[n] for node n; nodes_[0] unused
    int storedCount_ = 0;
    int count_ = 0;
    // Stored nodes whose links were set, each once, with the links the file holds.
    struct Changed {
        int node;
        Node stored;
    };
    std::vector<Changed> changedStored_;
    std::optional<NameIndex> index_;  // nothing when the texts are out of order
};

}  // namespace gleaner
