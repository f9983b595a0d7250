#pragma once
// The block being marked in the text window and the capture buffer it fills: which cells are
// highlighted, and what each of them put into the buffer. The form also sets the buffer
// (typed text, F or M, "NNNN") and every store empties it and repaints the block.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gleaner {

class Screen;

struct BlockCell {
    int row = 0;
    int column = 0;
    char32_t shown = ' ';      // the character the cell shows
    std::size_t added = 1;     // bytes this cell put into the capture buffer, its join's too
    bool joined = false;       // a join went into the buffer before its character
    bool beyondText = false;   // a cell past the end of the text (shown as NUL)
    bool rightHalf = false;    // the right half of a wide character: it adds nothing
    bool dropsHyphen = false;  // the first cell of a line whose join left out the hyphen before it
};

// What a block was marked as: the marks that know what they mark store a name or a place
// into the fields it is made of.
enum class BlockKind { Plain, Date, Name, Place };

class Marking {
public:
    bool active = false;  // a block is being marked (the marking flag)
    std::string capture;  // the capture buffer
    BlockKind kind = BlockKind::Plain;

    // Adds the cell at (row, column) of the screen to the block: its character, after `join`,
    // goes into the buffer as UTF-8 (a NUL cell as a blank) and the cell is shown highlighted. With
    // `dropHyphen` the hyphen the block ends with leaves the buffer (it stays highlighted).
    void addCell(Screen& screen, int row, int column, std::string_view join = {},
                 bool dropHyphen = false);
    // Takes the block's last cell back: its characters leave the buffer and it is shown in
    // normal colours again. False when the block has no cell.
    bool takeBackCell(Screen& screen);
    const std::vector<BlockCell>& cells() const { return cells_; }
    bool hasBlock() const { return !cells_.empty(); }

    // The window scrolled by `rows` (up: negative): the cells are now that many rows further.
    void shiftRows(int rows);
    // Shows the block's cells that are on the window highlighted (after the window was drawn).
    void highlightShown(Screen& screen) const;
    // Drops the blanks that cells past the end of the text put at the end of the buffer.
    void dropBeyondTextTail();
    // Shows the block's cells in normal colours and forgets the block.
    void repaintBlock(Screen& screen);
    // Empties the buffer and forgets the block (the screen is drawn anew).
    void clear();

private:
    std::vector<BlockCell> cells_;
};

}  // namespace gleaner
