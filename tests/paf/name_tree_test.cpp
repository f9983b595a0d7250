#include "paf/name_tree.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "paf/paf_error.hpp"

namespace gleaner {
namespace {

using namespace std::string_literals;

std::string headerOf(int count) {
    std::string digits = std::to_string(count);
    std::string text =
        " " + digits + std::string(10 - digits.size(), ' ') + "0" + std::string(9, ' ');
    return text;
}

std::string node(int left, const std::string& text, int right) {
    std::string record(21, '\0');
    record[0] = static_cast<char>(left & 0xFF);
    record[1] = static_cast<char>((left >> 8) & 0xFF);
    record.replace(2, text.size(), text);
    record[19] = static_cast<char>(right & 0xFF);
    record[20] = static_cast<char>((right >> 8) & 0xFF);
    return record;
}

const std::string kNewTree = headerOf(1) + node(0, "NAME", 0);

// A plain search tree to hold the NameTree against: the walk from the root that the file
// format describes, one node at a time, and the file's bytes.
struct WalkedTree {
    struct Node {
        std::string text;
        int left = 0;
        int right = 0;
    };
    std::vector<Node> nodes{{}, {"NAME"}};

    static std::string upper(std::string text) {
        for (char& c : text) {
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        }
        return text;
    }
    int lookUpOrAdd(std::string text) {
        text = text.substr(0, 17);
        const std::string key = upper(text);
        for (int n = 1;;) {
            const std::string other = upper(nodes[static_cast<std::size_t>(n)].text);
            if (key == other) return n;
            Node& at = nodes[static_cast<std::size_t>(n)];
            int& next = key < other ? at.left : at.right;  // std::string compares by unsigned code
            if (next == 0) {
                const int added = static_cast<int>(nodes.size());
                next = added;
                nodes.push_back({text});  // `next` refers into the nodes no longer
                return added;
            }
            n = next;
        }
    }
    std::string bytes() const {
        std::string out = headerOf(static_cast<int>(nodes.size()) - 1);
        for (std::size_t n = 1; n < nodes.size(); ++n)
            out += node(nodes[n].left, nodes[n].text, nodes[n].right);
        return out;
    }
};

// The bytes after the tree's writes.
std::string written(std::string bytes, const NameTree& tree) {
    std::vector<RecordUpdate> updates = tree.addedRecords();
    for (const RecordUpdate& u : tree.linkingRecords()) updates.push_back(u);
    for (const RecordUpdate& u : updates) {
        const std::size_t at = static_cast<std::size_t>(u.record - 1) * 21;
        if (bytes.size() < at + 21) bytes.resize(at + 21, '\0');
        bytes.replace(at, 21, u.bytes);
    }
    return bytes;
}

TEST(NameTree, FirstNamesBecomeChildrenOfTheRoot) {
    NameTree tree(kNewTree, "NAME2.DAT");
    EXPECT_EQ(tree.lookUpOrAdd("Smith"), 2);  // after NAME: right child
    EXPECT_EQ(tree.lookUpOrAdd("Adams"), 3);  // before NAME: left child
    EXPECT_EQ(tree.lookUpOrAdd("SMITH"), 2);
    EXPECT_EQ(tree.lookUpOrAdd("name"), 1);  // the root's own text
    EXPECT_EQ(tree.count(), 3);

    const std::vector<RecordUpdate> added{{3, node(0, "Smith", 0)}, {4, node(0, "Adams", 0)}};
    EXPECT_EQ(tree.addedRecords(), added);
    const std::vector<RecordUpdate> linking{{1, headerOf(3)}, {2, node(3, "NAME", 2)}};
    EXPECT_EQ(tree.linkingRecords(), linking);
}

TEST(NameTree, ComparesByCodeWithAPrefixFirstAndKeepsTheFirstCase) {
    NameTree tree(kNewTree, "NAME2.DAT");
    EXPECT_EQ(tree.lookUpOrAdd("Smith"), 2);
    EXPECT_EQ(tree.lookUpOrAdd("Smithson"), 3);  // longer: after Smith
    EXPECT_EQ(tree.lookUpOrAdd("Smit"), 4);      // a prefix: before Smith
    EXPECT_EQ(tree.lookUpOrAdd("smithSON"), 3);
    EXPECT_EQ(tree.lookUpOrAdd("\xe9tienne"), 5);  // a high code sorts after every letter
    EXPECT_EQ(tree.lookUpOrAdd("\xc9TIENNE"), 6);  // only a-z change case
    EXPECT_EQ(tree.lookUpOrAdd("A name longer than seventeen"), 7);
    EXPECT_EQ(tree.lookUpOrAdd("A NAME LONGER THAN"), 7) << "cut to 17 characters";

    // New nodes link to newer ones; all are written before anything counts or links them.
    const std::vector<RecordUpdate> added = tree.addedRecords();
    ASSERT_EQ(added.size(), 6u);
    EXPECT_EQ(added[0], (RecordUpdate{3, node(4, "Smith", 3)}));
    EXPECT_EQ(added[1], (RecordUpdate{4, node(0, "Smithson", 5)}));
    EXPECT_EQ(added[5], (RecordUpdate{8, node(0, "A name longer tha", 0)}));
    const std::vector<RecordUpdate> linking{{1, headerOf(7)}, {2, node(7, "NAME", 2)}};
    EXPECT_EQ(tree.linkingRecords(), linking);
}

TEST(NameTree, TextsThatAgreeInTheirFirstEightLettersAreToldApart) {
    NameTree tree(kNewTree, "NAME2.DAT");
    EXPECT_EQ(tree.lookUpOrAdd("Abercrombie"), 2);
    EXPECT_EQ(tree.lookUpOrAdd("Abercromby"), 3);  // Y after I: right of node 2
    EXPECT_EQ(tree.lookUpOrAdd("Abercrom"), 4);    // a prefix: left of node 2
    EXPECT_EQ(tree.lookUpOrAdd("ABERCROMBIE"), 2);
    EXPECT_EQ(tree.lookUpOrAdd("abercromby"), 3);
    EXPECT_EQ(tree.lookUpOrAdd("ABERCROM"), 4);
    const std::vector<RecordUpdate> added{
        {3, node(4, "Abercrombie", 3)}, {4, node(0, "Abercromby", 0)}, {5, node(0, "Abercrom", 0)}};
    EXPECT_EQ(tree.addedRecords(), added);
}

TEST(NameTree, NothingToWriteWhenEveryNameIsThere) {
    const std::string bytes = headerOf(2) + node(2, "NAME", 0) + node(0, "Jones", 0);
    NameTree tree(bytes, "NAME2.DAT");
    EXPECT_EQ(tree.lookUpOrAdd("JONES"), 2);
    EXPECT_TRUE(tree.addedRecords().empty());
    EXPECT_TRUE(tree.linkingRecords().empty());
}

TEST(NameTree, RefusesADamagedFile) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* message;
    };
    const std::string root = node(0, "NAME", 0);
    // clang-format off
    const Case cases[] = {
        {"empty file", "", "not a number"},
        {"count not a number", " 1x" + std::string(18, ' ') + root, "not a number"},
        {"no root", headerOf(0), "out of range"},
        {"count past a tree's limit", headerOf(40000), "out of range"},
        {"count beyond the file", headerOf(3) + root + node(0, "B", 0), "beyond the end"},
        {"more nodes than the count", headerOf(2) + node(0, "NAME", 2) + node(0, "X", 0) + node(0, "Y", 0),
         "the name count says 2 but the file holds 3"},
        {"a part of a record past the count", headerOf(1) + root + "\x01", "the name count says 1 but the file holds 2"},
        {"link beyond the count", headerOf(2) + node(0, "NAME", 3) + node(0, "X", 0), "links to node 3"},
        {"negative link", headerOf(2) + node(-2, "NAME", 2) + node(0, "X", 0), "links to node -2"},
        {"unreached node with a bad link", headerOf(2) + root + node(9, "X", 0), "links to node 9"},
        {"loop back to the root", headerOf(2) + node(0, "NAME", 2) + node(1, "X", 0), "loop back to node 1"},
        {"loop of two", headerOf(3) + node(0, "NAME", 2) + node(0, "X", 3) + node(2, "Y", 0), "loop back to node 2"},
        {"node linked twice", headerOf(3) + node(3, "NAME", 2) + node(3, "X", 0) + node(0, "Y", 0), "loop back to node 3"},
        {"root linked to itself", headerOf(1) + node(1, "NAME", 0), "loop back to node 1"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            NameTree tree(c.bytes, "/sets/NAME2.DAT");
            FAIL() << "accepted";
        } catch (const FileError& error) {
            EXPECT_EQ(error.kind(), ErrorKind::SetDamaged);
            const std::string message = error.what();
            EXPECT_EQ(message.find("/sets/NAME2.DAT is damaged: "), 0u) << message;
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
            EXPECT_EQ(error.file(), "/sets/NAME2.DAT");
        }
    }
}

TEST(NameTree, AnUnlinkedCountedNodeIsAccepted) {
    // What a filing cut short after the header leaves: counted, linked from nowhere.
    NameTree tree(headerOf(2) + node(0, "NAME", 0) + node(0, "Smith", 0), "NAME2.DAT");
    EXPECT_EQ(tree.lookUpOrAdd("Smith"), 3);
    EXPECT_EQ(tree.linkingRecords().back(), (RecordUpdate{2, node(0, "NAME", 3)}));
}

TEST(NameTree, FindsAndAddsWhereTheWalkWouldWhateverTheShape) {
    std::mt19937 random(1850);
    const std::string letters = "aAbBmMnNsSzZ\x82\xe9";  // few letters: many shared prefixes
    const auto text = [&] {
        std::string t(std::uniform_int_distribution<std::size_t>(1, 19)(random), ' ');
        for (char& c : t)
            c = letters[std::uniform_int_distribution<std::size_t>(0, letters.size() - 1)(random)];
        return t;
    };
    std::vector<std::string> stored(2000);
    for (std::string& t : stored) t = text();
    std::vector<std::string> sorted = stored;
    std::sort(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) {
        return WalkedTree::upper(a) < WalkedTree::upper(b);
    });
    std::vector<std::string> reversed(sorted.rbegin(), sorted.rend());

    struct Shape {
        const char* what;
        const std::vector<std::string>& order;
    };
    for (const Shape& shape : {Shape{"random", stored}, Shape{"a list to the right", sorted},
                               Shape{"a list to the left", reversed}}) {
        SCOPED_TRACE(shape.what);
        WalkedTree walked;
        for (const std::string& t : shape.order) walked.lookUpOrAdd(t);
        const std::string before = walked.bytes();
        NameTree tree(before, "NAME2.DAT");
        for (int i = 0; i < 600; ++i) {
            // New texts, and stored ones in another letter case.
            std::string t = i % 3 ? text() : WalkedTree::upper(stored[static_cast<std::size_t>(i)]);
            ASSERT_EQ(tree.lookUpOrAdd(t), walked.lookUpOrAdd(t)) << t;
        }
        EXPECT_EQ(written(before, tree), walked.bytes());
    }
}

TEST(NameTree, ATreeOutOfOrderIsWalked) {
    // Adams hangs right of NAME, where nothing before NAME can be found by a walk.
    NameTree tree(headerOf(2) + node(0, "NAME", 2) + node(0, "Adams", 0), "NAME2.DAT");
    EXPECT_EQ(tree.lookUpOrAdd("Adams"), 3);  // left of NAME
    EXPECT_EQ(tree.lookUpOrAdd("Zed"), 4);    // right of Adams
    EXPECT_EQ(written(headerOf(2) + node(0, "NAME", 2) + node(0, "Adams", 0), tree),
              headerOf(4) + node(3, "NAME", 2) + node(0, "Adams", 4) + node(0, "Adams", 0) +
                  node(0, "Zed", 0));

    // One text twice: the walk meets the upper one first.
    NameTree twice(headerOf(3) + node(0, "NAME", 2) + node(0, "Smith", 3) + node(0, "SMITH", 0),
                   "NAME2.DAT");
    EXPECT_EQ(twice.lookUpOrAdd("smith"), 2);
    EXPECT_EQ(twice.lookUpOrAdd("Smithson"), 4);
}

TEST(NameTree, AddedNodesCanBeGivenUpOrMarkedStored) {
    const std::string bytes = headerOf(2) + node(0, "NAME", 2) + node(0, "Smith", 0);
    NameTree tree(bytes, "NAME2.DAT");
    EXPECT_EQ(tree.lookUpOrAdd("Adams"), 3);
    EXPECT_EQ(tree.lookUpOrAdd("Taylor"), 4);
    tree.dropAdded();
    EXPECT_EQ(tree.count(), 2);
    EXPECT_TRUE(tree.addedRecords().empty());
    EXPECT_TRUE(tree.linkingRecords().empty());
    EXPECT_EQ(tree.lookUpOrAdd("Taylor"), 3);  // as in a tree just read
    EXPECT_EQ(tree.lookUpOrAdd("Adams"), 4);
    EXPECT_EQ(written(bytes, tree), headerOf(4) + node(4, "NAME", 2) + node(0, "Smith", 3) +
                                        node(0, "Taylor", 0) + node(0, "Adams", 0));

    tree.markAddedStored();
    EXPECT_EQ(tree.header(), headerOf(4));
    EXPECT_TRUE(tree.addedRecords().empty());
    EXPECT_EQ(tree.lookUpOrAdd("Brown"), 5);  // right of Adams, a node now stored
    const std::vector<RecordUpdate> linking{{1, headerOf(5)}, {5, node(0, "Adams", 5)}};
    EXPECT_EQ(tree.linkingRecords(), linking);
    tree.dropAdded();
    EXPECT_EQ(tree.lookUpOrAdd("ADAMS"), 4);
    EXPECT_TRUE(tree.linkingRecords().empty()) << "Adams has its stored links again";
}

TEST(NameTree, AFullTreeFindsItsNamesButAddsNone) {
    // Root and 32766 names in a list, each the right child of the one before.
    std::string bytes = headerOf(32767) + node(0, "NAME", 2);
    for (int n = 2; n <= 32767; ++n) {
        bytes += node(0, "X" + std::to_string(100000 + n), n < 32767 ? n + 1 : 0);
    }
    NameTree tree(bytes, "NAME2.DAT");
    EXPECT_EQ(tree.lookUpOrAdd("x132767"), 32767);
    try {
        tree.lookUpOrAdd("Young");
        FAIL() << "added a node past 32767";
    } catch (const FileError& error) {
        EXPECT_EQ(error.kind(), ErrorKind::SetFull);
        EXPECT_NE(std::string(error.what()).find("NAME2.DAT is full"), std::string::npos);
    }
    EXPECT_EQ(tree.count(), 32767);
    EXPECT_TRUE(tree.addedRecords().empty());
    EXPECT_TRUE(tree.linkingRecords().empty());
}

}  // namespace
}  // namespace gleaner
