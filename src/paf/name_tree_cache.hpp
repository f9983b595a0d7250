#pragma once
// NAME2.DAT read and checked once for a run of filings: the tree stays in memory, and the
// file is read and checked again only when its stamp shows that it changed since (another
// program wrote it, or a filing was cut short).
#include <filesystem>
#include <optional>

#include "files/file_stamp.hpp"
#include "paf/name_tree.hpp"

namespace gleaner {

class NameTreeCache {
public:
    // The tree of the file as it is now; nodes added since the last written() are given up.
    // Throws what NameTree::load throws.
    NameTree& open(const NamedPath& file);
    // The nodes added are in the file now: they are kept, and the file's new stamp taken.
    void written();
    // The file may hold part of a filing: it is read afresh next time.
    void forget() { tree_.reset(); }

private:
    NamedPath file_;
    FileStamp stamp_;
    std::optional<NameTree> tree_;
};

}  // namespace gleaner
