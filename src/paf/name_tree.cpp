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

unsigned char upper(unsigned char c) { return static_cast<unsigned char>(asciiUpper(static_cast<char>(c))); }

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

NameTree NameTree::load(const std::filesystem::path& file) {
    // A full tree is the header and 32767 nodes; nothing beyond that is ever read.
    constexpr auto kMostBytes = static_cast<std::int64_t>((kMaxSixteenBit + 1) * kRecordLength);
    UniqueFd in = hostfd::openFile(file, O_RDONLY);
    // One byte past a full tree is enough to tell that the file holds more than its count.
    const std::int64_t size = std::min(hostfd::sizeOf(in.get(), file), kMostBytes + 1);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    bytes.resize(hostfd::readAt(in.get(), bytes.data(), bytes.size(), 0, file));
    in.close(file);
    return NameTree(std::move(bytes), file.string());
}

NameTree::NameTree(std::string bytes, std::string fileName) : fileName_(std::move(fileName)) {
    const std::optional<std::int64_t> count =
        headerCount(std::string_view(bytes).substr(0, std::min(bytes.size(), kRecordLength)), paf::kNameCount.first,
                    paf::kNameCount.last);
    if (!count) throw setDamaged(fileName_, "the name count is not a number");
    if (*count < 1 || *count > paf::kNameCount.most) {
        throw setDamaged(fileName_, "the name count " + std::to_string(*count) + " is out of range");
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

    nodes_.resize(static_cast<std::size_t>(count_) + 1);
    const std::string_view all(records_);
    for (int n = 1; n <= count_; ++n) {
        const std::string_view record = all.substr(static_cast<std::size_t>(n) * kRecordLength, kRecordLength);
        Node& node = nodes_[static_cast<std::size_t>(n)];
        node.prefix = prefixOf(record.substr(kText - 1, 8));  // NUL padding is the prefix's own
        node.left = int16At(record, kLeft);
        node.right = int16At(record, kRight);
    }
    checkLinks();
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
                throw setDamaged(fileName_, "the links loop back to node " + std::to_string(target));
            }
            seen[static_cast<std::size_t>(target)] = true;
            pending.push_back(target);
        }
    }
}

NameTree::Key NameTree::keyOf(std::string_view text) {
    Key key;
    key.size = std::min(text.size(), kTextLength);
    for (std::size_t i = 0; i < key.size; ++i) key.text[i] = upper(static_cast<unsigned char>(text[i]));
    key.prefix = prefixOf(text);
    return key;
}

std::string_view NameTree::textOf(int node) const {
    return recordText(std::string_view(records_).substr(static_cast<std::size_t>(node) * kRecordLength, kRecordLength));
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
    link(node, right) = target;
    std::string record = records_.substr(static_cast<std::size_t>(node) * kRecordLength, kRecordLength);
    putInt16(record, right ? kRight : kLeft, target);
    records_.replace(static_cast<std::size_t>(node) * kRecordLength, kRecordLength, record);
    if (node <= storedCount_ &&
        std::find(changedStored_.begin(), changedStored_.end(), node) == changedStored_.end()) {
        changedStored_.push_back(node);
    }
}

int NameTree::lookUpOrAdd(std::string_view text) {
    // As a node's text is read back: at most 17 characters, trailing NULs dropped.
    text = text.substr(0, std::min(text.size(), kTextLength));
    text = text.substr(0, text.find_last_not_of('\0') + 1);
    const Key key = keyOf(text);
    int node = 1;
    // The links were checked to form a tree, so a walk meets every node at most once.
    for (int steps = 0; steps <= count_; ++steps) {
        const int order = compare(key, node);
        if (order == 0) return node;
        const bool right = order > 0;
        const int next = link(node, right);
        if (next != 0) {
            node = next;
            continue;
        }
        if (count_ >= kMaxSixteenBit) {
            throw setFull(fileName_, "the name tree holds " + std::to_string(kMaxSixteenBit) +
                                              " names, its most");
        }
        const int added = count_ + 1;
        std::string record(kRecordLength, '\0');
        record.replace(kText - 1, text.size(), text);
        records_ += record;
        nodes_.push_back(Node{key.prefix, 0, 0});
        count_ = added;
        setLink(node, right, added);
        return added;
    }
    throw setDamaged(fileName_, "the links loop");  // not reached: the links form a tree
}

std::vector<RecordUpdate> NameTree::addedRecords() const {
    std::vector<RecordUpdate> out;
    for (int node = storedCount_ + 1; node <= count_; ++node) {
        out.push_back({node + 1, records_.substr(static_cast<std::size_t>(node) * kRecordLength, kRecordLength)});
    }
    return out;
}

std::vector<RecordUpdate> NameTree::linkingRecords() const {
    std::vector<RecordUpdate> out;
    if (count_ == storedCount_) return out;
    out.push_back({1, headerText(count_)});
    for (int node : changedStored_) {
        out.push_back({node + 1, records_.substr(static_cast<std::size_t>(node) * kRecordLength, kRecordLength)});
    }
    return out;
}

}  // namespace gleaner
