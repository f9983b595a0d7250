#pragma once
// The nodes of a name tree in the order of their texts, kept beside the tree: the place of a
// text, found or to be added, is a binary search, whatever shape the tree has grown into
// (a tree fed with names in sorted order is a list, and a walk down it reads every node).
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace gleaner {

class NameIndex {
public:
    // Where a text belongs: the node that holds it, or else the node a new one hangs from.
    struct Place {
        int found = 0;             // the node with the text; 0 when there is none
        int parent = 0;            // otherwise the node to link the new one from,
        bool right = false;        // on this side
        std::size_t position = 0;  // where the new node goes in the index
    };

    // The nodes reached from the root, in order: left subtree, node, right subtree. links(n)
    // gives node n's {left, right} (0 for none); less(a, b) orders two nodes by their texts.
    // Room is made for `room` nodes.
    // Nothing when the order is not strict: a tree whose texts are out of order, or hold one
    // text twice, is left to be walked. The links must have been checked to form a tree.
    template <class Links, class Less>
    static std::optional<NameIndex> inOrder(int root, std::size_t room, Links links, Less less);

    // The place of a text; order(n) is below 0 when the text sorts before node n, 0 when
    // they are equal and above 0 when it sorts after. In a search tree whose order is that
    // of the index, the walk from the root ends at the same place.
    template <class Order, class Links>
    Place place(Order order, Links links) const;

    void insert(std::size_t position, int node) {
        nodes_.insert(nodes_.begin() + static_cast<std::ptrdiff_t>(position), node);
    }
    // Takes out the nodes numbered above `count` (nodes added and then given up).
    void keepUpTo(int count) {
        std::erase_if(nodes_, [count](int n) { return n > count; });
    }
    std::size_t size() const { return nodes_.size(); }

private:
    std::vector<int> nodes_;
};

template <class Links, class Less>
std::optional<NameIndex> NameIndex::inOrder(int root, std::size_t room, Links links, Less less) {
    NameIndex index;
    index.nodes_.reserve(room);
    std::vector<int> pending;  // nodes whose left subtree is being listed
    int node = root;
    while (node != 0 || !pending.empty()) {
        while (node != 0) {
            pending.push_back(node);
            node = links(node).first;
        }
        node = pending.back();
        pending.pop_back();
        if (!index.nodes_.empty() && !less(index.nodes_.back(), node)) return std::nullopt;
        index.nodes_.push_back(node);
        node = links(node).second;
    }
    return index;
}

template <class Order, class Links>
NameIndex::Place NameIndex::place(Order order, Links links) const {
    std::size_t low = 0;
    std::size_t high = nodes_.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        const int c = order(nodes_[middle]);
        if (c == 0) return Place{nodes_[middle], 0, false, middle};
        if (c > 0)
            low = middle + 1;
        else
            high = middle;
    }
    // Of the nodes just before and just after the text, exactly one has a free link on the
    // text's side: the one lower in the tree.
    const int before = low > 0 ? nodes_[low - 1] : 0;
    const int after = low < nodes_.size() ? nodes_[low] : 0;
    if (before != 0 && links(before).second == 0) return Place{0, before, true, low};
    if (after != 0 && links(after).first == 0) return Place{0, after, false, low};
    throw std::logic_error("the name index does not match its tree");
}

}  // namespace gleaner
