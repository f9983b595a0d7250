#include "gedcom/gedcom_citation.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "gedcom/gedcom_line.hpp"

namespace gleaner {

namespace {

// A TEXT value is written in pieces of at most this many characters, joined by CONC lines.
constexpr std::size_t kTextPiece = 200;

std::string head(int level, std::string_view tag) {
    return std::to_string(level) + " " + std::string(tag);
}

// Splits a text for CONC lines where neither side of the cut is a blank, so that no reader
// can lose a blank at the join.
void appendLongText(std::string& out, int level, std::string_view text) {
    bool first = true;
    while (!text.empty()) {
        std::size_t cut = std::min(text.size(), kTextPiece);
        while (cut < text.size() && cut > 1 && (text[cut - 1] == ' ' || text[cut] == ' ')) --cut;
        if (cut <= 1) cut = std::min(text.size(), kTextPiece);
        appendGedcomLine(out, first ? head(level, "TEXT ") : head(level + 1, "CONC "),
                         text.substr(0, cut));
        text.remove_prefix(cut);
        first = false;
    }
}

}  // namespace

constexpr std::string_view kSourceNoteHead = "1 NOTE Text file: ";

std::string gedcomSourceNoteLine(std::string_view textFile) {
    std::string line;
    appendGedcomLine(line, kSourceNoteHead, textFile);
    line.resize(line.size() - 2);  // without its CR LF
    return line;
}

std::string buildGedcomSource(long long number, std::string_view title, std::string_view textFile) {
    std::string out;
    appendGedcomLine(out, "0 @S" + std::to_string(number) + "@ SOUR");
    appendGedcomLine(out, "1 TITL ", title.empty() ? textFile : title);
    out += gedcomSourceNoteLine(textFile) + "\r\n";
    return out;
}

std::string gedcomPageOfLines(std::span<const MarkedFrom> marked) {
    std::vector<std::pair<std::int64_t, std::int64_t>> ranges;
    for (const MarkedFrom& m : marked)
        if (m.marked()) ranges.emplace_back(m.firstLine, std::max(m.firstLine, m.lastLine));
    if (ranges.empty()) return {};
    std::ranges::sort(ranges);
    // Ranges that overlap or touch become one.
    std::vector<std::pair<std::int64_t, std::int64_t>> merged{ranges.front()};
    for (const auto& r : ranges) {
        if (r.first <= merged.back().second + 1)
            merged.back().second = std::max(merged.back().second, r.second);
        else
            merged.push_back(r);
    }
    const bool one = merged.size() == 1 && merged.front().first == merged.front().second;
    std::string page = one ? "Line " : "Lines ";
    for (std::size_t i = 0; i < merged.size(); ++i) {
        if (i > 0) page += ", ";
        page += std::to_string(merged[i].first);
        if (merged[i].second != merged[i].first) page += "-" + std::to_string(merged[i].second);
    }
    return page;
}

void appendGedcomCitation(std::string& out, int level, long long source,
                          std::span<const MarkedFrom> marked, bool withWords) {
    const std::string page = gedcomPageOfLines(marked);
    if (page.empty() || source <= 0) return;
    appendGedcomLine(out, head(level, "SOUR @S") + std::to_string(source) + "@");
    appendGedcomLine(out, head(level + 1, "PAGE "), page);
    if (!withWords) return;
    std::string words;
    for (const MarkedFrom& m : marked) {
        std::string_view w = m.words;
        while (!w.empty() && w.front() == ' ') w.remove_prefix(1);
        while (!w.empty() && w.back() == ' ') w.remove_suffix(1);
        if (!m.marked() || w.empty()) continue;
        if (!words.empty()) words += "; ";
        words += w;
    }
    if (words.empty()) return;
    appendGedcomLine(out, head(level + 1, "DATA"));
    appendLongText(out, level + 2, words);
}

}  // namespace gleaner
