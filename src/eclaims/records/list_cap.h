#pragma once
// The most elements a list of the module holds: the bound of the original's list indexes
// (-32768 to 32767). A longer list is an error ("Overflow"), never silently cut.

namespace eclaims {

inline constexpr int kMaxListElements = 32767;

}  // namespace eclaims
