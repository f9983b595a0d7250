#include "paf/name_tree_cache.hpp"

#include "files/file_error.hpp"
#include "files/record_file.hpp"

namespace gleaner {

NameTree& NameTreeCache::open(const NamedPath& file) {
    // The stamp is taken before the read: a change in between shows at the next open.
    const FileStamp now = stampOf(file);
    // Where the host keeps coarse times, a filing by another program in the same tick still
    // shows in the header's count.
    if (tree_ && file.host == file_.host && now == stamp_ &&
        RecordFile(file, NameTree::kRecordLength, RecordFile::Mode::ReadOnly).read(1) ==
            tree_->header()) {
        tree_->dropAdded();
        return *tree_;
    }
    tree_.reset();
    tree_ = NameTree::load(file);
    file_ = file;
    stamp_ = now;
    return *tree_;
}

void NameTreeCache::written() {
    if (!tree_) return;
    tree_->markAddedStored();
    try {
        stamp_ = stampOf(file_);
    } catch (const FileError&) {
        forget();  // the person is filed; the next filing reads the file again
    }
}

}  // namespace gleaner
