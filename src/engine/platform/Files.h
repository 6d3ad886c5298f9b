// Whole files, by their full path. Failures are a std::system_error that names the file.
#pragma once

#include <string>
#include <string_view>

namespace brakkovar {

std::string ReadWholeFile(const std::string& path);

// Leaves either the old content or all of the new, whatever happens meanwhile. Only its owner may read
// the file.
void WriteFileAtomically(const std::string& path, std::string_view content);

}  // namespace brakkovar
