#include "paf/name_tree.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "paf/paf_error.hpp"

namespace gleaner {
namespace {

using namespace std::string_literals;

std::string headerOf(int count) {
    std::string digits = std::to_string(count);
    std::string text = " " + digits + std::string(10 - digits.size(), ' ') + "0" + std::string(9, ' ');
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

TEST(NameTree, FirstNamesBecomeChildrenOfTheRoot) {
    NameTree tree(kNewTree, "NAME2.DAT");
    EXPECT_EQ(tree.lookUpOrAdd("Smith"), 2);  // after NAME: right child
    EXPECT_EQ(tree.lookUpOrAdd("Adams"), 3);  // before NAME: left child
    EXPECT_EQ(tree.lookUpOrAdd("SMITH"), 2);
    EXPECT_EQ(tree.lookUpOrAdd("name"), 1);   // the root's own text
    EXPECT_EQ(tree.count(), 3);
    EXPECT_EQ(tree.storedCount(), 1);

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
