#pragma once
// The numbers of the work file's records that go on with the line of the record before them
// (where a line longer than one record was split): a bit for each record, and the count of
// those before every 512 records, so that the memory they take stays small (an eighth of a
// byte a record) and both questions are answered at once.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace gleaner {

class ContinuingRecords {
public:
    // Records are added in increasing order.
    void add(std::int64_t record);
    bool contains(std::int64_t record) const;
    // How many there are up to `record`, it included.
    std::int64_t countUpTo(std::int64_t record) const;
    std::int64_t count() const { return count_; }
    void clear() { *this = {}; }
    bool operator==(const ContinuingRecords&) const = default;

private:
    static constexpr std::size_t kBlockBits = 512;
    std::vector<std::uint64_t> bits_;
    std::vector<std::int64_t> before_;  // of each block of kBlockBits records
    std::int64_t count_ = 0;
};

}  // namespace gleaner
