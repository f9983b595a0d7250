#pragma once
// Whether a write is put on the disk (the file synced, and its directory after a rename or a
// removal) before it returns. No is for measuring the work alone, never for the program's own
// files.

namespace gleaner {

enum class SyncWrites { Yes, No };

}  // namespace gleaner
