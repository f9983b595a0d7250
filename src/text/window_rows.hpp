#pragma once
// The rows of the text window: twelve records on rows 13-24.
namespace gleaner {

inline constexpr int kTextFirstRow = 13;
inline constexpr int kTextLastRow = 24;
inline constexpr int kPageLength = 12;

}  // namespace gleaner
