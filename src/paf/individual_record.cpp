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

namespace at = paf::individual;
constexpr Placed kNames[] = {
    {SurName, at::kSurname},  {Giv1, at::kGiven1},      {Giv2, at::kGiven2},
    {Giv3, at::kGiven3},      {Title, at::kTitle},      {POB1, at::kBirthPlace1},
    {POB2, at::kBirthPlace2}, {POB3, at::kBirthPlace3}, {POB4, at::kBirthPlace4},
    {POD1, at::kDeathPlace1}, {POD2, at::kDeathPlace2}, {POD3, at::kDeathPlace3},
    {POD4, at::kDeathPlace4},
};
constexpr Placed kDates[] = {{DOB, at::kBirthDate},
                             {DOD, at::kDeathDate},
                             {DCHR, at::kChristeningDate},
                             {DBUR, at::kBurialDate}};
constexpr std::size_t kSexPosition = at::kSex;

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
