#include "paf/pc_person.hpp"

#include "charset/pc_characters.hpp"

namespace gleaner {

PcPerson pcPersonOf(const Person& person) {
    PcPerson pc{person, 0};
    for (std::string& value : pc.person.values) value = pcOfUtf8(value, &pc.replaced);
    for (NoteLine& line : pc.person.notes) {
        // The content is what is filed; the display is only kept alongside it.
        line.content = pcOfUtf8(line.content, &pc.replaced);
        line.display = pcOfUtf8(line.display);
    }
    return pc;
}

}  // namespace gleaner
