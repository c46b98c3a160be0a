#pragma once
// Writing a whole file so that the file it replaces is never harmed: the bytes
// go to a new file beside the target, every write, the flush to the disk and
// the close are checked, and only then is the new file renamed over the old.

#include <optional>
#include <string>
#include <string_view>

namespace waterway {

// Writes `bytes` as the file at `path`, replacing a file of that name only once
// the new one is whole on the disk. On failure the old file is as it was, no
// temporary file is left, and the answer is the reason ("No space left on
// device"). A symbolic link at `path` keeps pointing where it did: the file it
// names is replaced. A replaced file keeps its permission bits.
std::optional<std::string> WriteFileReplacing(const std::string& path, std::string_view bytes);

// Whether two paths name the same file (the same device and inode, through
// links too); false when either does not exist.
bool SameFile(const std::string& a, const std::string& b);

}  // namespace waterway
