#include "paf/individual_record.hpp"

#include "paf/date_packing.hpp"
#include "paf/paf_header.hpp"
#include "paf/paf_path.hpp"

namespace gleaner {
namespace {

struct Placed {
    Field field;
    std::size_t position;  // first byte in the record, from 1
};

constexpr Placed kNames[] = {
    {SurName, 1}, {Giv1, 3},  {Giv2, 5},  {Giv3, 7},  {Title, 9},  {POB1, 16}, {POB2, 18},
    {POB3, 20},   {POB4, 22}, {POD1, 40}, {POD2, 42}, {POD3, 44}, {POD4, 46},
};
constexpr Placed kDates[] = {{DOB, 12}, {DOD, 36}, {DCHR, 24}, {DBUR, 48}};
constexpr std::size_t kSexPosition = 11;

}  // namespace

std::string individualRecord(const Person& person, NameTree& names) {
    std::string record(kIndividualFile.recordLength, '\0');
    for (const Placed& item : kNames) {
        const std::string& text = person.value(item.field);
        if (!text.empty()) putInt16(record, item.position, names.lookUpOrAdd(text));
    }
    for (const Placed& item : kDates) {
        if (person.value(item.field).empty()) continue;
        const PackedDate packed = packDate(*person.datePartsFor(item.field));
        for (std::size_t i = 0; i < packed.size(); ++i) {
            record[item.position - 1 + i] = static_cast<char>(packed[i]);
        }
    }
    const std::string& sex = person.value(SEX);
    if (!sex.empty()) record[kSexPosition - 1] = sex.front();
    return record;
}

}  // namespace gleaner
