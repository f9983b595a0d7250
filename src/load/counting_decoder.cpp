#include "load/counting_decoder.hpp"

#include "charset/pc_characters.hpp"

namespace gleaner {

const std::array<QuickForm, 0x800>& formsBelow0800() {
    static const std::array<QuickForm, 0x800> forms = [] {
        std::array<QuickForm, 0x800> table{};
        for (char32_t c = 0; c < 0x800; ++c) {
            const PcForm form = pcFormOf(c);
            using Kind = PcForm::Kind;
            table[c] = {form.byte, form.kind == Kind::Exact || form.kind == Kind::Near,
                        form.kind == Kind::Near || form.kind == Kind::Dropped};
        }
        return table;
    }();
    return forms;
}

void CountingDecoder::put(char32_t codePoint, char*& out) {
    if (codePoint < 0x800) {
        const QuickForm form = formsBelow0800()[codePoint];
        *out = static_cast<char>(form.byte);
        out += form.stored;
        replaced_ += form.replaced;
        return;
    }
    const PcForm form = pcFormOf(codePoint);
    switch (form.kind) {
    case PcForm::Kind::Exact: *out++ = static_cast<char>(form.byte); break;
    case PcForm::Kind::Near:
        *out++ = static_cast<char>(form.byte);
        ++replaced_;
        break;
    case PcForm::Kind::Dropped: ++replaced_; break;
    case PcForm::Kind::Invisible: break;
    }
}

}  // namespace gleaner
