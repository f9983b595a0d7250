#include "paf/name_tree.hpp"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <utility>

#include "files/host_fd.hpp"
#include "charset/letter_case.hpp"
#include "paf/paf_error.hpp"
#include "paf/paf_header.hpp"

namespace gleaner {
namespace {

using paf::name_node::kLeft;
using paf::name_node::kRight;
using paf::name_node::kText;
constexpr int kRoomToGrow = 1024;  // nodes added before the tree's memory must grow

unsigned char upper(unsigned char c) {
    return static_cast<unsigned char>(asciiUpper(static_cast<char>(c)));
}

// The first eight bytes of the text in upper case, NUL-padded, as a big-endian number.
std::uint64_t prefixOf(std::string_view text) {
    std::uint64_t prefix = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        const unsigned char c = i < text.size() ? upper(static_cast<unsigned char>(text[i])) : 0;
        prefix = prefix << 8 | c;
    }
    return prefix;
}

// The text of a record, trailing NULs removed.
std::string_view recordText(std::string_view record) {
    std::string_view text = record.substr(kText - 1, NameTree::kTextLength);
    return text.substr(0, text.find_last_not_of('\0') + 1);
}

}  // namespace

NameTree NameTree::load(const NamedPath& file) {
    // A full tree is the header and 32767 nodes; nothing beyond that is ever read.
    constexpr auto kMostBytes = static_cast<std::int64_t>((kMaxSixteenBit + 1) * kRecordLength);
    UniqueFd in = hostfd::openFile(file, O_RDONLY);
    // One byte past a full tree is enough to tell that the file holds more than its count.
    const std::int64_t size = std::min(hostfd::sizeOf(in.get(), file), kMostBytes + 1);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    bytes.resize(hostfd::readAt(in.get(), bytes.data(), bytes.size(), 0, file));
    in.close(file);
    return NameTree(std::move(bytes), file.shown);
}

NameTree::NameTree(std::string bytes, std::string fileName) : fileName_(std::move(fileName)) {
    const std::optional<std::int64_t> count =
        headerCount(std::string_view(bytes).substr(0, std::min(bytes.size(), kRecordLength)),
                    paf::kNameCount.first, paf::kNameCount.last);
    if (!count) throw setDamaged(fileName_, "the name count is not a number");
    if (*count < 1 || *count > paf::kNameCount.most) {
        throw setDamaged(fileName_,
                         "the name count " + std::to_string(*count) + " is out of range");
    }
    const std::size_t needed = (static_cast<std::size_t>(*count) + 1) * kRecordLength;
    if (bytes.size() < needed) {
        throw setDamaged(fileName_, "the name count " + std::to_string(*count) +
                                        " lies beyond the end of the file");
    }
    if (bytes.size() > needed) {
        const std::size_t held = (bytes.size() + kRecordLength - 1) / kRecordLength - 1;
        throw setDamaged(fileName_, "the name count says " + std::to_string(*count) +
                                        " but the file holds " + std::to_string(held));
    }
    records_ = std::move(bytes);
    storedCount_ = count_ = static_cast<int>(*count);

    // Room for the nodes of many filings, so that adding one does not copy the whole tree.
    const std::size_t room =
        static_cast<std::size_t>(std::min(count_ + kRoomToGrow, kMaxSixteenBit)) + 1;
    records_.reserve(room * kRecordLength);
    nodes_.reserve(room);
    nodes_.resize(static_cast<std::size_t>(count_) + 1);
    const std::string_view all(records_);
    for (int n = 1; n <= count_; ++n) {
        const std::string_view record =
            all.substr(static_cast<std::size_t>(n) * kRecordLength, kRecordLength);
        Node& node = nodes_[static_cast<std::size_t>(n)];
        node.prefix = prefixOf(record.substr(kText - 1, 8));  // NUL padding is the prefix's own
        node.left = int16At(record, kLeft);
        node.right = int16At(record, kRight);
    }
    checkLinks();
    const auto links = [this](int n) { return linksOf(n); };
    index_ = NameIndex::inOrder(1, nodes_.capacity(), links, [this](int a, int b) {
        const std::uint64_t pa = nodes_[static_cast<std::size_t>(a)].prefix;
        const std::uint64_t pb = nodes_[static_cast<std::size_t>(b)].prefix;
        return pa != pb ? pa < pb : compare(keyOf(textOf(a)), b) < 0;
    });
}

void NameTree::checkLinks() const {
    for (int n = 1; n <= count_; ++n) {
        const Node& node = nodes_[static_cast<std::size_t>(n)];
        for (int target : {node.left, node.right}) {
            if (target < 0 || target > count_) {
                throw setDamaged(fileName_, "node " + std::to_string(n) + " links to node " +
                                                std::to_string(target) + ", beyond the count");
            }
        }
    }
    // Walk every node reachable from the root once; one reached again closes a loop (or is
    // shared by two parents), either of which would make lookups go round.
    std::vector<bool> seen(static_cast<std::size_t>(count_) + 1, false);
    std::vector<int> pending{1};
    seen[1] = true;
    while (!pending.empty()) {
        const Node& node = nodes_[static_cast<std::size_t>(pending.back())];
        pending.pop_back();
        for (int target : {node.left, node.right}) {
            if (target == 0) continue;
            if (seen[static_cast<std::size_t>(target)]) {
                throw setDamaged(fileName_,
                                 "the links loop back to node " + std::to_string(target));
            }
            seen[static_cast<std::size_t>(target)] = true;
            pending.push_back(target);
        }
    }
}

NameTree::Key NameTree::keyOf(std::string_view text) {
    Key key;
    key.size = std::min(text.size(), kTextLength);
    for (std::size_t i = 0; i < key.size; ++i)
        key.text[i] = upper(static_cast<unsigned char>(text[i]));
    key.prefix = prefixOf(text);
    return key;
}

std::string_view NameTree::textOf(int node) const {
    return recordText(std::string_view(records_).substr(
        static_cast<std::size_t>(node) * kRecordLength, kRecordLength));
}

int NameTree::compare(const Key& key, int node) const {
    const std::uint64_t prefix = nodes_[static_cast<std::size_t>(node)].prefix;
    if (key.prefix != prefix) return key.prefix < prefix ? -1 : 1;
    // The first eight bytes agree: compare the rest by code, the shorter text first.
    const std::string_view text = textOf(node);
    for (std::size_t i = 8; i < key.size && i < text.size(); ++i) {
        const unsigned char other = upper(static_cast<unsigned char>(text[i]));
        if (key.text[i] != other) return key.text[i] < other ? -1 : 1;
    }
    // Texts of up to eight bytes that agree there differ only in length, and NUL padding
    // made a shorter one agree with a longer one's NULs; the length decides.
    if (key.size != text.size()) return key.size < text.size() ? -1 : 1;
    return 0;
}

void NameTree::setLink(int node, bool right, int target) {
    if (node <= storedCount_ && std::none_of(changedStored_.begin(), changedStored_.end(),
                                             [node](const Changed& c) { return c.node == node; })) {
        changedStored_.push_back({node, nodes_[static_cast<std::size_t>(node)]});
    }
    link(node, right) = target;
    putInt16(records_, static_cast<std::size_t>(node) * kRecordLength + (right ? kRight : kLeft),
             target);
}

NameIndex::Place NameTree::walk(const Key& key) const {
    int node = 1;
    // The links were checked to form a tree, so a walk meets every node at most once.
    for (int steps = 0; steps <= count_; ++steps) {
        const int order = compare(key, node);
        if (order == 0) return NameIndex::Place{node, 0, false, 0};
        const bool right = order > 0;
        const auto [left, rightLink] = linksOf(node);
        const int next = right ? rightLink : left;
        if (next == 0) return NameIndex::Place{0, node, right, 0};
        node = next;
    }
    throw setDamaged(fileName_, "the links loop");  // not reached: the links form a tree
}

int NameTree::lookUpOrAdd(std::string_view text) {
    // As a node's text is read back: at most 17 characters, trailing NULs dropped.
    text = text.substr(0, std::min(text.size(), kTextLength));
    text = text.substr(0, text.find_last_not_of('\0') + 1);
    const Key key = keyOf(text);
    const NameIndex::Place place = index_ ? index_->place([&](int n) { return compare(key, n); },
                                                          [this](int n) { return linksOf(n); })
                                          : walk(key);
    if (place.found != 0) return place.found;
    if (count_ >= kMaxSixteenBit) {
        throw setFull(fileName_,
                      "the name tree holds " + std::to_string(kMaxSixteenBit) + " names, its most");
    }
    const int added = count_ + 1;
    std::string record(kRecordLength, '\0');
    record.replace(kText - 1, text.size(), text);
    records_ += record;
    nodes_.push_back(Node{key.prefix, 0, 0});
    count_ = added;
    setLink(place.parent, place.right, added);
    if (index_) index_->insert(place.position, added);
    return added;
}

void NameTree::markAddedStored() {
    if (count_ != storedCount_) records_.replace(0, kRecordLength, headerText(count_));
    storedCount_ = count_;
    changedStored_.clear();
}

void NameTree::dropAdded() {
    for (const Changed& c : changedStored_) {
        nodes_[static_cast<std::size_t>(c.node)] = c.stored;
        const std::size_t at = static_cast<std::size_t>(c.node) * kRecordLength;
        putInt16(records_, at + kLeft, c.stored.left);
        putInt16(records_, at + kRight, c.stored.right);
    }
    changedStored_.clear();
    records_.resize((static_cast<std::size_t>(storedCount_) + 1) * kRecordLength);
    nodes_.resize(static_cast<std::size_t>(storedCount_) + 1);
    if (index_) index_->keepUpTo(storedCount_);
    count_ = storedCount_;
}

std::vector<RecordUpdate> NameTree::addedRecords() const {
    std::vector<RecordUpdate> out;
    for (int node = storedCount_ + 1; node <= count_; ++node) {
        out.push_back({node + 1, records_.substr(static_cast<std::size_t>(node) * kRecordLength,
                                                 kRecordLength)});
    }
    return out;
}

std::vector<RecordUpdate> NameTree::linkingRecords() const {
    std::vector<RecordUpdate> out;
    if (count_ == storedCount_) return out;
    out.push_back({1, headerText(count_)});
    for (const Changed& c : changedStored_) {
        out.push_back({c.node + 1, records_.substr(static_cast<std::size_t>(c.node) * kRecordLength,
                                                   kRecordLength)});
    }
    return out;
}

}  // namespace gleaner
