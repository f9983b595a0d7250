#pragma once
// The persons filed in this run and the families their relations made, with what the
// output's records already say of them.
//
// Filing a person with a relation goes in two steps, so that nothing in the run changes
// unless the records reached the output:
//   1. planFiling() checks the relation against the run and returns the family that filing
//      makes or joins, as it will stand (or a refusal to show on row 12);
//   2. once the person's records are written, addFiled() puts the person and that family
//      into the run, and notes which of their links the records written so far hold.
// Links that an earlier record lacks (the spouse's FAMS of a family made later, a child
// joining a family whose record was written before) are the output's to complete; missing()
// lists them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/marriage.hpp"
#include "model/relation.hpp"

namespace gleaner {

struct RunPerson {
    long long number = 0;       // the number the output filed it under
    std::string name;           // given names and surname, as the list shows them
    std::string sex;            // "M", "F" or empty
    std::string born, died;     // years, when the dates give them
    std::vector<int> spouseIn;  // families in which it is one of the couple, in order made
    int childIn = 0;            // the family in which it is a child; 0 for none

    // What its record in the output holds: the first `spouseInFiled` of spouseIn, and
    // childIn when `childInFiled`.
    std::size_t spouseInFiled = 0;
    bool childInFiled = false;
    std::int64_t recordEnd = 0;  // where its record ends in the output
};

struct RunFamily {
    long long number = 0;
    int husband = 0, wife = 0;  // run persons; 0 for none
    std::vector<int> children;  // in order of filing
    Marriage marriage;

    // What its record holds: husband and wife when marked filed, the first `childrenFiled`.
    bool husbandFiled = false, wifeFiled = false;
    std::size_t childrenFiled = 0;
    std::int64_t recordEnd = 0;
};

// What filing the person makes: the family made or joined, as it will stand.
struct FamilyPlan {
    int index = 0;      // the family's place in the run, from 1
    bool made = false;  // a new family
    RunFamily family;
};

struct PlannedFiling {
    std::optional<FamilyPlan> family;
    std::string refusal;  // why the relation cannot be made, for row 12; empty when it can
};

// A link of a record to another: a person's family (as one of the couple, as a child), or a
// family's member.
enum class LinkKind { SpouseIn, ChildIn, Husband, Wife, Child };
struct Link {
    LinkKind kind;
    long long number;  // the family's or the person's number in the output
    bool operator==(const Link&) const = default;
};

// Where a record lacks links: the record's end and the links it lacks.
struct MissingLinks {
    std::int64_t recordEnd = 0;
    std::vector<Link> links;
};

class RunFamilies {
public:
    const std::vector<RunPerson>& persons() const { return persons_; }
    const std::vector<RunFamily>& families() const { return families_; }
    const RunPerson& person(int index) const {
        return persons_.at(static_cast<std::size_t>(index - 1));
    }
    const RunFamily& family(int index) const {
        return families_.at(static_cast<std::size_t>(index - 1));
    }
    // The person's place in the run next filed, from 1.
    int nextIndex() const { return static_cast<int>(persons_.size()) + 1; }

    // The family the relation makes or joins for a person of that sex, numbered
    // `nextFamilyNumber` when new; no family for no relation.
    PlannedFiling planFiling(const Relation& relation, const std::string& sex,
                             long long nextFamilyNumber) const;
    // Adds the filed person, whose record ends at `recordEnd` and holds its links to the
    // planned family; the family's record, when written with it, ends at `familyEnd`.
    void addFiled(RunPerson person, const std::optional<FamilyPlan>& plan, std::int64_t recordEnd,
                  std::int64_t familyEnd);
    // The links the records written so far lack, by record, in the order of the file.
    std::vector<MissingLinks> missing() const;
    // All links are now in the output (its records were completed).
    void markComplete();

private:
    std::vector<RunPerson> persons_;
    std::vector<RunFamily> families_;
};

}  // namespace gleaner
