#include "load/continuing_records.hpp"

#include "load/bit_count.hpp"

namespace gleaner {

void ContinuingRecords::add(std::int64_t record) {
    const auto at = static_cast<std::size_t>(record);
    // Every record added so far lies in an earlier block.
    while (before_.size() <= at / kBlockBits) before_.push_back(count_);
    if (bits_.size() <= at / 64) bits_.resize(at / 64 + 1);
    bits_[at / 64] |= std::uint64_t{1} << (at % 64);
    ++count_;
}

bool ContinuingRecords::contains(std::int64_t record) const {
    if (record < 0) return false;
    const auto at = static_cast<std::size_t>(record);
    return at / 64 < bits_.size() && (bits_[at / 64] >> (at % 64) & 1) != 0;
}

std::int64_t ContinuingRecords::countUpTo(std::int64_t record) const {
    if (record < 0) return 0;
    const auto at = static_cast<std::size_t>(record);
    if (at / kBlockBits >= before_.size()) return count_;
    std::int64_t count = before_[at / kBlockBits];
    const std::size_t word = at / 64;
    for (std::size_t w = at / kBlockBits * (kBlockBits / 64); w < word && w < bits_.size(); ++w)
        count += static_cast<std::int64_t>(bitCount(bits_[w]));
    if (word < bits_.size()) {
        const std::uint64_t upTo =
            at % 64 == 63 ? ~std::uint64_t{0} : (std::uint64_t{1} << (at % 64 + 1)) - 1;
        count += static_cast<std::int64_t>(bitCount(bits_[word] & upTo));
    }
    return count;
}

}  // namespace gleaner
