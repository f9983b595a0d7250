#include "gedcom/gedcom_file.hpp"

#include "files/text_file.hpp"

namespace gleaner {

void writeTrailer(const std::filesystem::path& file) {
    TextWriter writer(file, TextWriter::Mode::Append);
    writer.writeLine("0 TRLR");
    writer.flushAndSync();
    writer.close();
}

}  // namespace gleaner
